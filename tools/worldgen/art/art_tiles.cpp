// art_tiles: floor tiles painted pixel by pixel: a ground's base texture repeats every tile,
// each tile adds its own variation that fades out toward the border, and small details (tufts,
// pebbles, ripples) stay clear of the border, so every tile of a ground joins every other.
#include "art/art_tiles.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "art/art_canvas.h"
#include "prng.h"

namespace {

constexpr int W = FloorTileWidth;
constexpr int H = FloorTileHeight;

// One value per pixel of a tile, row by row.
using Field = std::array<float, W * H>;

struct GroundLook {
  const char* Name;
  Tones Colours;    // the ramp a field value of -1 (Dark) .. 0 (Mid) .. +1 (Light) maps onto
  float Base;       // strength of the shared texture
  float Variation;  // strength of the tile's own texture
};

GroundLook GetGroundLook(Ground ground) {
  switch (ground) {
    case Ground::Dirt:
      return {"dirt", {{172, 138, 98}, {138, 104, 70}, {100, 74, 50}}, 0.55f, 0.35f};
    case Ground::Grass:
      return {"grass", {{122, 172, 76}, {80, 138, 58}, {50, 100, 44}}, 0.5f, 0.35f};
    case Ground::Sand:
      return {"sand", {{238, 222, 178}, {214, 192, 142}, {182, 158, 110}}, 0.45f, 0.3f};
    case Ground::Cave:
      return {"cave", {{122, 128, 140}, {88, 92, 106}, {58, 62, 74}}, 0.55f, 0.35f};
    case Ground::Brick:
      return {"brick", {{186, 158, 128}, {152, 124, 100}, {118, 94, 78}}, 0.25f, 0.2f};
    case Ground::Wood:
      return {"wood", {{164, 116, 74}, {130, 88, 54}, {94, 60, 38}}, 0.45f, 0.45f};
    case Ground::Swamp:
      return {"swamp", {{106, 114, 66}, {78, 88, 50}, {50, 60, 36}}, 0.55f, 0.4f};
    case Ground::Water:
      return {"water", {{108, 162, 214}, {62, 118, 184}, {40, 84, 150}}, 0.45f, 0.3f};
  }
  return GetGroundLook(Ground::Dirt);
}

float Smooth(float t) { return t * t * (3 - 2 * t); }

// Adds value noise on a lattice of stepX x stepY pixels that wraps at the tile's edges, so the
// result repeats every tile. The steps divide the tile's size.
void AddWrappedNoise(Field& field, Prng& prng, int stepX, int stepY, float amplitude) {
  const int nx = W / stepX, ny = H / stepY;
  std::vector<float> lattice(static_cast<size_t>(nx) * ny);
  for (float& value : lattice) value = static_cast<float>(NextRange(prng, -1, 1));
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int ix = x / stepX, iy = y / stepY;
      const float tx = Smooth(static_cast<float>(x % stepX) / stepX);
      const float ty = Smooth(static_cast<float>(y % stepY) / stepY);
      auto at = [&](int i, int j) { return lattice[(j % ny) * nx + (i % nx)]; };
      const float top = at(ix, iy) + (at(ix + 1, iy) - at(ix, iy)) * tx;
      const float bottom = at(ix, iy + 1) + (at(ix + 1, iy + 1) - at(ix, iy + 1)) * tx;
      field[y * W + x] += amplitude * (top + (bottom - top) * ty);
    }
}

// 0 on the border pixels, rising to 1 six pixels in: what a tile may change of its ground.
float GetInteriorWeight(int x, int y) {
  const int edge = std::min(std::min(x, W - 1 - x), std::min(y, H - 1 - y));
  return Smooth(std::min(1.0f, edge / 6.0f));
}

Rgb Mix(Rgb a, Rgb b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto channel = [t](uint8_t p, uint8_t q) {
    return static_cast<uint8_t>(std::lround(p + (q - p) * t));
  };
  return {channel(a.R, b.R), channel(a.G, b.G), channel(a.B, b.B)};
}

Rgb Ramp(const Tones& tones, float value) {
  return value < 0 ? Mix(tones.Mid, tones.Dark, -value) : Mix(tones.Mid, tones.Light, value);
}

