// art_forms: the people among the forms are painted over the hero's own rig, so they move as he
// does; the bat and the maggot have painters of their own on the same ground plane.
#include "art/art_forms.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/art_hero_rig.h"

namespace {

// Body colours for the painted forms, three shades each. The code reads them as .Light, .Mid and
// .Dark and hands them whole to the gradient and cel-blob painters.
constexpr Tones DemonSkin{{236, 96, 80}, {176, 40, 40}, {104, 20, 28}};
constexpr Tones CultRobe{{120, 72, 120}, {74, 36, 80}, {40, 18, 46}};
constexpr Tones GuardRed{{236, 96, 76}, {186, 44, 40}, {116, 24, 28}};
constexpr Tones BatSkin{{140, 104, 130}, {92, 64, 90}, {54, 36, 56}};
constexpr Tones Grub{{252, 246, 210}, {226, 214, 160}, {160, 144, 96}};
constexpr Rgb GlowEye{255, 230, 80};
constexpr Rgb RedEye{240, 40, 40};

// A point `forward` along the facing, `right` to the right and `up` above the feet.
RigPoint AtGround(const HeroRig& rig, double forward, double right, double up) {
  // The rig's Facing and Right are ground directions already turned into screen terms, and y grows
  // downward, so `up` is subtracted. For example, forward 5 with Facing (1, 0) and up 26 gives (5,
  // -26) from the feet.
  return {rig.Facing.X * forward + rig.Right.X * right,
          rig.Facing.Y * forward + rig.Right.Y * right - up};
}

// ---- People -------------------------------------------------------------------------------------

enum class FormHead { Skull, Helmet, TallHat, Horned };
// Claws means nothing is carried. PaintHeld then draws three short strokes at each hand and
// returns before any WeaponHold is looked up.
enum class FormHeld { Sabre, Spear, Staff, Claws };

// A person form's whole look. Scale is applied with cairo_scale over the entire figure, and Bony
// swaps every limb and the torso for thin bone strokes, ribs and a rag belt.
struct PersonForm {
  Tones Torso, Legs, Arms, Belt;
  double Hem;  // the skirt's hem, a fraction from the feet to the hips; below 0 none
  FormHead Head;
  FormHeld Held;
  double Scale;
  bool Bony;
};

// Any form other than the skeleton, guard and cult leader falls to the blood demon's look.
// PaintHeroFormFrame and DrawRigSheet send the chicken, bat and maggot elsewhere, so only people
// reach this.
PersonForm GetPersonForm(HeroForm form) {
  switch (form) {
    case HeroForm::Skeleton:
      return {BoneTones, BoneTones, BoneTones, SootTones, -1, FormHead::Skull, FormHeld::Sabre, 1.0, true};
    case HeroForm::Guard:
      return {GuardRed, SootTones, Steel, Gold, 0.5, FormHead::Helmet, FormHeld::Spear, 1.05, false};
    case HeroForm::CultLeader:
      return {CultRobe, SootTones, CultRobe, Gold, 0.0, FormHead::TallHat, FormHeld::Staff, 1.05,
              false};
    default:
      return {DemonSkin, DemonSkin, DemonSkin, SootTones, 0.45, FormHead::Horned, FormHeld::Claws,
              1.25, false};
  }
}

// The head sits 9 units up from the shoulders along rig.Up. Eyes and other face marks are drawn
// only when the rig is not seen from behind, and `look` slides them 3 pixels toward the facing
// side.
void PaintFormHead(cairo_t* cr, const HeroRig& rig, const PersonForm& f) {
  const RigPoint c = Plus(rig.Shoulders, Times(rig.Up, 9));
  const bool face = !rig.Back;
  const double look = rig.Facing.X * 3;
  switch (f.Head) {
    case FormHead::Skull:
      FillCelBlob(cr, c, 7.5, 8, BoneTones, 1);
      if (face) {
        for (double side : {-1.0, 1.0})
          FillCelBlob(cr, {c.X + look + side * 3, c.Y}, 1.8, 2.1, SootTones, 0);
        SetColour(cr, BoneTones.Dark);
        // A one-pixel slit under the eye sockets for the teeth.
        cairo_rectangle(cr, c.X + look - 2.5, c.Y + 4.5, 5, 1);
        cairo_fill(cr);
      }
      break;
    case FormHead::Helmet:
      FillCelBlob(cr, c, 7, 7.5, face ? Skin : Hair, 1);
      FillCelBlob(cr, {c.X, c.Y - 3.5}, 8, 5.5, Steel, 1);
      // The crest leans away from the facing (minus Facing.X) so it trails behind the helmet.
      StrokeRimmed(cr, {c.X, c.Y - 9}, {c.X - rig.Facing.X * 3, c.Y - 15}, 2, Lacquer.Mid);
      if (face)
        for (double side : {-1.0, 1.0})
          FillCelBlob(cr, {c.X + look + side * 2.6, c.Y + 1}, 0.8, 1.1, SootTones, 0);
      break;
    case FormHead::TallHat:
      FillCelBlob(cr, c, 7, 7.5, face ? Skin : Hair, 1);
      if (face) {
        for (double side : {-1.0, 1.0})
          FillCelBlob(cr, {c.X + look + side * 2.6, c.Y}, 0.8, 1.1, SootTones, 0);
        // A pale triangle hanging 10 units below the chin, outlined; it is drawn only from the
        // front.
        cairo_move_to(cr, c.X + look - 3.5, c.Y + 3);
        cairo_line_to(cr, c.X + look, c.Y + 13);
        cairo_line_to(cr, c.X + look + 3.5, c.Y + 3);
        cairo_close_path(cr);
        FillOutlined(cr, {236, 234, 228}, 0.8);
      }
      // The hat's box runs from 17 to 5 above the head's centre, so it covers the crown. A 2-unit
      // gold band is then laid across it at 8 above.
      cairo_rectangle(cr, c.X - 5, c.Y - 17, 10, 12);
      SetToneGradient(cr, c.X - 5, c.Y - 17, c.X + 5, c.Y - 5, SootTones);
      cairo_fill_preserve(cr);
      SetColour(cr, Outline);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      cairo_rectangle(cr, c.X - 5, c.Y - 8, 10, 2);
      SetColour(cr, Gold.Mid);
      cairo_fill(cr);
      break;
    case FormHead::Horned:
      // Both horns are painted before the head blob, so the head covers their roots.
      for (double side : {-1.0, 1.0}) {
        cairo_move_to(cr, c.X + side * 4, c.Y - 4);
        cairo_curve_to(cr, c.X + side * 10, c.Y - 8, c.X + side * 11, c.Y - 13, c.X + side * 8,
                       c.Y - 17);
        cairo_curve_to(cr, c.X + side * 8, c.Y - 12, c.X + side * 5, c.Y - 9, c.X + side * 1,
                       c.Y - 6);
        cairo_close_path(cr);
        SetToneGradient(cr, c.X - 10, c.Y - 17, c.X + 10, c.Y - 4, HornTones);
        cairo_fill_preserve(cr);
        SetColour(cr, Outline);
        cairo_set_line_width(cr, 0.9);
        cairo_stroke(cr);
      }
      FillCelBlob(cr, c, 7.5, 7.5, DemonSkin, 1);
      if (face) {
        for (double side : {-1.0, 1.0})
          FillCelBlob(cr, {c.X + look + side * 2.8, c.Y - 0.5}, 1.4, 1, {GlowEye, GlowEye, GlowEye},
                      0);
        SetColour(cr, BoneTones.Light);
        // Both fangs are added to one path, so the single cairo_fill that follows paints the pair.
        for (double side : {-1.0, 1.0}) {
          cairo_move_to(cr, c.X + look + side * 2, c.Y + 3.5);
          cairo_line_to(cr, c.X + look + side * 1.4, c.Y + 6);
          cairo_line_to(cr, c.X + look + side * 0.8, c.Y + 3.5);
        }
        cairo_fill(cr);
      }
      break;
  }
}

// Painted before or after the body by PaintPerson, depending on the direction. The last argument
// of GetWeaponHold is true for the spear and the staff and false for the sabre.
void PaintHeld(cairo_t* cr, const HeroRig& rig, const PersonForm& f, HeroAction action,
               int direction, int step) {
  if (f.Held == FormHeld::Claws) {
    for (const RigPoint& hand : rig.Hand)
      for (int k = -1; k <= 1; ++k)
        StrokeRimmed(cr, hand, Plus(hand, Plus(Times(rig.Facing, 3), RigPoint{k * 1.5, 2.5})), 0.9,
                     HornTones.Light);
    return;
  }
  const WeaponHold hold = GetWeaponHold(action, direction, step, f.Held != FormHeld::Sabre);
  if (hold.Lying) return;  // let go in the fall
  const RigPoint a = hold.Along;
  switch (f.Held) {
    case FormHeld::Sabre: {
      // The blade reaches 20 units from the grip along the hold's direction.
      const RigPoint tip = Plus(hold.Grip, Times(a, 20));
      StrokeRimmed(cr, hold.Grip, tip, 2.4, {150, 120, 96});  // a rusted blade
      break;
    }
    case FormHeld::Spear: {
      // The shaft runs 20 units behind the grip and 40 ahead of it. The steel head adds 6 more,
      // and the tassel covers the last unit below the head.
      const RigPoint low = Plus(hold.Grip, Times(a, -20)), high = Plus(hold.Grip, Times(a, 40));
      StrokeRimmed(cr, low, high, 1.6, Wood.Light);
      StrokeRimmed(cr, high, Plus(high, Times(a, 6)), 2.6, Steel.Light);
      StrokeRimmed(cr, Minus(high, Times(a, 1)), high, 2.8, Lacquer.Mid);  // the red tassel
      break;
    }
    case FormHeld::Staff: {
      const RigPoint low = Plus(hold.Grip, Times(a, -18)), high = Plus(hold.Grip, Times(a, 34));
      StrokeRimmed(cr, low, high, 1.8, Wood.Mid);
      // The glow shows only on cast steps 2 to 5. DrawRigKey adds the cast step to each person's
      // key, so these frames are not shared with glowless ones.
      const bool casting = action == HeroAction::Cast && step >= 2 && step <= 5;
      if (casting) FillCelBlob(cr, high, 6, 6, {{240, 200, 255}, {200, 120, 240}, {130, 60, 180}}, 0);
      FillCelBlob(cr, high, 3.2, 3.4, BoneTones, 0.8);  // a skull on the staff
      break;
    }
    case FormHeld::Claws:
      break;
  }
}

// k picks arm 0 or 1. The fleshed limb stops at 85% of the way to the hand, so the hand blob
// covers its end.
void PaintArm(cairo_t* cr, const HeroRig& rig, const PersonForm& f, int k) {
  if (f.Bony) {
    StrokeRimmed(cr, rig.Shoulder[k], rig.Hand[k], 1.6, BoneTones.Mid);
    FillCelBlob(cr, rig.Hand[k], 1.5, 1.5, BoneTones, 0);
    return;
  }
  const double width = f.Held == FormHeld::Claws ? 5.5 : 4.5;
  StrokeLimb(cr, rig.Shoulder[k], Between(rig.Shoulder[k], rig.Hand[k], 0.85), width, f.Arms);
  FillCelBlob(cr, rig.Hand[k], 1.7, 1.7, f.Held == FormHeld::Claws ? DemonSkin : Skin, 0);
  // Only the guard wears the helmet, so only he gets the red shoulder pads.
  if (f.Head == FormHead::Helmet) FillCelBlob(cr, rig.Shoulder[k], 3.5, 2.8, GuardRed, 0.8);
}

// Paints back to front: the weapon if held behind, arms behind the body, legs and feet, torso and
// skirt, front arms, head, then the weapon if held in front. The cairo_scale multiplies every rig
// point about the drawing origin, so the demon's 1.25 makes him a quarter bigger everywhere.
void PaintPerson(cairo_t* cr, const PersonForm& f, HeroAction action, int direction, int step) {
  const HeroRig rig = GetHeroRig(action, direction, step);
  cairo_save(cr);
  cairo_scale(cr, f.Scale, f.Scale);
  // For directions 0 and 5 to 7 the weapon is painted first, under everything else.
  const bool heldBehind = direction == 0 || direction >= 5;
  if (heldBehind) PaintHeld(cr, rig, f, action, direction, step);
  for (int k = 0; k < 2; ++k)
    if (rig.ArmBehind[k]) PaintArm(cr, rig, f, k);
  for (int k = 0; k < 2; ++k) {
    // Each leg starts 2.5 across from the hip centre: arm index 0 on the plus side, 1 on the minus
    // side.
    const RigPoint hip = Plus(rig.Hips, Times(rig.Across, (k ? -1 : 1) * 2.5));
    if (f.Bony) {
      StrokeRimmed(cr, hip, rig.Foot[k], 1.8, BoneTones.Mid);
    } else {
      StrokeLimb(cr, hip, rig.Foot[k], f.Held == FormHeld::Claws ? 5.5 : 4.5, f.Legs);
    }
    // The shoe is nudged one unit toward the facing side so it points the way he looks.
    FillCelBlob(cr, {rig.Foot[k].X + rig.Facing.X, rig.Foot[k].Y}, 2.6, 1.6,
                f.Bony ? BoneTones : SootTones, 0);
  }
  if (f.Bony) {
    // Spine, pelvis and ribs.
    StrokeRimmed(cr, rig.Hips, rig.Shoulders, 1.8, BoneTones.Mid);
    FillCelBlob(cr, rig.Hips, 4, 2.2, BoneTones, 0.8);
    for (double t : {0.25, 0.5, 0.75}) {
      const RigPoint at = Between(rig.Waist, rig.Shoulders, t);
      // Ribs widen upward. At t = 0.25 the half width is HalfWidth − 1.625, and at 0.75 it is
      // HalfWidth − 0.875.
      const double half = rig.HalfWidth - 2 + t * 1.5;
      StrokeRimmed(cr, Plus(at, Times(rig.Across, -half)), Plus(at, Times(rig.Across, half)), 1.4,
                   BoneTones.Light);
    }
    StrokeRimmed(cr, Plus(rig.Shoulders, Times(rig.Across, -rig.HalfWidth)),
                 Plus(rig.Shoulders, Times(rig.Across, rig.HalfWidth)), 1.6, BoneTones.Mid);
    // A rag of a belt still hangs at the hips.
    FillBand(cr, rig, Plus(rig.Hips, Times(rig.Up, 1)), 4, Between(rig.Feet, rig.Hips, 0.75), 5,
             SootTones);
  } else {
    // The skirt runs from the waist to Hem of the way from the feet to the hips. A hem under 0.1,
    // the cult leader's 0.0, flares 3.5 wider at the bottom instead of 1.5. The demon's skirt is
    // soot over his red skin.
    if (f.Hem >= 0)
      FillBand(cr, rig, rig.Waist, rig.HalfWidth - 1.5, Between(rig.Feet, rig.Hips, f.Hem),
               rig.HalfWidth + (f.Hem < 0.1 ? 3.5 : 1.5), f.Head == FormHead::Horned ? SootTones : f.Torso);
    // The clawed demon's shoulders are 1.5 wider than the rig's.
    FillBand(cr, rig, rig.Shoulders, rig.HalfWidth + (f.Held == FormHeld::Claws ? 1.5 : 0), rig.Waist,
             rig.HalfWidth - 1.5, f.Torso);
    FillBand(cr, rig, rig.Waist, rig.HalfWidth - 1.3, Between(rig.Waist, rig.Hips, 0.6),
             rig.HalfWidth - 1.4, f.Belt);
    // Only the cult leader wears the tall hat, so only his robe gets the gold front edge.
    if (f.Head == FormHead::TallHat && !rig.Back) {  // the gold-edged front of the robe
      StrokeRimmed(cr, rig.Shoulders, Between(rig.Feet, rig.Hips, 0.1), 1.2, Gold.Mid);
    }
  }
  for (int k = 0; k < 2; ++k)
    if (!rig.ArmBehind[k]) PaintArm(cr, rig, f, k);
  PaintFormHead(cr, rig, f);
  if (!heldBehind) PaintHeld(cr, rig, f, action, direction, step);
  cairo_restore(cr);
}

// ---- The bat ------------------------------------------------------------------------------------

// One wing: from its root on the body out to the tip, its trailing edge scalloped between the
// finger bones. `side` is +1 for the right wing.
void PaintBatWing(cairo_t* cr, const HeroRig& rig, RigPoint root, double side, double span,
                  double lift) {
  // Spread to the sides even seen in profile, where the true span would stand edge-on.
  const double sideways = (rig.Right.X >= 0 ? 1 : -1) * (0.6 + 0.4 * std::fabs(rig.Right.X));
  // The wing's sideways reach keeps at least 0.6 of its span even when Right.X is 0, and at most
  // its full span when Right.X is ±1. Its vertical part is half of Right.Y.
  const RigPoint out = Times(RigPoint{sideways, rig.Right.Y * 0.5}, side);
  const RigPoint tip = Plus(Plus(root, Times(out, span)), RigPoint{0, -lift});
  const RigPoint elbow = Plus(Plus(root, Times(out, span * 0.45)), RigPoint{0, -lift * 0.7 - 3});
  cairo_move_to(cr, root.X, root.Y - 2);
  cairo_line_to(cr, elbow.X, elbow.Y);
  cairo_line_to(cr, tip.X, tip.Y);
  // The trailing edge comes back through 3/4, 1/2 and 1/4 of the span, with a 2.5-unit notch at
  // each point for the scallops.
  for (int k = 3; k >= 1; --k) {  // scallops back to the body
    const RigPoint edge = Plus(Plus(root, Times(out, span * k / 4.0)), RigPoint{0, -lift * k / 4.0 + 6});
    cairo_line_to(cr, edge.X, edge.Y - 2.5);
    cairo_line_to(cr, edge.X, edge.Y);
  }
  cairo_line_to(cr, root.X, root.Y + 3);
  cairo_close_path(cr);
  // One gradient box spans the wing's whole height, from the lifted tip down to 6 below the root.
  SetToneGradient(cr, root.X - span, root.Y - lift - 4, root.X + span, root.Y + 6, BatSkin);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 0.9);
  cairo_stroke(cr);
  StrokeLimb(cr, root, elbow, 1.2, BatSkin);
  StrokeLimb(cr, elbow, tip, 1.0, BatSkin);
}

