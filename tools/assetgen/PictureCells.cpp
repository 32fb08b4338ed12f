/*
 * Holds the fixed table of picture files: for each one, its path, kind, pixel size and a list of
 * named rectangles, each with a use flag. Build assembles every entry once through a chaining
 * Builder, and PictureTable keeps the result in a function-local static that all lookups share.
 * PictureOf finds a picture by its full path and At finds a cell by name. Both print the missing
 * name and abort, so a misspelt name stops the run instead of yielding a null. NeededWidth and
 * NeededHeight report the furthest right and bottom edges the cells reach.
 */
#include "PictureCells.h"

#include <cstdio>
#include <cstdlib>

namespace pics {
namespace {

using U = CellUse;

// Wraps one Picture under construction. Callers chain C calls and then copy out `p`. Cells keep
// the order they were added, and Find returns the first match, so a repeated name would hide the
// later cell.
struct Builder {
  Picture p;
  Builder(const char* file, PictureKind kind, int w, int h) {
    p.file = file;
    p.kind = kind;
    p.width = w;
    p.height = h;
  }
  // Edges are left, top, right and bottom, with right and bottom lying just past the last pixel. A
  // 640×480 "whole" cell is 0, 0, 640, 480, and NeededWidth reads 640 from it. Uses default to
  // Shown.
  Builder& C(const std::string& name, int l, int t, int r, int b, U use = U::Shown) {
    p.cells.push_back({name, {l, t, r, b}, use});
    return *this;
  }
};

// N("stripe", 3) gives "stripe3" with no zero padding. The enemy sheets below use snprintf with
// %02d, or the base "type0", where two digits are wanted.
std::string N(const char* base, int i) { return std::string(base) + std::to_string(i); }

// Pictures are appended in a fixed order. PictureOf scans them in that order, so if two entries
// share a path, the first wins.
std::vector<Picture> Build() {
  std::vector<Picture> all;
  const auto S = PictureKind::Sprite;
  const auto O = PictureKind::Opaque;

  {  // studio logo, laid out in screen coordinates
    Builder b("Gra/Rogo.bmp", O, 640, 480);
    // Ten adjacent stripes, each 10 px tall. Stripe i spans y 200 + 10i to 210 + 10i, so stripe 9
    // ends at 300.
    for (int i = 0; i < 10; ++i) b.C(N("stripe", i), 130, 200 + 10 * i, 500, 210 + 10 * i);
    all.push_back(b.p);
  }
  {
    // wider than the game's cells need: the controls legend spans the screen in the unused top rows
    Builder b("Gra/Title.bmp", S, 640, 320);
    b.C("prompt", 0, 210, 340, 230)
        .C("cursorLeft", 0, 230, 190, 250)
        .C("cursorRight", 190, 230, 380, 250)
        .C("item0", 0, 250, 80, 270)
        .C("item1", 0, 270, 110, 290)
        .C("item2", 0, 290, 60, 310)
        .C("flash", 0, 315, 5, 320, U::Solid)
        .C("line", 0, 315, 1, 316, U::Solid)
        .C("legend", 0, 0, 640, 22);
    all.push_back(b.p);
  }
  // A temporary Builder with one chained cell. `.p` copies the finished picture out before the
  // temporary is destroyed.
  all.push_back(Builder("Gra/titleback.bmp", O, 640, 480).C("whole", 0, 0, 640, 480).p);
  {
    Builder b("Gra/S_004.bmp", S, 1024, 640);
    b.C("stripeLeft", 0, 0, 40, 480)
        .C("stripeRight", 40, 0, 80, 480)
        .C("titleShip0", 85, 0, 320, 35)
        .C("titleShip1", 85, 40, 320, 75)
        .C("titleStyle0", 85, 80, 320, 115)
        .C("titleStyle1", 85, 120, 320, 155)
        .C("panelShip0", 85, 160, 320, 335)
        .C("panelShip1", 85, 340, 320, 520)
        .C("panelStyle0", 330, 0, 560, 175)
        .C("panelStyle1", 330, 180, 560, 352)
        .C("pictureShip0", 600, 0, 780, 210)
        .C("pictureShip1", 600, 230, 780, 440)
        .C("pictureStyle0", 800, 0, 980, 210)
        .C("pictureStyle1", 800, 230, 980, 440)
        .C("rowCursor", 330, 360, 512, 570, U::Hollow)
        .C("arrowRight", 24, 510, 48, 540)
        .C("arrowLeft", 0, 510, 24, 540)
        .C("coverBlock", 0, 550, 10, 560, U::Solid)
        .C("scanPixel", 0, 600, 1, 601, U::Solid)
        .C("question", 520, 450, 565, 470)
        .C("yes", 520, 470, 565, 490)
        .C("slash", 565, 470, 585, 490)
        .C("no", 585, 470, 620, 490)
        // the first wipe of a panel shows six more columns
        .C("gapShip0", 320, 160, 326, 335, U::KeepBlack)
        .C("gapShip1", 320, 340, 326, 520, U::KeepBlack)
        .C("gapStyle0", 560, 0, 566, 175, U::KeepBlack)
        .C("gapStyle1", 560, 180, 566, 352, U::KeepBlack);
    all.push_back(b.p);
  }
  all.push_back(Builder("Gra/SelectBack.bmp", S, 640, 480).C("whole", 0, 0, 640, 480).p);
  {
    Builder b("Gra/Ready.bmp", S, 400, 120);
    b.C("ready", 0, 0, 200, 40).C("stage", 0, 40, 70, 70).C("bar", 0, 70, 200, 80);
    b.C("number1", 0, 80, 30, 120).C("number2", 30, 80, 60, 120).C("number3", 60, 80, 90, 120);
    b.C("number4", 90, 80, 120, 120).C("number5", 120, 80, 200, 120);
    // name1 to name5 stack 20 px apart in x 200 to 400. name5 ends at y 100, where the shutter
    // cell begins.
    for (int i = 0; i < 5; ++i) b.C(N("name", i + 1), 200, 20 * i, 400, 20 * i + 20);
    b.C("shutter", 200, 100, 400, 120, U::Filled);
    all.push_back(b.p);
  }
  {
    Builder b("Gra/yokowaku.bmp", S, 640, 480);
    b.C("sideLeft", 0, 0, 120, 480, U::Filled)
        .C("sideRight", 520, 0, 640, 480, U::Filled)
        .C("playField", 120, 0, 520, 480, U::KeepBlack);
    all.push_back(b.p);
  }
  {
    Builder b("Gra/Side.bmp", S, 500, 530);
    b.C("styleLabel0", 0, 0, 100, 30).C("styleLabel1", 0, 30, 100, 60);
    b.C("shipLabel0", 100, 0, 200, 30).C("shipLabel1", 100, 30, 200, 60);
    b.C("lamp0", 200, 0, 300, 25).C("lamp1", 200, 25, 300, 50);
    b.C("lamp2", 200, 50, 300, 75).C("lamp3", 200, 75, 300, 100);
    b.C("shipIcon0", 200, 100, 230, 135).C("shipIcon1", 230, 100, 260, 135);
    b.C("chainCaption", 300, 0, 400, 40).C("chainBackdrop", 300, 40, 500, 100);
    b.C("stylePicture0", 200, 150, 300, 270).C("stylePicture1", 200, 280, 300, 400);
    b.C("shipPicture0", 320, 150, 420, 270).C("shipPicture1", 320, 280, 420, 400);
    for (int d = 0; d < 10; ++d) b.C(N("smallDigit", d), 20 * d, 190, 20 * d + 20, 220);
    for (int d = 0; d < 10; ++d) b.C(N("numberDigit", d), 20 * d, 240, 20 * d + 20, 265);
    b.C("stagePicture1", 0, 270, 100, 400).C("stagePicture2", 100, 270, 200, 400);
    b.C("stagePicture3", 0, 400, 100, 530).C("stagePicture4", 100, 400, 200, 530);
    b.C("stagePicture5", 200, 400, 300, 530);
    b.C("slashFrame", 0, 100, 190, 130).C("slashFill0", 0, 130, 190, 160).C("slashFill1", 0, 160, 190, 190);
    all.push_back(b.p);
  }
  // Ten backgrounds, haikei1_1.bmp through haikei5_2.bmp. Each is built by hand rather than
  // through Builder, with the same single full-size Shown cell.
  for (int s = 1; s <= 5; ++s)
    for (int l = 1; l <= 2; ++l) {
      std::string f = "Gra/haikei" + std::to_string(s) + "_" + std::to_string(l) + ".bmp";
      Picture p;
      p.file = f;
      p.kind = O;
      p.width = 400;
      p.height = 480;
      p.cells.push_back({"whole", {0, 0, 400, 480}, U::Shown});
      all.push_back(p);
    }
  {
    Builder b("Gra/BossName.bmp", S, 450, 390);
    b.C("band", 0, 40, 400, 125)
        .C("warning", 0, 350, 280, 390)
        .C("approaching", 0, 0, 120, 25)
        .C("dot", 200, 0, 210, 10, U::Solid)
        .C("name1", 200, 125, 380, 180)
        .C("name2", 0, 125, 200, 180)
        .C("name3", 270, 180, 450, 240)
        .C("name4ship0", 0, 240, 350, 290)
        .C("name4ship1", 0, 290, 350, 340)
        .C("name5", 0, 180, 270, 240)
        // the running dots show through these rows of the band
        .C("dotChannelTop", 0, 45, 400, 55, U::KeepBlack)
        .C("dotChannelBottom", 0, 110, 400, 120, U::KeepBlack);
    all.push_back(b.p);
  }
  {
    Builder b("Gra/Continue.bmp", S, 640, 480);
    b.C("title", 0, 0, 410, 110).C("cursorBar", 410, 0, 640, 40).C("yes", 410, 40, 500, 80);
    b.C("no", 500, 40, 570, 80).C("picture", 0, 120, 280, 420);
    all.push_back(b.p);
  }
  all.push_back(Builder("Gra/GameOver.bmp", S, 640, 480).C("whole", 0, 0, 640, 480, U::Sparse).p);
  {
    Builder b("Gra/jiki.bmp", S, 384, 604);
    const char* bank[3] = {"Left", "Level", "Right"};
    for (int ship = 0; ship < 2; ++ship)
      for (int tr = 0; tr < 2; ++tr)
        for (int k = 0; k < 3; ++k) {
          // Three 64 px bank frames per trance state, with the trance set 192 px to the right and
          // ship 1 70 px lower. For example, "ship1TranceRight" has tr 1 and k 2, giving x 320 to
          // 384 and y 70 to 134; 384 is the sheet's width.
          int x = 192 * tr + 64 * k, y = 70 * ship;
          b.C("ship" + std::to_string(ship) + (tr ? "Trance" : "") + bank[k], x, y, x + 64, y + 64);
        }
    // Flame rows are 64 px apart. The last row, 540 to 604, meets the sheet's height of 604. Names
    // run as "flame0Up0".
    const int rows[6] = {220, 284, 348, 412, 476, 540};
    const char* rowName[6] = {"Up", "Right", "Left", "Down", "DownRight", "DownLeft"};
    for (int ship = 0; ship < 2; ++ship)
      for (int r = 0; r < 6; ++r)
        for (int k = 0; k < 3; ++k) {
          int x = 192 * ship + 64 * k;
          b.C("flame" + std::to_string(ship) + rowName[r] + std::to_string(k), x, rows[r], x + 64,
              rows[r] + 64);
        }
    b.C("shot", 0, 140, 18, 171).C("bombFlash", 20, 140, 120, 212, U::Filled);
    all.push_back(b.p);
  }
  // Bit and Bit2 get identical layouts. Frames 0 to 6 fill the top row, and frames 7 to 12 sit 128
  // px lower with k = i - 7. Each right cell lies 256 px below its left one. Frame 6 ends at x 896
  // and frame 12's right cell at y 512, the sheet's size.
  for (const char* f : {"Gra/Bit.bmp", "Gra/Bit2.bmp"}) {
    Builder b(f, S, 896, 512);
    for (int i = 0; i < 13; ++i) {
      int k = i <= 6 ? i : i - 7, r = i <= 6 ? 0 : 128;
      b.C(N("left", i), 128 * k, r, 128 * k + 128, r + 128);
      b.C(N("right", i), 128 * k, r + 256, 128 * k + 128, r + 384);
    }
    all.push_back(b.p);
  }
  {
    Builder b("Gra/Gauge.bmp", S, 380, 230);
    b.C("powerFrame", 0, 0, 180, 25)
        .C("powerBacking1", 0, 25, 180, 50)
        .C("powerBacking2", 0, 50, 180, 75)
        .C("pip", 0, 75, 15, 90)
        .C("pipTrance", 20, 75, 35, 90)
        .C("chainBar", 0, 90, 101, 100)
        .C("chainFrame", 0, 100, 101, 110)
        .C("chainGlow", 0, 110, 101, 120)
        .C("bossFrame", 0, 130, 380, 180)
        .C("bossBar", 0, 179, 360, 230)
        .C("bossSharedRow", 0, 179, 380, 180, U::KeepBlack);
    all.push_back(b.p);
  }
  {
    Builder b("Gra/Blast.bmp", S, 384, 256);
    const char* names[6] = {"ringA", "ringB", "ringC", "ringAB", "ringAC", "ringBC"};
    for (int i = 0; i < 6; ++i) {
      // A 3×2 grid of 128 px cells. Ring 4, "ringAC", lands at x 128, y 128.
      int x = 128 * (i % 3), y = 128 * (i / 3);
      b.C(names[i], x, y, x + 128, y + 128, U::Hollow);
    }
    all.push_back(b.p);
  }
  all.push_back(Builder("Gra/Lock.bmp", S, 128, 64)
                    .C("lockReady", 0, 0, 64, 64, U::Hollow)
                    .C("lockOneMark", 64, 0, 128, 64, U::Hollow)
                    .p);
  {
    Builder b("Gra/RoboBurst.bmp", S, 640, 512);
    for (int i = 0; i < 16; ++i) {
      // Five columns, so frame 15 falls at x 0, y 384, alone in the fourth row. That row ends at
      // 512, the sheet's height. Only that last frame is Sparse.
      int x = 128 * (i % 5), y = 128 * (i / 5);
      b.C(N("frame", i), x, y, x + 128, y + 128, i == 15 ? U::Sparse : U::Shown);
    }
    all.push_back(b.p);
  }
  {
    Builder b("Gra/EnemyBurst.dds", PictureKind::SpriteDds, 640, 128);
    for (int i = 0; i < 16; ++i) {
      // Ten 64 px columns, so frame 15 sits at x 320, y 64 in the second row.
      int x = 64 * (i % 10), y = 64 * (i / 10);
      b.C(N("frame", i), x, y, x + 64, y + 64, i == 15 ? U::Sparse : U::Shown);
    }
    all.push_back(b.p);
  }
  {
    Builder b("Gra/SEnemy1.bmp", S, 320, 132);
    // body cells of the 25 small types; 03/04 and 13/14 share a picture
    const int cells[25][4] = {
        {0, 0, 31, 31},     {33, 0, 64, 32},    {64, 0, 96, 32},     {64, 0, 96, 32},
        {128, 0, 160, 32},  {160, 0, 192, 32},  {192, 0, 224, 32},   {224, 0, 256, 32},
        {256, 0, 288, 32},  {288, 0, 320, 32},  {0, 32, 32, 64},     {33, 32, 64, 64},
        {64, 32, 96, 64},   {64, 32, 96, 64},   {128, 32, 160, 64},  {160, 32, 192, 64},
        {192, 32, 224, 64}, {224, 32, 256, 64}, {256, 32, 288, 64},  {288, 32, 320, 64},
        {0, 100, 32, 132},  {32, 100, 64, 132}, {64, 100, 96, 132},  {96, 100, 128, 132},
        {128, 100, 160, 132}};
    // Produces "type01" to "type25". Table rows 3 and 4, and rows 13 and 14, hold the same
    // rectangle, so those type pairs resolve to one picture.
    for (int i = 0; i < 25; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "type%02d", i + 1);
      b.C(name, cells[i][0], cells[i][1], cells[i][2], cells[i][3]);
    }
    b.C("bulletA", 0, 64, 16, 80).C("bulletB", 16, 64, 32, 80);
    all.push_back(b.p);
  }
  {
    Builder b("Gra/MEnemy1.bmp", S, 554, 156);
    const int cells[15][4] = {
        {0, 0, 64, 63},      {70, 0, 134, 64},    {140, 0, 204, 64},  {210, 0, 274, 64},
        {280, 0, 344, 64},   {350, 0, 414, 64},   {420, 0, 484, 64},  {490, 0, 554, 64},
        {0, 0, 64, 64},      {0, 64, 64, 128},    {70, 70, 134, 134}, {140, 70, 204, 134},
        {210, 70, 274, 134}, {280, 70, 344, 134}, {350, 70, 414, 134}};
    for (int i = 0; i < 15; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "type%02d", i + 1);
      b.C(name, cells[i][0], cells[i][1], cells[i][2], cells[i][3]);
    }
    b.C("bullet", 0, 140, 16, 156).C("bulletStill", 16, 140, 32, 156);
    all.push_back(b.p);
  }
  {
    Builder b("Gra/LEnemy1.bmp", S, 640, 144);
    // The base "type0" makes N produce "type01" to "type05", matching the two-digit names of the
    // other enemy sheets.
    for (int i = 0; i < 5; ++i) b.C(N("type0", i + 1), 128 * i, 0, 128 * i + 128, 128);
    b.C("bullet", 0, 128, 16, 144).C("bulletStill", 32, 128, 48, 144);
    all.push_back(b.p);
  }
  {
    Builder b("Gra/Boss1.bmp", S, 900, 600);
    b.C("boss1", 0, 0, 300, 300).C("boss2", 300, 0, 600, 300).C("boss3", 600, 0, 900, 300);
    b.C("boss5", 300, 300, 600, 600);
    b.C("boss4ship1Right", 0, 350, 100, 420).C("boss4ship1Level", 100, 350, 200, 420);
    b.C("boss4ship1Left", 200, 350, 300, 420);
    b.C("boss4ship0Right", 0, 420, 100, 490).C("boss4ship0Level", 100, 420, 200, 490);
    b.C("boss4ship0Left", 200, 420, 300, 490);
    b.C("satellite", 75, 300, 115, 340);
    b.C("bullet1", 0, 300, 16, 316).C("bullet1Cross", 0, 316, 16, 332).C("bullet1Twin", 0, 332, 16, 348);
    b.C("bullet2", 16, 300, 32, 316).C("bullet2Pair", 32, 300, 48, 316);
    b.C("needle", 0, 490, 10, 526).C("bullet5", 32, 315, 40, 330);
    // shared by boss 2's pair bullet and boss 5's bullet
    b.C("sharedRow", 32, 315, 40, 316, U::KeepBlack);
    all.push_back(b.p);
  }
  {
    Builder b("Gra/Score.bmp", S, 200, 188);
    b.C("ornament", 0, 0, 80, 50).C("scoreBox", 0, 100, 150, 130);
    for (int d = 0; d < 10; ++d) b.C(N("digit", d), 16 * d, 50, 16 * d + 16, 66);
    b.C("chainCaption", 0, 80, 90, 95).C("pause", 0, 140, 90, 156).C("curtain", 0, 160, 1, 161, U::Solid);
    b.C("resumeHint", 0, 168, 200, 186);  // under the pause label
    all.push_back(b.p);
  }
  {
    Builder b("Gra/Result.bmp", S, 480, 460);
    b.C("backdrop", 0, 430, 400, 460, U::Filled)
        .C("title", 0, 0, 420, 60)
        .C("bombRow", 0, 60, 350, 130)
        .C("lifeRow", 0, 130, 350, 200)
        .C("chainRow", 0, 200, 350, 270)
        .C("total", 350, 60, 480, 90)
        .C("totalFrame", 0, 270, 420, 370);
    for (int d = 0; d < 10; ++d) b.C(N("largeDigit", d), 40 * d, 370, 40 * d + 40, 400);
    for (int d = 0; d < 10; ++d) b.C(N("smallDigit", d), 20 * d, 400, 20 * d + 20, 430);
    all.push_back(b.p);
  }
  {
    // name glyphs: 0-25 are A-Z, 26-35 are 0-9
    Builder b("Gra/Ranking.bmp", S, 640, 320);
    for (int c = 0; c < 36; ++c) {
      // Sixteen 40×30 glyphs per row. Glyph 35 falls at x 120, y 60, so the three glyph rows end
      // at y 90, where the rank cells begin.
      int x = 40 * (c % 16), y = 30 * (c / 16);
      b.C(N("glyph", c), x, y, x + 40, y + 30);
    }
    // Rank i + 1 starts one 80 px slot in, so rank1 covers x 80 to 160 and rank5 covers x 400 to
    // 480.
    for (int i = 0; i < 5; ++i) b.C(N("rank", i + 1), 80 * (i + 1), 90, 80 * (i + 2), 130);
    b.C("charCursor", 0, 90, 80, 250, U::Hollow)
        .C("closeTop", 0, 250, 640, 285)
        .C("closeBottom", 0, 285, 640, 320)
        .C("divider", 80, 130, 540, 135)
        .C("rowIcon", 440, 60, 465, 85)
        .C("selectMark", 480, 60, 500, 75)
        .C("maxLabel", 520, 60, 560, 85)
        .C("sumLabel", 560, 60, 600, 85)
        .C("bottomBar", 280, 135, 560, 180)
        .C("header", 80, 180, 400, 200)
        .C("footerA", 480, 90, 590, 110)
        .C("footerB", 80, 140, 260, 180)
        .C("styleLabel0", 160, 60, 240, 80)
        .C("styleLabel1", 400, 60, 440, 80)
        .C("shipLabel0", 240, 60, 320, 80)
        .C("shipLabel1", 320, 60, 400, 80);
    all.push_back(b.p);
  }
  all.push_back(Builder("Gra/RankingBack.bmp", S, 640, 480).C("whole", 0, 0, 640, 480).p);
  all.push_back(Builder("Gra/EntryBack.bmp", S, 640, 480).C("whole", 0, 0, 640, 480).p);
  all.push_back(
      Builder("Gra/Chara.bmp", S, 300, 480).C("style1", 0, 0, 150, 480).C("style0", 150, 0, 300, 480).p);
  {
    Builder b("Gra/StaffRoll.bmp", S, 560, 300);
    b.C("heading1", 8, 0, 90, 30).C("heading2", 260, 0, 440, 30).C("heading3", 100, 0, 260, 30);
    b.C("heading4", 8, 34, 180, 60).C("heading5", 235, 34, 420, 60);
    b.C("line6", 8, 72, 264, 88).C("line7", 294, 72, 554, 88).C("line8", 7, 98, 158, 114);
    b.C("line9", 184, 98, 466, 114).C("line10", 6, 124, 158, 140).C("line11", 184, 124, 352, 140);
    b.C("line12", 366, 124, 500, 140);
    b.C("nameA", 180, 150, 350, 190).C("nameB", 352, 150, 512, 190).C("nameC", 0, 150, 180, 190);
    b.C("large16", 294, 190, 530, 232).C("large17", 0, 190, 130, 232).C("large18", 150, 190, 280, 232);
    b.C("closing", 0, 250, 500, 300);
    all.push_back(b.p);
  }
  {  // the start-up question, drawn by the platform before the game starts
    Builder b("Gra/Startup.bmp", S, 640, 300);
    b.C("question", 0, 0, 640, 150);
    b.C("yes", 0, 150, 180, 210).C("no", 180, 150, 360, 210);
    b.C("yesLit", 0, 210, 180, 270).C("noLit", 180, 210, 360, 270);
    b.C("hint", 0, 270, 640, 296);
    all.push_back(b.p);
  }
  {  // the options screen, drawn by the platform over the game: panels, captions, labels and two fonts
    Builder b("Gra/Options.bmp", S, 640, 912);
    b.C("panel", 0, 0, 600, 440).C("dim", 612, 4, 620, 12, U::Solid);
    b.C("barOn", 604, 20, 620, 40).C("barOff", 622, 20, 638, 40);
    b.C("rowLit", 0, 440, 580, 468);
    b.C("slot", 0, 470, 92, 494).C("slotLit", 96, 470, 188, 494).C("slotWait", 192, 470, 284, 494);
    b.C("title", 290, 470, 490, 506);
    b.C("pageKeys", 0, 508, 280, 534).C("pageOther", 290, 508, 570, 534);
    b.C("hintRows", 0, 536, 560, 558).C("hintKeys", 0, 560, 560, 582).C("hintWait", 0, 584, 560, 606);
    for (int i = 0; i < 21; ++i) {
      // Three 200 px columns on a 210 px pitch and 24 px rows from y 610. Entry 20 lands at x 420,
      // y 754 to 778, clear of the font cell at 780. Entries 0 to 18 are "row0" to "row18"; the
      // last two are the headings.
      const int l = 210 * (i % 3), t = 610 + 24 * (i / 3);
      b.C(i < 19 ? N("row", i) : i == 19 ? "headKeys" : "headPads", l, t, l + 200, t + 24);
    }
    b.C("font", 0, 780, 160, 888).C("fontSmall", 170, 780, 282, 864);
    b.C("notePanel", 0, 888, 560, 912);
    all.push_back(b.p);
  }
  return all;
}

}  // namespace

