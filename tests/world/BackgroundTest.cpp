/*
 * Checks StageDirector's scrolling in stage 1. Two background layers always stay 480 apart. The
 * screen count ticks every 60 frames once the start banner is gone. The speed changes near the
 * stage's end. SetUp starts the stage, which already runs frame 1. JumpTo skips ahead by writing
 * the director's fields directly and hiding the banner.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

using Textures = FakeTextures;
using Sound = FakeSound;

struct BackgroundFixture : ::testing::Test {
  Textures textures;
  Sound sound;
  Game game{&textures};
  StageDirector& director = game.stageDirector;

  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.keySound.InitSound(&sound);
    game.Load();
    StartStage(game, 1);
  }
  // Jump to a screen count with the banner gone, as if the stage had run that far.
  void JumpTo(int count, int speed) {
    game.readyScene.active = 0;
    director.screenCount = count;
    director.scrollSpeed = speed;
    director.scrollTimer = 0;
  }
};

TEST_F(BackgroundFixture, ClockWaitsForTheBannerThenCountsAScreenEverySixtyFrames) {
  // Frame 1 ran in SetUp. The layers scroll under the banner, the count does not.
  EXPECT_EQ(director.layer1Pos.y, 8);
  // After one frame at speed 8, layer 1 is at 8 and layer 2 is one screen above it, at 8 - 480 =
  // -472.
  EXPECT_EQ(director.layer2Pos.y, -472);
  int firstCount = 0;
  for (int frame = 2; frame <= 600; ++frame) {
    game.RunFrame();
    const float gap = director.layer1Pos.y - director.layer2Pos.y;
    ASSERT_TRUE(gap == 480 || gap == -480) << "the seam must never show, frame " << frame;
    if (frame <= 306) {
      ASSERT_EQ(director.screenCount, 0) << "frame " << frame;
    }
    if (director.screenCount == 1 && firstCount == 0) firstCount = frame;
  }
  // The banner is down after frame 306; the next picture swap is at frame 360.
  EXPECT_EQ(firstCount, 360);
  EXPECT_EQ(director.screenCount, 5) << "frames 360, 420, 480, 540, 600";
  EXPECT_EQ(director.scrollSpeed, 8);
}

TEST_F(BackgroundFixture, SlowsDownFromScreen75WhileTheMusicFades) {
  JumpTo(75, 8);
  game.keySound.musicVolume = 100;
  const int expected[] = {8, 7, 6, 5, 4};
  for (int frame = 1; frame <= 110; ++frame) {
    game.out.sounds.clear();
    game.RunFrame();
    // Speed drops by one every 21 frames from 8 and stops at 4 from frame 84. The music volume
    // falls 5 per frame, and each new value is sent as a MusicVolume command.
    const int step = frame / 21 < 4 ? frame / 21 : 4;
    ASSERT_EQ(director.scrollSpeed, expected[step]) << "frame " << frame;
    ASSERT_EQ(game.keySound.musicVolume, 100 - 5 * frame);
    bool applied = false;
    for (const SoundCommand& c : game.out.sounds)
      applied |= c.op == SoundCommand::MusicVolume && c.value == 100 - 5 * frame;
    ASSERT_TRUE(applied) << "frame " << frame;
  }
  ASSERT_LT(director.screenCount, 78) << "the boss entry would reset the volume";
}

TEST_F(BackgroundFixture, SpeedsUpToFifteenFromScreen80) {
  JumpTo(80, 4);
  director.warningActive = 0;
  for (int frame = 1; frame <= 400; ++frame) {
    game.RunFrame();
    // Speed rises by one every 21 frames from 4 and reaches its cap of 15 at frame 231 (4 + 231 /
    // 21).
    const int expect = 4 + frame / 21 < 15 ? 4 + frame / 21 : 15;
    ASSERT_EQ(director.scrollSpeed, expect) << "frame " << frame;
  }
}

TEST_F(BackgroundFixture, DrawsBothLayersFirst) {
  game.RunFrame();
  ASSERT_GE(game.out.draws.size(), 2u);
  const DrawCmd& a = game.out.draws[0];
  const DrawCmd& b = game.out.draws[1];
  EXPECT_EQ(a.texture, director.layerTextures[0].id);
  EXPECT_EQ(b.texture, director.layerTextures[1].id);
  // Layer 1 is a 400 by 480 picture drawn at x 120, untinted.
  EXPECT_EQ(a.src, MakeRect(0, 0, 400, 480));
  EXPECT_EQ(a.translation.x, 120);
  EXPECT_EQ(a.translation.y, director.layer1Pos.y);
  EXPECT_EQ(b.translation.y, director.layer2Pos.y);
  EXPECT_EQ(a.color, kWhite);
}

}  // namespace
