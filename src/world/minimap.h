// The minimap box (Pminimap) at the top right of the game screen: the current sub-map's picture
// placed so that the hero's cell lies under the box's centre marker. It and the border panels
// (the side bar) hide while a picture fills the screen.
#pragma once

namespace world {

constexpr int kMinimapBoxW = 100, kMinimapBoxH = 90;

extern int MinimapX, MinimapY;    // the minimap box in the main window
extern bool MinimapShown;         // hidden while a story or loading picture fills the screen
extern bool BorderPanelsVisible;  // the side bar with the panel buttons, hidden likewise

// Puts the minimap at its shown place (614, 8) or its hidden place (699, −77), by the option.
void PlaceMinimap();

// The border panels and the minimap box, hidden while a picture fills the screen (the loading
// picture, the story pictures) and shown again after it.
void HideBorderPanelsAndMinimap();
void ShowBorderPanelsAndMinimap();

// Draws the box at its place when shown (the interface pass).
void DrawMinimap();

// Back to the hidden places of start-up (start-up, tests).
void ResetMinimapState();

}  // namespace world
