// The skill page: icons, tree lines, tool tips, the learning question, the key strip, and the
// selected skill's icon beside the side bar.
#include "magic/skill_page.h"

#include <imgui.h>

#include "graphics/texture_store.h"
#include "magic/skills.h"
#include "platform/ui.h"
#include "sim/hero_panel.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "world/minimap.h"

namespace magic {

std::string QmcPicture;

namespace {

using sim::Psys2;

struct TreeLine {
  const char* control;
  int from, to;
  int sim::HeroPanelRecord::*colour;
};

constexpr TreeLine kTreeLines[] = {
    {"Line11", 1, 2, &sim::HeroPanelRecord::Line11},
    {"Line12", 2, 3, &sim::HeroPanelRecord::Line12},
    {"Line13", 3, 4, &sim::HeroPanelRecord::Line13},
    {"Line21", 1, 6, &sim::HeroPanelRecord::Line21},
    {"Line22", 6, 7, &sim::HeroPanelRecord::Line22},
    {"Line23", 7, 8, &sim::HeroPanelRecord::Line23},
    {"Line24", 8, 9, &sim::HeroPanelRecord::Line24},
    {"Line25", 9, 10, &sim::HeroPanelRecord::Line25},
    {"Line31", 11, 12, &sim::HeroPanelRecord::Line31},
    {"Line32", 12, 13, &sim::HeroPanelRecord::Line32},
    {"Line33", 13, 14, &sim::HeroPanelRecord::Line33},
    {"Line34", 14, 15, &sim::HeroPanelRecord::Line34},
};

// What each class may not learn: the icons and key labels, then the lines, hidden at entry.
struct ClassCut {
  const char* zhiYe;
  std::initializer_list<int> skills;
  std::initializer_list<const char*> lines;
};

const ClassCut kClassCuts[] = {
    {"战士",
     {7, 8, 9, 10, 12, 13, 14, 15},
     {"Line22", "Line23", "Line24", "Line25", "Line31", "Line32", "Line33", "Line34"}},
    {"道士",
     {2, 3, 4, 12, 13, 14, 15},
     {"Line11", "Line12", "Line13", "Line31", "Line32", "Line33", "Line34"}},
    {"法师",
     {2, 3, 4, 7, 8, 9, 10},
     {"Line11", "Line12", "Line13", "Line22", "Line23", "Line24", "Line25"}},
};

constexpr float kIcon = sim::kHeroPanelSlot;

// Icon n's top-left corner inside the panel: three rows of five.
ImVec2 SkillIconPlace(int n) {
  int column = (n - 1) % 5, row = (n - 1) / 5;
  return ImVec2(14 + column * 58.0f, sim::kHeroPanelLowerY + 6 + row * 62.0f);
}

ImU32 LineColour(int colour) {
  switch (colour) {
    case 1:
      return IM_COL32(220, 40, 40, 255);
    case 2:
      return IM_COL32(40, 200, 60, 255);
    case 3:
      return IM_COL32(60, 110, 240, 255);
    default:
      return IM_COL32(70, 70, 70, 255);
  }
}

// The learning question (Psplyn) over the middle of the page, and the key strip (Pf) under
// the icons, where it hides none of them.
constexpr float kQuestionX = 30, kQuestionY = sim::kHeroPanelLowerY + 40;
constexpr float kQuestionW = 242, kQuestionH = 78;
constexpr float kStripX = 14, kStripY = sim::kHeroPanelLowerY + 178, kStripH = 24;
constexpr float kPlateW = 30, kPlateH = 20, kPlateStep = 34;
// Qmc sits right of the side bar, along the bottom of the window; the open hero panel covers
// that corner, so it is not drawn then.
constexpr float kQmcX = 398, kQmcY = 448 - 44 - 4, kQmcSize = 44;

// "是" or "否": a label whose background turns red under the mouse and goes back to the
// title-bar-text colour when the mouse moves on.
void DrawAnswerLabel(const char* control, const char* caption) {
  ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(236, 236, 236, 255));
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, IM_COL32(210, 30, 30, 255));
  ImGui::PushStyleColor(ImGuiCol_ButtonActive, IM_COL32(210, 30, 30, 255));
  ImGui::PushStyleColor(ImGuiCol_Text, IM_COL32(0, 0, 0, 255));
  if (ImGui::Button((std::string(caption) + "##" + control).c_str(), ImVec2(48, 22)))
    ui::QueueUiAction({control, ""});
  ui::NoteLastDrawnControl(control);
  ImGui::PopStyleColor(4);
}

