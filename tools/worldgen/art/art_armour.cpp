// art_armour: every body sheet is one painter over the hero's rig, dressed from a style row:
// the cut fixes the shapes (hem, sleeves, shoulder pieces), the band the material and colours,
// so eighteen looks stay one family with the cloth robe and the head.
#include "art/art_armour.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "art/art_hero_rig.h"

namespace {

constexpr Tones Trousers{{120, 116, 146}, {80, 76, 104}, {48, 46, 66}};
constexpr Tones Hemp{{222, 208, 174}, {172, 154, 118}, {112, 96, 72}};
constexpr Tones Sash{{128, 88, 60}, {92, 60, 40}, {58, 36, 26}};
constexpr Tones Leather{{176, 124, 80}, {128, 84, 52}, {82, 52, 34}};
constexpr Tones DarkCloth{{96, 92, 104}, {60, 58, 68}, {36, 34, 42}};
constexpr Tones WhiteCloth{{250, 248, 240}, {214, 210, 198}, {150, 146, 136}};
constexpr Rgb ShoeColour{44, 34, 30};

// What the chest (or, seen from behind, the back) carries.
enum class Motif { None, Stitches, Rings, Scales, Lames, Trigrams, YinYang, Clouds, Stars, Streaks };

// How one look is made. Hem heights are fractions of the way from the feet to the hips.
struct ArmourStyle {
  Tones Main;          // torso and skirt
  Tones Trim;          // collar, hem band, belt, shoulder pieces' rims
  Tones Sleeve;        // the arms
  Tones Legs;          // trousers
  double Hem = -1;     // the skirt's hem; below 0 no skirt
  double Flare = 1.5;  // the skirt widens by this much on each side
  double Cuff = 4.5;   // the sleeve's width at the wrist (4.5 a close sleeve)
  double Pauldron = 0; // shoulder pieces' radius; 0 none
  Motif Chest = Motif::None;
  bool Mirrors = false;  // two round breast plates
  bool Greaves = false;  // metal over the shins
  bool Mantle = false;   // a short cape over the shoulders
  bool Cape = false;     // a long cape down the back, in the trim colour
  bool Skin = false;     // bare chest and arms
  bool Plain = false;    // homespun: no trim along the hem, the collar a fold of the cloth
};

ArmourStyle GetArmourStyle(const ArmourLook& look) {
  const int band = std::clamp(look.Band, 0, ItemBandCount - 1);
  switch (look.Cut) {
    case ArmourCut::Bare: {
      ArmourStyle s{Skin, Trousers, Skin, Trousers};
      s.Skin = true;
      return s;
    }
    case ArmourCut::ClothRobe: {
      ArmourStyle s{Hemp, Sash, Hemp, Trousers};
      s.Hem = 0.3;
      s.Plain = true;
      return s;
    }
    case ArmourCut::Armour: {
      // Leather, chain, scale, bright plate with breast mirrors, black war plate, golden plate.
      static const Tones metals[ItemBandCount] = {
          Leather,
          Leather,
          {{214, 218, 222}, {150, 156, 164}, {94, 100, 110}},
          {{176, 202, 228}, {112, 140, 176}, {60, 80, 114}},
          {{244, 246, 250}, {190, 198, 210}, {114, 122, 138}},
          {{112, 128, 122}, {66, 82, 80}, {34, 44, 46}},
          {{255, 228, 146}, {226, 166, 62}, {148, 94, 30}},
      };
      ArmourStyle s{metals[band], Sash, Hemp, Trousers};
      s.Hem = 0.55;
      s.Flare = 1.0;
      s.Chest = Motif::Stitches;
      s.Pauldron = band == 1 ? 2.6 : 0;
      if (band >= 2) {
        static const Tones trims[ItemBandCount] = {Sash,   Sash, Leather, Gold,
                                                   Lacquer, Gold, Lacquer};
        static const Motif motifs[ItemBandCount] = {Motif::Stitches, Motif::Stitches,
                                                    Motif::Rings,    Motif::Scales,
                                                    Motif::Lames,    Motif::Lames,
                                                    Motif::Scales};
        s.Trim = trims[band];
        s.Sleeve = band == 2 ? s.Main : DarkCloth;
        s.Legs = band >= 4 ? DarkCloth : Trousers;
        s.Hem = 0.5;
        s.Flare = 1.5;
        s.Chest = motifs[band];
        s.Pauldron = 2.4 + 0.5 * band;
        s.Greaves = band >= 3;
        s.Mirrors = band == 4;
        s.Cape = band >= 5;
      }
      return s;
    }
    case ArmourCut::TaoistRobe: {
      // Blue cloth, grey with trigrams, black with white, white with the taiji, sky blue with
      // clouds, purple with gold.
      static const Tones mains[ItemBandCount] = {
          {{150, 178, 190}, {100, 128, 144}, {62, 82, 98}},
          {{150, 178, 190}, {100, 128, 144}, {62, 82, 98}},
          {{212, 210, 202}, {160, 158, 150}, {102, 100, 96}},
          DarkCloth,
          WhiteCloth,
          {{176, 214, 246}, {112, 162, 216}, {60, 104, 160}},
          {{200, 146, 218}, {144, 86, 172}, {86, 46, 112}},
      };
      static const Tones trims[ItemBandCount] = {
          {{70, 90, 130}, {46, 60, 96}, {28, 36, 62}}, {{70, 90, 130}, {46, 60, 96}, {28, 36, 62}},
          DarkCloth, WhiteCloth, DarkCloth, WhiteCloth, Gold};
      static const Motif motifs[ItemBandCount] = {Motif::None,    Motif::None,   Motif::Trigrams,
                                                  Motif::Trigrams, Motif::YinYang, Motif::Clouds,
                                                  Motif::YinYang};
      ArmourStyle s{mains[band], trims[band], mains[band], WhiteCloth};
      s.Hem = 0.12;
      s.Flare = 2.0;
      s.Cuff = 7.5;
      s.Chest = motifs[band];
      return s;
    }
    case ArmourCut::MageRobe: {
      // Plain silk, red brocade, shimmering teal, star-strewn night blue, jade, violet void.
      static const Tones mains[ItemBandCount] = {
          {{252, 246, 230}, {222, 212, 188}, {160, 148, 124}},
          {{252, 246, 230}, {222, 212, 188}, {160, 148, 124}},
          {{238, 124, 104}, {192, 66, 58}, {122, 36, 36}},
          {{140, 228, 216}, {60, 172, 166}, {26, 104, 106}},
          {{100, 114, 200}, {54, 62, 144}, {28, 32, 88}},
          {{150, 216, 162}, {70, 152, 102}, {30, 92, 62}},
          {{132, 96, 182}, {78, 50, 126}, {42, 26, 72}},
      };
      static const Tones trims[ItemBandCount] = {
          {{180, 206, 236}, {120, 152, 196}, {70, 96, 140}},
          {{180, 206, 236}, {120, 152, 196}, {70, 96, 140}},
          Gold, Steel, Gold, Gold,
          {{210, 255, 255}, {120, 224, 240}, {50, 150, 180}}};
      static const Motif motifs[ItemBandCount] = {Motif::None,    Motif::None,  Motif::Clouds,
                                                  Motif::Streaks, Motif::Stars, Motif::Trigrams,
                                                  Motif::Stars};
      ArmourStyle s{mains[band], trims[band], mains[band], DarkCloth};
      s.Hem = 0.0;
      s.Flare = 3.5;
      s.Cuff = 8.5;
      s.Chest = motifs[band];
      s.Mantle = true;
      return s;
    }
  }
  return {};
}

// A point on a body band between `bottom` (u from -1 to 1 across `half`) and `top`.
RigPoint OnBand(const HeroRig& rig, RigPoint bottom, double bottomHalf, RigPoint top,
                double topHalf, double t, double u) {
  return Plus(Between(bottom, top, t), Times(rig.Across, u * (bottomHalf + (topHalf - bottomHalf) * t)));
}

// The motif over the torso (from the waist up to the shoulders) and, for robes, the skirt.
void PaintMotif(cairo_t* cr, const HeroRig& rig, const ArmourStyle& s, RigPoint hem,
                double hemHalf) {
  const RigPoint waist = rig.Waist, top = rig.Shoulders;
  const double waistHalf = rig.HalfWidth - 1.5, topHalf = rig.HalfWidth;
  cairo_set_line_width(cr, 0.9);
  switch (s.Chest) {
    case Motif::None:
      break;
    case Motif::Stitches:
      SetColour(cr, s.Main.Dark);
      for (double t : {0.33, 0.66}) {
        const RigPoint a = OnBand(rig, waist, waistHalf, top, topHalf, t, -0.8);
        const RigPoint b = OnBand(rig, waist, waistHalf, top, topHalf, t, 0.8);
        cairo_move_to(cr, a.X, a.Y);
        cairo_line_to(cr, b.X, b.Y);
      }
      cairo_stroke(cr);
      break;
    case Motif::Rings:
      SetColour(cr, s.Main.Dark);
      for (int row = 0; row < 8; ++row)
        for (int col = -3; col <= 3; ++col) {
          const RigPoint p = OnBand(rig, waist, waistHalf, top, topHalf, row / 8.0 + 0.06,
                                    (col + (row % 2) * 0.5) / 3.6);
          cairo_rectangle(cr, std::floor(p.X), std::floor(p.Y), 1, 1);
        }
      cairo_fill(cr);
      break;
    case Motif::Scales:
      SetColour(cr, s.Main.Dark);
      for (int row = 0; row < 5; ++row)
        for (int col = -2; col <= 2; ++col) {
          const RigPoint p = OnBand(rig, waist, waistHalf, top, topHalf, row / 5.0 + 0.1,
                                    (col + (row % 2) * 0.5) / 2.6);
          cairo_new_sub_path(cr);
          cairo_arc(cr, p.X, p.Y - 1.2, 1.6, 0.3, M_PI - 0.3);
        }
      cairo_stroke(cr);
      break;
    case Motif::Lames:
      for (double t : {0.12, 0.34, 0.56}) {
        const RigPoint a = OnBand(rig, waist, waistHalf, top, topHalf, t, -0.9);
        const RigPoint b = OnBand(rig, waist, waistHalf, top, topHalf, t, 0.9);
        cairo_move_to(cr, a.X, a.Y);
        cairo_line_to(cr, b.X, b.Y);
        SetColour(cr, s.Main.Dark);
        cairo_stroke(cr);
        cairo_move_to(cr, a.X, a.Y + 1);
        cairo_line_to(cr, b.X, b.Y + 1);
        SetColour(cr, s.Main.Light);
        cairo_stroke(cr);
      }
      break;
    case Motif::Trigrams: {
      // Three bars, the middle one broken; on the back they are large, on the chest small.
      const double size = rig.Back ? 0.75 : 0.4;
      SetColour(cr, s.Trim.Mid);
      cairo_set_line_width(cr, 1.2);
      for (int bar = 0; bar < 3; ++bar) {
        const double t = 0.45 + (bar - 1) * 0.16;
        const double u0 = rig.Back ? -size : 0.2, u1 = u0 + size;
        if (bar == 1) {
          for (double u : {u0, u0 + size * 0.6}) {
            const RigPoint a = OnBand(rig, waist, waistHalf, top, topHalf, t, u);
            const RigPoint b = OnBand(rig, waist, waistHalf, top, topHalf, t, u + size * 0.4);
            cairo_move_to(cr, a.X, a.Y);
            cairo_line_to(cr, b.X, b.Y);
          }
        } else {
          const RigPoint a = OnBand(rig, waist, waistHalf, top, topHalf, t, u0);
          const RigPoint b = OnBand(rig, waist, waistHalf, top, topHalf, t, u1);
          cairo_move_to(cr, a.X, a.Y);
          cairo_line_to(cr, b.X, b.Y);
        }
      }
      cairo_stroke(cr);
      break;
    }
    case Motif::YinYang: {
      if (!rig.Back) break;
      const RigPoint c = OnBand(rig, waist, waistHalf, top, topHalf, 0.5, 0);
      PaintYinYang(cr, c.X, c.Y, 4.2, 0.9);
      break;
    }
    case Motif::Clouds:
      // Curls along the hem.
      SetColour(cr, s.Trim.Light);
      cairo_set_line_width(cr, 1.0);
      for (int k = -1; k <= 1; ++k) {
        const RigPoint p = Plus(Between(hem, rig.Hips, 0.25), Times(rig.Across, k * hemHalf * 0.55));
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.X, p.Y, 1.8, M_PI * 0.9, M_PI * 2.4);
      }
      cairo_stroke(cr);
      break;
    case Motif::Stars:
      SetColour(cr, s.Trim.Light);
      for (const auto& [t, u] : {std::pair{0.3, -0.5}, {0.55, 0.45}, {0.8, -0.1}, {-0.6, 0.3},
                                 {-1.2, -0.4}, {-1.7, 0.5}}) {
        // Negative t lies on the skirt below the waist.
        const RigPoint p = t >= 0 ? OnBand(rig, waist, waistHalf, top, topHalf, t, u)
                                  : Plus(Between(rig.Waist, hem, -t / 2.0),
                                         Times(rig.Across, u * hemHalf));
        cairo_rectangle(cr, std::floor(p.X), std::floor(p.Y), 1, 1);
        cairo_rectangle(cr, std::floor(p.X) - 1, std::floor(p.Y), 3, 1);
        cairo_rectangle(cr, std::floor(p.X), std::floor(p.Y) - 1, 1, 3);
      }
      cairo_fill(cr);
      break;
    case Motif::Streaks:
      SetColour(cr, s.Main.Light);
      cairo_set_line_width(cr, 1.0);
      for (double u : {-0.6, 0.1, 0.7}) {
        const RigPoint a = OnBand(rig, waist, waistHalf, top, topHalf, 0.85, u);
        const RigPoint b = Plus(Between(rig.Waist, hem, 0.7), Times(rig.Across, (u - 0.3) * hemHalf));
        cairo_move_to(cr, a.X, a.Y);
        cairo_line_to(cr, b.X, b.Y);
      }
      cairo_stroke(cr);
      break;
  }
}

