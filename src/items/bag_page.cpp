// The equipment places and the bag of the hero panel.
#include "items/bag_page.h"

#include <imgui.h>

#include "graphics/texture_store.h"
#include "items/equipment.h"
#include "items/inventory.h"
#include "platform/ui.h"
#include "sim/hero_panel.h"
#include "sim/stats.h"
#include "state/game_state.h"

namespace items {

namespace {

constexpr float kSlot = sim::kHeroPanelSlot, kSlotStep = 33;

// The equipment places in two columns, place 10 between 8 and 9 on the last row.
struct Place {
  int slot;
  float x, y;
};

constexpr float kLeft = 40, kRight = 230, kMiddle = 135;
constexpr Place kPlaces[] = {
    {1, kLeft, 8},   {2, kRight, 8},   {3, kLeft, 41},  {4, kRight, 41},    {5, kRight, 74},
    {6, kLeft, 107}, {7, kRight, 107}, {8, kLeft, 140}, {10, kMiddle, 140}, {9, kRight, 140},
};

// Draws one item place; returns whether the mouse is over it, and notes a right click on it.
bool DrawSlot(int slot, float x, float y, bool& rightClicked) {
  ImVec2 origin = ImGui::GetWindowPos();
  ImVec2 low(origin.x + x - 1, origin.y + y - 1),
      high(origin.x + x + kSlot + 1, origin.y + y + kSlot + 1);
  ImGui::GetWindowDrawList()->AddRect(low, high, IM_COL32(110, 90, 60, 255));
  ImGui::SetCursorPos(ImVec2(x, y));
  const std::string& icon = sim::ItemIcons[static_cast<size_t>(slot)];
  std::string control = "Iitem(" + std::to_string(slot) + ")";
  ImGui::PushID(slot);
  if (platform::UiPictureButton("Iitem", icon.empty() ? nullptr : graphics::PanelPicture(icon),
                                nullptr, kSlot, kSlot)
          .pressed)
    ui::QueueUiAction({control, "left"});
  bool hovered = ImGui::IsItemHovered();
  if (hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Right)) {
    ui::QueueUiAction({control, "right"});
    rightClicked = true;
  }
  ui::NoteLastDrawnControl(control.c_str());
  ImGui::PopID();
  // ShItem: the held item's yellow frame.
  if (ShItem.visible && ShItem.slot == slot)
    ImGui::GetWindowDrawList()->AddRect(low, high, IM_COL32(255, 230, 0, 255), 0, 0, 2);
  return hovered;
}

// Whether the info box no longer tells what is under the mouse: another place, or the same
// place whose item came, went or changed while the mouse stayed on it (a click put it there).
bool InfoBoxIsStale(int hovered) {
  const sim::HeroPanelWindow& box = sim::Psys2;
  if (hovered != box.tipItem) return true;
  if (hovered == 0 || IsQuickBarSlot(hovered)) return false;
  const state::ItemRecord& item = state::HeroItems[hovered];
  if (item.IsEmpty()) return box.infoVisible;
  auto lines = DescribeItem(item);
  return !box.infoVisible || lines[0] != box.infoLines[1] || lines[1] != box.infoLines[2];
}

}  // namespace

bool DrawEquipmentAndBag() {
  int hovered = 0;
  bool rightClicked = false;
  if (!sim::Psys2.statsPage)
    for (const Place& p : kPlaces)
      if (DrawSlot(p.slot, p.x, p.y, rightClicked)) hovered = p.slot;
  if (!sim::Psys2.skillPage)
    for (int slot = 21; slot <= 56; ++slot) {
      int i = slot - 21;
      if (DrawSlot(slot, 52 + static_cast<float>(i % 6) * kSlotStep,
                   sim::kHeroPanelLowerY + 2 + static_cast<float>(i / 6) * kSlotStep, rightClicked))
        hovered = slot;
    }
  // The info box follows the mouse over the places; only a change is an action, so hovering
  // does not repaint the window over and over.
  if (InfoBoxIsStale(hovered)) ui::QueueUiAction({"Iitem", std::to_string(hovered)});
  return rightClicked;
}

void DrawQuickBar() {
  constexpr float kBarX = 14, kBarY = 448 - kSlot - 26, kStep = 35;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(4, 4));
  if (ui::BeginPanel("QuickBar", kBarX, kBarY, 6 * kStep + 6, kSlot + 24)) {
    bool rightClicked = false;
    for (int slot = 11; slot <= 16; ++slot) {
      float x = 5 + static_cast<float>(slot - 11) * kStep;
      DrawSlot(slot, x, 5, rightClicked);
      // The key that uses the place, under it.
      ImGui::SetCursorPos(ImVec2(x + kSlot / 2 - 3, 5 + kSlot + 1));
      ImGui::TextUnformatted(std::to_string(slot - 10).c_str());
    }
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

bool RunBagPageAction(const ui::UiAction& action) {
  if (action.control == "Iitem") {
    HoverItemSlot(std::stoi(action.value));
    return true;
  }
  if (!action.control.starts_with("Iitem(")) return false;
  ClickItemSlot(std::stoi(action.control.substr(6)), action.value == "right");
  return true;
}

}  // namespace items
