// art_creatures: the sheet layout and the dispatch to the families, and the first creatures of
// the world (NPC people, chicken, dog, bandit, spirit, slime) posed on the ground plane: a
// part's place is given as (forward, across, height) from the feet, projected into the
// three-quarter view, and parts are painted far ones first, so every facing comes from one
// description.
#include "art/art_creatures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "art/art_canvas.h"
#include "art/art_creature_kit.h"
#include "art/art_objects.h"
#include "prng.h"

namespace {

// ---- Poses ------------------------------------------------------------------------------------

struct ActionLayout {
  // Index of this action's first frame, counted from 0; GetMonsterFrame adds the 1-based step to
  // it.
  int FirstFrame;
  int Steps;
};

// Lays out a sheet as four blocks in the order Stand, Move, Attack, Die. Each block holds eight
// facings of `Steps` frames, so it spans 8 × Steps frames: Stand covers 32 frames, so Move starts
// at 32. Move covers 48 frames, so Attack starts at 80. Attack covers 48, so Die starts at 128 and
// runs 80 frames.
ActionLayout GetActionLayout(MonsterAction action) {
  switch (action) {
    case MonsterAction::Stand:
      return {0, 4};
    case MonsterAction::Move:
      return {32, 6};
    case MonsterAction::Attack:
      return {80, 6};
    case MonsterAction::Die:
      return {128, 10};
  }
  // Reached only for a value outside the four enumerators, such as one cast from an out-of-range
  // integer.
  throw std::invalid_argument("unknown monster action");
}

// The order DrawMonsterSheet walks the actions in. Within a facing, an earlier action's frame is
// the one later identical frames copy.
constexpr MonsterAction AllActions[] = {MonsterAction::Stand, MonsterAction::Move,
                                        MonsterAction::Attack, MonsterAction::Die};

// ---- People -----------------------------------------------------------------------------------

enum class Headwear { Topknot, Cap, StrawHat, Helmet, ScholarHat, Bun, Headband };
enum class Carried { Nothing, Spear, Sword, Sabre, Hammer, Fan };

// The whole appearance of one townsperson or the bandit. It is built by aggregate initialisation
// in field order, so the trailing Beard, WhiteHair and Scale may be left at their defaults.
struct PersonLook {
  Tones Robe, Trousers, Sash;
  Headwear Head;
  Carried Holding;
  bool Beard = false;
  bool WhiteHair = false;
  double Scale = 1.0;  // children are smaller
};

// Each material is three tones ordered light, mid, dark. FillCel and SetToneGradient spread them
// across a shape.
constexpr Tones Dark{{96, 90, 100}, {62, 58, 68}, {38, 36, 44}};
constexpr Tones Cloth{{222, 208, 174}, {172, 154, 118}, {112, 96, 72}};
constexpr Tones Grey{{200, 200, 196}, {150, 150, 148}, {100, 100, 100}};
constexpr Tones Blue{{120, 150, 206}, {70, 98, 160}, {40, 58, 106}};
constexpr Tones Brown{{176, 126, 84}, {132, 88, 56}, {86, 56, 38}};
constexpr Tones Green{{130, 180, 110}, {82, 130, 70}, {46, 84, 44}};
constexpr Tones Purple{{176, 130, 190}, {126, 80, 146}, {80, 46, 96}};
constexpr Tones Armour{{196, 170, 120}, {150, 120, 78}, {98, 76, 48}};
constexpr Tones Straw{{238, 214, 140}, {200, 170, 96}, {140, 112, 60}};
constexpr Tones WhiteHair{{246, 244, 238}, {206, 204, 198}, {150, 148, 144}};

// Maps NPC person numbers 1 to 11 to fixed looks; every other number falls to the default scholar
// with a fan. Case 8 passes Scale 0.72 and case 11 passes 0.92, which shrink every length in
// PaintPerson.
PersonLook GetNpcLook(int person) {
  switch (person) {
    case 1:
      return {Brown, Dark, Gold, Headwear::ScholarHat, Carried::Nothing, true, true};
    case 2:
      return {Jade, Dark, Cloth, Headwear::Cap, Carried::Nothing};
    case 3:
      return {Grey, Brown, Brown, Headwear::Headband, Carried::Hammer};
    case 4:
      return {Gold, Dark, Lacquer, Headwear::Cap, Carried::Nothing, true};
    case 5:
      return {Blue, Dark, Cloth, Headwear::StrawHat, Carried::Nothing};
    case 6:
      return {Cloth, Brown, Brown, Headwear::Topknot, Carried::Nothing};
    case 7:
      return {{{240, 170, 180}, {206, 110, 130}, {140, 64, 84}},
              Blue,
              Cloth,
              Headwear::Bun,
              Carried::Nothing};
    case 8:
      return {Green, Brown, Lacquer, Headwear::Topknot, Carried::Nothing, false, false, 0.72};
    case 9:
      return {Lacquer, Dark, Armour, Headwear::Helmet, Carried::Spear};
    case 10:
      return {Blue, Dark, Armour, Headwear::Helmet, Carried::Sword};
    case 11:
      return {Purple, Dark, Cloth, Headwear::Bun, Carried::Nothing, false, true, 0.92};
    default:
      return {Grey, Blue, Lacquer, Headwear::ScholarHat, Carried::Fan, true};
  }
}

// Draws the item in a frame moved to the hand and turned by `angle`, so +X runs along the shaft or
// blade. For example, the spear shaft spans -14 to 26 and its head ends at 34. The save/restore
// pair keeps the turn from reaching later parts.
void PaintCarried(cairo_t* cr, Carried holding, Point hand, double angle) {
  if (holding == Carried::Nothing) return;
  cairo_save(cr);
  cairo_translate(cr, hand.X, hand.Y);
  cairo_rotate(cr, angle);
  switch (holding) {
    case Carried::Spear:
      StrokeOutlined(cr, {-14, 0}, {26, 0}, 1.6, Wood.Light);
      cairo_move_to(cr, 26, -2.5);
      cairo_line_to(cr, 34, 0);
      cairo_line_to(cr, 26, 2.5);
      cairo_close_path(cr);
      FillOutlined(cr, Steel.Light, 1);
      break;
    case Carried::Sword:
      PaintSword(cr, -3, 20, 1.4);
      break;
    case Carried::Sabre:
      PaintSword(cr, -3, 19, 1.8);
      break;
    case Carried::Hammer:
      StrokeOutlined(cr, {-2, 0}, {12, 0}, 1.8, Wood.Light);
      cairo_rectangle(cr, 10, -4, 5, 8);
      FillOutlined(cr, Steel.Mid, 1);
      break;
    case Carried::Fan:
      cairo_move_to(cr, 0, 0);
      cairo_arc(cr, 0, 0, 8, -0.6, 0.6);
      cairo_close_path(cr);
      FillOutlined(cr, Paper, 1);
      break;
    case Carried::Nothing:
      break;
  }
  cairo_restore(cr);
}

// Layers from back to front. The bun or topknot comes first, then the head oval, then the hair
// cap, eyes and beard when the face shows, and finally the headwear on top.
void PaintHead(cairo_t* cr, const Body& body, Point centre, double r, const PersonLook& look) {
  const Tones& hair = look.WhiteHair ? WhiteHair : Hair;
  // Uses the same threshold as Body::FacesViewer. When it fails, the head oval is filled with hair
  // tones, so a back view shows only hair.
  const bool faceShows = body.Forward.Y > -0.75;  // not turned away
  // Hair behind the head first (a bun or a topknot shows from every side).
  if (look.Head == Headwear::Bun)
    FillCel(cr, centre.X - body.Forward.X * 3, centre.Y - r * 0.7, r * 0.55, r * 0.5, hair, 1);
  if (look.Head == Headwear::Topknot)
    FillCel(cr, centre.X, centre.Y - r * 1.05, r * 0.4, r * 0.35, hair, 1);
  FillCel(cr, centre.X, centre.Y, r, r * 1.05, faceShows ? Skin : hair, 1);
  if (faceShows) {
    // The hair cap, and the eyes shifted the way the face turns.
    cairo_save(cr);
    // Clips to the head oval so the hair cap cannot spill past it. The cap is shifted against the
    // facing, which bares more of the face on the side it turns toward.
    PathEllipse(cr, centre.X, centre.Y, r, r * 1.05);
    cairo_clip(cr);
    PathEllipse(cr, centre.X - body.Forward.X * r * 0.3, centre.Y - r * 0.75, r * 1.2, r * 0.65);
    SetColour(cr, hair.Mid);
    cairo_fill(cr);
    cairo_restore(cr);
    const double lookX = body.Forward.X * r * 0.45;
    for (double side : {-1.0, 1.0}) {
      // Eye spacing narrows as the head turns sideways. At Forward.X = ±1 the offset is r × 0.38 ×
      // 0.5.
      const double ex = centre.X + lookX + side * r * 0.38 * (1 - std::fabs(body.Forward.X) * 0.5);
      // In a near profile (|Forward.X| > 0.9), the eye on the side away from the facing is
      // skipped, leaving one visible eye.
      if (std::fabs(body.Forward.X) > 0.9 && side * body.Forward.X < 0) continue;
      cairo_rectangle(cr, std::floor(ex), std::floor(centre.Y + r * 0.05), 1.2, 2);
      SetColour(cr, Ink);
      cairo_fill(cr);
    }
    // The beard is a triangle hanging from the chin. It is centred on lookX, so it moves with the
    // eyes.
    if (look.Beard) {
      cairo_move_to(cr, centre.X + lookX - r * 0.45, centre.Y + r * 0.45);
      cairo_line_to(cr, centre.X + lookX, centre.Y + r * 1.6);
      cairo_line_to(cr, centre.X + lookX + r * 0.45, centre.Y + r * 0.45);
      cairo_close_path(cr);
      SetColour(cr, look.WhiteHair ? WhiteHair.Light : Hair.Mid);
      cairo_fill(cr);
    }
  }
  // Headwear is painted after the face so it overlaps the hair cap. Topknot and Bun were already
  // drawn behind the head.
  switch (look.Head) {
    case Headwear::Cap:
      FillCel(cr, centre.X, centre.Y - r * 0.55, r * 0.95, r * 0.6, Dark, 1);
      break;
    case Headwear::StrawHat:
      FillCel(cr, centre.X, centre.Y - r * 0.45, r * 1.9, r * 0.6, Straw, 1);
      FillCel(cr, centre.X, centre.Y - r * 0.8, r * 0.7, r * 0.5, Straw, 1);
      break;
    case Headwear::Helmet:
      FillCel(cr, centre.X, centre.Y - r * 0.45, r * 1.1, r * 0.75, Steel, 1);
      StrokeOutlined(cr, {centre.X, centre.Y - r * 1.2}, {centre.X, centre.Y - r * 1.8}, 1.5,
                     Lacquer.Mid);
      break;
    case Headwear::ScholarHat:
      cairo_rectangle(cr, centre.X - r * 0.7, centre.Y - r * 1.5, r * 1.4, r * 0.9);
      FillOutlined(cr, Dark.Mid, 1);
      break;
    case Headwear::Headband:
      StrokeOutlined(cr, {centre.X - r, centre.Y - r * 0.35}, {centre.X + r, centre.Y - r * 0.35},
                     1.6, Lacquer.Mid);
      break;
    case Headwear::Topknot:
    case Headwear::Bun:
      break;
  }
}

// Paints a person about 60 pixels tall (times the look's scale) with the feet at `feet`.
void PaintPerson(cairo_t* cr, Point feet, const Pose& pose, const PersonLook& look) {
  // Every length below is multiplied by k, so a Scale of 0.72 gives a figure about 43 pixels tall.
  const double k = look.Scale;
  Body body = MakeBody(feet, pose.Direction);
  // Moves the feet `Lean` along the facing and raises them by -Bob. Because At subtracts the
  // height, a negative Bob lifts the body. Every part below is placed from these moved feet.
  body.Feet = body.At(pose.Lean, 0, -pose.Bob);
  cairo_save(cr);
  // The fall pivots around the unmoved feet. It stays in force until the restore at the end, so
  // every part is turned with it.
  ApplyFall(cr, pose, feet, 60 * k);
  PartList parts;
  // Fixed heights above the ground (hips and shoulders) and the half width of the torso, all
  // scaled.
  const double hip = 22 * k, shoulder = 40 * k, half = 6.5 * k;
  // Legs under the robe: only the shins and shoes show.
  for (double side : {-1.0, 1.0}) {
    // The two legs get opposite strides. At Gait 1 the right foot is 5k forward and the left is 5k
    // back.
    const double stride = side * pose.Gait * 5 * k;
    // The lambdas capture `body` by reference. That is sound because PaintAll runs them before
    // this function returns. The -0.5 depth puts each leg behind the robe, which sits at depth 0.
    parts.Add(body.Depth(stride, side * 3 * k) - 0.5, [=, &body] {
      const Point knee = body.At(stride * 0.6, side * 3 * k, hip * 0.5);
      const Point foot = body.At(stride, side * 3 * k, 0);
      StrokeOutlined(cr, knee, foot, 4 * k, look.Trousers.Mid);
      FillCel(cr, foot.X + body.Forward.X, foot.Y + 0.5, 2.6 * k, 1.8 * k, Dark, 0);
    });
  }
  // The robe: a trapezoid from the shoulders to the shins, its sash at the waist.
  parts.Add(0, [=, &body] {
    const Point top = body.At(0, 0, shoulder), hem = body.At(0, 0, hip * 0.45);
    // Shoulders look widest face-on and narrowest in profile. With half = 6.5, |Right.X| = 1 gives
    // 6.5 and Right.X = 0 gives about 3.6.
    const double topHalf = half * (0.55 + 0.45 * std::fabs(body.Right.X));
    const double hemHalf = (half + 2.5 * k) * (0.6 + 0.4 * std::fabs(body.Right.X));
    cairo_move_to(cr, top.X - topHalf, top.Y);
    cairo_line_to(cr, top.X + topHalf, top.Y);
    cairo_line_to(cr, hem.X + hemHalf, hem.Y);
    cairo_line_to(cr, hem.X - hemHalf, hem.Y);
    cairo_close_path(cr);
    SetToneGradient(cr, hem.X - hemHalf, top.Y, hem.X + hemHalf, hem.Y, look.Robe);
    cairo_fill_preserve(cr);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    const Point waist = body.At(0, 0, hip + 2 * k);
    cairo_rectangle(cr, waist.X - topHalf - 0.5, waist.Y - 1.5 * k, 2 * topHalf + 1, 3 * k);
    SetColour(cr, look.Sash.Mid);
    cairo_fill(cr);
  });
  // Arms: the right one carries the weapon and makes the blow.
  for (double side : {-1.0, 1.0}) {
    const bool right = side > 0;
    // The arm swings against the leg on its own side, because its sign is the opposite of that
    // leg's stride.
    const double swing = -side * pose.Gait * 4 * k;
    // The +0.1 depth draws each arm just after a leg at the same depth, and an arm on the near
    // side comes after the robe.
    parts.Add(body.Depth(0, side * half) + 0.1, [=, &body] {
      const Point from = body.At(0, side * half, shoulder - 1);
      Point hand = body.At(swing + 2 * k, side * (half + 1), hip + 2 * k);
      double angle = std::atan2(body.Forward.Y * 0.6 - 0.8, body.Forward.X);
      if (right && look.Holding != Carried::Nothing) {
        if (pose.Attacking) {
          // Raised back over the shoulder, then brought down along the facing.
          const double t = pose.Strike;
          // When Strike is 0, the hand sits 4k behind and 4k above the shoulder. When Strike is 1,
          // it sits 10k forward and 10k below the shoulder. The weapon angle is interpolated
          // linearly over the same range.
          hand = body.At((-4 + 14 * t) * k, side * (half + 1), shoulder + (4 - 14 * t) * k);
          const double raised = -M_PI / 2 - 0.4;
          const double lowered = std::atan2(body.Forward.Y * 0.6 + 0.3, body.Forward.X);
          angle = raised + (lowered - raised) * t;
        } else {
          // At rest a spear stands upright, a blade hangs pointing down and a little forward.
          angle = look.Holding == Carried::Spear ? -M_PI / 2 : M_PI / 2 - body.Forward.X * 0.6;
        }
      }
      StrokeOutlined(cr, from, hand, 3.5 * k, look.Robe.Mid);
      FillCel(cr, hand.X, hand.Y, 1.8 * k, 1.8 * k, Skin, 0);
      if (right) PaintCarried(cr, look.Holding, hand, angle);
    });
  }
  // The head is at depth 0.05, so it is drawn after the robe. Any arm whose depth exceeds 0.05
  // still goes over it.
  parts.Add(0.05,
            [=, &body] { PaintHead(cr, body, body.At(0, 0, shoulder + 8 * k), 7 * k, look); });
  // Parts are painted from smallest depth to largest, so nearer pieces cover farther ones for any
  // facing.
  parts.PaintAll();
  cairo_restore(cr);
}

// ---- Beasts -----------------------------------------------------------------------------------

constexpr Tones DogFur{{196, 160, 112}, {150, 112, 72}, {96, 68, 44}};
constexpr Tones Feathers{{252, 248, 236}, {222, 214, 196}, {160, 150, 134}};
constexpr Tones Comb{{250, 110, 90}, {214, 50, 46}, {140, 28, 30}};
constexpr Tones Beak{{255, 220, 110}, {236, 176, 60}, {170, 116, 34}};

void PaintDog(cairo_t* cr, Point feet, const Pose& pose) {
  Body body = MakeBody(feet, pose.Direction);
  // Lean only moves the body at half strength, so the biting head reaches out farther than the
  // body.
  body.Feet = body.At(pose.Lean * 0.5, 0, -pose.Bob);  // the bite reaches; the body stays
  cairo_save(cr);
  ApplyFall(cr, pose, feet, 24);
  PartList parts;
  for (double front : {-1.0, 1.0})
    for (double side : {-1.0, 1.0}) {
      // The product front × side makes diagonal leg pairs step together. Front-left and back-right
      // both get −3 × Gait, which gives a trot.
      const double step = front * side * pose.Gait * 3;
      // The −0.3 depth keeps each leg behind any part at the same depth. The depth is taken at
      // forward 7, while the leg is drawn at 8.
      parts.Add(body.Depth(front * 7, side * 3.5) - 0.3, [=, &body] {
        StrokeOutlined(cr, body.At(front * 8, side * 3.5, 9),
                       body.At(front * 8 + step, side * 3.5, 0), 3.5, DogFur.Mid);
      });
    }
  // The torso is at depth 0, between the tail at depth −11 and the head at depth 12. From behind,
  // those depths flip and the head is drawn first.
  parts.Add(0, [=, &body] { PaintBodyEllipse(cr, body, body.At(0, 0, 12), 12, 7, 9, DogFur); });
  parts.Add(body.Depth(-11, 0), [=, &body] {
    StrokeOutlined(cr, body.At(-10, 0, 15), body.At(-16, pose.Gait * 2, 22), 2.5, DogFur.Mid);
  });
  const double bite = pose.Strike;
  parts.Add(body.Depth(12, 0), [=, &body] {
    // Biting pushes the head 4 pixels forward and 4 down. The ears, eyes and snout are shifted by
    // the same amounts so they stay on the head.
    const Point head = body.At(12 + bite * 4, 0, 19 - bite * 4);
    for (double side : {-1.0, 1.0}) {
      const Point ear = body.At(11 + bite * 4, side * 3, 25 - bite * 4);
      cairo_move_to(cr, ear.X - 2.5, ear.Y + 3);
      cairo_line_to(cr, ear.X, ear.Y - 3);
      cairo_line_to(cr, ear.X + 2.5, ear.Y + 3);
      cairo_close_path(cr);
      FillOutlined(cr, DogFur.Dark, 1);
    }
    FillCel(cr, head.X, head.Y, 6, 5.5, DogFur, 1);
    const Point snout = body.At(17 + bite * 5, 0, 17 - bite * 4);
    FillCel(cr, snout.X, snout.Y, 3.5, 2.8, DogFur, 1);
    FillCel(cr, snout.X + body.Forward.X * 2.5, snout.Y - 1, 1.2, 1, Hair, 0);
    if (body.Forward.Y > -0.75) {
      for (double side : {-1.0, 1.0}) {
        const Point eye = body.At(14 + bite * 4, side * 2.5, 21 - bite * 4);
        cairo_rectangle(cr, std::floor(eye.X), std::floor(eye.Y), 1.2, 1.5);
        SetColour(cr, Ink);
        cairo_fill(cr);
      }
    }
    // The jaw only shows in the second half of the bite.
    if (bite > 0.5) {  // the open jaw
      cairo_move_to(cr, snout.X - 2, snout.Y + 2);
      cairo_line_to(cr, snout.X + body.Forward.X * 4, snout.Y + 4);
      cairo_line_to(cr, snout.X + 2, snout.Y + 2);
      cairo_close_path(cr);
      SetColour(cr, Lacquer.Dark);
      cairo_fill(cr);
    }
  });
  parts.PaintAll();
  cairo_restore(cr);
}

void PaintChicken(cairo_t* cr, Point feet, const Pose& pose) {
  Body body = MakeBody(feet, pose.Direction);
  // Lean moves the body at 0.6 strength. The peck below carries the head the rest of the way.
  body.Feet = body.At(pose.Lean * 0.6, 0, -pose.Bob);
  cairo_save(cr);
  ApplyFall(cr, pose, feet, 18);
  PartList parts;
  for (double side : {-1.0, 1.0})
    parts.Add(body.Depth(0, side * 2) - 0.3, [=, &body] {
      StrokeOutlined(cr, body.At(0, side * 2, 6), body.At(side * pose.Gait * 2, side * 2, 0), 1.2,
                     Beak.Mid);
    });
  parts.Add(body.Depth(-7, 0), [=, &body] {
    const Point tail = body.At(-7, 0, 12);
    FillCel(cr, tail.X, tail.Y - 2, 3, 4.5, Feathers, 1);
  });
  parts.Add(0, [=, &body] { PaintBodyEllipse(cr, body, body.At(0, 0, 9), 7, 5.5, 8, Feathers); });
  const double peck = pose.Strike;
  parts.Add(body.Depth(6, 0), [=, &body] {
    // Pecking moves the head 5 forward and drops it 9. At Strike 1 the head's height falls from 16
    // to 7, bringing the beak near the ground.
    const Point head = body.At(5 + peck * 5, 0, 16 - peck * 9);
    FillCel(cr, head.X, head.Y - 4, 1.8, 2.2, Comb, 1);
    FillCel(cr, head.X, head.Y, 3.8, 3.8, Feathers, 1);
    const Point tip = body.At(10 + peck * 5, 0, 15 - peck * 9);
    cairo_move_to(cr, head.X + body.Forward.X * 2.5, head.Y - 1.2);
    cairo_line_to(cr, tip.X + body.Forward.X * 1.5, tip.Y + 0.8);
    cairo_line_to(cr, head.X + body.Forward.X * 2.5, head.Y + 1.5);
    cairo_close_path(cr);
    FillOutlined(cr, Beak.Mid, 0.8);
    if (body.Forward.Y > -0.75) {
      cairo_rectangle(cr, std::floor(head.X + body.Forward.X * 1.5), std::floor(head.Y - 1), 1, 1);
      SetColour(cr, Ink);
      cairo_fill(cr);
    }
  });
  parts.PaintAll();
  cairo_restore(cr);
}

// The hero's spirit: a glowing wisp with two small wings, floating above its shadow.
void PaintSpirit(cairo_t* cr, Point feet, const Pose& pose, int step) {
  constexpr Tones Glow{{255, 255, 230}, {170, 230, 255}, {80, 150, 230}};
  // Hovering height cycles with the step: step 1 gives 28, step 2 gives 26, step 3 gives 24. Bob
  // is then added on top.
  const double lift = 26 + std::sin(step * M_PI / 2) * 2 + pose.Bob;
  // Instead of ApplyFall, dying shrinks the wisp to 30% of its size and lowers it to 20% of its
  // height.
  const double shrink = 1 - pose.Fall * 0.7;
  Body body = MakeBody(feet, pose.Direction);
  const Point centre = body.At(pose.Lean, 0, lift * (1 - pose.Fall * 0.8));
  // The wing beat runs on a period of six steps, so its angle differs from the bob's on most
  // steps.
  const double flap = std::sin(step * M_PI / 3) * 3;
  for (double side : {-1.0, 1.0}) {
    const Point wing =
        body.At(pose.Lean - 2, side * 7 * shrink, (lift + 3 + flap) * (1 - pose.Fall * 0.8));
    FillCel(cr, wing.X, wing.Y, 5 * shrink, 3 * shrink,
            {{255, 255, 255}, {210, 236, 255}, {150, 190, 230}}, 1);
  }
  // The radius grows from 6 to 9 as Glow goes from 0 to 1. Rays only appear above half glow,
  // pointing along the four diagonals.
  const double r = (6 + pose.Glow * 3) * shrink;
  FillCel(cr, centre.X, centre.Y, r, r, Glow, 1);
  // The wings are drawn before the body, with no PartList, so the body always covers them.
  if (pose.Glow > 0.5)
    for (int k = 0; k < 4; ++k) {
      const double a = k * M_PI / 2 + M_PI / 4;
      StrokeOutlined(cr, {centre.X + std::cos(a) * (r + 2), centre.Y + std::sin(a) * (r + 2)},
                     {centre.X + std::cos(a) * (r + 6), centre.Y + std::sin(a) * (r + 6)}, 1.2,
                     Glow.Light);
    }
}

// A slime: a jelly drop that squashes as it moves and stretches toward its prey.
void PaintSlime(cairo_t* cr, Point feet, const Pose& pose, const Tones& jelly) {
  Body body = MakeBody(feet, pose.Direction);
  // Walking widens the drop, striking narrows it, and falling flattens it. For example, Gait ±1
  // with no strike gives squash 1.2, a height of 16/1.2 ≈ 13.3 and a half width of 12.
  const double squash = 1 + 0.2 * std::fabs(pose.Gait) - 0.25 * pose.Strike + pose.Fall * 0.6;
  // The height scales inversely with the width. At Fall 1, squash is 1.6 and the height is 16 /
  // 1.6 × 0.5 = 5.
  const double height = 16 / squash * (1 - pose.Fall * 0.5);
  const Point base = body.At(pose.Lean + pose.Strike * 4, 0, 0);
  cairo_move_to(cr, base.X - 10 * squash, base.Y);
  cairo_curve_to(cr, base.X - 10 * squash, base.Y - height, base.X - 3, base.Y - height * 1.3,
                 base.X + body.Forward.X * 3, base.Y - height * 1.25);
  cairo_curve_to(cr, base.X + 3, base.Y - height * 1.3, base.X + 10 * squash, base.Y - height,
                 base.X + 10 * squash, base.Y);
  cairo_close_path(cr);
  SetToneGradient(cr, base.X - 10, base.Y - height, base.X + 10, base.Y, jelly);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // A highlight placed toward the upper left of the drop.
  FillCel(cr, base.X - 4 * squash, base.Y - height * 0.8, 2.5, 1.6,
          {{255, 255, 255}, jelly.Light, jelly.Light}, 0);
  // Eyes are hidden from behind and once the drop has half collapsed.
  if (body.Forward.Y > -0.75 && pose.Fall < 0.5)
    for (double side : {-1.0, 1.0}) {
      cairo_rectangle(cr, std::floor(base.X + body.Forward.X * 4 + side * 3),
                      std::floor(base.Y - height * 0.55), 1.5, 2);
      SetColour(cr, Ink);
      cairo_fill(cr);
    }
}

Tones GetSlimeJelly(int sheet) {
  const Tones base{{150, 230, 140}, {80, 180, 90}, {40, 110, 60}};
  // Gives each sheet its own green-based hue. For example, sheet 3 gives 111 % 100 = 11, a turn of
  // 0.11.
  return TurnTones(base, (sheet * 37 % 100) / 100.0);
}

// The bandit uses the NPC person painter with this look. Its trailing true sets Beard.
const PersonLook BanditLook{{{120, 110, 100}, {82, 74, 68}, {50, 44, 40}},
                            Dark,
                            Lacquer,
                            Headwear::Headband,
                            Carried::Sabre,
                            true};

// Paints one frame on a fresh canvas and makes the picture: outline, then shadow.
Image DrawCreatureFrame(int sheet, const MonsterLook& look, MonsterAction action, int direction,
                        int step) {
  // The canvas is square, with a side of look.Size. The feet sit centred and 3 pixels above the
  // bottom edge.
  Canvas canvas = OpenCanvas(look.Size, look.Size);
  const Pose pose = GetPose(action, direction, step);
  const Point feet{look.Size / 2.0, look.Size - 3.0};
  double shadow = 10;
  switch (look.Family) {
    case CreatureFamily::Chicken:
      PaintChicken(canvas.Cr, feet, pose);
      shadow = 8;
      break;
    case CreatureFamily::Dog:
      PaintDog(canvas.Cr, feet, pose);
      shadow = 13;
      break;
    case CreatureFamily::Bandit:
      PaintPerson(canvas.Cr, feet, pose, BanditLook);
      shadow = 11;
      break;
    case CreatureFamily::Spirit:
      PaintSpirit(canvas.Cr, feet, pose, step);
      shadow = 7;
      break;
    case CreatureFamily::Slime:
      PaintSlime(canvas.Cr, feet, pose, GetSlimeJelly(sheet));
      shadow = 12;
      break;
    case CreatureFamily::Beast:
      PaintBeast(canvas.Cr, feet, pose, look);
      shadow = 13 * look.Scale;
      break;
    case CreatureFamily::Bug:
      PaintBug(canvas.Cr, feet, pose, look);
      shadow = 13 * look.Scale;
      break;
    case CreatureFamily::Plant:
      PaintPlant(canvas.Cr, feet, pose, look);
      shadow = 12;
      break;
    case CreatureFamily::Person:
    case CreatureFamily::Form:
      // PaintMonsterPerson draws with its feet at the origin, so the canvas origin is moved to the
      // feet first. The other families take the feet as an argument.
      cairo_translate(canvas.Cr, feet.X, feet.Y);
      PaintMonsterPerson(canvas.Cr, action, direction, step, look);
      shadow = 11 * look.Scale;
      break;
  }
  // The sprite is outlined before the ground shadow is added, so the shadow gets no outline. The
  // shadow widens by up to 6 pixels as the body falls.
  Image picture = TakeSprite(canvas);
  OutlineSprite(picture);
  AddGroundShadow(picture, feet.X + 2, feet.Y, shadow + pose.Fall * 6, 3);
  return picture;
}

// Two frames of one facing with the same key are the same picture, drawn once.
std::vector<double> GetFrameKey(const MonsterLook& look, MonsterAction action, int direction,
                                int step) {
  switch (look.Family) {
    // The key is the frame number itself, which differs for every frame. So spirit frames never
    // share a drawing.
    case CreatureFamily::Spirit:  // its wings beat on every step
      return {double(GetMonsterFrame(action, direction, step))};
    case CreatureFamily::Person:
    case CreatureFamily::Form: {
      HeroAction heroAction;
      int heroStep;
      // Two-legged monsters look the same whenever they map to the same hero action and step.
      GetHeroPoseOfMonster(action, step, look.Shot != RangedShot::None, heroAction, heroStep);
      // A ranged shot flies on through the attack, so attack steps never share.
      const double shot = action == MonsterAction::Attack ? step : 0;
      return {double(heroAction), double(heroStep), shot};
    }
    default: {
      // For other families, the key is the painted pose fields. Direction is left out because
      // DrawMonsterSheet only compares keys within one facing.
      const Pose p = GetPose(action, direction, step);
      return {p.Bob, p.Lean, p.Gait, p.Strike, p.Fall, p.Glow, double(p.Attacking), p.Phase};
    }
  }
}

// ---- Death pictures ---------------------------------------------------------------------------

void PutRgba(Image& image, int x, int y, Rgb colour, double alpha) {
  // Writes outside the image, and writes with no alpha, are dropped.
  if (x < 0 || y < 0 || x >= image.Width || y >= image.Height || alpha <= 0) return;
  // The offset is computed in size_t so the multiplication cannot overflow int on large images.
  uint8_t* pixel = &image.Rgba[(static_cast<size_t>(y) * image.Width + x) * 4];
  const double a = std::min(1.0, alpha);
  // A pixel only takes a colour whose alpha is at least its current alpha. This makes the result
  // independent of drawing order.
  if (a * 255 < pixel[3]) return;  // keep the stronger of two overlapping puffs
  pixel[0] = colour.R;
  pixel[1] = colour.G;
  pixel[2] = colour.B;
  pixel[3] = static_cast<uint8_t>(std::lround(a * 255));
}

// A soft disc: full in the middle, fading to nothing at radius r.
void PaintSoftDisc(Image& image, double cx, double cy, double r, Rgb colour, double alpha) {
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
      // Pixels are sampled at their centres. Alpha falls as 1 − d²: at half the radius it is 75%
      // of `alpha`, and at the edge it is 0.
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy) / r;
      if (d < 1) PutRgba(image, x, y, colour, alpha * (1 - d * d));
    }
}

