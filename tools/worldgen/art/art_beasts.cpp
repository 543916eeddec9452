// art_beasts: the four-legged kinds on one frame of legs, body and head: the slender deer with
// antlers, the heavy low boar with tusks (the black boar with a bristled crest, the boar king
// huge and crowned with gold-shod tusks) and the long-legged wolf with its bushy tail.
#include <cmath>

#include "art/art_creature_kit.h"

namespace {

// Ground sizes in units of the look's Scale. Length is measured from the middle both ways: the
// head sits at +Length, the tail root near -Length and the legs at ±0.65 Length. Girth sets the
// body's width and height.
struct BeastShape {
  double Leg, Length, Girth, HeadSize, Snout;  // ground sizes before the look's scale
};

// Deer get the tallest legs and wolves the longest body and biggest head. Every other kind, the
// boars included, falls to the default: short legs and the widest girth.
BeastShape GetBeastShape(BeastKind kind) {
  switch (kind) {
    case BeastKind::Deer:
      return {13, 11, 6, 4.5, 4};
    case BeastKind::Wolf:
      return {10, 13, 6.5, 5.5, 5};
    default:
      return {6, 13, 9, 6.5, 4};
  }
}

void PaintTusks(cairo_t* cr, const Body& body, Point snout, double k, const Tones& ivory) {
  for (double side : {-1.0, 1.0}) {
    const Point root{snout.X + body.Right.X * side * 2.5 * k, snout.Y + 1.5 * k};
    const Point tip{root.X + body.Forward.X * 2 * k + side * body.Right.X * 1.5 * k, root.Y - 4 * k};
    StrokeOutlined(cr, root, tip, 1.3 * k, ivory.Light);
  }
}

// Offsets are taken on screen, not through body.At, so the antlers fan left and right in every
// facing. Each side has a main beam with two tines, in one fixed bone colour.
void PaintAntlers(cairo_t* cr, Point head, double k) {
  constexpr Rgb Antler{222, 204, 160};
  for (double side : {-1.0, 1.0}) {
    const Point base{head.X + side * 2.5 * k, head.Y - 3 * k};
    const Point top{base.X + side * 5 * k, base.Y - 9 * k};
    StrokeOutlined(cr, base, top, 1.2, Antler);
    StrokeOutlined(cr, {base.X + side * 2 * k, base.Y - 3.5 * k},
                   {base.X + side * 6.5 * k, base.Y - 4 * k}, 1.0, Antler);
    StrokeOutlined(cr, {base.X + side * 3.8 * k, base.Y - 6.5 * k},
                   {base.X + side * 1.5 * k, base.Y - 11 * k}, 1.0, Antler);
  }
}

}  // namespace

