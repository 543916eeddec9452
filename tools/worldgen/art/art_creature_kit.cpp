// art_creature_kit: the table of what each monster sheet is, the poses of the four actions, the
// ground-plane body and the ranged attacks every family paints with.
#include "art/art_creature_kit.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "art/art_forms.h"
#include "art/art_hero_rig.h"

// ---- The look of every sheet ------------------------------------------------------------------

namespace {

using F = CreatureFamily;
using H = PersonHead;
using W = PersonHeld;
using B = PersonBuild;

constexpr Tones Fawn{{214, 168, 116}, {170, 120, 76}, {108, 72, 46}};
constexpr Tones Bristle{{160, 118, 88}, {118, 82, 58}, {72, 50, 38}};
constexpr Tones Slate{{150, 150, 164}, {104, 104, 120}, {64, 64, 80}};
constexpr Tones WolfGrey{{196, 196, 200}, {140, 142, 150}, {86, 88, 98}};
constexpr Tones Ivory{{250, 244, 224}, {216, 204, 170}, {150, 136, 104}};
constexpr Tones StrawT{{240, 214, 130}, {200, 166, 84}, {138, 106, 50}};
constexpr Tones Patch{{120, 150, 206}, {70, 98, 160}, {40, 58, 106}};
constexpr Tones Leather{{176, 126, 84}, {132, 88, 56}, {86, 56, 38}};
constexpr Tones Iron{{170, 174, 186}, {118, 122, 136}, {70, 74, 88}};
constexpr Tones Rot{{168, 186, 130}, {118, 138, 90}, {72, 88, 58}};
constexpr Tones Rags{{130, 116, 100}, {92, 80, 70}, {56, 48, 44}};
constexpr Tones Royal{{176, 120, 200}, {126, 72, 150}, {78, 40, 96}};
constexpr Tones GoldT{{255, 226, 130}, {226, 170, 60}, {150, 100, 34}};
constexpr Tones MothWing{{206, 196, 150}, {160, 146, 100}, {104, 92, 62}};
constexpr Tones Shell{{196, 110, 70}, {150, 70, 44}, {94, 42, 30}};
constexpr Tones CaveBrown{{170, 140, 110}, {124, 98, 74}, {78, 60, 46}};
constexpr Tones Venom{{160, 210, 110}, {100, 160, 70}, {56, 100, 44}};
constexpr Tones Hourglass{{250, 90, 70}, {210, 40, 40}, {130, 24, 30}};
constexpr Tones Dusk{{150, 110, 170}, {104, 70, 124}, {62, 40, 78}};
constexpr Tones BlackIron{{120, 110, 130}, {80, 72, 90}, {48, 42, 56}};
constexpr Tones Wine{{200, 80, 90}, {150, 40, 56}, {92, 24, 36}};
constexpr Tones Violet{{170, 130, 230}, {118, 80, 180}, {70, 44, 116}};
constexpr Tones Teal{{110, 196, 190}, {60, 140, 140}, {32, 86, 90}};
constexpr Tones Bronze{{226, 176, 110}, {176, 122, 64}, {112, 74, 40}};
constexpr Tones Moss{{150, 190, 110}, {96, 136, 70}, {56, 84, 44}};
constexpr Tones OxHide{{164, 110, 76}, {118, 74, 50}, {72, 44, 32}};
constexpr Tones OxDark{{120, 96, 90}, {84, 64, 60}, {52, 38, 38}};
constexpr Tones Marble{{244, 240, 226}, {206, 200, 184}, {140, 134, 120}};
constexpr Tones SkyBlue{{140, 180, 230}, {86, 128, 190}, {48, 78, 130}};
constexpr Tones BoneGreen{{206, 210, 170}, {160, 166, 124}, {102, 108, 80}};
constexpr Tones StoneT{{176, 176, 170}, {128, 128, 124}, {80, 80, 80}};
constexpr Tones Bark{{150, 110, 76}, {106, 74, 50}, {64, 44, 32}};
constexpr Tones Leaf{{130, 200, 100}, {76, 150, 64}, {40, 96, 44}};
constexpr Tones Petal{{250, 150, 200}, {220, 90, 150}, {150, 50, 100}};
constexpr Tones Crimson{{230, 90, 80}, {180, 44, 44}, {110, 24, 30}};
constexpr Tones Ember{{255, 210, 110}, {240, 140, 50}, {180, 70, 30}};
constexpr Tones Ash{{110, 100, 100}, {76, 68, 70}, {46, 40, 44}};
constexpr Tones Abyss{{120, 70, 140}, {80, 40, 100}, {46, 22, 60}};

MonsterLook Beast(BeastKind kind, double scale, Tones main, Tones second, bool boss, int size) {
  MonsterLook l;
  l.Family = F::Beast, l.Variant = int(kind), l.Scale = scale, l.Main = main, l.Second = second;
  l.Boss = boss, l.Size = size;
  return l;
}

MonsterLook Bug(BugKind kind, double scale, Tones main, Tones second, RangedShot shot, bool boss,
                int size) {
  MonsterLook l;
  l.Family = F::Bug, l.Variant = int(kind), l.Scale = scale, l.Main = main, l.Second = second;
  l.Shot = shot, l.Boss = boss, l.Size = size;
  return l;
}

MonsterLook Plant(PlantKind kind, Tones main, Tones second, RangedShot shot, int size) {
  MonsterLook l;
  l.Family = F::Plant, l.Variant = int(kind), l.Main = main, l.Second = second, l.Shot = shot;
  l.Size = size;
  return l;
}

MonsterLook Form(HeroForm form, double scale, RangedShot shot, bool boss, int size) {
  MonsterLook l;
  l.Family = F::Form, l.Variant = int(form), l.Scale = scale, l.Shot = shot, l.Boss = boss;
  l.Size = size;
  return l;
}

MonsterLook Person(B build, H head, W held, double scale, Tones main, Tones second,
                   RangedShot shot, bool boss, int size, bool wings = false) {
  MonsterLook l;
  l.Family = F::Person, l.Build = build, l.Head = head, l.Held = held, l.Scale = scale;
  l.Main = main, l.Second = second, l.Shot = shot, l.Boss = boss, l.Size = size, l.Wings = wings;
  return l;
}

constexpr RangedShot No = RangedShot::None;

}  // namespace

