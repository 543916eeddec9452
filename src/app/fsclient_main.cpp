// fsclient: the game on a full-screen black backdrop, the view at (39, 76) of 800 × 600.
#include "shell/program.h"

int main(int argc, char** argv) { return shell::RunProgram(argc, argv, true); }
