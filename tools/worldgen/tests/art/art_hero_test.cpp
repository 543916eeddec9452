// Tests of the hero sheet layout the game indexes by action, direction and step, of the drawn
// head, body, weapon and transformation frames and how they line up, of the sheets a table asks
// for, and of the cloth robe's icon.
#include "art/art_hero.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "art/art_armour.h"
#include "art/art_canvas.h"
#include "art/art_form_sheets.h"
#include "art/art_hero_rig.h"
#include "art/art_weapons.h"
#include "build_world.h"

namespace {

TEST(HeroSheet, FramesFollowActionThenDirectionThenStep) {
  struct Case {
    HeroAction Action;
    int Direction, Step, Frame;
  };
  const Case cases[] = {
      {HeroAction::Stand, 0, 1, 1},    {HeroAction::Stand, 7, 4, 32},
      {HeroAction::Walk, 0, 1, 33},    {HeroAction::Run, 2, 3, 80 + 12 + 3},
      {HeroAction::Attack, 7, 6, 176}, {HeroAction::Cast, 0, 1, 177},
      {HeroAction::Hit, 7, 3, 248},    {HeroAction::Die, 0, 1, 249},
      {HeroAction::Die, 7, 4, 280},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetHeroFrame(c.Action, c.Direction, c.Step), c.Frame) << c.Frame;
  EXPECT_THROW(GetHeroFrame(HeroAction::Hit, 0, 4), std::out_of_range);
}

TEST(HeroSheet, EveryHeadIsDrawnWhole) {
  // A head touching its frame's border has been clipped by a lean or fall.
  const FrameSheet heads = DrawHeroHeads();
  ASSERT_EQ(heads.Pictures.size(), size_t(HeroFrameCount));
  ASSERT_EQ(heads.Offsets.size(), size_t(HeroFrameCount));
  for (int k = 0; k < HeroFrameCount; ++k) {
    const Image& head = heads.Pictures[k];
    int shown = 0, onBorder = 0;
    for (int y = 0; y < head.Height; ++y)
      for (int x = 0; x < head.Width; ++x) {
        const bool clear = IsClear(head, x, y);
        shown += !clear;
        onBorder += !clear && (x == 0 || y == 0 || x == head.Width - 1 || y == head.Height - 1);
      }
    EXPECT_GT(shown, 200) << "frame " << k + 1;
    EXPECT_EQ(onBorder, 0) << "frame " << k + 1;
  }
}

// The lowest drawn row of a picture.
int FindBottomRow(const Image& image) {
  for (int y = image.Height - 1; y >= 0; --y)
    for (int x = 0; x < image.Width; ++x)
      if (!IsClear(image, x, y)) return y;
  return -1;
}

TEST(HeroSheet, EveryBodyMeetsItsHeadAtTheNeck) {
  const FrameSheet heads = DrawHeroHeads();
  // The cuts whose shoulders differ most: bare, the cloth robe, plate with shoulder pieces and
  // a cape, a wizard's robe with its mantle.
  for (ArmourLook look : {ArmourLook{ArmourCut::Bare, 0}, ArmourLook{ArmourCut::ClothRobe, 0},
                          ArmourLook{ArmourCut::Armour, 6}, ArmourLook{ArmourCut::MageRobe, 6}}) {
    const FrameSheet bodies = DrawHeroBody(look);
    ASSERT_EQ(bodies.Pictures.size(), size_t(HeroFrameCount));
    for (HeroAction action : {HeroAction::Stand, HeroAction::Walk, HeroAction::Run,
                              HeroAction::Attack, HeroAction::Cast, HeroAction::Hit})
      for (int direction = 0; direction < 8; ++direction)
        for (int step = 1; step <= GetHeroStepCount(action); ++step) {
          const int k = GetHeroFrame(action, direction, step) - 1;
          SCOPED_TRACE(static_cast<int>(look.Cut));
          const Image& body = bodies.Pictures[k];
          const int headMiddle = heads.Offsets[k].X + heads.Pictures[k].Width / 2;
          EXPECT_GT(headMiddle, bodies.Offsets[k].X) << "frame " << k + 1;
          EXPECT_LT(headMiddle, bodies.Offsets[k].X + body.Width) << "frame " << k + 1;
          // The feet stand on the cell's bottom row (31), a stride's reach either way.
          const int feet = bodies.Offsets[k].Y + body.Height - 1;
          EXPECT_GE(feet, 29) << "frame " << k + 1;
          EXPECT_LE(feet, 37) << "frame " << k + 1;
          // Bodies are cropped to what was drawn, so the offset is the body's top: the
          // shoulders, while no hand is raised above them.
          if (action == HeroAction::Attack || action == HeroAction::Cast) continue;
          const int chin = heads.Offsets[k].Y + FindBottomRow(heads.Pictures[k]);
          EXPECT_LE(bodies.Offsets[k].Y, chin + 1) << "frame " << k + 1;  // no gap at the neck
          EXPECT_GE(bodies.Offsets[k].Y, chin - 8) << "frame " << k + 1;  // nor a sunk head
        }
  }
}

TEST(ItemIcon, TheClothRobeIsAPictureOnBlack) {
  const Image icon = DrawClothRobeIcon();
  ASSERT_EQ(icon.Width, 30);
  ASSERT_EQ(icon.Height, 30);
  EXPECT_TRUE(IsClear(icon, 0, 0));
  EXPECT_TRUE(IsClear(icon, 29, 29));
  EXPECT_FALSE(IsClear(icon, 15, 15));
}

// ---- Sheets for a table ---------------------------------------------------------------------

namespace fs = std::filesystem;

std::string ItemRow(const std::string& name, int type, const std::string& kind, int pic2,
                    int mcMax, int dfMax, int mfMax, int level) {
  return name + "," + std::to_string(type) + "," + kind + ",40," + std::to_string(pic2) +
         ",0,0,1,3,0,0," + std::to_string(mcMax) + ",0," + std::to_string(dfMax) + ",0," +
         std::to_string(mfMax) + ",0,0,0,0,0,0,5,100,0," + std::to_string(level) + ",0\n";
}

// A small item table: armour of each cut, weapons of each kind, the thunder sword, a potion,
// and an armour whose Pic2 lies among the transformation forms.
class HeroTable : public testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("worldgen_hero_" + std::to_string(getpid()));
    fs::create_directories(Dir / "tables");
    std::ofstream(Dir / "tables/items.csv")
        << "Name,Type,Type2,Pic1,Pic2,Hp,Mp,Dc,DcMax,DcSpeed,Mc,McMax,Df,DfMax,Mf,MfMax,Nb,XiHP,"
           "MaBi,zd,Luck,Acc,Weight,Money,NdDc,NdLevel,NdMc\n"
        << ItemRow("布衣", 12, "衣", 1, 0, 1, 0, 0) << ItemRow("锁子甲", 12, "衣", 5, 0, 6, 2, 14)
        << ItemRow("八卦道袍", 12, "衣", 6, 0, 5, 3, 14)
        << ItemRow("星纹法衣", 12, "衣", 13, 2, 6, 8, 30)
        << ItemRow("鬼甲", 12, "衣", 101, 0, 6, 2, 30) << ItemRow("木剑", 20, "剑", 2, 0, 0, 0, 1)
        << ItemRow("桃木剑", 20, "剑", 3, 1, 0, 0, 1) << ItemRow("斩马刀", 20, "刀", 8, 0, 0, 0, 14)
        << ItemRow("寒冰杖", 20, "杖", 13, 12, 0, 0, 22)
        << ItemRow("铁骨扇", 20, "扇", 7, 5, 0, 0, 7) << ItemRow("惊雷剑", 20, "剑", 47, 12, 0, 0, 40)
        << ItemRow("金创药", 2, "药", 0, 0, 0, 0, 0);
  }
  void TearDown() override { fs::remove_all(Dir); }
  fs::path Dir;
};