// The texture every tile of a ground shares.
Field MakeBaseField(Ground ground, uint64_t seed) {
  const GroundLook look = GetGroundLook(ground);
  Prng prng = SeedPrng(seed, (std::string("floor-base-") + look.Name).c_str());
  Field field{};
  switch (ground) {
    case Ground::Wood:  // long grain along the planks
      AddWrappedNoise(field, prng, 16, 2, look.Base);
      AddWrappedNoise(field, prng, 6, 1, look.Base * 0.4f);
      break;
    case Ground::Water:  // slow swells lying across the view
      AddWrappedNoise(field, prng, 16, 8, look.Base);
      AddWrappedNoise(field, prng, 8, 2, look.Base * 0.5f);
      break;
    default:
      AddWrappedNoise(field, prng, 8, 8, look.Base);
      AddWrappedNoise(field, prng, 4, 4, look.Base * 0.55f);
      AddWrappedNoise(field, prng, 2, 2, look.Base * 0.3f);
      break;
  }
  return field;
}

// ---- Details, drawn only inside the border band so they never meet a neighbour -------------

constexpr int Margin = 3;

int InteriorX(Prng& prng, int width = 1) { return NextInt(prng, Margin, W - 1 - Margin - width); }
int InteriorY(Prng& prng, int height = 1) { return NextInt(prng, Margin, H - 1 - Margin - height); }

// A pebble: lit on its upper left, shaded on its lower right, with a shadow pixel below.
void PaintPebble(Image& image, Prng& prng, const Tones& stone) {
  const int x = InteriorX(prng, 3), y = InteriorY(prng, 3);
  const int w = NextInt(prng, 2, 3), h = 2;
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx)
      PutPixel(image, x + dx, y + dy,
               dx + dy == 0 ? stone.Light : (dy == h - 1 ? stone.Dark : stone.Mid));
  PutPixel(image, x + w, y + h, Mix(stone.Dark, Outline, 0.4f));
}

void PaintGrassBlades(Image& image, Prng& prng, const Tones& green) {
  const int blades = NextInt(prng, 12, 22);
  for (int i = 0; i < blades; ++i) {
    const int x = InteriorX(prng, 2), y = InteriorY(prng, 4);
    const int height = NextInt(prng, 2, 4);
    const int lean = NextInt(prng, -1, 1);
    for (int k = 0; k < height; ++k) {
      const int px = x + (k == 0 ? lean : 0);
      PutPixel(image, px, y + k, k == 0 ? green.Light : (k == height - 1 ? green.Dark : green.Mid));
    }
  }
}

void PaintFlowers(Image& image, Prng& prng) {
  const Rgb petals[] = {{246, 240, 220}, {250, 214, 90}, {226, 128, 160}};
  const Rgb petal = petals[NextInt(prng, 0, 2)];
  const int count = NextInt(prng, 2, 4);
  for (int i = 0; i < count; ++i) {
    const int x = InteriorX(prng, 3), y = InteriorY(prng, 3);
    PutPixel(image, x + 1, y, petal);
    PutPixel(image, x, y + 1, petal);
    PutPixel(image, x + 2, y + 1, petal);
    PutPixel(image, x + 1, y + 2, Mix(petal, Outline, 0.3f));
    PutPixel(image, x + 1, y + 1, {236, 180, 60});
  }
}

void PaintSpeckles(Image& image, Prng& prng, const Tones& tones, int count) {
  for (int i = 0; i < count; ++i)
    PutPixel(image, InteriorX(prng), InteriorY(prng),
             NextInt(prng, 0, 1) ? tones.Light : tones.Dark);
}

// A short wave: a lit arc over a shaded one (sand ripples, water wavelets).
void PaintRipple(Image& image, Prng& prng, Rgb light, Rgb dark) {
  const int width = NextInt(prng, 4, 8);
  const int x = InteriorX(prng, width), y = InteriorY(prng, 2);
  for (int k = 0; k < width; ++k) {
    const int lift = (k == 0 || k == width - 1) ? 1 : 0;
    PutPixel(image, x + k, y + lift, light);
    PutPixel(image, x + k, y + lift + 1, dark);
  }
}

