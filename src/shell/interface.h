// The interface pass: the window's panels and modal boxes drawn with ImGui over the last frame.
// Drawing never runs game logic: a click becomes a queued action that the event pump runs after
// the frame, and every named control records where it was drawn so demos can click it by name.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell {

// Draws one interface frame into the window being composed (called by RepaintWindow).
void DrawInterfacePass();

// Begins a panel at a fixed place and size (no title bar, not movable or resizable); call
// ImGui::End() after it whatever it returns.
bool BeginPanel(const char* name, float x, float y, float width, float height);

// ---- named controls ------------------------------------------------------------------------

struct ControlRect {
  int x = 0, y = 0, width = 0, height = 0;
};

// Called while drawing: the control `name` is shown at this rectangle in this frame.
void NoteControl(std::string_view name, const ControlRect& rect);

// Called while drawing, right after an ImGui item: that item is the control `name`.
void NoteLastDrawnControl(const char* name);

// Where the control was shown in the last frame; nothing when it was not shown.
std::optional<ControlRect> FindControl(std::string_view name);

// A demo's `choose` line: the list or drop-down `control` selects the item with this text on
// its next frame, as if clicked.
void RequestChoice(std::string_view control, std::string_view item);

// Called by a list while drawing: the item text a demo asked it to select, once.
std::optional<std::string> TakeRequestedChoice(std::string_view control);

// ---- actions -------------------------------------------------------------------------------

// An action a control asked for while drawing (a click, a selection).
struct UiAction {
  std::string control;
  std::string value;
};

void QueueUiAction(UiAction action);

// Runs the queued actions in order (the event pump calls this after each interface frame);
// returns whether any ran, so the window can be shown again with their effect.
bool RunUiActions();

// ---- what the dump shows -------------------------------------------------------------------

// Control name → visible, for every panel of the window.
std::map<std::string, bool> PanelVisibility();


// What a control shows: the text of a label or text box, or the lines of a list.
struct ControlText {
  bool isList = false;
  std::vector<std::string> lines;
};

// Control name → what it shows, for every label, text box and list of the panels.
std::map<std::string, ControlText> ControlTexts();

}  // namespace shell
