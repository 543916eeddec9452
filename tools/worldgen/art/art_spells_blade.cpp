// art_spells_blade: the warrior's swing skills. Each set holds six pictures (four for the shock
// ring) for each facing, in the order the swing's steps show them, and follows the blade of the
// hero's own attack frames.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/art_hero_rig.h"
#include "art/art_spells_kit.h"

namespace {

// The blade's reach beyond the grip, about the length of the swords the hero carries.
constexpr double BladeReach = 30;
// Sword energy and blows meet a foe at his chest, this high above the feet.
constexpr double ChestHeight = 22;

constexpr Rgb WaveGlow{110, 190, 255}, WaveCore{236, 248, 255};
constexpr Rgb QiGlow{255, 196, 80}, QiCore{255, 250, 222};
constexpr Rgb FireYellow{255, 236, 150}, FireOrange{255, 140, 40}, FireRed{210, 50, 24};

// Picture i (1-based) of a per-facing set: facing and step.
void SplitPicture(int picture, int steps, int& direction, int& step) {
  direction = (picture - 1) / steps;
  step = (picture - 1) % steps + 1;
}

SpellPoint BladeTip(int direction, int step) {
  const WeaponHold hold = GetWeaponHold(HeroAction::Attack, direction, step, false);
  return {hold.Grip.X + hold.Along.X * BladeReach, hold.Grip.Y + hold.Along.Y * BladeReach};
}

SpellPoint BladePoint(int direction, int step, double along) {
  const WeaponHold hold = GetWeaponHold(HeroAction::Attack, direction, step, false);
  return {hold.Grip.X + hold.Along.X * BladeReach * along,
          hold.Grip.Y + hold.Along.Y * BladeReach * along};
}

SpellPoint Unit(SpellPoint v) {
  const double length = std::max(1e-6, std::hypot(v.X, v.Y));
  return {v.X / length, v.Y / length};
}

// A crescent of light flying along screen direction u, bowed forward: `halfWidth` across,
// `bow` deep. Seen flying up or down the screen it lies flat; flying sideways it stands up.
void PaintCrescent(cairo_t* cr, SpellPoint c, SpellPoint u, double halfWidth, double bow, Rgb glow,
                   Rgb core, double alpha) {
  const SpellPoint across{-u.Y, u.X};
  // Foreshortening: the bow shrinks when it points into the screen.
  bow *= std::fabs(u.X) + GroundDepth * std::fabs(u.Y);
  auto at = [&](double t, double w, double b, double back) {
    return Add(c, Add(Scale(across, halfWidth * w * t), Scale(u, bow * b * (1 - t * t) - back)));
  };
  constexpr int samples = 18;
  // The soft halo along the middle of the blade of light.
  for (int i = 0; i <= samples; ++i) {
    const SpellPoint p = at(-1 + 2.0 * i / samples, 0.96, 0.75, bow * 0.05);
    if (i == 0)
      cairo_move_to(cr, p.X, p.Y);
    else
      cairo_line_to(cr, p.X, p.Y);
  }
  StrokeLight(cr, glow, glow, 3.0, alpha * 0.8);
  // The sharp body: tapering to points at both ends.
  for (int i = 0; i <= samples; ++i) {
    const SpellPoint p = at(-1 + 2.0 * i / samples, 1.0, 1.0, 0);
    if (i == 0)
      cairo_move_to(cr, p.X, p.Y);
    else
      cairo_line_to(cr, p.X, p.Y);
  }
  for (int i = samples; i >= 0; --i) {
    const SpellPoint p = at(-1 + 2.0 * i / samples, 0.9, 0.3, bow * 0.15);
    cairo_line_to(cr, p.X, p.Y);
  }
  cairo_close_path(cr);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ADD);
  SetColour(cr, core, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// The swing's streak of light from the blade tip of one step to the next.
void PaintSwingStreak(cairo_t* cr, int direction, int fromStep, int toStep, Rgb glow, Rgb core,
                      double alpha) {
  const SpellPoint a = BladeTip(direction, fromStep), b = BladeTip(direction, toStep);
  const SpellPoint mid = BladeTip(direction, (fromStep + toStep + 1) / 2);
  cairo_move_to(cr, a.X, a.Y);
  cairo_curve_to(cr, mid.X, mid.Y, mid.X, mid.Y, b.X, b.Y);
  StrokeLight(cr, glow, core, 1.6, alpha);
}

}  // namespace

// Set 2: the blade gathers light, then a crescent of sword energy flies out along the facing,
// through the two cells it strikes (two and three cells away) and breaks up beyond them.
void PaintSwordWave(cairo_t* cr, int picture, SpellRandom& random) {
  int direction = 0, step = 0;
  SplitPicture(picture, 6, direction, step);
  const SpellPoint u = Unit(CellsAlong(direction, 1));
  const SpellPoint chest{0, -ChestHeight};
  if (step <= 2) {
    const SpellPoint tip = BladeTip(direction, step);
    if (step == 2) PaintSwingStreak(cr, direction, 1, 2, WaveGlow, WaveCore, 0.6);
    PaintLight(cr, tip, 8 + 5 * step, 1.0, WaveCore, WaveGlow, 0.55 + 0.2 * step);
    PaintSparkle(cr, tip, 5 + 3 * step, 0.3 * step, WaveCore, 0.9);
    return;
  }
  // Where the crescent is at steps 3..6, in cells from the hero, its size and its strength.
  static const double reach[4] = {0.9, 2.0, 3.0, 3.8};
  static const double size[4] = {0.7, 1.0, 1.05, 1.1};
  static const double strength[4] = {0.85, 1.0, 0.95, 0.5};
  const int i = step - 3;
  if (step == 3) PaintSwingStreak(cr, direction, 2, 4, WaveGlow, WaveCore, 0.7);
  // Fading copies behind it show the speed.
  for (int ghost = 3; ghost >= 1; --ghost) {
    const double back = reach[i] - 0.22 * ghost;
    if (back < 0.5) continue;
    PaintCrescent(cr, Add(chest, CellsAlong(direction, back)), u, 28 * size[i], 13 * size[i],
                  WaveGlow, WaveGlow, strength[i] * (0.35 - 0.09 * ghost));
  }
  const SpellPoint c = Add(chest, CellsAlong(direction, reach[i]));
  PaintLight(cr, c, 34 * size[i], 1.0, WaveGlow, WaveGlow, 0.35 * strength[i]);
  PaintCrescent(cr, c, u, 30 * size[i], 14 * size[i], WaveGlow, WaveCore, strength[i]);
  if (step == 6) {
    Prng sparks = random.Picture;
    for (int s = 0; s < 7; ++s) {
      const SpellPoint p = Add(c, {NextRange(sparks, -20, 20), NextRange(sparks, -18, 18)});
      PaintSparkle(cr, p, NextRange(sparks, 2.5, 5), NextRange(sparks, 0, 1), WaveCore, 0.8);
    }
  }
}

namespace {

// Flames licking along the blade of step `step`, rising up the screen.
void PaintBurningBlade(cairo_t* cr, int direction, int step, double size, Prng& prng) {
  for (int k = 0; k < 6; ++k) {
    const double along = 0.3 + 0.14 * k;
    const SpellPoint p = BladePoint(direction, step, along);
    PaintLight(cr, p, 6 * size, 1.0, FireYellow, FireOrange, 0.5);
    PaintFlame(cr, p, Unit({NextRange(prng, -0.4, 0.4), -1}), (7 + 7 * along) * size, 2.6 * size,
               NextRange(prng, -3, 3), 0.9);
  }
}

// A dragon of fire coiling along the tip's path from step a through b to c: a ribbon that
// thickens toward its head, the head a white-hot blaze with two flaming horns.
void PaintFlameDragon(cairo_t* cr, SpellPoint a, SpellPoint b, SpellPoint c, SpellPoint lunge,
                      double alpha, Prng& prng) {
  const SpellPoint control = Add(Scale(b, 2), Scale(Lerp(a, c, 0.5), -1));
  const SpellPoint head = Add(c, lunge);
  constexpr int samples = 34;
  SpellPoint last = a;
  std::vector<SpellPoint> body;
  for (int i = 0; i <= samples; ++i) {
    const double t = static_cast<double>(i) / samples;
    // The quadratic through a, b (at t = 0.5) and c; the last stretch lunges past c.
    SpellPoint p = t < 0.85 ? Add(Add(Scale(a, (1 - t / 0.85) * (1 - t / 0.85)),
                                      Scale(control, 2 * (t / 0.85) * (1 - t / 0.85))),
                                  Scale(c, (t / 0.85) * (t / 0.85)))
                            : Lerp(c, head, (t - 0.85) / 0.15);
    const SpellPoint dir = Unit({p.X - last.X + 1e-3, p.Y - last.Y});
    const SpellPoint side{-dir.Y, dir.X};
    p = Add(p, Scale(side, std::sin(t * 3 * M_PI) * 4 * t));  // the body winds
    body.push_back(p);
    if (i % 2 == 0)
      PaintLight(cr, p, 5 + 9 * t, 1.0, FireYellow, FireOrange, alpha * (0.25 + 0.35 * t));
    if (i % 3 == 0)
      PaintFlame(cr, p, Unit({-dir.X * 0.5 + NextRange(prng, -0.3, 0.3), -1}), 6 + 10 * t,
                 2 + 2.5 * t, NextRange(prng, -3, 3), alpha * 0.8);
    last = p;
  }
  // The body as one unbroken stroke, thickening toward the head.
  constexpr size_t chunk = 6;
  for (size_t k = 0; k + 1 < body.size(); k += chunk) {
    cairo_move_to(cr, body[k].X, body[k].Y);
    for (size_t j = k + 1; j <= std::min(k + chunk, body.size() - 1); ++j)
      cairo_line_to(cr, body[j].X, body[j].Y);
    StrokeLight(cr, FireOrange, FireYellow, 0.8 + 3.2 * static_cast<double>(k) / body.size(),
                alpha * 0.8);
  }
  const SpellPoint dir = Unit({head.X - c.X + 1e-3, head.Y - c.Y});
  const SpellPoint side{-dir.Y, dir.X};
  PaintLight(cr, head, 16, 1.0, Rgb{255, 252, 230}, FireOrange, alpha);
  for (int horn = -1; horn <= 1; horn += 2) {
    const SpellPoint root = Add(head, Scale(side, 4.0 * horn));
    PaintFlame(cr, root, Unit(Add(Scale(dir, -1), Scale(side, 0.9 * horn))), 16, 3, 4.0 * horn,
               alpha);
  }
  PaintFlame(cr, head, dir, 12, 5, 0, alpha);  // the snout of flame leads
}

// The fire bursting on the struck cell.
void PaintFireBurst(cairo_t* cr, SpellPoint feet, double size, double alpha, Prng& prng) {
  const SpellPoint core = Add(feet, {0, -18});
  PaintLight(cr, core, 30 * size, 1.0, FireYellow, FireOrange, alpha);
  PaintLight(cr, core, 38 * size, 1.0, FireOrange, FireRed, 0.5 * alpha);
  PaintGroundRing(cr, feet, 22 * size, 2.0, FireOrange, FireYellow, 0.7 * alpha);
  for (int k = 0; k < 7; ++k) {
    const double x = (-18 + 6 * k + NextRange(prng, -2, 2)) * size;
    PaintFlame(cr, Add(feet, {x, NextRange(prng, -10, -2)}), Unit({x * 0.02, -1}),
               NextRange(prng, 22, 40) * size, NextRange(prng, 3.5, 5.5) * size,
               NextRange(prng, -6, 6), 0.7 * alpha);
  }
}

}  // namespace

// Set 3: the blade catches fire as it is raised, a dragon of flame follows it over and lunges
// at the foe in front, and the fire bursts on him and dies into embers.
void PaintFireDragon(cairo_t* cr, int picture, SpellRandom& random) {
  int direction = 0, step = 0;
  SplitPicture(picture, 6, direction, step);
  Prng& prng = random.Picture;
  const SpellPoint target = CellsAlong(direction, 1);
  const SpellPoint lunge = Scale(Unit(Add(target, {0, -ChestHeight})), 14);
  switch (step) {
    case 1:
    case 2:
      PaintBurningBlade(cr, direction, step, 0.7 + 0.3 * step, prng);
      break;
    case 3:
      PaintFlameDragon(cr, BladeTip(direction, 1), BladeTip(direction, 2), BladeTip(direction, 3),
                       {0, 0}, 0.8, prng);
      PaintBurningBlade(cr, direction, step, 1.2, prng);
      break;
    case 4:
      PaintFlameDragon(cr, BladeTip(direction, 2), BladeTip(direction, 3), BladeTip(direction, 4),
                       lunge, 1.0, prng);
      break;
    case 5:
      PaintFlameDragon(cr, BladeTip(direction, 3), BladeTip(direction, 4), BladeTip(direction, 5),
                       lunge, 0.45, prng);
      PaintFireBurst(cr, target, 1.0, 1.0, prng);
      break;
    default: {
      PaintFireBurst(cr, target, 0.7, 0.55, prng);
      for (int e = 0; e < 8; ++e)
        PaintSparkle(cr, Add(target, {NextRange(prng, -26, 26), NextRange(prng, -60, -6)}),
                     NextRange(prng, 2, 4), NextRange(prng, 0, 1), FireYellow, 0.9);
      break;
    }
  }
}

// Set 4: four pictures per facing: a slash of golden qi in front, the blow's flash at the
// hero's feet, a ring of force sweeping over the eight cells around him (the hit), and the ring
// spreading thin beyond them.
void PaintShockRing(cairo_t* cr, int picture, SpellRandom& random) {
  int direction = 0, step = 0;
  SplitPicture(picture, 4, direction, step);
  Prng& prng = random.Picture;
  const SpellPoint u = Unit(CellsAlong(direction, 1));
  const SpellPoint chest{0, -ChestHeight - 4};
  const SpellPoint centre = CellsAlong(direction, 0.08 * step);  // the blow pushes forward
  switch (step) {
    case 1:
      PaintLight(cr, {0, -4}, 26, GroundDepth, QiCore, QiGlow, 0.6);
      PaintCrescent(cr, Add(chest, CellsAlong(direction, 0.6)), u, 22, 10, QiGlow, QiCore, 1.0);
      break;
    case 2:
      PaintCrescent(cr, Add(chest, CellsAlong(direction, 0.9)), u, 24, 9, QiGlow, QiCore, 0.45);
      PaintLight(cr, centre, 40, GroundDepth, QiCore, QiGlow, 0.9);
      PaintGroundRing(cr, centre, 30, 3.0, QiGlow, QiCore, 1.0);
      break;
    case 3: {
      PaintLight(cr, centre, 66, GroundDepth, QiGlow, QiGlow, 0.3);
      PaintGroundRing(cr, centre, 58, 3.6, QiGlow, QiCore, 1.0);
      PaintGroundRing(cr, centre, 44, 1.4, QiGlow, QiCore, 0.45);
      // Streaks flung outward from the front of the wave, longest toward the facing.
      for (int k = 0; k < 16; ++k) {
        const double angle = k * M_PI / 8 + 0.1;
        const SpellPoint out{std::cos(angle), std::sin(angle) * GroundDepth};
        const SpellPoint facing = Unit(CellsAlong(direction, 1));
        const double toward = std::max(0.0, out.X * facing.X + out.Y * facing.Y / GroundDepth);
        const SpellPoint a = Add(centre, Scale(out, 60)),
                         b = Add(centre, Scale(out, 66 + 12 * toward));
        cairo_move_to(cr, a.X, a.Y);
        cairo_line_to(cr, b.X, b.Y);
        StrokeLight(cr, QiGlow, QiCore, 1.0, 0.7);
      }
      for (int s = 0; s < 10; ++s) {
        const double angle = NextRange(prng, 0, 2 * M_PI);
        PaintSparkle(cr, Add(centre, {std::cos(angle) * 58, std::sin(angle) * 58 * GroundDepth}),
                     NextRange(prng, 3, 5.5), NextRange(prng, 0, 1), QiCore, 0.9);
      }
      break;
    }
    default:
      PaintLight(cr, centre, 84, GroundDepth, QiGlow, QiGlow, 0.12);
      PaintGroundRing(cr, centre, 80, 1.8, QiGlow, QiCore, 0.55);
      for (int s = 0; s < 12; ++s) {
        const double angle = NextRange(prng, 0, 2 * M_PI), r = NextRange(prng, 60, 84);
        PaintLight(cr, Add(centre, {std::cos(angle) * r, std::sin(angle) * r * GroundDepth - 4}), 5,
                   1.0, QiCore, QiGlow, 0.45);
      }
      break;
  }
}
