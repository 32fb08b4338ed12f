/*
 * Checks BurstEffects' explosion pictures. The frame tables cut 128- and 64-pixel cells from the
 * two sheets. The ship explodes during a running stage, and an enemy record's explosion is driven
 * by hand through DrawSmall and UpdateSmall. StartStage1 clears the banner so frames run as in
 * play. HitShip leaves the ship in the state a hit puts it in.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

using Textures = FakeTextures;

struct BurstFixture : ::testing::Test {
  Textures textures;
  Game game{&textures};
  BurstEffects& bursts = game.burstEffects;

  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.Load();
  }
  void StartStage1() {
    StartStage(game, 1);
    game.readyScene.active = 0;
  }
  // What a hit does to the ship.
  void HitShip() {
    game.player.body.alive = 0;
    game.player.body.exploding = 1;
  }
};

TEST_F(BurstFixture, FrameTablesCoverBothSheets) {
  // Big cells are 128 pixels, five to a row: cell 7 is row 1, column 2, at (256, 128), and cell 15
  // is row 3, column 0. Small cells are 64 pixels, ten to a row: cell 9 is at (576, 0) and cell 15
  // at (320, 64).
  EXPECT_EQ(bursts.bigFrames[0], MakeRect(0, 0, 128, 128));
  EXPECT_EQ(bursts.bigFrames[7], MakeRect(256, 128, 384, 256));
  EXPECT_EQ(bursts.bigFrames[15], MakeRect(0, 384, 128, 512));
  EXPECT_EQ(bursts.smallFrames[9], MakeRect(576, 0, 640, 64));
  EXPECT_EQ(bursts.smallFrames[15], MakeRect(320, 64, 384, 128));
}

TEST_F(BurstFixture, ShipExplodesForNinetyOneFramesAndComesBackWhereItBlewUp) {
  StartStage1();
  Player& player = game.player;
  player.body.pos = Vector2(200, 150);
  HitShip();
  int frames = 0;
  while (!player.body.alive && frames < 200) {
    game.RunFrame();
    ++frames;
    if (!player.body.alive) {
      // The 128-pixel picture centred on the ship, 6 frames per picture, the last one once.
      const int expect = frames / 6;
      ASSERT_EQ(player.body.burstFrame, expect) << "frame " << frames;
      bool drawn = false;
      for (const DrawCmd& d : game.out.draws)
        if (d.texture == bursts.playerBurstTexture.id) {
          drawn = true;
          EXPECT_EQ(d.src, bursts.bigFrames[expect]);
          // The ship's centre is 32 right of and below its position, so the 128-pixel picture
          // starts at 200 + 32 - 64 = 168 and 150 + 32 - 64 = 118.
          EXPECT_EQ(d.translation.x, 168);
          EXPECT_EQ(d.translation.y, 118);
        }
      EXPECT_TRUE(drawn) << "frame " << frames;
    }
  }
  // Pictures 0 to 14 each show for 6 frames (90 frames in all) and picture 15 for one frame; the
  // ship returns in frame 91.
  EXPECT_EQ(frames, 91);
  EXPECT_EQ(player.body.exploding, 0);
  EXPECT_EQ(player.body.burstFrame, 0);
  EXPECT_EQ(player.body.pos.x, 200);
  EXPECT_EQ(player.body.pos.y, 150);
  EXPECT_EQ(player.invulnTimer, 99) << "100, less the blink of the frame it came back";
}

TEST_F(BurstFixture, EnemyExplosionLastsThirtyOneFramesAtTheSizeOfItsBox) {
  struct Case {
    float blastScale;
    float drawScale;  // of the 64-pixel picture: 32, 64 or 128 pixels wide
  };
  for (const Case c : {Case{0.25f, 0.5f}, Case{0.5f, 1.0f}, Case{1.0f, 2.0f}}) {
    ActorRecord r{};
    r.exploding = 1;
    r.blastScale = Vector2(c.blastScale, c.blastScale);
    r.blastPos = Vector2(10, 20);
    int frames = 0;
    while (r.exploding && frames < 100) {
      game.out.draws.clear();
      // Each pass draws before it updates, in the order a frame uses.
      bursts.DrawSmall(r);
      ASSERT_EQ(game.out.draws.size(), 1u);
      EXPECT_EQ(game.out.draws[0].src, bursts.smallFrames[r.burstFrame]);
      EXPECT_EQ(game.out.draws[0].scale.x, c.drawScale);
      EXPECT_EQ(game.out.draws[0].scale.y, c.drawScale);
      EXPECT_EQ(game.out.draws[0].translation.y, 20);
      bursts.UpdateSmall(r);
      ++frames;
    }
    // 31 draws cover pictures 0 to 15, each at twice the record's blastScale.
    EXPECT_EQ(frames, 31) << "scale " << c.blastScale;
    EXPECT_EQ(r.alive, 0) << "an enemy's explosion ends with the record idle";
    EXPECT_EQ(r.burstFrame, 15);
  }
}

}  // namespace
