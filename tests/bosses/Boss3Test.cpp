#include "BossFixture.h"

namespace {

struct Boss3Test : BossFixture {
  Boss3& boss = game.boss3;
};

TEST_F(Boss3Test, FansGoUpwardAndFallStraightDownFromTheTopEdge) {
  Settle(boss, 170, 10);
  // A bullet of the next fan's row still in flight is taken over all the same.
  BulletRecord& stray = boss.A(28, 2);
  stray = BulletRecord{Vector2(400, 400), Vector2(0, 0), 2.0f, 0, 1, 0, 0};
  const auto fired = Fired(boss, 0, 1)[0];
  // The first bullet leaves from the row the fan was asked for, the other three from the new row.
  ASSERT_EQ(fired.size(), 3u);
  const BulletRecord* fan[4] = {&boss.A(29, 0), &boss.A(28, 1), &boss.A(28, 2), &boss.A(28, 3)};
  const int headings[4] = {30, 310, 50, 330};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(fan[k]->active, 1);
    EXPECT_EQ(HeadingOf(*fan[k]), headings[k]) << k;
    EXPECT_NEAR(fan[k]->pos.y - fan[k]->vel.y, boss.body.pos.y + 142, 1e-3);
  }
  // Climbing at 2 a frame until above y 5, then down at the same speed.
  BulletRecord& b = boss.A(29, 0);
  int frames = 0;
  while (b.pos.y >= 5.0f && frames < 200) {
    Step(boss);
    ++frames;
    ASSERT_EQ(HeadingOf(b), 30);
  }
  Step(boss);
  EXPECT_EQ(HeadingOf(b), 180);
  EXPECT_NEAR(SpeedOf(b), 2.0, 1e-5);
  EXPECT_FLOAT_EQ(b.angle, -180.0f * 0.017444445f + 0.348f);
  // The next fan 31 frames after the first.
  Settle(boss, 170, 10);
  boss.body.fireCooldown = 0;
  const auto gaps = Gaps(Fired(boss, 0, 70));
  ASSERT_EQ(gaps.size(), 2u);
  EXPECT_EQ(gaps[0], 31);
}

TEST_F(Boss3Test, CrossBulletsFlyStopAndThenDartAway) {
  Settle(boss, 170, 10);
  boss.phaseTimer = 500;
  boss.cooldownB = 0;
  Step(boss);
  BulletRecord& b = boss.B(39, 0);  // the arm along +x, 3 a frame
  ASSERT_EQ(b.active, 1);
  const float startX = boss.body.pos.x + 142;
  std::vector<float> xs{b.pos.x};
  for (int f = 2; f <= 60; ++f) {
    Step(boss);
    xs.push_back(b.pos.x);
  }
  // Motion steps 1..24 move 3 pixels, 25..50 stand, from 51 on the speed grows 2 per cent a step.
  EXPECT_NEAR(xs[0] - startX, 3.0, 1e-3);
  EXPECT_NEAR(xs[23] - startX, 72.0, 1e-3);
  EXPECT_EQ(xs[24], xs[23]);
  EXPECT_EQ(xs[49], xs[23]);
  EXPECT_NEAR(xs[50] - xs[49], 3.06, 1e-4);
  EXPECT_NEAR(xs[51] - xs[50], 3.06 * 1.02, 1e-4);
}

TEST_F(Boss3Test, PairsSpreadAroundStraightDown) {
  Settle(boss, 170, 10);
  boss.phaseTimer = 1000;
  std::vector<std::vector<int>> fired = Fired(boss, 2, 120);
  int bullets = 0;
  float lo = 10, hi = 0;
  for (const auto& f : fired) {
    for (int i : f) {
      const BulletRecord& b = boss.poolC[i];
      const float a = static_cast<float>(std::atan2(b.vel.y, b.vel.x));
      lo = std::min(lo, a);
      hi = std::max(hi, a);
      EXPECT_NEAR(SpeedOf(b), 5.0, 1e-4);
      ++bullets;
    }
  }
  EXPECT_EQ(bullets, 10);  // a pair every 25 frames
  EXPECT_GE(lo, 80 * 0.0174f - 1e-4f);
  EXPECT_LE(hi, 99 * 0.0174f + 1e-4f);
  EXPECT_LT(lo, hi);
}

TEST_F(Boss3Test, RingsWidenForTwentyFourFramesThenTurnBackOnce) {
  Settle(boss, 170, 10);
  Step(boss);
  BulletRecord& b = boss.D(14, 0);  // along +x at 1 a frame
  ASSERT_EQ(b.active, 1);
  const float startX = boss.body.pos.x + 150;
  for (int step = 2; step <= 24; ++step) Step(boss);
  EXPECT_NEAR(b.pos.x - startX, 24.0, 1e-3);
  EXPECT_EQ(b.vel.x, 1.0f);
  Step(boss);
  EXPECT_FLOAT_EQ(b.vel.x, -1.8f);
  EXPECT_NEAR(b.pos.x - startX, 22.2, 1e-3);
  // The next ring, 31 frames after the first, is turned 5 degrees on.
  Steps(boss, 7);
  const BulletRecord& next = boss.D(13, 0);
  ASSERT_EQ(next.active, 1);
  EXPECT_NEAR(std::atan2(next.vel.y, next.vel.x), 5 * 0.0174, 1e-5);
  Steps(boss, 100);
  EXPECT_FLOAT_EQ(b.vel.x, -1.8f);
}

}  // namespace
