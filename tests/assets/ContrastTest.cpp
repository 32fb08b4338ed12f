// Enemy bullets and enemies stay readable over everything they fly across.
//
// Measures (colours in linear light, luminance and contrast ratio as for screen text):
// - luminance L = 0.2126 R + 0.7152 G + 0.0722 B; contrast of two luminances (Lhi + 0.05) / (Llo + 0.05).
// - a sprite's rim: its opaque pixels that touch a see-through pixel or the cell's edge (4-neighbours);
//   its core: all its other opaque pixels. Each is taken as the mean linear colour of its pixels.
// - a surface a sprite flies over: every 50 x 60 block of each stage picture (so a bright and a dark
//   part of one picture are judged apart), and for a boss the mean of its body's opaque pixels and of
//   each well-covered 100 x 100 block of it, both as drawn and in its red hit flash.
// A sprite reads on a surface when its rim or its core has a contrast of at least 3 with it.
// Which stages and bosses a picture crosses comes from the game's own enemy and boss tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "PictureArt.h"
#include "PictureCells.h"
#include "bosses/BossTypes.h"
#include "enemies/EnemyTypes.h"

namespace {

using pics::Rect;
using pics::RgbImage;

constexpr double kMinContrast = 3.0;

struct Lin {
  double r = 0, g = 0, b = 0;
};

double ToLinear(uint8_t v) {
  static const std::vector<double> table = [] {
    std::vector<double> t(256);
    for (int i = 0; i < 256; ++i) {
      const double c = i / 255.0;
      t[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return t;
  }();
  return table[v];
}
Lin LinOf(const uint8_t* px) { return {ToLinear(px[0]), ToLinear(px[1]), ToLinear(px[2])}; }
double Luminance(const Lin& c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; }
double Contrast(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

const RgbImage& Rendered(const std::string& file) {
  static std::map<std::string, RgbImage> cache;
  auto it = cache.find(file);
  if (it == cache.end()) it = cache.emplace(file, pics::RenderPicture(pics::PictureOf(file))).first;
  return it->second;
}

Rect RectOf(const RECT& r) { return Rect{r.left, r.top, r.right, r.bottom}; }

// Mean linear colour of the opaque pixels in a part of a picture; false when fewer than `minShare` of
// them are opaque.
bool MeanOf(const RgbImage& img, const Rect& r, bool keyed, double minShare, Lin* out) {
  Lin sum;
  long n = 0;
  for (int y = r.t; y < r.b; ++y)
    for (int x = r.l; x < r.r; ++x) {
      if (keyed && img.IsKey(x, y)) continue;
      const Lin c = LinOf(img.At(x, y));
      sum.r += c.r, sum.g += c.g, sum.b += c.b;
      ++n;
    }
  if (n == 0 || n < minShare * r.w() * r.h()) return false;
  *out = {sum.r / n, sum.g / n, sum.b / n};
  return true;
}

// Luminance of each surface, by name.
using Surfaces = std::map<std::string, double>;

const Surfaces& StageSurfaces(int stage) {
  static std::map<int, Surfaces> cache;
  if (cache.count(stage)) return cache[stage];
  Surfaces& out = cache[stage];
  for (int layer = 1; layer <= 2; ++layer) {
    const std::string file = "Gra/haikei" + std::to_string(stage) + "_" + std::to_string(layer) + ".bmp";
    const RgbImage& img = Rendered(file);
    for (int by = 0; by < 480; by += 60)
      for (int bx = 0; bx < 400; bx += 50) {
        Lin m;
        MeanOf(img, Rect{bx, by, bx + 50, by + 60}, false, 0, &m);
        out[file + " block " + std::to_string(bx) + "," + std::to_string(by)] = Luminance(m);
      }
  }
  return out;
}

Surfaces BossSurfaces(const Rect& body) {
  const RgbImage& img = Rendered("Gra/Boss1.bmp");
  const std::string name = "Gra/Boss1.bmp body at " + std::to_string(body.l) + "," + std::to_string(body.t);
  Surfaces out;
  // as drawn, and in the red of its hit flash (green and blue dropped), which it wears under fire
  auto add = [&](const std::string& what, const Lin& m) {
    out[what] = Luminance(m);
    out[what + ", hit flash"] = Luminance(Lin{m.r, 0, 0});
  };
  Lin m;
  if (MeanOf(img, body, true, 0, &m)) add(name, m);
  for (int y = body.t; y < body.b; y += 100)
    for (int x = body.l; x < body.r; x += 100) {
      const Rect block{x, y, std::min(body.r, x + 100), std::min(body.b, y + 100)};
      if (MeanOf(img, block, true, 0.4, &m)) add(name + ", block " + std::to_string(x) + "," + std::to_string(y), m);
    }
  return out;
}

// A sprite's outer ring and the rest, as defined above.
struct Parts {
  Lin rim, core;
  long rimCount = 0, coreCount = 0;
};

Parts PartsOf(const RgbImage& img, const Rect& r) {
  Parts p;
  auto opaque = [&](int x, int y) { return r.Contains(x, y) && !img.IsKey(x, y); };
  for (int y = r.t; y < r.b; ++y)
    for (int x = r.l; x < r.r; ++x) {
      if (!opaque(x, y)) continue;
      const bool edge = !opaque(x - 1, y) || !opaque(x + 1, y) || !opaque(x, y - 1) || !opaque(x, y + 1);
      Lin& sum = edge ? p.rim : p.core;
      const Lin c = LinOf(img.At(x, y));
      sum.r += c.r, sum.g += c.g, sum.b += c.b;
      ++(edge ? p.rimCount : p.coreCount);
    }
  auto mean = [](Lin& s, long n) {
    if (n) s = {s.r / n, s.g / n, s.b / n};
  };
  mean(p.rim, p.rimCount);
  mean(p.core, p.coreCount);
  return p;
}

// One sprite and everything it flies over.
struct Sprite {
  std::string file;
  Rect cell;
  std::set<std::string> users;
  Surfaces over;
};

// Adds a sprite, or merges its users and surfaces into the entry for the same cell.
void Add(std::vector<Sprite>& list, const std::string& file, const Rect& cell, const std::string& user,
         const Surfaces& over) {
  for (Sprite& e : list)
    if (e.file == file && e.cell.l == cell.l && e.cell.t == cell.t && e.cell.r == cell.r && e.cell.b == cell.b) {
      e.users.insert(user);
      e.over.insert(over.begin(), over.end());
      return;
    }
  list.push_back({file, cell, {user}, over});
}

const char* const kFamilyFile[3] = {"Gra/SEnemy1.bmp", "Gra/MEnemy1.bmp", "Gra/LEnemy1.bmp"};

// Every enemy and boss bullet picture, with the stage pictures and boss bodies it crosses.
std::vector<Sprite> EnemyBullets() {
  std::vector<Sprite> list;
  for (const EnemyTypeInfo& t : kEnemyTypes)
    Add(list, kFamilyFile[int(t.family)], RectOf(t.bulletRect), t.name, StageSurfaces(t.stage));
  for (const BossInfo& b : kBosses) {
    Surfaces over = StageSurfaces(b.stage);
    std::vector<Rect> bodies = {RectOf(b.bodyRect)};
    if (b.stage == 4)  // the rival flies whichever ship the player did not choose, leaning either way
      for (const char* v : {"boss4ship0", "boss4ship1"})
        for (const char* k : {"Left", "Level", "Right"})
          bodies.push_back(pics::PictureOf("Gra/Boss1.bmp").At(std::string(v) + k).rect);
    for (const Rect& body : bodies) {
      const Surfaces s = BossSurfaces(body);
      over.insert(s.begin(), s.end());
    }
    std::vector<RECT> rects = {b.bulletRect};
    for (const BossPoolInfo& p : b.pools) rects.push_back(p.rect);
    if (b.stage == 4) rects.push_back(boss_table::kRed);  // its second bullet picture
    for (const RECT& r : rects) Add(list, "Gra/Boss1.bmp", RectOf(r), b.name, over);
  }
  return list;
}

std::string Describe(const Sprite& s) {
  std::string users;
  for (const std::string& u : s.users) users += (users.empty() ? "" : " ") + u;
  return s.file + " (" + std::to_string(s.cell.l) + "," + std::to_string(s.cell.t) + "," + std::to_string(s.cell.r) +
         "," + std::to_string(s.cell.b) + ") of " + users;
}

void ExpectReadable(const Sprite& s) {
  const Parts p = PartsOf(Rendered(s.file), s.cell);
  ASSERT_GT(p.rimCount, 0) << Describe(s) << " is empty";
  const double rim = Luminance(p.rim), core = p.coreCount ? Luminance(p.core) : rim;
  // the surface it reads worst on
  double worst = 1e9;
  const std::pair<const std::string, double>* at = nullptr;
  for (const auto& surface : s.over) {
    const double best = std::max(Contrast(rim, surface.second), Contrast(core, surface.second));
    if (best < worst) worst = best, at = &surface;
  }
  ASSERT_NE(at, nullptr) << Describe(s) << " flies over nothing";
  EXPECT_GE(worst, kMinContrast) << Describe(s) << " over " << at->first << ": rim " << rim << ", core " << core
                                 << ", surface " << at->second;
}

TEST(Readability, EveryEnemyBulletStandsOutFromEverythingItCrosses) {
  const std::vector<Sprite> bullets = EnemyBullets();
  EXPECT_GE(bullets.size(), 13u);
  for (const Sprite& s : bullets) ExpectReadable(s);
}

// Bright core with a dark rim or the reverse: the outline itself stands apart from the fill, so a
// bullet reads even where the surface matches one of the two.
TEST(Readability, EveryEnemyBulletHasARimThatSetsItsCoreApart) {
  for (const Sprite& s : EnemyBullets()) {
    const Parts p = PartsOf(Rendered(s.file), s.cell);
    ASSERT_GT(p.coreCount, 0) << Describe(s) << " has no core";
    EXPECT_GE(Contrast(Luminance(p.rim), Luminance(p.core)), kMinContrast) << Describe(s);
  }
}

// Round bullets keep a see-through margin inside their 16 px cell at any turn, so a dense field of
// them (boss 3 fires up to 190 of one picture) shows each bullet with a gap around it.
TEST(Readability, RoundBulletsLeaveAGapAtAnyAngle) {
  for (const Sprite& s : EnemyBullets()) {
    if (s.cell.w() != 16 || s.cell.h() != 16) continue;
    const RgbImage& img = Rendered(s.file);
    double reach = 0;
    for (int y = s.cell.t; y < s.cell.b; ++y)
      for (int x = s.cell.l; x < s.cell.r; ++x)
        if (!img.IsKey(x, y)) reach = std::max(reach, std::hypot(x + 0.5 - (s.cell.l + 8), y + 0.5 - (s.cell.t + 8)));
    EXPECT_LE(reach, 7.0) << Describe(s) << " reaches " << reach << " px from its centre";
  }
}

// Hue in degrees of a clearly coloured pixel; false for greys, whites and darks.
bool HueOf(const uint8_t* px, double* hue) {
  const double r = px[0] / 255.0, g = px[1] / 255.0, b = px[2] / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  if (mx < 0.3 || d / mx < 0.35) return false;
  double h = mx == r ? std::fmod((g - b) / d, 6.0) : mx == g ? (b - r) / d + 2 : (r - g) / d + 4;
  h *= 60;
  *hue = h < 0 ? h + 360 : h;
  return true;
}
double HueDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

// The player's shots own their hue family; no enemy bullet wears it. Only clearly coloured pixels
// count (brightest channel at least 0.3, saturation at least 0.35); greys, whites and darks have no hue.
TEST(Readability, EnemyBulletsKeepClearOfThePlayerShotsHues) {
  const pics::Picture& jiki = pics::PictureOf("Gra/jiki.bmp");
  const RgbImage& img = Rendered(jiki.file);
  const Rect shot = jiki.At("shot").rect;
  std::vector<double> shotHues;
  for (int y = shot.t; y < shot.b; ++y)
    for (int x = shot.l; x < shot.r; ++x)
      if (double h; HueOf(img.At(x, y), &h)) shotHues.push_back(h);
  ASSERT_GT(shotHues.size(), 20u) << "the shot has no colour to keep clear of";
  constexpr double kMargin = 35;
  for (const Sprite& s : EnemyBullets()) {
    const RgbImage& sheet = Rendered(s.file);
    long coloured = 0, close = 0;
    for (int y = s.cell.t; y < s.cell.b; ++y)
      for (int x = s.cell.l; x < s.cell.r; ++x) {
        double h;
        if (!HueOf(sheet.At(x, y), &h)) continue;
        ++coloured;
        for (double sh : shotHues)
          if (HueDistance(h, sh) < kMargin) {
            ++close;
            break;
          }
      }
    EXPECT_GT(coloured, 0) << Describe(s) << " has no colour of its own";
    EXPECT_EQ(close, 0) << Describe(s) << ": " << close << " of " << coloured
                        << " coloured pixels are within " << kMargin << " degrees of the player's shot";
  }
}

// Every enemy body stands out from its own stage's ground as a silhouette.
TEST(Readability, EveryEnemyStandsOutFromItsStage) {
  std::vector<Sprite> bodies;
  for (const EnemyTypeInfo& t : kEnemyTypes)
    Add(bodies, kFamilyFile[int(t.family)], RectOf(t.bodyRect), t.name, StageSurfaces(t.stage));
  EXPECT_EQ(bodies.size(), 43u);  // small types 03 and 04, 13 and 14 share a picture
  for (const Sprite& s : bodies) ExpectReadable(s);
}

}  // namespace

namespace {

// The cut frames (6 to 11) of both option pictures: the slash covers a fair part of the zone it
// hurts in (the left option's cell x 2-66, the right's 62-128, y 4-128, as the collider has them),
// with a bright cutting edge a player sees at a glance.
TEST(Slash, CutFramesShowABroadArcWithABrightEdge) {
  for (const char* file : {"Gra/Bit.bmp", "Gra/Bit2.bmp"}) {
    const pics::Picture& pic = pics::PictureOf(file);
    const RgbImage& img = Rendered(file);
    for (int side = 0; side < 2; ++side)
      for (int frame = 6; frame <= 11; ++frame) {
        const Rect cell = pic.At((side ? "right" : "left") + std::to_string(frame)).rect;
        const Rect zone = side ? Rect{cell.l + 62, cell.t + 4, cell.l + 128, cell.b}
                               : Rect{cell.l + 2, cell.t + 4, cell.l + 66, cell.b};
        long ink = 0, bright = 0;
        for (int y = zone.t; y < zone.b; ++y)
          for (int x = zone.l; x < zone.r; ++x) {
            if (img.IsKey(x, y)) continue;
            ++ink;
            bright += Luminance(LinOf(img.At(x, y))) >= 0.6;
          }
        const double share = double(ink) / (zone.w() * zone.h());
        const std::string where = std::string(file) + (side ? " right " : " left ") + std::to_string(frame);
        EXPECT_GE(share, 0.13) << where << ": the cut covers too little of its zone";
        EXPECT_GE(bright, 170) << where << ": no bright edge";
      }
  }
}

}  // namespace
