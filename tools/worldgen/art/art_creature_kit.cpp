// art_creature_kit: a sheet's look from the creature catalogue, the poses of the four actions,
// the ground-plane body and the ranged attacks every family paints with.
#include "art/art_creature_kit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/art_hero_rig.h"
#include "creatures/creature_catalogue.h"

// ---- The look of every sheet ------------------------------------------------------------------

MonsterLook GetMonsterLook(int sheet) {
  // An unknown sheet gives a default-constructed look instead of failing.
  const CreatureRow* row = FindCreatureBySheet(sheet);
  return row ? row->Look : MonsterLook{};
}

// ---- Poses ------------------------------------------------------------------------------------

Pose GetPose(MonsterAction action, int direction, int step) {
  Pose pose;
  pose.Direction = direction;
  pose.Step = step;
  // Steps are 1-based, and each action's tables fix its range: Stand 1..4, Attack 1..6, Die 1..10.
  const int i = step - 1;
  switch (action) {
    case MonsterAction::Stand: {
      // Standing bobs only on the third of four steps.
      static const double bob[4] = {0, 0, 1, 0};
      pose.Bob = bob[i];
      pose.Phase = i / 4.0;
      break;
    }
    case MonsterAction::Move:
      // The gait swings as a sine offset by 30 degrees. Steps 1, 2 and 3 give 0.5, 1 and 0.5, and
      // steps 4, 5 and 6 give -0.5, -1 and -0.5.
      pose.Gait = std::sin(i * M_PI / 3 + M_PI / 6);
      // Bob reaches -1.5 where |Gait| is 1 and -0.75 where it is 0.5.
      pose.Bob = -std::fabs(pose.Gait) * 1.5;
      pose.Phase = i / 6.0;
      break;
    case MonsterAction::Attack: {
      // The lean draws back on steps 1 and 2 and goes forward at the strike on steps 3 and 4,
      // where strike peaks.
      static const double lean[6] = {-2, -3, 5, 6, 3, 0};
      static const double strike[6] = {0, 0.15, 0.9, 1, 0.5, 0.1};
      pose.Lean = lean[i];
      pose.Strike = strike[i];
      // Glow follows the strike exactly.
      pose.Glow = strike[i];
      pose.Attacking = true;
      pose.Phase = i / 6.0;
      break;
    }
    case MonsterAction::Die: {
      static const double lean[10] = {-2, -4, -3, -2, -1, 0, 0, 0, 0, 0};
      // Fall stays 1 for the last three steps, so the body lies still. No Phase is set, so dying
      // frames keep the default.
      static const double fall[10] = {0, 0.05, 0.1, 0.25, 0.5, 0.75, 0.92, 1, 1, 1};
      pose.Lean = lean[i];
      pose.Fall = fall[i];
      break;
    }
  }
  return pose;
}

bool IsSamePose(const Pose& a, const Pose& b) {
  // Step is left out of the comparison, so two steps of an action whose values all match compare
  // equal. Exact equality holds because the values come from the same table entries and
  // arithmetic.
  return a.Direction == b.Direction && a.Bob == b.Bob && a.Lean == b.Lean && a.Gait == b.Gait &&
         a.Strike == b.Strike && a.Fall == b.Fall && a.Glow == b.Glow &&
         a.Attacking == b.Attacking && a.Phase == b.Phase;
}

// ---- Bodies -----------------------------------------------------------------------------------

Body MakeBody(Point feet, int direction) {
  // Directions go round clockwise on screen in 45-degree steps: 0 faces up (0, -1), 2 faces right
  // (1, 0) and 4 faces down.
  const double a = direction * M_PI / 4;
  // The third vector is the facing turned a quarter clockwise, for example (1, 0) for direction 0.
  return Body{feet, {std::sin(a), -std::cos(a)}, {std::cos(a), std::sin(a)}};
}

// The same cel blob and rimmed stroke the hero's rig paints with, so creatures and people
// share one look.
void FillCel(cairo_t* cr, double cx, double cy, double rx, double ry, const Tones& tones,
             double rimWidth) {
  FillCelBlob(cr, RigPoint{cx, cy}, rx, ry, tones, rimWidth);
}

