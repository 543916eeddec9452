// The interface pass: the window's panels and modal boxes drawn with ImGui over the last frame.
// The panels themselves live beside the subsystems whose data they show; this pass calls them
// in drawing order, runs their queued actions and collects what the dump shows of them.
#pragma once
#include <map>
#include <string>

#include "ui/controls.h"

namespace shell {

// Draws one interface frame into the window being composed (called by RepaintWindow).
void DrawInterfacePass();

// Runs the queued actions in order (the event pump calls this after each interface frame);
// returns whether any ran, so the window can be shown again with their effect.
bool RunUiActions();

// The trade window took the menu's place or gave it back: the menu panel and the caption follow.
void FollowTradeWindow();

// ---- what the dump shows -------------------------------------------------------------------

// Control name → visible, for every panel of the window.
std::map<std::string, bool> PanelVisibility();

// Control name → what it shows, for every label, text box and list of the panels.
std::map<std::string, ui::ControlText> ControlTexts();

}  // namespace shell