Image DrawDeathPicture(int type, int index, uint64_t seed) {
  Image image = MakeImage(DeathPictureWidth, DeathPictureHeight);
  // Every frame of one type reseeds with the same seed and name. The 14 particles therefore draw
  // the same angle, speed and rise each time, and only t moves them, which makes the frames one
  // continuous animation.
  Prng prng = SeedPrng(seed, ("death-" + std::to_string(type)).c_str());
  // The half offset keeps t inside (0, 1). With 10 pictures, t runs from 0.05 to 0.95.
  const double t = (index + 0.5) / DeathPictureCount;  // 0..1 through the animation
  const double cx = DeathPictureWidth / 2.0, ground = DeathPictureHeight - 14.0;
  const bool blood = type == 2;
  // Type 1 is pale, type 2 is blood red, and every other type turns a red by (type × 29 % 100) /
  // 100. For example, type 3 gives a turn of 0.87.
  const Rgb colour = type == 1 || blood ? (blood ? Rgb{170, 20, 24} : Rgb{226, 230, 236})
                                        : TurnHue({230, 120, 120}, (type * 29 % 100) / 100.0);
  for (int k = 0; k < 14; ++k) {
    const double angle = NextRange(prng, 0, 2 * M_PI);
    const double speed = NextRange(prng, 0.5, 1.0);
    const double rise = NextRange(prng, 0.4, 1.0);
    double x, y, r, alpha;
    if (blood) {  // drops thrown up and out, falling back and fading
      // Drops fly outward linearly with t. The t² term then pulls them back down past their start,
      // and they fade as 1 − t².
      const double reach = 40 * speed * t;
      x = cx + std::cos(angle) * reach;
      y = ground - 30 - std::sin(angle) * reach * 0.6 + 90 * t * t * rise - 30 * t;
      r = 3 + 2 * speed;
      alpha = 1 - t * t;
    } else {  // puffs swelling and drifting up
      x = cx + std::cos(angle) * 22 * speed * t;
      y = ground - 10 - 80 * rise * t;
      r = 6 + 16 * t * speed;
      alpha = 0.9 * (1 - t) * (1 - t);  // thinning faster than the puff swells
    }
    PaintSoftDisc(image, x, y, r, colour, alpha);
  }
  return image;
}

}  // namespace

