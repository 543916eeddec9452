// Which of the two programs is running: wndclient in its window or fsclient full screen. A few
// rules differ between them (the fighting and cheat rules, the story texts), so code of every
// folder may ask; the program's entry says which once, before anything else runs.
#pragma once

namespace state {

enum class Program {
  Windowed,    // wndclient
  FullScreen,  // fsclient
};

// Set once by the program's entry (tests may set it and must put it back). Not part of the
// game state: no reset changes it.
void SetProgram(Program program);

// The running program; Windowed until the entry has said otherwise.
Program RunningProgram();
bool IsFullScreenProgram();

// "wndclient" or "fsclient", as the state dump names it.
const char* ProgramName(Program program);

}  // namespace state
