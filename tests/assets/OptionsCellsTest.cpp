// The options screen draws the cells of Gra/Options.bmp where the generator put them, and its font
// has a glyph in every cell it reads.
#include <gtest/gtest.h>

#include <string>

#include "BmpFile.h"
#include "PictureCells.h"
#include "screens/OptionsScreen.h"

namespace {

TEST(OptionsCells, TheScreenAndThePictureAgree) {
  const pics::Picture& p = pics::PictureOf("Gra/Options.bmp");
  for (const OptionsCell& c : OptionsCells()) {
    const pics::Cell* cell = p.Find(c.name);
    ASSERT_NE(cell, nullptr) << c.name;
    EXPECT_EQ(c.rect.left, cell->rect.l) << c.name;
    EXPECT_EQ(c.rect.top, cell->rect.t) << c.name;
    EXPECT_EQ(c.rect.right, cell->rect.r) << c.name;
    EXPECT_EQ(c.rect.bottom, cell->rect.b) << c.name;
  }
  EXPECT_EQ(OptionsCells().size(), p.cells.size());
}

TEST(OptionsCells, EveryLetterTheScreenWritesHasInk) {
  pics::RgbImage img;
  ASSERT_TRUE(pics::ReadBmp(std::string(VORTELLA_GAME_DIR) + "/Gra/Options.bmp", img));
  // every printable glyph of both fonts, cut out of the draws that write it
  std::string all;
  for (char c = 33; c < 127; ++c) all += c;
  for (bool small : {false, true}) {
    std::vector<DrawCmd> draws;
    DrawOptionsText(draws, 1, small, all, 0, 0, kWhite);
    ASSERT_EQ(draws.size(), all.size());
    for (const DrawCmd& d : draws) {
      ASSERT_LE(d.src.right, img.width);
      ASSERT_LE(d.src.bottom, img.height);
      int ink = 0;
      for (int y = d.src.top; y < d.src.bottom; ++y)
        for (int x = d.src.left; x < d.src.right; ++x) ink += !img.IsKey(x, y);
      EXPECT_GT(ink, 2) << (small ? "small " : "") << "glyph at " << d.src.left << "," << d.src.top;
    }
  }
}

}  // namespace
