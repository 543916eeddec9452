// Modal boxes: a message, an OK/Cancel question and a text input. A box does not return until
// it is answered; meanwhile the last frame stays on screen with the box over it, window events
// and timers keep running, and no game tick runs.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace shell {

// A box with OK, under the game's title or another.
void ShowMessageBox(std::string_view text, std::string_view title = {});

// A question with OK and Cancel; true for OK.
bool AskOkCancel(std::string_view text);

// An input box under the game's title or another; the typed text on OK, nothing on Cancel.
std::optional<std::string> AskText(std::string_view prompt, std::string_view initial = {},
                                   std::string_view title = {});

// True while a box is open (input then belongs to the box).
bool BoxIsOpen();

// How a box is answered when nobody can: headless play without a demo answers OK at once.
void SetBoxesAnswerThemselves(bool on);

// The answer a demo gives to the open box (`answer` lines).
struct BoxAnswer {
  bool ok = true;
  std::optional<std::string> text;
};

// Called by the interface pass: draws the open box, if any.
void DrawOpenBox();

// Called by the event pump for input that reaches an open box (Enter answers OK, Escape Cancel).
void OfferKeyToBox(int key);

}  // namespace shell
