// art_monster_people: the monsters on two legs stand, walk, strike, cast, flinch and fall on the
// hero's own rig, so they move as he does; the kinds the transformation forms already draw (the
// skeleton, the guard, the cult leader, the blood demon, and the bat and maggot) are those forms.
#include <cmath>

#include "art/art_creature_kit.h"
#include "art/art_forms.h"
#include "art/art_hero_rig.h"

namespace {

// Skin for the faces and hands of the bandana and plume heads. When the back of the head shows,
// those heads use Hair instead.
constexpr Tones Flesh{{236, 196, 160}, {206, 156, 118}, {150, 104, 80}};
// Gold used by the boss crown and by the bull's nose ring.
constexpr Tones Crown{{255, 236, 150}, {232, 180, 60}, {156, 104, 30}};
constexpr Rgb GlowEye{255, 230, 80};
constexpr Rgb RedEye{250, 60, 40};

// How strongly an attack's shot shows on each of the six attack steps.
constexpr double ShotProgress[6] = {0, 0.25, 0.55, 0.85, 1.0, 0};

// Brute and stone builds show bare skin. They get thicker limbs (LimbWidth) and a body 2 units
// wider (PaintBody).
bool IsBare(const MonsterLook& l) {
  return l.Build == PersonBuild::Brute || l.Build == PersonBuild::Stone;
}

// Line width handed to StrokeLimb for arms and legs: 6 for bare builds, 4.5 for clothed ones. Bony
// builds never reach it because they stroke thin bones instead.
double LimbWidth(const MonsterLook& l) { return IsBare(l) ? 6 : 4.5; }

// A boss's cape is a band from the shoulders down to the point 0.15 of the way from feet toward
// hips. It is pushed 4 units against the facing and widens from HalfWidth+1 to HalfWidth+6.
// PaintPerson draws it before the body when the front shows and after the head when the back
// shows, so it hangs behind either way.
void PaintCape(cairo_t* cr, const HeroRig& rig, const MonsterLook& l) {
  const RigPoint low = Plus(Between(rig.Feet, rig.Hips, 0.15), Times(rig.Facing, -4));
  FillBand(cr, rig, rig.Shoulders, rig.HalfWidth + 1, low, rig.HalfWidth + 6,
           ShadeTones(l.Second, 0.8));
}

// Two bat wings rooted 0.7 of the way from waist to shoulders, one per side. `beat` raises each
// tip by up to 6 and each elbow by up to 3. With beat 1 the tip sits 24 out and 22 up from the
// root.
void PaintWings(cairo_t* cr, const HeroRig& rig, const MonsterLook& l, double beat) {
  // Stone builds keep more of their colour (0.85) than flesh builds (0.7), so a gargoyle's wings
  // read as the same stone.
  const Tones skin = l.Build == PersonBuild::Stone ? ShadeTones(l.Main, 0.85) : ShadeTones(l.Main, 0.7);
  const RigPoint root = Between(rig.Waist, rig.Shoulders, 0.7);
  for (double side : {-1.0, 1.0}) {
    const RigPoint tip{root.X + side * 24, root.Y - 16 - beat * 6};
    const RigPoint elbow{root.X + side * 12, root.Y - 12 - beat * 3};
    cairo_move_to(cr, root.X, root.Y);
    cairo_line_to(cr, elbow.X, elbow.Y);
    cairo_line_to(cr, tip.X, tip.Y);
    // Walks back from the tip to the root in three scallops, at t = 0.75, 0.5 and 0.25 of the
    // span. Each scallop is a low point followed by a slightly higher notch, which gives the
    // membrane its ragged lower edge.
    for (int k = 3; k >= 1; --k) {
      const double t = k / 4.0;
      cairo_line_to(cr, root.X + side * 24 * t, root.Y + 6 - 10 * t);
      cairo_line_to(cr, root.X + side * 24 * (t - 0.1), root.Y + 1 - 10 * t);
    }
    cairo_close_path(cr);
    // One gradient box covers both sides, so the left and right wings shade as a pair.
    SetToneGradient(cr, root.X - 24, root.Y - 22, root.X + 24, root.Y + 8, skin);
    cairo_fill_preserve(cr);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    // The finger bones are stroked after the membrane's fill and outline so they sit on top of it.
    StrokeRimmed(cr, root, elbow, 1.4, skin.Light);
    StrokeRimmed(cr, elbow, tip, 1.1, skin.Light);
  }
}

// Paints a curved horn on each side of head centre `c`. `spread` pushes each tip outward and
// `rise` sets its height above the centre. Each horn closes back to within 1 unit of the middle so
// the head blob painted next covers its base. The boss Horned head uses spread 11 and rise 12, the
// plain one 7 and 9.
void PaintHorns(cairo_t* cr, RigPoint c, double spread, double rise, const Tones& tones) {
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, c.X + side * 4, c.Y - 3);
    cairo_curve_to(cr, c.X + side * (4 + spread), c.Y - 5, c.X + side * (5 + spread), c.Y - rise,
                   c.X + side * (2 + spread * 0.8), c.Y - rise - 3);
    cairo_curve_to(cr, c.X + side * (2 + spread * 0.6), c.Y - rise + 3, c.X + side * 4, c.Y - 7,
                   c.X + side * 1, c.Y - 5);
    cairo_close_path(cr);
    SetToneGradient(cr, c.X - 12, c.Y - rise, c.X + 12, c.Y, tones);
    cairo_fill_preserve(cr);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
}

