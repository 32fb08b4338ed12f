/*
 * Checks ActorCommon's setup, update and drawing of actor records taken from a loaded Game.
 * InitActor takes hit points, speed, size, an alive flag and three marks. The tests show which
 * fields it resets and which it keeps. UpdateActor moves a live body and tests it against the
 * player's shots, and DrawActor draws it tinted red in a frame in which it was hit. SetUp kills
 * the ship's body so the ship plays no part in these tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

using Textures = FakeTextures;

struct ActorFixture : ::testing::Test {
  Textures textures;
  Game game{&textures};
  ActorCommon& common = game.actorCommon;

  void SetUp() override {
    game.Load();
    game.player.body.alive = 0;  // out of the way of the hit tests
  }
};

TEST_F(ActorFixture, InitActorPicksTheRingPictureFromTheMarks) {
  struct Case {
    uint8_t a, b, c;
    int32_t frame, count;
  };
  // Marks A, B and C alone give ring pictures 0, 1 and 2; A+B gives 3, A+C 4 and B+C 5. markCount
  // counts the marks. With no mark, blastFrame keeps its old value of 7.
  const Case cases[] = {{1, 0, 0, 0, 1}, {0, 1, 0, 1, 1}, {0, 0, 1, 2, 1}, {1, 1, 0, 3, 2},
                        {1, 0, 1, 4, 2}, {0, 1, 1, 5, 2}, {1, 1, 1, 4, 3}, {0, 0, 0, 7, 0}};
  for (const Case& c : cases) {
    ActorRecord r{};
    r.blastFrame = 7;  // no mark keeps what was there
    EXPECT_EQ(common.InitActor(r, 1, 1, 3.0f, 32, 1, c.a, c.b, c.c), 1);
    EXPECT_EQ(r.blastFrame, c.frame) << int(c.a) << int(c.b) << int(c.c);
    EXPECT_EQ(r.markCount, c.count);
  }
}

TEST_F(ActorFixture, InitActorResetsTheBodyButNotItsMotion) {
  struct Case {
    int32_t size;
    float scale;
  };
  // Sizes 32 and 64 give blast scales of 0.25 and 0.5; the other sizes shown, 128, 300 and 100,
  // all give 1.
  const Case cases[] = {{32, 0.25f}, {64, 0.5f}, {128, 1.0f}, {300, 1.0f}, {100, 1.0f}};
  for (const Case& c : cases) {
    ActorRecord r{};
    r.pos = Vector2(1, 2);
    r.vel = Vector2(3, 4);
    r.angle = 5;
    r.fireCooldown = 6;
    r.blasting = r.locked = r.exploding = 1;
    r.lockFrame = r.burstFrame = r.burstTimer = 9;
    r.blastAlpha = 3;
    r.blastScale = Vector2(0.1f, 0.1f);
    r.tint = 0;
    r.headingDeg = 90;
    r.fireSpinDeg = 45;
    // A sixth argument of 0 leaves the record dead, which is what the alive check below reads.
    common.InitActor(r, 10, 20, 2.5f, c.size, 0, 1, 0, 0);
    EXPECT_EQ(r.blastScale.x, c.scale) << c.size;
    EXPECT_EQ(r.blastScale.y, c.scale) << c.size;
    EXPECT_EQ(r.hp, 10);
    EXPECT_EQ(r.size, c.size);
    EXPECT_EQ(r.alive, 0);
    EXPECT_EQ(r.shotSlot, 19);
    EXPECT_EQ(r.speed, 2.5f);
    EXPECT_EQ(r.blasting + r.locked + r.exploding, 0);
    EXPECT_EQ(r.lockFrame + r.burstFrame + r.burstTimer, 0);
    EXPECT_EQ(r.blastAlpha, 255);
    EXPECT_EQ(r.tint, 255u);
    EXPECT_EQ(r.headingDeg, 0.0f);
    EXPECT_EQ(r.fireSpinDeg, 0.0f);
    EXPECT_EQ(r.pos.x, 1.0f);
    EXPECT_EQ(r.vel.y, 4.0f);
    EXPECT_EQ(r.angle, 5.0f);
    EXPECT_EQ(r.fireCooldown, 6);
  }
}

// A medium enemy under a column of shots: each frame moves it, tests it, then draws it.
TEST_F(ActorFixture, AHitShowsRedForExactlyOneDraw) {
  MediumEnemy01& group = game.mediumEnemy01;
  ASSERT_TRUE(group.sheet.texture);
  ActorRecord& e = group.Actor(0, 0);
  common.InitActor(e, 10, 3, 0.0f, 64, 1, 1, 1, 0);
  e.pos = Vector2(300, 100);
  e.vel = Vector2(0, 1);
  auto Shoot = [&] { game.player.shotsA[0][0] = BulletRecord{Vector2(320, 130), Vector2(0, 0), 0, 0, 1, 0, 0}; };
  // Each call clears the output, updates and then draws the record, and returns the colour of the
  // first draw.
  auto Frame = [&] {
    game.out.draws.clear();
    common.UpdateActor(e);
    common.DrawActor(group.sheet, group.sheet, e);
    return game.out.draws.at(0).color;
  };
  const uint32_t red = 0xFFFF0000u;
  Shoot();
  EXPECT_EQ(Frame(), red);    // hit: red in the frame of the hit
  EXPECT_EQ(Frame(), kWhite); // not hit again: white
  Shoot();
  EXPECT_EQ(Frame(), red);
  Shoot();
  EXPECT_EQ(Frame(), red);    // hit again: the restore came before the new hit
  EXPECT_EQ(Frame(), kWhite);
  // Three hits take the enemy from 10 to 7 hit points, and five updates at a vel.y of 1 move it
  // from y 100 to 105.
  EXPECT_EQ(e.hp, 7);
  EXPECT_EQ(e.pos.y, 105.0f);
  const DrawCmd d = game.out.draws.at(0);
  EXPECT_EQ(d.src, group.sheet.bodyRect);
  // The draw is centred on half of the 64-pixel body.
  EXPECT_EQ(d.center.x, 32.0f);
  EXPECT_EQ(d.translation.y, 105.0f);
}

TEST_F(ActorFixture, DeadBodiesNeitherMoveNorTakeHits) {
  ActorRecord e{};
  common.InitActor(e, 1, 1, 0.0f, 32, 0, 1, 0, 0);
  e.pos = Vector2(300, 100);
  e.vel = Vector2(0, 1);
  game.player.shotsA[0][0] = BulletRecord{Vector2(300, 100), Vector2(0, 0), 0, 0, 1, 0, 0};
  common.UpdateActor(e);
  // A dead body keeps its place, leaves the shot active and draws nothing.
  EXPECT_EQ(e.pos.y, 100.0f);
  EXPECT_EQ(game.player.shotsA[0][0].active, 1);
  game.out.draws.clear();
  common.DrawActor(game.smallEnemy01.sheet, game.smallEnemy01.sheet, e);
  EXPECT_TRUE(game.out.draws.empty());
}

TEST_F(ActorFixture, BossBodiesMoveAndRecoverButTestNothing) {
  ActorRecord b{};
  common.InitActor(b, 100, 3, 2.0f, 300, 1, 0, 0, 0);
  b.pos = Vector2(100, 0);
  b.vel = Vector2(0, 1);
  b.tint = 0;
  game.player.shotsA[0][0] = BulletRecord{Vector2(150, 50), Vector2(0, 0), 0, 0, 1, 0, 0};
  common.UpdateBossActor(b);
  // The boss moved by its vel of 1, not by its speed of 2. Its tint was restored, and the shot
  // neither hurt it nor was removed.
  EXPECT_EQ(b.pos.y, 1.0f);
  EXPECT_EQ(b.tint, 255u);
  EXPECT_EQ(b.hp, 100);
  EXPECT_EQ(game.player.shotsA[0][0].active, 1);
}

}  // namespace