MonsterLook GetMonsterLook(int sheet) {
  MonsterLook l;
  switch (sheet) {
    case 1: l.Family = F::Chicken; return l;
    case 2: l.Family = F::Dog; return l;
    case 3: l.Family = F::Bandit, l.Size = 80; return l;
    case 83: l.Family = F::Spirit; return l;
    case 4: return Beast(BeastKind::Deer, 1.0, Fawn, Ivory, false, 96);
    case 5: return Plant(PlantKind::StrawMan, StrawT, Patch, No, 80);
    case 6: return Form(HeroForm::Bat, 1.0, No, false, 64);
    case 7: return Person(B::Armoured, H::Bandana, W::Axe, 1.1, Leather, Iron, No, false, 96);
    case 8: return Beast(BeastKind::Boar, 1.0, Bristle, Ivory, false, 64);
    case 9: return Beast(BeastKind::BlackBoar, 1.1, Slate, Ivory, false, 64);
    case 10: return Form(HeroForm::Maggot, 1.0, No, false, 64);
    case 11: return Beast(BeastKind::Boar, 1.6, Bristle, GoldT, true, 96);
    case 12: return Form(HeroForm::Skeleton, 1.0, No, false, 128);
    case 13: return Person(B::Bony, H::Skull, W::Bow, 1.0, Ivory, Rags, RangedShot::Arrow, false, 80);
    case 14: return Person(B::Rotten, H::Rotten, W::Claws, 1.0, Rot, Rags, No, false, 80);
    case 15: return Person(B::Rotten, H::Rotten, W::Glaive, 1.4, BoneGreen, Royal, No, true, 112);
    case 16: return Bug(BugKind::Moth, 1.0, MothWing, Venom, RangedShot::PoisonCloud, false, 64);
    case 17: return Bug(BugKind::PincerBug, 1.0, Shell, CaveBrown, No, false, 64);
    case 18: return Person(B::Brute, H::Horned, W::Claws, 1.45, GoldT, Bronze, No, true, 112);
    case 19: return Bug(BugKind::Spider, 1.1, CaveBrown, CaveBrown, No, false, 64);
    case 20: return Bug(BugKind::Spider, 1.05, Venom, Hourglass, No, false, 64);
    case 21: return Bug(BugKind::Spider, 1.45, Dusk, Slate, No, false, 80);
    case 22: return Bug(BugKind::Spider, 2.0, Abyss, Hourglass, No, true, 96);
    case 23: return Person(B::Armoured, H::Helmet, W::Sabre, 1.0, BlackIron, Wine, No, false, 80);
    case 24: return Person(B::Cloth, H::Hood, W::Staff, 1.0, Violet, BlackIron, RangedShot::Lightning, false, 80);
    case 25: return Form(HeroForm::Guard, 1.0, No, false, 96);
    case 26: return Person(B::Cloth, H::Plume, W::Bow, 1.0, Teal, Leather, RangedShot::Arrow, false, 80);
    case 27: return Person(B::Armoured, H::Plume, W::Glaive, 1.05, Teal, Bronze, No, false, 96);
    case 28: return Person(B::Cloth, H::Hood, W::Staff, 1.0, Moss, Teal, RangedShot::PoisonCloud, false, 80);
    case 29: return Form(HeroForm::CultLeader, 1.3, RangedShot::Lightning, true, 160);
    case 30: return Person(B::Brute, H::Bull, W::Axe, 1.15, OxHide, Leather, No, false, 96);
    case 31: return Person(B::Armoured, H::Bull, W::Glaive, 1.15, OxHide, Iron, No, false, 96);
    case 32: return Person(B::Cloth, H::Bull, W::Staff, 1.1, OxDark, SkyBlue, RangedShot::Whirlwind, false, 96);
    case 33: return Person(B::Brute, H::Bull, W::Axe, 1.5, OxDark, GoldT, No, true, 128);
    case 34: return Person(B::Armoured, H::Helmet, W::Spear, 1.05, Marble, GoldT, No, false, 96);
    case 35: return Person(B::Cloth, H::Mask, W::Staff, 1.0, BoneGreen, Moss, RangedShot::PoisonCloud, false, 80);
    case 36: return Person(B::Stone, H::Horned, W::Claws, 1.05, StoneT, StoneT, No, false, 96, true);
    case 37: return Plant(PlantKind::Tree, Bark, Leaf, No, 96);
    case 38: return Beast(BeastKind::Wolf, 1.05, WolfGrey, Ivory, false, 64);
    case 39: return Plant(PlantKind::Flower, Leaf, Petal, RangedShot::PoisonCloud, 80);
    case 40: return Person(B::Armoured, H::Mask, W::Glaive, 1.1, Crimson, Bronze, No, false, 96);
    case 41: return Person(B::Cloth, H::Horned, W::Staff, 1.05, Crimson, Ash, RangedShot::Whirlwind, false, 96);
    case 42: return Person(B::Armoured, H::Horned, W::Glaive, 1.45, Crimson, GoldT, No, true, 112);
    case 43: return Form(HeroForm::BloodDemon, 1.0, No, false, 96);
    case 44: return Person(B::Armoured, H::Horned, W::Spear, 1.15, Ash, Ember, No, false, 96);
    case 45: return Plant(PlantKind::Fire, Ember, Crimson, RangedShot::Flame, 96);
    case 46: return Person(B::Brute, H::Horned, W::Claws, 1.4, Abyss, Crimson, RangedShot::Flame, true, 176, true);
    default: l.Family = F::Slime; return l;
  }
}

