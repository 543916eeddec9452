// Opening a file with the desktop's own program (the help page in the browser).
#pragma once
#include <filesystem>

namespace platform {

// Starts `xdg-open` with the file as its one argument — no shell, nothing interpreted — and
// returns at once without waiting. False when the program could not be started.
bool OpenWithDesktop(const std::filesystem::path& file);

}  // namespace platform
