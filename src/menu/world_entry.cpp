// The difficulty choice, the entry into the world and the end of the story.
#include "menu/world_entry.h"

#include <imgui.h>

#include "data/game_tables.h"
#include "magic/skill_page.h"
#include "sim/hero_save.h"
#include "graphics/compose.h"
#include "graphics/device.h"
#include "graphics/texture_store.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "platform/ui.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "state/game_state.h"
#include "sim/hero_panel.h"
#include "sysmenu/options.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "sysmenu/system_menu.h"
#include "sim/player.h"
#include "sim/stats.h"
#include "ui/controls.h"
#include "world/map_load.h"
#include "world/minimap.h"
#include "world/transitions.h"

namespace menu {

// The same panel state, but here releasing a button enters the world at once.
DifficultyPanel PLevel;

namespace {

constexpr const char* kButtons[] = {"", "I_Nm", "I_Hd", "I_vHd"};
constexpr float kButtonW = 120, kButtonH = 36;
// 3 * (36 + 8) + 40 = 172.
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
  world::LoadMap(state::Hero.GoMain);
  // With return point 1, 1 at (13, 13), this gives "#move 0101 13 13".
  world::MoveTo("#move " + TwoDigits(state::Hero.GoMain) + TwoDigits(state::Hero.GoSub) + " " +
                std::to_string(state::Hero.GoX) + " " + std::to_string(state::Hero.GoY));
}

// A story picture of the game pack shown on black until Enter, Space or a mouse button.
void ShowStoryPicture(int entry) {
  // A 400 by 200 surface, drawn at (150, 100) on the back buffer.
  platform::Texture* picture = platform::CreateSurface(400, 200);
  graphics::Clear({0, 0, 0, 255});
  // A picture that cannot be read leaves the screen black; the story still waits for the key.
  if (picture && graphics::ReadPackSurface(picture, "\\date\\Game", entry))
    platform::CopySurface(picture, {0, 0, 400, 200}, 150, 100, platform::BackBuffer());
  graphics::Present();
  shell::WaitForContinueKey();
  // Destroyed only after the key, because the picture has to stay presented until then.
  platform::DestroyTexture(picture);
}

}  // namespace

bool DifficultyUnlocked(int level) {
  if (level == 1) return true;
  if (level == 2) return state::Hero.Et[20] > 0;
  if (level == 3) return state::Hero.Et[20] > 1;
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
  state::GameLevel = level;
  PLevel.visible = false;
  // EnterWorld, and the game loop inside it, run inside this call.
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
  data::LoadMonsterKinds(state::GameLevel);
  if (state::ExpertMode)
    for (int k = 1; k <= state::MonsterKindCount; ++k) state::MonsterKinds[k].Hp += state::MonsterKinds[k].Hp / 2;
  // An empty slot is passed as '0' and gets the default.
  state::RegenInterval = RegenIntervalFor(state::Hero.M[6].empty() ? '0' : state::Hero.M[6].back());
  sim::RefreshItemIcons();
  sim::RefreshHeroPanel();
  sysmenu::ReadOptions();
  magic::QmcPicture =
      state::Hero.NowMc >= 1 ? "\\date\\mgc\\ico\\" + std::to_string(state::Hero.NowMc) + ".bmp" : std::string();
  magic::ShowWholeSkillPage();
  magic::CutSkillPageToClass(state::Hero.ZhiYe);
  // The camera is offset 7 cells up and left from the hero's saved position.
  state::CamX = state::Hero.X - 7;
  state::CamY = state::Hero.Y - 7;
  world::PlaceMinimap();
  world::ShowMinimapPicture(state::Hero.MainMap, state::Hero.SubMap);
  world::PlaceMinimapPicture();
  graphics::SetViewForStep(-1);
  sim::ResetPlayerState();
}

void EnterWorld() {
  PrepareWorldEntry();
  // Runs after the preparation, which set the camera from the saved X and Y; this step then moves
  // the hero to his return point.
  EnterReturnPointMap();
  world::ShowBorderPanelsAndMinimap();
  shell::DoEvents();
  // Flag 19 is set before the opening picture, so it shows only once until EndGame clears the
  // flags.
  if (state::Hero.Et[19] == 0) {
    state::Hero.Et[19] = 1;
    world::HideBorderPanelsAndMinimap();
    ShowStoryPicture(1);
    world::ShowBorderPanelsAndMinimap();
  }
  graphics::UpdateSetAura();
  // EnterWorld returns only when GameLoop does.
  shell::GameLoop();
}

void EndGame() {
  world::HideBorderPanelsAndMinimap();
  // Kept before flags 0..40 are cleared, so the unlock step carries over.
  int unlocked = state::Hero.Et[20];
  for (int i = 0; i <= 40; ++i) state::Hero.Et[i] = 0;
  // For example, finishing on hard with flag 1 stores 2.
  state::Hero.Et[20] = UnlockAfterEnding(unlocked, state::GameLevel);
  state::Hero.MainMap = state::Hero.SubMap = 1;
  state::Hero.GoMain = state::Hero.GoSub = 1;
  state::Hero.GoX = state::Hero.GoY = 13;
  state::Hero.HP = state::Hero.HpMax;
  state::Hero.Mp = state::Hero.MpMax;
  state::Hero.MapS = 0;
  // Saved before the story pictures, so the unlock and reset are kept however the pictures end.
  sim::SaveHero();
  shell::DoEvents();
  ShowStoryPicture(2);
  // A pause of about 200 between pictures, paced outside the game loop.
  shell::PaceFrameOutsideLoop(platform::RealElapsedMs() + 200);
  ShowStoryPicture(3);
  shell::PaceFrameOutsideLoop(platform::RealElapsedMs() + 200);
  ShowStoryPicture(4);
  shell::Shutdown();
}

void DrawDifficultyPanel() {
  if (!PLevel.visible) return;
  if (ui::BeginPanel("PLevel", (platform::kWindowWidth - kPanelW) / 2, 120, kPanelW, kPanelH)) {
    ImGui::TextUnformatted("请选择游戏难度");
    for (int level = 1; level <= 3; ++level) {
      ImGui::SetCursorPosX((kPanelW - kButtonW) / 2);
      auto events =
          platform::UiPictureButton(kButtons[level], graphics::PanelPicture(ShownPicture(level)),
                                    nullptr, kButtonW, kButtonH);
      // Queued, like the panel in difficulty.cpp; RunDifficultyAction applies them later.
      if (events.pressed) ui::QueueUiAction({kButtons[level], "down"});
      if (events.released) ui::QueueUiAction({kButtons[level], "up"});
      ui::NoteLastDrawnControl(kButtons[level]);
    }
  }
  ImGui::End();
}

bool RunDifficultyAction(const ui::UiAction& action) {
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
                              std::map<std::string, ui::ControlText>& labels) {
  panels["PLevel"] = PLevel.visible;
  // Each button's dump label is the picture path it shows now.
  for (int level = 1; level <= 3; ++level) labels[kButtons[level]] = {false, {ShownPicture(level)}};
}

}  // namespace menu
