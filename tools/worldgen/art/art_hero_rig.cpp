// art_hero_rig: one skeleton per frame (shoulders under the head, hips, feet, hands) from which
// every paper-doll layer is painted, so armour, weapon and head meet in every frame.
#include "art/art_hero_rig.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>
#include <thread>

#include "art/art_objects.h"
#include "output/offsets.h"

RigPoint Plus(RigPoint a, RigPoint b) { return {a.X + b.X, a.Y + b.Y}; }
RigPoint Minus(RigPoint a, RigPoint b) { return {a.X - b.X, a.Y - b.Y}; }
RigPoint Times(RigPoint a, double s) { return {a.X * s, a.Y * s}; }
// Returns a + (b - a) * t, so t = 0 gives a and t = 1 gives b; the hips, for example, sit at t =
// 0.46 on the way from the feet to the shoulders.
RigPoint Between(RigPoint a, RigPoint b, double t) { return Plus(a, Times(Minus(b, a), t)); }

// Listed in the enum's sheet order, so looping over it, then directions 0..7, then steps, visits
// frames in ascending frame number.
const HeroAction AllHeroActions[7] = {HeroAction::Stand,  HeroAction::Walk, HeroAction::Run,
                                      HeroAction::Attack, HeroAction::Cast, HeroAction::Hit,
                                      HeroAction::Die};

namespace {

// The feet sit at the cell's bottom centre, where the head sheet expects them.
constexpr int FeetCellX = 24, FeetCellY = 30;

// Keeps the hands' sideways spread in [-1, 1]: facing up (direction 0) Right.X = 1 gives 1.4,
// clamped to 1; at direction 1 it is 0.99; facing right (direction 2) it is 0, so the hands meet
// in the middle.
double Clamp1(double v) { return std::max(-1.0, std::min(1.0, v)); }

// The weapon hand's reach in an attack, from its shoulder: forward, right, up (pixels).
constexpr double AttackHand[6][3] = {{-2, 3, 8}, {-4, 3, 11}, {4, 3, 9},
                                     {11, 1, 2}, {9, -2, -4}, {5, 1, -6}};
// And the blade's direction: raised back over the shoulder, brought over and down along the
// facing, following through low to the left.
constexpr double AttackBlade[6][3] = {{-0.3, 0.3, 0.9},  {-0.75, 0.2, 0.65}, {0.5, 0.1, 0.85},
                                      {1.0, -0.1, 0.05}, {0.7, -0.45, -0.5}, {0.6, 0.2, -0.6}};

}  // namespace

// Forward and right follow the facing and its side, both squashed vertically by 0.6 for the tilted
// view; up follows the body's own axis from feet to shoulders, so a leaning or falling body
// carries its offsets with it.
RigPoint RigOffset(const HeroRig& rig, RigPoint from, double forward, double right, double up) {
  return Plus(Plus(from, Times(rig.Facing, forward)),
              Plus(Times(rig.Right, right), Times(rig.Up, up)));
}

