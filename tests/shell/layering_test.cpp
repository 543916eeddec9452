// The layering of src/: only the platform layer includes the libraries it stands for, and every
// include between folders follows the table of src/layering.md.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The src/ folder of the checkout, which the build passes in as a string.
const fs::path kSourceTree = XIAYING_SOURCE_TREE;

// One include line of one file. The line number is 1-based.
struct Include {
  std::string file;  // relative to src/, "sim/player.cpp"
  int line = 0;
  std::string header;  // as written, "world/map_load.h"
};

// Every quoted include of a header of ours in every file of src/.
std::vector<Include> IncludesOfTheTree() {
  // The regex matches only quoted includes of the form folder/name.h with lowercase letters and
  // underscores. Angle-bracket includes, headers in src/ itself, headers nested deeper and names
  // with digits are not matched, so they are never checked against the table.
  const std::regex ours(R"re(^\s*#\s*include\s*"([a-z_]+)/([a-z_]+\.h)")re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceTree)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".cpp" && ext != ".h") continue;
    std::ifstream in(entry.path());
    std::string text;
    std::smatch m;
    for (int lineNo = 1; std::getline(in, text); ++lineNo)
      if (std::regex_search(text, m, ours))
        found.push_back({fs::relative(entry.path(), kSourceTree).generic_string(), lineNo,
                         m[1].str() + "/" + m[2].str()});
  }
  return found;
}

// Returns the text before the first '/', for example "sim/player.cpp" gives "sim". A path with no
// slash is returned whole.
std::string FolderOf(const std::string& path) { return path.substr(0, path.find('/')); }

// The leading '|' is dropped and the rest is split on '|'. getline yields no empty piece after the
// final '|', so "| a | b |" gives "a" and "b". Each cell is trimmed of spaces, and a cell of
// spaces only becomes "".
std::vector<std::string> Cells(const std::string& row) {
  std::vector<std::string> cells;
  std::stringstream in(row.substr(1));
  std::string cell;
  while (std::getline(in, cell, '|')) {
    const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;
}

// The three tables of layering.md: rows of each section after its header row.
struct LayeringRules {
  std::map<std::string, std::set<std::string>> allowed;     // folder → folders it may include
  std::set<std::string> services;                           // headers any folder may include
  std::set<std::pair<std::string, std::string>> backEdges;  // (file, header)
};

// The current section is the last "## " heading seen. The first table row after a heading is that
// table's header row and is skipped through the exchanged flag. Separator rows and lines that are
// not table rows are ignored. In the Folders table, the second cell is a comma list whose entries
// are stripped of leading spaces.
LayeringRules ReadLayeringRules() {
  LayeringRules rules;
  std::ifstream in(kSourceTree / "layering.md");
  std::string line, section;
  bool headerRow = false;
  while (std::getline(in, line)) {
    if (line.starts_with("## ")) {
      section = line;
      headerRow = true;
      continue;
    }
    if (!line.starts_with("|") || line.starts_with("|---")) continue;
    if (std::exchange(headerRow, false)) continue;
    const std::vector<std::string> cells = Cells(line);
    if (section.starts_with("## Folders") && cells.size() >= 2) {
      std::set<std::string>& to = rules.allowed[cells[0]];
      std::stringstream list(cells[1]);
      for (std::string folder; std::getline(list, folder, ',');)
        to.insert(folder.substr(folder.find_first_not_of(' ')));
    } else if (section.starts_with("## Service") && !cells.empty()) {
      rules.services.insert(cells[0]);
    } else if (section.starts_with("## Back edges") && cells.size() >= 2) {
      rules.backEdges.insert({cells[0], cells[1]});
    }
  }
  return rules;
}

// Each file under src/ is scanned line by line, whatever its extension, unless the first part of
// its relative path is platform.
TEST(Layering, OnlyThePlatformIncludesPlatformLibraries) {
  const std::regex forbidden(
      R"(#\s*include\s*[<"](SDL[^>"]*|backends/[^>"]*|sqlcipher/[^>"]*|zip\.h|asio[^>"]*|iconv\.h|fontconfig/[^>"]*)[>"])");
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceTree)) {
    if (!entry.is_regular_file()) continue;
    fs::path rel = fs::relative(entry.path(), kSourceTree);
    if (*rel.begin() == "platform") continue;
    std::ifstream in(entry.path());
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      EXPECT_FALSE(std::regex_search(line, forbidden)) << rel << ":" << lineNo << ": " << line;
    }
    ++checked;
  }
  // The count guards against a missing or empty tree, which would otherwise pass with no file
  // checked.
  EXPECT_GT(checked, 10);
}

// An include passes in three cases: it stays within one folder, it names a service header, or its
// file and header pair is listed as a back edge. Any other include must name a folder listed in
// its source folder's row. After the scan, every listed back edge must have been used, so entries
// that are no longer needed fail the test.
TEST(Layering, EveryIncludeBetweenFoldersFollowsTheTable) {
  const LayeringRules rules = ReadLayeringRules();
  // The size floors stop an unread table or an empty scan from making the test pass with nothing
  // checked.
  ASSERT_GT(rules.allowed.size(), 10u) << "src/layering.md lost its table";
  std::set<std::pair<std::string, std::string>> backEdgesUsed;
  const std::vector<Include> includes = IncludesOfTheTree();
  ASSERT_GT(includes.size(), 100u);
  for (const Include& inc : includes) {
    const std::string from = FolderOf(inc.file), to = FolderOf(inc.header);
    if (from == to || rules.services.contains(inc.header)) continue;
    if (rules.backEdges.contains({inc.file, inc.header})) {
      backEdgesUsed.insert({inc.file, inc.header});
      continue;
    }
    auto row = rules.allowed.find(from);
    if (row == rules.allowed.end()) {
      ADD_FAILURE() << "src/" << from << "/ has no row in src/layering.md";
      continue;
    }
    EXPECT_TRUE(row->second.contains(to))
        << "src/" << inc.file << ":" << inc.line << " includes " << inc.header << ", but " << from
        << " may not include " << to << " (src/layering.md)";
  }
  for (const auto& edge : rules.backEdges)
    EXPECT_TRUE(backEdgesUsed.contains(edge))
        << edge.first << " → " << edge.second << " is listed as a back edge but no longer used";
}

// Every top-level directory of src/ needs a row in the Folders table. Each service header is a
// path relative to src/ that must exist.
TEST(Layering, EveryFolderHasARowAndEveryServiceHeaderExists) {
  const LayeringRules rules = ReadLayeringRules();
  for (const auto& entry : fs::directory_iterator(kSourceTree)) {
    if (!entry.is_directory()) continue;
    EXPECT_TRUE(rules.allowed.contains(entry.path().filename().string()))
        << entry.path().filename() << " has no row in src/layering.md";
  }
  for (const std::string& header : rules.services)
    EXPECT_TRUE(fs::exists(kSourceTree / header)) << header;
}

}  // namespace
