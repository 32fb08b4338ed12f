/*
 * Checks the side panel drawn around play. Its number drawer shows three digits. Its chain counter
 * counts up to the running chain. Its draw shows the chosen ship and style, the bomb and life
 * stock, four status lamps, chain records and the stage picture. It hides only the chain numbers
 * while the continue screen is up. SetUp loads the game and starts stage 1. DrawPanel clears the
 * frame's draws and calls only the panel's Draw, so each check sees the panel's own output.
 */
#include <gtest/gtest.h>

#include <vector>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

struct SidePanelFixture : ::testing::Test {
  FakeTextures textures;
  Game game{&textures};
  SidePanel& panel = game.sidePanel;
  Player& player = game.player;

  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.Load();
    StartStage(game, 1);
  }
  // Only the panel's draws, for this call.
  void DrawPanel() {
    game.out.draws.clear();
    panel.Draw();
  }
  void DrawNumber(float x, float y, int32_t alpha, int32_t value) {
    game.out.draws.clear();
    panel.DrawNumber(x, y, alpha, value);
  }
  std::vector<DrawCmd> Draws(const RECT& src) const {
    std::vector<DrawCmd> found;
    for (const DrawCmd& d : game.out.draws)
      if (d.texture == panel.sideTexture.id && d.src == src) found.push_back(d);
    return found;
  }
  bool DrawnAt(const RECT& src, float x, float y) const {
    for (const DrawCmd& d : Draws(src))
      if (d.translation.x == x && d.translation.y == y) return true;
    return false;
  }
  // Digit draws of the number drawer at row y: "d@x" for each.
  std::vector<std::string> NumberAt(float y) const {
    // Digit cells sit on the row with top 240, 20 wide, so src.left / 20 gives the digit shown.
    std::vector<std::string> out;
    for (const DrawCmd& d : game.out.draws)
      if (d.texture == panel.sideTexture.id && d.src.top == 240 && d.translation.y == y)
        out.push_back(std::to_string(d.src.left / 20) + "@" + std::to_string(static_cast<int>(d.translation.x)));
    return out;
  }
};

TEST_F(SidePanelFixture, DrawNumberShowsUpToThreeDigitsStartingTwentyRightOfX) {
  struct Case {
    int32_t value;
    std::vector<std::string> draws;
  };
  // Digits go at x+20, x+40 and x+60. For 42, the hundreds and tens places draw 4 at 40 and 2 at
  // 60, and the last place repeats 2 at 60.
  const Case cases[] = {
      {7, {"7@40", "7@40", "7@40"}},  // missing places repeat the last digit on its spot
      {0, {"0@40", "0@40", "0@40"}},
      {42, {"4@40", "2@60", "2@60"}},
      {123, {"1@40", "2@60", "3@80"}},
      {4567, {"4@40", "5@60", "6@80"}},  // only the first three digits
  };
  for (const Case& c : cases) {
    DrawNumber(20, 50, 255, c.value);
    EXPECT_EQ(NumberAt(50), c.draws) << c.value;
  }
  DrawNumber(20, 50, 128, 5);
  // The alpha goes in the top byte of white, so 128 gives 0x80FFFFFF.
  EXPECT_EQ(game.out.draws[0].color, 0x80FFFFFFu);
}

TEST_F(SidePanelFixture, RunningChainCountsUpOnePerFrameAndVanishesWhenCashed) {
  // chainShown rises by one per Update until it equals chain, 3 here.
  panel.chain = 3;
  std::vector<int32_t> shown;
  for (int i = 0; i < 5; ++i) {
    panel.Update();
    shown.push_back(panel.chainShown);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{1, 2, 3, 3, 3}));
  DrawPanel();
  EXPECT_TRUE(DrawnAt(panel.chainCaptionRect, 120, 30));
  EXPECT_TRUE(DrawnAt(panel.chainCaption2Rect, 200, 40));
  // The chain number is drawn with x 140, so its digit lands at 160.
  EXPECT_EQ(NumberAt(50), (std::vector<std::string>{"3@160", "3@160", "3@160"}));

  // A chain of 0 drops chainShown to 0 at once, and the captions and number vanish.
  panel.chain = 0;
  panel.Update();
  EXPECT_EQ(panel.chainShown, 0);
  DrawPanel();
  EXPECT_TRUE(Draws(panel.chainCaptionRect).empty());
  EXPECT_TRUE(Draws(panel.chainCaption2Rect).empty());
  EXPECT_TRUE(NumberAt(50).empty());
}

