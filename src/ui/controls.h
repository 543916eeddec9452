// The panel toolkit every panel uses: fixed panels, the registry of named controls that demos
// click by name, requested choices and the queue of actions that clicks become. Drawing never
// runs game logic: a click is queued here and the event pump runs it after the frame.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ui {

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

// Called by a list or drop-down while drawing, with the texts of its items in order: the place
// of the item a demo asked it to select, once. When the list holds no item of that text it
// selects nothing and the request is refused (see TakeChoiceOutcome).
std::optional<size_t> TakeRequestedChoice(std::string_view control,
                                          const std::vector<std::string_view>& items);

// What became of the request for `control` once a frame was drawn: chosen, refused because the
// list holds no such item, or still waiting because the list was not drawn. Forgets the request
// unless it is still waiting.
enum class ChoiceOutcome { Chosen, NotHeld, Waiting };
ChoiceOutcome TakeChoiceOutcome(std::string_view control);

// ---- actions -------------------------------------------------------------------------------

// An action a control asked for while drawing (a click, a selection).
struct UiAction {
  std::string control;
  std::string value;
};

void QueueUiAction(UiAction action);

// The interface pass brackets each frame's drawing with these, so FindControl answers from the
// last finished frame.
void BeginControlFrame();
void EndControlFrame();

// Takes the oldest queued action; nothing when the queue is empty.
std::optional<UiAction> TakeNextUiAction();

// What a control shows: the text of a label or text box, or the lines of a list.
struct ControlText {
  bool isList = false;
  std::vector<std::string> lines;
};

// Forgets the controls shown, the requested choices and the queued actions (start-up, tests).
void ResetControlsState();

}  // namespace ui
