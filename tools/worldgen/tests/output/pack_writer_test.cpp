// Tests of the picture pack format the game reads: fixed 11-byte index slots over a data file.
#include "output/pack_writer.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

std::string AsText(const std::vector<uint8_t>& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(PackWriter, IndexOfTwoEntriesHasThreeRightAlignedSlots) {
  // Each slot is nine right-aligned digits plus CRLF, eleven bytes in all. Slots hold running
  // offsets, 0, 100 and 100 + 50 = 150, so n entries give n + 1 slots.
  EXPECT_EQ(AsText(MakePackIndex({100, 50})), "        0\r\n      100\r\n      150\r\n");
}

TEST(PackWriter, EmptyPackStillEndsWithTheDataLength) {
  EXPECT_EQ(AsText(MakePackIndex({})), "        0\r\n");
}

TEST(PackWriter, OffsetsBeyondNineDigitsAreRefused) {
  // 999999999 + 1 = 1000000000 needs ten digits and cannot fit a slot. A single entry of 999999999
  // ends exactly at the nine-digit limit.
  EXPECT_THROW(MakePackIndex({999999999, 1}), std::length_error);
  EXPECT_NO_THROW(MakePackIndex({999999999}));
}

TEST(PackWriter, EveryEntryReadsBackTheWayTheGameSeeksIt) {
  const std::vector<std::vector<uint8_t>> entries = {{'a', 'b'}, {}, {'c', 'd', 'e'}};
  const Pack pack = MakePack(entries);
  ASSERT_EQ(pack.Index.size(), 4u * 11);
  EXPECT_EQ(AsText(pack.Data), "abcde");
  const std::string index = AsText(pack.Index);
  // Entry n runs from slot n − 1 to slot n. The empty second entry has equal start and end, 2 and
  // 2.
  for (size_t n = 1; n <= entries.size(); ++n) {
    const size_t start = std::stoul(index.substr((n - 1) * 11, 9));
    const size_t end = std::stoul(index.substr(n * 11, 9));
    EXPECT_EQ(std::vector<uint8_t>(pack.Data.begin() + start, pack.Data.begin() + end),
              entries[n - 1])
        << "entry " << n;
  }
}

}  // namespace
