// The panel toolkit: fixed panels, the registry of named controls, choices and queued actions.
#include "ui/controls.h"

#include <imgui.h>

#include <deque>
#include <map>

namespace ui {

namespace {

// Keeps the state that panels share between drawing and the event pump: the rectangles of named
// controls recorded during a frame, demo choice requests and their outcomes, and a first-in,
// first-out queue of actions that clicks produce. Drawing records controls into the current map,
// and EndControlFrame swaps that into the last-frame map, so FindControl answers from a finished
// frame and never from a half-drawn one. RequestChoice keeps one pending item per control, and a
// later request replaces an earlier one. A list uses the request through TakeRequestedChoice, and
// the result waits there until TakeChoiceOutcome reads it.
std::map<std::string, ControlRect, std::less<>> gShownNow;   // filled while drawing
std::map<std::string, ControlRect, std::less<>> gShownLast;  // the last finished frame
std::map<std::string, std::string, std::less<>> gChoices;    // requested, not yet drawn
std::map<std::string, ChoiceOutcome, std::less<>> gChoiceOutcomes;
std::deque<UiAction> gActions;

}  // namespace

// Only the current map is cleared, so the last frame's rectangles stay readable while this frame
// draws.
void BeginControlFrame() { gShownNow.clear(); }

// A swap rather than a copy: the previous last-frame map moves into gShownNow and is emptied by
// the next BeginControlFrame.
void EndControlFrame() { gShownLast.swap(gShownNow); }

bool BeginPanel(const char* name, float x, float y, float width, float height) {
  ImGui::SetNextWindowPos(ImVec2(x, y));
  ImGui::SetNextWindowSize(ImVec2(width, height));
  constexpr ImGuiWindowFlags kFixed =
      ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove |
      ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings |
      ImGuiWindowFlags_NoScrollbar | ImGuiWindowFlags_NoScrollWithMouse;
  return ImGui::Begin(name, nullptr, kFixed);
}

void NoteControl(std::string_view name, const ControlRect& rect) {
  // When a name is drawn twice in one frame, the later rectangle wins.
  gShownNow.insert_or_assign(std::string(name), rect);
}

void NoteLastDrawnControl(const char* name) {
  // Reads the item ImGui drew most recently, so this must follow that item directly; the float
  // coordinates are truncated to ints.
  ImVec2 min = ImGui::GetItemRectMin();
  ImVec2 size = ImGui::GetItemRectSize();
  NoteControl(name, {static_cast<int>(min.x), static_cast<int>(min.y), static_cast<int>(size.x),
                     static_cast<int>(size.y)});
}

std::optional<ControlRect> FindControl(std::string_view name) {
  // The std::less<> comparator lets a string_view be looked up without building a std::string.
  auto found = gShownLast.find(name);
  if (found == gShownLast.end()) return std::nullopt;
  return found->second;
}

void RequestChoice(std::string_view control, std::string_view item) {
  gChoices.insert_or_assign(std::string(control), std::string(item));
}

std::optional<size_t> TakeRequestedChoice(std::string_view control,
                                          const std::vector<std::string_view>& items) {
  auto found = gChoices.find(control);
  if (found == gChoices.end()) return std::nullopt;
  // The request is erased before matching, so it is used once whether or not the item is found,
  // and a refused request is not tried again on the next frame.
  std::string item = std::move(found->second);
  gChoices.erase(found);
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i] == item) {
      gChoiceOutcomes.insert_or_assign(std::string(control), ChoiceOutcome::Chosen);
      return i;
    }
  }
  // For example, a request for "Sword" on a list {"Axe", "Bow"} records NotHeld and selects
  // nothing.
  gChoiceOutcomes.insert_or_assign(std::string(control), ChoiceOutcome::NotHeld);
  return std::nullopt;
}

ChoiceOutcome TakeChoiceOutcome(std::string_view control) {
  auto found = gChoiceOutcomes.find(control);
  // Waiting means no list of this name has used a request since the last take, or none was ever
  // made.
  if (found == gChoiceOutcomes.end()) return ChoiceOutcome::Waiting;
  ChoiceOutcome outcome = found->second;
  gChoiceOutcomes.erase(found);
  return outcome;
}

void QueueUiAction(UiAction action) { gActions.push_back(std::move(action)); }

std::optional<UiAction> TakeNextUiAction() {
  if (gActions.empty()) return std::nullopt;
  // Actions run in the order they were queued.
  UiAction action = std::move(gActions.front());
  gActions.pop_front();
  return action;
}

void ResetControlsState() {
  gShownNow.clear();
  gShownLast.clear();
  gChoices.clear();
  gChoiceOutcomes.clear();
  gActions.clear();
}

}  // namespace ui
