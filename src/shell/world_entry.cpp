// The difficulty choice, the entry into the world and the end of the story.
#include "shell/world_entry.h"

#include <imgui.h>

#include "data/game_tables.h"
#include "data/hero_save.h"
#include "graphics/compose.h"
#include "graphics/device.h"
#include "graphics/texture_store.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/ui.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/hero_panel.h"
#include "shell/options.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "shell/system_menu.h"
#include "sim/player.h"
#include "sim/stats.h"
#include "world/map_load.h"
#include "world/transitions.h"

namespace shell {

DifficultyPanel PLevel;

namespace {

constexpr const char* kButtons[] = {"", "I_Nm", "I_Hd", "I_vHd"};
constexpr float kButtonW = 120, kButtonH = 36;
constexpr float kPanelW = 150, kPanelH = 3 * (kButtonH + 8) + 40;

std::string ButtonPicture(int level, const char* suffix) {
  return "\\date\\button\\level" + std::to_string(level) + suffix + ".dat";
}

// The picture a difficulty button shows now: pressed, unlocked, or the panel's own look (the
// normal button's plain picture, a locked button's dim one).
std::string ShownPicture(int level) {
  if (PLevel.pressed == level) return ButtonPicture(level, "2");
  if (level == 1) return ButtonPicture(1, "");
  return ButtonPicture(level, PLevel.unlocked[static_cast<size_t>(level)] ? "" : "0");
}

// Two digits of a map or sub-map number in a move text.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The hero always resumes at his return point, not where he was saved.
void EnterReturnPointMap() {
  world::LoadMap(Hero.GoMain);
  world::MoveTo("#move " + TwoDigits(Hero.GoMain) + TwoDigits(Hero.GoSub) + " " +
                std::to_string(Hero.GoX) + " " + std::to_string(Hero.GoY));
}

// A story picture of the game pack shown on black until Enter, Space or a mouse button.
void ShowStoryPicture(int entry) {
  platform::Texture* picture = platform::CreateSurface(400, 200);
  graphics::Clear({0, 0, 0, 255});
  // A picture that cannot be read leaves the screen black; the story still waits for the key.
  if (picture && graphics::ReadPackSurface(picture, "\\date\\Game", entry))
    platform::CopySurface(picture, {0, 0, 400, 200}, 150, 100, platform::BackBuffer());
  graphics::Present();
  WaitForContinueKey();
  platform::DestroyTexture(picture);
}

}  // namespace

bool DifficultyUnlocked(int level) {
  if (level == 1) return true;
  if (level == 2) return Hero.Et[20] > 0;
  if (level == 3) return Hero.Et[20] > 1;
  return false;
}

void UnlockDifficultyButtons() {
  for (int level = 1; level <= 3; ++level)
    PLevel.unlocked[static_cast<size_t>(level)] = DifficultyUnlocked(level);
}

void ShowDifficultyPanel() {
  PLevel.visible = true;
  PLevel.pressed = 0;
}

void PressDifficultyButton(int level) {
  if (DifficultyUnlocked(level)) PLevel.pressed = level;
}

void ReleaseDifficultyButton(int level) {
  PLevel.pressed = 0;
  if (!DifficultyUnlocked(level)) return;
  GameLevel = level;
  PLevel.visible = false;
  EnterWorld();
}

int UnlockAfterEnding(int et20, int level) {
  if (et20 == 0) return 1;
  if (et20 == 1 && level == 2) return 2;
  return et20;
}

int RegenIntervalFor(char level) {
  switch (level) {
    case '1':
      return 6000;
    case '2':
      return 5000;
    case '3':
      return 3500;
    default:
      return 8000;
  }
}

void PrepareWorldEntry() {
  data::LoadMonsterKinds(GameLevel);
  if (ExpertMode)
    for (int k = 1; k <= MonsterKindCount; ++k) MonsterKinds[k].Hp += MonsterKinds[k].Hp / 2;
  RegenInterval = RegenIntervalFor(Hero.M[6].empty() ? '0' : Hero.M[6].back());
  sim::RefreshItemIcons();
  sim::RefreshHeroPanel();
  ReadOptions();
  QmcPicture =
      Hero.NowMc >= 1 ? "\\date\\mgc\\ico\\" + std::to_string(Hero.NowMc) + ".bmp" : std::string();
  ShowWholeSkillPage();
  CutSkillPageToClass(Hero.ZhiYe);
  CamX = Hero.X - 7;
  CamY = Hero.Y - 7;
  PlaceMinimap();
  world::ShowMinimapPicture(Hero.MainMap, Hero.SubMap);
  world::PlaceMinimapPicture();
  graphics::SetViewForStep(-1);
  sim::ResetPlayerState();
}

void EnterWorld() {
  PrepareWorldEntry();
  EnterReturnPointMap();
  ShowBorderPanelsAndMinimap();
  DoEvents();
  if (Hero.Et[19] == 0) {
    Hero.Et[19] = 1;
    HideBorderPanelsAndMinimap();
    ShowStoryPicture(1);
    ShowBorderPanelsAndMinimap();
  }
  graphics::UpdateSetAura();
  GameLoop();
}

void EndGame() {
  HideBorderPanelsAndMinimap();
  int unlocked = Hero.Et[20];
  for (int i = 0; i <= 40; ++i) Hero.Et[i] = 0;
  Hero.Et[20] = UnlockAfterEnding(unlocked, GameLevel);
  Hero.MainMap = Hero.SubMap = 1;
  Hero.GoMain = Hero.GoSub = 1;
  Hero.GoX = Hero.GoY = 13;
  Hero.HP = Hero.HpMax;
  Hero.Mp = Hero.MpMax;
  Hero.MapS = 0;
  data::SaveHero();
  DoEvents();
  ShowStoryPicture(2);
  PaceFrameOutsideLoop(platform::RealElapsedMs() + 200);
  ShowStoryPicture(3);
  PaceFrameOutsideLoop(platform::RealElapsedMs() + 200);
  ShowStoryPicture(4);
  Shutdown();
}

void DrawDifficultyPanel() {
  if (!PLevel.visible) return;
  if (BeginPanel("PLevel", (platform::kWindowWidth - kPanelW) / 2, 120, kPanelW, kPanelH)) {
    ImGui::TextUnformatted("请选择游戏难度");
    for (int level = 1; level <= 3; ++level) {
      ImGui::SetCursorPosX((kPanelW - kButtonW) / 2);
      auto events =
          platform::UiPictureButton(kButtons[level], graphics::PanelPicture(ShownPicture(level)),
                                    nullptr, kButtonW, kButtonH);
      if (events.pressed) QueueUiAction({kButtons[level], "down"});
      if (events.released) QueueUiAction({kButtons[level], "up"});
      NoteLastDrawnControl(kButtons[level]);
    }
  }
  ImGui::End();
}

bool RunDifficultyAction(const UiAction& action) {
  for (int level = 1; level <= 3; ++level) {
    if (action.control != kButtons[level]) continue;
    if (action.value == "down") {
      PressDifficultyButton(level);
    } else {
      ReleaseDifficultyButton(level);
    }
    return true;
  }
  return false;
}

void AddDifficultyPanelToDump(std::map<std::string, bool>& panels,
                              std::map<std::string, ControlText>& labels) {
  panels["PLevel"] = PLevel.visible;
  for (int level = 1; level <= 3; ++level) labels[kButtons[level]] = {false, {ShownPicture(level)}};
}

}  // namespace shell
