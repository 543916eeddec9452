// The one resolver from the game's data paths ("\date\Game", "Date\Item\1.bmp") to real files
// under AppDir. Data paths use backslashes and mixed case; Linux file names are exact, so each
// component is matched without regard to ASCII case.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Sets the data folder that every data path is relative to, and chooses the writable root
// for it (below).
void SetAppDir(const std::filesystem::path& dir);
const std::filesystem::path& AppDir();

// The folder the game writes its own files into (saves, "Config.cfg", screenshots, extracted
// sub-map files, the display settings): the data folder itself when it is writable (the play
// command's game/), else the player's own folder $XDG_DATA_HOME/xiaying (default
// ~/.local/share/xiaying), so an installed game only ever reads its data folder and two players
// on one machine keep separate heroes.
const std::filesystem::path& WritableRoot();

// The rule above as a pure choice. An unset, empty or relative `xdgDataHome` counts as unset
// (as the XDG base directory rules say); without a home either, the data folder is kept.
std::filesystem::path ChooseWritableRoot(const std::filesystem::path& appDir, bool appDirWritable,
                                         const char* xdgDataHome, const char* home);

// Tests: writes go to `root` from now on (until the next SetAppDir).
void UseWritableRoot(const std::filesystem::path& root);

// Makes the writable root ready on first start when it is not the data folder: the folder
// itself and a copy of the data folder's "Config.cfg". Returns what went wrong, or "".
std::string PrepareWritableRoot();

// Like ResolvePath, for a data path the game writes: under WritableRoot.
std::filesystem::path ResolveWritablePath(std::string_view dataPath);

// The real path of a data path under AppDir. Separators may be '\' or '/', a leading separator
// is allowed, and each component matches an existing entry without case; components that match
// nothing keep their spelling (so a new file can be created there). A path that would leave
// AppDir ("..") resolves to an empty path, which no file operation accepts.
std::filesystem::path ResolvePath(std::string_view dataPath);

// Forgets cached directory listings (after worldgen or a test rewrote the folder).
void ForgetResolvedPaths();

}  // namespace platform