// ---- Interfaces -------------------------------------------------------------------------------

std::vector<Image> DrawNpcSheet(int sheet) {
  // Sheets are numbered from 1. Numbers beyond NpcPeopleCount wrap around to reuse a look through
  // the modulo below.
  if (sheet < 1 || sheet > NpcSheetCount)
    throw std::out_of_range("no NPC sheet " + std::to_string(sheet));
  const PersonLook look = GetNpcLook((sheet - 1) % NpcPeopleCount + 1);
  std::vector<Image> frames;
  std::vector<Pose> poses;
  // There are three facings of four Stand steps, giving 12 frames in this order.
  const int facings[3] = {4, 3, 5};
  for (int group = 0; group < 3; ++group)
    for (int step = 1; step <= 4; ++step) {
      const Pose pose = GetPose(MonsterAction::Stand, facings[group], step);
      poses.push_back(pose);
      // Idle steps that hold the same pose share one drawing.
      const size_t same =
          static_cast<size_t>(std::find_if(poses.begin(), poses.end(),
                                           [&](const Pose& p) { return IsSamePose(p, pose); }) -
                              poses.begin());
      // The search always finds at least the pose just pushed, so an earlier match exists only
      // when its index comes before the last. The frames and poses vectors grow in step, so the
      // index works for both.
      if (same + 1 < poses.size()) {
        frames.push_back(frames[same]);
        continue;
      }
      Canvas canvas = OpenCanvas(NpcFrameWidth, NpcFrameHeight);
      const Point feet{NpcFrameWidth / 2.0, NpcFrameHeight - 3.0};
      PaintPerson(canvas.Cr, feet, pose, look);
      Image picture = TakeSprite(canvas);
      OutlineSprite(picture);
      AddGroundShadow(picture, feet.X + 2, feet.Y, 11 * look.Scale, 3);
      frames.push_back(std::move(picture));
    }
  return frames;
}

