// The snowflakes of the snow spell.
#include "magic/snowflakes.h"

#include <cmath>

#include "platform/rnd.h"

namespace magic {

std::array<Snowflake, 26> Snowflakes{};

void PlaceSnowflakes() {
  using platform::Rnd;
  for (Snowflake& s : Snowflakes) {
    s.Y = static_cast<int>(Rnd() * 400) + 1;
    s.X = static_cast<int>(Rnd() * 700) + 50;
    s.Picture = static_cast<int>(Rnd() * 3) + 1;
  }
}

namespace {

bool OneIn(int n) { return platform::Rnd() * n < 1; }

}  // namespace

bool MoveSnowflake(Snowflake& f) {
  using platform::Rnd;
  // Each chance is drawn only when its flake is out of the view on that side.
  bool restart = f.Y > 400 && OneIn(30);
  if (!restart) restart = f.X < 0 && OneIn(30);
  if (restart) {
    f.Y = 1;
    f.X = platform::RndBelow(900) + 10;
    f.Picture = platform::RndBelow(3) + 1;
    return false;
  }
  f.Y += 10;
  if (OneIn(50)) {
    f.X = static_cast<int>(std::nearbyint(f.X + Rnd() * 8));
  } else {
    f.X = static_cast<int>(std::nearbyint(f.X - Rnd() * 14));
  }
  return true;
}

void ResetSnowflakes() { Snowflakes = {}; }

}  // namespace magic
