// Starting the desktop's opener without a shell.
#include "platform/launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <string>

extern char** environ;

namespace platform {

bool OpenWithDesktop(const std::filesystem::path& file) {
  // The opener is never waited for; an earlier one that has ended is reaped here, so at most
  // one finished child lingers until the next open or the end of the game.
  while (waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  std::string program = "xdg-open";
  std::string argument = file.string();
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  return posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) == 0;
}

}  // namespace platform
