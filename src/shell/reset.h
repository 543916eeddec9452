// One reset for the whole game: every subsystem's state back to its start values.
#pragma once

namespace shell {

// Calls every subsystem's Reset…State, lowest layer first. Start-up runs it before anything
// else, and every test runs it before it starts, so no test sees what another left behind.
// It resets values only: the window, the device's surfaces, loaded textures, the table store's
// connection, the demo input and the window timers belong to their own open and release
// procedures (SetUpDevice/ReleaseGraphics, OpenStore/CloseStore, StartPlayback/StartLiveInput,
// StartWindowTimers/StopWindowTimers).
void ResetAllState();

}  // namespace shell
