// art_buttons: skill icons, panel buttons, hot-key plates and difficulty buttons, drawn in the
// interface palette (gold, jade, red lacquer) with light from the upper left.
#include "art/art_buttons.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "art/art_canvas.h"

namespace {

// ---- Skill icons -----------------------------------------------------------------------------

constexpr Tones Fire{{255, 240, 150}, {250, 150, 40}, {200, 50, 20}};
constexpr Tones Frost{{236, 250, 255}, {150, 210, 250}, {60, 120, 200}};
constexpr Tones Stone{{190, 180, 166}, {128, 118, 108}, {70, 64, 60}};
// A near-white for highlights: the slash arc, the healing cross and the eye's glint.
constexpr Rgb Spark{255, 250, 220};

// Strokes the current path twice: a wide near-black rim, then the colour on top.
void StrokeInked(cairo_t* cr, Rgb colour, double width) {
  // Round caps and joins keep the ends soft. The rim pass is 2 wider, so 1 px of outline shows on
  // each side; a width of 2 gives a 4-wide rim.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, width + 2);
  // stroke_preserve keeps the path for the colour pass. A plain stroke would clear it and leave
  // only the rim.
  cairo_stroke_preserve(cr);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// Fills the current path with a tone gradient over the icon and rims it near-black.
void FillInked(cairo_t* cr, const Tones& tones, double x0, double y0, double x1, double y1) {
  // Callers pass the shape's own bounding box, so the three tones run corner to corner across that
  // shape rather than across the whole icon.
  SetToneGradient(cr, x0, y0, x1, y1, tones);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// The 31×31 rect starts at 0.5 so its 1-px rim lands on whole pixels of the 32×32 canvas. A faint
// gold ring 1 px inside gives a bevel.
void PaintIconGround(cairo_t* cr) {
  PathRoundedRect(cr, 0.5, 0.5, 31, 31, 5);
  SetVerticalGradient(cr, 0, 32, Rgb{58, 48, 54}, Rgb{26, 22, 28});
  cairo_fill_preserve(cr);
  SetColour(cr, Gold.Dark);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  PathRoundedRect(cr, 1.5, 1.5, 29, 29, 4);
  SetColour(cr, Gold.Light, 0.35);
  cairo_stroke(cr);
}

// Builds 2 × points vertices that alternate between the outer and inner radius. It starts straight
// up at −π/2 and steps π/points. With 5 points the step is 36°, so outer tips fall every 72°.
void PathStar(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  for (int i = 0; i < points * 2; ++i) {
    const double a = -M_PI / 2 + i * M_PI / points, r = i % 2 == 0 ? outer : inner;
    if (i == 0)
      cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    else
      cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Cases 1..15 each draw one symbol on the 32×32 ground. Any other n leaves the ground bare.
void PaintSkillSymbol(cairo_t* cr, int n) {
  switch (n) {
    case 1:  // sword slash
      // A new sub-path keeps the arc from being joined by a straight line to any current point.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 12, 20, 14, -M_PI * 0.45, M_PI * 0.05);
      StrokeInked(cr, Spark, 2);
      // The sword is drawn in a frame turned 45° about the centre. The restore drops that turn
      // before anything else is drawn.
      cairo_save(cr);
      cairo_translate(cr, 16, 16);
      cairo_rotate(cr, -M_PI / 4);
      PaintSword(cr, -12, 13, 2.2);
      cairo_restore(cr);
      break;
    case 2:  // shield
      cairo_move_to(cr, 16, 5);
      cairo_curve_to(cr, 20, 7, 24, 7, 26, 7);
      cairo_curve_to(cr, 26, 17, 22, 24, 16, 28);
      cairo_curve_to(cr, 10, 24, 6, 17, 6, 7);
      cairo_curve_to(cr, 8, 7, 12, 7, 16, 5);
      cairo_close_path(cr);
      FillInked(cr, Steel, 6, 5, 26, 28);
      FillCelEllipse(cr, 16, 15, 3.5, 3.5, Gold, 1);
      break;
    case 3:  // flame
      cairo_move_to(cr, 16, 4);
      cairo_curve_to(cr, 20, 10, 26, 14, 24, 21);
      cairo_curve_to(cr, 23, 26, 19, 28, 16, 28);
      cairo_curve_to(cr, 12, 28, 8, 26, 8, 21);
      cairo_curve_to(cr, 8, 16, 12, 14, 12, 9);
      cairo_curve_to(cr, 14, 11, 15, 12, 16, 4);
      cairo_close_path(cr);
      // The gradient runs from the dark tone at the tip down to the mid tone at the base. The
      // light ellipse then adds a hot core low in the flame.
      SetVerticalGradient(cr, 4, 28, Fire.Dark, Fire.Mid);
      cairo_fill_preserve(cr);
      SetColour(cr, Outline);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      PathEllipse(cr, 16, 22, 4, 5);
      SetColour(cr, Fire.Light);
      cairo_fill(cr);
      break;
    case 4:  // lightning
      cairo_move_to(cr, 19, 3);
      cairo_line_to(cr, 8, 18);
      cairo_line_to(cr, 15, 18);
      cairo_line_to(cr, 11, 29);
      cairo_line_to(cr, 24, 13);
      cairo_line_to(cr, 17, 13);
      cairo_close_path(cr);
      FillInked(cr, Tones{{255, 255, 200}, {250, 226, 80}, {200, 150, 30}}, 8, 3, 24, 29);
      break;
    case 5:  // whirlwind: three stacked spiralling sweeps
      for (int i = 0; i < 3; ++i) {
        // The sweeps shrink and drift right as they go down. i=0: centre (16,11), r 8.5; i=1:
        // (17,17), r 6.5; i=2: (18,23), r 4.5.
        const double y = 11 + i * 6, r = 8.5 - i * 2;
        cairo_new_sub_path(cr);
        cairo_arc(cr, 16 + i, y, r, M_PI * 0.1, M_PI * 1.6);
        StrokeInked(cr, Frost.Mid, 1.8);
      }
      break;
    case 6:  // snowflake
      for (int i = 0; i < 6; ++i) {
        // cairo fixes each path point in device space as it is added. So all six rotated arms
        // survive the restore, and one stroke after the loop draws them together.
        cairo_save(cr);
        cairo_translate(cr, 16, 16);
        cairo_rotate(cr, i * M_PI / 3);
        cairo_move_to(cr, 0, 0);
        cairo_line_to(cr, 0, -12);
        cairo_move_to(cr, -3.5, -10);
        cairo_line_to(cr, 0, -7);
        cairo_line_to(cr, 3.5, -10);
        cairo_restore(cr);
      }
      StrokeInked(cr, Frost.Light, 1.6);
      break;
    case 7:  // healing leaf
      cairo_move_to(cr, 6, 26);
      cairo_curve_to(cr, 6, 12, 14, 5, 27, 5);
      cairo_curve_to(cr, 27, 18, 20, 26, 6, 26);
      cairo_close_path(cr);
      FillInked(cr, Jade, 6, 5, 27, 26);
      cairo_move_to(cr, 6, 26);
      cairo_curve_to(cr, 12, 18, 18, 12, 24, 8);
      SetColour(cr, Jade.Light);
      cairo_set_line_width(cr, 1.2);
      cairo_stroke(cr);
      // The two rectangles cross at (25,20) to form the cross.
      cairo_rectangle(cr, 22, 19, 6, 2);  // a small plus: healing
      cairo_rectangle(cr, 24, 17, 2, 6);
      SetColour(cr, Spark);
      cairo_fill(cr);
      break;
    case 8: {  // spirit skull
      constexpr Tones Bone{{250, 246, 228}, {214, 206, 180}, {140, 130, 110}};
      cairo_new_sub_path(cr);
      // The arc runs from 0.85π over the top to 2.15π (the same as 0.15π). The two lines then
      // close a flat jaw at y 24.
      cairo_arc(cr, 16, 14, 9, M_PI * 0.85, M_PI * 2.15);
      cairo_line_to(cr, 22, 24);
      cairo_line_to(cr, 10, 24);
      cairo_close_path(cr);
      FillInked(cr, Bone, 7, 5, 25, 24);
      PathEllipse(cr, 12.5, 15, 2.5, 3);
      PathEllipse(cr, 19.5, 15, 2.5, 3);
      SetColour(cr, Rgb{90, 200, 170});  // a ghostly light in the sockets
      cairo_fill(cr);
      cairo_move_to(cr, 16, 18);
      cairo_line_to(cr, 14.5, 21);
      cairo_line_to(cr, 17.5, 21);
      cairo_close_path(cr);
      SetColour(cr, Ink);
      cairo_fill(cr);
      break;
    }
    case 9:  // rolling stone
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 3, 11 + i * 5);
        cairo_line_to(cr, 9, 11 + i * 5);
      }
      StrokeInked(cr, Steel.Mid, 1.2);
      FillCelEllipse(cr, 18, 17, 10, 10, Stone, 1);
      cairo_move_to(cr, 14, 12);
      cairo_line_to(cr, 18, 17);
      cairo_line_to(cr, 16, 22);
      cairo_move_to(cr, 18, 17);
      cairo_line_to(cr, 23, 16);
      SetColour(cr, Stone.Dark);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case 10:  // fire ring
      for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        cairo_save(cr);
        // Each tooth sits on a radius-10 ring at 45° steps. Turning it by a + π/2 points its tip
        // (local −y) outward along (cos a, sin a).
        cairo_translate(cr, 16 + 10 * std::cos(a), 16 + 10 * std::sin(a));
        cairo_rotate(cr, a + M_PI / 2);
        cairo_move_to(cr, -2.5, 0);
        cairo_line_to(cr, 0, -6);
        cairo_line_to(cr, 2.5, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
      }
      FillInked(cr, Fire, 4, 4, 28, 28);
      // The ellipse is built again because StrokeInked consumes the path. A thin light line then
      // runs over the middle of the wide inked ring.
      PathEllipse(cr, 16, 16, 9, 9);
      StrokeInked(cr, Fire.Mid, 3);
      PathEllipse(cr, 16, 16, 9, 9);
      SetColour(cr, Fire.Light);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case 11:  // eye
      cairo_move_to(cr, 3, 16);
      cairo_curve_to(cr, 9, 7, 23, 7, 29, 16);
      cairo_curve_to(cr, 23, 25, 9, 25, 3, 16);
      cairo_close_path(cr);
      FillOutlined(cr, Paper, 1.2);
      FillCelEllipse(cr, 16, 16, 5.5, 5.5, Jade, 1);
      PathEllipse(cr, 16, 16, 2.2, 2.2);
      SetColour(cr, Ink);
      cairo_fill(cr);
      PathEllipse(cr, 14, 14, 1.2, 1.2);
      SetColour(cr, Spark);
      cairo_fill(cr);
      break;
    case 12:  // fist: four knuckles over a palm, thumb across
      PathRoundedRect(cr, 8, 13, 17, 13, 3);
      FillInked(cr, Skin, 8, 13, 25, 26);
      // Each knuckle is filled on its own so each gets its own rim. The gradient box spans the
      // whole row, so the tones run across all four.
      for (int i = 0; i < 4; ++i) {
        PathRoundedRect(cr, 7 + i * 4.5, 7, 5, 8, 2.2);
        FillInked(cr, Skin, 7, 7, 25, 15);
      }
      PathRoundedRect(cr, 7, 15, 12, 4.5, 2.2);
      FillInked(cr, Skin, 7, 15, 19, 20);
      break;
    case 13:  // wind arrow
      cairo_move_to(cr, 5, 27);
      cairo_line_to(cr, 24, 8);
      StrokeInked(cr, Wood.Light, 2);
      cairo_move_to(cr, 27, 5);
      cairo_line_to(cr, 19, 8);
      cairo_line_to(cr, 24, 13);
      cairo_close_path(cr);
      FillInked(cr, Steel, 19, 5, 27, 13);
      for (int i = 0; i < 3; ++i) {
        cairo_new_sub_path(cr);
        // Three quarter-arcs step down and right by 4 as gusts behind the shaft.
        cairo_arc(cr, 8 + i * 4, 12 + i * 4, 4, M_PI * 0.75, M_PI * 1.5);
      }
      StrokeInked(cr, Frost.Light, 1.2);
      break;
    case 14:  // star
      PathStar(cr, 16, 17, 12, 5, 5);
      FillInked(cr, Gold, 4, 5, 28, 29);
      break;
    case 15: {  // yin and yang
      const double c = 16, r = 11;
      // The gold ring is stroked over the symbol's edge as a frame.
      PaintYinYang(cr, c, c, r, 1.8);
      PathEllipse(cr, c, c, r, r);
      SetColour(cr, Gold.Mid);
      cairo_set_line_width(cr, 1.5);
      cairo_stroke(cr);
      break;
    }
  }
}

// ---- Buttons and plates ----------------------------------------------------------------------

constexpr Tones DimLacquer{{150, 50, 40}, {104, 24, 24}, {62, 14, 16}};
// Darker tones for the sunk or unlit states: a pressed panel button, an unlit hot-key plate, a
// pressed or locked difficulty button.
constexpr Tones DimGold{{200, 160, 96}, {160, 116, 44}, {100, 64, 24}};

// Lettering in a metal gradient with a near-black ring; offset moves it (pressed looks).
void PaintWord(cairo_t* cr, const char* text, double size, double cx, double cy,
               const Tones& metal) {
  PathLettering(cr, text, size, cx, cy);
  // The metal gradient spans exactly the lettering's height, from cy − size/2 to cy + size/2.
  SetMetalGradient(cr, cy - size / 2, cy + size / 2, metal);
  PaintLettering(cr, 0.8, Outline, 1.4);
}

// By picture number: the side bar's system, stats and bag buttons (1..3), the panel's own
// show/hide buttons for its pages (4..7) and its close button (8), the side bar's skills (9).
const char* const PanelWords[PanelButtonCount] = {"系", "属", "包", "装", "属",
                                                  "包", "技", "关", "技"};

}  // namespace

Image DrawSkillIcon(int n) {
  // Numbers outside 1..SkillIconCount throw out_of_range with the number in the message. The
  // symbol is painted after the ground so it sits on top.
  if (n < 1 || n > SkillIconCount) throw std::out_of_range("skill icon " + std::to_string(n));
  Canvas canvas = OpenCanvas(32, 32);
  PaintIconGround(canvas.Cr);
  PaintSkillSymbol(canvas.Cr, n);
  return TakeSprite(canvas);
}

Image DrawPanelButton(int n, bool pressed) {
  // n must lie in 1..PanelButtonCount. Its word is PanelWords[n − 1], so button 1 shows the first
  // entry.
  if (n < 1 || n > PanelButtonCount) throw std::out_of_range("panel button " + std::to_string(n));
  Canvas canvas = OpenCanvas(36, 36);
  cairo_t* cr = canvas.Cr;
  const double c = 18;
  // Gold rim, then the lacquer face: lit from the upper left when up, shaded there when sunk.
  PathEllipse(cr, c, c, 17.2, 17.2);
  SetToneGradient(cr, 3, 3, 33, 33, pressed ? DimGold : Gold);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  PathEllipse(cr, c, c, 13.5, 13.5);
  const Tones& face = pressed ? DimLacquer : Lacquer;
  if (pressed)
    SetToneGradient(cr, 31, 31, 5, 5, face);
  else
    SetToneGradient(cr, 5, 5, 31, 31, face);
  cairo_fill_preserve(cr);
  SetColour(cr, pressed ? Outline : Gold.Dark);
  // A sunk face gets a thicker near-black rim in place of the gold one.
  cairo_set_line_width(cr, pressed ? 1.6 : 1);
  cairo_stroke(cr);
  if (!pressed) {  // a glaze glint on the upper left
    cairo_new_sub_path(cr);
    // In cairo's y-down space π points left and 1.5π up, so 1.1π..1.4π is the upper-left stretch
    // of the rim.
    cairo_arc(cr, c, c, 11, M_PI * 1.1, M_PI * 1.4);
    SetColour(cr, Rgb{255, 236, 220}, 0.8);
    cairo_set_line_width(cr, 1.4);
    cairo_stroke(cr);
  }
  // Pressed, the word moves 1 px right and down and turns to dim gold.
  const double shift = pressed ? 1 : 0;
  PaintWord(cr, PanelWords[n - 1], 17, c + shift, c + shift, pressed ? DimGold : Gold);
  return TakeSprite(canvas);
}

Image DrawHotKeyPlate(int n, bool lit) {
  // n must lie in 1..HotKeyCount. The label is "F" followed by n, so n = 3 reads "F3".
  if (n < 1 || n > HotKeyCount) throw std::out_of_range("hot-key plate " + std::to_string(n));
  Canvas canvas = OpenCanvas(32, 20);
  cairo_t* cr = canvas.Cr;
  PathRoundedRect(cr, 0.5, 0.5, 31, 19, 4);
  SetMetalGradient(cr, 0, 20, lit ? Gold : DimGold);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  PathRoundedRect(cr, 3, 3, 26, 14, 2.5);
  // Lit plates get a bright inset with red lacquer lettering. Unlit ones get a dark inset with
  // gold lettering.
  if (lit)
    SetVerticalGradient(cr, 3, 17, Rgb{255, 246, 200}, Rgb{244, 196, 90});
  else
    SetVerticalGradient(cr, 3, 17, Rgb{62, 44, 40}, Rgb{30, 22, 22});
  cairo_fill(cr);
  const std::string text = "F" + std::to_string(n);
  PathLettering(cr, text.c_str(), 12, 16, 10);
  if (lit)
    SetMetalGradient(cr, 4, 16, Lacquer);
  else
    SetMetalGradient(cr, 4, 16, Gold);
  PaintLettering(cr, 0.6, Outline, lit ? 0 : 1.2);
  return TakeSprite(canvas);
}

Image DrawDifficultyButton(int level, ButtonLook look) {
  // level must lie in 1..DifficultyCount. It indexes Names with level − 1.
  if (level < 1 || level > DifficultyCount)
    throw std::out_of_range("difficulty button " + std::to_string(level));
  static const char* const Names[DifficultyCount] = {"普通", "困难", "地狱"};
  // Only Locked is unlit. Normal and Pressed both count as lit, and Pressed alone sinks.
  const bool lit = look != ButtonLook::Locked;
  const bool pressed = look == ButtonLook::Pressed;
  const double sink = pressed ? 1.5 : 0;  // a pressed plate sits lower, as if pushed in
  Canvas canvas = OpenCanvas(120, 36);
  cairo_t* cr = canvas.Cr;
  if (lit) {  // a soft gold glow in the margin around the plate
    // Three translucent rings, each 1 px larger per side than the next. The fills overlap, so the
    // glow is densest beside the plate: the innermost px is covered three times. A pressed plate
    // gets half the alpha.
    for (int ring = 3; ring >= 1; --ring) {
      PathRoundedRect(cr, 3 - ring, 3 - ring, 114 + 2 * ring, 30 + 2 * ring, 6 + ring);
      SetColour(cr, Rgb{255, 220, 120}, pressed ? 0.14 : 0.28);
      cairo_fill(cr);
    }
  }
  // Sinking moves the top edge down and shortens the height by the same amount, so the bottom
  // stays at y 33: 3 + 1.5 + 28.5 = 33.
  PathRoundedRect(cr, 3, 3 + sink, 114, 30 - sink, 6);
  SetMetalGradient(cr, 3, 33, lit && !pressed ? Gold : DimGold);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The lacquer face sinks the same way; its bottom stays at 29.5.
  PathRoundedRect(cr, 6.5, 6.5 + sink, 107, 23 - sink, 4);
  SetToneGradient(cr, 6, 6, 114, 30, lit && !pressed ? Lacquer : DimLacquer);
  cairo_fill_preserve(cr);
  SetColour(cr, lit ? Gold.Light : Gold.Dark, 0.8);
  cairo_stroke(cr);
  // The name's placement is offset by sink too, so the lettering moves with the pressed plate.
  PathLetteringSpread(cr, Names[level - 1], 20, 40 + sink, 80, 18);
  SetMetalGradient(cr, 8, 28, lit ? Tones{{255, 250, 210}, Gold.Light, Gold.Mid} : Gold);
  PaintLettering(cr, 1.0, Outline, 1.4);
  return TakeOpaque(canvas);
}
