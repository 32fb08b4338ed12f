#include "BossFixture.h"

namespace {

struct Boss4Test : BossFixture {
  Boss4& boss = game.boss4;
};

TEST_F(Boss4Test, NeedlesFollowTheShipFlown) {
  struct Case {
    uint8_t shipType;
    float x[3];  // from the body, in firing order
    int heading[3];
  };
  const Case cases[] = {{0, {55, 35, 45}, {180, 180, 180}}, {1, {48, 48, 48}, {230, 130, 180}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.shipType));
    player.shipType = c.shipType;
    Settle(boss, 300, 150);
    boss.body.fireCooldown = 0;
    auto fired = Fired(boss, 0, 1);
    ASSERT_EQ(fired[0].size(), 3u);
    // The first needle from the row asked for, the other two from the new row.
    const BulletRecord* needles[3] = {&boss.A(24, 0), &boss.A(23, 1), &boss.A(23, 2)};
    for (int k = 0; k < 3; ++k) {
      const BulletRecord& b = *needles[k];
      EXPECT_EQ(b.active, 1);
      EXPECT_NEAR(b.pos.x - b.vel.x, boss.body.pos.x + c.x[k], 1e-3) << k;
      EXPECT_NEAR(b.pos.y - b.vel.y, boss.body.pos.y + 50, 1e-3);
      EXPECT_EQ(HeadingOf(b), c.heading[k]) << k;
      EXPECT_FLOAT_EQ(b.angle, static_cast<float>(-c.heading[k]) * 0.017444445f);  // needles do not spin
    }
    const auto rest = Fired(boss, 0, 60);
    fired.insert(fired.end(), rest.begin(), rest.end());
    for (const int g : Gaps(fired)) EXPECT_EQ(g, 21);
  }
}

TEST_F(Boss4Test, NeedlesAndScatterShareTheirBurstButNeverMix) {
  Settle(boss, 300, 150);
  boss.phaseTimer = 500;  // A and B
  boss.body.fireCooldown = 0;
  boss.cooldownB = 0;
  int both = 0;
  for (int f = 0; f < 300; ++f) {
    std::vector<uint8_t> a0, b0;
    for (const BulletRecord& b : boss.poolA) a0.push_back(b.active);
    for (const BulletRecord& b : boss.poolB) b0.push_back(b.active);
    Step(boss);
    int newA = 0, newB = 0;
    for (size_t i = 0; i < a0.size(); ++i) newA += (!a0[i] && boss.poolA[i].active) ? 1 : 0;
    for (size_t i = 0; i < b0.size(); ++i) newB += (!b0[i] && boss.poolB[i].active) ? 1 : 0;
    ASSERT_TRUE(newA == 0 || newA == 3) << f;
    ASSERT_TRUE(newB == 0 || newB == 4) << f;
    both += (newA && newB) ? 1 : 0;
    ASSERT_EQ(boss.burstLeft, 0);
  }
  EXPECT_GT(both, 0);
}

TEST_F(Boss4Test, ScatterBouncesOffTheFloorAndTheSideWalls) {
  Settle(boss, 300, 150);
  boss.phaseTimer = 1000;  // B and C: the bullets below are out of the scatter's way
  struct Case {
    Vector2 pos, vel, after;
  };
  const Case cases[] = {
      {{300, 461}, {0.5f, 2}, {0.5f, -2}},    // off the floor
      {{119, 300}, {-1, 1}, {1, 1}},          // off the left wall
      {{511, 300}, {1, -1}, {-1, -1}},        // off the right wall
      {{300, 460}, {0.5f, 2}, {0.5f, 2}},     // not yet
      {{300, -50}, {0, -2}, {0, -2}},         // the top lets it go
  };
  for (int i = 0; i < 5; ++i) {
    BulletRecord& b = boss.poolB[100 + i];
    b = BulletRecord{cases[i].pos, cases[i].vel, 3, 0, 1, 0, 0};
  }
  Step(boss);
  for (int i = 0; i < 5; ++i) {
    const BulletRecord& b = boss.poolB[100 + i];
    EXPECT_EQ(b.vel.x, cases[i].after.x) << i;
    EXPECT_EQ(b.vel.y, cases[i].after.y) << i;
    EXPECT_EQ(b.pos.x, cases[i].pos.x + cases[i].after.x) << i;
  }
}

TEST_F(Boss4Test, PairsHomeOnTheShip) {
  Settle(boss, 300, 150);
  boss.phaseTimer = 1000;
  player.body.pos = Vector2(100, 400);  // aim point (132, 432)
  BulletRecord& b = boss.poolC[0];
  b = BulletRecord{Vector2(200, 200), Vector2(0, 0), 5, 0, 1, 0, 0};
  Step(boss);
  EXPECT_FLOAT_EQ(b.vel.x, -0.03f);
  EXPECT_FLOAT_EQ(b.vel.y, 0.03f);
  EXPECT_FLOAT_EQ(b.pos.x, 200 - 0.03f);
  EXPECT_FLOAT_EQ(b.angle, 0.348f);
  // Fresh pairs leave almost straight down from the two muzzles.
  const BulletRecord& odd = boss.poolC[39];
  ASSERT_EQ(odd.active, 1);
  EXPECT_NEAR(odd.pos.x - odd.vel.x, boss.body.pos.x + 80, 0.05);
  EXPECT_NEAR(odd.pos.y - odd.vel.y, boss.body.pos.y + 20, 0.05);
  EXPECT_NEAR(SpeedOf(odd), 5.0, 0.05);
}

TEST_F(Boss4Test, RingsFlyStopTakeAimAndSpeedOff) {
  Settle(boss, 300, 150);
  player.body.pos = Vector2(100, 400);
  Step(boss);
  BulletRecord& b = boss.D(7, 0);  // along +x at 3 a frame
  ASSERT_EQ(b.active, 1);
  std::vector<Vector2> at{b.pos};
  for (int step = 2; step <= 40; ++step) {
    Step(boss);
    at.push_back(b.pos);
  }
  EXPECT_NEAR(at[13].x - at[0].x, 39.0, 1e-3);  // steps 1..14 move
  EXPECT_EQ(at[14].x, at[13].x);                  // 15..40 stand
  EXPECT_EQ(at[39].x, at[13].x);
  // The ship moves away; on step 41 the ring turns toward where it is then, without moving.
  player.body.pos = Vector2(400, 100);
  const float age = b.angle;
  Step(boss);
  EXPECT_EQ(b.pos.x, at[39].x);
  const double aim = std::atan2(100 + 32 - b.pos.y, 400 + 32 - b.pos.x);
  EXPECT_NEAR(std::atan2(b.vel.y, b.vel.x), aim, 1e-5);
  EXPECT_NEAR(SpeedOf(b), 3.0, 1e-5);
  EXPECT_FLOAT_EQ(b.angle, age + 0.348f);
  const Vector2 aimed = b.vel;
  Step(boss);
  EXPECT_FLOAT_EQ(b.vel.x, aimed.x * 1.02f);
  EXPECT_FLOAT_EQ(b.pos.x, at[39].x + aimed.x * 1.02f);
}

}  // namespace