int GetMonsterStepCount(MonsterAction action) { return GetActionLayout(action).Steps; }

int GetMonsterFrame(MonsterAction action, int direction, int step) {
  const ActionLayout layout = GetActionLayout(action);
  if (direction < 0 || direction > 7 || step < 1 || step > layout.Steps)
    throw std::out_of_range("monster frame direction " + std::to_string(direction) + " step " +
                            std::to_string(step));
  // Frame numbers start at 1. For example, Move, direction 2, step 3 gives 32 + 2 × 6 + 3 = 47.
  return layout.FirstFrame + direction * layout.Steps + step;
}

CreatureFamily GetCreatureFamily(int sheet) { return GetMonsterLook(sheet).Family; }

FrameSize GetMonsterSheetFrameSize(int sheet) {
  const int side = GetMonsterLook(sheet).Size;
  return FrameSize{side, side};
}

std::vector<Image> DrawMonsterSheet(int sheet) {
  if (sheet < 1 || sheet > MonsterSheetCount)
    throw std::out_of_range("no monster sheet " + std::to_string(sheet));
  const MonsterLook look = GetMonsterLook(sheet);
  // Every slot is filled below. The vector is indexed by frame number minus 1.
  std::vector<Image> frames(MonsterFramesPerSheet);
  for (int direction = 0; direction < 8; ++direction) {
    // The list is reset for each facing, so frames are only shared within one direction.
    std::vector<std::pair<std::vector<double>, int>> drawn;  // keys drawn, and their frames
    for (MonsterAction action : AllActions)
      for (int step = 1; step <= GetMonsterStepCount(action); ++step) {
        const int frame = GetMonsterFrame(action, direction, step);
        const std::vector<double> key = GetFrameKey(look, action, direction, step);
        // Keys must be exactly equal, element by element, for a frame to be reused.
        auto same = std::find_if(drawn.begin(), drawn.end(),
                                 [&](const auto& d) { return d.first == key; });
        if (same != drawn.end()) {
          // The earlier drawing is copied into this slot rather than painted again.
          frames[frame - 1] = frames[same->second - 1];
          continue;
        }
        frames[frame - 1] = DrawCreatureFrame(sheet, look, action, direction, step);
        drawn.push_back({key, frame});
      }
  }
  return frames;
}

