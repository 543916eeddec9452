// Key names and the held-key state, built only from InputEvent records.
#include "platform/input.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <unordered_set>

namespace platform {

namespace {

// Pairs a key with its demo-file spelling. KeyName reads this table from key to name, and
// KeyFromName reads it from name to key.
struct NamedKey {
  Key key;
  std::string_view name;
};

// Holds only keys outside the letter and digit ranges, which are worked out by arithmetic instead.
// Both lookups scan it in order, so the first entry whose name matches wins.
constexpr std::array kNamedKeys = {
    NamedKey{KeyBackspace, "Backspace"},
    NamedKey{KeyTab, "Tab"},
    NamedKey{KeyReturn, "Return"},
    NamedKey{KeyEscape, "Escape"},
    NamedKey{KeySpace, "Space"},
    NamedKey{KeyDelete, "Delete"},
    NamedKey{KeyInsert, "Insert"},
    NamedKey{KeyHome, "Home"},
    NamedKey{KeyPageUp, "PageUp"},
    NamedKey{KeyEnd, "End"},
    NamedKey{KeyPageDown, "PageDown"},
    NamedKey{KeyRight, "Right"},
    NamedKey{KeyLeft, "Left"},
    NamedKey{KeyDown, "Down"},
    NamedKey{KeyUp, "Up"},
    NamedKey{KeyKeypadEnter, "Keypad Enter"},
    NamedKey{KeyLeftCtrl, "Left Ctrl"},
    NamedKey{KeyLeftShift, "Left Shift"},
    NamedKey{KeyLeftAlt, "Left Alt"},
    NamedKey{KeyRightCtrl, "Right Ctrl"},
    NamedKey{KeyRightShift, "Right Shift"},
    NamedKey{KeyRightAlt, "Right Alt"},
    NamedKey{KeyF1, "F1"},
    NamedKey{KeyF2, "F2"},
    NamedKey{KeyF3, "F3"},
    NamedKey{KeyF4, "F4"},
    NamedKey{KeyF5, "F5"},
    NamedKey{KeyF6, "F6"},
    NamedKey{KeyF7, "F7"},
    NamedKey{KeyF8, "F8"},
    NamedKey{KeyF9, "F9"},
    NamedKey{KeyF10, "F10"},
    NamedKey{KeyF11, "F11"},
    NamedKey{KeyF12, "F12"},
};

// Letters and digits are named by their upper-case character; these are the same letters
// spelled out once so KeyName can return a view into static storage.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr std::string_view kDigits = "0123456789";

// Codes of the keys now down. A repeated KeyDown for a held key adds nothing, and one KeyUp lets
// it go.
std::unordered_set<int32_t> gHeldKeys;
// Indexed by MouseButton's value: Left is 0 and Right is 1.
bool gMouseHeld[2] = {false, false};
// Last position of any mouse event. ReleaseAllInput leaves it unchanged.
int gMouseX = 0, gMouseY = 0;

// Compares the lengths first, then each byte through tolower as unsigned char, since a negative
// char is outside tolower's range.
bool SameWithoutCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace

std::string_view KeyName(Key key) {
  // Letter codes run on from 'a', so the offset picks the upper-case letter: KeyC is 'c', offset
  // 2, giving "C". The view points into static storage and outlives the call.
  if (key >= KeyA && key <= KeyZ) return kLetters.substr(key - KeyA, 1);
  if (key >= Key0 && key <= Key9) return kDigits.substr(key - Key0, 1);
  for (const NamedKey& k : kNamedKeys)
    if (k.key == key) return k.name;
  return {};
}

std::optional<Key> KeyFromName(std::string_view name) {
  // A single character is upper-cased and mapped by range: "w" becomes 'W', 22 past 'A', so KeyA +
  // 22, which is KeyW. A single character outside both ranges falls through to the table.
  if (name.size() == 1) {
    char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return static_cast<Key>(KeyA + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<Key>(Key0 + (c - '0'));
  }
  for (const NamedKey& k : kNamedKeys)
    if (SameWithoutCase(k.name, name)) return k.key;
  return std::nullopt;
}

// Text and Close events change no state here.
void ApplyInputEvent(const InputEvent& event) {
  switch (event.kind) {
    case InputKind::KeyDown:
      gHeldKeys.insert(event.key);
      break;
    case InputKind::KeyUp:
      gHeldKeys.erase(event.key);
      break;
    case InputKind::MouseDown:
      gMouseHeld[static_cast<int>(event.button)] = true;
      gMouseX = event.x;
      gMouseY = event.y;
      break;
    case InputKind::MouseUp:
      gMouseHeld[static_cast<int>(event.button)] = false;
      gMouseX = event.x;
      gMouseY = event.y;
      break;
    case InputKind::MouseMove:
      gMouseX = event.x;
      gMouseY = event.y;
      break;
    case InputKind::Text:
    case InputKind::Close:
      break;
  }
}

bool IsKeyDown(Key key) { return gHeldKeys.count(key) != 0; }
bool IsMouseDown(MouseButton button) { return gMouseHeld[static_cast<int>(button)]; }
int MouseX() { return gMouseX; }
int MouseY() { return gMouseY; }

void ReleaseAllInput() {
  gHeldKeys.clear();
  gMouseHeld[0] = gMouseHeld[1] = false;
}

}  // namespace platform