void StrokeOutlined(cairo_t* cr, Point a, Point b, double width, Rgb colour) {
  StrokeRimmed(cr, RigPoint{a.X, a.Y}, RigPoint{b.X, b.Y}, width, colour);
}

void PaintBodyEllipse(cairo_t* cr, const Body& body, Point centre, double along, double across,
                      double thickness, const Tones& tones) {
  // The vertical part of the facing is shortened to 0.6, as on a ground plane seen at an angle, so
  // a body facing the viewer is drawn shorter along its length than one in profile.
  const double fx = body.Forward.X, fy = body.Forward.Y * 0.6;
  const double length = std::sqrt(fx * fx + fy * fy);
  cairo_save(cr);
  cairo_translate(cr, centre.X, centre.Y);
  cairo_rotate(cr, std::atan2(fy, fx));
  // For example, facing down with forward (0, 1) gives fy 0.6, length 0.6, a 90-degree turn and a
  // radius along the body of along * 0.6 + thickness * 0.3.
  FillCel(cr, 0, 0, along * length + thickness * 0.3, across * 0.6 + thickness * 0.5, tones, 1.0);
  cairo_restore(cr);
}

void PaintEyes(cairo_t* cr, const Body& body, Point at, double apart, Rgb colour) {
  // Eyes are drawn only for a body facing the viewer.
  if (!body.FacesViewer()) return;
  for (double side : {-1.0, 1.0}) {
    // Nearly in profile, when |Forward.X| is above 0.9, the eye on the far side is skipped.
    if (std::fabs(body.Forward.X) > 0.9 && side * body.Forward.X < 0) continue;
    // The eyes close in as the body turns; in full profile their offset is half of apart.
    const double x = at.X + side * apart * (1 - std::fabs(body.Forward.X) * 0.5);
    // Flooring puts each eye on a pixel boundary.
    cairo_rectangle(cr, std::floor(x), std::floor(at.Y), 1.5, 1.5);
    SetColour(cr, colour);
    cairo_fill(cr);
  }
}

void ApplyFall(cairo_t* cr, const Pose& pose, Point feet, double height) {
  if (pose.Fall <= 0) return;
  // Bodies whose facing leans right (directions 1..3) fall to the left, and all others fall to the
  // right.
  const double side = std::sin(pose.Direction * M_PI / 4) > 0.1 ? -1 : 1;
  const Point middle{feet.X, feet.Y - height / 2};
  // At full fall the body turns about 85 degrees (0.47 pi) round its middle and sinks by height /
  // 2 - 8. It never rises, even for short bodies.
  cairo_translate(cr, middle.X, middle.Y + pose.Fall * std::max(0.0, height / 2 - 8));
  cairo_rotate(cr, side * pose.Fall * M_PI * 0.47);
  cairo_translate(cr, -middle.X, -middle.Y);
}

void ApplySlump(cairo_t* cr, const Pose& pose, Point feet) {
  if (pose.Fall <= 0) return;
  const double side = std::sin(pose.Direction * M_PI / 4) > 0.1 ? -1 : 1;
  cairo_translate(cr, feet.X, feet.Y);
  cairo_rotate(cr, side * pose.Fall * 0.18);
  // At full fall the shape tilts 0.18 radians about the feet, widens by 15% and is squashed to 55%
  // of its height.
  cairo_scale(cr, 1 + pose.Fall * 0.15, 1 - pose.Fall * 0.45);
  cairo_translate(cr, -feet.X, -feet.Y);
}

void PartList::Add(double depth, std::function<void()> paint) {
  // Each part stores its insertion index along with its depth.
  Items.push_back({depth, static_cast<int>(Items.size()), std::move(paint)});
}

void PartList::PaintAll() {
  // Lower depth paints first and so lies behind. stable_sort keeps parts of equal depth in the
  // order they were added.
  std::stable_sort(Items.begin(), Items.end(),
                   [](const Item& a, const Item& b) { return a.Depth < b.Depth; });
  for (Item& item : Items) item.Paint();
}

