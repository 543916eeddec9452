// art_colour: the colour records every drawing and every look table speaks in; a leaf, so a
// table of looks needs no canvas.
#pragma once
#include <cstdint>

// A colour in 0..255 per channel.
struct Rgb {
  uint8_t R;
  uint8_t G;
  uint8_t B;
};

// Three cel-shading tones of one material, light from the upper left.
struct Tones {
  Rgb Light;
  Rgb Mid;
  Rgb Dark;
};
