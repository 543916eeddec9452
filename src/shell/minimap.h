// The minimap box (Pminimap) at the top right of the game screen: the current sub-map's picture
// placed so that the hero's cell lies under the box's centre marker.
#pragma once

namespace shell {

constexpr int kMinimapBoxW = 100, kMinimapBoxH = 90;

// Draws the box at its place when shown (the interface pass).
void DrawMinimap();

}  // namespace shell
