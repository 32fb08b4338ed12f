/*
 * Checks the roster that Game::Load builds: how many bodies and bullets each of the 45 enemy types
 * and the five bosses' four pools hold, which nine types each stage runs, the idle state left
 * after loading, and what Spawn and SpawnBoss reset or keep. Each test gets a freshly loaded Game
 * through the fixture and reaches the types only through GameWorld's AllTypes, StageTypes and
 * StageBoss. The last test drives a boss's UpdateBullets by hand to step through its pattern
 * cycle.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "app/Game.h"

namespace {

struct RosterFixture : ::testing::Test {
  Game game;
  // Load runs before every test, so each test starts from a freshly loaded roster rather than one
  // that an earlier test changed.
  void SetUp() override { game.Load(); }
};

TEST_F(RosterFixture, EveryTypeHasItsBodiesAndBullets) {
  // Entry i must match AllTypes()[i]. Each count is also checked against columns times perColumn,
  // so a formation grid that disagrees with its pool size fails here.
  const std::array<int, 45> bodies = {20, 20, 20, 10, 20, 20, 20, 20, 20, 20, 10, 10, 10, 12, 10, 10, 10, 10, 12, 20,
                                      20, 20, 20, 20, 20, 6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,  6,
                                      1,  1,  1,  1,  1};
  const std::array<int, 45> bullets = {20,  40,  60,  90,  120, 100, 800, 1600, 1600, 80,  10,  20,  30, 108, 60,
                                       50,  200, 400, 180, 80,  20,  20,  20,   20,   20,  72,  144, 180, 72,  36,
                                       54,  72,  72,  72,  72,  120, 96,  90,   90,   96,  160, 80,  80,  80,  160};
  const auto& groups = game.gameWorld.AllTypes();
  for (int i = 0; i < 45; ++i) {
    const EnemyGroup& g = *groups[i];
    SCOPED_TRACE(g.info.name);
    EXPECT_EQ(static_cast<int>(g.actors.size()), bodies[i]);
    EXPECT_EQ(static_cast<int>(g.bullets.size()), bullets[i]);
    EXPECT_EQ(g.info.columns * g.info.perColumn, bodies[i]);
  }
  // One row per stage and one column per boss pool, indexed as pools[p] in the loop below.
  const int pools[5][4] = {{27, 160, 40, 20}, {128, 160, 40, 96}, {120, 160, 40, 180}, {75, 160, 40, 96},
                           {200, 200, 300, 750}};
  for (int s = 1; s <= 5; ++s) {
    const Boss& boss = game.gameWorld.StageBoss(s);
    EXPECT_EQ(boss.info.stage, s);
    for (int p = 0; p < 4; ++p) EXPECT_EQ(static_cast<int>(boss.pools[p].size()), pools[s - 1][p]) << s << p;
  }
}

TEST_F(RosterFixture, EachStageRunsItsNineTypesInCatalogueOrder) {
  // The names are compared with EXPECT_STREQ, so the position of each type within its stage
  // matters as well as its membership.
  const char* stages[5][9] = {
      {"SmallEnemy01", "SmallEnemy05", "SmallEnemy13", "SmallEnemy20", "SmallEnemy21", "MediumEnemy01",
       "MediumEnemy02", "MediumEnemy03", "LargeEnemy01"},
      {"SmallEnemy02", "SmallEnemy06", "SmallEnemy14", "SmallEnemy19", "SmallEnemy22", "MediumEnemy04",
       "MediumEnemy05", "MediumEnemy06", "LargeEnemy02"},
      {"SmallEnemy03", "SmallEnemy07", "SmallEnemy15", "SmallEnemy16", "SmallEnemy23", "MediumEnemy07",
       "MediumEnemy08", "MediumEnemy09", "LargeEnemy03"},
      {"SmallEnemy04", "SmallEnemy10", "SmallEnemy11", "SmallEnemy17", "SmallEnemy24", "MediumEnemy10",
       "MediumEnemy11", "MediumEnemy12", "LargeEnemy04"},
      {"SmallEnemy08", "SmallEnemy09", "SmallEnemy12", "SmallEnemy18", "SmallEnemy25", "MediumEnemy13",
       "MediumEnemy14", "MediumEnemy15", "LargeEnemy05"},
  };
  for (int s = 1; s <= 5; ++s) {
    const auto& types = game.gameWorld.StageTypes(s);
    for (int i = 0; i < 9; ++i) EXPECT_STREQ(types[i]->info.name, stages[s - 1][i]) << s;
  }
}

TEST_F(RosterFixture, LoadLeavesEveryTypeIdleWithItsLooks) {
  int markA = 0, markB = 0;
  for (const EnemyGroup* g : game.gameWorld.AllTypes()) {
    SCOPED_TRACE(g->info.name);
    const int32_t size = FamilySize(g->info.family);
    for (const ActorRecord& a : g->actors) {
      EXPECT_EQ(a.alive, 0);
      EXPECT_EQ(a.size, size);
      // A fresh actor's shot slot points at the last of its type's bullet slots.
      EXPECT_EQ(a.shotSlot, g->info.bulletSlots - 1);
      EXPECT_EQ(a.markC, 0);
    }
    EXPECT_EQ(g->ActiveBullets(), 0);
    // The body's x centre is half its family's size, for example 150 for a size of 300.
    EXPECT_EQ(g->sheet.bodyCenter.x, size / 2.0f);
    EXPECT_EQ(g->sheet.bulletCenter.y, 8.0f);
    EXPECT_EQ(g->sheet.bodyRect, g->info.bodyRect);
    // Each small type sets exactly one of markA and markB on its first actor, and the other
    // families set both. The 25 small types split 15 to A and 10 to B.
    if (g->info.family == EnemyFamily::Small) {
      markA += g->actors[0].markA;
      markB += g->actors[0].markB;
      EXPECT_EQ(g->actors[0].markA + g->actors[0].markB, 1);
    } else {
      EXPECT_EQ(g->actors[0].markA + g->actors[0].markB, 2);
    }
  }
  EXPECT_EQ(markA, 15);
  EXPECT_EQ(markB, 10);
  // The slowing volleys: ring row r flies at 3 + 0.5 r.
  MediumEnemy13& m13 = game.mediumEnemy13;
  for (int row = 0; row < 5; ++row) EXPECT_EQ(m13.Bullet(5, row, 2).speed, 3.0f + 0.5f * row);
  EXPECT_EQ(game.mediumEnemy03.Bullet(0, 9, 0).speed, 0.4f);
  EXPECT_EQ(game.smallEnemy18.Bullet(0, 0, 0).speed, 5.0f);
}

TEST_F(RosterFixture, SpawnPutsTheWaveBackInFormation) {
  SmallEnemy01& s01 = game.smallEnemy01;
  s01.Bullet(7, 0, 0).active = 1;
  s01.Actor(1, 2).blasting = 1;
  s01.Spawn();
  EXPECT_EQ(s01.AliveCount(), 20);
  EXPECT_EQ(s01.ActiveBullets(), 0);
  EXPECT_EQ(s01.Actor(0, 0).pos.x, 400.0f);
  EXPECT_EQ(s01.Actor(1, 3).pos.x, 200.0f);
  EXPECT_EQ(s01.Actor(1, 3).pos.y, -170.0f);
  EXPECT_EQ(s01.Actor(1, 2).blasting, 0);
  EXPECT_EQ(s01.Actor(1, 2).hp, 1);
  EXPECT_EQ(s01.Actor(1, 2).blastFrame, 0);  // mark A

  SmallEnemy04& s04 = game.smallEnemy04;  // one column crossing from the left
  s04.Spawn();
  EXPECT_EQ(s04.Actor(0, 9).pos.x, 50.0f - 360.0f);
  EXPECT_EQ(s04.Actor(0, 9).vel.x, 3.0f);
  EXPECT_EQ(s04.Actor(0, 9).angle, 1.566f);

  SmallEnemy14& s14 = game.smallEnemy14;
  s14.Spawn();
  EXPECT_EQ(s14.Actor(1, 5).pos.x, 730.0f);
  EXPECT_EQ(s14.Actor(1, 5).headingDeg, 270.0f);
  EXPECT_EQ(s14.Actor(0, 0).angle, 1.566f);

  // Random offsets come one per actor from the game's generator.
  SmallEnemy21& s21 = game.smallEnemy21;
  // The generator is copied before Spawn, so the copy yields the same numbers. Spawn is expected
  // to take one roll per actor, for actor (0,0) first and then (0,1).
  Random expected = game.random;
  s21.Spawn();
  EXPECT_EQ(s21.Actor(0, 0).pos.x, 250.0f + expected.Next() % 100);
  EXPECT_EQ(s21.Actor(0, 1).pos.x, 250.0f + expected.Next() % 100);

  // The cooldown carries over from the previous wave.
  LargeEnemy03& l03 = game.largeEnemy03;
  // Spawn resets position and hp but leaves fireCooldown alone, so a value set before it survives.
  l03.Actor(0, 0).fireCooldown = 4;
  l03.Spawn();
  EXPECT_EQ(l03.Actor(0, 0).fireCooldown, 4);
  EXPECT_EQ(l03.Actor(0, 0).pos.y, -135.0f);
  EXPECT_EQ(l03.Actor(0, 0).hp, 100);
}

// Before spawning, a loaded boss is dead with hp 1. The flags, timer and bullet set just before
// SpawnBoss show that it clears all of them.
TEST_F(RosterFixture, BossesSleepAfterLoadAndEnterAtFullStrength) {
  const int hp[5] = {2000, 2000, 2000, 800, 2750};
  for (int s = 1; s <= 5; ++s) {
    Boss& boss = game.gameWorld.StageBoss(s);
    SCOPED_TRACE(boss.info.name);
    EXPECT_EQ(boss.body.alive, 0);
    EXPECT_EQ(boss.body.hp, 1);
    EXPECT_EQ(boss.body.size, 300);
    boss.pools[3][0].active = 1;
    boss.enraged = 1;
    boss.phaseTimer = 700;
    game.gameWorld.SpawnBoss(s);
    EXPECT_EQ(&game.gameWorld.BossBody(s), &boss.body);
    EXPECT_EQ(boss.body.alive, 1);
    EXPECT_EQ(boss.body.hp, hp[s - 1]);
    EXPECT_EQ(boss.body.pos.y, s == 4 ? -200.0f : -300.0f);
    EXPECT_EQ(boss.enraged, 0);
    EXPECT_EQ(boss.phaseTimer, 0);
    EXPECT_EQ(boss.ActiveBullets(), 0);
    EXPECT_EQ(boss.gaugeWidth, 20);
    // The gauge is 340 pixels at full hp, so a boss with 2000 hp scales at 0.17 pixels per hit
    // point.
    EXPECT_EQ(boss.gaugeScale, 340.0f / hp[s - 1]);
  }
}

// The pairs run A+D, A+B, B+C, C+D for 500 frames each; the clock waits while the boss is above the screen.
TEST_F(RosterFixture, BossPhaseCycle) {
  Boss& boss = game.boss1;
  // With the player dead, no hits change the boss's state while the patterns are stepped.
  game.player.body.alive = 0;
  boss.Spawn();
  boss.UpdateBullets();
  EXPECT_EQ(boss.phaseTimer, 0);
  EXPECT_EQ(boss.patternOn, (std::array<uint8_t, 4>{1, 0, 0, 1}));
  boss.body.pos.y = 10;
  struct Step {
    int32_t timerBefore;
    std::array<uint8_t, 4> on;
  };
  // timerBefore is the value before one update increments it. 498 becomes 499 and keeps A+D, while
  // 499 becomes 500 and switches to A+B. 1999 becomes 2000, which wraps the timer to 0 but keeps
  // C+D for that frame.
  const Step steps[] = {{498, {1, 0, 0, 1}}, {499, {1, 1, 0, 0}}, {999, {0, 1, 1, 0}},
                        {1499, {0, 0, 1, 1}}, {1999, {0, 0, 1, 1}}};
  for (const Step& s : steps) {
    boss.phaseTimer = s.timerBefore;
    boss.UpdateBullets();
    EXPECT_EQ(boss.patternOn, s.on) << s.timerBefore;
  }
  EXPECT_EQ(boss.phaseTimer, 0);  // 2000 wraps, flags kept for the frame

  // Boss 5 runs one pattern at a time, so reaching 500 turns on only B. Dropping its hp to 699
  // makes the next update set enraged.
  Boss& last = game.boss5;  // one at a time
  last.Spawn();
  last.body.pos.y = 50;
  last.phaseTimer = 499;
  last.UpdateBullets();
  EXPECT_EQ(last.patternOn, (std::array<uint8_t, 4>{0, 1, 0, 0}));
  last.body.hp = 699;
  last.UpdateBullets();
  EXPECT_EQ(last.enraged, 1);
}

}  // namespace
