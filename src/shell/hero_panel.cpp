// The hero panel, its pages, the info box and the side bar's panel buttons.
#include "shell/hero_panel.h"

#include <imgui.h>

#include "audio/sound.h"
#include "graphics/texture_store.h"
#include "items/inventory.h"
#include "platform/ui.h"
#include "shell/game_loop.h"
#include "shell/game_state.h"
#include "shell/system_menu.h"
#include "sim/skills.h"
#include "sim/stats.h"

namespace shell {

// Holds the panel's visibility, page, info-box and shown-icon state; the draw functions here only
// read it and queue actions, and the action handlers below are what change it.
HeroPanelWindow Psys2;
// Gates the side bar in DrawHeroPanel and is dumped as "SideBar"; the two functions that set it
// also set MinimapShown to the same value.
bool BorderPanelsVisible = false;
std::string QmcPicture;

namespace {

// ---- layout (pixels of the main window) ----------------------------------------------------

constexpr float kPanelX = 414, kPanelY = 4, kPanelW = 302, kPanelH = 414;
// The equipment places sit at y 8 to 140 with 30 px slots, so they end at 170, inside this height.
constexpr float kUpperH = 172;               // equipment places, or the stats page over them
constexpr float kStripY = 176, kStripH = 28;  // the panel's own buttons
constexpr float kLowerY = 208;               // bag, or the skill page over it
constexpr float kSlot = 30, kSlotStep = 33;
// Four 36 px buttons, the three 2 px gaps left by SameLine(0, 2) and 4 px of window padding on
// each side: 144 + 6 + 8 = 158.
constexpr float kSideButton = 36, kSideBarW = 4 * kSideButton + 3 * 2 + 8;
// 448 - 36 - 8 = 404, so a bar kSideButton + 8 tall ends at y 448.
constexpr float kSideBarX = 236, kSideBarY = 448 - kSideButton - 8;
// The box's top is not fixed here: ShowSkillTip puts it at 280.
constexpr float kInfoX = 150, kInfoW = 262, kInfoH = 52;

// ---- the panel buttons ---------------------------------------------------------------------

struct PanelButton {
  // Queued as the action's control and matched exactly, case included, by ClickPanelButton.
  const char* control;
  int picture;  // \date\button\bt<p>1.dat released, bt<p>2.dat pressed
  const char* tip;
};

// Drawn left to right in this order; the picture numbers are not in order, SysB4 uses picture 9.
constexpr PanelButton kSideBar[] = {
    {"SysB1", 1, "系统（P）"}, {"SysB2", 2, "快捷键（U）"},
    {"SysB3", 3, "快捷键（I）"}, {"SysB4", 9, "快捷键（O）"}};
// The names differ in case ("Sys2b1", "Sys2B2"); ClickPanelButton compares them exactly, so an
// entry renamed here must be renamed there too.
constexpr PanelButton kPanelStrip[] = {
    {"Sys2b1", 4, nullptr}, {"Sys2B2", 5, nullptr}, {"Sys2B3", 6, nullptr},
    {"Sys2b4", 7, nullptr}, {"Sys2b5", 8, nullptr}};

// For picture 3, state 1 this gives "\date\button\bt31.dat".
std::string ButtonPicture(int p, int state) {
  return "\\date\\button\\bt" + std::to_string(p) + std::to_string(state) + ".dat";
}

// Queues the control with an empty value; the note and the tool tip both refer to the last drawn
// item, so they must follow the button.
void DrawPanelButton(const PanelButton& b, float size) {
  auto up = graphics::PanelPicture(ButtonPicture(b.picture, 1));
  auto down = graphics::PanelPicture(ButtonPicture(b.picture, 2));
  if (!up) {
    // Without its picture the button still works, as a plain captioned button.
    if (ImGui::Button(b.control, ImVec2(size, size))) QueueUiAction({b.control, ""});
  } else if (platform::UiPictureButton(b.control, up, down, size, size).over) {
    QueueUiAction({b.control, ""});
  }
  NoteLastDrawnControl(b.control);
  if (b.tip && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", b.tip);
}

// ---- the skill page ------------------------------------------------------------------------

struct TreeLine {
  // The two skill numbers whose icons the line joins, and the HeroPanelRecord field whose number
  // picks its colour.
  const char* control;
  int from, to;
  int sim::HeroPanelRecord::*colour;
};

// Three chains of icons: 1 to 4, 1 then 6 to 10, and 11 to 15.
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
  // Compared exactly with the class string passed to CutSkillPageToClass.
  const char* zhiYe;
  std::initializer_list<int> skills;
  std::initializer_list<const char*> lines;
};

// For example 战士 hides skills 7 to 10 and 12 to 15 with the lines joining them, keeping 1 to 6 and
// 11.
const ClassCut kClassCuts[] = {
    {"战士", {7, 8, 9, 10, 12, 13, 14, 15},
     {"Line22", "Line23", "Line24", "Line25", "Line31", "Line32", "Line33", "Line34"}},
    {"道士", {2, 3, 4, 12, 13, 14, 15},
     {"Line11", "Line12", "Line13", "Line31", "Line32", "Line33", "Line34"}},
    {"法师", {2, 3, 4, 7, 8, 9, 10},
     {"Line11", "Line12", "Line13", "Line22", "Line23", "Line24", "Line25"}},
};

// Icon n's top-left corner inside the panel: three rows of five.
ImVec2 SkillIconPlace(int n) {
  // Icon 7 is column 1, row 1, so its corner is (14 + 58, 208 + 6 + 62) = (72, 276).
  int column = (n - 1) % 5, row = (n - 1) / 5;
  return ImVec2(14 + column * 58.0f, kLowerY + 6 + row * 62.0f);
}

// Any number other than 1 to 3 gives grey; the dump's colour names use the same order, grey, red,
// green, blue.
ImU32 LineColour(int colour) {
  switch (colour) {
    case 1: return IM_COL32(220, 40, 40, 255);
    case 2: return IM_COL32(40, 200, 60, 255);
    case 3: return IM_COL32(60, 110, 240, 255);
    default: return IM_COL32(70, 70, 70, 255);
  }
}

// Background first, then the lines, then the icons, so each icon covers the ends of its lines.
void DrawSkillPage() {
  ImVec2 origin = ImGui::GetWindowPos();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(ImVec2(origin.x + 6, origin.y + kLowerY),
                      ImVec2(origin.x + kPanelW - 6, origin.y + kPanelH - 6),
                      IM_COL32(24, 20, 16, 255));
  for (const TreeLine& line : kTreeLines) {
    if (!Psys2.lineShown[line.control]) continue;
    ImVec2 a = SkillIconPlace(line.from), b = SkillIconPlace(line.to);
    // Moves both ends from the icons' corners in toward their middles.
    constexpr float kHalf = 16;
    draw->AddLine(ImVec2(origin.x + a.x + kHalf, origin.y + a.y + kHalf),
                  ImVec2(origin.x + b.x + kHalf, origin.y + b.y + kHalf),
                  LineColour(sim::HeroPanel.*line.colour), 3);
  }
  // Stays 0 when no icon is under the mouse, so leaving the icons queues "0", which
  // RunHeroPanelAction turns into HideInfoBox.
  int hovered = 0;
  for (int n = 1; n <= 15; ++n) {
    if (!Psys2.skillShown[static_cast<size_t>(n)]) continue;
    ImVec2 at = SkillIconPlace(n);
    ImGui::SetCursorPos(at);
    // An empty picture name here means the skill is not learned.
    const std::string& learned = sim::HeroPanel.McI[static_cast<size_t>(n)];
    // An unlearned skill shows the panel's own look: its icon in shadow.
    auto icon = graphics::PanelPicture(learned.empty()
                                           ? "\\date\\mgc\\ico\\" + std::to_string(n) + ".bmp"
                                           : learned);
    // The queued name carries the number, while the ImGui id is "McI" under PushID(n), so each
    // icon still gets its own id.
    std::string control = "McI(" + std::to_string(n) + ")";
    ImGui::PushID(n);
    auto events = platform::UiPictureButton(
        "McI", icon, nullptr, kSlot, kSlot,
        learned.empty() ? platform::Colour{70, 70, 70} : platform::Colour{255, 255, 255});
    if (ImGui::IsItemHovered()) hovered = n;
    // A left press and a right click queue the same control; RunHeroPanelAction passes "right" on
    // to PressSkillIcon as a flag.
    if (events.pressed) QueueUiAction({control, "left"});
    if (ImGui::IsItemHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Right))
      QueueUiAction({control, "right"});
    NoteLastDrawnControl(control.c_str());
    ImGui::SetCursorPos(ImVec2(at.x + 8, at.y + kSlot + 2));
    ImGui::TextUnformatted(sim::HeroPanel.Lsp[static_cast<size_t>(n)].c_str());
    NoteLastDrawnControl(("Lsp(" + std::to_string(n) + ")").c_str());
    ImGui::PopID();
  }
  // The tool tip follows the mouse over the icons; only a change is an action, so hovering
  // does not repaint the window over and over.
  if (hovered != Psys2.tipSkill) QueueUiAction({"McI", std::to_string(hovered)});
}

// ---- the stats page ------------------------------------------------------------------------

struct StatLine {
  // Caption drawn, member of HeroPanelRecord holding the value's text, and the control name that
  // text is noted and dumped under.
  const char* caption;
  std::string sim::HeroPanelRecord::*label;
  const char* control;
  const char* plus;  // the "+" label that spends an attribute point on it, if any
};

// Drawn two per row: even entries at x 14, odd ones at x 156, so these 14 lines fill 7 rows from y
// 32 to 152.
const StatLine kStatLines[] = {
    {"等级", &sim::HeroPanelRecord::Llevel, "Llevel", nullptr},
    {"经验", &sim::HeroPanelRecord::Lex, "Lex", nullptr},
    {"生命", &sim::HeroPanelRecord::Lhp, "Lhp", nullptr},
    {"魔法", &sim::HeroPanelRecord::Lmp, "Lmp", nullptr},
    {"攻击", &sim::HeroPanelRecord::Ldc, "Ldc", "LDcAdd"},
    {"魔攻", &sim::HeroPanelRecord::Lmc, "Lmc", "LMcAdd"},
    {"防御", &sim::HeroPanelRecord::Ldf, "Ldf", "LDfAdd"},
    {"魔防", &sim::HeroPanelRecord::Lmf, "Lmf", "LMfAdd"},
    {"敏捷", &sim::HeroPanelRecord::Lnb, "Lnb", nullptr},
    {"准确", &sim::HeroPanelRecord::Lacc, "Lacc", nullptr},
    {"负重", &sim::HeroPanelRecord::Lfz, "Lfz", nullptr},
    {"属性点", &sim::HeroPanelRecord::Lspot, "Lspot", nullptr},
    {"技能点", &sim::HeroPanelRecord::LspPoint, "LspPoint", nullptr},
    {"金钱", &sim::HeroPanelRecord::Lmoney, "Lmoney", nullptr},
};

// Drawn after the equipment places; DrawEquipmentAndBag also skips those places while this page is
// shown.
void DrawStatsPage() {
  ImVec2 origin = ImGui::GetWindowPos();
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(origin.x + 6, origin.y + 6),
                                            ImVec2(origin.x + kPanelW - 6, origin.y + kUpperH),
                                            IM_COL32(24, 20, 16, 255));
  ImGui::SetCursorPos(ImVec2(14, 10));
  ImGui::Text("%s  %s", Hero.ID.c_str(), Hero.ZhiYe.c_str());
  for (size_t i = 0; i < std::size(kStatLines); ++i) {
    const StatLine& s = kStatLines[i];
    // For entry 5 ("魔攻"): x 156, y 32 + 2 * 20 = 72.
    float x = i % 2 == 0 ? 14 : 156, y = 32 + static_cast<float>(i / 2) * 20;
    ImGui::SetCursorPos(ImVec2(x, y));
    ImGui::TextColored(ImVec4(0.85f, 0.75f, 0.45f, 1), "%s", s.caption);
    ImGui::SetCursorPos(ImVec2(x + 44, y));
    ImGui::TextUnformatted((sim::HeroPanel.*s.label).c_str());
    NoteLastDrawnControl(s.control);
    if (s.plus) {
      ImGui::SetCursorPos(ImVec2(x + 118, y));
      // The text after "##" only makes each "+" button's id different; the button still shows "+".
      if (ImGui::SmallButton((std::string("+##") + s.plus).c_str())) QueueUiAction({s.plus, ""});
      NoteLastDrawnControl(s.plus);
    }
  }
}

