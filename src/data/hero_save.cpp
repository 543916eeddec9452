// The hero's load and save as the game runs them.
#include "data/hero_save.h"

#include <cstdio>

#include "data/save_file.h"
#include "graphics/messages.h"
#include "items/bank.h"
#include "graphics/texture_store.h"
#include "magic/effects.h"
#include "platform/paths.h"
#include "shell/backdrop.h"
#include "shell/dialogs.h"
#include "shell/game_state.h"
#include "shell/main_menu.h"
#include "shell/shutdown.h"
#include "shell/world_entry.h"
#include "sim/death.h"
#include "sim/stats.h"

namespace data {

// Set by LoadHero. While it is empty, SaveHero writes to the save path built from HeroId instead.
std::filesystem::path HeroSaveFile;

void LoadHero(std::string_view rosterLine, const std::filesystem::path& saveFile) {
  std::string id = shell::FirstChars(rosterLine, 4);
  shell::HideMainMenu();
  // A save that cannot be read is reported on stderr and in a message box, and then the program
  // ends with the fatal exit code.
  try {
    ReadSave(saveFile, id);
  } catch (const SaveError& e) {
    std::fprintf(stderr, "save: %s\n", e.what());
    shell::ShowMessageBox(kSaveLoadFailed);
    shell::Shutdown(shell::kExitFatal);
  }
  items::FillBankList();
  shell::HeroId = shell::Hero.ID;
  HeroSaveFile = saveFile;
  shell::HeroState = "停";
  for (int i = 1; i <= 15; ++i) sim::HeroPanel.Lsp[i] = shell::FirstChars(shell::Hero.M[i], 2);
  // M[20] holds a single mark, so cheat and expert mode exclude each other. The sheets and panels
  // below are refreshed after both are set.
  shell::CheatMode = shell::Hero.M[20] == "作弊";
  shell::ExpertMode = shell::Hero.M[20] == "专家";
  if (shell::ExpertMode) sim::UseExpertRevivalTexts();
  graphics::RefreshHeroSheets();
  shell::UnlockDifficultyButtons();
  shell::RefreshExperienceBar();
  shell::ShowDifficultyPanel();
}

void SaveHero() {
  magic::TakeOutTemporaryEffects();
  try {
    WriteSave(HeroSaveFile.empty() ? platform::ResolvePath(SaveDataPath(shell::HeroId))
                                   : HeroSaveFile);
  } catch (const SaveError& e) {
    std::fprintf(stderr, "save: %s\n", e.what());
    graphics::AddMessage("存档失败！", 255, 0, 0);
    return;
  }
  graphics::AddMessage("游戏已存档", 255, 0, 0);
}

}  // namespace data
