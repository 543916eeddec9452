// Worlds for demos played through the real program: the test world with extra monster kinds in
// its sealed table and a small yard as the first sub-map, where a new hero starts.
#pragma once
#include <filesystem>
#include <vector>

namespace testing_support {

struct KindRow {
  const char* name;
  int pic, hp, dc, dcMax, nb, ex, eye, actType, dcSpeed, dcSleep;
  const char* items;  // drops: "chance/name " entries, each ending in a blank
};

// Adds monster kinds to the normal difficulty's table of a world, keeping the table sealed.
void AddMonsterKinds(const std::filesystem::path& world, const std::vector<KindRow>& rows);

}  // namespace testing_support