// Uses only the standing rig's first frame for its directions. All motion comes from height, lift,
// span, lunge and fall, and by default the wings flap once over the action's steps. The dive and
// drop tables take steps 1 to 6 and 1 to 4.
void PaintBat(cairo_t* cr, HeroAction action, int direction, int step) {
  const HeroRig rig = GetHeroRig(HeroAction::Stand, direction, 1);
  const int i = step - 1;
  const int steps = GetHeroStepCount(action);
  double height = 26, lift = 8 * std::sin(2 * M_PI * i / steps), span = 18, lunge = 0, fall = 0;
  switch (action) {
    case HeroAction::Walk:
    case HeroAction::Run:
      lift = 10 * std::sin(2 * M_PI * i / steps);
      lunge = 2;
      break;
    case HeroAction::Attack: {  // a dive at the prey, wings swept up
      static const double dive[6] = {0, -2, 6, 10, 6, 2};
      lunge = dive[i];
      // At attack step 4 the dive is 10, so the body drops to height 18 and the wings lift only 5.
      height = 26 - dive[i] * 0.8;
      lift = 10 - dive[i] * 0.5;
      break;
    }
    case HeroAction::Cast:  // wings spread wide, a screech
      span = 21 + i % 2;
      lift = 2;
      break;
    case HeroAction::Hit:
      lunge = -3;
      lift = -4;
      span = 14;
      break;
    case HeroAction::Die: {
      static const double drop[4] = {0.2, 0.5, 0.85, 1};
      fall = drop[i];
      // The last death step has fall 1, which leaves the body 3 above the ground with its span
      // shrunk to 12.
      height = 26 * (1 - fall) + 3;
      lift = -3 * fall;
      span = 18 - 6 * fall;
      break;
    }
    default:
      break;
  }
  const RigPoint body = AtGround(rig, lunge, 0, height);
  // The wing on the far side first, then the body, then the near wing.
  const double nearSide = rig.Right.Y >= 0 ? 1 : -1;
  PaintBatWing(cr, rig, body, -nearSide, span, lift);
  FillCelBlob(cr, body, 5, 6.5, BatSkin, 1);
  const RigPoint head = Plus(body, Plus(Times(rig.Facing, 2.5), RigPoint{0, -5}));
  for (double side : {-1.0, 1.0}) {  // ears
    cairo_move_to(cr, head.X + side * 1.5, head.Y - 2);
    cairo_line_to(cr, head.X + side * 3.2, head.Y - 7);
    cairo_line_to(cr, head.X + side * 3.6, head.Y - 1);
    cairo_close_path(cr);
    FillOutlined(cr, BatSkin.Mid, 0.8);
  }
  FillCelBlob(cr, head, 3.4, 3, BatSkin, 1);
  // The eyes show until fall reaches 0.9, so they close only on the last death step. std::floor
  // puts each eye on a whole pixel.
  if (!rig.Back && fall < 0.9)
    for (double side : {-1.0, 1.0}) {
      cairo_rectangle(cr, std::floor(head.X + rig.Facing.X * 1.5 + side * 1.5), std::floor(head.Y), 1, 1);
      SetColour(cr, RedEye);
      cairo_fill(cr);
    }
  PaintBatWing(cr, rig, body, nearSide, span, lift);
}

