/*
 * Checks the second boss's four patterns through BossFixture: each test settles the boss, steps
 * whole frames and reads back its pools, counters and heading tables. The splitting cross is
 * traced root by root, then leaf by leaf. The streams, the sweeping pairs and the rings are each
 * switched on through the phase clock or left at the cycle's start, and compared in whole degrees
 * (0 up, clockwise). Volley timing is measured with Fired and Gaps.
 */
#include <set>

#include "BossFixture.h"

namespace {

struct Boss2Test : BossFixture {
  // Bound to the game's own boss, so Settle and Step act on the instance the game holds.
  Boss2& boss = game.boss2;
};

// One frame after settling, four roots leave at right angles at 1.5 a frame. Fifty frames on, each
// root has become four going 45, 135, 225 and 315. Fifty more make 4 x 4 x 8 = 128 bullets in
// flight.
TEST_F(Boss2Test, TheCrossBurstsIntoDiagonalsThenRingsOfEight) {
  Settle(boss, 170, 10);
  Step(boss);
  ASSERT_EQ(Active(boss, 0), 4);
  const int h = boss.A(0, 0, 0).bulletHeading;
  for (int j = 0; j < 4; ++j) {
    const BulletRecord& root = boss.A(j, 0, 0);
    EXPECT_EQ(root.bulletHeading, h + 90 * j);
    // bulletHeading is stored unwrapped, so h + 90 * j may pass 359; the measured heading is
    // therefore compared modulo 360.
    EXPECT_EQ(HeadingOf(root), (h + 90 * j) % 360);
    EXPECT_NEAR(SpeedOf(root), 1.5, 1e-5);
  }
  Steps(boss, 50);
  ASSERT_EQ(Active(boss, 0), 16);
  for (int j = 0; j < 4; ++j) {
    for (int k = 0; k < 4; ++k) EXPECT_EQ(HeadingOf(boss.A(j, k, 0)), 45 + 90 * k);  // the root turns too
  }
  Steps(boss, 50);
  EXPECT_EQ(Active(boss, 0), 128);
  std::set<int> ring;
  // One group of eight, whose headings lie 45 degrees apart all round.
  for (int l = 0; l < 8; ++l) ring.insert(HeadingOf(boss.A(3, 2, l)));
  EXPECT_EQ(ring, (std::set<int>{0, 45, 90, 135, 180, 225, 270, 315}));
}

TEST_F(Boss2Test, LosingTheFirstRootStopsTheBurstsAndTheNextCrossComesWhenItsLeavesAreGone) {
  Settle(boss, 170, 10);
  Steps(boss, 20);
  // Nineteen frames since the cross left; the counter is read again below to show it stopped.
  ASSERT_EQ(boss.splitCounter, 19);
  // Only the first root is taken out; the leaf planted next is what keeps the new cross from
  // coming until it too is gone.
  boss.A(0, 0, 0).active = 0;
  boss.A(0, 0, 2) = BulletRecord{Vector2(300, 300), Vector2(0, 0), 1.5f, 0, 1, 0, 0};  // an old leaf still flies
  // Sixty frames run past the 50-frame split seen in the first test, so a burst would show here.
  Steps(boss, 60);
  EXPECT_EQ(boss.splitCounter, 19);
  EXPECT_EQ(Active(boss, 0), 4);  // three roots and the leaf: no burst came
  boss.A(0, 0, 2).active = 0;
  Step(boss);
  // A new cross from the centre, the three old roots taken back.
  EXPECT_EQ(boss.splitCounter, 0);
  EXPECT_EQ(Active(boss, 0), 4);
  const BulletRecord& root = boss.A(2, 0, 0);
  // pos minus vel undoes this frame's one move, giving the launch point 142 pixels right of the
  // body.
  EXPECT_NEAR(root.pos.x - root.vel.x, boss.body.pos.x + 142, 1e-3);
}

TEST_F(Boss2Test, StreamsTurnTenDegreesAVolleyTwoEachWay) {
  Settle(boss, 170, 10);
  // At 500 on the clock the stream pattern is on, and a zero cooldown lets the first volley go at
  // once.
  boss.phaseTimer = 500;
  boss.body.fireCooldown = 0;
  // Per volley, streams 0 and 2 turn back 10 degrees and streams 1 and 3 turn on 10, e.g. 350,
  // 340, 330 against 100, 110, 120.
  const int expected[3][4] = {{350, 100, 170, 280}, {340, 110, 160, 290}, {330, 120, 150, 300}};
  for (int v = 0; v < 3; ++v) {
    // Volleys come two frames apart and fill rows 39, 38 and 37 in turn.
    Steps(boss, v == 0 ? 1 : 2);
    for (int k = 0; k < 4; ++k) {
      const BulletRecord& b = boss.B(39 - v, k);
      EXPECT_EQ(HeadingOf(b), expected[v][k]) << v << " " << k;
      // The sprite angle is the stored heading with its sign flipped, scaled by the factor
      // HeadingOf divides by.
      EXPECT_FLOAT_EQ(b.angle, static_cast<float>(-boss.headingsB[k]) * 0.017444445f);
    }
  }
}

TEST_F(Boss2Test, PairsSweepFromSideToSideInTenDegreeSteps) {
  Settle(boss, 170, 10);
  // At 1000 on the clock the pairs pattern is on; each volley is two bullets on one heading.
  boss.phaseTimer = 1000;
  std::vector<int> headings;
  for (int f = 0; f < 300; ++f) {
    const auto fired = Fired(boss, 2, 1)[0];
    if (fired.empty()) continue;
    ASSERT_EQ(fired.size(), 2u);
    ASSERT_EQ(HeadingOf(boss.poolC[fired[0]]), HeadingOf(boss.poolC[fired[1]]));
    headings.push_back(HeadingOf(boss.poolC[fired[0]]));
    ASSERT_GE(boss.sweepAngle, -10);
    ASSERT_LE(boss.sweepAngle, 190);
  }
  // 80 up to 280 in steps of 10 takes 21 volleys, and the 22nd shows the turn back to 270.
  ASSERT_GT(headings.size(), 22u);
  EXPECT_EQ(headings[0], 80);
  EXPECT_EQ(headings[1], 90);
  EXPECT_EQ(headings[20], 280);
  EXPECT_EQ(headings[21], 270);
}

TEST_F(Boss2Test, RingsOfTwelveFromTheCentre) {
  // No phase is set: rings run from the cycle's start. 499 is just under the 500 threshold, which
  // shortens the interval.
  for (const int32_t hp : {2000, 499}) {
    Settle(boss, 170, 10);
    boss.body.hp = hp;
    auto fired = Fired(boss, 3, 1);
    ASSERT_EQ(fired[0].size(), 12u);
    for (int k = 0; k < 12; ++k) {
      const BulletRecord& b = boss.D(7, k);
      EXPECT_EQ(HeadingOf(b), (30 * k) % 360);
      EXPECT_NEAR(b.pos.x - b.vel.x, boss.body.pos.x + 150, 1e-3);
      EXPECT_NEAR(b.pos.y - b.vel.y, boss.body.pos.y + 150, 1e-3);
    }
    // 131 frames in all. At a gap of 41, rings fall on frames 0, 41, 82 and 123, giving three
    // gaps. At 21 they fall on 0, 21 ... 126, giving six.
    const auto rest = Fired(boss, 3, 130);
    fired.insert(fired.end(), rest.begin(), rest.end());
    ASSERT_EQ(Gaps(fired).size(), hp == 2000 ? 3u : 6u);
    for (const int g : Gaps(fired)) EXPECT_EQ(g, hp == 2000 ? 41 : 21);
  }
}

}  // namespace