// The shoulders take the head pose's Dx and Dy, so the body follows every bob, lean and fall of
// the head sheet. For Stand facing up: Up = (0, -1), Across = (1, 0), Facing = (0, -0.6), Right =
// (1, 0), HalfWidth = 8.5.
HeroRig GetHeroRig(HeroAction action, int direction, int step) {
  const HeadPose head = GetHeadPose(action, direction, step);
  const double angle = direction * M_PI / 4;
  HeroRig r{};
  r.Facing = {std::sin(angle), -std::cos(angle) * 0.6};
  r.Right = {std::cos(angle), std::sin(angle) * 0.6};
  // Directions 7, 0 and 1 face up the screen, away from the viewer.
  r.Back = direction == 7 || direction == 0 || direction == 1;
  r.Feet = {0, 0};
  r.Shoulders = {static_cast<double>(head.Dx), -ShoulderHeight + head.Dy};
  const double length = std::hypot(r.Shoulders.X, r.Shoulders.Y);
  r.Up = {r.Shoulders.X / length, r.Shoulders.Y / length};
  // Up turned a quarter turn: an upright body gets Across = (1, 0), screen right.
  r.Across = {-r.Up.Y, r.Up.X};
  // The torso is widest seen from the front or back (8.5) and narrowest in profile (4.5).
  r.HalfWidth = 4.5 + 4.0 * std::fabs(std::cos(angle));
  r.Hips = Between(r.Feet, r.Shoulders, 0.46);
  r.Waist = Between(r.Hips, r.Shoulders, 0.15);
  const int i = step - 1;
  double stride = 0;  // feet apart along the facing
  // One stride cycle spans the six steps: walking, i = 0..5 gives 0, 3.46, 3.46, 0, -3.46, -3.46
  // pixels; running uses 7 instead of 4.
  if (action == HeroAction::Walk) stride = 4 * std::sin(i * M_PI / 3);
  if (action == HeroAction::Run) stride = 7 * std::sin(i * M_PI / 3);
  const double swing = -0.8 * stride;  // hands along the facing, against the feet
  // Seen from the front or back the hands hang at the sides; turned sideways they come
  // together in the middle, the near one a little lower.
  const double lateral = Clamp1(r.Right.X * 1.4);
  const RigPoint down = Times(r.Up, -1);
  const double stance = 2.5 + 1.5 * std::fabs(std::cos(angle));
  // k = 0 takes s = +1 and k = 1 takes s = -1, so the two sides mirror: one foot leads by the
  // stride while the other trails, and each hand swings against its own foot.
  for (int k = 0; k < 2; ++k) {
    const double s = k == 0 ? 1 : -1;
    r.Foot[k] = Plus(Plus(r.Feet, Times(r.Across, s * lateral * stance)),
                     Times(r.Facing, s * stride));
    // In profile Right.Y is ±0.6, so one shoulder drops 1.2 pixels and the other rises by as much;
    // facing up or down Right.Y is 0 and they stay level.
    r.Shoulder[k] = Plus(Plus(r.Shoulders, Times(r.Across, s * lateral * (r.HalfWidth - 1))),
                         Times(down, s * r.Right.Y * 2));
    const RigPoint hang = Plus(r.Hips, Times(r.Up, 4));
    r.Hand[k] = Plus(Plus(hang, Times(r.Across, s * lateral * (r.HalfWidth + 1))),
                     Plus(Times(down, s * r.Right.Y * 3), Times(r.Facing, -s * swing)));
    // Facing right, Right.Y = 0.6, so side k = 1 (s = -1) is behind; facing left, side k = 0 is;
    // facing straight up or down neither is.
    r.ArmBehind[k] = s * r.Right.Y < -0.2;
  }
  switch (action) {
    case HeroAction::Attack: {
      // Hand 0 is the weapon hand, placed from its shoulder by the row of AttackHand for this
      // step; the six rows match Attack's six steps.
      const double* reach = AttackHand[i];
      r.Hand[0] = RigOffset(r, r.Shoulder[0], reach[0], reach[1], reach[2]);
      r.Hand[1] = Plus(r.Hand[1], Times(r.Facing, 2));
      break;
    }
    case HeroAction::Cast: {
      // Both hands start 6 pixels forward of their shoulders; step 1 puts them 4 below shoulder
      // height, step 4 puts them 6 above.
      static const double rise[6] = {2, 6, 10, 12, 8, 3};
      for (int k = 0; k < 2; ++k)
        r.Hand[k] = RigOffset(r, r.Shoulder[k], 6, 0, rise[i] - 6);
      break;
    }
    case HeroAction::Hit:
      for (RigPoint& hand : r.Hand) hand = Plus(hand, Times(r.Facing, -3));
      break;
    default:
      break;
  }
  return r;
}

