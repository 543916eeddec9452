// The interface toolkit: Dear ImGui drawn by its SDL_Renderer back end, fed only from our own
// input records and the game clock (never the real mouse or clock behind our back), so demos
// drive panels and boxes exactly as a player does.
#pragma once
#include <cstdint>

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

struct Texture;

// Draws a picture as an interface item of the given size (a panel's own picture).
void UiPicture(Texture* texture, float width, float height);

// Whether the last frame's interface wants the mouse or keyboard for itself (a panel under the
// cursor, a focused text box), so the game must not act on that input.
bool UiWantsMouse();
bool UiWantsKeyboard();

}  // namespace platform
