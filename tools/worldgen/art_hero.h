// art_hero: the hero's paper-doll layers: the head sheet, the body sheets and the clothes' icon.
#pragma once
#include <vector>

#include "image_writer.h"
#include "offsets.h"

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

// The looks of the body sheets drawn so far: sheet 0 is the hero without armour, sheet 1 wears
// the plain cloth robe "布衣" (its Pic2).
enum class BodyLook { Bare, ClothRobe };

// Draws the 280 body frames of a look (legs, torso and arms, stepping, swinging and falling in
// time with the head sheet: the shoulders sit where each head frame expects them) and their
// offsets on the hero's cell.
FrameSheet DrawHeroBodies(BodyLook look);

// The item icon of the cloth robe: a folded robe, 30 x 30 on black.
Image DrawClothRobeIcon();
