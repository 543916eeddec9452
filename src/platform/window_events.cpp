// SDL events → InputEvent. Key codes pass through unchanged: our Key values are SDL's.
#include "platform/window_events.h"

#include <SDL.h>

#include <algorithm>

#include "platform/gfx.h"
#include "platform/gfx_internal.h"

namespace platform {

// Each static_assert below stops the build if that Key differs from SDL's keycode, which Convert
// relies on when it casts keysym.sym straight to Key; only the listed keys are checked.
constexpr bool SameKey(Key ours, SDL_Keycode sdl) { return static_cast<int32_t>(ours) == sdl; }
static_assert(SameKey(KeyReturn, SDLK_RETURN));
static_assert(SameKey(KeyEscape, SDLK_ESCAPE));
static_assert(SameKey(KeySpace, SDLK_SPACE));
static_assert(SameKey(KeyA, SDLK_a));
static_assert(SameKey(KeyZ, SDLK_z));
static_assert(SameKey(Key0, SDLK_0));
static_assert(SameKey(Key9, SDLK_9));
static_assert(SameKey(KeyF1, SDLK_F1));
static_assert(SameKey(KeyF12, SDLK_F12));
static_assert(SameKey(KeyDelete, SDLK_DELETE));
static_assert(SameKey(KeyInsert, SDLK_INSERT));
static_assert(SameKey(KeyHome, SDLK_HOME));
static_assert(SameKey(KeyPageUp, SDLK_PAGEUP));
static_assert(SameKey(KeyEnd, SDLK_END));
static_assert(SameKey(KeyPageDown, SDLK_PAGEDOWN));
static_assert(SameKey(KeyUp, SDLK_UP));
static_assert(SameKey(KeyRight, SDLK_RIGHT));
static_assert(SameKey(KeyLeft, SDLK_LEFT));
static_assert(SameKey(KeyDown, SDLK_DOWN));
static_assert(SameKey(KeyKeypadEnter, SDLK_KP_ENTER));
static_assert(SameKey(KeyLeftCtrl, SDLK_LCTRL));
static_assert(SameKey(KeyLeftShift, SDLK_LSHIFT));
static_assert(SameKey(KeyLeftAlt, SDLK_LALT));
static_assert(SameKey(KeyRightCtrl, SDLK_RCTRL));
static_assert(SameKey(KeyRightShift, SDLK_RSHIFT));
static_assert(SameKey(KeyRightAlt, SDLK_RALT));
static_assert(SameKey(KeyBackspace, SDLK_BACKSPACE));
static_assert(SameKey(KeyTab, SDLK_TAB));

namespace {

// Ctrl + "=" (or "+") and Ctrl + "-": the window's scale, one step up or down; 0 otherwise.
int ScaleStep(const SDL_KeyboardEvent& key) {
  // KMOD_CTRL covers either Ctrl key, so left or right Ctrl with "=" gives +1; without Ctrl the
  // key goes on to the game as an ordinary press.
  if (!(key.keysym.mod & KMOD_CTRL)) return 0;
  switch (key.keysym.sym) {
    case SDLK_EQUALS:
    case SDLK_PLUS:
    case SDLK_KP_PLUS:
      return 1;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return -1;
    default:
      return 0;
  }
}

// Key, close and text events return from inside the switch, while mouse events break out of it so
// that their positions pass through WindowToGamePixels first.
std::optional<InputEvent> Convert(const SDL_Event& e) {
  InputEvent in;
  switch (e.type) {
    case SDL_QUIT:
      in.kind = InputKind::Close;
      return in;
    case SDL_WINDOWEVENT:
      // Of the window events only a close request matters; resizes, focus changes and the rest are
      // dropped.
      if (e.window.event != SDL_WINDOWEVENT_CLOSE) return std::nullopt;
      in.kind = InputKind::Close;
      return in;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return std::nullopt;  // held keys are state, not a stream of presses
      // The shortcut is swallowed on both press and release so the game never sees half of it, but
      // only the press changes the scale: Ctrl+"-" down calls StepWindowScale(-1), and its key-up
      // returns nothing.
      if (int step = ScaleStep(e.key)) {
        // The window's business, not the game's: the canvas and every position in it stay.
        if (e.type == SDL_KEYDOWN) StepWindowScale(step);
        return std::nullopt;
      }
      // An empty name marks a key the game has no use for, so it yields no event.
      if (KeyName(static_cast<Key>(e.key.keysym.sym)).empty()) return std::nullopt;
      in.kind = e.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp;
      in.key = static_cast<Key>(e.key.keysym.sym);
      return in;
    case SDL_MOUSEMOTION:
      in.kind = InputKind::MouseMove;
      in.x = e.motion.x;
      in.y = e.motion.y;
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // Middle and extra buttons are dropped.
      if (e.button.button != SDL_BUTTON_LEFT && e.button.button != SDL_BUTTON_RIGHT)
        return std::nullopt;
      in.kind = e.type == SDL_MOUSEBUTTONDOWN ? InputKind::MouseDown : InputKind::MouseUp;
      in.button = e.button.button == SDL_BUTTON_LEFT ? MouseButton::Left : MouseButton::Right;
      in.x = e.button.x;
      in.y = e.button.y;
      break;
    case SDL_TEXTINPUT:
      in.kind = InputKind::Text;
      in.text = e.text.text;
      return in;
    default:
      return std::nullopt;
  }
  // Only mouse events reach this line; their coordinates are converted in place.
  WindowToGamePixels(in.x, in.y);
  return in;
}

}  // namespace

// Skipped events do not end the call: it keeps polling until a usable event turns up or the queue
// is empty.
std::optional<InputEvent> PollWindowEvent() {
  SDL_Event e;
  while (SDL_PollEvent(&e))
    if (auto in = Convert(e)) return in;
  return std::nullopt;
}

std::optional<InputEvent> WaitWindowEvent(int64_t timeoutMs) {
  // Zero or a negative timeout never blocks.
  if (timeoutMs <= 0) return PollWindowEvent();
  SDL_Event e;
  // A short wait at most, so a signal's flag is read soon even where no event wakes the wait.
  constexpr int64_t kLongestWaitMs = 200;
  // A timeout of 1000 waits at most 200 ms, and one of 50 waits 50. The call can therefore return
  // nothing before timeoutMs has passed, so callers must call it again.
  if (SDL_WaitEventTimeout(&e, static_cast<int>(std::min(timeoutMs, kLongestWaitMs)))) {
    if (auto in = Convert(e)) return in;
  }
  // The wait timed out or woke on a skipped event; one poll still returns anything else that is
  // already queued.
  return PollWindowEvent();
}

// Events are dropped without being converted, so a Ctrl scale shortcut in the queue changes
// nothing either.
void DiscardWindowEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
  }
}

}  // namespace platform
