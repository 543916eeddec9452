// The minimap box (Pminimap) at the top right of the game screen: the current sub-map's picture
// placed so that the hero's cell lies under the box's centre marker. It and the border panels
// (the side bar) hide while a picture fills the screen.
#pragma once

#include "ui/controls.h"

namespace world {

constexpr int kMinimapBoxW = 100, kMinimapBoxH = 90;

extern int MinimapX, MinimapY;    // the minimap box in the main window
extern bool MinimapShown;         // hidden while a story or loading picture fills the screen
extern bool BorderPanelsVisible;  // the side bar with the panel buttons, hidden likewise

// Puts the minimap at its shown place (614, 8) or its hidden place (699, −77), by the option.
void PlaceMinimap();

// The box's corner button (Image1), the part of the box left on screen at the hidden place:
// moves the box to the shown place when it is elsewhere, else to the hidden place. The option
// and its file stay as they are.
void ToggleMinimapPlace();

// The border panels and the minimap box, hidden while a picture fills the screen (the loading
// picture, the story pictures) and shown again after it.
void HideBorderPanelsAndMinimap();
void ShowBorderPanelsAndMinimap();

// Draws the box at its place when shown (the interface pass).
void DrawMinimap();

// Runs a queued action of the box's controls; false when the control is not one of them.
bool RunMinimapAction(const ui::UiAction& action);

// Back to the hidden places of start-up (start-up, tests).
void ResetMinimapState();

}  // namespace world