void PaintArm(cairo_t* cr, const HeroRig& rig, const ArmourStyle& s, int k) {
  const RigPoint shoulder = rig.Shoulder[k], hand = rig.Hand[k];
  const RigPoint wrist = Between(shoulder, hand, 0.8);
  if (s.Cuff > 5) {
    // A wide sleeve: a tapered quadrilateral, hanging open at the cuff.
    const RigPoint d = Minus(wrist, shoulder);
    const double length = std::max(1e-6, std::hypot(d.X, d.Y));
    const RigPoint n{-d.Y / length, d.X / length};
    const RigPoint cuff = Plus(wrist, Times(d, 0.08 / 0.8));
    cairo_move_to(cr, shoulder.X + n.X * 2.3, shoulder.Y + n.Y * 2.3);
    cairo_line_to(cr, cuff.X + n.X * s.Cuff / 2, cuff.Y + n.Y * s.Cuff / 2);
    cairo_line_to(cr, cuff.X - n.X * s.Cuff / 2 + d.X * 0.05, cuff.Y - n.Y * s.Cuff / 2 + 2);
    cairo_line_to(cr, shoulder.X - n.X * 2.3, shoulder.Y - n.Y * 2.3);
    cairo_close_path(cr);
    SetToneGradient(cr, std::min(shoulder.X, cuff.X) - 4, std::min(shoulder.Y, cuff.Y) - 4,
                    std::max(shoulder.X, cuff.X) + 4, std::max(shoulder.Y, cuff.Y) + 4, s.Sleeve);
    cairo_fill_preserve(cr);
    SetColour(cr, s.Trim.Dark);
    cairo_set_line_width(cr, 0.8);
    cairo_stroke(cr);
    StrokeLimb(cr, cuff, hand, 3, Skin);
  } else {
    StrokeLimb(cr, shoulder, wrist, s.Skin ? 3.5 : 4.5, s.Sleeve);
    if (s.Greaves) StrokeLimb(cr, Between(shoulder, wrist, 0.55), wrist, 4.8, s.Main);  // bracer
    StrokeLimb(cr, wrist, hand, 3, Skin);
  }
  if (s.Pauldron > 0) FillCelBlob(cr, Plus(shoulder, Times(rig.Up, 0.6)), s.Pauldron,
                                  s.Pauldron * 0.8, s.Main, 0.8);
}