Rgb TurnHue(Rgb colour, double turn) {
  const double r = colour.R / 255.0, g = colour.G / 255.0, b = colour.B / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b}), chroma = max - min;
  // Greys have no hue and come back unchanged.
  if (chroma < 1e-6) return colour;
  // Hue is measured in sixths of the circle, 0..6. With red largest it can be negative, for
  // example when blue exceeds green.
  double hue = max == r ? std::fmod((g - b) / chroma, 6.0)
                        : (max == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4);
  // turn is a fraction of the full circle, and adding 1 keeps fmod's argument positive for turns
  // down to -1.
  hue = std::fmod(hue / 6 + turn + 1, 1.0) * 6;
  // Chroma and the smallest channel are carried over unchanged. For example, pure red turned by
  // 1/6 reaches hue 1, sector 1 and x 1, giving (255, 255, 0).
  const double x = chroma * (1 - std::fabs(std::fmod(hue, 2.0) - 1));
  double rgb[3] = {0, 0, 0};
  const int sector = static_cast<int>(hue) % 6;
  const int order[6][3] = {{0, 1, 2}, {1, 0, 2}, {2, 0, 1}, {2, 1, 0}, {1, 2, 0}, {0, 2, 1}};
  rgb[order[sector][0]] = chroma;
  rgb[order[sector][1]] = x;
  auto channel = [&](double v) { return static_cast<uint8_t>(std::lround((v + min) * 255)); };
  return {channel(rgb[0]), channel(rgb[1]), channel(rgb[2])};
}

Tones TurnTones(const Tones& tones, double turn) {
  return {TurnHue(tones.Light, turn), TurnHue(tones.Mid, turn), TurnHue(tones.Dark, turn)};
}

Tones ShadeTones(const Tones& tones, double factor) {
  auto shade = [&](Rgb c) {
    auto channel = [&](uint8_t v) {
      // A factor up to 1 darkens by scaling, and a factor above 1 blends toward white. For
      // example, 100 at 1.5 becomes 100 + 155 * 0.5 = 177.5, which rounds to 178.
      const double x = factor <= 1 ? v * factor : v + (255 - v) * (factor - 1);
      // Channels never fall below 20, so a shaded tone never becomes the pure black the game shows
      // as transparent.
      return static_cast<uint8_t>(std::clamp(std::lround(x), 20L, 255L));
    };
    return Rgb{channel(c.R), channel(c.G), channel(c.B)};
  };
  return {shade(tones.Light), shade(tones.Mid), shade(tones.Dark)};
}

// ---- Ranged attacks ---------------------------------------------------------------------------