// Builds a direction from forward, right and up weights, normalises it and maps it to the screen;
// up here is straight up the screen, not along the body. upright picks the staff's carriage, false
// the blade's. Example, standing blade: (0.35, 0.12, -0.9) has norm 0.973, and the negative up
// makes the blade point down the screen.
WeaponHold GetWeaponHold(HeroAction action, int direction, int step, bool upright) {
  const HeroRig rig = GetHeroRig(action, direction, step);
  const int i = step - 1;
  double f = 0, r = 0, u = 0;  // the direction: forward, right, up
  switch (action) {
    case HeroAction::Stand:
      f = upright ? 0.12 : 0.35, r = 0.12, u = upright ? 1 : -0.9;
      break;
    case HeroAction::Walk:
      f = (upright ? 0.15 : 0.4) + 0.15 * std::sin(i * M_PI / 3), r = 0.12, u = upright ? 1 : -0.85;
      break;
    case HeroAction::Run:
      // Blades trail behind a running hero; a staff is carried slanting forward.
      f = upright ? 0.7 : -0.6, r = 0.15, u = upright ? 0.7 : -0.45;
      break;
    case HeroAction::Attack:
      f = AttackBlade[i][0], r = AttackBlade[i][1], u = AttackBlade[i][2];
      break;
    case HeroAction::Cast: {
      static const double lean[6] = {0.5, 0.35, 0.2, 0.15, 0.25, 0.4};
      f = lean[i], r = 0.12, u = 1;
      break;
    }
    case HeroAction::Hit:
      f = -0.35, r = 0.4, u = 0.6;
      break;
    case HeroAction::Die: {
      // From the third dying step on, the weapon lies on the ground; the grip's height is scaled
      // toward the feet but kept at least 2 pixels above them.
      if (i >= 2) {
        // Dropped: it lies flat beside the fallen hero, pointing back past his feet.
        const double side = rig.Shoulders.X >= 0 ? 1 : -1;
        const RigPoint grip{rig.Hand[0].X, std::min(-2.0, rig.Hand[0].Y * 0.3)};
        const double length = std::hypot(1.0, 0.3);
        // Dividing by hypot(1, 0.3) makes (-side, 0.3) a unit vector.
        return {grip, {-side / length, 0.3 / length}, true};
      }
      f = i == 0 ? 0.4 : 0.6, r = i == 0 ? 0.3 : 0.6, u = i == 0 ? -0.85 : -0.5;
      break;
    }
  }
  const double norm = std::sqrt(f * f + r * r + u * u);
  const RigPoint along = Plus(Plus(Times(rig.Facing, f / norm), Times(rig.Right, r / norm)),
                              RigPoint{0, -u / norm});
  return {rig.Hand[0], along, false};
}

// The tone gradient spans the segment's box grown by 3 pixels on each side, so even a horizontal
// or vertical limb gets a box with area.
void StrokeLimb(cairo_t* cr, RigPoint from, RigPoint to, double width, const Tones& tones) {
  cairo_move_to(cr, from.X, from.Y);
  cairo_line_to(cr, to.X, to.Y);
  cairo_set_line_width(cr, width);
  SetToneGradient(cr, std::min(from.X, to.X) - 3, std::min(from.Y, to.Y) - 3,
                  std::max(from.X, to.X) + 3, std::max(from.Y, to.Y) + 3, tones);
  cairo_stroke(cr);
}

// The half-widths are measured along the body's Across axis, so the band tilts with a leaning or
// falling body; the corners are taken in order around the quad, so the path never crosses itself.
void FillBand(cairo_t* cr, const HeroRig& rig, RigPoint top, double topHalf, RigPoint bottom,
              double bottomHalf, const Tones& tones) {
  const RigPoint corners[4] = {
      Plus(top, Times(rig.Across, -topHalf)), Plus(top, Times(rig.Across, topHalf)),
      Plus(bottom, Times(rig.Across, bottomHalf)), Plus(bottom, Times(rig.Across, -bottomHalf))};
  double x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
  for (int k = 0; k < 4; ++k) {
    const RigPoint& c = corners[k];
    x0 = std::min(x0, c.X), y0 = std::min(y0, c.Y), x1 = std::max(x1, c.X), y1 = std::max(y1, c.Y);
    if (k == 0)
      cairo_move_to(cr, c.X, c.Y);
    else
      cairo_line_to(cr, c.X, c.Y);
  }
  cairo_close_path(cr);
  SetToneGradient(cr, x0, y0, x1, y1, tones);
  cairo_fill(cr);
}