TEST_F(HeroTable, EveryArmourAndWeaponPic2GetsItsSheet) {
  std::vector<int> bodies, weapons;
  for (const HeroBodySheet& body : ListHeroBodySheets(LoadItemTable(Dir))) bodies.push_back(body.Sheet);
  for (const HeroWeaponSheet& weapon : ListHeroWeaponSheets(LoadItemTable(Dir))) weapons.push_back(weapon.Sheet);
  // Sheet 101 is the bat form's: no armour may take it.
  EXPECT_EQ(bodies, (std::vector<int>{0, 1, 5, 6, 13}));
  EXPECT_EQ(weapons, (std::vector<int>{2, 3, 7, 8, 13, 47}));
  const DrawnArt art = ListDrawnArt(LoadWorldContent(Dir));
  EXPECT_EQ(art.BodySheets, bodies);
  EXPECT_EQ(art.WeaponSheets, weapons);
  // Each weapon sheet is written whole: 280 frames in the pack and 280 offsets.
  std::vector<OutputFile> files;
  BuildTopic(WorldTopic::HeroWeapons, WorldInputs{LoadWorldContent(Dir), 1}, files);
  for (int sheet : weapons) {
    const std::string base = "date/Weapon/" + std::to_string(sheet);
    for (const char* ending : {".Mxx", ".zb", ".dat"}) {
      const auto file = std::find_if(files.begin(), files.end(),
                                     [&](const OutputFile& f) { return f.Path == base + ending; });
      ASSERT_NE(file, files.end()) << base << ending;
      if (std::string(ending) == ".Mxx") {
        EXPECT_EQ(file->Bytes.size(), 281u * 11) << base;
      } else if (std::string(ending) == ".zb") {
        EXPECT_EQ(std::count(file->Bytes.begin(), file->Bytes.end(), '\n'), 280) << base;
      }
    }
  }
}

