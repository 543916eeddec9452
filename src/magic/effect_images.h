// The picture sets of the skill effects: set n is "\date\mgc\<n>\" with frames 1..count and an
// offset file "xy.txt" of one X, Y pair per frame (set 10, the snowflakes, has none). Each set is
// read completely the first time it is drawn and kept until the graphics are released.
#pragma once
#include <string_view>
#include <vector>

#include "graphics/pack.h"
#include "platform/gfx.h"

namespace magic {

// Frames of effect set n (0 for a number that names no set).
int EffectSetFrameCount(int set);

// Reads an offset file's text: numbers separated by commas or line ends, each cut to its whole
// part, taken in pairs. Stops at the first item that is not a number; a lone last number is
// dropped. At most `frames` pairs are kept.
std::vector<graphics::Offset> ParseEffectOffsets(std::string_view text, int frames);

// Draws frame `frame` of set `set` with its top-left at (x, y) plus the frame's offsets, in white
// at `alpha` (clamped to 0..255; fading effects pass less than 255).
// Nothing for a frame outside the set, a picture that could not be read, or a frame the offset
// file gives no offsets for (a short offset file draws what it has, logged once per set).
void DrawEffectFrame(int set, int frame, int x, int y, int alpha = 255);

// True once set n was read (tests).
bool EffectSetLoaded(int set);

// Releases every effect picture and forgets what was read (before the video closes, tests).
void ReleaseEffectImages();

}  // namespace magic