// ---- equipment places and bag --------------------------------------------------------------

// The equipment places in two columns, place 10 between 8 and 9 on the last row.
struct Place {
  int slot;
  float x, y;
};

constexpr float kLeft = 40, kRight = 230, kMiddle = 135;
// Place 10 is listed before place 9, so it is drawn between 8 and 9 on the last row.
constexpr Place kPlaces[] = {
    {1, kLeft, 8},   {2, kRight, 8},   {3, kLeft, 41},  {4, kRight, 41},    {5, kRight, 74},
    {6, kLeft, 107}, {7, kRight, 107}, {8, kLeft, 140}, {10, kMiddle, 140}, {9, kRight, 140},
};

// Draws a 1 px frame just outside the slot, then the slot's picture as a button; an empty icon
// name gives a button with no picture.
void DrawSlot(int slot, float x, float y) {
  ImVec2 origin = ImGui::GetWindowPos();
  ImGui::GetWindowDrawList()->AddRect(ImVec2(origin.x + x - 1, origin.y + y - 1),
                                      ImVec2(origin.x + x + kSlot + 1, origin.y + y + kSlot + 1),
                                      IM_COL32(110, 90, 60, 255));
  ImGui::SetCursorPos(ImVec2(x, y));
  const std::string& icon = sim::ItemIcons[static_cast<size_t>(slot)];
  std::string control = "Iitem(" + std::to_string(slot) + ")";
  ImGui::PushID(slot);
  if (platform::UiPictureButton("Iitem", icon.empty() ? nullptr : graphics::PanelPicture(icon),
                                nullptr, kSlot, kSlot)
          .pressed)
    QueueUiAction({control, ""});
  // Only a filled slot shows a tool tip, the name of the item in that slot.
  if (!icon.empty() && ImGui::IsItemHovered())
    ImGui::SetTooltip("%s", HeroItems[slot].Name.c_str());
  NoteLastDrawnControl(control.c_str());
  ImGui::PopID();
}

