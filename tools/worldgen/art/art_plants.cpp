// art_plants: the kinds rooted in one post or stem that sway rather than walk: the straw man
// hopping on its pole, the tree demon dragging its roots and clubbing with a branch, the flower
// demon whose bloom spits poison, and the fire elemental, a column of flame that leans and
// blazes the same way.
#include <cmath>

#include "art/art_creature_kit.h"

namespace {

void PaintStrawMan(cairo_t* cr, const Body& body, const Pose& pose, const MonsterLook& look) {
  const double hop = pose.Gait != 0 ? std::fabs(pose.Gait) * 4 : 0;
  const Point foot = body.At(0, 0, hop);
  const Point hips = body.At(pose.Strike * 3, 0, 20 + hop), neck = body.At(pose.Strike * 5, 0, 38 + hop);
  StrokeOutlined(cr, foot, hips, 2.2, Wood.Light);  // the pole
  // The crossbar arms: swing round into the blow.
  const double swing = pose.Strike * 1.2;
  const Point left = body.At(-std::sin(swing) * 13, -std::cos(swing) * 13, 34 + hop);
  const Point right = body.At(std::sin(swing) * 13, std::cos(swing) * 13, 34 + hop);
  StrokeOutlined(cr, left, right, 2.4, Wood.Mid);
  for (const Point& hand : {left, right})
    for (int n = -1; n <= 1; ++n)
      StrokeOutlined(cr, hand, {hand.X + n * 2.5, hand.Y + 4}, 0.9, look.Main.Light);
  // A stuffed coat of straw, tied at the waist, with a blue patch.
  cairo_move_to(cr, neck.X - 6, neck.Y);
  cairo_line_to(cr, neck.X + 6, neck.Y);
  cairo_line_to(cr, hips.X + 8, hips.Y + 4);
  cairo_line_to(cr, hips.X - 8, hips.Y + 4);
  cairo_close_path(cr);
  SetToneGradient(cr, hips.X - 8, neck.Y, hips.X + 8, hips.Y, look.Main);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (int n = -3; n <= 3; ++n)  // straw poking out of the hem
    StrokeOutlined(cr, {hips.X + n * 2.2, hips.Y + 3}, {hips.X + n * 2.8, hips.Y + 7}, 0.8,
                   look.Main.Light);
  cairo_rectangle(cr, hips.X - 7, hips.Y - 5, 14, 2);
  SetColour(cr, Wood.Mid);
  cairo_fill(cr);
  if (body.FacesViewer()) {
    cairo_rectangle(cr, neck.X + body.Right.X * 2 - 2, neck.Y + 5, 4, 4);
    FillOutlined(cr, look.Second.Mid, 0.6);
  }
  // A sack head under a wide hat, with stitched eyes.
  const Point head = body.At(pose.Strike * 6, 0, 44 + hop);
  FillCel(cr, head.X, head.Y, 5.5, 5.5, {{236, 220, 180}, {206, 186, 140}, {140, 120, 84}}, 1);
  PaintEyes(cr, body, {head.X + body.Forward.X * 2, head.Y - 1}, 2, Ink);
  FillCel(cr, head.X, head.Y - 5, 11, 2.6, look.Main, 1);
  FillCel(cr, head.X, head.Y - 7.5, 4.5, 3.2, look.Main, 1);
}

void PaintTreeDemon(cairo_t* cr, const Body& body, const Pose& pose, const MonsterLook& look) {
  const double sway = pose.Gait * 2 + pose.Strike * 5;
  const Point base = body.At(0, 0, 0), top = body.At(sway, 0, 46);
  for (double side : {-1.0, 1.0})  // roots that drag it along
    for (double f : {-1.0, 1.0})
      StrokeOutlined(cr, body.At(f * 2, side * 3, 4),
                     body.At(f * 9 + pose.Gait * side * 3, side * 9, 0), 3, look.Main.Dark);
  cairo_move_to(cr, base.X - 9, base.Y);  // the trunk, wide at the foot
  cairo_curve_to(cr, base.X - 6, base.Y - 20, top.X - 8, top.Y + 10, top.X - 7, top.Y);
  cairo_line_to(cr, top.X + 7, top.Y);
  cairo_curve_to(cr, top.X + 8, top.Y + 10, base.X + 6, base.Y - 20, base.X + 9, base.Y);
  cairo_close_path(cr);
  SetToneGradient(cr, base.X - 9, top.Y, base.X + 9, base.Y, look.Main);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (double x : {-3.0, 2.0})  // bark furrows
    StrokeOutlined(cr, {base.X + x, base.Y - 6}, {top.X + x * 0.8, top.Y + 12}, 0.5, look.Main.Dark);
  // Branch arms: the right one swings down as a club.
  for (double side : {-1.0, 1.0}) {
    const double blow = side > 0 ? pose.Strike : 0;
    const Point shoulder = body.At(sway * 0.8, side * 6, 34);
    const Point hand = body.At(sway + blow * 12, side * (16 - blow * 6), 44 - blow * 22);
    StrokeOutlined(cr, shoulder, hand, 3, look.Main.Mid);
    for (int n = -1; n <= 1; ++n)
      StrokeOutlined(cr, hand, {hand.X + side * 3 + n * 2, hand.Y - 4 + n * 2}, 1.2, look.Main.Mid);
    FillCel(cr, hand.X, hand.Y - 2, 4, 3, look.Second, 0.8);
  }
  // The crown of leaves, then a hollow face carved in the trunk.
  for (int n = 0; n < 5; ++n) {
    const double a = n * 2 * M_PI / 5 + pose.Phase;
    FillCel(cr, top.X + std::cos(a) * 9, top.Y - 6 + std::sin(a) * 4, 9, 7, look.Second, 1);
  }
  FillCel(cr, top.X, top.Y - 9, 10, 7, look.Second, 1);
  if (body.FacesViewer()) {
    const Point face = body.At(sway * 0.9 + 3, 0, 30);
    PaintEyes(cr, body, {face.X + body.Forward.X * 2, face.Y}, 3, {250, 220, 90});
    FillCel(cr, face.X + body.Forward.X * 2, face.Y + 6, 3, 1.6 + pose.Strike * 1.5,
            {Ink, Ink, Ink}, 0);
  }
}

void PaintFlowerDemon(cairo_t* cr, const Body& body, const Pose& pose, const MonsterLook& look) {
  const double sway = pose.Gait * 2.5 + pose.Strike * 4;
  const Point root = body.At(0, 0, 0), bloom = body.At(sway, 0, 34 - pose.Strike * 4);
  for (double side : {-1.0, 1.0}) {  // two leaves low on the stem, beating as it moves
    const Point leafAt = body.At(sway * 0.3, 0, 12);
    const double lift = pose.Gait * side * 3;
    cairo_move_to(cr, leafAt.X, leafAt.Y);
    cairo_curve_to(cr, leafAt.X + side * 6, leafAt.Y - 8 - lift, leafAt.X + side * 14,
                   leafAt.Y - 6 - lift, leafAt.X + side * 16, leafAt.Y - 10 - lift);
    cairo_curve_to(cr, leafAt.X + side * 12, leafAt.Y, leafAt.X + side * 6, leafAt.Y + 2,
                   leafAt.X, leafAt.Y);
    SetToneGradient(cr, leafAt.X - 16, leafAt.Y - 12, leafAt.X + 16, leafAt.Y, look.Main);
    cairo_fill_preserve(cr);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, root.X, root.Y);
  cairo_curve_to(cr, root.X - 3, root.Y - 12, bloom.X + 3, bloom.Y + 12, bloom.X, bloom.Y);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 4);
  cairo_stroke_preserve(cr);
  SetColour(cr, look.Main.Mid);
  cairo_set_line_width(cr, 2.4);
  cairo_stroke(cr);
  FillCel(cr, root.X, root.Y - 1, 7, 2.5, Wood, 1);  // its clod of earth
  // Petals open wide as it spits; the mouth faces its prey.
  const double open = 1 + pose.Strike * 0.35;
  for (int n = 0; n < 6; ++n) {
    const double a = n * M_PI / 3 + pose.Phase * 0.5;
    FillCel(cr, bloom.X + std::cos(a) * 7 * open, bloom.Y + std::sin(a) * 5 * open, 5.5, 4.5,
            look.Second, 1);
  }
  FillCel(cr, bloom.X, bloom.Y, 5, 4.5, Gold, 1);
  if (body.FacesViewer()) {
    PaintEyes(cr, body, {bloom.X + body.Forward.X * 2, bloom.Y - 2}, 2, Ink);
    FillCel(cr, bloom.X + body.Forward.X * 2, bloom.Y + 2, 1.8, 1 + pose.Strike * 1.5,
            Lacquer, 0);
  }
  if (pose.Attacking)
    PaintRangedShot(cr, look.Shot, {bloom.X + body.Forward.X * 3, bloom.Y + 2},
                    {body.Forward.X, body.Forward.Y * 0.6 + 0.2}, pose.Strike);
}

