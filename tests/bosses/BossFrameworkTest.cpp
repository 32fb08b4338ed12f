/*
 * Checks behaviour the five bosses share. Tests step each boss through BossFixture, or call
 * Update, UpdateBullets and Draw by hand where state must be read in between. Covered are the
 * descent and sway, the small boss's body picture, the 2000-frame phase cycle and its pattern
 * flags, and enraging below a hit-point threshold. Hits from shots and slash zones, the hit-point
 * gauge, the dying shake and the death sequence are covered too. HitFixture brings the ship in,
 * alive and with invulnTimer at 1000, so shots and slashes can be placed freely.
 */
#include <array>

#include "BossFixture.h"

namespace {

struct FrameworkTest : BossFixture {
  // Indexed 0 to 4 in the order of the per-boss case tables below; index 3 is the one whose sway
  // may flip.
  std::array<Boss*, 5> bosses{&game.boss1, &game.boss2, &game.boss3, &game.boss4, &game.boss5};
};

// Each boss is spawned under its own stage number and stepped until its y passes its rest line.
// Every frame on the way down it moves straight down at its descent speed, with the body angle
// held at 3.132.
TEST_F(FrameworkTest, EachBossComesDownAtHalfSpeedAndSwaysFromItsRestLine) {
  struct Case {
    float descent;  // pixels per frame
    float restLine;
    float swaySpeed;
  };
  // Bosses 1, 2 and 5 fall 1 a frame, 3 falls 1.5 and 4 falls 1.1. Bosses 4 and 5 rest at y 100
  // and 40, the others at 0, and only 4 sways at 1.8.
  const Case cases[5] = {{1.0f, 0, 0.8f}, {1.0f, 0, 0.8f}, {1.5f, 0, 0.8f}, {1.1f, 100, 1.8f}, {1.0f, 40, 0.8f}};
  for (int i = 0; i < 5; ++i) {
    Boss& boss = *bosses[i];
    const Case& c = cases[i];
    SCOPED_TRACE(boss.info.name);
    game.stageDirector.stage = i + 1;
    boss.Spawn();
    int frames = 0;
    while (boss.body.pos.y <= c.restLine && frames < 1000) {
      Step(boss);
      ++frames;
      ASSERT_EQ(boss.body.vel.x, 0.0f);
      ASSERT_FLOAT_EQ(boss.body.vel.y, c.descent);
      ASSERT_EQ(boss.body.angle, 3.132f);
    }
    EXPECT_GT(boss.body.pos.y, c.restLine);
    // The loop stops on the first frame past the line, so the overshoot is at most one descent
    // step.
    EXPECT_LE(boss.body.pos.y, c.restLine + c.descent + 0.001f);
    // Settled: only sideways from now on, first to the left (Boss4 may flip at random).
    const float y = boss.body.pos.y;
    Step(boss);
    EXPECT_EQ(boss.body.vel.y, 0.0f);
    // The sway speed is compared exactly, with no tolerance.
    EXPECT_EQ(std::abs(boss.body.vel.x), c.swaySpeed);
    if (i != 3) { EXPECT_LT(boss.body.vel.x, 0.0f); }
    EXPECT_EQ(boss.body.pos.y, y);
    EXPECT_EQ(boss.body.alive, 1);
  }
}

// Boss4 picks its picture row by ship type: y 350 for ship 0 and 420 for ship 1. The middle
// 100-pixel frame is the front view, the left frame flying right and the right frame flying left.
TEST_F(FrameworkTest, TheSmallBossLooksTheWayItFliesInThePictureOfTheShipFlown) {
  Boss& boss = game.boss4;
  for (const uint8_t ship : {0, 1}) {
    player.shipType = ship;
    const int32_t top = ship == 0 ? 350 : 420;
    Settle(boss, 300, 150);
    EXPECT_EQ(boss.sheet.bodyRect, MakeRect(100, top, 200, top + 70));
    boss.body.vel = Vector2(0, 0);
    Step(boss);  // standing still: the front view stays
    EXPECT_EQ(boss.sheet.bodyRect, MakeRect(100, top, 200, top + 70));
    // Each frame shows the way the last one flew.
    for (int f = 0; f < 3; ++f) {
      const bool right = boss.body.vel.x > 0;
      Step(boss);
      EXPECT_EQ(boss.sheet.bodyRect, right ? MakeRect(0, top, 100, top + 70) : MakeRect(200, top, 300, top + 70));
      // Setting swayLeft reverses the direction for the next step, so each pass checks the other
      // picture.
      boss.swayLeft = right ? 1 : 0;  // and turn round
    }
  }
}

TEST_F(FrameworkTest, PatternsRunInPairsOrOneAtATimeOnA2000FrameCycle) {
  using Flags = std::array<uint8_t, 4>;
  struct Case {
    int32_t timer;  // phaseTimer after the frame
    Flags pairs;
    Flags single;
  };
  // The paired boss runs patterns 0+3, 0+1, 1+2, then 2+3 by quarter, each pattern on for 1000
  // frames. The single boss runs 0, 1, 2 and 3 for 500 frames each. Both ends of the first and
  // last quarters are checked.
  const Case cases[] = {
      {1, {1, 0, 0, 1}, {1, 0, 0, 0}},    {499, {1, 0, 0, 1}, {1, 0, 0, 0}},  {500, {1, 1, 0, 0}, {0, 1, 0, 0}},
      {1000, {0, 1, 1, 0}, {0, 0, 1, 0}}, {1500, {0, 0, 1, 1}, {0, 0, 0, 1}}, {1999, {0, 0, 1, 1}, {0, 0, 0, 1}},
  };
  Boss& pairs = game.boss2;
  Boss& single = game.boss5;
  // Above the top edge the clock stands still, but the first phase's flags are up at once.
  Settle(pairs, 170, -100);
  pairs.UpdateBullets();
  EXPECT_EQ(pairs.phaseTimer, 0);
  EXPECT_EQ(pairs.patternOn, (Flags{1, 0, 0, 1}));

  // Both now sit below the top edge, so each UpdateBullets call adds one to the clock.
  Settle(pairs, 170, 10);
  Settle(single, 170, 50);
  size_t next = 0;
  for (int f = 1; f < 2000; ++f) {
    pairs.UpdateBullets();
    single.UpdateBullets();
    ASSERT_EQ(pairs.phaseTimer, f);
    // The cases are in timer order, so one cursor walks them; the check after the loop proves
    // every case was reached.
    if (next < std::size(cases) && cases[next].timer == f) {
      EXPECT_EQ(pairs.patternOn, cases[next].pairs) << f;
      EXPECT_EQ(single.patternOn, cases[next].single) << f;
      ++next;
    }
  }
  EXPECT_EQ(next, std::size(cases));
  // The end of the cycle: the timer restarts and the flags stay as they were for that frame.
  pairs.UpdateBullets();
  single.UpdateBullets();
  EXPECT_EQ(pairs.phaseTimer, 0);
  EXPECT_EQ(pairs.patternOn, (Flags{0, 0, 1, 1}));
  EXPECT_EQ(single.patternOn, (Flags{0, 0, 0, 1}));
  // One call after the restart, the first quarter's flags are back.
  pairs.UpdateBullets();
  single.UpdateBullets();
  EXPECT_EQ(pairs.patternOn, (Flags{1, 0, 0, 1}));
  EXPECT_EQ(single.patternOn, (Flags{1, 0, 0, 0}));
}

TEST_F(FrameworkTest, BelowItsThresholdABossIsEnragedUntilItsNextSpawn) {
  struct Case {
    Boss* boss;
    int32_t threshold;
    std::function<bool()> enragedValues;
    std::function<bool()> calmValues;
  };
  Boss1& b1 = game.boss1;
  Boss2& b2 = game.boss2;
  Boss3& b3 = game.boss3;
  Boss4& b4 = game.boss4;
  Boss5& b5 = game.boss5;
  // Each case pairs a threshold with two closures reading the intervals and bullet speeds. They
  // capture the boss references, so they see the values left by the latest call.
  const Case cases[] = {
      {&b1, 500, [&] { return b1.intervalC == 100 && b1.intervalD == 8 && b1.poolA[26].speed == 2.5f; },
       [&] { return b1.intervalC == 500 && b1.intervalD == 14; }},
      {&b2, 500,
       [&] { return b2.intervalB == 30 && b2.intervalC == 100 && b2.intervalD == 20 && b2.poolA[127].speed == 2.5f; },
       [&] { return b2.intervalB == 100 && b2.intervalC == 500 && b2.intervalD == 40; }},
      {&b3, 500,
       [&] {
         return b3.intervalA == 20 && b3.intervalB == 30 && b3.intervalC == 400 && b3.intervalD == 20 &&
                b3.poolA[119].speed == 3.0f;
       },
       [&] { return b3.intervalA == 30 && b3.poolA[119].speed == 2.0f; }},
      {&b4, 200,
       [&] { return b4.intervalA == 15 && b4.intervalB == 30 && b4.intervalC == 300 && b4.intervalD == 25; },
       [&] { return b4.intervalA == 20 && b4.intervalB == 100 && b4.intervalC == 500 && b4.intervalD == 40; }},
      {&b5, 700,
       [&] {
         return b5.poolA[199].speed == 8.0f && b5.poolB[0].speed == 8.0f && b5.intervalC == 20 && b5.intervalD == 10;
       },
       [&] { return b5.poolA[199].speed == 5.0f && b5.poolB[0].speed == 5.0f && b5.intervalC == 30; }},
  };
  for (const Case& c : cases) {
    Boss& boss = *c.boss;
    SCOPED_TRACE(boss.info.name);
    Settle(boss, 170, 50);
    // Hit points equal to the threshold keep the boss calm; the rage starts only strictly below
    // it.
    boss.body.hp = c.threshold;
    boss.UpdateBullets();
    EXPECT_EQ(boss.enraged, 0);
    EXPECT_TRUE(c.calmValues());
    boss.body.hp = c.threshold - 1;
    boss.UpdateBullets();
    EXPECT_EQ(boss.enraged, 1);
    EXPECT_TRUE(c.enragedValues());
    boss.body.hp = c.threshold + 100;  // no way back within the fight
    boss.UpdateBullets();
    EXPECT_EQ(boss.enraged, 1);
    // Spawn clears the rage.
    boss.Spawn();
    EXPECT_EQ(boss.enraged, 0);
  }
  // Bosses 3 and 5 set their bullet speeds at every spawn; the others only at a world load.
  EXPECT_EQ(b3.poolA[119].speed, 2.0f);
  EXPECT_EQ(b5.poolB[0].speed, 5.0f);
  // Boss1's enraged speed of 2.5 survives its respawn; only reloading the world puts back 1.5.
  EXPECT_EQ(b1.poolA[26].speed, 2.5f);
  game.gameWorld.Load();
  EXPECT_EQ(b1.poolA[26].speed, 1.5f);
  EXPECT_EQ(b2.poolA[0].speed, 1.5f);
}

struct HitFixture : FrameworkTest {
  void SetUp() override {
    FrameworkTest::SetUp();
    player.body.alive = 1;
    player.invulnTimer = 1000;
  }
  // Reuses the first slot of the ship's first shot pool, cleared and placed at (x, y), so one shot
  // is in flight per case.
  BulletRecord& Shot(float x, float y) {
    BulletRecord& s = player.shotsA[0][0];
    s = BulletRecord{};
    s.active = 1;
    s.pos = Vector2(x, y);
    return s;
  }
};

TEST_F(HitFixture, ShotsHitOnlyInsideTheBoxesOnceTheBossIsOnScreen) {
  Boss3& boss = game.boss3;
  Settle(boss, 170, 20);
  boss.body.vel = Vector2(0, 0);
  // The sway moves it to x 169.2 before the test: the 2-pixel spine is then x 317..319, y 70..320.
  struct Case {
    float x, y;
    int32_t hpLost;
  };
  // The cases sit just inside and just past the spine's edges given above. Only the first costs a
  // point, and it also uses up the shot.
  for (const Case c : {Case{302, 270, 1}, Case{319, 270, 0}, Case{303, 320, 0}}) {
    boss.body.hp = 2000;
    // The position is reset each round because Update sways the boss 0.8 to the left.
    boss.body.pos = Vector2(170, 20);
    BulletRecord& s = Shot(c.x, c.y);
    boss.Update();
    ASSERT_EQ(boss.body.pos.x, 169.2f);
    EXPECT_EQ(boss.body.hp, 2000 - c.hpLost) << c.x << ", " << c.y;
    EXPECT_EQ(s.active, c.hpLost ? 0 : 1);
  }
  // Still above the top edge: nothing hits.
  Settle(boss, 170, -40);
  BulletRecord& s = Shot(302, -40 + 250);
  boss.Update();
  EXPECT_EQ(boss.body.hp, 2000);
  EXPECT_EQ(s.active, 1);
}

TEST_F(HitFixture, EachBoxInsideASlashZoneCostsTwoHitPointsAFrame) {
  Boss1& boss = game.boss1;
  struct Case {
    int32_t left, right;
    int32_t hpLost;  // the left zone covers two of the lower boxes, the right zone one
  };
  // A frame of 0 leaves that side's zone doing nothing, while 6 makes it cut.
  for (const Case c : {Case{6, 0, 4}, Case{0, 6, 2}, Case{6, 6, 6}}) {
    Settle(boss, 150, 30);
    boss.body.vel = Vector2(0, 0);
    // The ship is placed at the body's point plus (100, 270), where the zones reach the lower
    // boxes.
    player.body.pos = Vector2(150 + 100, 30 + 270);
    player.leftBitFrame = c.left;
    player.rightBitFrame = c.right;
    boss.Update();
    EXPECT_EQ(boss.body.hp, 2000 - c.hpLost) << c.left << " " << c.right;
    // Slash hits leave the body's tint at 0.
    EXPECT_EQ(boss.body.tint, 0u);
  }
}

TEST_F(HitFixture, TheLastHitPointsGoingToASlashStartTheDeathAndPay20000) {
  Boss4& boss = game.boss4;
  Settle(boss, 300, 150);
  boss.body.vel = Vector2(0, 0);
  // Two hit points is one box's worth, so one frame of the left zone takes the last of them.
  boss.body.hp = 2;
  player.body.pos = Vector2(300, 200);
  player.leftBitFrame = 6;
  game.resultScene.score = 0;
  boss.Update();
  EXPECT_EQ(boss.body.hp, 0);
  EXPECT_EQ(game.burstEffects.bossDying, 1);
  EXPECT_EQ(game.resultScene.score, 20000);
  EXPECT_EQ(boss.body.alive, 1);  // it stays to blow up
}

TEST_F(FrameworkTest, TheGaugeSweepsInThenShowsHitPointsAndEmptiesWhileTheBossDies) {
  Boss& boss = game.boss1;
  Settle(boss, 170, 10);
  const int32_t gauge = player.gaugeTexture.id;
  ASSERT_NE(gauge, 0);
  std::vector<int32_t> widths;
  for (int f = 0; f < 200; ++f) {
    game.out.draws.clear();
    boss.Draw();
    ASSERT_EQ(DrawsOf(game, gauge), 2);
    const DrawCmd& frame = game.out.draws[game.out.draws.size() - 2];
    const DrawCmd& bar = game.out.draws.back();
    ASSERT_EQ(frame.src, MakeRect(0, 130, 380, 180));
    ASSERT_EQ(bar.translation.x, 130);
    ASSERT_EQ(bar.translation.y, 30);
    // The alpha in the top byte climbs by one per Draw, starting from 1.
    ASSERT_EQ(bar.color >> 24, static_cast<uint32_t>(f + 1));
    widths.push_back(bar.src.right);
  }
  // 42, 44, ... 358 while it sweeps in, then the hit points over 340 pixels.
  EXPECT_EQ(widths[0], 42);
  EXPECT_EQ(widths[158], 358);
  EXPECT_EQ(widths[159], 360);
  EXPECT_EQ(widths[199], 360);
  // 1000 of 2000 hit points: 20 + 340 / 2 = 190 pixels, against 20 + 340 = 360 when full.
  boss.body.hp = 1000;
  game.out.draws.clear();
  boss.Draw();
  EXPECT_EQ(game.out.draws.back().src, MakeRect(0, 179, 190, 230));

  // Dying: the full gauge still shows while the body lives, then the emptied one over it, fading.
  boss.gaugeAlpha = 100;
  game.burstEffects.bossDying = 1;
  game.out.draws.clear();
  boss.Draw();
  // Dying adds two more gauge draws on top of the full frame and bar.
  ASSERT_EQ(DrawsOf(game, gauge), 4);
  const DrawCmd& empty = game.out.draws.back();
  // The emptied bar is the 20-pixel base that the full 360 is built on.
  EXPECT_EQ(empty.src, MakeRect(0, 179, 20, 230));
  EXPECT_EQ(empty.color >> 24, 98u);  // +1 alive, -3 dying
}

TEST_F(FrameworkTest, ADyingBossShakesInPlaceWithItsSatellites) {
  Boss5& boss = game.boss5;
  game.stageDirector.stage = 5;
  Settle(boss, 170, 60);
  Step(boss);
  const Vector2 rest = boss.body.pos;
  const std::array<Vector2, 5> satellites = boss.satellites;
  // Zero hit points plus the dying flag start the death; the rest pose was recorded first so the
  // shake can be measured from it.
  boss.body.hp = 0;
  game.burstEffects.bossDying = 1;
  for (int f = 0; f < 30; ++f) {
    Step(boss);
    const DrawCmd& body = game.out.draws[0];
    ASSERT_EQ(body.src, boss.sheet.bodyRect);
    // The shake exists only in the draw: each axis stays within -10 to 9 of the rest point, and
    // every satellite is drawn with the same offset.
    const float dx = body.translation.x - rest.x, dy = body.translation.y - rest.y;
    ASSERT_GE(dx, -10);
    ASSERT_LE(dx, 9);
    ASSERT_GE(dy, -10);
    ASSERT_LE(dy, 9);
    for (int i = 0; i < 5; ++i) {
      const DrawCmd& sat = game.out.draws[1 + i];
      ASSERT_EQ(sat.src, boss.satelliteRect);
      ASSERT_FLOAT_EQ(sat.translation.x, satellites[i].x + dx);
      ASSERT_FLOAT_EQ(sat.translation.y, satellites[i].y + dy);
    }
    // The body's own position stays put while it shakes.
    ASSERT_EQ(boss.body.pos.x, rest.x);
    ASSERT_EQ(boss.body.pos.y, rest.y);
  }
}

TEST_F(FrameworkTest, TheDeathRunsThirteenRoundsAndAFinalBlastThenTheShipLeaves) {
  struct Case {
    Boss* boss;
    float finalScale;
  };
  for (const Case c : {Case{&game.boss1, 2.0f}, Case{&game.boss4, 1.8f}}) {
    Boss& boss = *c.boss;
    SCOPED_TRACE(boss.info.name);
    Settle(boss, 200, 150);
    // Sixty frames leave bullets of the fourth pool in flight; they are copied to show later that
    // the death freezes them.
    Steps(boss, 60);  // bullets in flight
    std::vector<BulletRecord> frozen(boss.pools[3].begin(), boss.pools[3].end());
    ASSERT_GT(Active(boss, 3), 0);
    // These player fields are set away from their end values, so the checks after the loop show
    // the death resetting them and raising clearState.
    player.clearState = 0;
    player.leftBitFrame = 7;
    player.comboStep = 2;
    player.rightQueued = 1;
    boss.body.hp = 0;
    game.burstEffects.bossDying = 1;
    // The generator is counted as reseeded when its state equals clockMs on a burstFrame-16 frame;
    // 4242 makes those frames countable.
    game.clockMs = 4242;
    const int32_t burst = game.burstEffects.enemyBurstTexture.id;
    int frames = 0, plays = 0, lastAlive = 0, reseeds = 0;
    // The frame is run by hand, as Step runs it, so the random state can be read between Update
    // and UpdateBullets.
    while (game.burstEffects.bossDying && frames < 1000) {
      game.out.draws.clear();
      game.out.sounds.clear();
      boss.Update();
      if (boss.body.burstFrame == 16) reseeds += game.random.State() == 4242u ? 1 : 0;
      if (boss.body.alive) boss.UpdateBullets();
      boss.Draw();
      if (boss.body.alive) boss.DrawBullets();
      ++frames;
      plays += Plays(game, BurstS);
      if (boss.body.alive) lastAlive = frames;
      if (!game.burstEffects.bossDying) break;
      // Four explosions a frame from the enemies' sheet; no bullet is drawn.
      int bursts = 0;
      for (const DrawCmd& d : game.out.draws) {
        if (d.texture == burst) {
          ++bursts;
          ASSERT_EQ(d.rotation, 0.0f);
          // Rounds before 13 draw explosions at scale 1; the final blast uses each boss's own
          // larger scale.
          ASSERT_EQ(d.scale.x, game.burstEffects.bossBurstRound < 13 ? 1.0f : c.finalScale) << frames;
          ASSERT_EQ(d.src.right - d.src.left, 64);
        }
      }
      // boss1's sheet texture id is the one counted for both bosses: one body draw a frame while
      // alive, none after.
      ASSERT_EQ(DrawsOf(game, game.boss1.sheet.texture.id), boss.body.alive ? 1 : 0);
      // A frame at burstFrame 16, the reseed frame, may show no explosion at all.
      ASSERT_TRUE(bursts == 4 || (bursts == 0 && boss.body.burstFrame == 16)) << frames;
    }
    // 526 frames in all: the body lives 13 rounds of 33 frames, which is 429, and the final blast
    // takes the other 97.
    EXPECT_EQ(frames, 526);
    EXPECT_EQ(lastAlive, 13 * 33);
    // Six burst sounds per round, plus six for the final blast: 84.
    EXPECT_EQ(plays, 13 * 6 + 6);
    // One reseed per round plus one for the final blast: 14.
    EXPECT_EQ(reseeds, 14);
    // The bullets in flight stood still.
    for (size_t i = 0; i < frozen.size(); ++i) {
      if (!frozen[i].active) continue;
      EXPECT_EQ(boss.pools[3][i].pos.x, frozen[i].pos.x);
      EXPECT_EQ(boss.pools[3][i].pos.y, frozen[i].pos.y);
    }
    EXPECT_EQ(game.burstEffects.bossBurstRound, 0);
    EXPECT_EQ(player.clearState, 1);
    EXPECT_EQ(player.leftBitFrame, 0);
    EXPECT_EQ(player.comboStep, 0);
    EXPECT_EQ(player.rightQueued, 0);
    game.out.draws.clear();
    // Once the death is over, an update and a draw emit nothing.
    boss.Update();
    boss.Draw();
    EXPECT_TRUE(game.out.draws.empty());
  }
}

}  // namespace
