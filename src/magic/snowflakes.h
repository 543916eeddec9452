// The snowflakes of the snow spell, placed once at start.
#pragma once
#include <array>

namespace magic {

struct Snowflake {
  int X = 0, Y = 0;  // pixels in the view
  int Picture = 1;   // 1..3
};

extern std::array<Snowflake, 26> Snowflakes;  // 0..25

// Scatters the 26 snowflakes at random over the view.
void PlaceSnowflakes();

// Every snowflake back to the corner until PlaceSnowflakes scatters them (start-up, tests).
void ResetSnowflakes();

}  // namespace magic
