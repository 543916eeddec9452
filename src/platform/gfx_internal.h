// Shared between the platform's drawing files only: the SDL objects behind the opaque types.
#pragma once
#include <SDL.h>

#include <string>

#include "platform/gfx.h"

namespace platform {

struct Texture {
  SDL_Texture* sdl = nullptr;
  int width = 0;
  int height = 0;
  bool target = false;  // can be drawn into
};

SDL_Renderer* Renderer();
SDL_Window* Window();

// Makes `texture` (null: the window) the renderer's target, switching only when it changes.
void UseTarget(Texture* texture);

// Wraps an SDL texture made elsewhere in the platform (text, interface) into a Texture.
Texture* AdoptTexture(SDL_Texture* sdl, bool target);

// Ctrl + "=" / Ctrl + "-": one scale step up or down (within what fits), noted for
// TakeWindowScaleChange.
void StepWindowScale(int step);

// Draws a line of text onto the window itself (the full-screen backdrop's label).
void DrawTextLineToWindow(const std::string& text, Colour colour, int x, int y);

}  // namespace platform
