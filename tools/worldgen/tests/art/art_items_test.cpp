// Tests of the item icons: one per icon number of a small item table, at the slot size, each a
// shape ringed by the outline on transparent black, repeatable, and telling kinds, bands, sets
// and potions apart.
#include "art/art_items.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>

#include "art/art_canvas.h"
#include "art/art_item_bands.h"
#include "build_world.h"
#include "output/file_output.h"

namespace {

namespace fs = std::filesystem;

// One look of every kind the drawers know, and the same kind at other bands and in sets.
const std::vector<ItemLook> Looks = {
    {33, "木剑", 20, "剑", 0, 0, 1},       {108, "紫霄剑", 20, "剑", 0, 0, 50},
    {89, "匕首", 20, "刀", 0, 0, 1},       {107, "镇岳刀", 20, "刀", 0, 0, 50},
    {91, "竹杖", 20, "杖", 0, 0, 1},       {106, "天罡杖", 20, "杖", 0, 0, 40},
    {94, "铁骨扇", 20, "扇", 0, 0, 7},     {111, "斗笠", 10, "盔", 0, 0, 1},
    {112, "铁盔", 10, "盔", 0, 0, 7},      {113, "道冠", 10, "盔", 0, 0, 7},
    {114, "青布巾", 10, "盔", 0, 0, 7},    {130, "狼牙项链", 11, "链", 0, 0, 1},
    {131, "桃木念珠", 11, "链", 0, 0, 1},  {132, "琥珀坠", 11, "链", 0, 0, 1},
    {151, "皮甲", 12, "衣", 0, 0, 7},      {32, "布衣", 12, "衣", 0, 0, 0},
    {155, "八卦道袍", 12, "衣", 0, 0, 14}, {169, "皮护腕", 13, "镯", 0, 0, 1},
    {173, "银镯", 13, "镯", 0, 0, 7},      {190, "铜戒指", 14, "戒", 0, 0, 1},
    {228, "精忠戒指", 14, "戒", 0, 0, 22}, {232, "魔术戒指", 14, "戒", 0, 0, 22},
    {211, "草鞋", 15, "靴", 0, 0, 1},      {217, "凌霄靴", 15, "靴", 0, 0, 50},
    {218, "布腰带", 21, "带", 0, 0, 1},    {38, "金创药小", 1, "药", 25, 0, 0},
    {45, "魔法药大", 1, "药", 0, 120, 0},  {48, "天仙玉露", 2, "药", 150, 150, 0},
    {57, "金创药小包", 0, "包", 0, 0, 0},  {61, "魔法药小包", 0, "包", 0, 0, 0},
    {37, "回城卷", 0, "卷", 0, 0, 0},      {271, "罗魔经卷", 99, "卷", 0, 0, 0},
    {71, "祝福油", 0, "油", 0, 0, 0},      {74, "蝙蝠之灵", 0, "灵", 0, 0, 0},
    {80, "血魔之灵", 0, "灵", 0, 0, 0},    {81, "铁矿石", 0, "矿", 0, 0, 0},
    {82, "村长书信", 99, "信", 0, 0, 0},   {83, "山贼令牌", 99, "令", 0, 0, 0},
    {84, "古墓钥匙", 99, "钥", 0, 0, 0},   {85, "镇墓玉石", 99, "玉", 0, 0, 0},
    {86, "新月岛海图", 99, "图", 0, 0, 0}, {269, "野猪獠牙", 99, "牙", 0, 0, 0},
    {270, "蛛后毒囊", 99, "囊", 0, 0, 0},
};

// A fresh content folder with only an item table, removed when the test ends.
struct ItemTableFolder {
  fs::path Path;
  explicit ItemTableFolder(const std::string& rows) {
    Path = fs::temp_directory_path() / ("worldgen_items_" + std::to_string(getpid()));
    fs::remove_all(Path);
    fs::create_directories(Path / "tables");
    std::ofstream(Path / "tables/items.csv", std::ios::binary)
        << "Name,Type,Type2,Pic1,Pic2,Hp,Mp,Dc,DcMax,DcSpeed,Mc,McMax,Df,DfMax,Mf,MfMax,Nb,XiHP,"
           "MaBi,zd,Luck,Acc,Weight,Money,NdDc,NdLevel,NdMc\n"
        << rows;
  }
  ~ItemTableFolder() { fs::remove_all(Path); }
};

std::string ItemRow(const std::string& name, int type, const std::string& kind, int pic1, int hp,
                    int ndLevel) {
  return name + "," + std::to_string(type) + "," + kind + "," + std::to_string(pic1) + ",0," +
         std::to_string(hp) + ",0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1,10,0," + std::to_string(ndLevel) +
         ",0\n";
}

int ReadU32(const std::vector<uint8_t>& bytes, size_t at) {
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | bytes[at + 3] << 24;
}

const uint8_t* PixelAt(const Image& image, int x, int y) {
  return &image.Rgba[(static_cast<size_t>(y) * image.Width + x) * 4];
}

TEST(ItemBands, ABandStartsAtItsLevelAndHoldsUpToTheNext) {
  const std::pair<int, int> cases[] = {{-3, 0}, {0, 0}, {1, 0}, {6, 0}, {7, 1},
                                       {29, 3}, {30, 4}, {49, 5}, {50, 6}, {999, 6}};
  for (auto [level, band] : cases) EXPECT_EQ(GetItemBand(level), band) << "level " << level;
}

TEST(ItemIcons, EveryIconNumberOfTheTableGetsAnIconOfTheSlotSize) {
  // Gold keeps the gold pile; a kind no drawer knows gets no icon, so the content check
  // names it; a second row on a number takes the first row's icon.
  const ItemTableFolder content(
      ItemRow("金币", 0, "", 1, 0, 0) + ItemRow("木剑", 20, "剑", 33, 0, 1) +
      ItemRow("金创药小", 1, "药", 38, 25, 0) + ItemRow("精忠戒指", 14, "戒", 228, 0, 22) +
      ItemRow("村长书信", 99, "信", 82, 0, 0) + ItemRow("怪石", 99, "怪", 90, 0, 0) +
      ItemRow("又一剑", 20, "剑", 33, 0, 7));
  std::vector<OutputFile> files;
  BuildTopic(WorldTopic::ItemIcons, WorldInputs{LoadWorldContent(content.Path), 1}, files);
  const std::vector<int> expected = {1, 2, 3, 4, 5, 33, 38, 82, 228};
  EXPECT_EQ(ListDrawnArt(LoadWorldContent(content.Path)).ItemIcons, expected);
  std::set<std::string> paths;
  for (const OutputFile& file : files) {
    paths.insert(file.Path);
    ASSERT_GT(file.Bytes.size(), 26u) << file.Path;
    EXPECT_EQ(ReadU32(file.Bytes, 18), ItemIconSize) << file.Path;
    EXPECT_EQ(ReadU32(file.Bytes, 22), ItemIconSize) << file.Path;
  }
  EXPECT_EQ(paths.size(), files.size());
  for (int n : expected) EXPECT_EQ(paths.count("date/Item/" + std::to_string(n) + ".bmp"), 1u) << n;
}

TEST(ItemIcons, ShapesStandOnTransparentBlackRingedByTheOutline) {
  for (const ItemLook& look : Looks) {
    const Image icon = DrawItemIcon(look);
    ASSERT_EQ(icon.Width, ItemIconSize) << look.Name;
    ASSERT_EQ(icon.Height, ItemIconSize) << look.Name;
    EXPECT_TRUE(IsClear(icon, 0, 0) && IsClear(icon, ItemIconSize - 1, ItemIconSize - 1))
        << look.Name;
    int shown = 0;
    for (int y = 0; y < icon.Height; ++y)
      for (int x = 0; x < icon.Width; ++x) {
        if (IsClear(icon, x, y)) continue;
        ++shown;
        // Where a shape meets the background there is the outline, never a dim blend toward
        // black; the two top bands' glow ring is light.
        const bool edge =
            (x > 0 && IsClear(icon, x - 1, y)) || (x + 1 < icon.Width && IsClear(icon, x + 1, y)) ||
            (y > 0 && IsClear(icon, x, y - 1)) || (y + 1 < icon.Height && IsClear(icon, x, y + 1));
        const uint8_t* p = PixelAt(icon, x, y);
        const bool outline = p[0] == Outline.R && p[1] == Outline.G && p[2] == Outline.B;
        const bool glow = look.NdLevel >= 40 && std::max({p[0], p[1], p[2]}) >= 96;
        EXPECT_TRUE(!edge || outline || glow) << look.Name << " at " << x << "," << y;
        EXPECT_EQ(p[3], 255) << look.Name;
      }
    EXPECT_GT(shown, ItemIconSize * ItemIconSize / 6) << look.Name;
  }
}

TEST(ItemIcons, TheSameItemGivesTheSameBytes) {
  for (const ItemLook& look : Looks)
    EXPECT_EQ(EncodeBmp(DrawItemIcon(look)), EncodeBmp(DrawItemIcon(look))) << look.Name;
}

TEST(ItemIcons, KindsBandsAndSetsLookDifferent) {
  std::vector<std::vector<uint8_t>> pictures;
  for (const ItemLook& look : Looks) pictures.push_back(DrawItemIcon(look).Rgba);
  for (size_t i = 0; i < Looks.size(); ++i)
    for (size_t j = i + 1; j < Looks.size(); ++j)
      EXPECT_NE(pictures[i], pictures[j]) << Looks[i].Name << " and " << Looks[j].Name;
}

TEST(ItemIcons, APotionsColourSaysWhatItRestores) {
  // Channels summed over the whole icon: life is mostly red, mana mostly blue, and both gold
  // (red and green over blue). -1: no claim.
  struct Case {
    int Hp, Mp;
    int Strongest, Weakest;  // channel 0 red, 1 green, 2 blue
  };
  const Case cases[] = {{60, 0, 0, -1}, {0, 60, 2, -1}, {60, 60, -1, 2}};
  for (const Case& c : cases) {
    const Image icon = DrawItemIcon({39, "药", 1, "药", c.Hp, c.Mp, 0});
    long sums[3] = {0, 0, 0};
    for (size_t i = 0; i < icon.Rgba.size(); i += 4)
      for (int channel = 0; channel < 3; ++channel) sums[channel] += icon.Rgba[i + channel];
    for (int other = 0; other < 3; ++other) {
      if (c.Strongest >= 0 && other != c.Strongest) {
        EXPECT_GT(sums[c.Strongest], sums[other]) << c.Hp << "/" << c.Mp;
      }
      if (c.Weakest >= 0 && other != c.Weakest) {
        EXPECT_LT(sums[c.Weakest], sums[other]) << c.Hp << "/" << c.Mp;
      }
    }
  }
}

}  // namespace
