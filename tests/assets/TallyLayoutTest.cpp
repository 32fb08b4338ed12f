// The stage-clear tally reads line by line: each row's label lies on the line of its own count and bonus,
// measured from a real tally's draws over the generated Result picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "BmpFile.h"
#include "TestFakes.h"

namespace {

struct Band {
  float top = 1e9f, bottom = -1e9f;
  void Add(float t, float b) { top = std::min(top, t), bottom = std::max(bottom, b); }
};

TEST(TallyLayout, EachLabelSitsOnItsNumbersLine) {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  game.keySound.InitKeyboard(true);
  game.keySound.InitSound(&sound);
  game.Load();
  StartStage(game, 1);
  // the stage is over: the ship has left the top, the tally runs; Z makes every row final at once
  game.readyScene.active = 0;
  game.player.lives = 2;
  game.player.bombs = 3;
  game.sidePanel.chainTotal = 123;
  game.player.clearState = 2;
  game.player.body.pos.y = -300.0f;
  for (int f = 0; f < 120 && !game.resultScene.chainDone; ++f) {
    Hold(game, {DIK_Z});
    game.RunFrame();
  }
  Hold(game, {});
  game.RunFrame();
  ASSERT_TRUE(game.resultScene.tallyActive && game.resultScene.chainDone);

  auto path = [&](int32_t id) { return id > 0 ? textures.loaded[id - 1] : std::string(); };
  pics::RgbImage result;
  ASSERT_TRUE(pics::ReadBmp(std::string(VORTELLA_GAME_DIR) + "/Gra/Result.bmp", result));

  const RECT rows[3] = {game.resultScene.bombLabelRect, game.resultScene.lifeLabelRect,
                        game.resultScene.chainLabelRect};
  const char* names[3] = {"bomb", "life", "chain"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(names[i]);
    const RECT& cell = rows[i];
    const DrawCmd* label = nullptr;
    for (const DrawCmd& d : game.out.draws)
      if (path(d.texture) == "Gra/Result.bmp" && d.src == cell) label = &d;
    ASSERT_NE(label, nullptr);
    const float y0 = label->translation.y, y1 = y0 + static_cast<float>(cell.bottom - cell.top);
    // the row's numbers: the count from the side panel's digits and the bonus from the tally's small digits
    Band numbers;
    for (const DrawCmd& d : game.out.draws) {
      const std::string file = path(d.texture);
      const bool digit = (file == "Gra/Side.bmp" && (d.src.top == 190 || d.src.top == 240)) ||
                         (file == "Gra/Result.bmp" && d.src.top == 400);
      if (digit && d.translation.y >= y0 && d.translation.y < y1)
        numbers.Add(d.translation.y, d.translation.y + static_cast<float>(d.src.bottom - d.src.top));
    }
    ASSERT_LT(numbers.top, numbers.bottom) << "no numbers drawn on this row";
    Band ink;
    for (int y = cell.top; y < cell.bottom; ++y)
      for (int x = cell.left; x < cell.right; ++x) {
        const uint8_t* px = result.At(x, y);
        if (px[0] || px[1] || px[2]) ink.Add(y0 + float(y - cell.top), y0 + float(y - cell.top + 1));
      }
    ASSERT_LT(ink.top, ink.bottom) << "the row's picture is empty";
    EXPECT_GE(ink.top, numbers.top - 2) << "label art above its numbers' line";
    EXPECT_LE(ink.bottom, numbers.bottom + 2) << "label art below its numbers' line";
  }
}

}  // namespace
