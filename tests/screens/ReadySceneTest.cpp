/*
 * Checks the stage banner shown when a stage starts. The stage shortcut draws that stage's number
 * and name cells, and the banner stays active for 306 frames. Direct Update calls move the two
 * caption groups in, let them drift, and move them out, and then the shutters open. Draw emits
 * eight commands in a fixed order. SetUp gives the game fake textures and keyboard input and loads
 * it before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

using Textures = FakeTextures;

struct ReadyFixture : ::testing::Test {
  Textures textures;
  Game game{&textures};
  ReadyScene& ready = game.readyScene;

  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.Load();
  }
  void StartStage(int n) { ::StartStage(game, n); }
  // Returns the first draw of this frame that uses the banner texture with exactly this source
  // cell, or null.
  const DrawCmd* DrawOf(const RECT& src) const {
    for (const DrawCmd& d : game.out.draws)
      if (d.texture == ready.texture.id && d.src == src) return &d;
    return nullptr;
  }
};

TEST_F(ReadyFixture, StageShortcutShowsThatStagesBannerFor306Frames) {
  // Stages 1 to 4 have 30-wide number cells side by side, and stage 5 has an 80-wide cell.
  static const RECT kNumbers[5] = {MakeRect(0, 80, 30, 120), MakeRect(30, 80, 60, 120), MakeRect(60, 80, 90, 120),
                                   MakeRect(90, 80, 120, 120), MakeRect(120, 80, 200, 120)};
  for (int stage = 1; stage <= 5; ++stage) {
    StartStage(stage);
    // The number cell (30 wide, 80 for stage 5) and the name cell of the stage just started.
    const DrawCmd* number = DrawOf(kNumbers[stage - 1]);
    ASSERT_NE(number, nullptr) << "stage " << stage;
    EXPECT_EQ(number->translation.x, ready.group1Pos.x + 100);
    EXPECT_EQ(number->translation.y, 96);
    // Name cells are stacked 20 high in the 200..400 column, so stage n uses rows 20(n-1) to 20n.
    const DrawCmd* name = DrawOf(MakeRect(200, 20 * (stage - 1), 400, 20 * stage));
    ASSERT_NE(name, nullptr) << "stage " << stage;
    EXPECT_EQ(name->translation.x, ready.group2Pos.x);
    // Counting starts at 1 because the shortcut's own frame already showed the banner.
    int frames = 1;
    while (ready.active && frames < 1000) {
      game.RunFrame();
      ++frames;
    }
    EXPECT_EQ(frames, 306) << "stage " << stage;
    EXPECT_TRUE(DrawOf(ready.shutterRect) == nullptr) << "nothing drawn once it is down";
  }
}

TEST_F(ReadyFixture, CaptionsRushInDriftRushOutThenTheShuttersOpen) {
  struct Checkpoint {
    int frame;
    float group1X, group2X, shutterLeftX, shutterRightX;
    uint8_t active;
  };
  // From frame 1 to 87, group 1 moves 8 per frame (842 - 86*8 = 154), and group 2 mirrors it (-382
  // + 688 = 306). Then both drift 0.5 per frame, and then they rush out at 8 per frame again. Once
  // group 2 passes 550, the shutters move 2 per frame each way.
  const Checkpoint checkpoints[] = {
      {1, 842, -382, 120, 320, 1},
      {87, 154, 306, 120, 320, 1},      // rushed in
      {176, 109.5f, 350.5f, 120, 320, 1},  // drifted
      {200, -82.5f, 542.5f, 120, 320, 1},  // rushing out
      {201, -90.5f, 550.5f, 118, 322, 1},  // past 550: the shutters start to open
      {305, -922.5f, 1382.5f, -90, 530, 1},
      {306, -930.5f, 1390.5f, -92, 532, 0},
  };
  // Reset puts the banner at its first state, so the checkpoints count Update calls from zero.
  ready.Reset();
  int frame = 0;
  for (const Checkpoint& c : checkpoints) {
    while (frame < c.frame) {
      ready.Update();
      ++frame;
    }
    EXPECT_EQ(ready.group1Pos.x, c.group1X) << "frame " << frame;
    EXPECT_EQ(ready.group2Pos.x, c.group2X) << "frame " << frame;
    EXPECT_EQ(ready.shutterLeftPos.x, c.shutterLeftX) << "frame " << frame;
    EXPECT_EQ(ready.shutterRightPos.x, c.shutterRightX) << "frame " << frame;
    EXPECT_EQ(ready.active, c.active) << "frame " << frame;
  }
  ready.Update();
  EXPECT_EQ(ready.shutterRightPos.x, 532) << "a finished banner stays put";
}

TEST_F(ReadyFixture, DrawsShuttersThenCaptionsInOrder) {
  ready.Reset();
  game.out.draws.clear();
  ready.Draw();
  const auto& d = game.out.draws;
  // Two shutters, the captions, the bars and the READY cell. The bars and READY start far off
  // screen at x 1050, 980 and -640.
  ASSERT_EQ(d.size(), 8u);
  EXPECT_EQ(d[0].src, ready.shutterRect);
  EXPECT_EQ(d[0].scale.y, 26);
  EXPECT_EQ(d[0].translation.x, 120);
  EXPECT_EQ(d[1].translation.x, 320);
  EXPECT_EQ(d[2].src, ready.stageCaptionRect);
  EXPECT_EQ(d[4].src, ready.barRect);
  EXPECT_EQ(d[4].translation.x, 1050);
  EXPECT_EQ(d[4].translation.y, 110);
  EXPECT_EQ(d[5].src, ready.readyRect);
  EXPECT_EQ(d[5].translation.x, 980);
  EXPECT_EQ(d[5].translation.y, 250);
  EXPECT_EQ(d[6].src, ready.stageNameRect[0]);
  EXPECT_EQ(d[7].src, ready.barRect);
  EXPECT_EQ(d[7].translation.x, -640);
  EXPECT_EQ(d[7].translation.y, 408);
  for (const DrawCmd& c : d) EXPECT_EQ(c.color, kWhite);
}

}  // namespace
