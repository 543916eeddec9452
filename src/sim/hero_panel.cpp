// The hero panel, its stats page, the info box and the side bar's panel buttons.
#include "sim/hero_panel.h"

#include <imgui.h>

#include "audio/sound.h"
#include "graphics/texture_store.h"
#include "items/bag_page.h"
#include "items/inventory.h"
#include "magic/skill_page.h"
#include "platform/ui.h"
#include "sim/stats.h"
#include "state/game_state.h"
#include "world/minimap.h"

namespace sim {

HeroPanelWindow Psys2;

namespace {

// ---- layout (pixels of the main window) ----------------------------------------------------

constexpr float kPanelX = 414, kPanelY = 4, kPanelW = kHeroPanelW, kPanelH = kHeroPanelH;
constexpr float kUpperH = 172;                // equipment places, or the stats page over them
constexpr float kStripY = 176, kStripH = 28;  // the panel's own buttons
// The side bar holds four 36-pixel buttons, three 2-pixel gaps and 8 pixels of padding: 144 + 6 +
// 8 = 158 wide, and its top is at 448 − 36 − 8 = 404.
constexpr float kSideButton = 36, kSideBarW = 4 * kSideButton + 3 * 2 + 8;
constexpr float kSideBarX = 236, kSideBarY = 448 - kSideButton - 8;
constexpr float kInfoX = 150, kInfoW = 262, kInfoH = 52;

// ---- the panel buttons ---------------------------------------------------------------------

struct PanelButton {
  const char* control;
  // ButtonPicture(4, 2), for example, gives "\date\button\bt42.dat".
  int picture;  // \date\button\bt<p>1.dat released, bt<p>2.dat pressed
  const char* tip;
};

// SysB1 is drawn here, but ClickPanelButton returns false for it, so RunHeroPanelAction passes its
// action on to another handler.
constexpr PanelButton kSideBar[] = {{"SysB1", 1, "系统（P）"},
                                    {"SysB2", 2, "快捷键（U）"},
                                    {"SysB3", 3, "快捷键（I）"},
                                    {"SysB4", 9, "快捷键（O）"}};
// The names mix case (Sys2b1 next to Sys2B2), and ClickPanelButton compares them exactly as
// written here.
constexpr PanelButton kPanelStrip[] = {{"Sys2b1", 4, nullptr},
                                       {"Sys2B2", 5, nullptr},
                                       {"Sys2B3", 6, nullptr},
                                       {"Sys2b4", 7, nullptr},
                                       {"Sys2b5", 8, nullptr}};

std::string ButtonPicture(int p, int state) {
  return "\\date\\button\\bt" + std::to_string(p) + std::to_string(state) + ".dat";
}

void DrawPanelButton(const PanelButton& b, float size) {
  auto up = graphics::PanelPicture(ButtonPicture(b.picture, 1));
  auto down = graphics::PanelPicture(ButtonPicture(b.picture, 2));
  if (!up) {
    // Without its picture the button still works, as a plain captioned button.
    if (ImGui::Button(b.control, ImVec2(size, size))) ui::QueueUiAction({b.control, ""});
  } else if (platform::UiPictureButton(b.control, up, down, size, size).over) {
    ui::QueueUiAction({b.control, ""});
  }
  ui::NoteLastDrawnControl(b.control);
  // Only the side bar's entries have tips; the strip's entries are nullptr and never show one.
  if (b.tip && ImGui::IsItemHovered()) ImGui::SetTooltip("%s", b.tip);
}

// ---- the stats page ------------------------------------------------------------------------

struct StatLine {
  const char* caption;
  // A pointer to member lets this single table drive both the stats page's drawing and its dump
  // labels.
  std::string HeroPanelRecord::*label;
  const char* control;
  const char* plus;  // the "+" label that spends an attribute point on it, if any
};

// The 14 lines are laid out two per row: even indices at x 14, odd ones at x 156, and y = 32 + 20
// × (i / 2). For example, 魔攻 (i = 5) sits at (156, 72), and the last row is at y 152, above
// kUpperH.
const StatLine kStatLines[] = {
    {"等级", &HeroPanelRecord::Llevel, "Llevel", nullptr},
    {"经验", &HeroPanelRecord::Lex, "Lex", nullptr},
    {"生命", &HeroPanelRecord::Lhp, "Lhp", nullptr},
    {"魔法", &HeroPanelRecord::Lmp, "Lmp", nullptr},
    {"攻击", &HeroPanelRecord::Ldc, "Ldc", "LDcAdd"},
    {"魔攻", &HeroPanelRecord::Lmc, "Lmc", "LMcAdd"},
    {"防御", &HeroPanelRecord::Ldf, "Ldf", "LDfAdd"},
    {"魔防", &HeroPanelRecord::Lmf, "Lmf", "LMfAdd"},
    {"敏捷", &HeroPanelRecord::Lnb, "Lnb", nullptr},
    {"准确", &HeroPanelRecord::Lacc, "Lacc", nullptr},
    {"负重", &HeroPanelRecord::Lfz, "Lfz", nullptr},
    {"属性点", &HeroPanelRecord::Lspot, "Lspot", nullptr},
    {"技能点", &HeroPanelRecord::LspPoint, "LspPoint", nullptr},
    {"金钱", &HeroPanelRecord::Lmoney, "Lmoney", nullptr},
};

void DrawStatsPage() {
  ImVec2 origin = ImGui::GetWindowPos();
  // The opaque rectangle spans from 6 down to kUpperH, so the stats page hides the equipment
  // places drawn beneath it.
  ImGui::GetWindowDrawList()->AddRectFilled(ImVec2(origin.x + 6, origin.y + 6),
                                            ImVec2(origin.x + kPanelW - 6, origin.y + kUpperH),
                                            IM_COL32(24, 20, 16, 255));
  ImGui::SetCursorPos(ImVec2(14, 10));
  ImGui::Text("%s  %s", state::Hero.ID.c_str(), state::Hero.ZhiYe.c_str());
  for (size_t i = 0; i < std::size(kStatLines); ++i) {
    const StatLine& s = kStatLines[i];
    float x = i % 2 == 0 ? 14 : 156, y = 32 + static_cast<float>(i / 2) * 20;
    ImGui::SetCursorPos(ImVec2(x, y));
    ImGui::TextColored(ImVec4(0.85f, 0.75f, 0.45f, 1), "%s", s.caption);
    ImGui::SetCursorPos(ImVec2(x + 44, y));
    ImGui::TextUnformatted((HeroPanel.*s.label).c_str());
    ui::NoteLastDrawnControl(s.control);
    if (s.plus) {
      ImGui::SetCursorPos(ImVec2(x + 118, y));
      // The "##" suffix gives each "+" button its own ImGui ID even though all four show the same
      // caption.
      if (ImGui::SmallButton((std::string("+##") + s.plus).c_str()))
        ui::QueueUiAction({s.plus, ""});
      ui::NoteLastDrawnControl(s.plus);
    }
  }
}

void DrawInfoBox() {
  if (!Psys2.infoVisible) return;
  if (ui::BeginPanel("PItemInf", kInfoX, static_cast<float>(Psys2.infoTop), kInfoW, kInfoH)) {
    // The box gets out of the way of a mouse that comes onto it.
    if (ImGui::IsWindowHovered()) ui::QueueUiAction({"PItemInf", ""});
    ImGui::PushTextWrapPos(kInfoW - 8);
    ImGui::TextColored(ImVec4(1, 0.9f, 0.5f, 1), "%s", Psys2.infoLines[1].c_str());
    ui::NoteLastDrawnControl("ItemInf(1)");
    ImGui::TextUnformatted(Psys2.infoLines[2].c_str());
    ui::NoteLastDrawnControl("ItemInf(2)");
    ImGui::PopTextWrapPos();
  }
  ImGui::End();
}

void ClickSound() {
  if (state::Options.SoundOn) audio::PlayClick("Sound\\按键2.wav");
}

// SysB2..SysB4: open the panel on a page, or close it when it is open or the hero is dead.
void OpenOrCloseHeroPanel(bool stats, bool skills) {
  // While the panel is open, any of SysB2..SysB4 closes it, even the button for a page that is not
  // showing.
  if (Psys2.visible || state::Hero.HP <= 0) {
    CloseHeroPanel();
    return;
  }
  Psys2.visible = true;
  // Each opening sets both page flags, so no page stays open from an earlier opening.
  Psys2.statsPage = stats;
  Psys2.skillPage = skills;
}

}  // namespace

bool ClickPanelButton(const std::string& control) {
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
  // The click sound plays only for the names this function takes.
  ClickSound();
  return true;
}

void CloseHeroPanel() {
  Psys2.visible = Psys2.statsPage = Psys2.skillPage = false;
  HideInfoBox();
  // Closing the panel also lets go of any held item.
  items::DeselectItem();
}

void HideInfoBox() {
  Psys2.infoVisible = false;
  Psys2.tipSkill = 0;
  Psys2.tipItem = 0;
}

void SpendAttributePoint(const std::string& label) {
  state::PlayerRecord& hero = state::Hero;
  if (graphics::BodyPic > 99 || hero.LevelPoint <= 0) return;
  if (label == "LDcAdd") {
    // Each point gives fixed gains. For example, LDfAdd gives DfMax +1, Heavy +3 and HpMax +5.
    hero.DcMax += 1, hero.Heavy += 1, hero.HpMax += 3;
  } else if (label == "LMcAdd") {
    hero.McMax += 1, hero.MpMax += 6;
  } else if (label == "LDfAdd") {
    hero.DfMax += 1, hero.Heavy += 3, hero.HpMax += 5;
  } else if (label == "LMfAdd") {
    hero.MfMax += 1, hero.Heavy += 2, hero.HpMax += 2, hero.MpMax += 5;
  } else {
    // An unknown label returns before a point is spent.
    return;
  }
  hero.LevelPoint -= 1;
  // The refresh lets the stats page's labels show the new values at once.
  RefreshHeroPanel();
}

void DrawHeroPanel() {
  // The side bar and quick bar are drawn whenever the border panels are visible, even with the
  // hero panel closed.
  if (world::BorderPanelsVisible) {
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(4, 4));
    if (ui::BeginPanel("SideBar", kSideBarX, kSideBarY, kSideBarW, kSideButton + 8)) {
      for (const PanelButton& b : kSideBar) {
        DrawPanelButton(b, kSideButton);
        ImGui::SameLine(0, 2);
      }
    }
    ImGui::End();
    ImGui::PopStyleVar();
    items::DrawQuickBar();
  }
  if (!Psys2.visible) return;
  if (ui::BeginPanel("Psys2", kPanelX, kPanelY, kPanelW, kPanelH)) {
    bool placeTookIt = items::DrawEquipmentAndBag();
    // A right click between the places lets go of the held item; one on a place is the
    // place's own (it lets go too, or takes off or uses).
    if (!placeTookIt && ImGui::IsWindowHovered() && ImGui::IsMouseClicked(ImGuiMouseButton_Right))
      ui::QueueUiAction({"Psys2", "right"});
    // The stats page is drawn after the places so that it covers them.
    if (Psys2.statsPage) DrawStatsPage();
    // The strip sits at y 176, just below the 172-pixel upper area.
    ImGui::SetCursorPos(ImVec2(14, kStripY));
    for (const PanelButton& b : kPanelStrip) {
      DrawPanelButton(b, kStripH);
      ImGui::SameLine(0, 30);
    }
    // The skill page is drawn last within the panel, so it lies over the bag.
    if (Psys2.skillPage) magic::DrawSkillPage();
  }
  ImGui::End();
  // The info box is a separate panel drawn after this one, so it appears on top of it.
  DrawInfoBox();
}

