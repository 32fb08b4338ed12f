/*
 * Checks the fifth boss, whose five satellites orbit its body and carry all four patterns. The
 * tests cover the orbit's placement and drawing, the sprays that turn with it, and the spirals
 * whose angles wrap. They also cover the rings of six and the lines aimed from satellite to
 * satellite. Each test settles the boss below its rest line, picks a pattern and pace through the
 * phase clock and hit points, then compares headings, launch points and gaps.
 */
#include "BossFixture.h"

namespace {

struct Boss5Test : BossFixture {
  Boss5& boss = game.boss5;
};

// Satellite i sits 100 pixels from the body's point plus (130, 130), at 72i + orbitAngle degrees.
// orbitAngle gains one per frame, so one turn takes 360 frames.
TEST_F(Boss5Test, SatellitesCircleTheBodyOnceEvery360Frames) {
  Settle(boss, 170, 60);
  for (int f = 0; f < 400; ++f) {
    const Vector2 body = boss.body.pos;  // placed before the body moves
    Step(boss);
    // After f + 1 steps the angle reads exactly f + 1; it is not wrapped within these 400 frames.
    ASSERT_EQ(boss.orbitAngle, static_cast<float>(f + 1));
    for (int i = 0; i < 5; ++i) {
      const double a = (72.0 * i + f) * 0.017444445;
      ASSERT_NEAR(boss.satellites[i].x, std::cos(a) * 100 + body.x + 130, 1e-3) << f << " " << i;
      ASSERT_NEAR(boss.satellites[i].y, std::sin(a) * 100 + body.y + 130, 1e-3) << f << " " << i;
    }
  }
  // Drawn after the body, while it lives.
  const auto& draws = game.out.draws;
  // Each frame's draw list opens with the body, followed by one sprite per satellite at its orbit
  // point.
  ASSERT_GE(draws.size(), 6u);
  EXPECT_EQ(draws[0].src, boss.sheet.bodyRect);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(draws[1 + i].src, MakeRect(75, 300, 115, 340));
    EXPECT_EQ(draws[1 + i].translation.x, boss.satellites[i].x);
  }
}

TEST_F(Boss5Test, SpraysTurnWithTheOrbit) {
  Settle(boss, 170, 60);
  boss.body.fireCooldown = 0;
  Step(boss);
  const int row = 39;
  for (int i = 0; i < 5; ++i) {
    const BulletRecord& b = boss.A(row, i);
    ASSERT_EQ(b.active, 1);
    EXPECT_EQ(HeadingOf(b), (72 * i + 1 + 300) % 360);  // the orbit has turned once by the shot
    EXPECT_NEAR(b.pos.x - b.vel.x, boss.satellites[i].x + 15, 1e-3);
    EXPECT_NEAR(SpeedOf(b), 5.0, 1e-4);
  }
  // The next spray comes six frames later, in the row below, turned by the six orbit degrees
  // since: 72i + 7 + 300.
  const auto fired = Fired(boss, 0, 6);
  EXPECT_TRUE(fired[4].empty());
  ASSERT_EQ(fired[5].size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(HeadingOf(boss.A(row - 1, i)), (72 * i + 7 + 300) % 360);
}

TEST_F(Boss5Test, FiveSpiralsTurnTenDegreesAShotAndWrapAbove360) {
  Settle(boss, 170, 60);
  boss.phaseTimer = 500;
  boss.cooldownB = 0;
  std::vector<int> headings;
  for (int f = 0; f < 40 * 6; ++f) {
    const auto fired = Fired(boss, 1, 1)[0];
    if (fired.empty()) continue;
    ASSERT_EQ(fired.size(), 5u);
    // After a volley rowB already names the next row, so the row just filled is rowB + 1, or row 0
    // once rowB has wrapped to 39.
    headings.push_back(HeadingOf(boss.B(boss.rowB == 39 ? 0 : boss.rowB + 1, 2)));
    // The third satellite's angle gains 10 a shot but never climbs past 370.
    ASSERT_LE(boss.satAngles[2], 370.0f);
  }
  ASSERT_EQ(headings.size(), 40u);
  // Shots 0 to 36 read 0, 10 ... 360, and the last of these shows as 0 modulo 360.
  for (int s = 0; s < 37; ++s) EXPECT_EQ(headings[s], (10 * s) % 360) << s;
  EXPECT_EQ(headings[37], 10);  // 370 came back to 10
  EXPECT_EQ(headings[38], 20);
}

TEST_F(Boss5Test, RingsOfSixFromEverySatellite) {
  for (const int32_t hp : {2750, 699}) {
    Settle(boss, 170, 60);
    boss.body.hp = hp;
    boss.phaseTimer = 1000;
    // 70 frames hold three or more rings at either pace (0, 31, 62 or 0, 21, 42, 63), which is
    // enough for two gaps. Each ring is 5 satellites x 6 bullets.
    const auto fired = Fired(boss, 2, 70);
    ASSERT_EQ(fired[0].size(), 30u);
    ASSERT_GE(Gaps(fired).size(), 2u);
    for (int i = 0; i < 5; ++i) {
      for (int r = 0; r < 6; ++r) EXPECT_EQ(HeadingOf(boss.C(9, i, r)), 60 * r) << i << " " << r;
    }
    for (const int g : Gaps(fired)) EXPECT_EQ(g, hp == 2750 ? 31 : 21);
  }
}

TEST_F(Boss5Test, LinesFromEachSatelliteToTheOthers) {
  for (const int32_t hp : {2750, 699}) {
    Settle(boss, 170, 60);
    boss.body.hp = hp;
    boss.phaseTimer = 1500;
    auto fired = Fired(boss, 3, 1);
    // Five satellites, each firing at the four others: 20 bullets in one frame.
    ASSERT_EQ(fired[0].size(), 20u);
    for (int i = 0; i < 5; ++i) {
      EXPECT_EQ(boss.D(29, i, i).active, 0);  // no line to itself
      for (int t = 0; t < 5; ++t) {
        if (t == i) continue;
        const BulletRecord& b = boss.D(29, i, t);
        const Vector2 from(b.pos.x - b.vel.x, b.pos.y - b.vel.y);
        EXPECT_NEAR(from.x, boss.satellites[i].x + 15, 1e-3);
        // The aim runs from the launch point to the target satellite's own point, without the
        // 15-pixel offset.
        const double toward = std::atan2(boss.satellites[t].y - from.y, boss.satellites[t].x - from.x);
        EXPECT_NEAR(std::atan2(b.vel.y, b.vel.x), toward, 1e-4);
        EXPECT_NEAR(SpeedOf(b), 3.0, 1e-4);
      }
    }
    // 41 frames: at a gap of 21 the next lines come on frame 21, and at 11 on frames 11, 22 and
    // 33.
    const auto rest = Fired(boss, 3, 40);
    fired.insert(fired.end(), rest.begin(), rest.end());
    ASSERT_GE(Gaps(fired).size(), 1u);
    for (const int g : Gaps(fired)) EXPECT_EQ(g, hp == 2750 ? 21 : 11);
  }
}

}  // namespace
