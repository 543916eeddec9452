// Drawing a finished ImGui frame into the current render target.
#pragma once

struct ImDrawData;

namespace platform {

// Draws ImGui's frame as its SDL_Renderer back end would, with solid rectangles filled.
void DrawUiFrame(ImDrawData* data);

}  // namespace platform