// Paints three nested ellipses, dark, mid, then light, each smaller and shifted up and left toward
// the light. fill_preserve keeps the path so the rim is stroked on the same ellipse after the
// fill; half the rim lies outside it.
void FillCelBlob(cairo_t* cr, RigPoint c, double rx, double ry, const Tones& tones,
                 double rimWidth) {
  PathEllipse(cr, c.X, c.Y, rx, ry);
  SetColour(cr, tones.Dark);
  if (rimWidth > 0) {
    cairo_fill_preserve(cr);
    SetColour(cr, Outline);
    cairo_set_line_width(cr, rimWidth);
    cairo_stroke(cr);
  } else {
    cairo_fill(cr);
  }
  PathEllipse(cr, c.X - rx * 0.1, c.Y - ry * 0.12, rx * 0.86, ry * 0.84);
  SetColour(cr, tones.Mid);
  cairo_fill(cr);
  PathEllipse(cr, c.X - rx * 0.38, c.Y - ry * 0.4, rx * 0.42, ry * 0.36);
  SetColour(cr, tones.Light);
  cairo_fill(cr);
}

// The outline is stroked 2 wider first and the colour over it, leaving a 1-pixel rim on each side;
// the path is rebuilt because cairo_stroke clears it.
void StrokeRimmed(cairo_t* cr, RigPoint a, RigPoint b, double width, Rgb colour) {
  cairo_move_to(cr, a.X, a.Y);
  cairo_line_to(cr, b.X, b.Y);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, width + 2);
  cairo_stroke(cr);
  cairo_move_to(cr, a.X, a.Y);
  cairo_line_to(cr, b.X, b.Y);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Frames whose keys are equal are painted once by DrawRigSheet. The direction is included so
// frames facing different ways never share a picture even when these points agree.
std::vector<double> GetRigKey(HeroAction action, int direction, int step) {
  const HeroRig r = GetHeroRig(action, direction, step);
  const WeaponHold blade = GetWeaponHold(action, direction, step, false);
  const WeaponHold staff = GetWeaponHold(action, direction, step, true);
  return {r.Shoulders.X, r.Shoulders.Y, r.Foot[0].X, r.Foot[0].Y, r.Foot[1].X,
          r.Foot[1].Y,   r.Hand[0].X,   r.Hand[0].Y, r.Hand[1].X, r.Hand[1].Y,
          blade.Along.X, blade.Along.Y, staff.Along.X, staff.Along.Y,
          static_cast<double>(direction)};
}

// The box covers every pixel that is not clear; left and top report where it sat in the source. An
// all-clear image yields a 1x1 picture taken at (0, 0).
Image CropToShape(const Image& image, int& left, int& top) {
  int x0 = image.Width, y0 = image.Height, x1 = -1, y1 = -1;
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x)
      if (!IsClear(image, x, y)) {
        x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
      }
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;
  Image cropped = MakeImage(x1 - x0 + 1, y1 - y0 + 1);
  for (int y = y0; y <= y1; ++y) {
    const uint8_t* from = &image.Rgba[(static_cast<size_t>(y) * image.Width + x0) * 4];
    std::copy(from, from + cropped.Width * 4,
              &cropped.Rgba[static_cast<size_t>(y - y0) * cropped.Width * 4]);
  }
  left = x0;
  top = y0;
  return cropped;
}

