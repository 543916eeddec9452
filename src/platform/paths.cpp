// Case-insensitive data path resolution with a small cache of directory listings.
#include "platform/paths.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>
#include <unordered_map>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path gAppDir = fs::current_path();
fs::path gWritableRoot = gAppDir;

// Directory → (lower-cased name → real name). Filled on first look at a directory.
std::unordered_map<std::string, std::unordered_map<std::string, std::string>> gListings;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// A cache keyed by the directory's text, so each directory is read only on its first look. A read
// error ends the scan, and whatever was gathered, possibly nothing, stays cached until the cache
// is cleared. The returned reference stays valid until then.
const std::unordered_map<std::string, std::string>& Listing(const fs::path& dir) {
  auto [it, added] = gListings.try_emplace(dir.string());
  if (added) {
    std::error_code ec;
    for (fs::directory_iterator d(dir, ec), end; !ec && d != end; d.increment(ec)) {
      std::string name = d->path().filename().string();
      // An exact spelling wins over another entry differing only in case.
      it->second.try_emplace(Lower(name), name);
    }
  }
  return it->second;
}

}  // namespace

// Listings of the old folder no longer apply, so the cache is emptied. The writable root is then
// chosen by whether the process may write to the new folder.
void SetAppDir(const fs::path& dir) {
  gAppDir = dir;
  gListings.clear();
  gWritableRoot = ChooseWritableRoot(dir, access(dir.c_str(), W_OK) == 0,
                                     std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

const fs::path& AppDir() { return gAppDir; }

const fs::path& WritableRoot() { return gWritableRoot; }

// Example: the app folder is not writable, XDG_DATA_HOME is "data" (relative, so skipped) and HOME
// is "/home/p", which gives /home/p/.local/share/xiaying.
fs::path ChooseWritableRoot(const fs::path& appDir, bool appDirWritable, const char* xdgDataHome,
                            const char* home) {
  if (appDirWritable) return appDir;
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
    return fs::path(xdgDataHome) / "xiaying";
  if (home && *home) return fs::path(home) / ".local" / "share" / "xiaying";
  return appDir;
}

void UseWritableRoot(const fs::path& root) {
  gWritableRoot = root;
  gListings.clear();
}

std::string PrepareWritableRoot() {
  if (gWritableRoot == gAppDir) return "";
  std::error_code ec;
  fs::create_directories(gWritableRoot, ec);
  if (ec || access(gWritableRoot.c_str(), W_OK) != 0)
    return gWritableRoot.string() + ": " + (ec ? ec.message() : "not writable");
  // The folder may have just been created, so any listing cached for it earlier is dropped.
  gListings.erase(gWritableRoot.string());
  // The options start from the data folder's defaults, as they do in the play command's game/.
  const fs::path options = ResolveWritablePath("Config.cfg");
  const fs::path defaults = ResolvePath("Config.cfg");
  // Copies only when no options file exists yet, so a player's own options are never overwritten.
  if (!fs::exists(options, ec) && fs::is_regular_file(defaults, ec)) {
    fs::copy_file(defaults, options, ec);
    if (ec) return options.string() + ": " + ec.message();
  }
  return "";
}

void ForgetResolvedPaths() { gListings.clear(); }

namespace {

// Walks the components and joins each one to the result. Example: with root /data and path
// \date\Game, the leading empty part is skipped. "date" is absent, but the listing of /data maps
// it to "Date", and "Game" is then looked up in /data/Date. Once a component matches nothing, the
// rest are joined as spelled without reading more directories.
fs::path ResolveUnder(const fs::path& root, std::string_view dataPath) {
  fs::path result = root;
  bool exists = true;  // while every component so far exists, look for case matches
  size_t pos = 0;
  // Runs while pos <= size, so the part after the last separator is handled. pos then passes the
  // size and the loop ends.
  while (pos <= dataPath.size()) {
    size_t end = dataPath.find_first_of("\\/", pos);
    if (end == std::string_view::npos) end = dataPath.size();
    std::string_view part = dataPath.substr(pos, end - pos);
    pos = end + 1;
    if (part.empty() || part == ".") continue;
    if (part == "..") return {};
    std::string name(part);
    if (exists) {
      std::error_code ec;
      if (fs::exists(result / name, ec)) {
        // exact spelling present
      } else {
        const auto& listing = Listing(result);
        auto found = listing.find(Lower(part));
        if (found != listing.end())
          name = found->second;
        else
          exists = false;
      }
    }
    result /= name;
  }
  return result;
}

}  // namespace

fs::path ResolvePath(std::string_view dataPath) { return ResolveUnder(gAppDir, dataPath); }

fs::path ResolveWritablePath(std::string_view dataPath) {
  return ResolveUnder(gWritableRoot, dataPath);
}

}  // namespace platform