// ---- The maggot ---------------------------------------------------------------------------------

void PaintMaggot(cairo_t* cr, HeroAction action, int direction, int step) {
  // Like the bat, it takes only the directions from the standing rig and makes its own motion. The
  // attack tables hold six steps.
  const HeroRig rig = GetHeroRig(HeroAction::Stand, direction, 1);
  const int i = step - 1;
  const int steps = GetHeroStepCount(action);
  constexpr int Segments = 7;
  // wave is the crawl ripple's height, rear lifts the head end, lunge stretches the head forward
  // and flat squashes the body.
  double wave = 0.6, speed = 1, rear = 0, lunge = 0, flat = 0;
  switch (action) {
    case HeroAction::Walk:
    case HeroAction::Run:
      wave = action == HeroAction::Run ? 2.2 : 1.6;
      speed = 1;
      break;
    case HeroAction::Attack: {  // rears up and bites down
      static const double up[6] = {2, 6, 9, 4, 1, 0};
      static const double bite[6] = {-1, -2, 1, 5, 4, 1};
      rear = up[i];
      lunge = bite[i];
      break;
    }
    case HeroAction::Cast:
      rear = 3 + i % 2;
      break;
    case HeroAction::Hit:
      lunge = -2;
      rear = 1;
      break;
    case HeroAction::Die:
      // Death steps 1 to 4 flatten it by 0.25, 0.5, 0.75 and 1.
      flat = (i + 1) / 4.0;
      break;
    default:
      break;
  }
  struct Segment {
    RigPoint Centre;
    double Radius;
    double Depth;
  };
  std::vector<Segment> body;
  for (int s = 0; s < Segments; ++s) {
    const double t = s / double(Segments - 1);  // 0 tail .. 1 head
    // The tail stays at −13 while lunge stretches only toward the head. A lunge of 5 puts the head
    // at 18 instead of 13.
    const double along = -13 + 26 * t + lunge * t;
    // Fattest in the middle, where bulge is 1, and 0.55 at both ends.
    const double bulge = 1 - std::pow(2 * t - 1, 2) * 0.45;
    // The ripple's phase moves with the step, so the wave travels along the body. Flattening keeps
    // at most 40% of it, and rear × t² lifts the head most: attack step 3 raises the head by 9.
    const double height = (4.5 + wave * std::sin(2 * M_PI * (t * 1.5 - double(i) / steps) * speed)) *
                              (1 - flat * 0.6) +
                          rear * t * t;
    const RigPoint centre = AtGround(rig, along, 0, height);
    // Depth grows toward the bottom of the screen, so segments lower down are painted later, on
    // top.
    body.push_back({centre, 4.5 * bulge * (1 - flat * 0.15), rig.Facing.Y * along});
  }
  std::vector<int> order(Segments);
  for (int s = 0; s < Segments; ++s) order[s] = s;
  // stable_sort keeps equal depths in tail-to-head order. That happens for every segment when
  // Facing.Y is 0.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return body[a].Depth < body[b].Depth; });
  for (int s : order) {
    const Segment& seg = body[s];
    // The last index is always the head, whatever its place in the drawing order.
    if (s == Segments - 1) {  // the head: dark, with pincers
      for (double side : {-1.0, 1.0}) {
        const RigPoint tip = Plus(seg.Centre, Plus(Times(rig.Facing, 5), Times(rig.Right, side * 2)));
        StrokeRimmed(cr, seg.Centre, tip, 1.0, Rgb{120, 74, 46});
      }
      FillCelBlob(cr, seg.Centre, 3.6, 3.4, {{176, 120, 80}, {120, 74, 46}, {70, 40, 26}}, 1);
      continue;
    }
    FillCelBlob(cr, seg.Centre, seg.Radius, seg.Radius * 0.9, Grub, 1);
  }
}

}  // namespace

