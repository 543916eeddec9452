// Routing of input events to the game by screen.
#include "shell/window_input.h"

#include "shell/game_input.h"
#include "shell/shutdown.h"
#include "trade/trade_window.h"

namespace shell {

// The start value is the one screen on which Esc is ignored, and ResetWindowInputState sets it
// back.
Screen CurrentScreen = Screen::Starting;

void DispatchWindowInput(const platform::InputEvent& event) {
  using platform::InputKind;
  // Close is handled before any screen check, so the window can be closed during the opening
  // pictures too.
  if (event.kind == InputKind::Close) {
    // Over the trade window the close box ends the trade, as "结束交易" does.
    if (trade::TradeWindowIsOpen()) {
      trade::CloseTradeWindow();
      return;
    }
    AskToQuit();
    return;
  }
  if (event.kind == InputKind::KeyDown && event.key == platform::KeyEscape &&
      CurrentScreen != Screen::Starting) {
    AskToQuit();
    return;
  }
  // On Starting and Menu, every event other than Close and Esc is dropped here.
  if (CurrentScreen != Screen::World) return;
  switch (event.kind) {
    case InputKind::KeyDown:
      shell::OnGameKeyDown(event.key);
      break;
    case InputKind::KeyUp:
      shell::OnGameKeyUp(event.key);
      break;
    case InputKind::MouseDown:
      shell::OnGameMouseDown(event.button, event.x, event.y);
      break;
    case InputKind::MouseUp:
      shell::OnGameMouseUp(event.button, event.x, event.y);
      break;
    case InputKind::MouseMove:
      shell::OnGameMouseMove(event.x, event.y);
      break;
    // Text reaches no game handler; Close was taken above and is listed only so every kind is
    // covered.
    case InputKind::Text:
    case InputKind::Close:
      break;
  }
}

void ResetWindowInputState() { CurrentScreen = Screen::Starting; }

}  // namespace shell
