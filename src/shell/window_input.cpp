// Routing of input events to the game by screen.
#include "shell/window_input.h"

#include "shell/dialogs.h"
#include "shell/shutdown.h"
#include "sim/player.h"

namespace shell {

Screen CurrentScreen = Screen::Starting;

void AskToQuit() {
  if (AskOkCancel("确实要退出游戏吗？")) Shutdown(kExitNormal);
}

void DispatchWindowInput(const platform::InputEvent& event) {
  using platform::InputKind;
  if (event.kind == InputKind::Close) {
    AskToQuit();
    return;
  }
  if (event.kind == InputKind::KeyDown && event.key == platform::KeyEscape &&
      CurrentScreen != Screen::Starting) {
    AskToQuit();
    return;
  }
  if (CurrentScreen != Screen::World) return;
  switch (event.kind) {
    case InputKind::KeyDown:
      sim::OnGameKeyDown(event.key);
      break;
    case InputKind::KeyUp:
      sim::OnGameKeyUp(event.key);
      break;
    case InputKind::MouseDown:
      sim::OnGameMouseDown(event.button, event.x, event.y);
      break;
    case InputKind::MouseUp:
      sim::OnGameMouseUp(event.button, event.x, event.y);
      break;
    case InputKind::MouseMove:
      sim::OnGameMouseMove(event.x, event.y);
      break;
    case InputKind::Text:
    case InputKind::Close:
      break;
  }
}

}  // namespace shell