void PaintFireElemental(cairo_t* cr, const Body& body, const Pose& pose, const MonsterLook& look) {
  // Tongues of flame licking up around a glowing core; they flicker on every step.
  const double flicker = std::sin((pose.Phase + pose.Step * 0.37) * 2 * M_PI);
  const double lean = pose.Gait * 3 + pose.Strike * 6;
  const Point base = body.At(0, 0, 2), top = body.At(lean, 0, 46 + flicker * 2);
  const Tones outer = look.Second, inner = look.Main;
  for (int layer = 0; layer < 2; ++layer) {
    const double w = layer == 0 ? 13 : 8, h = layer == 0 ? 1.0 : 0.75;
    const Tones& tones = layer == 0 ? outer : inner;
    cairo_move_to(cr, base.X - w, base.Y);
    for (int n = 0; n <= 4; ++n) {  // a crown of flame points
      const double t = n / 4.0;
      const double x = base.X - w + 2 * w * t + lean * h;
      const double y = top.Y + (base.Y - top.Y) * (1 - h) + (n % 2 ? 10 : 0) + flicker * (n % 2 ? 2 : -2);
      cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, base.X + w, base.Y);
    cairo_curve_to(cr, base.X + w * 0.5, base.Y + 3, base.X - w * 0.5, base.Y + 3, base.X - w, base.Y);
    cairo_close_path(cr);
    SetToneGradient(cr, base.X - w, top.Y, base.X + w, base.Y, tones);
    cairo_fill_preserve(cr);
    SetColour(cr, {110, 30, 20});
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  for (double side : {-1.0, 1.0}) {  // arms of fire
    const double blow = pose.Strike * (side > 0 ? 1 : 0.4);
    const Point from = body.At(lean * 0.6, side * 7, 26), hand = body.At(lean + blow * 10, side * 13, 30 + blow * 6);
    StrokeOutlined(cr, from, hand, 4, outer.Mid);
    FillCel(cr, hand.X, hand.Y, 3, 3, inner, 0.8);
  }
  const Point face = body.At(lean * 0.8, 0, 30);
  FillCel(cr, face.X, face.Y, 6, 6, {{255, 255, 220}, {255, 230, 140}, {250, 180, 70}}, 0);
  PaintEyes(cr, body, {face.X + body.Forward.X * 2, face.Y - 1}, 2.2, {120, 20, 10});
  if (pose.Attacking)
    PaintRangedShot(cr, look.Shot, body.At(lean + 10, 0, 30), {body.Forward.X, body.Forward.Y * 0.6},
                    pose.Strike);
}

}  // namespace

