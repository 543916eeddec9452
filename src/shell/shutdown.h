// The one way out of the program.
#pragma once

namespace shell {

constexpr int kExitNormal = 0;         // the player left
constexpr int kExitFatal = 1;          // bad data or a platform failure ended the game
constexpr int kExitBadDemo = 2;        // a played demo is malformed or asks for the impossible
constexpr int kExitDemoGameEnded = 3;  // a played demo's game ended before its `end` line

// Thrown by Shutdown and caught only by the program's entry, so that the process ends through
// one place whatever called it (a box handler, the loader, a timer).
struct ProgramEnded {
  int exitCode = kExitNormal;
  bool demoFinished = false;  // a played demo reached its `end` line
};

// Releases every texture, the interface, the window and the sound, then ends the program:
// nothing more runs and nothing is saved. Never returns.
[[noreturn]] void Shutdown(int exitCode = kExitNormal);

// The exit question (Esc, F12, the window's close button, 暂隐江湖); OK ends the program
// without saving.
void AskToQuit();

// Releases the graphics objects without ending (tests, and the entry after a failure).
void ReleaseGraphics();

}  // namespace shell