TEST_F(HeroTable, LooksFollowTheNameKindAndBand) {
  const std::vector<HeroBodySheet> bodies = ListHeroBodySheets(LoadItemTable(Dir));
  const std::vector<HeroWeaponSheet> weapons = ListHeroWeaponSheets(LoadItemTable(Dir));
  auto body = [&](int sheet) {
    return std::find_if(bodies.begin(), bodies.end(),
                        [&](const HeroBodySheet& b) { return b.Sheet == sheet; })->Look;
  };
  auto weapon = [&](int sheet) {
    return std::find_if(weapons.begin(), weapons.end(),
                        [&](const HeroWeaponSheet& w) { return w.Sheet == sheet; })->Look;
  };
  EXPECT_EQ(body(1).Cut, ArmourCut::ClothRobe);
  EXPECT_EQ(body(5).Cut, ArmourCut::Armour);
  EXPECT_EQ(body(5).Band, 2);
  EXPECT_EQ(body(6).Cut, ArmourCut::TaoistRobe);
  EXPECT_EQ(body(13).Cut, ArmourCut::MageRobe);
  EXPECT_EQ(body(13).Band, 4);
  EXPECT_EQ(weapon(8).Kind, WeaponKind::Sabre);
  EXPECT_EQ(weapon(13).Kind, WeaponKind::Staff);
  EXPECT_EQ(weapon(7).Kind, WeaponKind::Fan);
  EXPECT_FALSE(weapon(2).Taoist);
  EXPECT_TRUE(weapon(3).Taoist);
  EXPECT_TRUE(weapon(47).Thunder);
  EXPECT_FALSE(weapon(2).Thunder);
}

// True when the pixel at a point of the hero's cell is drawn in a frame placed by its offset.
bool IsDrawnAt(const FrameSheet& sheet, int k, double cellX, double cellY) {
  const int x = static_cast<int>(std::floor(cellX)) - sheet.Offsets[k].X;
  const int y = static_cast<int>(std::floor(cellY)) - sheet.Offsets[k].Y;
  const Image& picture = sheet.Pictures[k];
  return x >= 0 && y >= 0 && x < picture.Width && y < picture.Height && !IsClear(picture, x, y);
}

TEST(HeroLayers, TheWeaponSitsInTheBodysHandInEveryDirection) {
  // Both layers hang from the feet the head sheet stands on (the cell's bottom centre), so the
  // right hand of the rig is drawn in the body and holds the weapon's grip.
  const FrameSheet body = DrawHeroBody({ArmourCut::Armour, 3});
  const FrameSheet weapon = DrawHeroWeapon({WeaponKind::Sword, 4, false, false});
  for (HeroAction action : {HeroAction::Stand, HeroAction::Run, HeroAction::Attack,
                            HeroAction::Cast, HeroAction::Hit})
    for (int direction = 0; direction < 8; ++direction)
      for (int step = 1; step <= GetHeroStepCount(action); ++step) {
        const int k = GetHeroFrame(action, direction, step) - 1;
        const RigPoint hand = GetHeroRig(action, direction, step).Hand[0];
        EXPECT_TRUE(IsDrawnAt(body, k, 24 + hand.X, 30 + hand.Y)) << "body frame " << k + 1;
        EXPECT_TRUE(IsDrawnAt(weapon, k, 24 + hand.X, 30 + hand.Y)) << "weapon frame " << k + 1;
      }
}