void PaintCape(cairo_t* cr, const HeroRig& rig, const ArmourStyle& s) {
  const RigPoint hem = Between(rig.Feet, rig.Hips, 0.35);
  FillBand(cr, rig, rig.Shoulders, rig.HalfWidth - 0.5, hem, rig.HalfWidth + 2.5, s.Trim);
}

void PaintBody(cairo_t* cr, const HeroRig& rig, const ArmourStyle& s) {
  // A cape hangs behind the body, unless the hero shows his back.
  if (s.Cape && !rig.Back) PaintCape(cr, rig, s);
  for (int k = 0; k < 2; ++k)
    if (rig.ArmBehind[k]) PaintArm(cr, rig, s, k);
  // Legs and shoes.
  for (int k = 0; k < 2; ++k) {
    const RigPoint hip = Plus(rig.Hips, Times(rig.Across, (k ? -1 : 1) * 2.5));
    StrokeLimb(cr, hip, rig.Foot[k], 4.5, s.Legs);
    if (s.Greaves) StrokeLimb(cr, Between(hip, rig.Foot[k], 0.55), rig.Foot[k], 4.8, s.Main);
    SetColour(cr, ShoeColour);
    PathEllipse(cr, rig.Foot[k].X + rig.Facing.X, rig.Foot[k].Y + rig.Facing.Y, 2.6, 1.8);
    cairo_fill(cr);
  }
  // The skirt (robe or the armour's tassets) from the waist, or the bare hero's trousers.
  const RigPoint hem = Between(rig.Feet, rig.Hips, std::max(0.0, s.Hem));
  const double hemHalf = rig.HalfWidth + s.Flare;
  if (s.Hem >= 0) {
    FillBand(cr, rig, rig.Waist, rig.HalfWidth - 1.5, hem, hemHalf, s.Main);
    if (!s.Plain)  // a band of trim along the hem
      FillBand(cr, rig, Between(hem, rig.Waist, 0.1), hemHalf - 0.3, hem, hemHalf, s.Trim);
  } else {
    FillBand(cr, rig, rig.Hips, rig.HalfWidth - 1.5, Between(rig.Feet, rig.Hips, 0.85),
             rig.HalfWidth - 1, s.Legs);
  }
  // The torso.
  FillBand(cr, rig, rig.Shoulders, rig.HalfWidth, rig.Waist, rig.HalfWidth - 1.5, s.Main);
  if (s.Cape && rig.Back) PaintCape(cr, rig, s);
  if (!(s.Cape && rig.Back)) PaintMotif(cr, rig, s, hem, hemHalf);
  // Belt or sash.
  FillBand(cr, rig, rig.Waist, rig.HalfWidth - 1.3, Between(rig.Waist, rig.Hips, 0.6),
           rig.HalfWidth - 1.4, s.Skin ? s.Legs : s.Trim);
  if (s.Mirrors && !rig.Back)
    for (double u : {-0.45, 0.45})
      FillCelBlob(cr, OnBand(rig, rig.Waist, rig.HalfWidth - 1.5, rig.Shoulders, rig.HalfWidth,
                             0.62, u),
                  2.4, 2.2, Gold, 0.7);
  if (s.Mantle)
    FillBand(cr, rig, Plus(rig.Shoulders, Times(rig.Up, 1)), rig.HalfWidth + 0.5,
             Between(rig.Waist, rig.Shoulders, 0.6), rig.HalfWidth + 1.5, s.Trim);
  for (int k = 0; k < 2; ++k)
    if (!rig.ArmBehind[k]) PaintArm(cr, rig, s, k);
  // The crossed collar of robes and the armour's undershirt at the neck.
  if (!s.Skin && !rig.Back) {
    const RigPoint cross = Between(rig.Shoulders, rig.Waist, 0.55);
    cairo_move_to(cr, rig.Shoulders.X - rig.Across.X * 3, rig.Shoulders.Y - rig.Across.Y * 3);
    cairo_line_to(cr, cross.X, cross.Y);
    cairo_line_to(cr, rig.Shoulders.X + rig.Across.X * 3, rig.Shoulders.Y + rig.Across.Y * 3);
    cairo_set_line_width(cr, s.Plain ? 1.2 : 1.6);
    SetColour(cr, s.Plain ? s.Main.Dark : s.Trim.Mid);
    cairo_stroke(cr);
  }
}

}  // namespace