// Bag slots 21 to 56 are 36 slots, 6 to a row; slot 33 is i 12, column 0, row 2, at (52, 212 + 66
// = 278).
void DrawEquipmentAndBag() {
  if (!Psys2.statsPage)
    for (const Place& p : kPlaces) DrawSlot(p.slot, p.x, p.y);
  if (!Psys2.skillPage)
    for (int slot = 21; slot <= 56; ++slot) {
      int i = slot - 21;
      DrawSlot(slot, 52 + static_cast<float>(i % 6) * kSlotStep,
               kLowerY + 2 + static_cast<float>(i / 6) * kSlotStep);
    }
}

// End runs whether or not BeginPanel returned true, the same pairing DrawHeroPanel uses.
void DrawInfoBox() {
  if (!Psys2.infoVisible) return;
  if (BeginPanel("PItemInf", kInfoX, static_cast<float>(Psys2.infoTop), kInfoW, kInfoH)) {
    ImGui::PushTextWrapPos(kInfoW - 8);
    ImGui::TextColored(ImVec4(1, 0.9f, 0.5f, 1), "%s", Psys2.infoLines[1].c_str());
    NoteLastDrawnControl("ItemInf(1)");
    ImGui::TextUnformatted(Psys2.infoLines[2].c_str());
    NoteLastDrawnControl("ItemInf(2)");
    ImGui::PopTextWrapPos();
  }
  ImGui::End();
}

