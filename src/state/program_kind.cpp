// Which program is running.
#include "state/program_kind.h"

namespace state {

namespace {

// The one stored program kind; only SetProgram changes it.
Program gProgram = Program::Windowed;

}  // namespace

void SetProgram(Program program) { gProgram = program; }

Program RunningProgram() { return gProgram; }

bool IsFullScreenProgram() { return gProgram == Program::FullScreen; }

const char* ProgramName(Program program) {
  // Every value other than FullScreen, Windowed included, gives the windowed name.
  return program == Program::FullScreen ? "fsclient" : "wndclient";
}

}  // namespace state