std::vector<ItemRecord> FindEquipmentRows(const ItemTable& items, int type) {
  std::vector<ItemRecord> rows;
  for (const ItemRecord& row : items.Rows)
    if (row.BadColumns.empty() && row.Type == type && row.Pic2 > 0) rows.push_back(row);
  return rows;
}

ArmourLook GetArmourLook(const std::string& name, int ndLevel, int dfMax, int mfMax) {
  auto endsWith = [&](const std::string& tail) {
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
  };
  ArmourCut cut;
  if (endsWith("甲") || endsWith("铠"))
    cut = ArmourCut::Armour;
  else if (endsWith("袍"))
    cut = ArmourCut::TaoistRobe;
  else if (endsWith("衫") || endsWith("法衣"))
    cut = ArmourCut::MageRobe;
  else if (dfMax >= 2 * mfMax)
    cut = ArmourCut::Armour;
  else
    cut = mfMax > dfMax ? ArmourCut::MageRobe : ArmourCut::TaoistRobe;
  return {cut, GetItemBand(ndLevel)};
}

std::vector<HeroBodySheet> ListHeroBodySheets(const ItemTable& items) {
  std::map<int, ArmourLook> looks = {{0, {ArmourCut::Bare, 0}}, {1, {ArmourCut::ClothRobe, 0}}};
  for (const ItemRecord& row : FindEquipmentRows(items, 12))
    if (row.Pic2 <= LastArmourSheet)
      looks.emplace(row.Pic2, GetArmourLook(row.Name, row.NdLevel, row.DfMax, row.MfMax));
  std::vector<HeroBodySheet> sheets;
  for (const auto& [sheet, look] : looks) sheets.push_back({sheet, look});
  return sheets;
}

