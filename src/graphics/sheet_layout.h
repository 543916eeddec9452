// The frame counts of the sprite sheets: what the game reads and what worldgen draws.
#pragma once

namespace graphics {

constexpr int kHeroFrames = 280;  // body, head and weapon sheets: 7 actions × 8 directions
constexpr int kNpcSheets = 53;
constexpr int kNpcFrames = 12;
constexpr int kMonsterSheets = 119;
constexpr int kMonsterFrames = 208;

}  // namespace graphics