// ---- Poses ------------------------------------------------------------------------------------

Pose GetPose(MonsterAction action, int direction, int step) {
  Pose pose;
  pose.Direction = direction;
  pose.Step = step;
  const int i = step - 1;
  switch (action) {
    case MonsterAction::Stand: {
      static const double bob[4] = {0, 0, 1, 0};
      pose.Bob = bob[i];
      pose.Phase = i / 4.0;
      break;
    }
    case MonsterAction::Move:
      pose.Gait = std::sin(i * M_PI / 3 + M_PI / 6);
      pose.Bob = -std::fabs(pose.Gait) * 1.5;
      pose.Phase = i / 6.0;
      break;
    case MonsterAction::Attack: {
      static const double lean[6] = {-2, -3, 5, 6, 3, 0};
      static const double strike[6] = {0, 0.15, 0.9, 1, 0.5, 0.1};
      pose.Lean = lean[i];
      pose.Strike = strike[i];
      pose.Glow = strike[i];
      pose.Attacking = true;
      pose.Phase = i / 6.0;
      break;
    }
    case MonsterAction::Die: {
      static const double lean[10] = {-2, -4, -3, -2, -1, 0, 0, 0, 0, 0};
      static const double fall[10] = {0, 0.05, 0.1, 0.25, 0.5, 0.75, 0.92, 1, 1, 1};
      pose.Lean = lean[i];
      pose.Fall = fall[i];
      break;
    }
  }
  return pose;
}

