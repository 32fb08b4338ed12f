/*
 * Drives game.boss1 one frame at a time through the fixture's helpers and checks each bullet
 * pattern's timing, headings, speeds and spawn points. Each test resets the boss with Spawn or
 * Settle, then writes fields such as hp, phaseTimer, fireCooldown or whole bullet slots to choose
 * a pattern and a state. The per-frame firings that Fired returns become frame gaps through Gaps,
 * and those gaps check a pattern's pace. Cases with hp 499 expect shorter gaps or more crosses per
 * burst than cases with hp 2000.
 */
#include "BossFixture.h"

namespace {

// A reference into the fixture's game, so each test works on the live boss.
struct Boss1Test : BossFixture {
  Boss1& boss = game.boss1;
};

TEST_F(Boss1Test, TheTreeLeavesOnTheFirstFrameOnScreenAndSplitsTwice) {
  struct Case {
    int lostRoot;  // a root that leaves before the first split, or -1
    int afterFirst, afterSecond;
  };
  // With all three roots live the tree goes 3, 9, 27; with root 1 gone before the first split it
  // goes 2, 6, 18, so each live bullet becomes three.
  for (const Case c : {Case{-1, 9, 27}, Case{1, 6, 18}}) {
    SCOPED_TRACE(c.lostRoot);
    boss.Spawn();
    int frames = 0;
    // No bullets while the boss is above y 0, which lasts 300 frames from Spawn.
    while (boss.body.pos.y < 0.0f) {
      ASSERT_EQ(Active(boss, 0), 0);
      Step(boss);
      ++frames;
    }
    ASSERT_EQ(frames, 300);
    ASSERT_EQ(Active(boss, 0), 3);
    for (int j = 0; j < 3; ++j) {
      const BulletRecord& root = boss.A(j, 0, 0);
      EXPECT_EQ(root.bulletHeading, 150 + 30 * j);
      EXPECT_EQ(HeadingOf(root), 150 + 30 * j);
      // pos minus vel undoes the one step taken on the firing frame and gives the spawn point,
      // body plus (142, 142).
      EXPECT_FLOAT_EQ(root.pos.x - root.vel.x, boss.body.pos.x + 142);
      EXPECT_FLOAT_EQ(root.pos.y - root.vel.y, boss.body.pos.y + 142);
      EXPECT_NEAR(SpeedOf(root), 1.5, 1e-5);
    }
    if (c.lostRoot >= 0) boss.A(c.lostRoot, 0, 0).active = 0;
    Steps(boss, 49);
    EXPECT_EQ(boss.splitCounter, 49);
    EXPECT_EQ(Active(boss, 0), c.lostRoot >= 0 ? 2 : 3);
    // The split comes on the 50th frame after the roots leave.
    Step(boss);
    EXPECT_EQ(Active(boss, 0), c.afterFirst);
    // The branches fork 30 degrees either side from where their root is.
    const BulletRecord& root = boss.A(2, 0, 0);
    // Root 2 heads 210: branch 1 turns +30 and branch 2 turns -30.
    EXPECT_EQ(boss.A(2, 1, 0).bulletHeading, 240);
    EXPECT_EQ(boss.A(2, 2, 0).bulletHeading, 180);
    EXPECT_FLOAT_EQ(boss.A(2, 1, 0).pos.x - boss.A(2, 1, 0).vel.x, root.pos.x - root.vel.x);
    Steps(boss, 50);
    EXPECT_EQ(Active(boss, 0), c.afterSecond);
    // Branch 2 of root 0 heads 120, so its own branches head 150 and 90.
    EXPECT_EQ(boss.A(0, 2, 1).bulletHeading, 150);
    EXPECT_EQ(boss.A(0, 2, 2).bulletHeading, 90);
  }
}

TEST_F(Boss1Test, TheSplitCountWaitsWhileTheFirstRootIsGoneAndItsLeavesFly) {
  Settle(boss, 170, 10);
  Steps(boss, 2);  // from 250 at the spawn, the timer passes 250 on the second frame
  ASSERT_EQ(Active(boss, 0), 3);
  Steps(boss, 10);
  ASSERT_EQ(boss.splitCounter, 10);
  // Root 0 is gone while two of its leaves are set active by hand; the split count must hold until
  // the last of them goes.
  boss.A(0, 0, 0).active = 0;
  for (int l : {1, 2}) {
    BulletRecord& leaf = boss.A(0, 0, l);
    leaf = BulletRecord{Vector2(300, 300), Vector2(0, 0), 1.5f, 0, 1, 0, 0};
  }
  Steps(boss, 60);
  EXPECT_EQ(boss.splitCounter, 10);
  EXPECT_EQ(Active(boss, 0), 4);  // two roots and the two leaves: no split came
  boss.A(0, 0, 2).active = 0;
  Step(boss);
  EXPECT_EQ(boss.splitCounter, 11);
}

TEST_F(Boss1Test, TheCrossTurnsEightDegreesEveryTwoFramesAndRestsAfterEachBurst) {
  struct Case {
    int32_t hp;
    int crosses;  // per burst
  };
  for (const Case c : {Case{2000, 20}, Case{499, 40}}) {
    SCOPED_TRACE(c.crosses);
    Settle(boss, 170, 10);
    boss.body.hp = c.hp;
    boss.body.fireCooldown = 0;
    boss.phaseTimer = 500;  // A and B
    auto fired = Fired(boss, 1, 3);
    // The second cross: each arm 8 degrees on from the first, from the centre at speed 3.
    for (int k = 0; k < 4; ++k) {
      const BulletRecord& b = boss.B(38, k);
      // Degrees become radians by 0.0174, with cos and sin taken in double and narrowed to float,
      // for EXPECT_FLOAT_EQ to hold.
      const float a = (90.0f * static_cast<float>(k) + 8.0f) * 0.0174f;
      EXPECT_FLOAT_EQ(b.vel.x, static_cast<float>(std::cos(static_cast<double>(a)) * 3.0));
      EXPECT_FLOAT_EQ(b.vel.y, static_cast<float>(std::sin(static_cast<double>(a)) * 3.0));
      EXPECT_FLOAT_EQ(b.pos.x - b.vel.x, boss.body.pos.x + 142);
    }
    // Enough frames for one burst of crosses two frames apart and the rest that follows.
    const auto rest = Fired(boss, 1, c.crosses * 2 + 160);
    fired.insert(fired.end(), rest.begin(), rest.end());
    ASSERT_EQ(fired[0].size(), 4u);
    const std::vector<int> gaps = Gaps(fired);
    ASSERT_GE(gaps.size(), static_cast<size_t>(c.crosses));
    for (int i = 0; i < c.crosses - 1; ++i) ASSERT_EQ(gaps[i], 2) << i;
    EXPECT_EQ(gaps[c.crosses - 1], 151);
  }
}

TEST_F(Boss1Test, ColumnsAndDiagonalsKeepTheirPace) {
  struct Case {
    int pool;
    int32_t phase;
    int32_t hp;
    int gapLow, gapHigh;
    Vector2 muzzles[2];  // from the body, in firing order
    float degrees[2];    // direction, 0 along +x, growing downward
  };
  // Pool 2 fires straight down from two muzzles every 12 or 13 frames, or every 2 or 3 at hp 499;
  // pool 3 fires at 65 and 115 degrees every 8 frames, or every 5.
  const Case cases[] = {
      {2, 1000, 2000, 12, 13, {{170, 169}, {120, 169}}, {90, 90}},
      {2, 1000, 499, 2, 3, {{170, 169}, {120, 169}}, {90, 90}},
      {3, 0, 2000, 8, 8, {{220, 260}, {60, 260}}, {65, 115}},
      {3, 0, 499, 5, 5, {{220, 260}, {60, 260}}, {65, 115}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pool " << c.pool << " hp " << c.hp);
    Settle(boss, 170, 10);
    boss.body.hp = c.hp;
    boss.phaseTimer = c.phase;
    // Every slot of the pool is freed so that firing is limited only by pace.
    for (BulletRecord& b : boss.pools[c.pool]) b.active = 0;
    std::vector<std::vector<int>> fired;
    for (int f = 0; f < 45; ++f) {
      auto one = Fired(boss, c.pool, 1);
      const Vector2 moved = boss.body.pos;
      fired.push_back(one[0]);
      if (one[0].empty()) continue;
      ASSERT_EQ(one[0].size(), 2u);
      // Higher slot first, from the first muzzle; a slot still ahead in the frame's sweep took a step.
      for (int i = 0; i < 2; ++i) {
        const BulletRecord& b = boss.pools[c.pool][one[0][1 - i]];
        // A shot that already moved this frame lies one velocity off its muzzle, so that step is
        // taken back before the comparison.
        const bool stepped = std::abs(b.pos.y - (moved.y + c.muzzles[i].y)) > 0.001f;
        EXPECT_NEAR(b.pos.y - (stepped ? b.vel.y : 0.0f), moved.y + c.muzzles[i].y, 0.001);
        EXPECT_NEAR(b.pos.x - (stepped ? b.vel.x : 0.0f), moved.x + c.muzzles[i].x, 0.001);
        const float a = c.degrees[i] * 0.0174f;
        EXPECT_FLOAT_EQ(b.vel.x, static_cast<float>(std::cos(static_cast<double>(a)) * 5.0));
        EXPECT_FLOAT_EQ(b.vel.y, static_cast<float>(std::sin(static_cast<double>(a)) * 5.0));
      }
    }
    const std::vector<int> gaps = Gaps(fired);
    ASSERT_GE(gaps.size(), 3u);
    for (int g : gaps) {
      EXPECT_GE(g, c.gapLow);
      EXPECT_LE(g, c.gapHigh);
    }
  }
}

TEST_F(Boss1Test, ColumnsWaitForTheirNextSlotToBeFree) {
  Settle(boss, 170, 10);
  boss.phaseTimer = 1000;
  // Every slot holds an active, still bullet, so no column shot can fire.
  for (BulletRecord& b : boss.poolC) b = BulletRecord{Vector2(300, 200), Vector2(0, 0), 5, 0, 1, 0, 0};
  Steps(boss, 30);
  // The slot index stays at 39 while that slot is taken.
  EXPECT_EQ(boss.slotC, 39);
  boss.poolC[39].active = 0;
  Step(boss);
  // The free slot goes from the right muzzle; its partner is still in flight.
  EXPECT_EQ(boss.slotC, 38);
  EXPECT_FLOAT_EQ(boss.poolC[39].pos.x - boss.poolC[39].vel.x, boss.body.pos.x + 170);
  // Slot 38 keeps the hand-set bullet, which never moved.
  EXPECT_EQ(boss.poolC[38].pos.x, 300);
}

}  // namespace
