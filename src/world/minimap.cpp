// The minimap box.
#include "world/minimap.h"

#include <imgui.h>

#include "platform/ui.h"
#include "state/game_state.h"
#include "ui/controls.h"
#include "world/transitions.h"

namespace world {

int MinimapX = 699, MinimapY = -77;
bool MinimapShown = false;
bool BorderPanelsVisible = false;

void PlaceMinimap() {
  MinimapX = state::Options.ShowMinimap ? 614 : 699;
  MinimapY = state::Options.ShowMinimap ? 8 : -77;
}

void HideBorderPanelsAndMinimap() {
  BorderPanelsVisible = false;
  MinimapShown = false;
}

void ShowBorderPanelsAndMinimap() {
  BorderPanelsVisible = true;
  MinimapShown = true;
}

void ResetMinimapState() {
  MinimapX = 699, MinimapY = -77;
  MinimapShown = BorderPanelsVisible = false;
}

void DrawMinimap() {
  if (!MinimapShown) return;
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  if (ui::BeginPanel("Pminimap", static_cast<float>(MinimapX), static_cast<float>(MinimapY),
                     kMinimapBoxW, kMinimapBoxH)) {
    ImVec2 origin = ImGui::GetWindowPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    draw->AddRectFilled(origin, ImVec2(origin.x + kMinimapBoxW, origin.y + kMinimapBoxH),
                        IM_COL32(0, 0, 0, 255));
    if (MinimapPicture) {
      ImGui::SetCursorPos(
          ImVec2(static_cast<float>(MinimapPictureLeft), static_cast<float>(MinimapPictureTop)));
      int w = platform::TextureWidth(MinimapPicture);
      int h = platform::TextureHeight(MinimapPicture);
      platform::UiPicture(MinimapPicture, static_cast<float>(w), static_cast<float>(h));
    }
    // The hero's cell: 5 pixels at 10 + 5 × 7 from the picture's corner.
    ImVec2 mark(origin.x + 45, origin.y + 45);
    draw->AddRect(ImVec2(mark.x - 1, mark.y - 1), ImVec2(mark.x + 6, mark.y + 6),
                  IM_COL32(255, 40, 40, 255));
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

}  // namespace world
