// Zip members over libzip: one member out at a time, written beside its target and renamed.
#include "platform/zip_archive.h"

#include <zip.h>

#include <cstdio>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

std::string ZipErrorText(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

// Members are read whole; a directory entry claiming more than this is broken, not a sub-map.
constexpr zip_uint64_t kMaxMemberBytes = zip_uint64_t{64} << 20;

// Closes the archive and the member on every way out.
struct OpenMember {
  zip_t* archive = nullptr;
  zip_file_t* file = nullptr;
  ~OpenMember() {
    if (file) zip_fclose(file);
    if (archive) zip_discard(archive);
  }
};

// Reads the whole open member; "" on success.
std::string ReadMember(zip_file_t* file, zip_uint64_t expected, std::string& bytes) {
  bytes.resize(static_cast<size_t>(expected));
  zip_uint64_t total = 0;
  while (total < expected) {
    zip_int64_t n = zip_fread(file, bytes.data() + total, expected - total);
    if (n < 0) return std::string("broken member: ") + zip_file_strerror(file);
    if (n == 0) break;
    total += static_cast<zip_uint64_t>(n);
  }
  // Reading on to the end lets the library check the member's checksum.
  char probe;
  if (total != expected || zip_fread(file, &probe, 1) != 0)
    return "broken member (its length or checksum is wrong)";
  return "";
}

// Writes bytes to a file; "" on success.
std::string WriteBytes(const fs::path& file, const std::string& bytes) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) return "cannot write " + file.string();
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  ok = std::fclose(out) == 0 && ok;
  return ok ? "" : "cannot write " + file.string();
}

}  // namespace

bool IsSafeMemberName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\\' || c == ':') return false;
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return false;
  }
  return true;
}

std::string ExtractZipMember(const fs::path& archive, std::string_view memberName,
                             const fs::path& target, std::string* content) {
  if (!IsSafeMemberName(memberName)) return "unsafe member name " + std::string(memberName);
  if (archive.empty() || target.empty()) return "no path for the archive or the target";
  OpenMember open;
  int code = 0;
  open.archive = zip_open(archive.c_str(), ZIP_RDONLY, &code);
  if (!open.archive) return archive.string() + ": " + ZipErrorText(code);
  const std::string name(memberName);
  zip_int64_t index = zip_name_locate(open.archive, name.c_str(), ZIP_FL_NOCASE);
  if (index < 0) return archive.string() + ": no member " + name;
  zip_stat_t stat;
  zip_stat_init(&stat);
  if (zip_stat_index(open.archive, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
      !(stat.valid & ZIP_STAT_SIZE))
    return archive.string() + ": cannot read the entry of " + name;
  if (stat.size > kMaxMemberBytes) return archive.string() + ": " + name + " is too large";
  open.file = zip_fopen_index(open.archive, static_cast<zip_uint64_t>(index), 0);
  if (!open.file) return archive.string() + ": " + zip_strerror(open.archive);

  std::string bytes;
  std::string error = ReadMember(open.file, stat.size, bytes);
  if (!error.empty()) return archive.string() + ": " + name + ": " + error;

  std::error_code ec;
  fs::create_directories(target.parent_path(), ec);
  fs::path part = target;
  part += ".part";
  error = WriteBytes(part, bytes);
  if (error.empty()) {
    fs::rename(part, target, ec);
    if (ec) error = "cannot replace " + target.string() + ": " + ec.message();
  }
  if (!error.empty()) {
    fs::remove(part, ec);
    return error;
  }
  if (content) *content = std::move(bytes);
  return "";
}

}  // namespace platform
