// npc_scripts: reading the per-NPC script files.
#include "content/npc_scripts.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "content/csv_reader.h"

namespace fs = std::filesystem;

namespace {

constexpr size_t MaxScriptLines = 999;  // the game holds no more

// A line of 0 stands for the whole file and leaves the number out: "scripts/a/N1.txt: cannot be
// read" against "scripts/a/N1.txt:5: ...".
[[noreturn]] void Fail(const std::string& file, size_t line, const std::string& what) {
  throw CsvError(file + (line ? ":" + std::to_string(line) : "") + ": " + what);
}

// Checks only the shape of each sequence: the lead byte's top bits give its length (0xxxxxxx one
// byte, 110xxxxx two, 1110xxxx three, 11110xxx four), and each following byte must be 10xxxxxx.
// For example, lead 0xE4 shifted right by 4 is 14, so three bytes.
bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3
                                           : (lead >> 3) == 30 ? 4 : 0;
    // A bad lead byte, or a sequence cut short by the end of the text, fails the whole file.
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) >> 6) != 2) return false;
    i += length;
  }
  return true;
}

}  // namespace

NpcScriptSource ReadNpcScript(const fs::path& path, const std::string& subMap) {
  NpcScriptSource source;
  source.SubMap = subMap;
  source.Code = path.stem().string();
  // The name is built from the folder constant, not the full path, so messages read the same
  // wherever the content folder sits.
  source.File = std::string(NpcScriptFolder) + "/" + subMap + "/" + path.filename().string();
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail(source.File, 0, "cannot be read");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The byte-order mark goes before the UTF-8 check and before the split, so it never lands in the
  // first line.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  if (!IsUtf8(text)) Fail(source.File, 0, "not UTF-8 text");
  size_t start = 0;
  // Splits on LF only and drops a CR before it. Text ending in "\n" gives no empty last line,
  // because the loop stops once start reaches the size. Blank lines inside the script are kept.
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (line.ends_with('\r')) line.pop_back();
    source.Lines.push_back(std::move(line));
    start = end + 1;
  }
  // A trailing blank line is the file's last line break, not a line of the script.
  while (!source.Lines.empty() && source.Lines.back().empty()) source.Lines.pop_back();
  if (source.Lines.empty()) Fail(source.File, 0, "an empty script");
  // The limit is checked after trailing blank lines are trimmed, so those never count against it.
  if (source.Lines.size() > MaxScriptLines)
    Fail(source.File, MaxScriptLines + 1, "more than 999 lines");
  for (size_t i = 0; i < source.Lines.size(); ++i)
    if (source.Lines[i].find('@') != std::string::npos)
      Fail(source.File, i + 1, "\"@\" would cut the line in two in the game");
  return source;
}

std::vector<NpcScriptSource> ReadNpcScripts(const fs::path& contentDir) {
  std::vector<NpcScriptSource> scripts;
  const fs::path root = contentDir / NpcScriptFolder;
  if (!fs::is_directory(root)) return scripts;
  std::vector<fs::path> folders;
  for (const fs::directory_entry& entry : fs::directory_iterator(root))
    if (entry.is_directory()) folders.push_back(entry.path());
  // Directory listing order is unspecified; sorting folders, and files within each folder, is what
  // makes the output repeatable.
  std::sort(folders.begin(), folders.end());
  for (const fs::path& folder : folders) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder))
      if (entry.is_regular_file() && entry.path().extension() == ".txt")
        files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
      scripts.push_back(ReadNpcScript(file, folder.filename().string()));
  }
  return scripts;
}

// Puts CR LF between lines and none after the last. {"a","b"} gives "a\r\nb", and an empty list
// gives an empty string.
std::string JoinScriptLines(const std::vector<std::string>& lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += "\r\n";
    text += lines[i];
  }
  return text;
}
