// art_canvas: the shared drawing kit of all generated art: palette, cairo canvases, lettering,
// cel-shaded shapes, and the conversions that turn a canvas into a game picture.
#pragma once
#include <cairo.h>

#include <cstdint>

#include "art/art_colour.h"
#include "output/image_writer.h"

// The palette. Outline is near-black because the game draws pure black as transparent.
constexpr Rgb Outline{16, 12, 10};
constexpr Rgb Ink{40, 30, 26};
constexpr Rgb Paper{238, 224, 190};
constexpr Tones Gold{{255, 230, 150}, {224, 172, 64}, {150, 98, 32}};
constexpr Tones Lacquer{{232, 86, 62}, {178, 36, 34}, {108, 20, 22}};
constexpr Tones Jade{{156, 222, 184}, {62, 150, 112}, {26, 86, 66}};
constexpr Tones Steel{{236, 240, 244}, {176, 186, 198}, {100, 108, 124}};
constexpr Tones Wood{{140, 92, 60}, {96, 58, 38}, {58, 34, 24}};
constexpr Tones Skin{{252, 218, 182}, {232, 182, 140}, {180, 124, 94}};
constexpr Tones Hair{{94, 76, 72}, {56, 44, 44}, {32, 24, 26}};

// A cairo drawing surface. Invariant: Surface and Cr are live between OpenCanvas and the
// Take... or CloseCanvas call that ends it.
struct Canvas {
  cairo_surface_t* Surface = nullptr;
  cairo_t* Cr = nullptr;
  int Width = 0;
  int Height = 0;
};

// A transparent canvas with the lettering face and fixed font options (no hinting, so the
// lettering is the same bytes whatever the desktop's font settings).
Canvas OpenCanvas(int width, int height);

// Frees the canvas without making a picture.
void CloseCanvas(Canvas& canvas);

// Frees cairo's and fontconfig's font caches; call once when no canvas is open any more, so
// leak checkers see a clean exit. Canvases may be opened again afterwards.
void ReleaseArtCaches();

// A sprite picture: pixels under 50% coverage become pure black (transparent in the game),
// the rest take the full shape colour, so no dark fringe shows on light ground; a drawn pure
// black becomes Outline. Closes the canvas.
Image TakeSprite(Canvas& canvas);

// An opaque picture: the canvas composited over black. Closes the canvas.
Image TakeOpaque(Canvas& canvas);

// A picture of soft light, smoke or fire for the game's alpha blending: cairo's premultiplied
// pixels kept as straight alpha, each with its full colour and its coverage as alpha. Pixels
// too faint to see stay clear black; a drawn opaque black, which the game would show as a
// hole, becomes Outline. Closes the canvas.
Image TakeStraightAlpha(Canvas& canvas);

// How far a run of pictures has gone at picture (1..count): 0 at the first, 1 at the last.
double Progress(int picture, int count);

// Sets the source colour.
void SetColour(cairo_t* cr, Rgb colour, double alpha = 1.0);

// A gradient stop: `colour` at `alpha`.
void AddColourStop(cairo_pattern_t* pattern, double at, Rgb colour, double alpha);

// A soft round light at (cx, cy): `core` at its middle, `rim` at `rimAt` of the radius with
// `rimShare` of the alpha, nothing at radius r; squashed vertically by `squash` (the ground seen
// at an angle). Drawn with the context's operator.
void FillRadialLight(cairo_t* cr, double cx, double cy, double r, double squash, Rgb core,
                     Rgb rim, double alpha, double rimAt, double rimShare);

// Fills the current path in `colour` and strokes it in the outline colour, `lineWidth` wide.
void FillOutlined(cairo_t* cr, Rgb colour, double lineWidth);

// Paints a yin-yang of radius r at (cx, cy) in paper white and ink dark (never pure black, which
// would be a hole), with dots of radius `dot`.
void PaintYinYang(cairo_t* cr, double cx, double cy, double r, double dot);

// Adds an ellipse as a closed sub-path.
void PathEllipse(cairo_t* cr, double cx, double cy, double rx, double ry);

// Adds a rectangle with rounded corners as a closed sub-path.
void PathRoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);

// Sets a linear gradient source from (x0, y0) to (x1, y1) through the light, mid and dark tones
// of a material (light from the upper left).
void SetToneGradient(cairo_t* cr, double x0, double y0, double x1, double y1, const Tones& tones);

// Sets a vertical linear gradient source from colour top at y0 to colour bottom at y1.
void SetVerticalGradient(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);

// Sets a three-stop vertical gradient (light, mid, dark) — the metal of frames and lettering.
void SetMetalGradient(cairo_t* cr, double y0, double y1, const Tones& tones);

// Fills an ellipse in three cel tones lit from the upper left, with a near-black rim of the
// given width (0 for none).
void FillCelEllipse(cairo_t* cr, double cx, double cy, double rx, double ry, const Tones& tones,
                    double rimWidth);

// Adds the outline of UTF-8 lettering as a path, its ink box centred on (cx, cy).
void PathLettering(cairo_t* cr, const char* text, double size, double cx, double cy);

// Adds lettering with each character's centre spread evenly over [left, right] on row cy.
void PathLetteringSpread(cairo_t* cr, const char* text, double size, double left, double right,
                         double cy);

// Paints the current path as brush lettering in the current source (colour or gradient):
// strokes thickened by boldWidth, ringed by an outline of outlineWidth (0 for none).
// Clears the path.
void PaintLettering(cairo_t* cr, double boldWidth, Rgb outline, double outlineWidth);

// Paints a straight sword (steel blade, gold guard, lacquered grip) along +x from its pommel
// at x0 to its point at x1, centred on y = 0; callers place it with the cairo transform.
void PaintSword(cairo_t* cr, double x0, double x1, double bladeHalf);

// Sets pixel (x, y) of a picture to an opaque colour; ignores pixels outside it.
void PutPixel(Image& image, int x, int y, Rgb colour);

// True when the pixel is pure black, the game's transparent colour (or fully transparent).
bool IsClear(const Image& image, int x, int y);

// Rings every shape of a sprite with a one-pixel Outline on the clear pixels touching it
// (eight neighbours, so diagonal corners close).
void OutlineSprite(Image& image);