// Legs, body, tail and head are queued in a PartList with depth keys and only drawn by PaintAll.
// The save/restore pair brackets the transform that ApplySlump may set.
void PaintBeast(cairo_t* cr, Point feet, const Pose& pose, const MonsterLook& look) {
  const BeastKind kind = static_cast<BeastKind>(look.Variant);
  const BeastShape shape = GetBeastShape(kind);
  const double k = look.Scale;
  const bool boar = kind == BeastKind::Boar || kind == BeastKind::BlackBoar;
  Body body = MakeBody(feet, pose.Direction);
  // The ground point moves forward by half the lean and drops by the bob, so every part placed
  // through body.At follows both.
  body.Feet = body.At(pose.Lean * 0.5 * k, 0, -pose.Bob);
  cairo_save(cr);
  ApplySlump(cr, pose, feet);
  PartList parts;
  const double leg = shape.Leg * k, len = shape.Length * k, girth = shape.Girth * k;
  // Deer at Scale 1: 13 + 6 × 1.1 = 19.6. A boar: 6 + 9 × 1.1 = 15.9.
  const double back = leg + girth * 1.1;  // the body's middle height
  const Tones fur = look.Main;
  for (double front : {-1.0, 1.0})
    for (double side : {-1.0, 1.0}) {
      // front × side makes the diagonal legs move together. Front-right and back-left share one
      // sign, front-left and back-right the other: a trot.
      const double stride = front * side * pose.Gait * 3.5 * k;
      const double x = front * len * 0.65;
      // The −0.3 puts each leg's key just off the depth of its own footing point.
      parts.Add(body.Depth(x, side * girth * 0.5) - 0.3, [=, &body] {
        const Point top = body.At(x, side * girth * 0.5, leg + girth * 0.5);
        const Point foot = body.At(x + stride, side * girth * 0.5, 0);
        StrokeOutlined(cr, top, foot, (boar ? 3.2 : 2.4) * k, fur.Dark);
        FillCel(cr, foot.X, foot.Y, 1.6 * k, 1.1 * k, {Ink, Ink, Ink}, 0);
      });
    }
  parts.Add(0, [=, &body] {
    PaintBodyEllipse(cr, body, body.At(0, 0, back), len, girth, girth * 1.3, fur);
    if (kind == BeastKind::Deer)  // white spots along the back
      for (double x : {-5.0, 0.0, 5.0}) {
        const Point spot = body.At(x * k, 0, back + girth * 0.6);
        FillCel(cr, spot.X, spot.Y, 1.2 * k, 0.9 * k, look.Second, 0);
      }
    // Seven bristles at s × 0.2 Length span ±0.6 Length of the spine. Bosses of any kind get them,
    // in their second colour.
    if (kind == BeastKind::BlackBoar || look.Boss)  // a crest of bristles down the spine
      for (int s = -3; s <= 3; ++s) {
        const Point root = body.At(s * len * 0.2, 0, back + girth * 0.9);
        StrokeOutlined(cr, root, {root.X - body.Forward.X * 1.5, root.Y - 4 * k}, 1.2 * k,
                       look.Boss ? look.Second.Mid : fur.Dark);
      }
  });
  // The tail: a tuft for the deer, a curl for the boars, a full brush for the wolf.
  parts.Add(body.Depth(-len, 0), [=, &body] {
    // The tail root sits near the rear end, just above the middle height.
    const Point root = body.At(-len * 0.95, 0, back + girth * 0.3);
    if (kind == BeastKind::Wolf) {
      // The wolf's brush reaches 1.7 Length back, swings sideways with the gait and droops below
      // the back line.
      const Point tip = body.At(-len * 1.7, pose.Gait * 2, back - girth * 0.4);
      StrokeOutlined(cr, root, tip, 4 * k, fur.Mid);
      FillCel(cr, tip.X, tip.Y, 2 * k, 1.7 * k, look.Second, 0);
    } else if (kind == BeastKind::Deer) {
      FillCel(cr, root.X, root.Y - 1, 2 * k, 2.5 * k, look.Second, 1);
    } else {
      StrokeOutlined(cr, root, body.At(-len * 1.2, 0, back + girth * 0.6), 1.2 * k, fur.Dark);
    }
  });
  const double bite = pose.Strike;
  // Boars carry the head straight off the shoulders. Wolves and any other non-boar kind get a
  // short 4k neck.
  const double neck = kind == BeastKind::Deer ? 12 * k : (boar ? 0 : 4 * k);
  // A bite lowers and pushes out the head. Deer at Scale 1 with Strike 1: headUp = 19.6 + 12 − 5 =
  // 26.6, reach = 11 + 5 = 16.
  const double headUp = back + neck - bite * (boar ? 2 : 5) * k;
  const double reach = len + bite * 5 * k;
  parts.Add(body.Depth(len, 0), [=, &body] {
    const Point head = body.At(reach, 0, headUp);
    if (neck > 0) StrokeOutlined(cr, body.At(len * 0.6, 0, back), head, 4.5 * k, fur.Mid);
    for (double side : {-1.0, 1.0}) {  // ears
      const Point ear = body.At(reach - 1 * k, side * 3 * k, headUp + shape.HeadSize * 0.9);
      cairo_move_to(cr, ear.X - 2 * k, ear.Y + 3 * k);
      cairo_line_to(cr, ear.X + side * 1.5 * k, ear.Y - (kind == BeastKind::Wolf ? 4 : 2) * k);
      cairo_line_to(cr, ear.X + 2 * k, ear.Y + 3 * k);
      cairo_close_path(cr);
      FillOutlined(cr, fur.Dark, 1);
    }
    // The antlers are stroked before the head is filled, so the head covers their bases.
    if (kind == BeastKind::Deer) PaintAntlers(cr, head, k);
    FillCel(cr, head.X, head.Y, shape.HeadSize * k, shape.HeadSize * 0.9 * k, fur, 1);
    const Point snout = body.At(reach + shape.Snout * k, 0, headUp - 1.5 * k);
    FillCel(cr, snout.X, snout.Y, (boar ? 3.2 : 2.6) * k, (boar ? 2.8 : 2) * k,
            boar ? ShadeTones(fur, 1.25) : fur, 1);
    if (boar) {
      FillCel(cr, snout.X + body.Forward.X * 2 * k, snout.Y, 1.6 * k, 1.4 * k,
              {{236, 170, 160}, {200, 120, 116}, {140, 80, 80}}, 0.6);
      // Tusks are drawn only when the body faces the viewer. A boss's are 1.4 times larger and
      // take its second colour.
      if (body.FacesViewer()) PaintTusks(cr, body, snout, look.Boss ? k * 1.4 : k, look.Second);
    } else {
      FillCel(cr, snout.X + body.Forward.X * 2 * k, snout.Y - 0.5, 1.1, 0.9, {Ink, Ink, Ink}, 0);
    }
    const Rgb eye = look.Boss ? Rgb{255, 80, 40} : (kind == BeastKind::Wolf ? Rgb{250, 210, 70} : Ink);
    PaintEyes(cr, body, body.At(reach + 1.5 * k, 0, headUp + 1 * k), 2.2 * k, eye);
    // The jaw opens only past half the strike.
    if (bite > 0.5) {  // the open jaw
      cairo_move_to(cr, snout.X - 2, snout.Y + 1.5);
      cairo_line_to(cr, snout.X + body.Forward.X * 4 * k, snout.Y + 4 * k);
      cairo_line_to(cr, snout.X + 2, snout.Y + 1.5);
      cairo_close_path(cr);
      SetColour(cr, Lacquer.Dark);
      cairo_fill(cr);
    }
  });
  parts.PaintAll();
  cairo_restore(cr);
}