void DrawSkillQuestion() {
  if (!QuestionShown) return;
  ImGui::SetCursorPos(ImVec2(kQuestionX, kQuestionY));
  ImGui::PushStyleColor(ImGuiCol_ChildBg, IM_COL32(40, 32, 24, 250));
  if (ImGui::BeginChild("Psplyn", ImVec2(kQuestionW, kQuestionH), true)) {
    ImGui::TextUnformatted(QuestionText.c_str());
    ui::NoteLastDrawnControl("Lsplynm");
    ImGui::SetCursorPos(ImVec2(40, 42));
    DrawAnswerLabel("Lsply", "是");
    ImGui::SameLine(0, 58);
    DrawAnswerLabel("Lspln", "否");
  }
  ImGui::EndChild();
  ImGui::PopStyleColor();
}

// One key plate F(k): pressing shows it pressed, letting go binds the key.
void DrawKeyPlate(int k) {
  std::string control = "F(" + std::to_string(k) + ")";
  bool pressed = KeyPressed[static_cast<size_t>(k)];
  ImGui::SetCursorPos(ImVec2(4 + (k - 1) * kPlateStep, 2));
  if (auto* plate = graphics::PanelPicture(KeyPicture(k, pressed ? 2 : 1))) {
    auto events = platform::UiPictureButton(control.c_str(), plate, nullptr, kPlateW, kPlateH);
    if (events.pressed) ui::QueueUiAction({control, "down"});
    if (events.released) ui::QueueUiAction({control, "up"});
  } else {
    // Without its plates the strip still works, as captioned buttons.
    if (pressed) ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(160, 110, 30, 255));
    ImGui::Button(("F" + std::to_string(k) + "##" + control).c_str(), ImVec2(kPlateW, kPlateH));
    if (pressed) ImGui::PopStyleColor();
    if (ImGui::IsItemActivated()) ui::QueueUiAction({control, "down"});
    if (ImGui::IsItemDeactivated()) ui::QueueUiAction({control, "up"});
  }
  ui::NoteLastDrawnControl(control.c_str());
}

void DrawKeyStrip() {
  if (!KeyStripShown) return;
  ImGui::SetCursorPos(ImVec2(kStripX, kStripY));
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  if (ImGui::BeginChild("Pf", ImVec2(8 * kPlateStep + 4, kStripH), false))
    for (int k = 1; k <= 8; ++k) DrawKeyPlate(k);
  ImGui::EndChild();
  ImGui::PopStyleVar();
}

// The control F(k) of an action: k, or 0 when the name is not a key plate's.
int KeyPlateOf(const std::string& control) {
  if (control.size() != 4 || !control.starts_with("F(") || control[3] != ')') return 0;
  int k = control[2] - '0';
  return k >= 1 && k <= 8 ? k : 0;
}

}  // namespace

bool SelectedSkillShown() { return world::BorderPanelsVisible && !Psys2.visible; }

void DrawSelectedSkill() {
  if (!SelectedSkillShown()) return;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(4, 4));
  if (ui::BeginPanel("Qmc", kQmcX, kQmcY, kQmcSize, kQmcSize) && !QmcPicture.empty()) {
    if (auto* icon = graphics::PanelPicture(QmcPicture)) {
      platform::UiPicture(icon, kQmcSize - 8, kQmcSize - 8);
    } else if (state::Hero.NowMc >= 1 && state::Hero.NowMc <= 15) {
      // Without the icon file the skill's name stands in for it.
      ImGui::TextUnformatted(
          state::FirstChars(Skills[static_cast<size_t>(state::Hero.NowMc)].LearnName, 2).c_str());
    }
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

void DrawSkillPage() {
  ImVec2 origin = ImGui::GetWindowPos();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(ImVec2(origin.x + 6, origin.y + sim::kHeroPanelLowerY),
                      ImVec2(origin.x + sim::kHeroPanelW - 6, origin.y + sim::kHeroPanelH - 6),
                      IM_COL32(24, 20, 16, 255));
  for (const TreeLine& line : kTreeLines) {
    if (!Psys2.lineShown[line.control]) continue;
    ImVec2 a = SkillIconPlace(line.from), b = SkillIconPlace(line.to);
    constexpr float kHalf = 16;
    draw->AddLine(ImVec2(origin.x + a.x + kHalf, origin.y + a.y + kHalf),
                  ImVec2(origin.x + b.x + kHalf, origin.y + b.y + kHalf),
                  LineColour(sim::HeroPanel.*line.colour), 3);
  }
  int hovered = 0;
  for (int n = 1; n <= 15; ++n) {
    if (!Psys2.skillShown[static_cast<size_t>(n)]) continue;
    ImVec2 at = SkillIconPlace(n);
    ImGui::SetCursorPos(at);
    const std::string& learned = sim::HeroPanel.McI[static_cast<size_t>(n)];
    // An unlearned skill shows the panel's own look: its icon in shadow.
    auto icon = graphics::PanelPicture(
        learned.empty() ? "\\date\\mgc\\ico\\" + std::to_string(n) + ".bmp" : learned);
    std::string control = "McI(" + std::to_string(n) + ")";
    ImGui::PushID(n);
    auto events = platform::UiPictureButton(
        "McI", icon, nullptr, kIcon, kIcon,
        learned.empty() ? platform::Colour{70, 70, 70} : platform::Colour{255, 255, 255});
    if (ImGui::IsItemHovered()) hovered = n;
    if (events.pressed) ui::QueueUiAction({control, "left"});
    if (ImGui::IsItemHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Right))
      ui::QueueUiAction({control, "right"});
    ui::NoteLastDrawnControl(control.c_str());
    ImGui::SetCursorPos(ImVec2(at.x + 8, at.y + kIcon + 2));
    ImGui::TextUnformatted(sim::HeroPanel.Lsp[static_cast<size_t>(n)].c_str());
    ui::NoteLastDrawnControl(("Lsp(" + std::to_string(n) + ")").c_str());
    ImGui::PopID();
  }
  // The tool tip follows the mouse over the icons; only a change is an action, so hovering
  // does not repaint the window over and over.
  if (hovered != Psys2.tipSkill) ui::QueueUiAction({"McI", std::to_string(hovered)});
  DrawKeyStrip();
  DrawSkillQuestion();
}