void ClickSound() {
  if (Options.SoundOn) audio::PlayClick("Sound\\按键2.wav");
}

// SysB2..SysB4: open the panel on a page, or close it when it is open or the hero is dead.
void OpenOrCloseHeroPanel(bool stats, bool skills) {
  // Any of the three buttons closes an open panel, even one showing another page, and a dead hero
  // can only close it.
  if (Psys2.visible || Hero.HP <= 0) {
    CloseHeroPanel();
    return;
  }
  Psys2.visible = true;
  Psys2.statsPage = stats;
  Psys2.skillPage = skills;
}

}  // namespace

// The border panels and the minimap are always hidden or shown together.
void HideBorderPanelsAndMinimap() {
  BorderPanelsVisible = false;
  MinimapShown = false;
}

void ShowBorderPanelsAndMinimap() {
  BorderPanelsVisible = true;
  MinimapShown = true;
}

// Cutting only clears entries, so the whole page must be shown first and then cut to a class.
void ShowWholeSkillPage() {
  Psys2.skillShown.fill(true);
  for (const TreeLine& line : kTreeLines) Psys2.lineShown[line.control] = true;
}

// A class not in kClassCuts changes nothing, leaving the whole page shown.
void CutSkillPageToClass(const std::string& zhiYe) {
  for (const ClassCut& cut : kClassCuts) {
    if (zhiYe != cut.zhiYe) continue;
    for (int n : cut.skills) Psys2.skillShown[static_cast<size_t>(n)] = false;
    for (const char* line : cut.lines) Psys2.lineShown[line] = false;
  }
}

