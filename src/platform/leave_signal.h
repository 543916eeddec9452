// The desktop asking the game to end (logout, shutdown, Ctrl+C in a terminal: SIGTERM, SIGINT).
// The handler only raises a flag; the event pump reads it and ends the game by the ordinary way
// out, so a save being written always completes first.
#pragma once

namespace platform {

// Installs the handlers of SIGTERM and SIGINT (and tells SDL to keep its own out of them).
void CatchLeaveSignals();

// True once SIGTERM or SIGINT arrived.
bool LeaveWasAsked();

// Raises the flag as a signal would (tests).
void AskToLeave();

void ResetLeaveSignalState();

}  // namespace platform
