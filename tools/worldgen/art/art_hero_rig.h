// art_hero_rig: the hero's skeleton in every frame, shared by the layers that must line up (the
// body, armour, weapon and transformation sheets), and the sheet drawer that turns a painter of
// one pose into 280 cropped frames with their offsets.
#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "art/art_canvas.h"
#include "art/art_hero.h"

// A point or a vector in canvas pixels.
struct RigPoint {
  double X, Y;
};

RigPoint Plus(RigPoint a, RigPoint b);
RigPoint Minus(RigPoint a, RigPoint b);
RigPoint Times(RigPoint a, double s);
RigPoint Between(RigPoint a, RigPoint b, double t);

// Every action, in sheet order.
extern const HeroAction AllHeroActions[7];

// How the head is held in one frame; the body's shoulders follow its Dx, Dy.
struct HeadPose {
  double Yaw;   // radians; 0 faces the viewer (south), +pi/2 faces east
  double Nod;   // radians; positive looks down
  double Roll;  // radians in the screen plane; positive tips the crown to the right
  int Dx, Dy;   // pixels the head moves from its standing place
};
HeadPose GetHeadPose(HeroAction action, int direction, int step);

// The standing shoulders are this far above the feet; the head sheet sits on them.
constexpr double ShoulderHeight = 48;

// The skeleton of one frame, relative to the feet's place on the ground (0, 0).
// Invariant: Shoulders is where the head frame of the same action, direction and step expects
// the neck, so every layer drawn from one rig lines up with the head.
struct HeroRig {
  RigPoint Feet, Hips, Waist, Shoulders;
  RigPoint Up;      // unit vector feet to shoulders (tips over in a fall)
  RigPoint Across;  // unit vector across the body: screen right while upright
  RigPoint Facing;  // the facing on the ground, foreshortened by the view
  RigPoint Right;   // the hero's right hand side on the ground, foreshortened
  double HalfWidth; // half the shoulders' width on screen
  RigPoint Foot[2];      // 0 right, 1 left
  RigPoint Shoulder[2];  // shoulder joints
  RigPoint Hand[2];      // 0 the right hand, which holds the weapon
  bool ArmBehind[2];     // the arm is on the far side of the torso
  bool Back;             // seen from behind: no collar, face or chest details
};
HeroRig GetHeroRig(HeroAction action, int direction, int step);

// A point `forward` along the facing, `right` to the hero's right and `up` above `from`.
RigPoint RigOffset(const HeroRig& rig, RigPoint from, double forward, double right, double up);

// How the weapon is held: its grip and the screen vector of one pixel of its length from the
// grip toward its point (shorter than 1 where it points toward or away from the viewer).
struct WeaponHold {
  RigPoint Grip;
  RigPoint Along;
  bool Lying;  // dropped on the ground by the dying hero
};
// `upright` weapons (staffs) are carried standing, point up; blades hang point down.
WeaponHold GetWeaponHold(HeroAction action, int direction, int step, bool upright);

// ---- Painting helpers -------------------------------------------------------------------------

// A thick stroke shaded across in a material's tones.
void StrokeLimb(cairo_t* cr, RigPoint from, RigPoint to, double width, const Tones& tones);

// A quadrilateral across the body axis: `top` and `bottom` centres, each `half` wide to each side.
void FillBand(cairo_t* cr, const HeroRig& rig, RigPoint top, double topHalf, RigPoint bottom,
              double bottomHalf, const Tones& tones);

// Three cel tones in an ellipse (the lighter pushed toward the upper-left light), rimmed.
void FillCelBlob(cairo_t* cr, RigPoint centre, double rx, double ry, const Tones& tones,
                 double rimWidth);

// A stroke in `colour` with a near-black rim one pixel wide on each side.
void StrokeRimmed(cairo_t* cr, RigPoint a, RigPoint b, double width, Rgb colour);

// Crops a sprite to what was drawn (at least one pixel), returning the crop's top-left.
Image CropToShape(const Image& image, int& left, int& top);

// ---- Sheets -----------------------------------------------------------------------------------

// The canvas one frame is painted on, and where the feet stand on it.
struct RigCanvas {
  int Width, Height;
  RigPoint Feet;
  double Shadow = 0;  // half-width of a dithered ground shadow under the feet; 0 for none
};
constexpr RigCanvas BodyCanvas{120, 100, {60, 88}};

// Materials the rig's figures share, hero forms and monster people alike.
constexpr Tones BoneTones{{246, 240, 222}, {210, 200, 176}, {142, 130, 108}};
constexpr Tones HornTones{{240, 226, 190}, {190, 168, 120}, {120, 100, 70}};
constexpr Tones SootTones{{96, 92, 104}, {60, 58, 68}, {36, 34, 42}};

// Paints one frame: the cairo context is translated so (0, 0) is the feet.
using RigPainter = std::function<void(cairo_t*, HeroAction, int direction, int step)>;
// The same key for two frames means the same picture, painted once.
using RigKey = std::function<std::vector<double>(HeroAction, int direction, int step)>;

// The key of frames whose picture depends only on the rig (and, for held weapons, the hold).
std::vector<double> GetRigKey(HeroAction action, int direction, int step);

// Draws all 280 frames, outlines them, crops each to what was drawn and sets its offset so the
// canvas feet land where the head sheet puts the feet on the hero's cell.
FrameSheet DrawRigSheet(const RigCanvas& canvas, const RigPainter& paint, const RigKey& key);