// Paints two eyes about 2.6 to 2.7 units either side of `c`, shifted by `look` toward the facing.
// Glowing eyes are flat blobs in `eyes`, 1.4 by 1.0. Otherwise they are small dark SootTones
// ovals, 0.8 by 1.1, and `eyes` is ignored, which is why callers pass {} there.
void PaintFace(cairo_t* cr, RigPoint c, double look, Rgb eyes, bool glowing) {
  for (double side : {-1.0, 1.0}) {
    if (glowing)
      FillCelBlob(cr, {c.X + look + side * 2.7, c.Y}, 1.4, 1.0, {eyes, eyes, eyes}, 0);
    else
      FillCelBlob(cr, {c.X + look + side * 2.6, c.Y}, 0.8, 1.1, SootTones, 0);
  }
}

// The head centre sits 9 units along the rig's Up from the shoulders. Faces, eyes and mouths are
// painted only when the rig does not show its back. `look` (Facing.X * 3) slides features toward
// the side being faced. Every case draws its own skull shape, and a boss then gets a crown on top
// whatever the head.
void PaintHead(cairo_t* cr, const HeroRig& rig, const MonsterLook& l) {
  const RigPoint c = Plus(rig.Shoulders, Times(rig.Up, 9));
  const bool face = !rig.Back;
  const double look = rig.Facing.X * 3;
  switch (l.Head) {
    case PersonHead::Bandana:
      FillCelBlob(cr, c, 7, 7.5, face ? Flesh : Hair, 1);
      if (face) {
        PaintFace(cr, c, look, {}, false);
        cairo_move_to(cr, c.X + look - 4.5, c.Y + 2.5);  // a wild beard
        cairo_line_to(cr, c.X + look, c.Y + 11);
        cairo_line_to(cr, c.X + look + 4.5, c.Y + 2.5);
        cairo_close_path(cr);
        FillOutlined(cr, Hair.Mid, 0.8);
      }
      // A headband across the brow, with its loose tail trailing opposite the facing.
      StrokeRimmed(cr, {c.X - 7, c.Y - 3.5}, {c.X + 7, c.Y - 3.5}, 2.4, l.Second.Mid);
      StrokeRimmed(cr, {c.X - rig.Facing.X * 7, c.Y - 3}, {c.X - rig.Facing.X * 11, c.Y + 4}, 1.6,
                   l.Second.Mid);
      break;
    case PersonHead::Skull:
      FillCelBlob(cr, c, 7.5, 8, BoneTones, 1);
      if (face) {
        PaintFace(cr, c, look, RedEye, true);
        SetColour(cr, BoneTones.Dark);
        cairo_rectangle(cr, c.X + look - 2.5, c.Y + 4.5, 5, 1);
        cairo_fill(cr);
      }
      break;
    case PersonHead::Rotten:
      // The rotten head hangs 2 units forward and 2 down from the usual centre. Its eyes follow
      // that offset.
      FillCelBlob(cr, {c.X + rig.Facing.X * 2, c.Y + 2}, 7, 7.5, l.Main, 1);  // hung forward
      if (face) {
        PaintFace(cr, {c.X + rig.Facing.X * 2, c.Y + 2}, look, GlowEye, true);
        SetColour(cr, SootTones.Dark);
        cairo_rectangle(cr, c.X + look - 2, c.Y + 7, 4, 1.6);
        cairo_fill(cr);
      }
      // Five strands from k = -2 to 2. Their lower ends spread wider (3.2 apart) than their roots
      // (2.5) so the hair fans out.
      for (int k = -2; k <= 2; ++k)  // lank hair
        StrokeRimmed(cr, {c.X + k * 2.5, c.Y - 5}, {c.X + k * 3.2, c.Y + 5}, 0.8, l.Second.Light);
      break;
    case PersonHead::Helmet:
      FillCelBlob(cr, c, 7, 7.5, face ? Flesh : Hair, 1);
      // The helmet is a second, slightly wider blob raised 2.5 units over the head blob, so only
      // the lower face shows.
      FillCelBlob(cr, {c.X, c.Y - 2.5}, 8.2, 6.5, l.Main, 1);
      if (face) {
        // The dark visor slit is filled before the eyes so the glowing eyes show inside it.
        cairo_rectangle(cr, c.X + look - 5, c.Y - 0.5, 10, 2.2);  // the visor slit
        SetColour(cr, SootTones.Dark);
        cairo_fill(cr);
        PaintFace(cr, {c.X, c.Y + 0.5}, look, RedEye, true);
      }
      // A short crest stub 9 to 13 units above the head centre.
      StrokeRimmed(cr, {c.X, c.Y - 9}, {c.X, c.Y - 13}, 2.4, l.Second.Mid);
      break;
    case PersonHead::Plume:
      FillCelBlob(cr, c, 7, 7.5, face ? Flesh : Hair, 1);
      if (face) PaintFace(cr, c, look, {}, false);
      // A band in Second sits over the head first. The crest's path then starts just above it.
      FillCelBlob(cr, {c.X, c.Y - 4}, 7.8, 5, l.Second, 1);
      cairo_move_to(cr, c.X, c.Y - 8);  // a tall crest swept back
      // The crest sweeps opposite the facing, reaching 14 units behind the head and 20 above it at
      // its highest control point.
      cairo_curve_to(cr, c.X - rig.Facing.X * 4, c.Y - 20, c.X - rig.Facing.X * 12, c.Y - 18,
                     c.X - rig.Facing.X * 14, c.Y - 8);
      cairo_curve_to(cr, c.X - rig.Facing.X * 8, c.Y - 13, c.X - rig.Facing.X * 3, c.Y - 12,
                     c.X + 1, c.Y - 7);
      cairo_close_path(cr);
      FillOutlined(cr, l.Main.Light, 0.9);
      break;
    // The hood is a cowl path whose apex leans opposite the facing, filled with Main over any
    // head. The face inside is a dark blob with eyes. Those eyes use only 0.6 and 0.4 of the usual
    // `look` shift so they stay inside the opening.
    case PersonHead::Hood: {
      cairo_move_to(cr, c.X - 8.5, c.Y + 6);  // a pointed cowl over a shadowed face
      cairo_curve_to(cr, c.X - 9, c.Y - 6, c.X - 3, c.Y - 12, c.X - rig.Facing.X * 5, c.Y - 17);
      cairo_curve_to(cr, c.X + 3, c.Y - 12, c.X + 9, c.Y - 6, c.X + 8.5, c.Y + 6);
      cairo_close_path(cr);
      SetToneGradient(cr, c.X - 9, c.Y - 17, c.X + 9, c.Y + 6, l.Main);
      cairo_fill_preserve(cr);
      SetColour(cr, Outline);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      if (face) {
        FillCelBlob(cr, {c.X + look, c.Y + 1}, 5, 5.5, SootTones, 0);
        PaintFace(cr, {c.X + look * 0.6, c.Y + 1}, look * 0.4, GlowEye, true);
      }
      break;
    }
    // TallHat and Mask share one drawing. Seen from the front the head is coloured with Second as
    // a carved mask, and from behind it uses Hair.
    case PersonHead::TallHat:
    case PersonHead::Mask:
      FillCelBlob(cr, c, 7.5, 8, face ? l.Second : Hair, 1);
      if (face) {  // a carved mask: white brows, round eyes, a fanged mouth
        PaintFace(cr, c, look, GlowEye, true);
        StrokeRimmed(cr, {c.X + look - 5, c.Y - 3}, {c.X + look + 5, c.Y - 3}, 1.2, BoneTones.Light);
        SetColour(cr, BoneTones.Light);
        cairo_rectangle(cr, c.X + look - 3.5, c.Y + 4, 7, 2.2);
        cairo_fill(cr);
      }
      // Five crest strokes. Their tips spread 4.5 apart against 2.5 at the roots and rise to 14 -
      // |k| above centre. The middle one is therefore tallest (k = 0 ends 14 up) and the outer
      // ones end 12 up.
      for (int k = -2; k <= 2; ++k)  // a crest of feathers or spikes
        StrokeRimmed(cr, {c.X + k * 2.5, c.Y - 6}, {c.X + k * 4.5, c.Y - 14 + std::abs(k)}, 1.4,
                     l.Main.Light);
      break;
    case PersonHead::Horned:
      // The horns go first so the head blob painted next covers their bases.
      PaintHorns(cr, c, l.Boss ? 11 : 7, l.Boss ? 12 : 9, HornTones);
      FillCelBlob(cr, c, 7.5, 7.5, l.Main, 1);
      if (face) {
        PaintFace(cr, {c.X, c.Y - 0.5}, look, GlowEye, true);
        SetColour(cr, BoneTones.Light);
        // Two small fang triangles built as one path, filled together by the single cairo_fill
        // below.
        for (double side : {-1.0, 1.0}) {
          cairo_move_to(cr, c.X + look + side * 2, c.Y + 3.5);
          cairo_line_to(cr, c.X + look + side * 1.4, c.Y + 6);
          cairo_line_to(cr, c.X + look + side * 0.8, c.Y + 3.5);
        }
        cairo_fill(cr);
      }
      break;
    case PersonHead::Bull: {
      // The bull's horns start 1 unit lower than a horned head's and spread wide (11) but low (8).
      PaintHorns(cr, {c.X, c.Y + 1}, 11, 8, HornTones);
      for (double side : {-1.0, 1.0})  // the ears out to the sides
        FillCelBlob(cr, {c.X + side * 8.5, c.Y + 1}, 3, 1.6, l.Main, 0.8);
      FillCelBlob(cr, c, 7.5, 8, l.Main, 1);
      if (face) {  // a broad pale muzzle with a ring
        const RigPoint muzzle{c.X + look * 1.2, c.Y + 4.5};
        // The muzzle is the body colour brightened by 1.5 and pushed 1.2 times the look shift
        // forward, so it leads the face.
        FillCelBlob(cr, muzzle, 5, 3.6, ShadeTones(l.Main, 1.5), 0.9);
        PaintFace(cr, {c.X, c.Y - 1.5}, look, RedEye, true);
        // Half a circle from angle 0 to pi. With cairo's y axis pointing down, that arc hangs
        // below the muzzle as a ring.
        cairo_arc(cr, muzzle.X, muzzle.Y + 2.5, 1.8, 0, M_PI);
        SetColour(cr, Crown.Mid);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      break;
    }
  }
  // A crown of five points, 7 units above the head centre. Even k rises 5 units and odd k only 1,
  // with a notch between each pair. For example, k = 0 puts a tall point at (top.X - 6, top.Y -
  // 5).
  if (l.Boss) {  // a crown of gold points
    const RigPoint top{c.X, c.Y - 7};
    cairo_move_to(cr, top.X - 6, top.Y + 2);
    for (int k = 0; k <= 4; ++k) {
      cairo_line_to(cr, top.X - 6 + k * 3, top.Y - (k % 2 ? 1 : 5));
      cairo_line_to(cr, top.X - 4.5 + k * 3, top.Y - 1);
    }
    cairo_line_to(cr, top.X + 6, top.Y + 2);
    cairo_close_path(cr);
    FillOutlined(cr, Crown.Mid, 0.8);
  }
}

// Paints the held weapon, or the claws, for the current pose. Claws and the bow are placed
// straight from the rig's hands. Every other weapon asks GetWeaponHold for a grip point and a unit
// direction `Along`, and lengths are measured along that direction. Sabres and axes are asked for
// a non-upright hold; the rest are held upright.
void PaintHeld(cairo_t* cr, const HeroRig& rig, const MonsterLook& l, HeroAction action,
               int direction, int step) {
  if (l.Held == PersonHeld::Claws) {
    // Three claw strokes from each hand, spaced 2 units across, each reaching 4 units along the
    // facing and 3 down.
    for (const RigPoint& hand : rig.Hand)
      for (int k = -1; k <= 1; ++k)
        StrokeRimmed(cr, hand, Plus(hand, Plus(Times(rig.Facing, 4), RigPoint{k * 2.0, 3})), 1.0,
                     HornTones.Light);
    return;
  }
  if (l.Held == PersonHeld::Nothing) return;
  if (l.Held == PersonHeld::Bow) {  // held out in the left hand, string drawn to the right
    // From the fourth dying step on the bow is no longer drawn, as if dropped.
    if (action == HeroAction::Die && step >= 3) return;
    // The bow's grip is Hand[1]. Its limbs run from 12 above the grip to 10 below it and bow out 9
    // units toward the facing.
    const RigPoint grip = rig.Hand[1];
    const RigPoint side = Times(RigPoint{rig.Right.X, rig.Right.Y - 0.2}, 1);
    const RigPoint top{grip.X + side.X * 2, grip.Y - 12}, bottom{grip.X + side.X * 2, grip.Y + 10};
    cairo_move_to(cr, top.X, top.Y);
    cairo_curve_to(cr, grip.X + rig.Facing.X * 9, grip.Y - 6, grip.X + rig.Facing.X * 9,
                   grip.Y + 5, bottom.X, bottom.Y);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, 3);
    cairo_stroke_preserve(cr);
    SetColour(cr, Wood.Light);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    // Casting (the pose ranged attacks map to) draws the string back to Hand[0]. At other times it
    // runs straight between the limb tips.
    const RigPoint pull = action == HeroAction::Cast ? rig.Hand[0] : Between(top, bottom, 0.5);
    cairo_move_to(cr, top.X, top.Y);
    cairo_line_to(cr, pull.X, pull.Y);
    cairo_line_to(cr, bottom.X, bottom.Y);
    SetColour(cr, Paper);
    cairo_set_line_width(cr, 0.7);
    cairo_stroke(cr);
    return;
  }
  // Sabre and axe ask for a non-upright hold; spear, glaive and staff are held upright.
  const bool upright = l.Held != PersonHeld::Sabre && l.Held != PersonHeld::Axe;
  const WeaponHold hold = GetWeaponHold(action, direction, step, upright);
  // Hold.Lying means the weapon is let go during the fall, so nothing is drawn.
  if (hold.Lying) return;  // let go in the fall
  const RigPoint a = hold.Along;
  switch (l.Held) {
    case PersonHeld::Sabre:
      // The blade runs 22 units along the hold from the grip. The hilt in Second spans from 3
      // behind the grip to 1 ahead of it.
      StrokeRimmed(cr, hold.Grip, Plus(hold.Grip, Times(a, 22)), 2.6, Steel.Light);
      StrokeRimmed(cr, Plus(hold.Grip, Times(a, -3)), Plus(hold.Grip, Times(a, 1)), 3, l.Second.Mid);
      break;
    case PersonHeld::Axe: {
      const RigPoint head = Plus(hold.Grip, Times(a, 20));
      StrokeRimmed(cr, Plus(hold.Grip, Times(a, -4)), head, 2, Wood.Light);
      // `n` is `Along` turned a quarter turn. The axe blade is a triangle 9 units out along `n`
      // and 10 units wide along the haft.
      const RigPoint n{-a.Y, a.X};
      cairo_move_to(cr, head.X, head.Y);
      cairo_line_to(cr, head.X + n.X * 9 - a.X * 5, head.Y + n.Y * 9 - a.Y * 5);
      cairo_line_to(cr, head.X + n.X * 9 + a.X * 5, head.Y + n.Y * 9 + a.Y * 5);
      cairo_close_path(cr);
      FillOutlined(cr, Steel.Mid, 1);
      break;
    }
    case PersonHeld::Spear:
    case PersonHeld::Glaive: {
      // The shaft runs from 18 units behind the grip to 36 ahead of it, so the head is painted
      // well beyond the hands.
      const RigPoint low = Plus(hold.Grip, Times(a, -18)), high = Plus(hold.Grip, Times(a, 36));
      StrokeRimmed(cr, low, high, 1.6, Wood.Light);
      if (l.Held == PersonHeld::Spear) {
        StrokeRimmed(cr, high, Plus(high, Times(a, 7)), 2.6, Steel.Light);
      } else {  // a broad curved blade
        const RigPoint n{-a.Y, a.X};
        cairo_move_to(cr, high.X, high.Y);
        cairo_curve_to(cr, high.X + n.X * 6, high.Y + n.Y * 6, high.X + a.X * 10 + n.X * 5,
                       high.Y + a.Y * 10 + n.Y * 5, high.X + a.X * 13, high.Y + a.Y * 13);
        cairo_line_to(cr, high.X - n.X * 1.5, high.Y - n.Y * 1.5);
        cairo_close_path(cr);
        FillOutlined(cr, Steel.Light, 0.9);
      }
      // A short collar in Second where the blade meets the shaft, drawn for both spear and glaive.
      StrokeRimmed(cr, Minus(high, Times(a, 1.5)), high, 3, l.Second.Mid);
      break;
    }
    case PersonHeld::Staff: {
      // The staff reaches 32 units ahead of the grip. GetShotSource uses the same 32, so a cast
      // leaves from the focus stone.
      const RigPoint low = Plus(hold.Grip, Times(a, -18)), high = Plus(hold.Grip, Times(a, 32));
      StrokeRimmed(cr, low, high, 1.8, Wood.Mid);
      FillCelBlob(cr, high, 3.4, 3.4, l.Second, 0.8);  // the focus stone
      break;
    }
    default:
      break;
  }
}

