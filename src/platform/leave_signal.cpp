// SIGTERM and SIGINT raise one flag; nothing else may run inside a signal handler.
#include "platform/leave_signal.h"

#include <SDL.h>

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t gLeaveAsked = 0;

extern "C" void OnLeaveSignal(int) { gLeaveAsked = 1; }

}  // namespace

void CatchLeaveSignals() {
  // SDL would turn these signals into a window close, which asks the quit question: a logout
  // would then wait for an answer nobody gives.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = OnLeaveSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;  // a file being written is not cut short by the signal
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool LeaveWasAsked() { return gLeaveAsked != 0; }

void AskToLeave() { gLeaveAsked = 1; }

void ResetLeaveSignalState() { gLeaveAsked = 0; }

}  // namespace platform