void ShowWholeSkillPage() {
  Psys2.skillShown.fill(true);
  for (const TreeLine& line : kTreeLines) Psys2.lineShown[line.control] = true;
}

void ShowAllSkills() {
  Psys2.skillShown.fill(true);
  for (const char* line : {"Line11", "Line12", "Line13", "Line31", "Line32", "Line33", "Line34"})
    Psys2.lineShown[line] = true;
}

void CutSkillPageToClass(const std::string& zhiYe) {
  for (const ClassCut& cut : kClassCuts) {
    if (zhiYe != cut.zhiYe) continue;
    for (int n : cut.skills) Psys2.skillShown[static_cast<size_t>(n)] = false;
    for (const char* line : cut.lines) Psys2.lineShown[line] = false;
  }
}

std::array<std::string, 2> SkillTipLines(int n) {
  const SkillInfo& skill = Skills[static_cast<size_t>(n)];
  int level = SkillLevel(n);
  if (n == 5 && level == 0) return {"???", "???"};
  std::string first = std::string(skill.PanelName) + std::to_string(level) + "级";
  if (level < 3) first += "，下一级需要技能点：" + std::to_string(skill.BaseCost + level) + "点。";
  first += skill.MpText;
  return {first, skill.Description};
}

void ShowSkillTip(int n) {
  auto lines = SkillTipLines(n);
  Psys2.infoTop = 280;
  Psys2.infoLines[1] = lines[0];
  Psys2.infoLines[2] = lines[1];
  Psys2.infoVisible = true;
  Psys2.tipSkill = n;
}

bool RunSkillPageAction(const ui::UiAction& action) {
  const std::string& c = action.control;
  if (c == "McI") {
    int n = std::stoi(action.value);
    if (n == 0) {
      sim::HideInfoBox();
    } else {
      ShowSkillTip(n);
    }
  } else if (c.starts_with("McI(")) {
    PressSkillIcon(std::stoi(c.substr(4)), action.value == "right");
  } else if (c == "Lsply") {
    LearnAskedSkill();
  } else if (c == "Lspln") {
    CloseSkillQuestion();
  } else if (int k = KeyPlateOf(c)) {
    if (action.value == "down") {
      PressKeyPlate(k);
    } else {
      BindKeyToSkill(k);
    }
  } else {
    return false;
  }
  return true;
}

void AddSkillPageToDump(std::map<std::string, bool>& panels,
                        std::map<std::string, ui::ControlText>& labels) {
  const sim::HeroPanelRecord& p = sim::HeroPanel;
  for (int n = 1; n <= 15; ++n) {
    std::string i = "(" + std::to_string(n) + ")";
    panels["McI" + i] = Psys2.skillShown[static_cast<size_t>(n)];
    labels["McI" + i] = {false, {p.McI[static_cast<size_t>(n)]}};
    labels["Lsp" + i] = {false, {p.Lsp[static_cast<size_t>(n)]}};
  }
  static constexpr const char* kColourNames[] = {"grey", "red", "green", "blue"};
  for (const TreeLine& line : kTreeLines) {
    panels[line.control] = Psys2.lineShown[line.control];
    labels[line.control] = {false, {kColourNames[p.*line.colour & 3]}};
  }
  panels["Psplyn"] = QuestionShown;
  labels["Lsplynm"] = {false, {QuestionText}};
  panels["Pf"] = KeyStripShown;
  for (int k = 1; k <= 8; ++k)
    labels["F(" + std::to_string(k) + ")"] = {
        false, {KeyPicture(k, KeyPressed[static_cast<size_t>(k)] ? 2 : 1)}};
  panels["Qmc"] = SelectedSkillShown();
  labels["Qmc"] = {false, {QmcPicture}};
}

void ResetSkillPageState() {
  QmcPicture.clear();
  ResetSkillsState();
}

}  // namespace magic
