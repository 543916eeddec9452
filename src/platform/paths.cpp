// Case-insensitive data path resolution with a small cache of directory listings.
#include "platform/paths.h"

#include <algorithm>
#include <cctype>
#include <system_error>
#include <unordered_map>

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path gAppDir = fs::current_path();

// Directory → (lower-cased name → real name). Filled on first look at a directory.
std::unordered_map<std::string, std::unordered_map<std::string, std::string>> gListings;

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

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

void SetAppDir(const fs::path& dir) {
  gAppDir = dir;
  gListings.clear();
}

const fs::path& AppDir() { return gAppDir; }

void ForgetResolvedPaths() { gListings.clear(); }

fs::path ResolvePath(std::string_view dataPath) {
  fs::path result = gAppDir;
  bool exists = true;  // while every component so far exists, look for case matches
  size_t pos = 0;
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

}  // namespace platform