// Returns whether the control is one of these buttons; SysB1 returns before the click sound below.
bool ClickPanelButton(const std::string& control) {
  if (control == "SysB1") {
    ToggleSystemMenu();  // it clicks itself
    return true;
  }
  if (control == "SysB2") {
    OpenOrCloseHeroPanel(true, false);
  } else if (control == "SysB3") {
    OpenOrCloseHeroPanel(false, false);
  } else if (control == "SysB4") {
    OpenOrCloseHeroPanel(false, true);
  } else if (control == "Sys2b1") {
    Psys2.statsPage = false;
  } else if (control == "Sys2B2") {
    Psys2.statsPage = true;
  } else if (control == "Sys2B3") {
    Psys2.skillPage = false;
  } else if (control == "Sys2b4") {
    Psys2.skillPage = true;
  } else if (control == "Sys2b5") {
    CloseHeroPanel();
  } else {
    return false;
  }
  ClickSound();
  return true;
}

// Closing also hides the info box and lets go of the selected item, whichever button closed it.
void CloseHeroPanel() {
  Psys2.visible = Psys2.statsPage = Psys2.skillPage = false;
  HideInfoBox();
  items::DeselectItem();
}

std::array<std::string, 2> SkillTipLines(int n) {
  const sim::SkillInfo& skill = sim::Skills[static_cast<size_t>(n)];
  int level = sim::SkillLevel(n);
  if (n == 5 && level == 0) return {"???", "???"};
  std::string first = std::string(skill.PanelName) + std::to_string(level) + "级";
  if (level < 3)
    first += "，下一级需要技能点：" + std::to_string(skill.BaseCost + level) + "点。";
  first += skill.MpText;
  return {first, skill.Description};
}

// Setting tipSkill stops DrawSkillPage from queueing the same hovered icon again on later frames.
void ShowSkillTip(int n) {
  auto lines = SkillTipLines(n);
  Psys2.infoTop = 280;
  Psys2.infoLines[1] = lines[0];
  Psys2.infoLines[2] = lines[1];
  Psys2.infoVisible = true;
  Psys2.tipSkill = n;
}

// Resetting tipSkill to 0 matches the value DrawSkillPage queues when no icon is hovered.
void HideInfoBox() {
  Psys2.infoVisible = false;
  Psys2.tipSkill = 0;
}

// Needs BodyPic at most 99 and a point to spend; an unknown label returns before any point is
// taken. LDfAdd, for example, adds 1 to DfMax, 3 to Heavy and 5 to HpMax, then uses one point.
void SpendAttributePoint(const std::string& label) {
  if (graphics::BodyPic > 99 || Hero.LevelPoint <= 0) return;
  if (label == "LDcAdd") {
    Hero.DcMax += 1, Hero.Heavy += 1, Hero.HpMax += 3;
  } else if (label == "LMcAdd") {
    Hero.McMax += 1, Hero.MpMax += 6;
  } else if (label == "LDfAdd") {
    Hero.DfMax += 1, Hero.Heavy += 3, Hero.HpMax += 5;
  } else if (label == "LMfAdd") {
    Hero.MfMax += 1, Hero.Heavy += 2, Hero.HpMax += 2, Hero.MpMax += 5;
  } else {
    return;
  }
  Hero.LevelPoint -= 1;
  // The hero's numbers change first; refreshing afterwards brings the page's labels up to date.
  sim::RefreshHeroPanel();
}

