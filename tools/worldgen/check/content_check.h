// content_check: `worldgen --check`, the linter of a content folder: it reads the plans, tables
// and scripts as the build and the game would, cross-checks every name, cell, label and picture
// they refer to, and lists each problem with its file and line instead of stopping at the first.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

// One problem. File is relative to the content folder ("maps/0201.txt",
// "scripts/镇安村/N铁匠.txt", "tables/monsters.csv"); Line counts from 1 (a problem of the whole
// file names line 1).
struct ContentProblem {
  std::string File;
  int Line = 1;
  std::string Message;
};

// What was read, for the summary line.
struct ContentCounts {
  int Maps = 0, SubMaps = 0, MonsterKinds = 0, Items = 0, Npcs = 0, ScriptLines = 0;
};

struct ContentReport {
  std::vector<ContentProblem> Problems;  // by file, then line
  ContentCounts Counts;
};

// Checks the content folder: draws the plans' generated parts (to know blocked cells) but no
// art, and writes nothing. Never throws for bad content; a problem the build's own readers
// stop at is listed once with their message.
ContentReport CheckContent(const std::filesystem::path& contentDir);

// "<file>:<line>: <message>".
std::string FormatProblem(const ContentProblem& problem);

// "12 maps, 30 sub-maps, 40 monster kinds, 200 items, 50 NPCs, 120 script lines".
std::string FormatCounts(const ContentCounts& counts);
