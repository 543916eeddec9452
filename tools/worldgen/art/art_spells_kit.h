// art_spells_kit: what the skill-effect painters share: the ground seen at an angle, soft
// additive light, sparks, bolts and flames, and one painter per picture set. Internal to the
// art_spells files.
#pragma once
#include <cairo.h>

#include "art/art_canvas.h"
#include "prng.h"

// A point or a vector in canvas pixels.
struct SpellPoint {
  double X, Y;
};
SpellPoint Add(SpellPoint a, SpellPoint b);
SpellPoint Scale(SpellPoint a, double s);
SpellPoint Lerp(SpellPoint a, SpellPoint b, double t);

// Screen pixels per pixel of ground depth: cells are 48 wide and 32 deep.
constexpr double GroundDepth = 32.0 / 48.0;

// The map step of a facing direction 0..7 (0 up, clockwise): -1, 0 or 1 in each axis.
SpellPoint DirectionStep(int direction);
// k cells along a direction, in screen pixels.
SpellPoint CellsAlong(int direction, double k);
// Unit ground vectors of a direction, foreshortened on screen: along the facing, and to its right.
SpellPoint GroundForward(int direction);
SpellPoint GroundRight(int direction);

// Every painter draws with (0, 0) at the feet of whom or what the effect belongs to (the
// hero's or the target cell's ground point), y growing down.

// Soft round light, `core` at the centre fading through `rim` to nothing at radius r;
// squash < 1 flattens it onto the ground. Adds to what is there (light on light brightens).
void PaintLight(cairo_t* cr, SpellPoint c, double r, double squash, Rgb core, Rgb rim,
                double alpha);

// Strokes the current path as glowing light: a wide faint halo in `glow` narrowing to a
// `core` line `width` wide. Clears the path.
void StrokeLight(cairo_t* cr, Rgb glow, Rgb core, double width, double alpha);

// A four-pointed sparkle of arm length r, turned by `turn` radians.
void PaintSparkle(cairo_t* cr, SpellPoint c, double r, double turn, Rgb colour, double alpha);

// A jagged bolt from a to b in `segments` kinks of up to `jitter` pixels sideways.
void PaintBolt(cairo_t* cr, Prng& prng, SpellPoint a, SpellPoint b, int segments, double jitter,
               Rgb glow, Rgb core, double width, double alpha);

// An elliptic ring lying on the ground around c, rx wide.
void PaintGroundRing(cairo_t* cr, SpellPoint c, double rx, double width, Rgb glow, Rgb core,
                     double alpha);

// A tongue of flame from its base along `up` (a unit vector), `length` long and `width` wide at
// the base, white-hot at the root to red at the tip; `lean` bends the tip sideways.
void PaintFlame(cairo_t* cr, SpellPoint base, SpellPoint up, double length, double width,
                double lean, double alpha);

// The random numbers of one picture: Set is the same stream for every picture of the set (for
// things that move from picture to picture), Picture a stream of this picture's own (flicker).
struct SpellRandom {
  Prng Set;
  Prng Picture;
};

// The painters of each set; `picture` is 1..count.
void PaintSwordWave(cairo_t* cr, int picture, SpellRandom& random);      // set 2
void PaintFireDragon(cairo_t* cr, int picture, SpellRandom& random);     // set 3
void PaintShockRing(cairo_t* cr, int picture, SpellRandom& random);      // set 4
void PaintCorpseMist(cairo_t* cr, int picture, SpellRandom& random);     // set 5
void PaintSpiritShield(cairo_t* cr, int picture, SpellRandom& random);   // set 7
void PaintHealingSpiral(cairo_t* cr, int picture, SpellRandom& random);  // set 8
void PaintSummonSigil(cairo_t* cr, int picture, SpellRandom& random);    // set 9 (solid colours)
void PaintSnowflake(cairo_t* cr, int picture, SpellRandom& random);      // set 10
void PaintLightning(cairo_t* cr, int picture, SpellRandom& random);      // set 11
void PaintBoulder(cairo_t* cr, int picture, SpellRandom& random);        // set 12 (solid colours)
void PaintWhirlwind(cairo_t* cr, int picture, SpellRandom& random);      // set 13
void PaintTaijiFire(cairo_t* cr, int picture, SpellRandom& random);      // set 15
