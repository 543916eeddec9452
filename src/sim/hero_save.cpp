// The hero's load and save as the game runs them.
#include "sim/hero_save.h"

#include <cstdio>

#include "data/save_file.h"
#include "graphics/messages.h"
#include "graphics/texture_store.h"
#include "items/bank.h"
#include "magic/effects.h"
#include "platform/paths.h"
#include "shell/dialogs.h"
#include "shell/shutdown.h"
#include "sim/death.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace sim {

std::filesystem::path HeroSaveFile;

void LoadHeroFromSave(std::string_view id, const std::filesystem::path& saveFile) {
  try {
    // ReadSave fills Hero and HeroItems; a SaveError is written to stderr, shown to the player,
    // and followed by a fatal shutdown.
    data::ReadSave(saveFile, id);
  } catch (const data::SaveError& e) {
    std::fprintf(stderr, "save: %s\n", e.what());
    shell::ShowMessageBox(data::kSaveLoadFailed);
    shell::Shutdown(shell::kExitFatal);
  }
  items::FillBankList();
  state::HeroId = state::Hero.ID;
  HeroSaveFile = saveFile;
  state::HeroState = "停";
  // Each key label is the first two characters of the matching skill name in M[1..15].
  for (int i = 1; i <= 15; ++i) HeroPanel.Lsp[i] = state::FirstChars(state::Hero.M[i], 2);
  // M[20] holds the mode mark, so a hero is at most one of cheat or expert.
  state::CheatMode = state::Hero.M[20] == "作弊";
  state::ExpertMode = state::Hero.M[20] == "专家";
  if (state::ExpertMode) UseExpertRevivalTexts();
  graphics::RefreshHeroSheets();
}

void SaveHero() {
  // Temporary effects are taken out first so that they are not written into the save.
  magic::TakeOutTemporaryEffects();
  try {
    // With no file remembered from a load, the path is derived from HeroId through the writable
    // path resolver.
    data::WriteSave(HeroSaveFile.empty()
                        ? platform::ResolveWritablePath(data::SaveDataPath(state::HeroId))
                        : HeroSaveFile);
  } catch (const data::SaveError& e) {
    std::fprintf(stderr, "save: %s\n", e.what());
    graphics::AddMessage("存档失败！", 255, 0, 0);
    return;
  }
  // Success and failure are both reported in red (255, 0, 0).
  graphics::AddMessage("游戏已存档", 255, 0, 0);
}

void ResetHeroSaveState() { HeroSaveFile.clear(); }

}  // namespace sim