void PaintPlant(cairo_t* cr, Point feet, const Pose& pose, const MonsterLook& look) {
  Body body = MakeBody(feet, pose.Direction);
  body.Feet = body.At(pose.Lean * 0.5, 0, -pose.Bob);
  cairo_save(cr);
  const PlantKind kind = static_cast<PlantKind>(look.Variant);
  if (kind == PlantKind::Fire) {
    // The flame does not topple: it gutters and sinks into its embers.
    const double sink = 1 - pose.Fall * 0.8;
    cairo_translate(cr, feet.X, feet.Y);
    cairo_scale(cr, 1 + pose.Fall * 0.4, sink);
    cairo_translate(cr, -feet.X, -feet.Y);
  } else {
    ApplyFall(cr, pose, feet, kind == PlantKind::Tree ? 50 : 40);
  }
  switch (kind) {
    case PlantKind::StrawMan:
      PaintStrawMan(cr, body, pose, look);
      break;
    case PlantKind::Tree:
      PaintTreeDemon(cr, body, pose, look);
      break;
    case PlantKind::Flower:
      PaintFlowerDemon(cr, body, pose, look);
      break;
    case PlantKind::Fire:
      PaintFireElemental(cr, body, pose, look);
      break;
  }
  cairo_restore(cr);
}