// Where the shot leaves from: the staff's head for a staff, else the hands.
RigPoint GetShotSource(const HeroRig& rig, const MonsterLook& l, HeroAction action, int direction,
                       int step) {
  // The staff is recomputed with the upright hold, exactly as PaintHeld draws it, so the source
  // matches the painted stone.
  if (l.Held == PersonHeld::Staff) {
    const WeaponHold hold = GetWeaponHold(action, direction, step, true);
    return Plus(hold.Grip, Times(hold.Along, 32));
  }
  // A bow's shot leaves from its grip hand. Anything else fires from the midpoint between both
  // hands.
  if (l.Held == PersonHeld::Bow) return rig.Hand[1];
  return Between(rig.Hand[0], rig.Hand[1], 0.5);
}

// Paints one arm `k` (0 or 1). A bony build gets a single bone stroke and a knuckle. Other builds
// get a sleeve stopping at 0.85 of the way to the hand, so the hand blob caps it.
void PaintArm(cairo_t* cr, const HeroRig& rig, const MonsterLook& l, int k) {
  if (l.Build == PersonBuild::Bony) {
    StrokeRimmed(cr, rig.Shoulder[k], rig.Hand[k], 1.6, BoneTones.Mid);
    FillCelBlob(cr, rig.Hand[k], 1.5, 1.5, BoneTones, 0);
    return;
  }
  const bool cloth = l.Build == PersonBuild::Cloth || l.Build == PersonBuild::Armoured;
  // Armoured arms take the Second colour as sleeves; the pauldron painted last uses Main.
  const Tones sleeve = l.Build == PersonBuild::Armoured ? l.Second : l.Main;
  StrokeLimb(cr, rig.Shoulder[k], Between(rig.Shoulder[k], rig.Hand[k], 0.85), LimbWidth(l),
             sleeve);
  // Bandana and plume heads show bare Flesh hands. Cloth and armoured builds wear dark SootTones
  // gloves, except under the bull and horned heads. Everyone else shows hands in Main.
  const Tones hand = l.Head == PersonHead::Bandana || l.Head == PersonHead::Plume ? Flesh
                     : cloth && l.Head != PersonHead::Bull && l.Head != PersonHead::Horned
                         ? SootTones
                         : l.Main;
  FillCelBlob(cr, rig.Hand[k], 1.9, 1.9, hand, 0);
  // The armoured shoulder plate comes after the hand so it sits over the top of the sleeve.
  if (l.Build == PersonBuild::Armoured) FillCelBlob(cr, rig.Shoulder[k], 4, 3.2, l.Main, 0.8);
}