// The side bar is drawn whenever it is shown; the panel and its info box only while the panel is
// visible.
void DrawHeroPanel() {
  if (BorderPanelsVisible) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(4, 4));
    if (BeginPanel("SideBar", kSideBarX, kSideBarY, kSideBarW, kSideButton + 8)) {
      for (const PanelButton& b : kSideBar) {
        DrawPanelButton(b, kSideButton);
        ImGui::SameLine(0, 2);
      }
    }
    ImGui::End();
    ImGui::PopStyleVar();
  }
  if (!Psys2.visible) return;
  if (BeginPanel("Psys2", kPanelX, kPanelY, kPanelW, kPanelH)) {
    // A right click anywhere over the panel queues "Psys2", which lets go of the selected item.
    if (ImGui::IsWindowHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Right))
      QueueUiAction({"Psys2", "right"});
    DrawEquipmentAndBag();
    if (Psys2.statsPage) DrawStatsPage();
    ImGui::SetCursorPos(ImVec2(14, kStripY));
    for (const PanelButton& b : kPanelStrip) {
      DrawPanelButton(b, kStripH);
      ImGui::SameLine(0, 30);
    }
    // Drawn last, so the skill page covers the bag area that DrawEquipmentAndBag leaves empty on
    // this page.
    if (Psys2.skillPage) DrawSkillPage();
  }
  ImGui::End();
  DrawInfoBox();
}

// Panel buttons are tried first; returns false for controls that are not the panel's. For
// "McI(7)", stoi reads 7 and stops at ")".
bool RunHeroPanelAction(const UiAction& action) {
  const std::string& c = action.control;
  if (ClickPanelButton(c)) return true;
  if (c == "McI") {
    int n = std::stoi(action.value);
    if (n == 0) {
      HideInfoBox();
    } else {
      ShowSkillTip(n);
    }
  } else if (c.starts_with("McI(")) {
    sim::PressSkillIcon(std::stoi(c.substr(4)), action.value == "right");
  } else if (c.starts_with("Iitem(")) {
    items::ClickItemSlot(std::stoi(c.substr(6)));
  } else if (c == "LDcAdd" || c == "LMcAdd" || c == "LDfAdd" || c == "LMfAdd") {
    SpendAttributePoint(c);
  } else if (c == "Psys2") {
    items::DeselectItem();
  } else {
    return false;
  }
  return true;
}

void AddHeroPanelToDump(std::map<std::string, bool>& panels,
                        std::map<std::string, ControlText>& labels) {
  panels["SideBar"] = BorderPanelsVisible;
  panels["Psys2"] = Psys2.visible;
  // Each page counts as shown only while the panel itself is visible.
  panels["Psx"] = Psys2.visible && Psys2.statsPage;
  panels["Pmc"] = Psys2.visible && Psys2.skillPage;
  panels["PItemInf"] = Psys2.infoVisible;
  const sim::HeroPanelRecord& p = sim::HeroPanel;
  for (const StatLine& s : kStatLines) labels[s.control] = {false, {p.*s.label}};
  for (int n = 1; n <= 15; ++n) {
    std::string i = "(" + std::to_string(n) + ")";
    panels["McI" + i] = Psys2.skillShown[static_cast<size_t>(n)];
    labels["McI" + i] = {false, {p.McI[static_cast<size_t>(n)]}};
    labels["Lsp" + i] = {false, {p.Lsp[static_cast<size_t>(n)]}};
  }
  static constexpr const char* kColourNames[] = {"grey", "red", "green", "blue"};
  for (const TreeLine& line : kTreeLines) {
    panels[line.control] = Psys2.lineShown[line.control];
    // Masking with 3 keeps the index inside the four names; 1 to 3 give the same names as
    // LineColour.
    labels[line.control] = {false, {kColourNames[p.*line.colour & 3]}};
  }
  labels["ItemInf(1)"] = {false, {Psys2.infoLines[1]}};
  labels["ItemInf(2)"] = {false, {Psys2.infoLines[2]}};
}

}  // namespace shell
