// Reading single members of a zip archive (the map archive) over libzip.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// True when `memberName` is a plain file name: not empty, no folder part ('/' or '\'), not
// "." or "..", no drive letter and no control characters. Only such names are extracted, so a
// member can never land outside the folder it is extracted into.
bool IsSafeMemberName(std::string_view memberName);

// Extracts the member `memberName` (matched without regard to ASCII case) of the zip archive
// `archive` into `target`, replacing a file of that name: the bytes go to a temporary file
// beside it that is renamed over it, so a failure never leaves half a file. Creates the
// target's folder when missing. The member's bytes are also left in `content` when given, so
// the caller need not read the file back. Returns "" on success, else the cause (missing
// archive or member, unsafe name, broken data, a write failure).
std::string ExtractZipMember(const std::filesystem::path& archive, std::string_view memberName,
                             const std::filesystem::path& target, std::string* content = nullptr);

}  // namespace platform
