// Pack indexes, pack entries and offset files read from bytes.
#include "graphics/pack.h"

#include <gtest/gtest.h>

#include "support/test_support.h"

namespace {

namespace fs = std::filesystem;
using graphics::PackRange;
using graphics::ParsePackIndexSlot;

// In the line-end layout slot N holds only entry N's start, so the end comes from the start
// written in slot N+1: entry 2 ends at 250 because slot 3 holds 250.
TEST(PackIndex, EntryNReadsFromSlotNWithEitherSeparator) {
  // Our own layout: one offset per 11-byte slot, the line end between start and end.
  const std::string perSlot = "        0\r\n      100\r\n      250\r\n";
  auto second = ParsePackIndexSlot(perSlot, 2);  // read from bytes 11..21
  ASSERT_TRUE(second);
  EXPECT_EQ(second->start, 100);
  EXPECT_EQ(second->end, 250);
  // Both numbers inside one slot, separated by a comma.
  const std::string commaSlots = "0,40      \n40,95     \n";
  auto first = ParsePackIndexSlot(commaSlots, 1);
  auto next = ParsePackIndexSlot(commaSlots, 2);
  ASSERT_TRUE(first && next);
  EXPECT_EQ(first->end, 40);
  EXPECT_EQ(next->start, 40);
  EXPECT_EQ(next->end, 95);
}

TEST(PackIndex, MalformedSlotsAreRefused) {
  // Refused in turn: an empty index; a lone line-end slot, which has no next slot to give an end;
  // numbers that do not parse; an end below its start; a negative start; and a separator that is
  // neither a comma nor a line end.
  const char* bad[] = {"",           "       12\r\n", "abc,def    ", "   50,20   ", "  -5,20    ",
                       "12;40      "};
  for (const char* index : bad) EXPECT_FALSE(ParsePackIndexSlot(index, 1)) << index;
  EXPECT_FALSE(ParsePackIndexSlot("        0\r\n       10\r\n", 3));  // past the last slot
  // Entries are counted from 1, so entry 0 has no slot.
  EXPECT_FALSE(ParsePackIndexSlot("        0\r\n       10\r\n", 0));
}

TEST(PackEntry, ReadsTheBytesOfItsRange) {
  fs::path dir = testing_support::MakeTempDir();
  // The slots give offsets 0, 3 and 8, so entry 2 is bytes 3 to 8 of the data, which is "defgh".
  testing_support::WriteFile(dir / "p.Mxx", "        0\r\n        3\r\n        8\r\n");
  testing_support::WriteFile(dir / "p.dat", "abcdefgh");
  std::string error;
  auto entry = graphics::ReadPackEntry(dir / "p.Mxx", dir / "p.dat", 2, error);
  ASSERT_TRUE(entry) << error;
  EXPECT_EQ(std::string(entry->begin(), entry->end()), "defgh");
}

TEST(PackEntry, ReportsMissingFilesAndRangesPastTheData) {
  fs::path dir = testing_support::MakeTempDir();
  testing_support::WriteFile(dir / "q.Mxx", "        0\r\n       99\r\n");
  testing_support::WriteFile(dir / "q.dat", "short");
  std::string error;
  // Entry 1 spans 0 to 99, but the data holds only 5 bytes.
  EXPECT_FALSE(graphics::ReadPackEntry(dir / "q.Mxx", dir / "q.dat", 1, error));
  EXPECT_NE(error.find("beyond the end"), std::string::npos) << error;
  // The message for a missing file names the index path it tried.
  EXPECT_FALSE(graphics::ReadPackEntry(dir / "none.Mxx", dir / "none.dat", 1, error));
  EXPECT_NE(error.find("none.Mxx"), std::string::npos) << error;
}

TEST(Offsets, PairsSeparatedByCommasOrLineEnds) {
  // A line end may stand in for the comma, so "5\r\n-6" is the third pair; negative values are
  // accepted.
  auto offsets = graphics::ParseOffsets("1,2\r\n-3,4\r\n5\r\n-6\r\n", 3);
  ASSERT_TRUE(offsets);
  ASSERT_EQ(offsets->size(), 3u);
  EXPECT_EQ((*offsets)[1].x, -3);
  EXPECT_EQ((*offsets)[2].x, 5);
  EXPECT_EQ((*offsets)[2].y, -6);
  EXPECT_FALSE(graphics::ParseOffsets("1,2\r\n3,4\r\n", 3));  // a frame short
  EXPECT_FALSE(graphics::ParseOffsets("1,x\r\n", 1));
  EXPECT_TRUE(graphics::ParseOffsets("1,2\r\n3,4\r\n9,9\r\n", 2));  // extra pairs are ignored
}

}  // namespace
