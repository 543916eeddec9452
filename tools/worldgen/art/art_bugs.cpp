// art_bugs: the many-legged kinds: spiders (a round abdomen behind a small head, eight jointed
// legs walking in two alternating sets; the queen crowned and red-eyed), the pincer bug (a
// shelled beetle with two great claws that snap shut) and the moth (a furry body on broad
// beating wings that shakes out a poison cloud).
#include <cmath>

#include "art/art_creature_kit.h"

namespace {

void PaintSpider(cairo_t* cr, const Body& body, const Pose& pose, const MonsterLook& look,
                 double k) {
  PartList parts;
  const double rise = 7 * k - pose.Fall * 4 * k;
  for (double side : {-1.0, 1.0})
    for (int n = 0; n < 4; ++n) {
      const double x = (1.5 - n) * 2.5 * k;                      // root along the body
      const double reach = (2 - std::fabs(1.5 - n)) * 3 * k + 7 * k;  // the middle legs spread most
      const double set = (n % 2 == (side > 0 ? 0 : 1)) ? 1 : -1;
      const double stride = set * pose.Gait * 3 * k + (n == 0 ? pose.Strike * 4 * k : 0);
      const double curl = pose.Fall * 0.7;  // legs fold up in death
      parts.Add(body.Depth(x, side * reach) - 0.5, [=, &body] {
        const Point root = body.At(x, side * 2.5 * k, rise);
        // Knees high and wide, feet planted out to the side: the spread reads in every facing.
        const Point knee = body.At(x * 2 + stride * 0.5, side * reach * 0.9, rise + 7 * k);
        const Point foot = body.At(x * 3 + stride, side * reach * (1.5 - curl), curl * 5 * k);
        StrokeOutlined(cr, root, knee, 1.4 * k, look.Main.Dark);
        StrokeOutlined(cr, knee, foot, 1.1 * k, look.Main.Dark);
      });
    }
  parts.Add(body.Depth(-6 * k, 0), [=, &body] {
    const Point abdomen = body.At(-6 * k, 0, rise + 3 * k);
    FillCel(cr, abdomen.X, abdomen.Y, 7 * k, 6 * k, look.Main, 1);
    if (look.Second.Mid.R != look.Main.Mid.R || look.Boss) {  // a marking on the back
      cairo_move_to(cr, abdomen.X, abdomen.Y - 4 * k);
      cairo_line_to(cr, abdomen.X + 2.5 * k, abdomen.Y - 1 * k);
      cairo_line_to(cr, abdomen.X, abdomen.Y + 2 * k);
      cairo_line_to(cr, abdomen.X - 2.5 * k, abdomen.Y - 1 * k);
      cairo_close_path(cr);
      SetColour(cr, look.Second.Mid);
      cairo_fill(cr);
    }
  });
  parts.Add(body.Depth(3 * k, 0), [=, &body] {
    const Point head = body.At(3.5 * k + pose.Strike * 3 * k, 0, rise + 1 * k);
    FillCel(cr, head.X, head.Y, 4 * k, 3.4 * k, look.Main, 1);
    for (double side : {-1.0, 1.0}) {  // fangs
      const Point fang = body.At(6.5 * k + pose.Strike * 4 * k, side * 1.3 * k, rise - 1 * k);
      StrokeOutlined(cr, {head.X + side * k, head.Y + k}, fang, 1.0 * k, look.Second.Light);
    }
    PaintEyes(cr, body, body.At(5 * k, 0, rise + 2.5 * k), 1.3 * k,
              look.Boss ? Rgb{255, 60, 40} : Rgb{250, 220, 120});
    if (look.Boss) {
      const Point top{head.X, head.Y - 4 * k};
      for (int n = -2; n <= 2; ++n)
        StrokeOutlined(cr, {top.X + n * 1.5 * k, top.Y + 1}, {top.X + n * 2.2 * k, top.Y - (4 - std::abs(n)) * k}, 1.2,
                       Gold.Mid);
    }
  });
  parts.PaintAll();
}

void PaintPincerBug(cairo_t* cr, const Body& body, const Pose& pose, const MonsterLook& look) {
  PartList parts;
  for (double side : {-1.0, 1.0})
    for (int n = 0; n < 3; ++n) {
      const double x = (1 - n) * 4, stride = ((n % 2) ? 1 : -1) * side * pose.Gait * 2.5;
      parts.Add(body.Depth(x, side * 8) - 0.5, [=, &body] {
        StrokeOutlined(cr, body.At(x, side * 3, 5), body.At(x + stride, side * 9, 0), 1.3,
                       look.Second.Dark);
      });
    }
  parts.Add(0, [=, &body] {
    PaintBodyEllipse(cr, body, body.At(-2, 0, 7), 9, 7, 8, look.Main);
    const Point seam0 = body.At(-10, 0, 11), seam1 = body.At(5, 0, 11);
    StrokeOutlined(cr, seam0, seam1, 0.6, look.Main.Light);  // the split of the wing case
  });
  const double open = pose.Attacking ? (pose.Strike > 0.5 ? 0.1 : 1.0) : 0.5 + 0.2 * pose.Gait;
  parts.Add(body.Depth(8, 0), [=, &body] {
    const Point head = body.At(8 + pose.Strike * 3, 0, 6);
    for (double side : {-1.0, 1.0}) {  // two pincers, opening and snapping shut
      const Point root = body.At(10 + pose.Strike * 3, side * 2.5, 6);
      const Point mid = body.At(15 + pose.Strike * 4, side * (3 + 4 * open), 7);
      const Point tip = body.At(20 + pose.Strike * 4, side * (1 + 2 * open), 7);
      StrokeOutlined(cr, root, mid, 2.6, look.Main.Mid);
      StrokeOutlined(cr, mid, tip, 1.8, look.Main.Light);
    }
    FillCel(cr, head.X, head.Y, 4, 3.3, look.Second, 1);
    PaintEyes(cr, body, body.At(10, 0, 7), 1.8, {250, 230, 120});
  });
  parts.PaintAll();
}

void PaintMoth(cairo_t* cr, const Body& body, const Pose& pose, const MonsterLook& look) {
  // It flutters on every step, a little lower while it sprays and sinking as it dies.
  const double beat = std::sin(pose.Phase * 2 * M_PI * (pose.Attacking ? 2 : 1) + pose.Step);
  const double lift = (22 + beat * 2 - pose.Strike * 3) * (1 - pose.Fall * 0.85);
  const Point centre = body.At(pose.Lean, 0, lift);
  const double span = 14 * (1 - pose.Fall * 0.3), up = 7 * beat * (1 - pose.Fall);
  auto wing = [&](double side, double far) {
    const double dx = side * (0.55 + 0.45 * std::fabs(body.Right.X));
    cairo_move_to(cr, centre.X, centre.Y - 1);
    cairo_curve_to(cr, centre.X + dx * span * 0.6, centre.Y - 10 - up, centre.X + dx * span * 1.1,
                   centre.Y - 6 - up, centre.X + dx * span, centre.Y + 2 - up * 0.5);
    cairo_curve_to(cr, centre.X + dx * span * 0.9, centre.Y + 9, centre.X + dx * 4,
                   centre.Y + 7, centre.X, centre.Y + 2);
    cairo_close_path(cr);
    const Tones tones = far ? ShadeTones(look.Main, 0.8) : look.Main;
    SetToneGradient(cr, centre.X - span, centre.Y - 12, centre.X + span, centre.Y + 8, tones);
    cairo_fill_preserve(cr);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, 0.9);
    cairo_stroke(cr);
    FillCel(cr, centre.X + dx * span * 0.6, centre.Y - 2 - up * 0.6, 2.4, 2.2, look.Second, 0.6);
  };
  const double nearSide = body.Right.Y >= 0 ? 1 : -1;
  wing(-nearSide, true);
  FillCel(cr, centre.X, centre.Y + 1, 3, 6, ShadeTones(look.Main, 0.75), 1);
  const Point head = {centre.X + body.Forward.X * 2, centre.Y - 5 + body.Forward.Y};
  for (double side : {-1.0, 1.0})  // feathered feelers
    StrokeOutlined(cr, head, {head.X + side * 4 + body.Forward.X * 2, head.Y - 6}, 0.8,
                   look.Main.Dark);
  FillCel(cr, head.X, head.Y, 2.6, 2.4, look.Main, 1);
  PaintEyes(cr, body, {head.X + body.Forward.X, head.Y - 0.5}, 1.2, {250, 70, 60});
  wing(nearSide, false);
  if (pose.Attacking)
    PaintRangedShot(cr, look.Shot, {centre.X, centre.Y + 6},
                    {body.Forward.X, body.Forward.Y * 0.6 + 0.4}, pose.Strike);
}

}  // namespace

void PaintBug(cairo_t* cr, Point feet, const Pose& pose, const MonsterLook& look) {
  const BugKind kind = static_cast<BugKind>(look.Variant);
  Body body = MakeBody(feet, pose.Direction);
  body.Feet = body.At(pose.Lean * 0.5, 0, -pose.Bob);
  cairo_save(cr);
  switch (kind) {
    case BugKind::Spider: {
      // Spiders die on their backs: they do not tip over, their legs curl up.
      PaintSpider(cr, body, pose, look, look.Scale);
      break;
    }
    case BugKind::PincerBug:
      ApplySlump(cr, pose, feet);
      PaintPincerBug(cr, body, pose, look);
      break;
    case BugKind::Moth:
      PaintMoth(cr, body, pose, look);
      break;
  }
  cairo_restore(cr);
}