namespace {

// The sprite inside the drawn part of a canvas, with a one-pixel margin for the outline:
// pixels under half coverage stay pure black (transparent), the rest take their full colour,
// a painted pure black becomes the outline colour (as TakeSprite does for whole canvases),
// then the shape is ringed with the outline. Only the drawn box is converted, which keeps the
// large canvases a fall or a raised staff needs cheap. The canvas stays open.
Image TakeCroppedSprite(Canvas& canvas, int& left, int& top) {
  // Flush before reading the pixels directly; each is read as a 32-bit word with alpha in the top
  // byte, as in cairo's ARGB32 format.
  cairo_surface_flush(canvas.Surface);
  const unsigned char* data = cairo_image_surface_get_data(canvas.Surface);
  const int stride = cairo_image_surface_get_stride(canvas.Surface);
  auto argb = [&](int x, int y) {
    return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride)[x];
  };
  int x0 = canvas.Width, y0 = canvas.Height, x1 = -1, y1 = -1;
  for (int y = 0; y < canvas.Height; ++y)
    for (int x = 0; x < canvas.Width; ++x)
      if ((argb(x, y) >> 24) >= 128) {
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
      }
  if (x1 < 0) x0 = y0 = x1 = y1 = 0;
  left = x0 - 1;
  top = y0 - 1;
  // Adds 1 because the box is inclusive, plus a pixel of margin on each side: drawn columns 10..20
  // give width 13 with left = 9.
  const int width = x1 - x0 + 3, height = y1 - y0 + 3;
  Image image = MakeImage(width, height);
  std::vector<uint8_t> shape(static_cast<size_t>(width) * height, 0);
  // Undoes cairo's premultiplied alpha with rounding: value 64 at alpha 128 gives (16320 + 64) /
  // 128 = 128. Only alpha of at least 128 reaches it, so it never divides by zero.
  auto channel = [](uint32_t value, uint32_t alpha) {
    return static_cast<uint8_t>(std::min<uint32_t>(255, (value * 255 + alpha / 2) / alpha));
  };
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const uint32_t pixel = argb(x, y), a = pixel >> 24;
      if (a < 128) continue;
      Rgb colour{channel((pixel >> 16) & 0xFF, a), channel((pixel >> 8) & 0xFF, a),
                 channel(pixel & 0xFF, a)};
      if (colour.R == 0 && colour.G == 0 && colour.B == 0) colour = Outline;
      PutPixel(image, x - left, y - top, colour);
      shape[static_cast<size_t>(y - top) * width + (x - left)] = 1;
    }
  // Every empty pixel touching the shape in any of its eight neighbours becomes outline; the
  // margin guarantees room for it.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      if (shape[static_cast<size_t>(y) * width + x]) continue;
      bool touches = false;
      for (int dy = -1; dy <= 1 && !touches; ++dy)
        for (int dx = -1; dx <= 1 && !touches; ++dx) {
          const int nx = x + dx, ny = y + dy;
          touches = nx >= 0 && ny >= 0 && nx < width && ny < height &&
                    shape[static_cast<size_t>(ny) * width + nx];
        }
      if (touches) PutPixel(image, x, y, Outline);
    }
  return image;
}

}  // namespace

