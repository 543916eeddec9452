// The game's one text font (a Song/Ming face at 12 px, the size of a 9-point Windows font)
// and the text drawing built on it.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/gfx.h"

namespace platform {

// The font file to use: found through fontconfig (a CJK Ming/Song face), else at the known
// Debian path. Empty when none is installed.
std::filesystem::path FindGameFontFile();

// Opens the font (needs open video). Throws std::runtime_error naming the cause when no usable
// font is installed.
void OpenGameFont();
void CloseGameFont();

// Draws one line of UTF-8 text into BackBuffer with its top-left at (x, y), not wrapped.
void DrawTextLine(std::string_view text, Colour colour, int x, int y);

// Width in pixels of a line of text in the game font.
int TextLineWidth(std::string_view text);

// Number of pictures in the text cache (benchmarks).
int TextCacheSize();

}  // namespace platform
