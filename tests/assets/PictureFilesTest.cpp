// Checks the generated Gra/ folder against the picture cell table.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "BmpFile.h"
#include "PictureArt.h"
#include "PictureCells.h"

namespace {

using pics::Cell;
using pics::CellUse;
using pics::Picture;
using pics::PictureKind;
using pics::RgbImage;

// Every path is resolved under the game folder fixed at build time, so the tests read the
// generated files where they lie.
std::string GamePath(const std::string& file) { return std::string(VORTELLA_GAME_DIR) + "/" + file; }

// A missing or unreadable file gives an empty vector, which ReadDds then rejects as too short.
std::vector<uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Little-endian read of four bytes from `at`, so the caller must keep at+3 in range; the top byte
// is widened to uint32_t first so shifting it by 24 cannot overflow a signed int.
uint32_t U32(const std::vector<uint8_t>& v, size_t at) {
  return v[at] | v[at + 1] << 8 | v[at + 2] << 16 | uint32_t(v[at + 3]) << 24;
}

// Header check for the one DDS picture; fills `img` with its colours when it is well-formed.
::testing::AssertionResult ReadDds(const std::string& path, RgbImage& img) {
  // The 4-byte magic plus the 124-byte header make the 128 bytes that come before the pixels.
  std::vector<uint8_t> v = ReadAll(path);
  if (v.size() < 128) return ::testing::AssertionFailure() << "too short";
  if (std::string(v.begin(), v.begin() + 4) != "DDS ") return ::testing::AssertionFailure() << "bad magic";
  if (U32(v, 4) != 124) return ::testing::AssertionFailure() << "header size " << U32(v, 4);
  const uint32_t flags = U32(v, 8), h = U32(v, 12), w = U32(v, 16), pitch = U32(v, 20);
  // All bits of the mask must be set; any other flag bits are allowed.
  if ((flags & 0x100F) != 0x100F) return ::testing::AssertionFailure() << "flags " << flags;
  // Rows must be packed at 4 bytes a pixel with no padding, so pixel i sits at 128 + 4*i; a
  // 3-pixel-wide picture needs a pitch of 12.
  if (pitch != w * 4) return ::testing::AssertionFailure() << "pitch " << pitch;
  if (U32(v, 76) != 32 || U32(v, 80) != 0x41 || U32(v, 88) != 32)
    return ::testing::AssertionFailure() << "pixel format is not 32-bit RGB with alpha";
  if (U32(v, 92) != 0x00FF0000 || U32(v, 96) != 0x0000FF00 || U32(v, 100) != 0x000000FF || U32(v, 104) != 0xFF000000)
    return ::testing::AssertionFailure() << "channel masks";
  if (U32(v, 108) != 0x1000) return ::testing::AssertionFailure() << "caps";
  // Widening pitch to size_t keeps pitch*h from wrapping in 32 bits before the size comparison.
  if (v.size() < 128 + size_t(pitch) * h) return ::testing::AssertionFailure() << "truncated";
  img = RgbImage(int(w), int(h));
  // With those masks each stored pixel is B,G,R,A in memory; it is copied out as R,G,B, and the
  // first pixel whose alpha is not 255 fails the whole load.
  for (uint32_t i = 0; i < w * h; ++i) {
    const uint8_t* px = &v[128 + i * 4];
    if (px[3] != 255) return ::testing::AssertionFailure() << "pixel " << i << " is not opaque";
    img.rgb[i * 3] = px[2];
    img.rgb[i * 3 + 1] = px[1];
    img.rgb[i * 3 + 2] = px[0];
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult Load(const Picture& p, RgbImage& img) {
  // Only SpriteDds pictures use the reader above; every other kind goes through ReadBmp, and its
  // reason text becomes the failure message.
  if (p.kind == PictureKind::SpriteDds) return ReadDds(GamePath(p.file), img);
  std::string why;
  if (!pics::ReadBmp(GamePath(p.file), img, &why)) return ::testing::AssertionFailure() << why;
  return ::testing::AssertionSuccess();
}

// One instance per entry of pics::PictureTable(), so each file passes or fails on its own.
class PictureFile : public ::testing::TestWithParam<Picture> {};

// Drops the first four characters of the path and turns every non-alphanumeric character into an
// underscore, because GoogleTest names allow only letters, digits and underscores:
// "Gra/haikei5_2.bmp" becomes "haikei5_2_bmp".
std::string NameOf(const ::testing::TestParamInfo<Picture>& info) {
  std::string n;
  for (char c : info.param.file.substr(4))
    n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  return n;
}

TEST_P(PictureFile, IsWellFormedAndLargeEnoughForItsCells) {
  const Picture& p = GetParam();
  RgbImage img;
  ASSERT_TRUE(Load(p, img)) << p.file;
  // A picture may be larger than its cells need, except for the ones listed below.
  EXPECT_GE(img.width, p.NeededWidth()) << p.file;
  EXPECT_GE(img.height, p.NeededHeight()) << p.file;
  // Stage backgrounds match by substring, the other whole-screen pictures by exact path.
  if (p.file.find("haikei") != std::string::npos || p.file == "Gra/yokowaku.bmp" ||
      p.file == "Gra/titleback.bmp" || p.file == "Gra/GameOver.bmp" || p.file == "Gra/SelectBack.bmp" ||
      p.file == "Gra/RankingBack.bmp" || p.file == "Gra/EntryBack.bmp") {
    // drawn whole: the size is exact
    EXPECT_EQ(img.width, p.NeededWidth()) << p.file;
    EXPECT_EQ(img.height, p.NeededHeight()) << p.file;
  }
}

TEST_P(PictureFile, CellsHoldWhatTheGameDraws) {
  const Picture& p = GetParam();
  RgbImage img;
  ASSERT_TRUE(Load(p, img)) << p.file;
  // ASSERT, not EXPECT, because the cell loop reads pixels through img.At and would run off a
  // smaller image.
  ASSERT_GE(img.width, p.NeededWidth());
  ASSERT_GE(img.height, p.NeededHeight());
  // Opaque pictures have no key colour, so for them emptiness is judged by the count of distinct
  // colours instead of by key pixels.
  const bool keyed = p.kind != PictureKind::Opaque;
  for (const Cell& c : p.cells) {
    const pics::Rect& r = c.rect;
    // key counts the pixels IsKey reports, and colours gathers each distinct RGB value packed as
    // 0xRRGGBB.
    long area = long(r.w()) * r.h(), key = 0;
    std::set<uint32_t> colours;
    for (int y = r.t; y < r.b; ++y)
      for (int x = r.l; x < r.r; ++x) {
        const uint8_t* px = img.At(x, y);
        key += img.IsKey(x, y);
        colours.insert(uint32_t(px[0]) << 16 | px[1] << 8 | px[2]);
      }
    const std::string where = p.file + " cell " + c.name;
    switch (c.use) {
      case CellUse::Shown:
        // The non-key count must reach 1.5% of the area or 150 pixels, whichever is smaller: a
        // 100x100 cell needs 150, a 20x20 cell needs 6.
        if (keyed)
          EXPECT_GE(area - key, std::min(0.015 * area, 150.0)) << where << " is nearly empty";
        else
          EXPECT_GT(colours.size(), 8u) << where << " is flat";
        break;
      case CellUse::Hollow: {
        EXPECT_GE(area - key, std::min(0.015 * area, 150.0)) << where << " is nearly empty";
        // The centre box reaches an eighth of the size either side and includes both ends, so a
        // 64x64 cell at the origin checks x and y from 24 to 40, a 17x17 square that must all be
        // key.
        const int cx = (r.l + r.r) / 2, cy = (r.t + r.b) / 2, hw = r.w() / 8, hh = r.h() / 8;
        for (int y = cy - hh; y <= cy + hh; ++y)
          for (int x = cx - hw; x <= cx + hw; ++x) ASSERT_TRUE(img.IsKey(x, y)) << where << " is not hollow";
        break;
      }
      case CellUse::Filled:
        EXPECT_EQ(key, 0) << where << " has see-through pixels";
        break;
      case CellUse::Solid:
        // One colour and no key pixels together mean the single colour is not the key colour.
        EXPECT_EQ(colours.size(), 1u) << where << " is not one colour";
        EXPECT_EQ(key, 0) << where << " is black";
        break;
      case CellUse::KeepBlack:
        // Every pixel of the cell must be key.
        EXPECT_EQ(key, area) << where << " must stay black";
        break;
      // Sparse cells get no content check, only the bounded reads above.
      case CellUse::Sparse:
        break;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Gra, PictureFile, ::testing::ValuesIn(pics::PictureTable()), NameOf);

TEST(PictureTable, ListsEveryFileTheGameLoads) {
  std::set<std::string> files;
  for (const Picture& p : pics::PictureTable()) {
    // insert returns false in second for a repeat, so each duplicate is reported by its name.
    EXPECT_TRUE(files.insert(p.file).second) << p.file << " listed twice";
    // The table's own declared size must cover its cells, apart from what the files on disk hold.
    EXPECT_GE(p.width, p.NeededWidth()) << p.file;
    EXPECT_GE(p.height, p.NeededHeight()) << p.file;
  }
  EXPECT_EQ(files.size(), 42u);  // the game's 40, the start-up question's and the options screen's
  for (const char* f : {"Gra/Rogo.bmp", "Gra/EnemyBurst.dds", "Gra/haikei5_2.bmp", "Gra/StaffRoll.bmp", "Gra/jiki.bmp",
                        "Gra/Startup.bmp", "Gra/Options.bmp"})
    EXPECT_EQ(files.count(f), 1u) << f;
}

// The start-up question is lettered in Japanese: the generator must find a face with those glyphs.
TEST(PictureTable, JapaneseFaceForTheStartupQuestionIsInstalled) { EXPECT_TRUE(pics::JapaneseFontReady()); }

// Stretched cells sit in unused space: the colour continues a little past the cell so filtering
// at the edges cannot pull in black.
TEST(PictureCells, StretchedCellsBleedIntoTheirSurroundings) {
  // bleed is the width of the ring checked around each cell.
  struct Case { const char* file; const char* cell; int bleed; };
  const Case cases[] = {{"Gra/Title.bmp", "flash", 2}, {"Gra/S_004.bmp", "coverBlock", 2},
                        {"Gra/S_004.bmp", "scanPixel", 2}, {"Gra/BossName.bmp", "dot", 2},
                        {"Gra/Score.bmp", "curtain", 3}};
  for (const Case& c : cases) {
    const Picture& p = pics::PictureOf(c.file);
    RgbImage img;
    ASSERT_TRUE(Load(p, img)) << c.file;
    const pics::Rect r = p.At(c.cell).rect;
    // The cell's top-left pixel is the reference: every pixel in the cell and in the ring around
    // it, clipped to the image, must match it in all three channels.
    const uint8_t* inside = img.At(r.l, r.t);
    for (int y = std::max(0, r.t - c.bleed); y < std::min(img.height, r.b + c.bleed); ++y)
      for (int x = std::max(0, r.l - c.bleed); x < std::min(img.width, r.r + c.bleed); ++x)
        ASSERT_TRUE(std::equal(inside, inside + 3, img.At(x, y))) << c.file << " " << c.cell << " at " << x << "," << y;
  }
}

// The two pictures of a stage scroll in a loop: N_2 above N_1, and N_1 above N_2 when it comes round.
TEST(Backgrounds, EachStagePairJoinsWithoutASeamInBothOrders) {
  // Mean absolute difference per channel between row ya of a and row yb of b on a 0 to 255 scale;
  // it walks a.width columns, so b must be at least that wide, which the width check below
  // ensures.
  auto rowDiff = [](const RgbImage& a, int ya, const RgbImage& b, int yb) {
    double sum = 0;
    for (int x = 0; x < a.width; ++x)
      for (int k = 0; k < 3; ++k) sum += std::abs(int(a.At(x, ya)[k]) - int(b.At(x, yb)[k]));
    return sum / (a.width * 3);
  };
  for (int s = 1; s <= 5; ++s) {
    RgbImage one, two;
    const std::string base = "Gra/haikei" + std::to_string(s);
    ASSERT_TRUE(pics::ReadBmp(GamePath(base + "_1.bmp"), one));
    ASSERT_TRUE(pics::ReadBmp(GamePath(base + "_2.bmp"), two));
    ASSERT_EQ(one.width, two.width);
    // no rougher than the roughest step between neighbouring rows inside the pictures
    double inside = 0;
    // The roughest step between neighbouring rows in either picture sets the scale for the joins.
    for (int y = 0; y + 1 < one.height; ++y)
      inside = std::max({inside, rowDiff(one, y, one, y + 1), rowDiff(two, y, two, y + 1)});
    // The floor of 6 keeps the limit from shrinking toward zero for very smooth pictures;
    // otherwise it is 10% above the roughest inner step, so an inner step of 10 allows 11 at the
    // join.
    const double limit = std::max(6.0, 1.1 * inside);
    EXPECT_LE(rowDiff(two, two.height - 1, one, 0), limit) << "stage " << s << ": layer 2 onto layer 1";
    EXPECT_LE(rowDiff(one, one.height - 1, two, 0), limit) << "stage " << s << ": layer 1 onto layer 2";
    // and the two are not one picture twice
    EXPECT_GT(rowDiff(one, 240, two, 240), 1.0) << "stage " << s;
  }
}

// The side frame hides everything outside the play field and lets the play field show through.
TEST(SideFrame, PlayFieldIsOpenAndTheSidesAreClosed) {
  RgbImage img;
  ASSERT_TRUE(pics::ReadBmp(GamePath("Gra/yokowaku.bmp"), img));
  // Only the width is asserted, while the loop reads 480 rows, so the picture must be at least
  // that tall.
  ASSERT_EQ(img.width, 640);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // Columns 120 to 519 form the 400-pixel play field: each pixel there must be key and each
      // pixel outside it must not.
      const bool field = x >= 120 && x < 520;
      ASSERT_EQ(img.IsKey(x, y), field) << x << "," << y;
    }
}

}  // namespace