// Returns the largest right edge, or 0 for a picture with no cells. Set against `width`, it shows
// whether every cell fits inside the picture.
int Picture::NeededWidth() const {
  int w = 0;
  for (const Cell& c : cells) w = c.rect.r > w ? c.rect.r : w;
  return w;
}

// As NeededWidth, but over bottom edges.
int Picture::NeededHeight() const {
  int h = 0;
  for (const Cell& c : cells) h = c.rect.b > h ? c.rect.b : h;
  return h;
}

// A linear scan by exact name. It returns the first match, or nullptr when none matches.
const Cell* Picture::Find(const std::string& name) const {
  for (const Cell& c : cells)
    if (c.name == name) return &c;
  return nullptr;
}

// The aborting form of Find, for cells the caller requires. The message names both the file and
// the missing cell before abort ends the process.
const Cell& Picture::At(const std::string& name) const {
  if (const Cell* c = Find(name)) return *c;
  std::fprintf(stderr, "assetgen: %s has no cell %s\n", file.c_str(), name.c_str());
  std::abort();
}

// The static is built on the first call and, by C++ rules, initialised once even under concurrent
// first calls. The returned reference then stays valid for the rest of the run.
const std::vector<Picture>& PictureTable() {
  static const std::vector<Picture> table = Build();
  return table;
}

// Matches the full stored path, such as "Gra/Title.bmp", by a linear scan. An unknown path prints
// its name and aborts rather than returning a reference to nothing.
const Picture& PictureOf(const std::string& file) {
  for (const Picture& p : PictureTable())
    if (p.file == file) return p;
  std::fprintf(stderr, "assetgen: no picture %s\n", file.c_str());
  std::abort();
}

}  // namespace pics
