// The main menu panel: drawing and its handlers.
#include "menu/main_menu.h"

#include <imgui.h>

#include <cstring>

#include "audio/sound.h"
#include "graphics/backdrop.h"
#include "graphics/device.h"
#include "menu/difficulty.h"
#include "menu/roster.h"
#include "platform/ui.h"
#include "shell/dialogs.h"
#include "shell/shutdown.h"
#include "sim/hero_save.h"
#include "trade/trade_window.h"
#include "ui/controls.h"

namespace menu {

// The one menu panel state shared by drawing, the action handlers, the dump and
// ResetMainMenuState.
MainMenuPanel MainMeun;

namespace {

// The click used for the list, create and delete, played whatever the options say.
constexpr const char* kClick = "Sound\\按键1.wav";
constexpr const char* kClasses[] = {"战士", "道士", "法师"};
constexpr float kPanelX = 186, kPanelY = 20, kPanelW = 350, kPanelH = 400;

// Moving over these controls hides the class description, as does pressing on the list.
void HideHelpWhenHovered() {
  // It checks only the item drawn just before the call, so each call must follow the control it
  // belongs to.
  if (ImGui::IsItemHovered()) MainMeun.helpVisible = false;
}

// Runs on each edit of the name box. Past four characters, it deletes every byte after the bytes
// of the first four characters (FirstChars), so the cut falls on a character boundary. Returning 0
// leaves the rest of ImGui's edit alone.
int LimitToFourCharacters(ImGuiInputTextCallbackData* data) {
  std::string text(data->Buf, static_cast<size_t>(data->BufTextLen));
  if (state::CharCount(text) > 4) {
    std::string cut = state::FirstChars(text, 4);
    data->DeleteChars(static_cast<int>(cut.size()),
                      data->BufTextLen - static_cast<int>(cut.size()));
  }
  return 0;
}

void DrawRoster() {
  ImGui::TextUnformatted("江湖名录");
  if (ImGui::BeginListBox("##IdList", ImVec2(kPanelW - 20, 150))) {
    // The views point into Roster's strings and are used only within this frame.
    std::vector<std::string_view> lines;
    for (const RosterEntry& entry : Roster) lines.push_back(entry.line);
    // A requested choice is handled like a click: both paths queue the same IdList action, with
    // the line's index as text.
    auto chosen = ui::TakeRequestedChoice("IdList", lines);
    for (size_t i = 0; i < Roster.size(); ++i) {
      bool selected = MainMeun.selected == static_cast<int>(i);
      // Pushing the index as ID keeps two identical roster lines as separate widgets.
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(Roster[i].line.c_str(), selected) || chosen == i)
        ui::QueueUiAction({"IdList", std::to_string(i)});
      ImGui::PopID();
    }
    ImGui::EndListBox();
  }
  // Noted after EndListBox, so the hover checks that follow apply to the whole list box.
  ui::NoteLastDrawnControl("IdList");
  HideHelpWhenHovered();
  if (ImGui::IsItemHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Left))
    MainMeun.helpVisible = false;
}

void DrawNewHero() {
  // ImGui edits a fixed buffer. The name is copied in each frame, cut to 63 bytes, and stored back
  // only when InputText reports a change.
  char name[64] = {};
  std::strncpy(name, MainMeun.name.c_str(), sizeof name - 1);
  ImGui::TextUnformatted("角色名");
  ImGui::SameLine();
  ImGui::SetNextItemWidth(90);
  if (ImGui::InputText("##ID", name, sizeof name, ImGuiInputTextFlags_CallbackEdit,
                       LimitToFourCharacters))
    MainMeun.name = name;
  ui::NoteLastDrawnControl("ID");
  HideHelpWhenHovered();

  ImGui::SameLine();
  ImGui::SetNextItemWidth(80);
  auto chosen = ui::TakeRequestedChoice("Cb", {std::begin(kClasses), std::end(kClasses)});
  const char* preview = MainMeun.zhiYe.empty() ? "选择" : MainMeun.zhiYe.c_str();
  if (ImGui::BeginCombo("##Cb", preview)) {
    for (const char* zhiYe : kClasses)
      if (ImGui::Selectable(zhiYe, MainMeun.zhiYe == zhiYe)) ui::QueueUiAction({"Cb", zhiYe});
    ImGui::EndCombo();
  }
  ui::NoteLastDrawnControl("Cb");
  if (chosen) ui::QueueUiAction({"Cb", kClasses[*chosen]});

  ImGui::SameLine();
  // The checkbox writes expert directly; no action is queued for Lzj.
  ImGui::Checkbox("专家模式", &MainMeun.expert);
  ui::NoteLastDrawnControl("Lzj");
}

