// Drawing the cheat panel and routing its clicks.
#include <imgui.h>

#include <cstring>

#include "cheat/cheat.h"
#include "magic/skill_page.h"
#include "ui/controls.h"

namespace cheat {

namespace {

// Panel placement and size in pixels, passed to BeginPanel; every text box uses kBoxW, so the
// buttons placed after them line up.
constexpr float kPanelX = 8, kPanelY = 24, kPanelW = 250, kPanelH = 412;
constexpr float kBoxW = 150;

// The captions offered beside the "属性上限修改" box. ChangeChosenValue matches the box text against its
// own prefix table, so a caption added here also needs a row there.
constexpr const char* kChangeChoices[] = {"HP上限", "MP上限", "魔法上限", "防御上限", "魔防上限",
                                          "等级",   "属性点", "技能点",   "钱"};

// Clicks are not acted on here. The button queues an action with its control name and an empty
// value, and RunCheatPanelAction later dispatches it by that name.
void DrawButton(const char* name, const char* caption, float width = 70) {
  if (ImGui::Button(caption, ImVec2(width, 22))) ui::QueueUiAction({name, ""});
  ui::NoteLastDrawnControl(name);
}

// A text box with a drop-down of choices beside it: typing edits the text, a choice replaces
// it. `name` is the box; a demo's `choose` on it picks a choice.
void DrawEditableChoice(const char* name, std::string& text,
                        const std::vector<std::string_view>& choices) {
  // The buffer is zeroed and filled with one byte to spare, so it always ends in a terminator. A
  // text longer than 127 bytes shows cut, and the stored text changes only when the user edits it.
  char buffer[128] = {};
  std::strncpy(buffer, text.c_str(), sizeof buffer - 1);
  // Scoping by the control name keeps the "##text" and "##list" ids of the three boxes apart.
  ImGui::PushID(name);
  ImGui::SetNextItemWidth(kBoxW);
  if (ImGui::InputText("##text", buffer, sizeof buffer)) text = buffer;
  ui::NoteLastDrawnControl(name);
  ImGui::SameLine(0, 0);
  // A requested choice is taken before the list is drawn and queued after it, just like a click on
  // a list entry. Both reach Pzb only through RunCheatPanelAction.
  auto chosen = ui::TakeRequestedChoice(name, choices);
  if (ImGui::BeginCombo("##list", nullptr, ImGuiComboFlags_NoPreview | ImGuiComboFlags_HeightLarge)) {
    for (size_t i = 0; i < choices.size(); ++i) {
      // Per-entry ids keep entries with the same caption distinct.
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(std::string(choices[i]).c_str(), text == choices[i]))
        ui::QueueUiAction({name, std::string(choices[i])});
      ImGui::PopID();
    }
    ImGui::EndCombo();
  }
  if (chosen) ui::QueueUiAction({name, std::string(choices[*chosen])});
  ImGui::PopID();
}

// Works on a copy, so the panel's flag changes only when the queued "1" or "0" reaches
// SetCheckBox. That call also sets the game flag and unchecks the other skill swing.
void DrawCheckBox(const char* name, const char* caption, bool checked) {
  bool value = checked;
  if (ImGui::Checkbox(caption, &value)) ui::QueueUiAction({name, value ? "1" : "0"});
  ui::NoteLastDrawnControl(name);
}

// The views point into `texts`, which must outlive them; each caller keeps its vector alive for
// the whole draw call.
std::vector<std::string_view> Views(const std::vector<std::string>& texts) {
  return {texts.begin(), texts.end()};
}

// Each entry's value is its list index in decimal, for example "2" for the third name.
// RunCheatPanelAction turns it into MobChoice, and index i stands for monster kind i + 1.
void DrawMonsterList(const std::vector<std::string>& names) {
  auto chosen = ui::TakeRequestedChoice("MobList", Views(names));
  if (ImGui::BeginListBox("##MobList", ImVec2(kBoxW, 74))) {
    for (size_t i = 0; i < names.size(); ++i) {
      ImGui::PushID(static_cast<int>(i));
      if (ImGui::Selectable(names[i].c_str(), Pzb.MobChoice == static_cast<int>(i)))
        ui::QueueUiAction({"MobList", std::to_string(i)});
      ImGui::PopID();
    }
    ImGui::EndListBox();
  }
  ui::NoteLastDrawnControl("MobList");
  if (chosen) ui::QueueUiAction({"MobList", std::to_string(*chosen)});
}

}  // namespace