std::vector<Image> DrawDeathPictures(int type, uint64_t seed) {
  std::vector<Image> pictures;
  for (int i = 0; i < DeathPictureCount; ++i) pictures.push_back(DrawDeathPicture(type, i, seed));
  return pictures;
}

bool IsTableFileSheet(int sheet) { return sheet == 74 || sheet == 75; }

CreatureArtList ListCreatureArt(const MonsterTable& monsters) {
  // Sheet 83 and types 1 and 2 are always listed, whatever the table holds. Because they are sets,
  // the lists come out sorted with no duplicates.
  std::set<int> sheets = {83}, types = {1, 2};
  for (const MonsterRecord& row : monsters.Rows) {
    // A value that is not a number is the table check's to report; here it adds nothing.
    if (!row.BadColumns.empty()) continue;
    // Picture numbers outside the sheet range, and the two sheets IsTableFileSheet names, add no
    // monster sheet.
    if (row.Pic >= 1 && row.Pic <= MonsterSheetCount && !IsTableFileSheet(row.Pic))
      sheets.insert(row.Pic);
    // Only types from 1 to 99 are collected for death pictures.
    if (row.Type >= 1 && row.Type <= 99) types.insert(row.Type);
  }
  return {{sheets.begin(), sheets.end()}, {types.begin(), types.end()}};
}