FrameSheet DrawHeroBody(const ArmourLook& look) {
  ArmourStyle style = GetArmourStyle(look);
  return DrawRigSheet(
      BodyCanvas,
      [&](cairo_t* cr, HeroAction action, int direction, int step) {
        PaintBody(cr, GetHeroRig(action, direction, step), style);
      },
      [](HeroAction action, int direction, int step) {
        const HeroRig r = GetHeroRig(action, direction, step);
        return std::vector<double>{r.Shoulders.X, r.Shoulders.Y, r.Foot[0].X, r.Foot[0].Y,
                                   r.Foot[1].X,   r.Foot[1].Y,   r.Hand[0].X, r.Hand[0].Y,
                                   r.Hand[1].X,   r.Hand[1].Y,   static_cast<double>(direction)};
      });
}

Image DrawClothRobeIcon() {
  Canvas canvas = OpenCanvas(30, 30);
  cairo_t* cr = canvas.Cr;
  // The folded robe: a square bundle, its sleeves folded in, collar crossing at the top.
  PathRoundedRect(cr, 4.5, 6.5, 21, 19, 2.5);
  SetToneGradient(cr, 4, 6, 26, 26, Hemp);
  cairo_fill_preserve(cr);
  SetColour(cr, Outline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Fold lines where the sleeves are turned in.
  SetColour(cr, Hemp.Dark);
  cairo_set_line_width(cr, 1);
  for (double x : {10.5, 19.5}) {
    cairo_move_to(cr, x, 13);
    cairo_line_to(cr, x, 25);
  }
  cairo_stroke(cr);
  // The crossed collar.
  cairo_move_to(cr, 10, 6.5);
  cairo_line_to(cr, 17.5, 14);
  cairo_move_to(cr, 20, 6.5);
  cairo_line_to(cr, 14, 12);
  cairo_set_line_width(cr, 2.2);
  SetColour(cr, Hemp.Light);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1);
  SetColour(cr, Hemp.Dark);
  cairo_stroke(cr);
  // The sash laid across.
  cairo_rectangle(cr, 5, 17, 20, 3);
  SetToneGradient(cr, 5, 17, 25, 20, Sash);
  cairo_fill(cr);
  return TakeOpaque(canvas);
}