void DrawCheatPanel() {
  // While the panel is hidden, nothing is drawn and no action is queued.
  if (!Pzb.visible) return;
  if (ui::BeginPanel("Pzb", kPanelX, kPanelY, kPanelW, kPanelH)) {
    ImGui::TextUnformatted("道具制造");
    // Fetched every frame. ItemNamesInTableOrder reads the table only on first use and gives an
    // empty list when it cannot.
    const std::vector<std::string> items = ItemChoices();
    DrawEditableChoice("Citem", Pzb.Citem, Views(items));
    ImGui::SameLine();
    DrawButton("Command17", "得到", 50);

    ImGui::TextUnformatted("属性上限修改");
    DrawEditableChoice("Cchange", Pzb.Cchange, {std::begin(kChangeChoices), std::end(kChangeChoices)});
    // The same terminator rule as in DrawEditableChoice applies. The value is not checked here;
    // ChangeChosenValue refuses a negative or unreadable one.
    char value[32] = {};
    std::strncpy(value, Pzb.Tcc.c_str(), sizeof value - 1);
    ImGui::SetNextItemWidth(kBoxW);
    if (ImGui::InputText("##Tcc", value, sizeof value)) Pzb.Tcc = value;
    ui::NoteLastDrawnControl("Tcc");
    ImGui::SameLine();
    DrawButton("Command18", "确认", 50);

    ImGui::TextUnformatted("地图移动");
    DrawEditableChoice("Cmap", Pzb.Cmap, JourneyPlaces());
    ImGui::SameLine();
    DrawButton("Command19", "移动", 50);

    ImGui::Separator();
    DrawButton("Command22", "解锁全部技能", 112);
    ImGui::SameLine();
    DrawButton("Command23", "生命魔法加满", 112);
    DrawCheckBox("Lys", "隐身模式", Pzb.Lys);
    // Places the second check box of each row at x = 120, so the two columns line up.
    ImGui::SameLine(120);
    DrawCheckBox("LhpLck", "生命锁定", Pzb.LhpLck);
    DrawCheckBox("Lddzk", "刀刀斩空", Pzb.Lddzk);
    ImGui::SameLine(120);
    DrawCheckBox("LmpLck", "魔法锁定", Pzb.LmpLck);
    DrawCheckBox("Lddhl", "刀刀火龙", Pzb.Lddhl);

    ImGui::TextUnformatted("怪物召唤");
    DrawMonsterList(MonsterChoices());
    ImGui::SameLine();
    DrawButton("Command24", "召唤", 50);
  }
  ImGui::End();
}

// Returns false for a control this panel does not own, so the caller can offer the action
// elsewhere. The three choice boxes only store their text; the buttons act on what is stored.
bool RunCheatPanelAction(const ui::UiAction& action) {
  const std::string& c = action.control;
  if (c == "Citem") {
    Pzb.Citem = action.value;
  } else if (c == "Cchange") {
    Pzb.Cchange = action.value;
  } else if (c == "Cmap") {
    Pzb.Cmap = action.value;
  } else if (c == "MobList") {
    // std::stoi throws on a value that is not a number; the values DrawMonsterList queues are
    // decimal indexes.
    Pzb.MobChoice = std::stoi(action.value);
  } else if (c == "Command17") {
    GiveChosenItem();
  } else if (c == "Command18") {
    ChangeChosenValue();
  } else if (c == "Command19") {
    MoveToChosenPlace();
  } else if (c == "Command22") {
    magic::ShowAllSkills();
  } else if (c == "Command23") {
    FillHpAndMp();
  } else if (c == "Command24") {
    SummonChosenMonster();
  } else if (c == "Lys" || c == "LhpLck" || c == "LmpLck" || c == "Lddzk" || c == "Lddhl") {
    SetCheckBox(c, action.value == "1");
  } else {
    return false;
  }
  return true;
}

// Records the panel's visibility and what each control shows, keyed by the same control names the
// actions use. Check boxes appear as "1" or "0", as in their actions, and MobList carries every
// monster name instead of a choice.
void AddCheatPanelToDump(std::map<std::string, bool>& panels,
                         std::map<std::string, ui::ControlText>& labels) {
  panels["Pzb"] = Pzb.visible;
  labels["Citem"] = {false, {Pzb.Citem}};
  labels["Cchange"] = {false, {Pzb.Cchange}};
  labels["Tcc"] = {false, {Pzb.Tcc}};
  labels["Cmap"] = {false, {Pzb.Cmap}};
  labels["MobList"] = {true, MonsterChoices()};
  const std::pair<const char*, bool> boxes[] = {{"Lys", Pzb.Lys},       {"LhpLck", Pzb.LhpLck},
                                                {"Lddzk", Pzb.Lddzk},   {"LmpLck", Pzb.LmpLck},
                                                {"Lddhl", Pzb.Lddhl}};
  for (const auto& [name, checked] : boxes) labels[name] = {false, {checked ? "1" : "0"}};
}

}  // namespace cheat
