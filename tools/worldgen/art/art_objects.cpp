// art_objects: map objects drawn with cairo from a few solids (boxes, cylinders, cones, leafy
// blobs) in three cel tones lit from the upper left; each set is 16 kinds, three or four times
// over in other materials, so one drawing gives a family of looks.
#include "art/art_objects.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "art/art_canvas.h"
#include "prng.h"

namespace {

// Width in pixels of one footprint column. A canvas is Columns * Cell wide.
constexpr int Cell = 48;
// Height in pixels of one footprint row. A canvas is Rows * Row tall, so a {1, 2} object is 48 by
// 64.
constexpr int Row = 32;

// ---- Solids -----------------------------------------------------------------------------------

void StrokeOutline(cairo_t* cr, double width = 1.0) {
  // Strokes, and so consumes, the current path in the shared outline colour.
  SetColour(cr, Outline);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A box seen from above and the front: a top face `depth` pixels tall over its front face.
void PaintBox(cairo_t* cr, double x, double y, double w, double h, double depth,
              const Tones& tones) {
  // The front face spans from y + depth down to y + h, shaded from Mid to Dark. For WallBlock's
  // (-2, 0.5, 52, 31, 9) the front runs from 9.5 to 31.5 and the top face from 0.5 to 9.5.
  cairo_rectangle(cr, x, y + depth, w, h - depth);
  SetVerticalGradient(cr, y + depth, y + h, tones.Mid, tones.Dark);
  cairo_fill_preserve(cr);
  StrokeOutline(cr);
  // A depth of zero or less paints only the front face. This is used for flat posts, planks and
  // doors.
  if (depth <= 0) return;
  cairo_rectangle(cr, x, y, w, depth);
  SetToneGradient(cr, x, y, x + w, y + depth, {tones.Light, tones.Light, tones.Mid});
  cairo_fill_preserve(cr);
  StrokeOutline(cr);
}

// An upright cylinder whose top ellipse is centred at (cx, top), `height` tall.
void PaintCylinder(cairo_t* cr, double cx, double top, double rx, double height,
                   const Tones& tones) {
  // The ellipse's height is 0.42 of its width, the same squash for the base curve and the top.
  const double ry = rx * 0.42;
  cairo_move_to(cr, cx - rx, top);
  cairo_line_to(cr, cx - rx, top + height);
  // The scale to the ellipse happens inside save and restore. The path keeps the curve, but later
  // line widths stay unscaled.
  cairo_save(cr);
  cairo_translate(cr, cx, top + height);
  cairo_scale(cr, rx, ry);
  // With cairo's y axis down, a negative arc from pi to 0 passes through the bottom of the
  // ellipse, tracing the cylinder's lower rim from left to right.
  cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
  cairo_restore(cr);
  // The body is closed and filled before the top ellipse, so the lighter lid covers the body's top
  // edge.
  cairo_line_to(cr, cx + rx, top);
  cairo_close_path(cr);
  SetToneGradient(cr, cx - rx, 0, cx + rx, 0, tones);
  cairo_fill_preserve(cr);
  StrokeOutline(cr);
  PathEllipse(cr, cx, top, rx, ry);
  SetColour(cr, tones.Light);
  cairo_fill_preserve(cr);
  StrokeOutline(cr);
}

// A cone or spike standing on (cx, base): lit left half, shaded right half.
void PaintCone(cairo_t* cr, double cx, double base, double half, double height,
               const Tones& tones) {
  // The lit left half: base corner, apex, then a point half * 0.2 below centre, giving the cone a
  // slightly pointed foot.
  cairo_move_to(cr, cx - half, base);
  cairo_line_to(cr, cx, base - height);
  cairo_line_to(cr, cx, base + half * 0.2);
  cairo_close_path(cr);
  SetColour(cr, tones.Light);
  cairo_fill(cr);
  cairo_move_to(cr, cx + half, base);
  cairo_line_to(cr, cx, base - height);
  cairo_line_to(cr, cx, base + half * 0.2);
  cairo_close_path(cr);
  SetColour(cr, tones.Mid);
  cairo_fill(cr);
  // The whole outline is traced again as one path so the centre seam between the two halves is not
  // stroked.
  cairo_move_to(cr, cx - half, base);
  cairo_line_to(cr, cx, base - height);
  cairo_line_to(cr, cx + half, base);
  cairo_line_to(cr, cx, base + half * 0.2);
  cairo_close_path(cr);
  StrokeOutline(cr);
}

void PaintBlob(cairo_t* cr, double cx, double cy, double rx, double ry, const Tones& tones) {
  FillCelEllipse(cr, cx, cy, rx, ry, tones, 1.0);
}

void StrokeLine(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  SetColour(cr, colour);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

// A stick with an outline: a line drawn twice, dark and wide, then in its colour.
void PaintStick(cairo_t* cr, double x0, double y0, double x1, double y1, double width, Rgb colour) {
  // The wider dark stroke underneath leaves a one-pixel outline on each side of the coloured
  // stroke.
  StrokeLine(cr, x0, y0, x1, y1, width + 2, Outline);
  StrokeLine(cr, x0, y0, x1, y1, width, colour);
}

// A leafy crown: blobs around (cx, cy) within rx x ry, back ones first.
void PaintCrown(cairo_t* cr, Prng& prng, double cx, double cy, double rx, double ry,
                const Tones& leaves, int blobs) {
  // Blobs go round the centre starting from straight up, each jittered by up to half a step. With
  // 6 blobs, blob 0 lands between -90 and -75 degrees.
  for (int i = 0; i < blobs; ++i) {
    const double angle = (i + NextUnit(prng) * 0.5) * 2 * M_PI / blobs - M_PI / 2;
    // The last blob has reach 0 and sits at the centre. Being painted last, it covers the inner
    // edges of the ring.
    const double reach = i == blobs - 1 ? 0 : 0.55;
    const double bx = cx + std::cos(angle) * rx * reach;
    const double by = cy + std::sin(angle) * ry * reach * (i == blobs - 1 ? 0 : 1);
    // Each blob's radii are 0.5 to 0.62 of the crown's, drawn from the random stream. The same
    // stream always gives the same crown.
    PaintBlob(cr, bx, by, rx * NextRange(prng, 0.5, 0.62), ry * NextRange(prng, 0.5, 0.62), leaves);
  }
}

void PaintLetter(cairo_t* cr, const char* text, double size, double cx, double cy, Rgb ink) {
  // Builds the glyph path centred at (cx, cy), then hands it to PaintLettering in the ink colour.
  PathLettering(cr, text, size, cx, cy);
  SetColour(cr, ink);
  PaintLettering(cr, 0.6, ink, 0);
}

// ---- Materials --------------------------------------------------------------------------------

constexpr Tones Stone{{182, 178, 166}, {136, 132, 124}, {90, 88, 84}};
// Bone for skulls, ribs and mushroom stalks.
constexpr Tones Bone{{242, 234, 212}, {206, 194, 168}, {150, 136, 112}};
// Iron for barrel hoops.
constexpr Tones Iron{{150, 156, 166}, {96, 100, 112}, {56, 58, 68}};
// Hemp for sacks and the well rope.
constexpr Tones Hemp{{226, 210, 170}, {186, 166, 124}, {128, 110, 80}};
// Water for the first cave look's pools.
constexpr Tones Water{{120, 170, 220}, {70, 122, 186}, {44, 84, 146}};

// The five materials of one building look: walls, fences, roof, facade and posts. GetBuildingStyle
// picks one per look index.
struct BuildingStyle {
  Tones Wall, Fence, Roof, Facade, Post;
};

// Style 0 gives the village look and 1 the town. Every other value, including the look index 2 the
// sets reach, gives the farm look.
BuildingStyle GetBuildingStyle(int style) {
  switch (style) {
    case 0:  // village
      return {Stone,
              Wood,
              {{200, 100, 72}, {152, 64, 50}, {100, 40, 36}},
              {{244, 236, 214}, {216, 204, 178}, {168, 154, 128}},
              Wood};
    case 1:  // town
      return {{{192, 112, 86}, {150, 80, 62}, {100, 52, 44}},
              {{96, 86, 90}, {62, 54, 60}, {38, 32, 38}},
              {{144, 154, 172}, {100, 110, 130}, {64, 70, 90}},
              {{182, 180, 174}, {142, 140, 136}, {98, 96, 94}},
              Lacquer};
    default:  // farm
      return {{{172, 152, 122}, {130, 112, 88}, {90, 76, 60}},
              {{204, 204, 124}, {162, 162, 84}, {112, 112, 58}},
              {{226, 194, 114}, {186, 152, 82}, {132, 102, 58}},
              {{178, 132, 86}, {140, 98, 62}, {98, 66, 44}},
              Wood};
  }
}

// ---- Set 1: buildings -------------------------------------------------------------------------

enum class BuildingPart {
  // Numbered from 1 so each value equals the kind GetObjectKind returns for objects 1 to 48 of set
  // 1.
  WallBlock = 1,
  FenceAcross,
  FenceAlong,
  FencePost,
  Gateway,
  RidgeLeft,
  Ridge,
  RidgeRight,
  EavesLeft,
  Eaves,
  EavesRight,
  FacadeLeft,
  Facade,
  FacadeRight,
  FacadeDoor,
  FacadeWindow,
};

// Roof tiles fill the cell: rows of curved tiles, lighter at the top of each row.
void PaintRoofTiles(cairo_t* cr, const Tones& roof, double top, double bottom) {
  // The roof is overdrawn from x = -2 to Cell + 2 so neighbouring cells join without a seam.
  cairo_rectangle(cr, -2, top, Cell + 4, bottom - top);
  SetVerticalGradient(cr, top, bottom, roof.Mid, roof.Dark);
  cairo_fill(cr);
  // Tile joints every 8 pixels from x = 4. Light tile edges run every 8 pixels, starting 7 below
  // the top.
  for (double x = 4; x < Cell; x += 8) StrokeLine(cr, x, top, x, bottom, 1, roof.Dark);
  for (double y = top + 7; y < bottom; y += 8) StrokeLine(cr, -2, y, Cell + 2, y, 1.4, roof.Light);
}

// Paints one repeating building part in the given style. Most parts overdraw from -2 to Cell + 2
// so that repeated cells join into one continuous wall, fence or roof.
void PaintBuildingPart(cairo_t* cr, BuildingPart part, const BuildingStyle& s) {
  switch (part) {
    case BuildingPart::WallBlock:
      PaintBox(cr, -2, 0.5, Cell + 4, Row - 1, 9, s.Wall);
      // Two mortar courses, at 17 and 24.5. The vertical joints of each course are offset from the
      // one above, giving a running bond.
      for (double y : {17.0, 24.5}) StrokeLine(cr, 0, y, Cell, y, 1, s.Wall.Dark);
      for (double x : {10.0, 34.0}) StrokeLine(cr, x, 10, x, 17, 1, s.Wall.Dark);
      for (double x : {22.0, 46.0}) StrokeLine(cr, x, 17, x, 24.5, 1, s.Wall.Dark);
      for (double x : {12.0, 36.0}) StrokeLine(cr, x, 24.5, x, 31, 1, s.Wall.Dark);
      break;
    case BuildingPart::FenceAcross:
      // Two rails across the cell and two posts 24 pixels apart. Repeated cells keep the 24-pixel
      // post spacing across the join.
      for (double y : {14.0, 22.0}) PaintBox(cr, -2, y, Cell + 4, 4, 1, s.Fence);
      for (double x : {8.0, 32.0}) PaintBox(cr, x, 6, 6, 24, 2, s.Fence);
      break;
    case BuildingPart::FenceAlong:
      // Two thin rails running the length of the cell, then a post at the middle.
      for (double x : {20.0, 26.0}) PaintBox(cr, x, -2, 3, Row + 4, 0, s.Fence);
      PaintBox(cr, 19, 6, 10, 22, 3, s.Fence);
      break;
    case BuildingPart::FencePost:
      PaintBox(cr, 19, 4, 10, 26, 3, s.Fence);
      break;
    case BuildingPart::Gateway:
      PaintBox(cr, 2, 4, 6, 27, 2, s.Post);
      PaintBox(cr, 40, 4, 6, 27, 2, s.Post);
      // The gateway's lintel uses the roof material.
      PaintBox(cr, -2, 1, Cell + 4, 6, 2, s.Roof);
      break;
    case BuildingPart::RidgeLeft:
    case BuildingPart::Ridge:
    case BuildingPart::RidgeRight:
      PaintRoofTiles(cr, s.Roof, 6, Row);
      // The ridge cap goes over the tiles, so the tiles must come first.
      PaintBox(cr, -2, 1, Cell + 4, 7, 3, s.Roof);  // the ridge beam's cap
      if (part == BuildingPart::RidgeLeft) {
        PaintBox(cr, 0, 4, 5, Row - 4, 0, s.Post);
        // The left end gets a post and an upturned cone; RidgeRight mirrors it at Cell - 6.
        PaintCone(cr, 6, 6, 4, 8, s.Roof);  // the upturned end of the ridge
      }
      if (part == BuildingPart::RidgeRight) {
        PaintBox(cr, Cell - 5, 4, 5, Row - 4, 0, s.Post);
        PaintCone(cr, Cell - 6, 6, 4, 8, s.Roof);
      }
      break;
    case BuildingPart::EavesLeft:
    case BuildingPart::Eaves:
    case BuildingPart::EavesRight:
      PaintRoofTiles(cr, s.Roof, -1, 25);
      // Rounded tile ends every 8 pixels along the eave's lower edge, lined up with the tile
      // joints above.
      for (double x = 4; x < Cell; x += 8) PaintBlob(cr, x, 25, 3.2, 2.4, s.Roof);
      // A dark strip under the eave, in the facade's Dark tone, joins it to the facade part placed
      // below.
      cairo_rectangle(cr, -2, 27.5, Cell + 4, 5);
      SetColour(cr, s.Facade.Dark);
      cairo_fill(cr);
      if (part == BuildingPart::EavesLeft) PaintBox(cr, 0, -2, 5, 30, 0, s.Post);
      if (part == BuildingPart::EavesRight) PaintBox(cr, Cell - 5, -2, 5, 30, 0, s.Post);
      break;
    case BuildingPart::FacadeLeft:
    case BuildingPart::Facade:
    case BuildingPart::FacadeRight:
    case BuildingPart::FacadeDoor:
    case BuildingPart::FacadeWindow:
      cairo_rectangle(cr, -2, -2, Cell + 4, Row + 4);
      SetVerticalGradient(cr, 0, Row, s.Facade.Light, s.Facade.Mid);
      cairo_fill(cr);
      cairo_rectangle(cr, -2, 0, Cell + 4, 3);  // the shade under the eaves
      SetColour(cr, s.Facade.Dark);
      cairo_fill(cr);
      // Every facade part gets the stone plinth, whatever the style.
      PaintBox(cr, -2, 26, Cell + 4, 7, 1, Stone);  // the plinth
      if (part == BuildingPart::FacadeLeft) PaintBox(cr, 0, -2, 6, 29, 0, s.Post);
      if (part == BuildingPart::FacadeRight) PaintBox(cr, Cell - 6, -2, 6, 29, 0, s.Post);
      if (part == BuildingPart::FacadeDoor) {
        // The door frame in Post is painted first. The two wooden leaves and gold handles sit
        // inside it.
        PaintBox(cr, 11, 4, 26, 28, 0, s.Post);
        PaintBox(cr, 14, 7, 10, 25, 0, Wood);
        PaintBox(cr, 24, 7, 10, 25, 0, Wood);
        for (double x : {22.0, 26.0}) PaintBlob(cr, x, 19, 1.2, 1.2, Gold);
      }
      if (part == BuildingPart::FacadeWindow) {
        PaintBox(cr, 12, 6, 24, 16, 0, s.Post);
        // A paper window pane crossed by three uprights and one bar.
        cairo_rectangle(cr, 15, 9, 18, 10);
        SetColour(cr, Paper);
        cairo_fill(cr);
        for (double x : {19.5, 24.0, 28.5}) StrokeLine(cr, x, 9, x, 19, 1, s.Post.Dark);
        StrokeLine(cr, 15, 14, 33, 14, 1, s.Post.Dark);
      }
      break;
  }
}

enum class MiscPiece {
  // Starts at 49 so each value equals its object number. GetObjectKind returns the object itself
  // above 48.
  Signpost = 49,
  MedicineBanner,
  SmithBanner,
  BankBanner,
  InnBanner,
  TeaBanner,
  NoticeBoard,
  Stele,
  Flagpole,
  Steps,
  BridgeAcross,
  BridgeAlong,
  BridgeRail,
  GatePillar,
  WallDoorway,
  Rubble,
};

// A hanging cloth banner on a post with one large character.
void PaintBanner(cairo_t* cr, const char* word, const Tones& cloth) {
  // The banner hangs from a crossbar at y = 8 on a post at x = 8. Its cloth ends in a
  // three-pointed hem.
  PaintStick(cr, 8, 4, 8, 60, 3, Wood.Mid);
  PaintStick(cr, 6, 8, 40, 8, 2.5, Wood.Mid);
  cairo_move_to(cr, 14, 9);
  cairo_line_to(cr, 38, 9);
  cairo_line_to(cr, 38, 44);
  cairo_line_to(cr, 32, 40);
  cairo_line_to(cr, 26, 46);
  cairo_line_to(cr, 20, 40);
  cairo_line_to(cr, 14, 44);
  cairo_close_path(cr);
  SetToneGradient(cr, 14, 9, 38, 46, cloth);
  cairo_fill_preserve(cr);
  StrokeOutline(cr);
  PaintLetter(cr, word, 18, 26, 24, Paper);
}

void PaintMiscPiece(cairo_t* cr, MiscPiece piece) {
  switch (piece) {
    case MiscPiece::Signpost:
      PaintStick(cr, 24, 14, 24, 60, 4, Wood.Mid);
      cairo_move_to(cr, 8, 12);
      cairo_line_to(cr, 36, 12);
      cairo_line_to(cr, 44, 19);
      cairo_line_to(cr, 36, 26);
      cairo_line_to(cr, 8, 26);
      cairo_close_path(cr);
      SetToneGradient(cr, 8, 12, 44, 26, Wood);
      cairo_fill_preserve(cr);
      StrokeOutline(cr);
      PaintLetter(cr, "路", 11, 22, 19, Paper);
      break;
    case MiscPiece::MedicineBanner:
      PaintBanner(cr, "药", Jade);
      break;
    case MiscPiece::SmithBanner:
      PaintBanner(cr, "铁", {{120, 124, 136}, {80, 84, 96}, {50, 52, 62}});
      break;
    case MiscPiece::BankBanner:
      PaintBanner(cr, "钱", Gold);
      break;
    case MiscPiece::InnBanner:
      PaintBanner(cr, "客", Lacquer);
      break;
    case MiscPiece::TeaBanner:
      PaintBanner(cr, "茶", {{120, 150, 200}, {70, 100, 160}, {40, 60, 110}});
      break;
    case MiscPiece::NoticeBoard:
      // The notice board is two columns wide, so its posts stand at 10 and 86 on a 96-pixel
      // canvas.
      for (double x : {10.0, 86.0}) PaintStick(cr, x, 10, x, 60, 4, Wood.Mid);
      PaintBox(cr, 4, 6, 88, 36, 4, Wood);
      cairo_rectangle(cr, 10, 14, 76, 24);
      SetColour(cr, Paper);
      cairo_fill(cr);
      PaintLetter(cr, "告示", 14, 48, 26, Ink);
      break;
    case MiscPiece::Stele:
      PaintBox(cr, 8, 52, 32, 10, 4, Stone);
      PaintBox(cr, 13, 8, 22, 46, 4, Stone);
      PaintLetter(cr, "碑", 14, 24, 30, Stone.Dark);
      break;
    case MiscPiece::Flagpole:
      // The flagpole is three rows tall (96 pixels), with its stone foot at 86.
      PaintBox(cr, 14, 86, 20, 8, 3, Stone);
      PaintStick(cr, 24, 4, 24, 88, 3, Wood.Mid);
      cairo_move_to(cr, 25, 8);
      cairo_curve_to(cr, 34, 5, 38, 12, 46, 9);
      cairo_line_to(cr, 46, 28);
      cairo_curve_to(cr, 38, 31, 34, 24, 25, 27);
      cairo_close_path(cr);
      SetToneGradient(cr, 25, 8, 46, 28, Lacquer);
      cairo_fill_preserve(cr);
      StrokeOutline(cr);
      break;
    case MiscPiece::Steps:
      // Three stone steps 9.5 apart. Each box is 10 tall, so each overlaps the one above by half a
      // pixel and no gap shows.
      for (int k = 0; k < 3; ++k) PaintBox(cr, 2, 2 + k * 9.5, Cell - 4, 10, 4, Stone);
      break;
    case MiscPiece::BridgeAcross:
      // Planks 8 wide from x = -1, so the last plank overhangs the cell edge.
      for (double x = -1; x < Cell; x += 8) PaintBox(cr, x, 2, 8, 28, 0, Wood);
      break;
    case MiscPiece::BridgeAlong:
      for (double y = -1; y < Row; y += 6) PaintBox(cr, 4, y, 40, 6, 0, Wood);
      break;
    case MiscPiece::BridgeRail:
      PaintBox(cr, -2, 10, Cell + 4, 4, 1, Wood);
      for (double x : {6.0, 30.0}) PaintBox(cr, x, 4, 5, 26, 2, Wood);
      break;
    case MiscPiece::GatePillar:
      PaintBox(cr, 8, 84, 32, 10, 4, Stone);
      PaintCylinder(cr, 24, 18, 10, 68, Lacquer);
      // The gate's cap always uses the town roof, whatever look the set is.
      PaintBox(cr, 4, 4, 40, 14, 5, GetBuildingStyle(1).Roof);
      break;
    case MiscPiece::WallDoorway:
      // The same stone wall as a wall block. A dark arched opening, radius 10 and centred at x =
      // 24, is then cut over it.
      PaintBox(cr, -2, 0.5, Cell + 4, Row - 1, 9, Stone);
      cairo_move_to(cr, 14, 32);
      cairo_line_to(cr, 14, 20);
      cairo_arc(cr, 24, 20, 10, M_PI, 2 * M_PI);
      cairo_line_to(cr, 34, 32);
      cairo_close_path(cr);
      SetColour(cr, {34, 28, 26});
      cairo_fill_preserve(cr);
      StrokeOutline(cr);
      break;
    case MiscPiece::Rubble:
      PaintBox(cr, 4, 14, 22, 16, 5, Stone);
      PaintBox(cr, 26, 20, 16, 10, 4, Stone);
      PaintBox(cr, 14, 6, 14, 10, 4, Stone);
      break;
  }
}

// ---- Set 2: nature ----------------------------------------------------------------------------

enum class NatureKind {
  // Numbered from 1 to match the kind numbers of set 2.
  RoundTree = 1,
  TallTree,
  Pine,
  Bush,
  BigTree,
  Willow,
  Bamboo,
  BlossomTree,
  Flowers,
  GrassTuft,
  Reeds,
  Rock,
  Boulder,
  Stump,
  Log,
  Mushrooms,
};

// Colours for one nature look: broad leaves, needles and bamboo, rock, and a flower petal colour.
struct NatureLook {
  Tones Leaves, Pines, Rock;
  Rgb Petal;
};

// Looks 0 to 2 have their own colours; 3 and above share the last.
NatureLook GetNatureLook(int look) {
  switch (look) {
    case 0:
      return {{{150, 206, 92}, {96, 160, 64}, {56, 108, 48}},
              {{96, 164, 104}, {52, 118, 76}, {28, 74, 52}},
              Stone,
              {226, 70, 70}};
    case 1:
      return {{{98, 162, 92}, {56, 118, 66}, {30, 76, 48}},
              {{80, 140, 110}, {40, 98, 78}, {22, 62, 54}},
              {{206, 180, 132}, {166, 138, 96}, {112, 90, 64}},
              {250, 214, 80}};
    case 2:
      return {{{248, 194, 86}, {216, 124, 50}, {152, 72, 38}},
              {{150, 150, 80}, {104, 108, 56}, {66, 70, 40}},
              {{120, 124, 134}, {84, 86, 96}, {52, 54, 62}},
              {246, 240, 226}};
    default:
      return {{{172, 158, 122}, {130, 114, 86}, {86, 74, 60}},
              {{130, 124, 100}, {94, 88, 70}, {62, 58, 48}},
              {{150, 162, 120}, {106, 120, 84}, {66, 78, 56}},
              {170, 110, 200}};
  }
}

// A trunk that narrows to 0.7 of its half width at the top, shaded left to right in Wood.
void PaintTrunk(cairo_t* cr, double cx, double top, double bottom, double half) {
  cairo_move_to(cr, cx - half, bottom);
  cairo_line_to(cr, cx - half * 0.7, top);
  cairo_line_to(cr, cx + half * 0.7, top);
  cairo_line_to(cr, cx + half, bottom);
  cairo_close_path(cr);
  SetToneGradient(cr, cx - half, 0, cx + half, 0, Wood);
  cairo_fill_preserve(cr);
  StrokeOutline(cr);
}

void PaintNature(cairo_t* cr, NatureKind kind, const NatureLook& look, Prng& prng) {
  switch (kind) {
    case NatureKind::RoundTree:
      PaintTrunk(cr, 24, 36, 60, 4);
      PaintCrown(cr, prng, 24, 26, 21, 20, look.Leaves, 6);
      break;
    case NatureKind::TallTree:
      PaintTrunk(cr, 24, 40, 60, 3.5);
      // Three stacked blobs, each 10 lower and 1.5 wider than the last, forming a tall narrow
      // crown.
      for (int k = 0; k < 3; ++k) PaintBlob(cr, 24, 12 + k * 10, 11 + k * 1.5, 11, look.Leaves);
      break;
    case NatureKind::Pine:
      PaintTrunk(cr, 24, 46, 60, 3.5);
      // Three tiers, each 13 higher and 4 narrower than the one below. The top tier is drawn last
      // so it overlaps.
      for (int k = 0; k < 3; ++k) PaintCone(cr, 24, 50 - k * 13, 18 - k * 4, 22, look.Pines);
      break;
    case NatureKind::Bush:
      PaintBlob(cr, 16, 20, 11, 9, look.Leaves);
      PaintBlob(cr, 32, 20, 11, 9, look.Leaves);
      PaintBlob(cr, 24, 15, 12, 10, look.Leaves);
      break;
    case NatureKind::BigTree:
      // The big tree fills a two-by-three footprint, so it is drawn around x = 48 on a 96 by 96
      // canvas.
      PaintTrunk(cr, 48, 52, 92, 8);
      PaintStick(cr, 48, 60, 30, 44, 4, Wood.Mid);
      PaintStick(cr, 48, 58, 68, 42, 4, Wood.Mid);
      PaintCrown(cr, prng, 48, 38, 44, 34, look.Leaves, 9);
      break;
    case NatureKind::Willow:
      PaintTrunk(cr, 48, 50, 92, 6);
      PaintCrown(cr, prng, 48, 30, 34, 24, look.Leaves, 7);
      // Nine hanging strands, 7 apart from x = 20, each starting within 6 of y = 34 and hanging 18
      // to 30 pixels.
      for (int k = 0; k < 9; ++k) {
        const double x = 20 + k * 7 + NextRange(prng, -2, 2);
        const double y0 = 34 + NextRange(prng, -6, 6);
        PaintStick(cr, x, y0, x + NextRange(prng, -3, 3), y0 + NextRange(prng, 18, 30), 1.5,
                   look.Leaves.Mid);
      }
      break;
    case NatureKind::Bamboo:
      // Four stems with random tops from 6 to 20 and nodes every 14 pixels below. Each stem has
      // three leaf blobs within 30 pixels of its top.
      for (int k = 0; k < 4; ++k) {
        const double x = 12 + k * 8 + NextRange(prng, -1.5, 1.5);
        const double top = NextRange(prng, 6, 20);
        PaintStick(cr, x, 92, x, top, 3, look.Pines.Light);
        for (double y = top + 12; y < 90; y += 14)
          StrokeLine(cr, x - 2, y, x + 2, y, 1, look.Pines.Dark);
        for (int leaf = 0; leaf < 3; ++leaf)
          PaintBlob(cr, x + NextRange(prng, -6, 6), top + NextRange(prng, 0, 30), 5, 2, look.Pines);
      }
      break;
    case NatureKind::BlossomTree:
      PaintTrunk(cr, 24, 36, 60, 4);
      PaintCrown(cr, prng, 24, 26, 21, 20, look.Leaves, 6);
      // Fourteen pink blossoms scattered over the crown after it is painted.
      for (int k = 0; k < 14; ++k)
        PaintBlob(cr, NextRange(prng, 9, 39), NextRange(prng, 12, 40), 1.8, 1.6,
                  {{255, 236, 240}, {246, 170, 196}, {200, 110, 140}});
      break;
    case NatureKind::Flowers:
      for (int k = 0; k < 5; ++k) {
        const double x = NextRange(prng, 10, 38), y = NextRange(prng, 10, 26);
        PaintStick(cr, x, y, x, y + 5, 1, look.Leaves.Dark);
        PaintBlob(cr, x + 3, y + 4, 3, 1.5, look.Leaves);
        PaintBlob(cr, x, y, 3, 2.5, {{255, 250, 236}, look.Petal, {150, 60, 60}});
      }
      break;
    case NatureKind::GrassTuft:
      for (int k = 0; k < 9; ++k) {
        // Nine blades fan out from one root at (24, 26), their tips spread from x = 14 to 34 with
        // jitter. They alternate light and mid.
        const double x = 14 + k * 2.5;
        PaintStick(cr, 24, 26, x + NextRange(prng, -3, 3), NextRange(prng, 8, 16), 1.5,
                   k % 2 ? look.Leaves.Light : look.Leaves.Mid);
      }
      break;
    case NatureKind::Reeds:
      for (int k = 0; k < 6; ++k) {
        const double x = 12 + k * 5 + NextRange(prng, -1, 1);
        const double top = NextRange(prng, 2, 10);
        PaintStick(cr, x, 28, x, top, 1.2, look.Pines.Mid);
        // Only even-numbered reeds carry a seed head.
        if (k % 2 == 0) PaintBlob(cr, x, top + 4, 2, 4, Wood);
      }
      break;
    case NatureKind::Rock:
      PaintBlob(cr, 24, 20, 14, 9, look.Rock);
      PaintBlob(cr, 34, 24, 7, 5, look.Rock);
      break;
    case NatureKind::Boulder:
      // Painted for a two-by-two footprint (96 by 64): one large stone and two smaller ones.
      PaintBlob(cr, 44, 36, 34, 22, look.Rock);
      PaintBlob(cr, 70, 50, 16, 10, look.Rock);
      PaintBlob(cr, 24, 52, 12, 8, look.Rock);
      break;
    case NatureKind::Stump:
      PaintCylinder(cr, 24, 14, 10, 12, Wood);
      // A ring drawn inside the stump's top, in dark wood.
      PathEllipse(cr, 24, 14, 5, 2);
      SetColour(cr, Wood.Dark);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case NatureKind::Log:
      PaintBox(cr, 8, 12, 76, 16, 5, Wood);
      // The log's cut end is a pale oval at its right end.
      PaintBlob(cr, 84, 20, 5, 8, {{214, 180, 130}, {180, 140, 96}, {130, 96, 64}});
      break;
    case NatureKind::Mushrooms:
      for (int k = 0; k < 3; ++k) {
        const double x = 14 + k * 10, y = 24 - (k % 2) * 6;
        PaintStick(cr, x, y, x, y - 6, 2.5, Bone.Light);
        PaintBlob(cr, x, y - 7, 5, 3.5, {{250, 150, 130}, {210, 70, 60}, {130, 40, 40}});
      }
      break;
  }
}

// ---- Set 3: caves -----------------------------------------------------------------------------

enum class CaveKind {
  // Numbered from 1 to match the kind numbers of set 3.
  WallBlock = 1,
  RockFace,
  Stalagmite,
  TallStalagmite,
  RockPile,
  Boulder,
  Crystals,
  BigCrystal,
  Skull,
  Bones,
  Ribcage,
  Skeleton,
  GlowCaps,
  Puddle,
  Tombstone,
  BrokenPillar,
};

// Colours for one cave look: rock, crystal and pool.
struct CaveLook {
  Tones Rock, Crystal, Pool;
};

// Looks 0 to 2 have their own colours; 3 and above share the last.
CaveLook GetCaveLook(int look) {
  switch (look) {
    case 0:
      return {{{150, 156, 172}, {104, 110, 128}, {64, 68, 84}},
              {{200, 236, 255}, {100, 170, 240}, {50, 90, 170}},
              Water};
    case 1:
      return {{{172, 142, 112}, {128, 102, 78}, {82, 64, 50}},
              {{255, 226, 150}, {230, 170, 60}, {150, 100, 30}},
              {{150, 130, 100}, {108, 92, 70}, {70, 58, 44}}};
    case 2:
      return {{{206, 228, 240}, {146, 184, 216}, {86, 122, 162}},
              {{240, 255, 255}, {170, 230, 240}, {90, 160, 190}},
              {{220, 240, 250}, {170, 210, 236}, {120, 160, 200}}};
    default:
      return {{{170, 92, 112}, {122, 52, 76}, {72, 30, 48}},
              {{250, 170, 250}, {190, 80, 210}, {110, 40, 130}},
              {{220, 80, 70}, {160, 30, 34}, {100, 16, 24}}};
  }
}

// A skull of `size` radius with a jaw box below it and two ink eye sockets. A larger `size` scales
// every part.
void PaintSkull(cairo_t* cr, double cx, double cy, double size) {
  PaintBlob(cr, cx, cy, size, size * 0.85, Bone);
  PaintBox(cr, cx - size * 0.55, cy + size * 0.4, size * 1.1, size * 0.6, 0, Bone);
  for (double side : {-1.0, 1.0}) {
    PathEllipse(cr, cx + side * size * 0.38, cy + size * 0.05, size * 0.24, size * 0.26);
    SetColour(cr, Ink);
    cairo_fill(cr);
  }
}

void PaintCave(cairo_t* cr, CaveKind kind, const CaveLook& look, Prng& prng) {
  switch (kind) {
    case CaveKind::WallBlock:
      PaintBox(cr, -2, 0.5, Cell + 4, Row - 1, 8, look.Rock);
      for (int k = 0; k < 4; ++k)
        PaintBlob(cr, 6 + k * 12 + NextRange(prng, -2, 2), 18 + NextRange(prng, -3, 5), 6, 4,
                  look.Rock);
      break;
    case CaveKind::RockFace:
      // Two rows tall: the box is 63 pixels with a 10-pixel top, and seven random boulders sit on
      // the face.
      PaintBox(cr, -2, 0.5, Cell + 4, 2 * Row - 1, 10, look.Rock);
      for (int k = 0; k < 7; ++k)
        PaintBlob(cr, NextRange(prng, 6, 42), NextRange(prng, 18, 56), NextRange(prng, 5, 9),
                  NextRange(prng, 3, 6), look.Rock);
      break;
    case CaveKind::Stalagmite:
      PaintCone(cr, 20, 28, 9, 24, look.Rock);
      PaintCone(cr, 32, 29, 6, 14, look.Rock);
      break;
    case CaveKind::TallStalagmite:
      PaintCone(cr, 24, 60, 13, 56, look.Rock);
      PaintCone(cr, 12, 61, 6, 18, look.Rock);
      PaintCone(cr, 37, 61, 7, 24, look.Rock);
      break;
    case CaveKind::RockPile:
      for (int k = 0; k < 5; ++k)
        PaintBlob(cr, 12 + k * 6 + NextRange(prng, -2, 2), 24 - (k % 2) * 5, 7, 5, look.Rock);
      break;
    case CaveKind::Boulder:
      PaintBlob(cr, 24, 18, 17, 12, look.Rock);
      break;
    case CaveKind::Crystals:
      PaintCone(cr, 16, 28, 4, 14, look.Crystal);
      PaintCone(cr, 24, 28, 5, 22, look.Crystal);
      PaintCone(cr, 32, 28, 4, 16, look.Crystal);
      break;
    case CaveKind::BigCrystal:
      PaintBox(cr, 17, 14, 14, 44, 0, look.Crystal);
      PaintCone(cr, 24, 15, 7, 12, look.Crystal);
      PaintCone(cr, 12, 60, 5, 20, look.Crystal);
      PaintCone(cr, 36, 60, 5, 16, look.Crystal);
      break;
    case CaveKind::Skull:
      PaintSkull(cr, 24, 18, 8);
      break;
    case CaveKind::Bones:
      PaintStick(cr, 10, 24, 36, 12, 2.5, Bone.Mid);
      PaintStick(cr, 12, 12, 38, 24, 2.5, Bone.Light);
      // Knobs go on the four bone ends. The test sends x = 10 and 38 to y = 24, and x = 36 and 12
      // to y = 12, matching the two sticks.
      for (double x : {10.0, 36.0, 12.0, 38.0})
        PaintBlob(cr, x, x < 11 || x > 37 ? 24 : 12, 2.5, 2.5, Bone);
      break;
    case CaveKind::Ribcage:
      PaintStick(cr, 8, 22, 40, 22, 2.5, Bone.Mid);
      for (int k = 0; k < 4; ++k) {
        const double x = 12 + k * 7;
        // Each rib curves up from the spine and is stroked twice, dark and wide then bone-light,
        // like PaintStick.
        cairo_move_to(cr, x, 22);
        cairo_curve_to(cr, x - 6, 14, x + 2, 6, x + 6, 10);
        SetColour(cr, Outline);
        cairo_set_line_width(cr, 3.5);
        cairo_stroke_preserve(cr);
        SetColour(cr, Bone.Light);
        cairo_set_line_width(cr, 1.8);
        cairo_stroke(cr);
      }
      break;
    case CaveKind::Skeleton:
      // The skeleton lies along a two-column canvas (96 by 32): spine from x = 24 to 66, ribs,
      // legs from x = 66, arms, then the skull at the head end.
      PaintStick(cr, 24, 18, 66, 18, 2.5, Bone.Mid);
      for (int k = 0; k < 4; ++k) PaintStick(cr, 30 + k * 6, 12, 30 + k * 6, 24, 1.8, Bone.Light);
      PaintStick(cr, 66, 18, 84, 10, 2.2, Bone.Mid);
      PaintStick(cr, 66, 18, 86, 26, 2.2, Bone.Mid);
      PaintStick(cr, 34, 14, 44, 4, 2, Bone.Mid);
      PaintStick(cr, 34, 22, 46, 30, 2, Bone.Mid);
      PaintSkull(cr, 16, 16, 7);
      break;
    case CaveKind::GlowCaps:
      for (int k = 0; k < 4; ++k) {
        const double x = 12 + k * 8, y = 26 - (k % 2) * 7;
        PaintStick(cr, x, y, x, y - 5, 2, Bone.Light);
        PaintBlob(cr, x, y - 6, 4.5, 3, look.Crystal);
      }
      break;
    case CaveKind::Puddle:
      PaintBlob(cr, 24, 17, 18, 9, look.Pool);
      break;
    case CaveKind::Tombstone:
      PaintBox(cr, 8, 50, 32, 12, 4, look.Rock);
      // An arched headstone: a semicircle of radius 12 at (24, 22) on two straight sides, standing
      // on a stone foot.
      cairo_move_to(cr, 12, 52);
      cairo_line_to(cr, 12, 22);
      cairo_arc(cr, 24, 22, 12, M_PI, 2 * M_PI);
      cairo_line_to(cr, 36, 52);
      cairo_close_path(cr);
      SetToneGradient(cr, 12, 10, 36, 52, look.Rock);
      cairo_fill_preserve(cr);
      StrokeOutline(cr);
      PaintLetter(cr, "墓", 12, 24, 32, look.Rock.Dark);
      break;
    case CaveKind::BrokenPillar:
      PaintBox(cr, 8, 52, 32, 10, 4, look.Rock);
      PaintCylinder(cr, 24, 22, 11, 32, look.Rock);
      // A jagged broken top drawn over the cylinder's lid in the light rock tone.
      cairo_move_to(cr, 13, 22);
      cairo_line_to(cr, 18, 14);
      cairo_line_to(cr, 24, 20);
      cairo_line_to(cr, 30, 10);
      cairo_line_to(cr, 35, 22);
      cairo_close_path(cr);
      SetColour(cr, look.Rock.Light);
      cairo_fill_preserve(cr);
      StrokeOutline(cr);
      break;
  }
}

// ---- Set 4: furniture -------------------------------------------------------------------------

enum class FurnitureKind {
  // Numbered from 1 to match the kind numbers of set 4.
  Table = 1,
  Stool,
  Bench,
  Bed,
  Cupboard,
  Shelf,
  Barrel,
  Crate,
  CrateStack,
  Well,
  StoneLantern,
  LanternPole,
  Counter,
  Chest,
  Jars,
  Sacks,
};

// Four wood tones, one per look. Looks 3 and above share the last.
Tones GetFurnitureWood(int look) {
  switch (look) {
    case 0:
      return {{180, 130, 84}, {138, 94, 60}, {92, 60, 40}};
    case 1:
      return {{104, 88, 88}, {68, 56, 58}, {42, 34, 36}};
    case 2:
      return {{216, 86, 66}, {168, 44, 40}, {104, 26, 26}};
    default:
      return {{216, 202, 132}, {176, 160, 92}, {124, 110, 62}};
  }
}

// Two 3-wide legs from `top` to `bottom` at x0 and x1. They are painted before the top so the top
// covers them.
void PaintLegs(cairo_t* cr, double x0, double x1, double top, double bottom, const Tones& wood) {
  for (double x : {x0, x1}) PaintBox(cr, x, top, 3, bottom - top, 0, wood);
}

void PaintFurniture(cairo_t* cr, FurnitureKind kind, const Tones& wood) {
  // The porcelain tone is used by the shelf's jars and the Jars kind.
  constexpr Tones Porcelain{{236, 240, 244}, {170, 190, 214}, {100, 120, 156}};
  switch (kind) {
    case FurnitureKind::Table:
      PaintLegs(cr, 8, 37, 12, 30, wood);
      PaintBox(cr, 4, 4, 40, 12, 8, wood);
      break;
    case FurnitureKind::Stool:
      PaintLegs(cr, 16, 29, 16, 29, wood);
      PaintBox(cr, 13, 10, 22, 9, 5, wood);
      break;
    case FurnitureKind::Bench:
      PaintLegs(cr, 6, 39, 16, 29, wood);
      PaintBox(cr, 2, 11, 44, 8, 5, wood);
      break;
    case FurnitureKind::Bed:
      PaintBox(cr, 4, 8, 40, 52, 6, wood);
      PaintBox(cr, 8, 22, 32, 34, 20, {{200, 214, 236}, {120, 140, 190}, {70, 84, 130}});
      PaintBlob(cr, 24, 16, 12, 5, {{255, 250, 236}, {226, 218, 196}, {170, 160, 140}});
      break;
    case FurnitureKind::Cupboard:
      PaintBox(cr, 6, 4, 36, 56, 6, wood);
      StrokeLine(cr, 24, 12, 24, 58, 1, wood.Dark);
      for (double x : {21.0, 27.0}) PaintBlob(cr, x, 34, 1.5, 1.5, Gold);
      break;
    case FurnitureKind::Shelf:
      PaintBox(cr, 4, 4, 40, 56, 4, wood);
      // Three dark recesses, each holding three jars that alternate Porcelain, Jade, Porcelain.
      for (double y : {10.0, 26.0, 42.0}) {
        cairo_rectangle(cr, 7, y, 34, 12);
        SetColour(cr, wood.Dark);
        cairo_fill(cr);
        for (int k = 0; k < 3; ++k)
          PaintCylinder(cr, 13 + k * 11, y + 4, 4, 7, k % 2 ? Jade : Porcelain);
      }
      break;
    case FurnitureKind::Barrel:
      PaintCylinder(cr, 24, 7, 12, 20, wood);
      for (double y : {13.0, 22.0}) StrokeLine(cr, 12, y, 36, y, 1.5, Iron.Dark);
      break;
    case FurnitureKind::Crate:
      PaintBox(cr, 8, 6, 32, 24, 7, wood);
      StrokeLine(cr, 10, 15, 38, 28, 1.5, wood.Dark);
      break;
    case FurnitureKind::CrateStack:
      PaintBox(cr, 4, 30, 28, 30, 7, wood);
      PaintBox(cr, 24, 38, 20, 22, 6, wood);
      PaintBox(cr, 8, 8, 24, 24, 7, wood);
      break;
    case FurnitureKind::Well:
      PaintStick(cr, 9, 8, 9, 46, 3, wood.Mid);
      PaintStick(cr, 39, 8, 39, 46, 3, wood.Mid);
      // The well's roof is always the village roof.
      PaintBox(cr, 2, 2, 44, 8, 4, GetBuildingStyle(0).Roof);
      PaintCylinder(cr, 24, 40, 17, 16, Stone);
      // Dark water inside the stone rim, smaller than the rim's top ellipse.
      PathEllipse(cr, 24, 40, 12, 4.5);
      SetColour(cr, {30, 46, 70});
      cairo_fill(cr);
      // The rope hangs from the roof to a small wooden bucket at y = 26.
      StrokeLine(cr, 24, 10, 24, 26, 1, Hemp.Dark);
      PaintCylinder(cr, 24, 26, 4, 5, wood);
      break;
    case FurnitureKind::StoneLantern:
      PaintBox(cr, 12, 54, 24, 8, 3, Stone);
      PaintBox(cr, 20, 34, 8, 22, 0, Stone);
      PaintBox(cr, 14, 20, 20, 16, 3, Stone);
      cairo_rectangle(cr, 19, 26, 10, 7);
      SetColour(cr, {255, 214, 110});
      cairo_fill(cr);
      PaintCone(cr, 24, 21, 16, 14, Stone);
      break;
    case FurnitureKind::LanternPole:
      PaintBox(cr, 16, 56, 16, 6, 2, Stone);
      PaintStick(cr, 24, 6, 24, 58, 2.5, wood.Mid);
      PaintStick(cr, 24, 8, 38, 8, 2, wood.Mid);
      StrokeLine(cr, 36, 9, 36, 14, 1, Outline);
      PaintBlob(cr, 36, 21, 7, 8, Lacquer);
      PaintBlob(cr, 34, 19, 2.5, 3, {{255, 240, 180}, {255, 214, 110}, {220, 160, 60}});
      break;
    case FurnitureKind::Counter:
      // The counter spans a two-column canvas, 92 of its 96 pixels wide.
      PaintBox(cr, 2, 6, 92, 24, 8, wood);
      StrokeLine(cr, 6, 22, 90, 22, 1, wood.Dark);
      break;
    case FurnitureKind::Chest:
      PaintBox(cr, 8, 8, 32, 20, 8, wood);
      PaintBox(cr, 8, 14, 32, 3, 0, Gold);
      PaintBox(cr, 21, 14, 6, 7, 0, Gold);
      break;
    case FurnitureKind::Jars:
      PaintCylinder(cr, 16, 12, 8, 14, {{214, 160, 110}, {170, 110, 70}, {110, 66, 44}});
      PaintCylinder(cr, 32, 16, 7, 11, Porcelain);
      break;
    case FurnitureKind::Sacks:
      PaintBlob(cr, 16, 20, 10, 9, Hemp);
      PaintBlob(cr, 32, 21, 10, 8, Hemp);
      PaintBlob(cr, 24, 13, 9, 8, Hemp);
      break;
  }
}

// ---- Footprints -------------------------------------------------------------------------------

ObjectSize GetMiscSize(MiscPiece piece) {
  // The first number is columns and the second rows, since the canvas is Columns * Cell wide.
  // Banners and the stele are one column by two rows, the notice board two by two, and the
  // flagpole and gate pillar one by three.
  switch (piece) {
    case MiscPiece::Signpost:
    case MiscPiece::MedicineBanner:
    case MiscPiece::SmithBanner:
    case MiscPiece::BankBanner:
    case MiscPiece::InnBanner:
    case MiscPiece::TeaBanner:
    case MiscPiece::Stele:
      return {1, 2};
    case MiscPiece::NoticeBoard:
      return {2, 2};
    case MiscPiece::Flagpole:
    case MiscPiece::GatePillar:
      return {1, 3};
    default:
      return {1, 1};
  }
}

// The footprint of a kind in a set. Set 1 parts below 49 are single cells. Sets outside 1 to 4
// fall back to one cell.
ObjectSize GetKindSize(int set, int kind) {
  switch (set) {
    case 1:
      return kind >= 49 ? GetMiscSize(static_cast<MiscPiece>(kind)) : ObjectSize{1, 1};
    case 2:
      switch (static_cast<NatureKind>(kind)) {
        case NatureKind::RoundTree:
        case NatureKind::TallTree:
        case NatureKind::Pine:
        case NatureKind::BlossomTree:
          return {1, 2};
        case NatureKind::BigTree:
        case NatureKind::Willow:
          return {2, 3};
        case NatureKind::Bamboo:
          return {1, 3};
        case NatureKind::Boulder:
          return {2, 2};
        case NatureKind::Log:
          return {2, 1};
        default:
          return {1, 1};
      }
    case 3:
      switch (static_cast<CaveKind>(kind)) {
        case CaveKind::RockFace:
        case CaveKind::TallStalagmite:
        case CaveKind::BigCrystal:
        case CaveKind::Tombstone:
        case CaveKind::BrokenPillar:
          return {1, 2};
        case CaveKind::Skeleton:
          return {2, 1};
        default:
          return {1, 1};
      }
    case 4:
      switch (static_cast<FurnitureKind>(kind)) {
        case FurnitureKind::Bed:
        case FurnitureKind::Cupboard:
        case FurnitureKind::Shelf:
        case FurnitureKind::CrateStack:
        case FurnitureKind::Well:
        case FurnitureKind::StoneLantern:
        case FurnitureKind::LanternPole:
          return {1, 2};
        case FurnitureKind::Counter:
          return {2, 1};
        default:
          return {1, 1};
      }
    default:
      return {1, 1};
  }
}

// Whether a kind stands up from the ground and casts a shadow (flat pieces and whole-cell
// blocks do not).
bool CastsShadow(int set, int kind) {
  // Set 1 never casts a shadow and set 4 always does. In sets 2 and 3 the flat kinds (flowers,
  // grass, puddle) and the whole-cell rock blocks are left out.
  switch (set) {
    case 2:
      return kind != static_cast<int>(NatureKind::Flowers) &&
             kind != static_cast<int>(NatureKind::GrassTuft);
    case 3:
      return kind != static_cast<int>(CaveKind::WallBlock) &&
             kind != static_cast<int>(CaveKind::RockFace) &&
             kind != static_cast<int>(CaveKind::Puddle);
    case 4:
      return true;
    default:
      return false;
  }
}

void CheckObjectNumber(int set, int object) {
  // Rejects any set outside 1 to ObjectSetCount and any object outside 1 to ObjectsPerSet.
  // DrawMapObject calls it before anything is drawn.
  if (set < 1 || set > ObjectSetCount || object < 1 || object > ObjectsPerSet)
    throw std::out_of_range("no map object " + std::to_string(object) + " in set " +
                            std::to_string(set));
}

// The kind of an object within its set (sets 2..4 repeat 16 kinds; set 1 repeats its 16
// building parts three times, then has 16 single pieces).
int GetObjectKind(int set, int object) {
  // Set 1's objects above 48 are single pieces whose kind is the object number itself, matching
  // MiscPiece.
  if (set == 1 && object > 48) return object;
  // Kinds repeat every ObjectKindsPerLook objects. With 16 kinds per look, object 20 gives kind 4.
  return (object - 1) % ObjectKindsPerLook + 1;
}

}  // namespace

// Unlike DrawMapObject, an out-of-range set or object quietly gives a single cell instead of
// throwing.
ObjectSize GetObjectSize(int set, int object) {
  if (set < 1 || set > ObjectSetCount || object < 1 || object > ObjectsPerSet) return {1, 1};
  return GetKindSize(set, GetObjectKind(set, object));
}

// Darkens every other pixel, in a checkerboard, inside the ellipse around (cx, cy). Pixel centres
// are tested against the ellipse. Pixels outside the image, or not clear according to IsClear, are
// skipped, so the shadow never covers the sprite itself.
void AddGroundShadow(Image& image, double cx, double cy, double rx, double ry) {
  constexpr Rgb Shade{28, 30, 24};
  for (int y = static_cast<int>(cy - ry); y <= static_cast<int>(cy + ry); ++y)
    for (int x = static_cast<int>(cx - rx); x <= static_cast<int>(cx + rx); ++x) {
      if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) continue;
      const double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
      if (u * u + v * v > 1 || (x + y) % 2 != 0 || !IsClear(image, x, y)) continue;
      PutPixel(image, x, y, Shade);
    }
}

// Draws one object: it finds the kind, the look and the footprint, paints on a canvas of that
// size, takes the sprite, outlines it, then adds a ground shadow for kinds that stand up.
Image DrawMapObject(int set, int object, uint64_t seed) {
  CheckObjectNumber(set, object);
  const int kind = GetObjectKind(set, object);
  // The look is which repeat of the kinds the object falls in. With 16 kinds per look, object 20
  // is look 1. Set 1's single pieces never use it.
  const int look = (object - 1) / ObjectKindsPerLook;
  const ObjectSize size = GetKindSize(set, kind);
  Canvas canvas = OpenCanvas(size.Columns * Cell, size.Rows * Row);
  cairo_t* cr = canvas.Cr;
  // The random stream is seeded from `seed` and a label naming the set and the object.
  Prng prng =
      SeedPrng(seed, ("object-" + std::to_string(set) + "-" + std::to_string(object)).c_str());
  switch (set) {
    case 1:
      if (object > 48)
        PaintMiscPiece(cr, static_cast<MiscPiece>(kind));
      else
        PaintBuildingPart(cr, static_cast<BuildingPart>(kind), GetBuildingStyle(look));
      break;
    case 2:
      PaintNature(cr, static_cast<NatureKind>(kind), GetNatureLook(look), prng);
      break;
    case 3:
      PaintCave(cr, static_cast<CaveKind>(kind), GetCaveLook(look), prng);
      break;
    default:
      PaintFurniture(cr, static_cast<FurnitureKind>(kind), GetFurnitureWood(look));
      break;
  }
  Image picture = TakeSprite(canvas);
  // The outline is added before the shadow, so the shadow's dots get no outline.
  OutlineSprite(picture);
  if (CastsShadow(set, kind)) {
    // The shadow falls to the lower right of the base, away from the light.
    const double width = size.Columns * Cell;
    // For a one-column, one-row object the shadow is centred at (28, 28), 17.28 across and 4 tall
    // in radius.
    AddGroundShadow(picture, width / 2 + 4, size.Rows * Row - 4, width * 0.36, 4);
  }
  return picture;
}

// Draws every object of one set in order, so the picture at index i is object i + 1. A set outside
// range throws from the first DrawMapObject call.
std::vector<Image> DrawObjectSet(int set, uint64_t seed) {
  std::vector<Image> pictures;
  pictures.reserve(ObjectsPerSet);
  for (int object = 1; object <= ObjectsPerSet; ++object)
    pictures.push_back(DrawMapObject(set, object, seed));
  return pictures;
}
