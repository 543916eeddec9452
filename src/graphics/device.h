// The drawing device of the game: set-up, the floor canvas and menu surfaces, and the frame
// operations the composition uses.
#pragma once
#include <string>
#include <string_view>

#include "platform/gfx.h"

namespace graphics {

using platform::Colour;
using platform::Rect;
using platform::Texture;

extern Texture* FloorCanvas;       // 912 × 576: the view with margins, the floor is composed here
extern Texture* TitleSurface;      // 180 × 40, game pack entry 8
extern Texture* EmblemSurface;     // 190 × 190, game pack entry 7
extern platform::Colour HeroTint;  // colour of the living hero's layers
extern int PresentedFrames;        // frames shown since start (--timedemo)

// Opens the window, renderer, font and interface, and makes the floor canvas (black).
// Throws std::runtime_error when the platform cannot give them.
void SetUpDevice(const platform::VideoSettings& settings);

// Releases the canvases made by SetUpDevice and the menu surfaces.
void ReleaseDevice();

// Frame control. A frame is drawn into BackBuffer; Present shows it with the interface over it.
void Clear(Colour colour);
// Sets every pixel of a rectangle of the back buffer to `colour`.
void ClearRect(const Rect& rect, Colour colour);
void Present();

// Shows the last drawn frame again with the current interface over it (after input, in boxes).
void RepaintWindow();

// Draws text with the game font, its top-left corner at (left, top) of `rect`, not wrapped and
// not clipped (callers pass rectangles whose right may be left of their left).
void DrawText(std::string_view text, Colour colour, const Rect& rect);

// The hero's tint and the count of presented frames back to start (start-up, tests); the device's
// surfaces are released by ReleaseDevice.
void ResetDeviceState();

}  // namespace graphics