bool RunHeroPanelAction(const ui::UiAction& action) {
  const std::string& c = action.control;
  // The first handler to claim the action wins, tried in this order: panel buttons, then the skill
  // page, then the bag page.
  if (ClickPanelButton(c) || magic::RunSkillPageAction(action) || items::RunBagPageAction(action))
    return true;
  if (c == "LDcAdd" || c == "LMcAdd" || c == "LDfAdd" || c == "LMfAdd") {
    SpendAttributePoint(c);
  } else if (c == "Psys2") {
    // This comes from the right click between places queued in DrawHeroPanel.
    items::DeselectItem();
  } else if (c == "PItemInf") {
    HideInfoBox();
  } else {
    return false;
  }
  return true;
}

void AddHeroPanelToDump(std::map<std::string, bool>& panels,
                        std::map<std::string, ui::ControlText>& labels) {
  panels["SideBar"] = world::BorderPanelsVisible;
  panels["QuickBar"] = world::BorderPanelsVisible;
  panels["ShItem"] = items::ShItem.visible;
  panels["Psys2"] = Psys2.visible;
  // The Psx and Pmc pages count as shown only while Psys2 itself is visible.
  panels["Psx"] = Psys2.visible && Psys2.statsPage;
  panels["Pmc"] = Psys2.visible && Psys2.skillPage;
  panels["PItemInf"] = Psys2.infoVisible;
  const HeroPanelRecord& p = HeroPanel;
  for (const StatLine& s : kStatLines) labels[s.control] = {false, {p.*s.label}};
  magic::AddSkillPageToDump(panels, labels);
  labels["ItemInf(1)"] = {false, {Psys2.infoLines[1]}};
  labels["ItemInf(2)"] = {false, {Psys2.infoLines[2]}};
}

void ResetHeroPanelState() { Psys2 = HeroPanelWindow{}; }

}  // namespace sim
