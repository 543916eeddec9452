// The snowflakes of the snow spell.
#include "magic/snowflakes.h"

#include "platform/rnd.h"

namespace magic {

std::array<Snowflake, 26> Snowflakes{};

void PlaceSnowflakes() {
  using platform::Rnd;
  for (Snowflake& s : Snowflakes) {
    s.X = static_cast<int>(Rnd() * 700) + 50;
    s.Y = static_cast<int>(Rnd() * 400) + 1;
    s.Picture = static_cast<int>(Rnd() * 3) + 1;
  }
}

void ResetSnowflakes() { Snowflakes = {}; }

}  // namespace magic
