// The interface toolkit: Dear ImGui drawn by its SDL_Renderer back end, fed only from our own
// input records and the game clock (never the real mouse or clock behind our back), so demos
// drive panels and boxes exactly as a player does.
#pragma once
#include <cstdint>

#include "platform/gfx.h"
#include "platform/input.h"

namespace platform {

// Creates the interface context and its font (the game font's Chinese glyphs). Needs open video
// and font; throws std::runtime_error on failure.
void OpenUi();
void CloseUi();
bool UiIsOpen();

// Passes one input event to the interface (mouse, keys, typed text).
void FeedUiEvent(const InputEvent& event);

// Starts an interface frame at game time `nowMs`; panels are then drawn with ImGui calls.
void BeginUiFrame(int64_t nowMs);

// Ends the frame and draws it into the window canvas (between BeginWindowComposition and
// FinishWindowComposition).
void EndUiFrame();

// Draws a picture as an interface item of the given size (a panel's own picture), each pixel
// multiplied by the tint (white leaves it as it is).
void UiPicture(Texture* texture, float width, float height, Colour tint = {255, 255, 255});

// A picture button: `up` while released, `down` while the left button holds it (`up` again when
// `down` is null). Returns what the mouse did to it in this frame.
struct UiButtonEvents {
  bool pressed = false;   // the left button went down on it
  bool released = false;  // the left button came up after pressing it, over it or not
  bool over = false;      // the release happened over the button (a click)
};
UiButtonEvents UiPictureButton(const char* id, Texture* up, Texture* down, float width,
                               float height, Colour tint = {255, 255, 255});

// Whether the last frame's interface wants the mouse or keyboard for itself (a panel under the
// cursor, a focused text box), so the game must not act on that input.
bool UiWantsMouse();
bool UiWantsKeyboard();

}  // namespace platform