bool IsSamePose(const Pose& a, const Pose& b) {
  return a.Direction == b.Direction && a.Bob == b.Bob && a.Lean == b.Lean && a.Gait == b.Gait &&
         a.Strike == b.Strike && a.Fall == b.Fall && a.Glow == b.Glow &&
         a.Attacking == b.Attacking && a.Phase == b.Phase;
}

// ---- Bodies -----------------------------------------------------------------------------------

Body MakeBody(Point feet, int direction) {
  const double a = direction * M_PI / 4;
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
  const double fx = body.Forward.X, fy = body.Forward.Y * 0.6;
  const double length = std::sqrt(fx * fx + fy * fy);
  cairo_save(cr);
  cairo_translate(cr, centre.X, centre.Y);
  cairo_rotate(cr, std::atan2(fy, fx));
  FillCel(cr, 0, 0, along * length + thickness * 0.3, across * 0.6 + thickness * 0.5, tones, 1.0);
  cairo_restore(cr);
}

void PaintEyes(cairo_t* cr, const Body& body, Point at, double apart, Rgb colour) {
  if (!body.FacesViewer()) return;
  for (double side : {-1.0, 1.0}) {
    if (std::fabs(body.Forward.X) > 0.9 && side * body.Forward.X < 0) continue;
    const double x = at.X + side * apart * (1 - std::fabs(body.Forward.X) * 0.5);
    cairo_rectangle(cr, std::floor(x), std::floor(at.Y), 1.5, 1.5);
    SetColour(cr, colour);
    cairo_fill(cr);
  }
}

void ApplyFall(cairo_t* cr, const Pose& pose, Point feet, double height) {
  if (pose.Fall <= 0) return;
  const double side = std::sin(pose.Direction * M_PI / 4) > 0.1 ? -1 : 1;
  const Point middle{feet.X, feet.Y - height / 2};
  cairo_translate(cr, middle.X, middle.Y + pose.Fall * std::max(0.0, height / 2 - 8));
  cairo_rotate(cr, side * pose.Fall * M_PI * 0.47);
  cairo_translate(cr, -middle.X, -middle.Y);
}

void ApplySlump(cairo_t* cr, const Pose& pose, Point feet) {
  if (pose.Fall <= 0) return;
  const double side = std::sin(pose.Direction * M_PI / 4) > 0.1 ? -1 : 1;
  cairo_translate(cr, feet.X, feet.Y);
  cairo_rotate(cr, side * pose.Fall * 0.18);
  cairo_scale(cr, 1 + pose.Fall * 0.15, 1 - pose.Fall * 0.45);
  cairo_translate(cr, -feet.X, -feet.Y);
}

void PartList::Add(double depth, std::function<void()> paint) {
  Items.push_back({depth, static_cast<int>(Items.size()), std::move(paint)});
}

void PartList::PaintAll() {
  std::stable_sort(Items.begin(), Items.end(),
                   [](const Item& a, const Item& b) { return a.Depth < b.Depth; });
  for (Item& item : Items) item.Paint();
}

Rgb TurnHue(Rgb colour, double turn) {
  const double r = colour.R / 255.0, g = colour.G / 255.0, b = colour.B / 255.0;
  const double max = std::max({r, g, b}), min = std::min({r, g, b}), chroma = max - min;
  if (chroma < 1e-6) return colour;
  double hue = max == r ? std::fmod((g - b) / chroma, 6.0)
                        : (max == g ? (b - r) / chroma + 2 : (r - g) / chroma + 4);
  hue = std::fmod(hue / 6 + turn + 1, 1.0) * 6;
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
      const double x = factor <= 1 ? v * factor : v + (255 - v) * (factor - 1);
      return static_cast<uint8_t>(std::clamp(std::lround(x), 20L, 255L));
    };
    return Rgb{channel(c.R), channel(c.G), channel(c.B)};
  };
  return {shade(tones.Light), shade(tones.Mid), shade(tones.Dark)};
}