// The standing, south-facing picture of a sheet.
const Image& FrontPicture(const FrameSheet& sheet) {
  return sheet.Pictures[GetHeroFrame(HeroAction::Stand, 4, 1) - 1];
}

TEST(HeroLayers, EveryFormIsAWholeSheetAndLooksItsOwn) {
  std::vector<FrameSheet> forms;
  for (int form = 1; form <= FormCount; ++form) {
    forms.push_back(DrawHeroForm(form));
    ASSERT_EQ(forms.back().Pictures.size(), size_t(HeroFrameCount)) << form;
    ASSERT_EQ(forms.back().Offsets.size(), size_t(HeroFrameCount)) << form;
    for (const Image& picture : forms.back().Pictures)
      EXPECT_GT(std::count_if(picture.Rgba.begin(), picture.Rgba.end(), [](uint8_t v) { return v; }),
                40)
          << "form " << form;
  }
  for (int a = 0; a < FormCount; ++a)
    for (int b = a + 1; b < FormCount; ++b)
      EXPECT_NE(FrontPicture(forms[a]).Rgba, FrontPicture(forms[b]).Rgba) << a + 1 << " " << b + 1;
  EXPECT_THROW(DrawHeroForm(0), std::out_of_range);
  EXPECT_THROW(DrawHeroForm(FormCount + 1), std::out_of_range);
}

TEST(HeroLayers, NeighbouringLooksDiffer) {
  // Bands next to each other and cuts of one band must not be mistaken for one another.
  const std::pair<ArmourLook, ArmourLook> armours[] = {
      {{ArmourCut::Armour, 2}, {ArmourCut::Armour, 3}},
      {{ArmourCut::Armour, 4}, {ArmourCut::TaoistRobe, 4}},
      {{ArmourCut::TaoistRobe, 4}, {ArmourCut::MageRobe, 4}},
      {{ArmourCut::ClothRobe, 0}, {ArmourCut::TaoistRobe, 1}},
  };
  for (const auto& [a, b] : armours)
    EXPECT_NE(FrontPicture(DrawHeroBody(a)).Rgba, FrontPicture(DrawHeroBody(b)).Rgba)
        << static_cast<int>(a.Cut) << "/" << a.Band;
  const std::pair<WeaponLook, WeaponLook> weapons[] = {
      {{WeaponKind::Sword, 2, false, false}, {WeaponKind::Sabre, 2, false, false}},
      {{WeaponKind::Sword, 0, false, false}, {WeaponKind::Sword, 0, true, false}},
      {{WeaponKind::Sword, 5, false, false}, {WeaponKind::Sword, 5, false, true}},
      {{WeaponKind::Staff, 3, false, false}, {WeaponKind::Staff, 4, false, false}},
  };
  for (const auto& [a, b] : weapons)
    EXPECT_NE(FrontPicture(DrawHeroWeapon(a)).Rgba, FrontPicture(DrawHeroWeapon(b)).Rgba)
        << static_cast<int>(a.Kind) << "/" << a.Band;
}

TEST(HeroLayers, SheetsAreTheSameBytesOnEveryRunAndThread) {
  const WeaponLook thunder{WeaponKind::Sword, 5, true, true};
  const std::vector<FrameSheet> together = DrawSheetsInParallel(
      3, [&](size_t i) { return i == 1 ? DrawHeroForm(1) : DrawHeroWeapon(thunder); });
  const FrameSheet alone = DrawHeroWeapon(thunder);
  for (size_t i : {0, 2}) {
    ASSERT_EQ(together[i].Pictures.size(), alone.Pictures.size());
    for (size_t k = 0; k < alone.Pictures.size(); ++k) {
      EXPECT_EQ(together[i].Pictures[k].Rgba, alone.Pictures[k].Rgba) << k + 1;
      EXPECT_EQ(together[i].Offsets[k].X, alone.Offsets[k].X) << k + 1;
      EXPECT_EQ(together[i].Offsets[k].Y, alone.Offsets[k].Y) << k + 1;
    }
  }
  // The charged blade's sparks flicker: its frames are not all one picture.
  EXPECT_NE(alone.Pictures[0].Rgba, alone.Pictures[1].Rgba);
}

}  // namespace