void DrawButton(const char* name, const char* caption, float width) {
  // Every button queues its name with an empty value; RunMainMenuAction tells them apart by name.
  if (ImGui::Button(caption, ImVec2(width, 24))) ui::QueueUiAction({name, ""});
  ui::NoteLastDrawnControl(name);
}

void OnCreate() {
  audio::PlayClick(kClick);  // before a game the menu buttons click whatever the options say
  // On success CreateHero has already rescanned the roster; a refusal text is shown in a message
  // box.
  if (auto refusal = CreateHero(MainMeun.name, MainMeun.zhiYe, MainMeun.expert))
    shell::ShowMessageBox(*refusal);
}

void OnContinue() {
  // A selection of -1 or past the roster's end does nothing and shows no message.
  if (MainMeun.selected < 0 || static_cast<size_t>(MainMeun.selected) >= Roster.size()) return;
  const RosterEntry& entry = Roster[static_cast<size_t>(MainMeun.selected)];
  LoadHero(entry.line, entry.file);
}

void OnDelete() {
  audio::PlayClick(kClick);
  // The selection is cleared after a deletion, because the old index would now point at the
  // following line.
  if (DeleteHero(MainMeun.selected)) MainMeun.selected = -1;
}

void OnTrade() {
  if (MainMeun.selected < 0 || static_cast<size_t>(MainMeun.selected) >= Roster.size()) {
    shell::ShowMessageBox("请选择一个交易帐号");
    return;
  }
  const RosterEntry& entry = Roster[static_cast<size_t>(MainMeun.selected)];
  // The mode mark is taken from the line's last six bytes. A line shorter than that gives "",
  // which is refused like any other mark.
  std::string mark = entry.line.size() >= 6 ? entry.line.substr(entry.line.size() - 6) : "";
  if (mark != "普通" && mark != "专家") {
    shell::ShowMessageBox("作弊帐号和旧版本记录帐号不能交易！", "错误");
    return;
  }
  trade::OpenTradeWindow(entry.line, entry.file);
}

}  // namespace

void ShowMainMenu() { MainMeun.visible = true; }

void HideMainMenu() { MainMeun.visible = false; }

void LoadHero(std::string_view rosterLine, const std::filesystem::path& saveFile) {
  HideMainMenu();
  // The hero is named by the line's first four characters, and the file decides which save is
  // read.
  sim::LoadHeroFromSave(state::FirstChars(rosterLine, 4), saveFile);
  // Must follow the load: the unlock reads Hero.Et[20], which LoadHeroFromSave has just set.
  UnlockDifficultyButtons();
  graphics::RefreshExperienceBar();
  ShowDifficultyPanel();
}