// ---- Ranged attacks ---------------------------------------------------------------------------

void PaintRangedShot(cairo_t* cr, RangedShot shot, Point from, Point toward, double t) {
  if (shot == RangedShot::None || t < 0.05) return;
  const double length = std::max(1e-6, std::hypot(toward.X, toward.Y));
  const Point d{toward.X / length, toward.Y / length};
  const Point n{-d.Y, d.X};
  auto at = [&](double along, double side) {
    return Point{from.X + d.X * along + n.X * side, from.Y + d.Y * along + n.Y * side};
  };
  switch (shot) {
    case RangedShot::Arrow: {  // loosed at the strike, flying out along the facing
      const double reach = 4 + 22 * t;
      StrokeOutlined(cr, at(reach - 12, 0), at(reach, 0), 1.2, Wood.Light);
      cairo_move_to(cr, at(reach + 4, 0).X, at(reach + 4, 0).Y);
      cairo_line_to(cr, at(reach, 2).X, at(reach, 2).Y);
      cairo_line_to(cr, at(reach, -2).X, at(reach, -2).Y);
      cairo_close_path(cr);
      FillOutlined(cr, Steel.Light, 0.8);
      for (double side : {-2.0, 2.0}) StrokeOutlined(cr, at(reach - 12, 0), at(reach - 14, side), 0.8, Paper);
      break;
    }
    case RangedShot::PoisonCloud: {
      constexpr Tones Fume{{210, 250, 150}, {140, 210, 90}, {80, 140, 60}};
      for (int k = 0; k < 4; ++k) {
        const double along = 3 + k * 6 * t, r = (2 + 2.5 * t) * (1 - k * 0.12);
        const Point c = at(along, (k % 2 ? 3 : -3) * t);
        FillCel(cr, c.X, c.Y, r, r * 0.85, Fume, 0.8);
      }
      break;
    }
    case RangedShot::Lightning: {  // a crackling bolt from the raised hand up and forward
      constexpr Rgb Bolt{230, 240, 255};
      const double side[6] = {0, 3, -3, 2, -2, 0};
      for (int k = 0; k < 5; ++k) {
        const Point a{from.X + d.X * k * 4 * t + side[k], from.Y - k * 5 * t};
        const Point b{from.X + d.X * (k + 1) * 4 * t + side[k + 1], from.Y - (k + 1) * 5 * t};
        StrokeOutlined(cr, a, b, 1.6, Bolt);
      }
      FillCel(cr, from.X, from.Y, 3 + 2 * t, 3 + 2 * t,
              {{255, 255, 255}, {190, 210, 255}, {110, 140, 240}}, 0);
      break;
    }
    case RangedShot::Flame: {
      constexpr Tones Fire{{255, 240, 150}, {250, 160, 50}, {210, 70, 30}};
      for (int k = 0; k < 3; ++k) {
        const Point c = at(4 + k * 7 * t, 0);
        const double r = (3 + 2 * t) * (1 - k * 0.15);
        cairo_move_to(cr, c.X - r, c.Y);
        cairo_curve_to(cr, c.X - r, c.Y - r * 1.6, c.X, c.Y - r * 2.4, c.X + r * 0.2, c.Y - r * 3);
        cairo_curve_to(cr, c.X + r * 0.6, c.Y - r * 1.8, c.X + r, c.Y - r, c.X + r, c.Y);
        cairo_arc(cr, c.X, c.Y, r, 0, M_PI);
        cairo_close_path(cr);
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
      for (int k = 0; k <= 24; ++k) {
        const double a = k * 0.6 + t * 6, rr = r * k / 24.0;
        const double x = from.X + d.X * 6 * t + std::cos(a) * rr, y = from.Y - k * 0.5 + std::sin(a) * rr * 0.4;
        if (k == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
      }
      SetColour(cr, {60, 90, 110});
      cairo_set_line_width(cr, 3);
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
