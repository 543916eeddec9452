// art_hero: the hero's paper-doll sheet layout and its head sheet; the body, weapon and
// transformation sheets (art_armour, art_weapons, art_forms) share its frames and its rig.
#pragma once
#include <cstddef>
#include <functional>
#include <vector>

#include "output/image_writer.h"
#include "output/offsets.h"

// The hero's animations, in sheet order.
enum class HeroAction { Stand, Walk, Run, Attack, Cast, Hit, Die };

// Every hero layer sheet has 280 frames laid out by action, then direction, then step.
constexpr int HeroFrameCount = graphics::kHeroFrames;

// Steps per direction of an action (Stand 4, Walk/Run/Attack/Cast 6, Hit 3, Die 4).
int GetHeroStepCount(HeroAction action);

// The 1-based frame number of an action's step s (1..steps) facing direction d (0..7,
// clockwise from north: 0 up, 2 right, 4 down, 6 left).
int GetHeroFrame(HeroAction action, int direction, int step);

// A drawn sheet: Pictures[k] is frame k+1; Offsets[k] places it on the hero's cell.
struct FrameSheet {
  std::vector<Image> Pictures;
  std::vector<FrameOffset> Offsets;
};

// Draws the 280 head frames (hair with topknot, face turned by direction, bobbing, leaning
// and sinking with the action) and their offsets on top of a body whose shoulders are 48
// pixels above the feet.
FrameSheet DrawHeroHeads();

// Runs draw(i) for i in [0, count) on a few threads and returns the sheets in that order; each
// result lands in its own place, so the output is the same whatever the threads' timing. An
// exception thrown by a draw is thrown again here.
std::vector<FrameSheet> DrawSheetsInParallel(size_t count,
                                             const std::function<FrameSheet(size_t)>& draw);