// Paints legs, feet and torso. `w` is the rig's half width, plus 2 for bare builds. Legs are
// painted first so the torso covers their tops.
void PaintBody(cairo_t* cr, const HeroRig& rig, const MonsterLook& l) {
  const double w = rig.HalfWidth + (IsBare(l) ? 2 : 0);
  for (int k = 0; k < 2; ++k) {
    // The two hips sit 2.5 units either side of the rig's hip centre along Across.
    const RigPoint hip = Plus(rig.Hips, Times(rig.Across, (k ? -1 : 1) * 2.5));
    if (l.Build == PersonBuild::Bony)
      StrokeRimmed(cr, hip, rig.Foot[k], 1.8, BoneTones.Mid);
    else
      StrokeLimb(cr, hip, rig.Foot[k], LimbWidth(l),
                 l.Build == PersonBuild::Armoured || l.Build == PersonBuild::Cloth ? SootTones : l.Main);
    // Each foot is nudged one unit toward the facing so it points the way the body looks.
    FillCelBlob(cr, {rig.Foot[k].X + rig.Facing.X, rig.Foot[k].Y}, 2.8, 1.7,
                l.Build == PersonBuild::Bony ? BoneTones : SootTones, 0);
  }
  switch (l.Build) {
    case PersonBuild::Bony:
      StrokeRimmed(cr, rig.Hips, rig.Shoulders, 1.8, BoneTones.Mid);
      FillCelBlob(cr, rig.Hips, 4, 2.2, BoneTones, 0.8);
      for (double t : {0.25, 0.5, 0.75}) {
        const RigPoint at = Between(rig.Waist, rig.Shoulders, t);
        // Ribs widen going up, from HalfWidth - 1.625 at t = 0.25 to HalfWidth - 0.875 at t =
        // 0.75.
        const double half = rig.HalfWidth - 2 + t * 1.5;
        StrokeRimmed(cr, Plus(at, Times(rig.Across, -half)), Plus(at, Times(rig.Across, half)),
                     1.4, BoneTones.Light);
      }
      StrokeRimmed(cr, Plus(rig.Shoulders, Times(rig.Across, -rig.HalfWidth)),
                   Plus(rig.Shoulders, Times(rig.Across, rig.HalfWidth)), 1.6, BoneTones.Mid);
      // A quiver of arrows across the back.
      StrokeRimmed(cr, Plus(rig.Waist, Times(rig.Across, -4)), Plus(rig.Shoulders, Times(rig.Across, 5)),
                   3, l.Second.Mid);
      break;
    case PersonBuild::Cloth:  // a long robe to the ankles
      // The robe's skirt runs from the waist to the point 0.08 of the way from the feet toward the
      // hips, flaring from w - 1 to w + 4. A belt band in Second follows over it.
      FillBand(cr, rig, rig.Waist, w - 1, Between(rig.Feet, rig.Hips, 0.08), w + 4, l.Main);
      FillBand(cr, rig, rig.Shoulders, w, rig.Waist, w - 1.5, l.Main);
      FillBand(cr, rig, rig.Waist, w - 1.2, Between(rig.Waist, rig.Hips, 0.6), w - 1.3, l.Second);
      // The front seam is painted only when the front shows.
      if (!rig.Back)
        StrokeRimmed(cr, rig.Shoulders, Between(rig.Feet, rig.Hips, 0.1), 1.1, l.Second.Light);
      break;
    case PersonBuild::Armoured:  // a plated coat over a skirt of scales
      // The scale skirt is darkened to 0.8 of Main and stops halfway from feet to hips, above the
      // knees.
      FillBand(cr, rig, rig.Waist, w - 1, Between(rig.Feet, rig.Hips, 0.5), w + 2, ShadeTones(l.Main, 0.8));
      FillBand(cr, rig, rig.Shoulders, w + 0.5, rig.Waist, w - 1.5, l.Main);
      for (double t : {0.35, 0.7})
        StrokeRimmed(cr, Plus(Between(rig.Waist, rig.Shoulders, t), Times(rig.Across, -(w - 1))),
                     Plus(Between(rig.Waist, rig.Shoulders, t), Times(rig.Across, w - 1)), 0.6,
                     l.Second.Light);
      FillBand(cr, rig, rig.Waist, w - 1.2, Between(rig.Waist, rig.Hips, 0.6), w - 1.3, l.Second);
      break;
    case PersonBuild::Rotten:  // torn rags on grey-green flesh
      FillBand(cr, rig, rig.Shoulders, w, rig.Waist, w - 1.5, l.Main);
      // The rags run 0.45 of the way down from the hips. A second band covers the lower half of
      // the chest.
      FillBand(cr, rig, rig.Waist, w - 1, Between(rig.Feet, rig.Hips, 0.45), w + 2, l.Second);
      FillBand(cr, rig, Between(rig.Waist, rig.Shoulders, 0.5), w, rig.Waist, w - 1, l.Second);
      break;
    case PersonBuild::Brute:
    case PersonBuild::Stone:  // a bare, broad chest and a loincloth
      FillBand(cr, rig, rig.Shoulders, w + 1.5, rig.Waist, w - 1.5, l.Main);
      FillBand(cr, rig, rig.Waist, w - 1, Between(rig.Feet, rig.Hips, 0.55), w, l.Second);
      // The two chest muscles are drawn only from the front, 3 units either side of centre.
      if (!rig.Back)
        for (double side : {-1.0, 1.0})
          FillCelBlob(cr, Plus(Between(rig.Waist, rig.Shoulders, 0.7), Times(rig.Across, side * 3)),
                      3, 2.2, l.Main, 0);
      break;
  }
}

