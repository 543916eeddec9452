// Input as the game sees it: our own event records and the key and mouse state they build.
// Real window events and demo lines both become these records, so a demo drives the game
// exactly as a player does.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Key codes. The values equal SDL's keycodes (checked where SDL is included) so that the
// platform converts without a table; game code only ever names them through this header.
enum Key : int32_t {
  KeyNone = 0,
  KeyBackspace = 8,
  KeyTab = 9,
  KeyReturn = 13,
  KeyEscape = 27,
  KeySpace = 32,
  Key0 = '0',
  Key1,
  Key2,
  Key3,
  Key4,
  Key5,
  Key6,
  Key7,
  Key8,
  Key9,
  KeyA = 'a',
  KeyB,
  KeyC,
  KeyD,
  KeyE,
  KeyF,
  KeyG,
  KeyH,
  KeyI,
  KeyJ,
  KeyK,
  KeyL,
  KeyM,
  KeyN,
  KeyO,
  KeyP,
  KeyQ,
  KeyR,
  KeyS,
  KeyT,
  KeyU,
  KeyV,
  KeyW,
  KeyX,
  KeyY,
  KeyZ,
  KeyDelete = 127,
  KeyF1 = 0x4000003A,
  KeyF2,
  KeyF3,
  KeyF4,
  KeyF5,
  KeyF6,
  KeyF7,
  KeyF8,
  KeyF9,
  KeyF10,
  KeyF11,
  KeyF12,
  KeyInsert = 0x40000049,
  KeyHome,
  KeyPageUp,
  KeyEnd = 0x4000004D,
  KeyPageDown,
  KeyRight,
  KeyLeft,
  KeyDown,
  KeyUp,
  KeyKeypadEnter = 0x40000058,
  KeyLeftCtrl = 0x400000E0,
  KeyLeftShift,
  KeyLeftAlt,
  KeyRightCtrl = 0x400000E4,
  KeyRightShift,
  KeyRightAlt,
};

enum class MouseButton { Left, Right };

enum class InputKind { KeyDown, KeyUp, MouseDown, MouseUp, MouseMove, Text, Close };

// One input event. Positions are main-window pixels (722 × 448), whatever the program.
struct InputEvent {
  InputKind kind = InputKind::MouseMove;
  Key key = KeyNone;
  MouseButton button = MouseButton::Left;
  int x = 0, y = 0;
  std::string text;  // InputKind::Text: UTF-8 typed text
};

// The key's name as demo files write it ("W", "Return", "Left Shift", "F1"), or "" if the key
// has no name here.
std::string_view KeyName(Key key);

// The key of a name, compared without case; nothing for an unknown name.
std::optional<Key> KeyFromName(std::string_view name);

// Applies an event to the key and mouse state below.
void ApplyInputEvent(const InputEvent& event);

// State the game polls: held keys and buttons, last mouse position.
bool IsKeyDown(Key key);
bool IsMouseDown(MouseButton button);
int MouseX();
int MouseY();

// Lets go of every key and button (focus lost, a box closed over held keys, tests).
void ReleaseAllInput();

}  // namespace platform
