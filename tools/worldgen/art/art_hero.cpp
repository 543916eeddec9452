// art_hero: the head is ray-cast from a few ellipsoids in the head's own frame, so all eight
// facings, nods and falls come from one model and stay consistent; each pixel is cel-shaded
// in three tones and the silhouette gets a near-black outline.
#include "art/art_hero.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "art/art_canvas.h"
#include "art/art_hero_rig.h"

namespace {

struct ActionLayout {
  int FirstFrame;  // frames before the action's first one
  int Steps;
};

ActionLayout GetActionLayout(HeroAction action) {
  switch (action) {
    case HeroAction::Stand:
      return {0, 4};
    case HeroAction::Walk:
      return {32, 6};
    case HeroAction::Run:
      return {80, 6};
    case HeroAction::Attack:
      return {128, 6};
    case HeroAction::Cast:
      return {176, 6};
    case HeroAction::Hit:
      return {224, 3};
    case HeroAction::Die:
      return {248, 4};
  }
  throw std::invalid_argument("unknown hero action");
}


// ---- Geometry ---------------------------------------------------------------------------------

struct Vec3 {
  double X, Y, Z;
};

Vec3 Add(Vec3 a, Vec3 b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
Vec3 Sub(Vec3 a, Vec3 b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
Vec3 Scale(Vec3 a, double s) { return {a.X * s, a.Y * s, a.Z * s}; }
Vec3 Divide(Vec3 a, Vec3 b) { return {a.X / b.X, a.Y / b.Y, a.Z / b.Z}; }
double Dot(Vec3 a, Vec3 b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
Vec3 Normalise(Vec3 a) { return Scale(a, 1.0 / std::sqrt(Dot(a, a))); }

// Rows of a rotation taking head-local vectors (x: the head's left as seen from the front,
// y: up, z: the way the face looks) to screen vectors (x right, y down, z toward the viewer).
struct Rotation {
  Vec3 Row[3];
};

Vec3 Apply(const Rotation& m, Vec3 v) {
  return {Dot(m.Row[0], v), Dot(m.Row[1], v), Dot(m.Row[2], v)};
}

Vec3 ApplyInverse(const Rotation& m, Vec3 v) {
  return Add(Add(Scale(m.Row[0], v.X), Scale(m.Row[1], v.Y)), Scale(m.Row[2], v.Z));
}


// The map is seen from above at this angle, which shows the crown and topknot.
constexpr double ViewTilt = 30 * M_PI / 180;

Vec3 TurnLocalToScreen(const HeadPose& pose, Vec3 v) {
  Vec3 nodded{v.X, v.Y * std::cos(pose.Nod) - v.Z * std::sin(pose.Nod),
              v.Y * std::sin(pose.Nod) + v.Z * std::cos(pose.Nod)};
  Vec3 world{nodded.X * std::cos(pose.Yaw) + nodded.Z * std::sin(pose.Yaw), nodded.Y,
             -nodded.X * std::sin(pose.Yaw) + nodded.Z * std::cos(pose.Yaw)};
  Vec3 screen{world.X, -world.Y * std::cos(ViewTilt) + world.Z * std::sin(ViewTilt),
              world.Y * std::sin(ViewTilt) + world.Z * std::cos(ViewTilt)};
  return {screen.X * std::cos(pose.Roll) - screen.Y * std::sin(pose.Roll),
          screen.X * std::sin(pose.Roll) + screen.Y * std::cos(pose.Roll), screen.Z};
}

Rotation MakeHeadRotation(const HeadPose& pose) {
  Vec3 columns[3] = {TurnLocalToScreen(pose, {1, 0, 0}), TurnLocalToScreen(pose, {0, 1, 0}),
                     TurnLocalToScreen(pose, {0, 0, 1})};
  Rotation m;
  m.Row[0] = {columns[0].X, columns[1].X, columns[2].X};
  m.Row[1] = {columns[0].Y, columns[1].Y, columns[2].Y};
  m.Row[2] = {columns[0].Z, columns[1].Z, columns[2].Z};
  return m;
}

// ---- The head model ---------------------------------------------------------------------------

enum class Part { Head, HairShell, Bun, Tie, Nose, Ear };

struct Ellipsoid {
  Part Kind;
  Vec3 Centre;
  Vec3 Radii;
};

// Pixel units in the head's frame; the skull is about 18 x 20 and the topknot rises above.
const Ellipsoid HeadModel[] = {
    {Part::Head, {0, 0, 0}, {9, 10, 9.5}},
    {Part::HairShell, {0, 0.6, -0.8}, {9.6, 10.6, 10}},
    {Part::Bun, {0, 13.4, -1.6}, {4.0, 3.4, 4.0}},
    {Part::Tie, {0, 11.2, -1.4}, {3.7, 1.4, 3.7}},
    {Part::Nose, {0, -1.6, 9.0}, {1.3, 2.0, 1.6}},
    {Part::Ear, {8.8, -0.8, -0.4}, {1.6, 2.5, 1.9}},
    {Part::Ear, {-8.8, -0.8, -0.4}, {1.6, 2.5, 1.9}},
};

// The face: the front of the skull below the hairline. The hair shell is cut away a little
// wider than the face so the skin shows through to the hairline.
bool IsFace(Vec3 unit) { return unit.Z > -0.05 && unit.Y < 0.42; }
bool IsShellCut(Vec3 unit) { return unit.Z > -0.12 && unit.Y < 0.47; }

constexpr Rgb EyeColour{34, 26, 24};
constexpr Rgb MouthColour{158, 78, 64};
constexpr Tones TieRed{{238, 92, 70}, {188, 40, 40}, {118, 24, 28}};

// The colour of the skull's surface at a point given on the unit sphere.
Rgb PaintSkull(Vec3 unit, int tone) {
  const Rgb skin[3] = {Skin.Light, Skin.Mid, Skin.Dark};
  const Rgb hair[3] = {Hair.Light, Hair.Mid, Hair.Dark};
  if (!IsFace(unit)) return hair[tone];
  for (double side : {-1.0, 1.0}) {
    const double dx = unit.X - side * 0.36;
    if (std::fabs(dx) < 0.12 && std::fabs(unit.Y - 0.02) < 0.1) return EyeColour;
    if (std::fabs(dx) < 0.17 && unit.Y > 0.17 && unit.Y < 0.26) return Hair.Dark;
  }
  if (std::fabs(unit.X) < 0.14 && unit.Y > -0.52 && unit.Y < -0.43) return MouthColour;
  return skin[tone];
}

struct Hit {
  double Depth;  // distance along the ray; smaller is nearer the viewer
  Rgb Colour;
};

// Casts one ray straight into the screen through head-relative point (sx, sy).
bool CastHeadRay(const Rotation& m, double sx, double sy, Hit& hit) {
  const Vec3 origin = ApplyInverse(m, {sx, sy, 40});
  const Vec3 direction = ApplyInverse(m, {0, 0, -1});
  // Light from the upper left and a little toward the viewer, as in all the game's art.
  static const Vec3 light = Normalise({-0.5, -0.65, 0.58});
  bool found = false;
  for (const Ellipsoid& part : HeadModel) {
    const Vec3 q = Divide(Sub(origin, part.Centre), part.Radii);
    const Vec3 e = Divide(direction, part.Radii);
    const double a = Dot(e, e), b = 2 * Dot(q, e), c = Dot(q, q) - 1;
    const double discriminant = b * b - 4 * a * c;
    if (discriminant < 0) continue;
    for (double sign : {-1.0, 1.0}) {
      const double t = (-b + sign * std::sqrt(discriminant)) / (2 * a);
      if (found && t >= hit.Depth) break;
      const Vec3 unit = Add(q, Scale(e, t));
      if (part.Kind == Part::HairShell && IsShellCut(unit))
        continue;  // look through the cut to whatever lies behind
      const Vec3 normal = Apply(m, Normalise(Divide(unit, part.Radii)));
      const double lit = Dot(normal, light);
      const int tone = lit > 0.45 ? 0 : (lit > -0.1 ? 1 : 2);
      Rgb colour;
      switch (part.Kind) {
        case Part::Head:
          colour = PaintSkull(unit, tone);
          break;
        case Part::HairShell:
        case Part::Bun:
          colour = tone == 0 ? Hair.Light : (tone == 1 ? Hair.Mid : Hair.Dark);
          break;
        case Part::Tie:
          colour = tone == 0 ? TieRed.Light : (tone == 1 ? TieRed.Mid : TieRed.Dark);
          break;
        case Part::Nose:
        case Part::Ear:
          colour = tone == 0 ? Skin.Light : (tone == 1 ? Skin.Mid : Skin.Dark);
          break;
      }
      hit = Hit{t, colour};
      found = true;
      break;
    }
  }
  return found;
}

// Head frames are all one size; the head's centre sits at a fixed point of the frame.
constexpr int HeadFrameSize = 38;
constexpr double HeadCentreX = 19, HeadCentreY = 20;

// Where the standing head's centre is on the hero's cell: above the shoulders, which are 48
// pixels above the feet at the cell's bottom centre.
constexpr int HeadCellX = 24, HeadCellY = 30 - 48 - 9;

Image RenderHead(const HeadPose& pose) {
  const Rotation m = MakeHeadRotation(pose);
  Image image = MakeImage(HeadFrameSize, HeadFrameSize);
  std::vector<double> depth(HeadFrameSize * HeadFrameSize, 1e9);
  for (int y = 0; y < HeadFrameSize; ++y)
    for (int x = 0; x < HeadFrameSize; ++x) {
      Hit hit{};
      if (!CastHeadRay(m, x + 0.5 - HeadCentreX, y + 0.5 - HeadCentreY, hit)) continue;
      PutPixel(image, x, y, hit.Colour);
      depth[y * HeadFrameSize + x] = hit.Depth;
    }
  // Ink a line where a nearer part overlaps a farther one (ear on skull, topknot on hair),
  // the way the silhouette outline separates the head from the ground.
  Image lined = image;
  for (int y = 0; y < HeadFrameSize; ++y)
    for (int x = 0; x < HeadFrameSize; ++x) {
      const double here = depth[y * HeadFrameSize + x];
      if (here > 1e8) continue;
      const int near[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
      for (const auto& step : near) {
        const int nx = x + step[0], ny = y + step[1];
        if (nx < 0 || ny < 0 || nx >= HeadFrameSize || ny >= HeadFrameSize) continue;
        if (here - depth[ny * HeadFrameSize + nx] > 3.0) PutPixel(lined, x, y, Outline);
      }
    }
  OutlineSprite(lined);
  return lined;
}

// ---- Poses per action -------------------------------------------------------------------------

double Degrees(double d) { return d * M_PI / 180; }

}  // namespace

HeadPose GetHeadPose(HeroAction action, int direction, int step) {
  // Facing on screen; depth moves are foreshortened by the view.
  const double angle = direction * M_PI / 4;
  const double fx = std::sin(angle), fy = -std::cos(angle) * 0.6;
  HeadPose pose{Degrees((4 - direction) * 45.0), 0, 0, 0, 0};
  double lean = 0;  // pixels along the facing
  const int i = step - 1;
  switch (action) {
    case HeroAction::Stand: {
      static const int breathe[4] = {0, 0, 1, 0};
      pose.Dy = breathe[i];
      break;
    }
    case HeroAction::Walk: {
      static const int bob[6] = {0, -1, -1, 0, -1, -1};
      pose.Dy = bob[i];
      pose.Nod = Degrees(4);
      break;
    }
    case HeroAction::Run: {
      static const int bob[6] = {1, -1, -2, 1, -1, -2};
      pose.Dy = bob[i];
      pose.Nod = Degrees(12);
      lean = 2;
      break;
    }
    case HeroAction::Attack: {
      static const double reach[6] = {-1, -2, 1, 4, 3, 1};
      static const double nod[6] = {-6, -10, 6, 16, 12, 4};
      static const int dip[6] = {0, 0, 0, 1, 1, 0};
      lean = reach[i];
      pose.Nod = Degrees(nod[i]);
      pose.Dy = dip[i];
      break;
    }
    case HeroAction::Cast: {
      static const int rise[6] = {0, -1, -2, -2, -1, 0};
      static const double nod[6] = {0, -8, -16, -20, -12, -4};
      static const double tilt[6] = {0, 2, 4, 4, 2, 0};
      pose.Dy = rise[i];
      pose.Nod = Degrees(nod[i]);
      pose.Roll = Degrees(tilt[i]);
      break;
    }
    case HeroAction::Hit: {
      static const double recoil[3] = {-2, -3, -1};
      static const double nod[3] = {-14, -20, -8};
      static const double tilt[3] = {-6, -8, -3};
      static const int jolt[3] = {0, 1, 0};
      lean = recoil[i];
      pose.Nod = Degrees(nod[i]);
      pose.Roll = Degrees(tilt[i]);
      pose.Dy = jolt[i];
      break;
    }
    case HeroAction::Die: {
      // He buckles, kneels, topples and lies on his side, falling away from the way he faces
      // on screen (to the left when he faces straight up or down); the head ends on the
      // ground at feet level.
      static const int sink[4] = {6, 16, 34, 48};
      static const int slide[4] = {1, 4, 16, 34};
      static const double tip[4] = {8, 20, 55, 88};
      const int side = fx < -0.1 ? 1 : -1;
      pose.Dy = sink[i];
      pose.Dx = side * slide[i];
      pose.Roll = Degrees(side * tip[i]);
      break;
    }
  }
  pose.Dx += static_cast<int>(std::lround(fx * lean));
  pose.Dy += static_cast<int>(std::lround(fy * lean));
  return pose;
}

int GetHeroStepCount(HeroAction action) { return GetActionLayout(action).Steps; }

int GetHeroFrame(HeroAction action, int direction, int step) {
  const ActionLayout layout = GetActionLayout(action);
  if (direction < 0 || direction > 7 || step < 1 || step > layout.Steps)
    throw std::out_of_range("hero frame direction " + std::to_string(direction) + " step " +
                            std::to_string(step));
  return layout.FirstFrame + direction * layout.Steps + step;
}

FrameSheet DrawHeroHeads() {
  FrameSheet sheet;
  sheet.Pictures.resize(HeroFrameCount);
  sheet.Offsets.resize(HeroFrameCount);
  for (HeroAction action : AllHeroActions)
    for (int direction = 0; direction < 8; ++direction)
      for (int step = 1; step <= GetHeroStepCount(action); ++step) {
        const int frame = GetHeroFrame(action, direction, step);
        const HeadPose pose = GetHeadPose(action, direction, step);
        sheet.Pictures[frame - 1] = RenderHead(pose);
        sheet.Offsets[frame - 1] = FrameOffset{HeadCellX - static_cast<int>(HeadCentreX) + pose.Dx,
                                               HeadCellY - static_cast<int>(HeadCentreY) + pose.Dy};
      }
  return sheet;
}
