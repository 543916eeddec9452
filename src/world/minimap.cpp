// The minimap box.
#include "world/minimap.h"

#include <imgui.h>

#include "platform/ui.h"
#include "state/game_state.h"
#include "ui/controls.h"
#include "world/transitions.h"

namespace world {

namespace {

// Places and draws the minimap box and handles its corner button. The box has two places:
// PlaceMinimap picks one from the option, and the corner button flips between them. MinimapShown
// and BorderPanelsVisible are always set together when the panels hide or show. Drawing only
// queues a click as an "Image1" action, and RunMinimapAction moves the box later, when the pump
// takes that action. The hidden place lies 85 pixels right of and 85 pixels above the shown one.
constexpr int kShownX = 614, kShownY = 8, kHiddenX = 699, kHiddenY = -77;
// The corner button sits at the box's bottom left, which the hidden place leaves in the main
// window's top-right corner (23 × 13 pixels of the box stay on screen there).
constexpr float kCornerX = 1, kCornerY = kMinimapBoxH - 12, kCornerW = 20, kCornerH = 11;

void PlaceMinimapAt(bool shown) {
  MinimapX = shown ? kShownX : kHiddenX;
  MinimapY = shown ? kShownY : kHiddenY;
}

void DrawCornerButton() {
  ImGui::SetCursorPos(ImVec2(kCornerX, kCornerY));
  // The invisible button only handles clicks; its look is painted by hand below. The "##" prefix
  // gives it an ID with no visible label.
  if (ImGui::InvisibleButton("##Image1", ImVec2(kCornerW, kCornerH)))
    ui::QueueUiAction({"Image1", ""});
  // The button is recorded on every frame the box is drawn, clicked or not, so demos can find it
  // by name.
  ui::NoteLastDrawnControl("Image1");
  ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  // The button is active while the mouse is held on it, which gives it the darker fill.
  bool down = ImGui::IsItemActive();
  draw->AddRectFilled(min, max, down ? IM_COL32(40, 36, 30, 255) : IM_COL32(86, 74, 56, 255));
  draw->AddRect(min, max, IM_COL32(196, 170, 120, 255));
  // A small map sheet in the middle of the button.
  ImVec2 mid((min.x + max.x) / 2, (min.y + max.y) / 2);
  draw->AddRectFilled(ImVec2(mid.x - 4, mid.y - 2), ImVec2(mid.x + 4, mid.y + 3),
                      IM_COL32(214, 196, 150, 255));
}

}  // namespace

int MinimapX = 699, MinimapY = -77;
bool MinimapShown = false;
bool BorderPanelsVisible = false;

void PlaceMinimap() { PlaceMinimapAt(state::Options.ShowMinimap); }

// The decision comes from the current coordinates, not from the option: any place other than
// exactly (614, 8) counts as hidden, so the next click shows the box.
void ToggleMinimapPlace() { PlaceMinimapAt(!(MinimapX == kShownX && MinimapY == kShownY)); }

void HideBorderPanelsAndMinimap() {
  BorderPanelsVisible = false;
  MinimapShown = false;
}

void ShowBorderPanelsAndMinimap() {
  BorderPanelsVisible = true;
  MinimapShown = true;
}

void ResetMinimapState() {
  // These are the same start-up values as the definitions above.
  MinimapX = 699, MinimapY = -77;
  MinimapShown = BorderPanelsVisible = false;
}

void DrawMinimap() {
  if (!MinimapShown) return;
  // The padding change applies to this window only and is popped after End, so later panels keep
  // their own padding.
  ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
  if (ui::BeginPanel("Pminimap", static_cast<float>(MinimapX), static_cast<float>(MinimapY),
                     kMinimapBoxW, kMinimapBoxH)) {
    ImVec2 origin = ImGui::GetWindowPos();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    // A black backdrop fills the whole box, so any part the picture leaves uncovered shows black.
    draw->AddRectFilled(origin, ImVec2(origin.x + kMinimapBoxW, origin.y + kMinimapBoxH),
                        IM_COL32(0, 0, 0, 255));
    if (MinimapPicture) {
      ImGui::SetCursorPos(
          ImVec2(static_cast<float>(MinimapPictureLeft), static_cast<float>(MinimapPictureTop)));
      int w = platform::TextureWidth(MinimapPicture);
      int h = platform::TextureHeight(MinimapPicture);
      // The picture is drawn at its full texture size from its offset; whatever falls outside the
      // box is cut off by the window's bounds.
      platform::UiPicture(MinimapPicture, static_cast<float>(w), static_cast<float>(h));
    }
    // The hero's cell: 5 pixels at 10 + 5 × 7 from the picture's corner.
    ImVec2 mark(origin.x + 45, origin.y + 45);
    draw->AddRect(ImVec2(mark.x - 1, mark.y - 1), ImVec2(mark.x + 6, mark.y + 6),
                  IM_COL32(255, 40, 40, 255));
    DrawCornerButton();
  }
  // End is called whether or not BeginPanel returned true, as BeginPanel requires.
  ImGui::End();
  ImGui::PopStyleVar();
}

bool RunMinimapAction(const ui::UiAction& action) {
  // Only Image1 belongs to the box; any other action is handed back so the caller can try another
  // handler.
  if (action.control != "Image1") return false;
  ToggleMinimapPlace();
  return true;
}

}  // namespace world