// For each frame in sheet order it clears one shared canvas, lets paint draw with the feet at the
// origin, takes the sprite, optionally widens it for a ground shadow, crops it and places it on
// the hero's cell.
FrameSheet DrawRigSheet(const RigCanvas& canvas, const RigPainter& paint, const RigKey& key) {
  FrameSheet sheet;
  sheet.Pictures.resize(HeroFrameCount);
  sheet.Offsets.resize(HeroFrameCount);
  std::map<std::vector<double>, int> painted;  // a pose's key and the frame that holds it
  const int feetX = static_cast<int>(canvas.Feet.X), feetY = static_cast<int>(canvas.Feet.Y);
  Canvas c = OpenCanvas(canvas.Width, canvas.Height);
  for (HeroAction action : AllHeroActions)
    for (int direction = 0; direction < 8; ++direction)
      for (int step = 1; step <= GetHeroStepCount(action); ++step) {
        const int k = GetHeroFrame(action, direction, step) - 1;
        // A repeated key means an earlier frame, already filled since frames are visited in
        // ascending order, holds the same pose; its picture and offset are copied.
        const auto [same, fresh] = painted.emplace(key(action, direction, step), k);
        if (!fresh) {
          sheet.Pictures[k] = sheet.Pictures[same->second];
          sheet.Offsets[k] = sheet.Offsets[same->second];
          continue;
        }
        // One canvas serves every frame of the sheet, cleared between them.
        cairo_save(c.Cr);
        // CLEAR wipes the canvas to transparent; save and restore put the operator back for the
        // painter.
        cairo_set_operator(c.Cr, CAIRO_OPERATOR_CLEAR);
        cairo_paint(c.Cr);
        cairo_restore(c.Cr);
        cairo_save(c.Cr);
        cairo_translate(c.Cr, feetX, feetY);
        paint(c.Cr, action, direction, step);
        cairo_restore(c.Cr);
        int left = 0, top = 0;
        Image drawn = TakeCroppedSprite(c, left, top);
        if (canvas.Shadow > 0) {
          // The shadow reaches past the feet: widen the picture to hold it first.
          const int margin = static_cast<int>(canvas.Shadow) + 3;
          // The widened box runs from margin left of feetX + 2 to margin right of it, and from 4
          // above the feet to 5 below.
          const int sx0 = std::min(left, feetX + 2 - margin), sy0 = std::min(top, feetY - 4);
          const int sx1 = std::max(left + drawn.Width, feetX + 2 + margin);
          const int sy1 = std::max(top + drawn.Height, feetY + 5);
          Image wide = MakeImage(sx1 - sx0, sy1 - sy0);
          for (int y = 0; y < drawn.Height; ++y)
            std::copy_n(&drawn.Rgba[static_cast<size_t>(y) * drawn.Width * 4], drawn.Width * 4,
                        &wide.Rgba[(static_cast<size_t>(y + top - sy0) * wide.Width +
                                    (left - sx0)) * 4]);
          AddGroundShadow(wide, feetX + 2 - sx0, feetY - sy0, canvas.Shadow, 3);
          drawn = std::move(wide);
          left = sx0, top = sy0;
        }
        int cropLeft = 0, cropTop = 0;
        sheet.Pictures[k] = CropToShape(drawn, cropLeft, cropTop);
        // Converts canvas coordinates to cell coordinates: with feetX = 40, left = 30 and cropLeft
        // = 0 the picture's left edge lands at 24 - 40 + 30 = 14.
        sheet.Offsets[k] =
            FrameOffset{FeetCellX - feetX + left + cropLeft, FeetCellY - feetY + top + cropTop};
      }
  CloseCanvas(c);
  return sheet;
}

// Each thread, the caller included, claims the next index from the atomic counter until all are
// taken, so every index is drawn exactly once. hardware_concurrency may report 0, hence the floor
// of 1; a count of 0 starts no threads and returns an empty vector.
std::vector<FrameSheet> DrawSheetsInParallel(size_t count,
                                             const std::function<FrameSheet(size_t)>& draw) {
  std::vector<FrameSheet> sheets(count);
  std::vector<std::exception_ptr> failures(count);
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) try {
        sheets[i] = draw(i);
      } catch (...) {
        failures[i] = std::current_exception();  // raised on the calling thread below
      }
  };
  const size_t threads = std::min<size_t>(count, std::max(1u, std::thread::hardware_concurrency()));
  std::vector<std::thread> pool;
  for (size_t t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (std::thread& thread : pool) thread.join();
  // After every thread has joined, the failure with the lowest index is rethrown; later ones are
  // dropped.
  for (const std::exception_ptr& failure : failures)
    if (failure) std::rethrow_exception(failure);
  return sheets;
}
