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

// One frame of the snow for one flake. A flake below the view or past its left edge comes back
// at the top only now and then (1 in 30 a frame), so the snow thins and thickens; until then it
// keeps falling and drifting. True when the flake is to be drawn this frame (not when it just
// came back).
bool MoveSnowflake(Snowflake& flake);

// Every snowflake back to the corner until PlaceSnowflakes scatters them (start-up, tests).
void ResetSnowflakes();

}  // namespace magic
