// The one resolver from the game's data paths ("\date\Game", "Date\Item\1.bmp") to real files
// under AppDir. Data paths use backslashes and mixed case; Linux file names are exact, so each
// component is matched without regard to ASCII case.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Sets the data folder that every data path is relative to.
void SetAppDir(const std::filesystem::path& dir);
const std::filesystem::path& AppDir();

// The real path of a data path under AppDir. Separators may be '\' or '/', a leading separator
// is allowed, and each component matches an existing entry without case; components that match
// nothing keep their spelling (so a new file can be created there). A path that would leave
// AppDir ("..") resolves to an empty path, which no file operation accepts.
std::filesystem::path ResolvePath(std::string_view dataPath);

// Forgets cached directory listings (after worldgen or a test rewrote the folder).
void ForgetResolvedPaths();

}  // namespace platform