// A crack in rock: a dark wandering line with its lower lip catching the light.
void PaintCrack(Image& image, Prng& prng, const Tones& rock) {
  int x = InteriorX(prng, 2), y = InteriorY(prng, 2);
  const int length = NextInt(prng, 5, 12);
  const int dx = NextInt(prng, 0, 1) ? 1 : -1;
  for (int k = 0; k < length; ++k) {
    PutPixel(image, x, y, Mix(rock.Dark, Outline, 0.5f));
    PutPixel(image, x, y + 1, rock.Light);
    x += dx;
    if (NextInt(prng, 0, 2) == 0) y += NextInt(prng, 0, 1) ? 1 : -1;
    if (x < Margin || x >= W - Margin || y < Margin || y >= H - Margin - 1) break;
  }
}

void PaintBubble(Image& image, Prng& prng, const Tones& tones) {
  const int x = InteriorX(prng, 3), y = InteriorY(prng, 3);
  PutPixel(image, x + 1, y, tones.Light);
  PutPixel(image, x, y + 1, tones.Light);
  PutPixel(image, x + 2, y + 1, tones.Dark);
  PutPixel(image, x + 1, y + 2, tones.Dark);
}

// ---- Patterned grounds ------------------------------------------------------------------------

// Bricks of 24 x 8 in running bond: the pattern repeats every 48 x 32. Bricks that cross the
// tile's edge take their shade from the ground, so both halves agree; whole bricks take the
// tile's own.
void PaintBricks(Image& image, const Field& field, Prng& ground, Prng& tile, const Tones& tones) {
  constexpr Rgb Mortar{112, 104, 94};
  float shades[4][2];
  for (int row = 0; row < 4; ++row)
    for (int column = 0; column < 2; ++column) {
      const bool crossing = row % 2 == 1 && column == 0;
      const float groundShade = static_cast<float>(NextRange(ground, -0.35, 0.35));
      const float tileShade = static_cast<float>(NextRange(tile, -0.35, 0.35));
      shades[row][column] = crossing ? groundShade : tileShade;
    }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int row = y / 8, inRow = y % 8;
      const int shifted = x + (row % 2) * 12;
      const int inBrick = shifted % 24, column = (shifted / 24) % 2;
      const float value = field[y * W + x];
      Rgb colour;
      if (inRow == 7 || inBrick == 23)
        colour = Mix(Mortar, tones.Dark, 0.3f + value);
      else if (inRow == 0 || inBrick == 0)
        colour = Ramp(tones, 0.7f + value * 0.5f);  // the lit top and left faces
      else if (inRow == 6 || inBrick == 22)
        colour = Ramp(tones, -0.6f + value * 0.5f);
      else
        colour = Ramp(tones, shades[row][column] + value);
      PutPixel(image, x, y, colour);
    }
}

// Planks 8 pixels wide running across the view, a dark gap under each; each tile puts its own
// butt joints inside.
void PaintPlanks(Image& image, const Field& field, Prng& tile, const Tones& tones) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const float value = field[y * W + x];
      const int inRow = y % 8;
      Rgb colour = Ramp(tones, value);
      if (inRow == 7) colour = Mix(tones.Dark, Outline, 0.45f);
      if (inRow == 0) colour = Ramp(tones, 0.5f + value * 0.5f);
      PutPixel(image, x, y, colour);
    }
  for (int row = 0; row < 4; ++row) {
    if (NextInt(tile, 0, 2) == 0) continue;
    const int x = NextInt(tile, 8, W - 9);
    for (int y = row * 8; y < row * 8 + 7; ++y) {
      PutPixel(image, x, y, Mix(tones.Dark, Outline, 0.45f));
      PutPixel(image, x + 1, y, tones.Light);
    }
  }
}

}  // namespace

Ground GetTileGround(int tile) {
  struct Band {
    int First, Last;
    Ground Shows;
  };
  static constexpr Band Bands[] = {
      {1, 15, Ground::Dirt},     {16, 75, Ground::Grass},   {76, 95, Ground::Sand},
      {96, 104, Ground::Grass},  {105, 105, Ground::Dirt},  {106, 109, Ground::Grass},
      {110, 110, Ground::Dirt},  {111, 114, Ground::Grass}, {115, 139, Ground::Cave},
      {140, 155, Ground::Brick}, {156, 159, Ground::Wood},  {160, 160, Ground::Swamp},
      {165, 165, Ground::Swamp}, {170, 170, Ground::Swamp}, {175, 175, Ground::Swamp},
      {161, 174, Ground::Dirt},  {176, 199, Ground::Wood},  {200, 204, Ground::Water},
      {205, 213, Ground::Sand},  {214, 218, Ground::Water}, {219, 230, Ground::Cave},
  };
  for (const Band& band : Bands)
    if (tile >= band.First && tile <= band.Last) return band.Shows;
  return Ground::Dirt;
}

