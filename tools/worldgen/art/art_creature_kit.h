// art_creature_kit: what every monster family shares: the look table entry of a sheet, the pose
// of a frame, the ground-plane body that turns (forward, across, height) into canvas pixels for
// any facing, cel-shaded parts painted far ones first, and the attack effects of ranged kinds.
#pragma once
#include <cairo.h>

#include <functional>
#include <vector>

#include "art/art_canvas.h"
#include "art/art_hero.h"
#include "art/art_monster_look.h"

// ---- The look of a sheet ----------------------------------------------------------------------

// The look of monster sheet n: its row of the creature catalogue; other sheets are slimes.
MonsterLook GetMonsterLook(int sheet);

// ---- Poses ------------------------------------------------------------------------------------

// How a body is held in one frame.
struct Pose {
  int Direction = 4;
  double Bob = 0;     // pixels up (negative) or down
  double Lean = 0;    // pixels along the facing
  double Gait = 0;    // -1..1: which leg is forward
  double Strike = 0;  // 0..1: how far the blow has gone
  double Fall = 0;    // 0 upright .. 1 lying on the ground
  double Glow = 0;    // 0..1: the spirit's flare
  bool Attacking = false;
  int Step = 1;       // the step within the action, for families that animate on every step
  double Phase = 0;   // 0..1 through a looping action (wing beats, crawling waves, flames)
};

Pose GetPose(MonsterAction action, int direction, int step);

bool IsSamePose(const Pose& a, const Pose& b);

// ---- Bodies on the ground plane ---------------------------------------------------------------

struct Point {
  double X, Y;
};

// Places body parts of a creature standing at Feet (canvas pixels) facing its direction.
struct Body {
  Point Feet;
  Point Forward, Right;  // ground unit vectors of the facing and the body's right, on screen
  double Depth(double forward, double across) const {
    return forward * Forward.Y + across * Right.Y;
  }
  // A point `forward` along the facing, `across` to the right and `height` above the ground.
  Point At(double forward, double across, double height) const {
    return {Feet.X + forward * Forward.X + across * Right.X,
            Feet.Y + (forward * Forward.Y + across * Right.Y) * 0.6 - height};
  }
  bool FacesViewer() const { return Forward.Y > -0.75; }
};

Body MakeBody(Point feet, int direction);

// Three cel tones in an ellipse, the lighter ones pushed toward the light, with a near-black rim.
void FillCel(cairo_t* cr, double cx, double cy, double rx, double ry, const Tones& tones,
             double rimWidth);

// A line `width` wide in `colour` with a near-black rim one pixel wide on each side.
void StrokeOutlined(cairo_t* cr, Point a, Point b, double width, Rgb colour);

// An ellipse lying along the facing on screen: `along` and `across` are its ground half-sizes.
void PaintBodyEllipse(cairo_t* cr, const Body& body, Point centre, double along, double across,
                      double thickness, const Tones& tones);

// Two small eyes at `at`, turned with the facing; none seen from behind.
void PaintEyes(cairo_t* cr, const Body& body, Point at, double apart, Rgb colour);

// Turns and lowers the whole canvas for a fall: the body tips over around its middle and comes
// to rest on the ground, toward the side it does not face.
void ApplyFall(cairo_t* cr, const Pose& pose, Point feet, double height);

// The fall of a long, low body: tipping it over would stand it on end when it is seen from the
// side, so it sags onto the ground instead, a little tilted, legs spreading.
void ApplySlump(cairo_t* cr, const Pose& pose, Point feet);

// Body pieces drawn far ones first (the painters capture what they need by value).
struct PartList {
  struct Item {
    double Depth;
    int Order;
    std::function<void()> Paint;
  };
  std::vector<Item> Items;
  void Add(double depth, std::function<void()> paint);
  void PaintAll();
};

// Turns a colour's hue by `turn` (0..1) so one material gives many looks.
Rgb TurnHue(Rgb colour, double turn);
Tones TurnTones(const Tones& tones, double turn);

// Scales a material's tones toward black (below 1) or white (above 1).
Tones ShadeTones(const Tones& tones, double factor);

// The ranged attack leaving `from` toward `toward` (a screen direction): arrows fly, clouds
// swell, bolts crackle, flames leap, winds whirl. `t` 0..1 is how far the attack has gone.
void PaintRangedShot(cairo_t* cr, RangedShot shot, Point from, Point toward, double t);

// ---- The families (one file each) -------------------------------------------------------------

// art_beasts: deer, boars, wolves on four legs.
void PaintBeast(cairo_t* cr, Point feet, const Pose& pose, const MonsterLook& look);
// art_bugs: spiders, the pincer bug, the moth.
void PaintBug(cairo_t* cr, Point feet, const Pose& pose, const MonsterLook& look);
// art_plants: the straw man, the tree demon, the flower demon, and the fire elemental, which
// grows from the ground the same way.
void PaintPlant(cairo_t* cr, Point feet, const Pose& pose, const MonsterLook& look);

// art_monster_people: everything on two legs, on the hero's rig: the monster's action and step
// taken as the hero's, painted with the feet at (0, 0) of the current transform.
void PaintMonsterPerson(cairo_t* cr, MonsterAction action, int direction, int step,
                        const MonsterLook& look);
// The hero's action and step that show a monster's; two frames with the same answer look alike.
void GetHeroPoseOfMonster(MonsterAction action, int step, bool caster, HeroAction& heroAction,
                          int& heroStep);
