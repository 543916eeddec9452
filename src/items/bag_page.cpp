// The equipment places and the bag of the hero panel.
#include "items/bag_page.h"

#include <imgui.h>

#include "graphics/texture_store.h"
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
    ui::QueueUiAction({control, ""});
  if (!icon.empty() && ImGui::IsItemHovered())
    ImGui::SetTooltip("%s", state::HeroItems[slot].Name.c_str());
  ui::NoteLastDrawnControl(control.c_str());
  ImGui::PopID();
}

}  // namespace

void DrawEquipmentAndBag() {
  if (!sim::Psys2.statsPage)
    for (const Place& p : kPlaces) DrawSlot(p.slot, p.x, p.y);
  if (!sim::Psys2.skillPage)
    for (int slot = 21; slot <= 56; ++slot) {
      int i = slot - 21;
      DrawSlot(slot, 52 + static_cast<float>(i % 6) * kSlotStep,
               sim::kHeroPanelLowerY + 2 + static_cast<float>(i / 6) * kSlotStep);
    }
}

bool RunBagPageAction(const ui::UiAction& action) {
  if (!action.control.starts_with("Iitem(")) return false;
  ClickItemSlot(std::stoi(action.control.substr(6)));
  return true;
}

}  // namespace items