std::string ClassDescription(const std::string& zhiYe) {
  if (zhiYe == "战士")
    return "　　战士起初拥有较强的攻击力和较多的体力，他有较强的物理防御能力。同时他能携带较多的道"
           "具，"
           "他能够学习到提高近战效率的技能，比较适合初学者使用。";
  if (zhiYe == "道士")
    return "　　道士的能力界于战士和法师之间，通过技能的学习他能加速自身的恢复速度，加强自己的防御"
           "能"
           "力，并且还能学习到自动攻击和广域攻击技能，他将是一个多面手角色。";
  if (zhiYe == "法师")
    return "　　法师起初拥有较强的魔法攻击力和较多的魔法值，他还有较强的魔法防御能力。他能够学习到"
           "远"
           "程攻击法术，但他不能携带太多道具。较少的体力使他很容易死亡，适合高级玩家使用。";
  // An unknown class gives "", and RunMainMenuAction then keeps the help text it had.
  return {};
}

void DrawMainMenu() {
  if (!MainMeun.visible) return;
  if (ui::BeginPanel("MainMeun", kPanelX, kPanelY, kPanelW, kPanelH)) {
    // The game's title heads the panel.
    ImGui::SetCursorPosX((kPanelW - 180) / 2);
    platform::UiPicture(graphics::TitleSurface, 180, 40);
    DrawRoster();
    ImGui::Spacing();
    DrawNewHero();
    ImGui::Spacing();
    DrawButton("Command1", "登记", 72);
    // Only Command1 among the buttons hides the help on hover.
    HideHelpWhenHovered();
    ImGui::SameLine();
    DrawButton("Command2", "故事继续", 72);
    ImGui::SameLine();
    DrawButton("Command3", "自废武功", 72);
    ImGui::SameLine();
    DrawButton("Command4", "江湖买卖", 72);
    ImGui::Spacing();
    DrawButton("Command16", "暂隐江湖", kPanelW - 20);
    if (MainMeun.helpVisible) {
      ImGui::Separator();
      ImGui::PushTextWrapPos(kPanelW - 12);
      ImGui::TextUnformatted(MainMeun.helpText.c_str());
      ImGui::PopTextWrapPos();
      ui::NoteLastDrawnControl("HelpText");
      // Hovering over the help text itself hides it too.
      HideHelpWhenHovered();
    }
  }
  ImGui::End();
}

bool RunMainMenuAction(const ui::UiAction& action) {
  const std::string& c = action.control;
  if (c == "IdList") {
    // The value is the index text that DrawRoster queued for the line.
    MainMeun.selected = std::stoi(action.value);
    // The list clicks whatever the sound option says: the options are not read before a game.
    if (!Roster[static_cast<size_t>(MainMeun.selected)].line.empty()) audio::PlayClick(kClick);
  } else if (c == "Cb") {
    MainMeun.zhiYe = action.value;
    std::string description = ClassDescription(action.value);
    // The help is shown even for an unknown class, with the previous description.
    if (!description.empty()) MainMeun.helpText = description;
    MainMeun.helpVisible = true;
  } else if (c == "Command1") {
    OnCreate();
  } else if (c == "Command2") {
    OnContinue();
  } else if (c == "Command3") {
    OnDelete();
  } else if (c == "Command4") {
    OnTrade();
  } else if (c == "Command16") {
    shell::AskToQuit();
  } else {
    // False lets the caller offer the action to other panels.
    return false;
  }
  return true;
}

void AddMainMenuToDump(std::map<std::string, bool>& panels,
                       std::map<std::string, ui::ControlText>& labels) {
  panels["MainMeun"] = MainMeun.visible;
  panels["Phelp"] = MainMeun.helpVisible;
  std::vector<std::string> lines;
  for (const RosterEntry& e : Roster) lines.push_back(e.line);
  // IdList is dumped with every roster line; the other controls are dumped with one text each.
  labels["IdList"] = {true, lines};
  labels["ID"] = {false, {MainMeun.name}};
  labels["Cb"] = {false, {MainMeun.zhiYe.empty() ? "选择" : MainMeun.zhiYe}};
  labels["HelpText"] = {false, {MainMeun.helpText}};
}

void ResetMainMenuState() { MainMeun = MainMenuPanel{}; }

}  // namespace menu
