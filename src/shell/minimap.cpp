// The minimap box.
#include "shell/minimap.h"

#include <imgui.h>

#include "platform/ui.h"
#include "shell/interface.h"
#include "shell/system_menu.h"
#include "world/transitions.h"

namespace shell {

// Returns at once while the box is hidden; otherwise the box opens at MinimapX, MinimapY with its
// fixed 100 by 90 size, and End and PopStyleVar below run whether or not BeginPanel returned true,
// pairing the style push made here.
void DrawMinimap() {
  if (!MinimapShown) return;
  // Zero padding makes the picture's cursor offsets below count from the box's own corner.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  if (BeginPanel("Pminimap", static_cast<float>(MinimapX), static_cast<float>(MinimapY),
                 kMinimapBoxW, kMinimapBoxH)) {
    ImVec2 origin = ImGui::GetWindowPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // The black fill shows wherever the sub-map picture does not cover the box, or everywhere when
    // there is none.
    draw->AddRectFilled(origin, ImVec2(origin.x + kMinimapBoxW, origin.y + kMinimapBoxH),
                        IM_COL32(0, 0, 0, 255));
    if (world::MinimapPicture) {
      ImGui::SetCursorPos(ImVec2(static_cast<float>(world::MinimapPictureLeft),
                                 static_cast<float>(world::MinimapPictureTop)));
      int w = platform::TextureWidth(world::MinimapPicture);
      int h = platform::TextureHeight(world::MinimapPicture);
      platform::UiPicture(world::MinimapPicture, static_cast<float>(w), static_cast<float>(h));
    }
    // The hero's cell: 5 pixels at 10 + 5 × 7 from the picture's corner.
    ImVec2 mark(origin.x + 45, origin.y + 45);
    // The red outline runs one pixel outside the 5-pixel cell: from 44 to 51 on each axis around
    // the cell at 45..50.
    draw->AddRect(ImVec2(mark.x - 1, mark.y - 1), ImVec2(mark.x + 6, mark.y + 6),
                  IM_COL32(255, 40, 40, 255));
  }
  ImGui::End();
  ImGui::PopStyleVar();
}

}  // namespace shell