void PaintRangedShot(cairo_t* cr, RangedShot shot, Point from, Point toward, double t) {
  // Nothing shows in the first 5% of the strike.
  if (shot == RangedShot::None || t < 0.05) return;
  // The floor on length avoids dividing by zero for a zero toward vector. d is the unit direction
  // and n is perpendicular to it.
  const double length = std::max(1e-6, std::hypot(toward.X, toward.Y));
  const Point d{toward.X / length, toward.Y / length};
  const Point n{-d.Y, d.X};
  auto at = [&](double along, double side) {
    return Point{from.X + d.X * along + n.X * side, from.Y + d.Y * along + n.Y * side};
  };
  switch (shot) {
    case RangedShot::Arrow: {  // loosed at the strike, flying out along the facing
      // The arrow flies from 4 to 26 units out as t goes from 0 to 1. Its shaft is 12 long, with a
      // steel head 4 beyond the shaft's tip.
      const double reach = 4 + 22 * t;
      StrokeOutlined(cr, at(reach - 12, 0), at(reach, 0), 1.2, Wood.Light);
      cairo_move_to(cr, at(reach + 4, 0).X, at(reach + 4, 0).Y);
      cairo_line_to(cr, at(reach, 2).X, at(reach, 2).Y);
      cairo_line_to(cr, at(reach, -2).X, at(reach, -2).Y);
      cairo_close_path(cr);
      FillOutlined(cr, Steel.Light, 0.8);
      // Two fletching strokes splay back from the tail of the shaft.
      for (double side : {-2.0, 2.0}) StrokeOutlined(cr, at(reach - 12, 0), at(reach - 14, side), 0.8, Paper);
      break;
    }
    case RangedShot::PoisonCloud: {
      constexpr Tones Fume{{210, 250, 150}, {140, 210, 90}, {80, 140, 60}};
      for (int k = 0; k < 4; ++k) {
        // Four puffs spread further apart as t grows, each 12% smaller than the one before,
        // alternating sides of the line.
        const double along = 3 + k * 6 * t, r = (2 + 2.5 * t) * (1 - k * 0.12);
        const Point c = at(along, (k % 2 ? 3 : -3) * t);
        FillCel(cr, c.X, c.Y, r, r * 0.85, Fume, 0.8);
      }
      break;
    }
    case RangedShot::Lightning: {  // a crackling bolt from the raised hand up and forward
      constexpr Rgb Bolt{230, 240, 255};
      // Six sideways offsets give the five segments their zigzag, and each segment uses entries k
      // and k+1.
      const double side[6] = {0, 3, -3, 2, -2, 0};
      for (int k = 0; k < 5; ++k) {
        // The bolt climbs 5 * t per segment whatever the facing and moves forward only by d.X, so
        // on screen it goes up and sideways.
        const Point a{from.X + d.X * k * 4 * t + side[k], from.Y - k * 5 * t};
        const Point b{from.X + d.X * (k + 1) * 4 * t + side[k + 1], from.Y - (k + 1) * 5 * t};
        StrokeOutlined(cr, a, b, 1.6, Bolt);
      }
      // A bright flash at the hand grows with t and has no rim.
      FillCel(cr, from.X, from.Y, 3 + 2 * t, 3 + 2 * t,
              {{255, 255, 255}, {190, 210, 255}, {110, 140, 240}}, 0);
      break;
    }
    case RangedShot::Flame: {
      constexpr Tones Fire{{255, 240, 150}, {250, 160, 50}, {210, 70, 30}};
      for (int k = 0; k < 3; ++k) {
        // Three flames line up along the facing, 7 * t apart, each 15% smaller than the one
        // before.
        const Point c = at(4 + k * 7 * t, 0);
        const double r = (3 + 2 * t) * (1 - k * 0.15);
        cairo_move_to(cr, c.X - r, c.Y);
        // Two curves make the pointed top, up to 3 r above the centre, and a half circle closes
        // the round bottom.
        cairo_curve_to(cr, c.X - r, c.Y - r * 1.6, c.X, c.Y - r * 2.4, c.X + r * 0.2, c.Y - r * 3);
        cairo_curve_to(cr, c.X + r * 0.6, c.Y - r * 1.8, c.X + r, c.Y - r, c.X + r, c.Y);
        cairo_arc(cr, c.X, c.Y, r, 0, M_PI);
        cairo_close_path(cr);
        // The gradient runs from light at the upper left of the flame to dark at the lower right.
        SetToneGradient(cr, c.X - r, c.Y - r * 3, c.X + r, c.Y + r, Fire);
        cairo_fill_preserve(cr);
        SetColour(cr, {120, 30, 20});
        cairo_set_line_width(cr, 0.8);
        cairo_stroke(cr);
      }
      break;
    }
    case RangedShot::Whirlwind: {  // a spiral of wind turning at the hands
      constexpr Rgb Wind{220, 236, 240};
      const double r = 3 + 6 * t;
      cairo_new_path(cr);
      // Twenty-five points spiral outward from the hand with a radius growing to r, each rising
      // half a unit, with the spiral squashed to 0.4 vertically; t also turns the spiral.
      for (int k = 0; k <= 24; ++k) {
        const double a = k * 0.6 + t * 6, rr = r * k / 24.0;
        const double x = from.X + d.X * 6 * t + std::cos(a) * rr, y = from.Y - k * 0.5 + std::sin(a) * rr * 0.4;
        if (k == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
      }
      SetColour(cr, {60, 90, 110});
      cairo_set_line_width(cr, 3);
      // A wide dark stroke under a narrow light one on the same preserved path gives the wind a
      // dark edge.
      cairo_stroke_preserve(cr);
      SetColour(cr, Wind);
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
      break;
    }
    case RangedShot::None:
      break;
  }
}
