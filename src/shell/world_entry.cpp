// The entry into the world on the chosen difficulty, and the end of the story.
#include "shell/world_entry.h"

#include "data/game_tables.h"
#include "graphics/compose.h"
#include "graphics/device.h"
#include "graphics/texture_store.h"
#include "items/town_panels.h"
#include "magic/skill_page.h"
#include "magic/skills.h"
#include "menu/difficulty.h"
#include "platform/clock.h"
#include "platform/gfx.h"
#include "shell/event_pump.h"
#include "shell/game_loop.h"
#include "shell/shutdown.h"
#include "shell/startup.h"
#include "sim/hero_save.h"
#include "sim/player.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "sysmenu/options.h"
#include "world/map_load.h"
#include "world/minimap.h"
#include "world/transitions.h"

namespace shell {

namespace {

// Two digits of a map or sub-map number in a move text.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// The hero always resumes at his return point, not where he was saved.
void EnterReturnPointMap() {
  world::LoadMap(state::Hero.GoMain);
  world::MoveTo("#move " + TwoDigits(state::Hero.GoMain) + TwoDigits(state::Hero.GoSub) + " " +
                std::to_string(state::Hero.GoX) + " " + std::to_string(state::Hero.GoY));
}

// A story picture of the game pack shown on black until Enter, Space or a mouse button.
void ShowStoryPicture(int entry) {
  platform::Texture* picture = platform::CreateSurface(400, 200);
  graphics::Clear({0, 0, 0, 255});
  // A picture that cannot be read leaves the screen black; the story still waits for the key.
  if (picture && graphics::ReadPackSurface(picture, "\\date\\Game", entry))
    platform::CopySurface(picture, {0, 0, 400, 200}, 150, 100, platform::BackBuffer());
  graphics::Present();
  shell::WaitForContinueKey();
  platform::DestroyTexture(picture);
}

}  // namespace

void PrepareWorldEntry() {
  data::LoadMonsterKinds(state::GameLevel);
  data::LoadItemTable();  // drops, shops and scripts look items up all the time
  if (state::ExpertMode)
    for (int k = 1; k <= state::MonsterKindCount; ++k)
      state::MonsterKinds[k].Hp += state::MonsterKinds[k].Hp / 2;
  state::RegenInterval = magic::RegenIntervalForLevel(magic::SkillLevel(6));
  sim::RefreshItemIcons();
  sim::RefreshHeroPanel();
  sysmenu::ReadOptions();
  magic::QmcPicture = state::Hero.NowMc >= 1
                          ? "\\date\\mgc\\ico\\" + std::to_string(state::Hero.NowMc) + ".bmp"
                          : std::string();
  magic::ShowWholeSkillPage();
  magic::CutSkillPageToClass(state::Hero.ZhiYe);
  state::CamX = state::Hero.X - 7;
  state::CamY = state::Hero.Y - 7;
  world::PlaceMinimap();
  world::ShowMinimapPicture(state::Hero.MainMap, state::Hero.SubMap);
  world::PlaceMinimapPicture();
  graphics::SetViewForStep(-1);
  items::ClearTradePrices();
  sim::ResetPlayerState();
}

void EnterWorld() {
  PrepareWorldEntry();
  EnterReturnPointMap();
  world::ShowBorderPanelsAndMinimap();
  DoEvents();
  if (state::Hero.Et[19] == 0) {
    state::Hero.Et[19] = 1;
    world::HideBorderPanelsAndMinimap();
    ShowStoryPicture(1);
    world::ShowBorderPanelsAndMinimap();
  }
  graphics::UpdateSetAura();
  GameLoop();
}

void EndGame() {
  world::HideBorderPanelsAndMinimap();
  int unlocked = state::Hero.Et[20];
  for (int i = 0; i <= 40; ++i) state::Hero.Et[i] = 0;
  state::Hero.Et[20] = menu::UnlockAfterEnding(unlocked, state::GameLevel);
  state::Hero.MainMap = state::Hero.SubMap = 1;
  state::Hero.GoMain = state::Hero.GoSub = 1;
  state::Hero.GoX = state::Hero.GoY = 13;
  state::Hero.HP = state::Hero.HpMax;
  state::Hero.Mp = state::Hero.MpMax;
  state::Hero.MapS = 0;
  sim::SaveHero();
  DoEvents();
  ShowStoryPicture(2);
  PaceFrameOutsideLoop(platform::RealElapsedMs() + 200);
  ShowStoryPicture(3);
  PaceFrameOutsideLoop(platform::RealElapsedMs() + 200);
  ShowStoryPicture(4);
  Shutdown();
}

}  // namespace shell
