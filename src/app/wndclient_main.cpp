// wndclient: the game in a fixed 722 × 448 window.
#include "shell/program.h"

int main(int argc, char** argv) { return shell::RunProgram(argc, argv, false); }