// The chicken throws here because its frames come from the monster sheet and never pass through
// this painter.
void PaintHeroFormFrame(cairo_t* cr, HeroForm form, HeroAction action, int direction, int step) {
  switch (form) {
    case HeroForm::Chicken:
      throw std::invalid_argument("the chicken form is the monster sheet's chicken");
    case HeroForm::Bat:
      PaintBat(cr, action, direction, step);
      break;
    case HeroForm::Maggot:
      PaintMaggot(cr, action, direction, step);
      break;
    default:
      PaintPerson(cr, GetPersonForm(form), action, direction, step);
      break;
  }
}

// The bat and the maggot key every frame by its own number, so no two frames share a drawing. The
// people use the rig's pose key.
FrameSheet DrawRiggedHeroForm(HeroForm form) {
  // Fliers and crawlers move on every step; people share drawings between equal poses.
  const RigKey everyFrame = [](HeroAction action, int direction, int step) {
    return std::vector<double>{double(GetHeroFrame(action, direction, step))};
  };
  switch (form) {
    case HeroForm::Chicken:
      throw std::invalid_argument("the chicken form is drawn from the monster sheets");
    case HeroForm::Bat:
      return DrawRigSheet({120, 100, {60, 88}, 8}, PaintBat, everyFrame);
    case HeroForm::Maggot:
      return DrawRigSheet({120, 100, {60, 88}, 13}, PaintMaggot, everyFrame);
    default: {
      const PersonForm person = GetPersonForm(form);
      return DrawRigSheet(
          {140, 130, {70, 116}, 10 * person.Scale},
          [&](cairo_t* cr, HeroAction action, int direction, int step) {
            PaintPerson(cr, person, action, direction, step);
          },
          [](HeroAction action, int direction, int step) {
            std::vector<double> key = GetRigKey(action, direction, step);
            // Every person's key gets the cast step, or 0 for other actions. This keeps the
            // glowing staff steps apart from poses that look the same, at the cost of extra
            // drawings for the other people.
            key.push_back(action == HeroAction::Cast ? step : 0);  // the cult leader's staff glows
            return key;
          });
    }
  }
}