namespace {

// Draws a tile over its ground's shared texture.
Image DrawTileOver(int tile, Field field, uint64_t seed) {
  const Ground ground = GetTileGround(tile);
  const GroundLook look = GetGroundLook(ground);
  const Tones& tones = look.Colours;
  Prng prng = SeedPrng(seed, ("floor-tile-" + std::to_string(tile)).c_str());
  Field own{};
  AddWrappedNoise(own, prng, 8, 8, look.Variation);
  AddWrappedNoise(own, prng, 4, 4, look.Variation * 0.5f);
  // Deep water darkens toward the middle of its tile, never at the border.
  const float deepening = (tile >= 214 && tile <= 218) ? -0.35f : 0.0f;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      field[y * W + x] += GetInteriorWeight(x, y) * (own[y * W + x] + deepening);

  Image image = MakeImage(W, H);
  switch (ground) {
    case Ground::Brick: {
      Prng groundPrng = SeedPrng(seed, "floor-bricks");
      PaintBricks(image, field, groundPrng, prng, tones);
      return image;
    }
    case Ground::Wood:
      PaintPlanks(image, field, prng, tones);
      return image;
    default:
      break;
  }
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) PutPixel(image, x, y, Ramp(tones, field[y * W + x]));
  switch (ground) {
    case Ground::Grass:
      PaintGrassBlades(image, prng, tones);
      if (NextInt(prng, 0, 4) == 0) PaintFlowers(image, prng);
      break;
    case Ground::Dirt:
      for (int i = NextInt(prng, 1, 4); i > 0; --i)
        PaintPebble(image, prng, {{190, 178, 160}, {146, 134, 118}, {96, 86, 76}});
      PaintSpeckles(image, prng, tones, 10);
      break;
    case Ground::Sand:
      PaintSpeckles(image, prng, tones, 16);
      for (int i = NextInt(prng, 0, 2); i > 0; --i)
        PaintRipple(image, prng, tones.Light, tones.Dark);
      break;
    case Ground::Cave:
      for (int i = NextInt(prng, 1, 2); i > 0; --i) PaintCrack(image, prng, tones);
      for (int i = NextInt(prng, 0, 3); i > 0; --i) PaintPebble(image, prng, tones);
      break;
    case Ground::Swamp:
      for (int i = NextInt(prng, 2, 5); i > 0; --i) PaintBubble(image, prng, tones);
      PaintSpeckles(image, prng, {{130, 142, 70}, tones.Mid, {40, 46, 30}}, 12);
      break;
    case Ground::Water:
      for (int i = NextInt(prng, 2, 4); i > 0; --i)
        PaintRipple(image, prng, {170, 206, 236}, tones.Dark);
      break;
    case Ground::Brick:
    case Ground::Wood:
      break;
  }
  return image;
}

}  // namespace

Image DrawFloorTile(int tile, uint64_t seed) {
  return DrawTileOver(tile, MakeBaseField(GetTileGround(tile), seed), seed);
}

std::vector<Image> DrawFloorTiles(uint64_t seed) {
  // The shared textures are made once per ground, not once per tile.
  std::vector<std::pair<Ground, Field>> bases;
  std::vector<Image> tiles;
  tiles.reserve(FloorTileCount);
  for (int tile = 1; tile <= FloorTileCount; ++tile) {
    const Ground ground = GetTileGround(tile);
    auto base = std::find_if(bases.begin(), bases.end(),
                             [ground](const auto& b) { return b.first == ground; });
    if (base == bases.end())
      base = bases.insert(bases.end(), {ground, MakeBaseField(ground, seed)});
    tiles.push_back(DrawTileOver(tile, base->second, seed));
  }
  return tiles;
}