// Builds the hero's rig for the pose and paints the parts back to front. The order is: what hangs
// behind, the weapon if held behind, far arms, body, near arms, head, then what is in front.
// Changing this order changes which part covers which.
void PaintPerson(cairo_t* cr, const MonsterLook& l, HeroAction action, int direction, int step) {
  const HeroRig rig = GetHeroRig(action, direction, step);
  // Facings 0 and 5 and up paint the weapon before the body, so it is hidden behind the figure.
  const bool heldBehind = direction == 0 || direction >= 5;
  // Walking beats the wings with sin(step * pi / 3): step 1 gives 0.87 and step 3 gives 0. Other
  // actions alternate between 0 on even steps and 0.5 on odd steps.
  const double beat = action == HeroAction::Walk ? std::sin(step * M_PI / 3) : (step % 2) * 0.5;
  // When the front shows, wings and cape are painted first so the body covers them. When the back
  // shows they are painted last, after the head.
  if (!rig.Back) {
    if (l.Wings) PaintWings(cr, rig, l, beat);
    if (l.Boss) PaintCape(cr, rig, l);
  }
  if (heldBehind) PaintHeld(cr, rig, l, action, direction, step);
  for (int k = 0; k < 2; ++k)
    if (rig.ArmBehind[k]) PaintArm(cr, rig, l, k);
  PaintBody(cr, rig, l);
  for (int k = 0; k < 2; ++k)
    if (!rig.ArmBehind[k]) PaintArm(cr, rig, l, k);
  PaintHead(cr, rig, l);
  if (rig.Back) {
    if (l.Boss) PaintCape(cr, rig, l);
    if (l.Wings) PaintWings(cr, rig, l, beat);
  }
  if (!heldBehind) PaintHeld(cr, rig, l, action, direction, step);
}

}  // namespace