TEST_F(SidePanelFixture, PanelShowsTheChoicesStockLampsChainsAndStage) {
  struct Case {
    uint8_t shipType, playStyle;
    RECT styleLabel, stylePicture, shipLabel, shipPicture, icon;
  };
  // Style and ship pick the label and picture rows. Style 1 and ship 1 use the upper cells, and
  // style 0 and ship 0 use the cells just below.
  const Case cases[] = {
      {1, 1, MakeRect(0, 0, 100, 30), MakeRect(200, 150, 300, 270), MakeRect(100, 0, 200, 30),
       MakeRect(320, 150, 420, 270), MakeRect(200, 100, 230, 135)},
      {0, 0, MakeRect(0, 30, 100, 60), MakeRect(200, 280, 300, 400), MakeRect(100, 30, 200, 60),
       MakeRect(320, 280, 420, 400), MakeRect(230, 100, 260, 135)},
  };
  for (const Case& c : cases) {
    player.shipType = c.shipType;
    player.playStyle = c.playStyle;
    player.bombs = 5;
    player.lives = 2;
    DrawPanel();
    ASSERT_FALSE(game.out.draws.empty());
    EXPECT_EQ(game.out.draws[0].texture, panel.frameTexture.id) << "the frame goes under everything";
    EXPECT_TRUE(game.out.draws[0].src == MakeRect(0, 0, 640, 480));
    EXPECT_TRUE(DrawnAt(c.styleLabel, 10, 3));
    EXPECT_TRUE(DrawnAt(c.stylePicture, 9, 40));
    EXPECT_TRUE(DrawnAt(c.shipLabel, 530, 3));
    EXPECT_TRUE(DrawnAt(c.shipPicture, 530, 40));
    EXPECT_TRUE(DrawnAt(c.icon, 10, 410));
    // Stock counts pick a cell at 20 per unit on the x axis. Five bombs start at 5 * 20 = 100, and
    // two lives start at 40.
    EXPECT_TRUE(DrawnAt(MakeRect(100, 190, 120, 220), 69, 346)) << "five bombs";
    EXPECT_TRUE(DrawnAt(MakeRect(40, 190, 60, 220), 69, 411)) << "two lives";
  }

  struct Lamp {
    float y;
    void (*set)(Player&, bool);
  };
  // The lamps sit 25 apart on the y axis. Each is lit alone in turn, and only the lit one is
  // drawn.
  const Lamp lamps[] = {
      {357, [](Player& p, bool on) { p.exhausted = on; }},
      {382, [](Player& p, bool on) { p.charging = on; }},
      {407, [](Player& p, bool on) { p.trance = on; }},
      {432, [](Player& p, bool on) { p.chainGauge = on ? 0.5f : 0.0f; }},
  };
  for (int k = 0; k < 4; ++k) {
    for (const Lamp& l : lamps) l.set(player, false);
    lamps[k].set(player, true);
    DrawPanel();
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(DrawnAt(panel.lampRect[j], 536, lamps[j].y), j == k) << "lamp " << j << " with " << k << " lit";
  }

  panel.bestChain = 12;
  panel.chainTotal = 345;
  panel.chain = 2;
  panel.chainShown = 2;
  DrawPanel();
  // Best chain 12 is drawn as 1 and 2, with 2 repeated. The total 345 uses all three places.
  EXPECT_EQ(NumberAt(294), (std::vector<std::string>{"1@40", "2@60", "2@60"}));
  EXPECT_EQ(NumberAt(244), (std::vector<std::string>{"3@40", "4@60", "5@80"}));
  // With the continue screen up the chain numbers go, the rest stays.
  game.stageDirector.continueShown = 1;
  DrawPanel();
  EXPECT_TRUE(NumberAt(294).empty());
  EXPECT_TRUE(NumberAt(244).empty());
  EXPECT_TRUE(Draws(panel.chainCaptionRect).empty());
  EXPECT_TRUE(DrawnAt(MakeRect(40, 190, 60, 220), 69, 411));
  // The last lamp stays lit because the final lamp iteration left chainGauge at 0.5.
  EXPECT_TRUE(DrawnAt(panel.lampRect[3], 536, 432));
  EXPECT_TRUE(DrawnAt(panel.stageRect[0], 540, 200));
  game.stageDirector.continueShown = 0;

  // Stage pictures are 100x130 cells, stages 1 and 2 on the row at 270 and stages 3 to 5 on the
  // row at 400.
  const RECT stages[5] = {MakeRect(0, 270, 100, 400), MakeRect(100, 270, 200, 400), MakeRect(0, 400, 100, 530),
                          MakeRect(100, 400, 200, 530), MakeRect(200, 400, 300, 530)};
  for (int s = 1; s <= 5; ++s) {
    game.stageDirector.stage = s;
    DrawPanel();
    EXPECT_TRUE(DrawnAt(stages[s - 1], 540, 200)) << "stage " << s;
    EXPECT_EQ(game.out.draws.back().src, stages[s - 1]) << "the stage picture comes last";
  }
}

TEST_F(SidePanelFixture, PanelIsDrawnLastInPlayAndNotAfterGameOver) {
  game.RunFrame();
  ASSERT_FALSE(game.out.draws.empty());
  // In play the panel is drawn after everything else, so the frame's last draw uses its side
  // texture.
  EXPECT_EQ(game.out.draws.back().texture, panel.sideTexture.id);
  // With game over and the continue screen both set, the panel frame is not drawn at all.
  game.stageDirector.gameOver = 1;
  game.stageDirector.continueShown = 1;
  game.RunFrame();
  EXPECT_EQ(DrawsOf(game, panel.frameTexture.id), 0);
}

}  // namespace
