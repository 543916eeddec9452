// One reset for the whole game.
#include "shell/reset.h"

#include "audio/sound.h"
#include "cheat/cheat.h"
#include "data/game_tables.h"
#include "data/user_settings.h"
#include "graphics/compose.h"
#include "graphics/device.h"
#include "graphics/floating_numbers.h"
#include "graphics/messages.h"
#include "graphics/texture_store.h"
#include "items/bank.h"
#include "items/ground.h"
#include "items/inventory.h"
#include "items/town_panels.h"
#include "magic/effects.h"
#include "magic/skill_page.h"
#include "magic/snowflakes.h"
#include "magic/transformation.h"
#include "menu/difficulty.h"
#include "menu/main_menu.h"
#include "menu/roster.h"
#include "platform/leave_signal.h"
#include "script/dialogue.h"
#include "script/interpreter.h"
#include "shell/window_input.h"
#include "sim/combat.h"
#include "sim/death.h"
#include "sim/hero_panel.h"
#include "sim/hero_save.h"
#include "sim/life.h"
#include "sim/monsters.h"
#include "sim/player.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "state/loop_state.h"
#include "sysmenu/system_menu.h"
#include "trade/trade_window.h"
#include "ui/controls.h"
#include "world/map_load.h"
#include "world/minimap.h"

namespace shell {

// Puts the whole game back to its starting state by calling each subsystem's own reset in turn,
// from the shared game and loop state through settings, sound, graphics, world, simulation, magic,
// items, script, cheats, menus and trade to window input and the leave signal; none of them takes
// an argument or returns a result, and a subsystem that keeps state of its own is cleared here
// only if its reset is called from this list.
void ResetAllState() {
  state::ResetGameState();
  state::ResetLoopState();
  ui::ResetControlsState();
  data::ForgetItemTable();
  data::ResetUserSettingsState();
  audio::ResetSoundState();
  graphics::ResetDeviceState();
  graphics::ResetTextureStoreState();
  graphics::ResetComposeState();
  graphics::ClearMessages();
  graphics::ClearFloatingNumbers();
  world::ResetMapLoadState();
  world::ResetMinimapState();
  sim::ResetPlayerState();
  sim::ResetLifeState();
  sim::ResetCombatState();
  sim::ResetMonsterState();
  sim::ResetStatsState();
  sim::ResetDeathState();
  sim::ResetHeroPanelState();
  sim::ResetHeroSaveState();
  magic::ResetEffectsState();
  magic::ResetSkillPageState();
  magic::ResetSnowflakes();
  magic::ForgetTransformation();
  items::ClearBankList();
  items::ResetInventoryState();
  items::ResetGroundState();
  items::ResetTownPanelsState();
  script::ResetDialogueState();
  script::ResetInterpreterState();
  cheat::ResetCheatState();
  menu::ResetMainMenuState();
  menu::ResetRosterState();
  menu::ResetDifficultyState();
  sysmenu::ResetSystemMenuState();
  trade::ResetTradeState();
  // Window input and the leave signal are reset last, after every game subsystem above.
  ResetWindowInputState();
  platform::ResetLeaveSignalState();
}

}  // namespace shell