// Maps a monster frame onto a hero pose so the rig's poses are reused. Ranged monsters (`caster`)
// attack with the Cast pose. The hero step keeps the monster step except in the fall.
void GetHeroPoseOfMonster(MonsterAction action, int step, bool caster, HeroAction& heroAction,
                          int& heroStep) {
  heroStep = step;
  switch (action) {
    case MonsterAction::Stand:
      heroAction = HeroAction::Stand;
      return;
    case MonsterAction::Move:
      heroAction = HeroAction::Walk;
      return;
    case MonsterAction::Attack:
      heroAction = caster ? HeroAction::Cast : HeroAction::Attack;
      return;
    // Die steps 1 to 3 reuse the hero's Hit pose at the same step. Step 4 becomes Die step 1 and
    // step 5 Die step 2. Steps past the hero's dying length hold its last step, so the body stays
    // down.
    case MonsterAction::Die:
      // The strip's first three steps are the flinch of a hit; then the fall, lying still from
      // the hero's last dying step on.
      if (step <= 3) {
        heroAction = HeroAction::Hit;
      } else {
        heroAction = HeroAction::Die;
        heroStep = std::min(step - 3, GetHeroStepCount(HeroAction::Die));
      }
      return;
  }
}

// Paints one frame of a person-shaped or transformation-form monster, scaled by look.Scale. During
// a ranged attack it then adds the shot, from the same pose's source point.
void PaintMonsterPerson(cairo_t* cr, MonsterAction action, int direction, int step,
                        const MonsterLook& look) {
  HeroAction heroAction;
  int heroStep;
  GetHeroPoseOfMonster(action, step, look.Shot != RangedShot::None, heroAction, heroStep);
  // Save and restore keep the scale from leaking into whatever the caller paints next.
  cairo_save(cr);
  // The scale is about the origin, and the shot below is painted inside the same scale.
  cairo_scale(cr, look.Scale, look.Scale);
  if (look.Family == CreatureFamily::Form)
    PaintHeroFormFrame(cr, static_cast<HeroForm>(look.Variant), heroAction, direction, heroStep);
  else
    PaintPerson(cr, look, heroAction, direction, heroStep);
  if (action == MonsterAction::Attack && look.Shot != RangedShot::None) {
    // The rig is rebuilt here to find the shot's source and direction, since the painters above do
    // not return it.
    const HeroRig rig = GetHeroRig(heroAction, direction, heroStep);
    // The forms' own painters scale the cult leader a little.
    const double inner = look.Family == CreatureFamily::Form ? 1.05 : 1.0;
    // The source is pushed out by 1.05 for forms, matching their painters' own enlargement, so the
    // shot still leaves from the hands.
    const RigPoint from = Times(GetShotSource(rig, look, heroAction, direction, heroStep), inner);
    // Steps 1 to 6 index ShotProgress 0 to 5: the shot is full at step 5 and absent at steps 1 and
    // 6.
    PaintRangedShot(cr, look.Shot, {from.X, from.Y}, {rig.Facing.X, rig.Facing.Y},
                    ShotProgress[step - 1]);
  }
  cairo_restore(cr);
}
