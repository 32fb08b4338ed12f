// The enemy types as they run, frame by frame, through their groups.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/Game.h"

namespace {

using M = MovePatterns;

// Each test gets a freshly loaded Game. The groups it reaches through gameWorld share that game's
// ship, random numbers, score and collider.
struct CatalogueFixture : ::testing::Test {
  Game game;
  void SetUp() override {
    game.Load();
    game.player.body.alive = 0;  // the ship neither collides nor catches bullets
    // A fixed ship position gives aimed fire and dives a known target. The homing test later moves
    // the ship on purpose.
    game.player.body.pos = Vector2(288.0f, 400.0f);
  }
  // Finds a group by its info.name. An unknown name records a failure but still returns the first
  // type, so the test runs on without a null reference.
  EnemyGroup& Type(const std::string& name) {
    for (EnemyGroup* g : game.gameWorld.AllTypes())
      if (name == g->info.name) return *g;
    ADD_FAILURE() << name;
    return *game.gameWorld.AllTypes()[0];
  }
  // A frame is Update and then UpdateBullets. The death-burst test expects a fresh bullet at its
  // origin plus one velocity step, so a bullet fired in Update has already moved once when Frame
  // returns.
  static void Frame(EnemyGroup& g) {
    g.Update();
    g.UpdateBullets();
  }
  // Frames on which actor `a` fired: new bullets in flight, or its ring moved on to the next row
  // (bullets fired off the field are culled in the frame they are fired).
  std::vector<int> FireFrames(EnemyGroup& g, int a, int frames, bool clearBullets = false) {
    std::vector<int> at;
    // The ring is a view of the actor's live bullets (bullets are cleared through it below), so
    // reads after Frame see the new state. `before` keeps a copy of the active flags.
    const auto ring = g.Ring(a);
    for (int f = 0; f < frames; ++f) {
      std::vector<uint8_t> before;
      for (const BulletRecord& b : ring) before.push_back(b.active);
      const int32_t slot = g.actors[a].shotSlot;
      Frame(g);
      // A change of shotSlot counts as a shot even when every bullet it fired was culled in the
      // same frame.
      bool fresh = g.actors[a].shotSlot != slot;
      // Only a slot that turned from inactive to active counts. A bullet still flying from an
      // earlier shot does not.
      for (size_t i = 0; i < ring.size(); ++i) fresh |= ring[i].active && !before[i];
      if (fresh) at.push_back(f);
      // Clearing after every frame lets a slot that is reused register as fresh again. Without
      // this, a shot into a still-active slot could go unseen.
      if (clearBullets)
        for (BulletRecord& b : ring) b.active = 0;
    }
    return at;
  }
  // Keeps only actor `keep` of the group in play.
  static void Only(EnemyGroup& g, int keep) {
    // Only the alive flag of the other actors is cleared; their records stay in place, so actor
    // indices do not shift.
    for (size_t i = 0; i < g.actors.size(); ++i)
      if (static_cast<int>(i) != keep) g.actors[i].alive = 0;
  }
};

TEST_F(CatalogueFixture, EveryTypeHasItsMovementFireAndSteering) {
  struct Row {
    MoveRoutine m0, m1;
    FireKind fire;
    BulletSteer steer;
  };
  using F = FireKind;
  using S = BulletSteer;
  const std::map<std::string, Row> rows = {
      {"SmallEnemy01", {&M::MoveDown, &M::MoveDown, F::Aimed, S::None}},
      {"SmallEnemy02", {&M::MoveSlantLeft, &M::MoveSlantRight, F::Aimed, S::None}},
      {"SmallEnemy03", {&M::MoveDownVeerLeft, &M::MoveDownVeerRight, F::Aimed, S::None}},
      {"SmallEnemy04", {&M::MoveSnake, &M::MoveSnake, F::ThreeWay, S::None}},
      {"SmallEnemy05", {&M::MoveDiveAtPlayer, &M::MoveDiveAtPlayer, F::VPair, S::CurveV}},
      {"SmallEnemy06", {&M::MoveDiveAtPlayer, &M::MoveDiveAtPlayer, F::Aimed, S::Split}},
      {"SmallEnemy07", {&M::MoveDown, &M::MoveDown, F::Sideways, S::None}},
      {"SmallEnemy08", {&M::MoveDown, &M::MoveDown, F::Cross, S::None}},
      {"SmallEnemy09", {&M::MoveDown, &M::MoveDown, F::Diagonals, S::None}},
      {"SmallEnemy10", {&M::MoveDiveAtPlayer, &M::MoveDiveAtPlayer, F::DeathBurst, S::None}},
      {"SmallEnemy11", {&M::MoveRiseVeerLeft, &M::MoveRiseVeerRight, F::Aimed, S::None}},
      {"SmallEnemy12", {&M::MoveRiseTurnLeft, &M::MoveRiseTurnRight, F::Aimed, S::None}},
      {"SmallEnemy13", {&M::MoveZigzagA, &M::MoveZigzagB, F::Aimed, S::None}},
      {"SmallEnemy14", {&M::MoveInLeftThenAim, &M::MoveInRightThenAim, F::ThreeWay, S::None}},
      {"SmallEnemy15", {&M::MoveInLeftThenCircle, &M::MoveInRightThenCircle, F::VPair, S::CurveV}},
      {"SmallEnemy16", {&M::MoveDownThenJumpUp, &M::MoveDownThenJumpUp, F::Aimed, S::Split}},
      {"SmallEnemy17", {&M::MoveZigzagBands, &M::MoveZigzagBands, F::Sideways, S::None}},
      {"SmallEnemy18", {&M::MoveDownCurveLeft, &M::MoveDownCurveRight, F::Cross, S::None}},
      {"SmallEnemy19", {&M::MoveDownVeerLeft, &M::MoveDownVeerRight, F::ThreeWay, S::None}},
      {"SmallEnemy20", {&M::MoveDown, &M::MoveDown, F::DeathBurst, S::None}},
      {"SmallEnemy21", {&M::MoveDown, &M::MoveDown, F::Aimed, S::None}},
      {"SmallEnemy22", {&M::MoveSwoopRight, &M::MoveSwoopLeft, F::Aimed, S::None}},
      {"SmallEnemy23", {&M::MoveRightThenDrop, &M::MoveLeftThenDrop, F::Aimed, S::None}},
      {"SmallEnemy24", {&M::MoveHoverThenDash, &M::MoveHoverThenDash, F::Aimed, S::None}},
      {"SmallEnemy25", {&M::MoveWaveFromLeft, &M::MoveWaveFromRight, F::Aimed, S::None}},
      {"MediumEnemy01", {&M::MoveDown, &M::MoveDown, F::FourWaySpread, S::None}},
      {"MediumEnemy02", {&M::MoveDownCurveLeft, &M::MoveDownCurveRight, F::Ring8, S::None}},
      {"MediumEnemy03", {&M::MoveSlantLeft, &M::MoveSlantRight, F::ThreeWay, S::Accelerate}},
      {"MediumEnemy04", {&M::MoveDownCurveLeft, &M::MoveDownCurveRight, F::Diagonals, S::None}},
      {"MediumEnemy05", {&M::MoveRight, &M::MoveLeft, F::Zigzag, S::Zigzag}},
      {"MediumEnemy06", {&M::MoveDown, &M::MoveDown, F::ThreeMuzzle, S::None}},
      {"MediumEnemy07", {&M::MoveDown, &M::MoveDown, F::FourWaySpread, S::SpeedUp}},
      {"MediumEnemy08", {&M::MoveDown, &M::MoveDown, F::Diagonals, S::Home}},
      {"MediumEnemy09", {&M::MoveDownCurveLeft, &M::MoveDownCurveRight, F::FourWaySpread, S::None}},
      {"MediumEnemy10", {&M::MoveDown, &M::MoveDown, F::FourWaySpread, S::SlowDown}},
      {"MediumEnemy11", {&M::MoveDown, &M::MoveDown, F::FourWayDown, S::None}},
      {"MediumEnemy12", {&M::MoveDownVeerLeft, &M::MoveDownVeerRight, F::Twin, S::None}},
      {"MediumEnemy13", {&M::MoveLeft, &M::MoveRight, F::ThreeWay, S::None}},
      {"MediumEnemy14", {&M::MoveSlantLeft, &M::MoveSlantRight, F::ThreeWayScattered, S::None}},
      {"MediumEnemy15", {&M::MoveDownThenJumpUp, &M::MoveDownThenJumpUp, F::Twin, S::Home}},
      {"LargeEnemy01", {&M::MoveDown, &M::MoveDown, F::SpinCross, S::None}},
      {"LargeEnemy02", {&M::MoveDown, &M::MoveDown, F::SpinCrossBurst, S::None}},
      {"LargeEnemy03", {&M::MoveDown, &M::MoveDown, F::Fan, S::None}},
      {"LargeEnemy04", {&M::MoveDown, &M::MoveDown, F::Fan, S::Home}},
      {"LargeEnemy05", {&M::MoveDown, &M::MoveDown, F::Ring8, S::Home}},
  };
  // rows.at throws std::out_of_range for any catalogue type missing from the table, which gtest
  // reports as a failure. With 45 rows, the table and kEnemyTypes must name the same types.
  ASSERT_EQ(rows.size(), 45u);
  for (const EnemyTypeInfo& t : kEnemyTypes) {
    SCOPED_TRACE(t.name);
    const Row& r = rows.at(t.name);
    EXPECT_TRUE(t.act.move[0] == r.m0);
    EXPECT_TRUE(t.act.move[1] == r.m1);
    EXPECT_EQ(t.act.fire, r.fire);
    EXPECT_EQ(t.act.steer, r.steer);
    // Diagonals count as interleaved only for the Small family. MediumEnemy04 and MediumEnemy08
    // also fire Diagonals, but they fall through to the Volley check.
    const bool multi = r.fire == F::Sideways || r.fire == F::Cross || r.fire == F::DeathBurst ||
                       ((r.fire == F::Diagonals) && t.family == EnemyFamily::Small);
    if (multi) { EXPECT_EQ(t.scheme, FireScheme::Interleaved); }
    const bool single = r.fire == F::Aimed || r.fire == F::Zigzag;
    if (single) { EXPECT_EQ(t.scheme, FireScheme::SingleShot); }
    if (!multi && !single) { EXPECT_EQ(t.scheme, FireScheme::Volley); }
    // Bullets spin for every type except SmallEnemy01, MediumEnemy11 and LargeEnemy03. The
    // SmallEnemy01 test below checks the angle staying fixed in flight.
    const bool spins = std::string(t.name) != "SmallEnemy01" && std::string(t.name) != "MediumEnemy11" &&
                       std::string(t.name) != "LargeEnemy03";
    EXPECT_EQ(t.bulletsSpin, spins ? 1 : 0);
  }
  // MediumEnemy09's burst test expects 313 - 12 = 301 frames between bursts, one more than this
  // cooldown.
  EXPECT_EQ(Type("MediumEnemy09").info.act.lastRowCooldown, 300);
}

TEST_F(CatalogueFixture, SpawnPlacesTheFormations) {
  EnemyGroup& s08 = Type("SmallEnemy08");
  s08.Spawn();
  EXPECT_EQ(s08.Actor(0, 3).pos.x, 340.0f);
  EXPECT_EQ(s08.Actor(0, 3).pos.y, -140.0f);
  EXPECT_EQ(s08.Actor(1, 3).pos.x, 260.0f);
  EXPECT_EQ(s08.Actor(1, 3).speed, 2.0f);

  EnemyGroup& s04 = Type("SmallEnemy04");
  s04.Spawn();
  EXPECT_EQ(s04.Actor(0, 2).pos.x, -30.0f);
  EXPECT_EQ(s04.Actor(0, 2).pos.y, 100.0f);
  EXPECT_EQ(s04.Actor(0, 2).vel.x, 3.0f);
  EXPECT_EQ(s04.Actor(0, 2).angle, 1.566f);

  EnemyGroup& s14 = Type("SmallEnemy14");
  s14.Spawn();
  EXPECT_EQ(s14.Actor(1, 5).pos.x, 730.0f);
  EXPECT_EQ(s14.Actor(1, 5).angle, 4.698f);
  EXPECT_EQ(s14.Actor(1, 5).headingDeg, 270.0f);
  EXPECT_EQ(s14.Actor(0, 0).headingDeg, 90.0f);

  // One random x per actor, in column order and then actor order.
  EnemyGroup& s21 = Type("SmallEnemy21");
  // The copy of the game's random state taken before Spawn replays the same numbers. Spawn must
  // draw exactly one number per actor, column 0 first, then column 1. For example, column 1's
  // actors land at 320 to 419.
  Random mirror = game.random;
  s21.Spawn();
  for (int c = 0; c < 2; ++c)
    for (int j = 0; j < 10; ++j)
      EXPECT_EQ(s21.Actor(c, j).pos.x, (c == 0 ? 250.0f : 320.0f) + static_cast<float>(mirror.Next() % 100));

  EnemyGroup& m11 = Type("MediumEnemy11");
  m11.Spawn();
  EXPECT_EQ(m11.Actor(1, 2).pos.x, 125.0f);
  EXPECT_EQ(m11.Actor(1, 2).pos.y, -130.0f);
  EXPECT_EQ(m11.Actor(1, 2).hp, 10);
  // Only the sum of the two marks is fixed, not which of them is set.
  EXPECT_EQ(m11.Actor(1, 2).markA + m11.Actor(1, 2).markB, 2);

  EnemyGroup& l5 = Type("LargeEnemy05");
  l5.Spawn();
  // The start at y -135 is what the firing-height test uses for the large types: it counts frames
  // from -135 to the firing line.
  EXPECT_EQ(l5.actors[0].pos.x, 256.0f);
  EXPECT_EQ(l5.actors[0].pos.y, -135.0f);
  EXPECT_EQ(l5.actors[0].hp, 100);
}

TEST_F(CatalogueFixture, ASecondSpawnRestartsTheWaveAndClearsItsBullets) {
  EnemyGroup& g = Type("MediumEnemy01");
  g.Spawn();
  for (int f = 0; f < 200; ++f) Frame(g);
  ASSERT_GT(g.ActiveBullets(), 0);
  // Killing actor 0 before the respawn, and then expecting 6 alive, shows that Spawn revives every
  // actor, dead ones included.
  g.actors[0].alive = 0;
  const int32_t cooldown = g.actors[1].fireCooldown;
  g.Spawn();
  EXPECT_EQ(g.ActiveBullets(), 0);
  EXPECT_EQ(g.AliveCount(), 6);
  EXPECT_EQ(g.Actor(0, 1).pos.y, -140.0f);
  EXPECT_EQ(g.actors[1].fireCooldown, cooldown);  // carried over
  EXPECT_EQ(g.actors[1].shotSlot, 2);
}

TEST_F(CatalogueFixture, SmallEnemy01FlyDownAndFireAnAimedBulletEvery101Frames) {
  EnemyGroup& g = Type("SmallEnemy01");
  g.Spawn();
  // Actor 0 starts at y -50: at 3 pixels a frame it reaches y 50 on its 34th move.
  const auto at = FireFrames(g, 0, 400, true);
  ASSERT_FALSE(at.empty());
  EXPECT_EQ(at[0], 33);
  for (size_t i = 1; i < at.size(); ++i) EXPECT_EQ(at[i] - at[i - 1], 101);
  // Its bullets do not spin.
  g.Spawn();
  for (int f = 0; f < 40; ++f) Frame(g);
  const BulletRecord& b = g.bullets[0];
  ASSERT_TRUE(b.active);
  const float angle = b.angle;
  Frame(g);
  EXPECT_EQ(b.angle, angle);
}

TEST_F(CatalogueFixture, ActorsLeaveThroughTheirExitWithoutScoreAndTheirBulletsFlyOn) {
  EnemyGroup& g = Type("SmallEnemy21");
  g.Spawn();
  const int32_t score = game.resultScene.score;
  int lastAlive = -1;
  for (int f = 0; f < 400; ++f) {
    Frame(g);
    if (g.actors[0].alive) lastAlive = f;
  }
  EXPECT_EQ(g.actors[0].alive, 0);
  EXPECT_EQ(g.actors[0].blasting, 0);
  EXPECT_EQ(g.actors[0].exploding, 0);
  EXPECT_EQ(game.resultScene.score, score);
  EXPECT_EQ(game.gameWorld.killCount, 0);
  // Leaves on the frame after it passes y 480: (-50 + 3n > 480).
  EXPECT_EQ(lastAlive, 176);
}

TEST_F(CatalogueFixture, AKilledActorStopsFiringButItsBulletsContinue) {
  EnemyGroup& g = Type("MediumEnemy12");
  g.Spawn();
  Only(g, 0);
  for (int f = 0; f < 60; ++f) Frame(g);
  ASSERT_GT(g.ActiveBullets(), 0);
  g.actors[0].hp = 0;
  // With hp at 0, the collider puts the actor into its blasting state. That state, not the zero hp
  // alone, is what stops its firing.
  game.collider.CheckKill(g.actors[0]);
  ASSERT_EQ(g.actors[0].blasting, 1);
  std::vector<Vector2> before;
  for (const BulletRecord& b : g.Ring(0)) before.push_back(b.pos);
  const int active = g.ActiveBullets();
  Frame(g);
  // Bullets may leave the field and be culled, but none may be added.
  EXPECT_LE(g.ActiveBullets(), active);
  int moved = 0;
  // Counts the bullets that are still active and have moved since the kill. A positive count shows
  // the dead actor's bullets keep flying.
  for (size_t i = 0; i < before.size(); ++i)
    moved += g.Ring(0)[i].active && (g.Ring(0)[i].pos.y != before[i].y || g.Ring(0)[i].pos.x != before[i].x);
  EXPECT_GT(moved, 0);
  EXPECT_TRUE(FireFrames(g, 0, 100).empty());
}

TEST_F(CatalogueFixture, InterleavedMultiCallTypesFireFromAnywhereAtTheirPeriods) {
  struct Case {
    const char* name;
    int lo, hi;
  };
  for (const Case& c : {Case{"SmallEnemy07", 15, 16}, Case{"SmallEnemy17", 30, 31}, Case{"SmallEnemy08", 40, 41},
                        Case{"SmallEnemy09", 40, 41}, Case{"SmallEnemy18", 80, 81}}) {
    SCOPED_TRACE(c.name);
    EnemyGroup& g = Type(c.name);
    g.Spawn();
    // A group with fewer than ten actors uses 9 mod its size; for example, 6 actors gives index 3.
    Only(g, 9 % static_cast<int>(g.actors.size()));
    const int a = 9 % static_cast<int>(g.actors.size());
    const auto at = FireFrames(g, a, 120, true);
    ASSERT_GE(at.size(), 2u);
    // The first shot comes on frame 0, while the actor is still above the screen.
    EXPECT_EQ(at[0], 0);  // above the screen already
    EXPECT_LT(g.actors[a].pos.y, 480.0f);
    for (size_t i = 1; i < at.size(); ++i) {
      const int gap = at[i] - at[i - 1];
      // The gaps take one of two lengths a frame apart. For SmallEnemy07, for example, each gap is
      // 15 or 16 frames.
      EXPECT_TRUE(gap == c.lo || gap == c.hi) << gap;
    }
  }
}

TEST_F(CatalogueFixture, DeathBurstTypesFireFourDiagonalsWhenKilled) {
  for (const char* name : {"SmallEnemy10", "SmallEnemy20"}) {
    SCOPED_TRACE(name);
    EnemyGroup& g = Type(name);
    g.Spawn();
    Only(g, 0);
    for (int f = 0; f < 60; ++f) Frame(g);
    // While alive, a death-burst type never fires: 60 frames leave no bullets.
    EXPECT_EQ(g.ActiveBullets(), 0);
    ActorRecord& a = g.actors[0];
    const Vector2 where = a.pos;
    a.hp = 0;
    game.collider.CheckKill(a);
    Frame(g);
    ASSERT_EQ(g.ActiveBullets(), 4);
    for (const BulletRecord& b : g.Ring(0)) {
      // Each bullet starts 8 pixels right of the actor's x and has taken one step by the end of
      // the frame.
      EXPECT_NEAR(b.pos.x, where.x + 8 + b.vel.x, 1e-4);
      EXPECT_NEAR(std::fabs(b.vel.x), std::fabs(b.vel.y), 0.01);  // diagonal, within 3.14's error
    }
    Frame(g);
    Frame(g);
    EXPECT_EQ(g.ActiveBullets(), 4);  // once
  }
}

TEST_F(CatalogueFixture, DetonatedDeathBurstFiresOnTheExplosionsFrameOne) {
  EnemyGroup& g = Type("SmallEnemy20");
  g.Spawn();
  Only(g, 0);
  for (int f = 0; f < 30; ++f) Frame(g);
  ActorRecord& a = g.actors[0];
  a.alive = 0;
  a.exploding = 1;
  // Resetting the explosion's frame and timer makes the count start at the explosion's beginning.
  // The burst is expected when burstFrame reaches 1, not on frame 0.
  a.burstFrame = 0;
  a.burstTimer = 0;
  int firedAt = -1;
  for (int f = 0; f < 10 && firedAt < 0; ++f) {
    Frame(g);
    if (g.ActiveBullets() == 4) firedAt = a.burstFrame;
  }
  EXPECT_EQ(firedAt, 1);
}

TEST_F(CatalogueFixture, SplittingBulletsBurstIntoFourAfter71To89Frames) {
  for (const char* name : {"SmallEnemy06", "SmallEnemy16"}) {
    SCOPED_TRACE(name);
    EnemyGroup& g = Type(name);
    g.Spawn();
    Only(g, 0);
    int fired = -1, split = -1;
    for (int f = 0; f < 300 && split < 0; ++f) {
      Frame(g);
      const auto ring = g.Ring(0);
      // Slot 0 holds the first bullet. A split is seen when slot 0 has gone out while slot 1 is
      // lit, and slots 1 to 4 must then all be active: the four pieces.
      if (fired < 0 && ring[0].active) fired = f;
      if (fired >= 0 && !ring[0].active && ring[1].active) split = f;
    }
    ASSERT_GE(fired, 0);
    ASSERT_GE(split, 0);
    EXPECT_GE(split - fired, 71);
    EXPECT_LE(split - fired, 89);
    for (int k = 1; k < 5; ++k) EXPECT_EQ(g.Ring(0)[k].active, 1) << k;
  }
}

TEST_F(CatalogueFixture, VPairsBendTowardEachOther) {
  EnemyGroup& g = Type("SmallEnemy05");
  g.Spawn();
  Only(g, 0);
  int f = 0;
  while (g.ActiveBullets() == 0 && f++ < 200) Frame(g);
  ASSERT_EQ(g.ActiveBullets(), 2);
  const BulletRecord* l = nullptr;
  const BulletRecord* r = nullptr;
  // The first volley may sit in any of rows 0 to 2. Columns 0 and 1 of the active row are the
  // pair.
  for (int row = 0; row < 3; ++row)
    if (g.Bullet(0, row, 0).active) {
      l = &g.Bullet(0, row, 0);
      r = &g.Bullet(0, row, 1);
    }
  const float lx = l->vel.x, rx = r->vel.x;
  EXPECT_LT(lx, 0.0f);  // column 0 leaves down-left, column 1 down-right
  EXPECT_GT(rx, 0.0f);
  Frame(g);
  // Each frame the pair's x speeds move 0.02 toward each other: the left one gains 0.02, the right
  // one loses 0.02.
  EXPECT_NEAR(l->vel.x, lx + 0.02f, 1e-6);
  EXPECT_NEAR(r->vel.x, rx - 0.02f, 1e-6);
}

TEST_F(CatalogueFixture, MediumEnemy03BulletsAccelerate) {
  EnemyGroup& g = Type("MediumEnemy03");
  g.Spawn();
  Only(g, 0);
  // Every bullet record starts with speed 0.4, even before it is fired.
  for (const BulletRecord& b : g.bullets) EXPECT_FLOAT_EQ(b.speed, 0.4f);
  int f = 0;
  while (g.ActiveBullets() == 0 && f++ < 300) Frame(g);
  ASSERT_EQ(g.ActiveBullets(), 3);
  BulletRecord& b = g.Bullet(0, 9, 0);
  ASSERT_TRUE(b.active);
  // After the first frame of flight, speed has grown from 0.4 to 0.5, while the velocity vector
  // keeps length 0.4. Speed therefore acts as a factor on the step: the next frame moves the
  // bullet by vel × 0.6.
  EXPECT_NEAR(b.speed, 0.5f, 1e-6);
  EXPECT_NEAR(std::hypot(b.vel.x, b.vel.y), 0.4f, 1e-6);
  const Vector2 p = b.pos;
  Frame(g);
  EXPECT_NEAR(b.speed, 0.6f, 1e-6);
  EXPECT_NEAR(b.pos.x, p.x + b.vel.x * 0.6f, 1e-4);
  EXPECT_NEAR(b.pos.y, p.y + b.vel.y * 0.6f, 1e-4);
}

// Frames of flight on which the bullet's speed changed, with the total factor.
std::vector<int> SpeedChanges(CatalogueFixture& t, EnemyGroup& g, float& factor) {
  CatalogueFixture::Only(g, 0);
  int f = 0;
  while (g.ActiveBullets() == 0 && f++ < 300) CatalogueFixture::Frame(g);
  BulletRecord* b = nullptr;
  for (BulletRecord& x : g.Ring(0))
    if (x.active && !b) b = &x;
  std::vector<int> changed;
  float speed = std::hypot(b->vel.x, b->vel.y);
  const float start = speed;
  // The frame that fired the bullet was its first of flight, so the loop starts counting at 2. The
  // loop ends when the bullet goes out or after frame 69.
  for (int life = 2; life < 70 && b->active; ++life) {
    // The cooldown is pushed back every frame, so no further volley starts while the bullet is
    // followed.
    g.actors[0].fireCooldown = 1000;  // no new volleys
    CatalogueFixture::Frame(g);
    const float s = std::hypot(b->vel.x, b->vel.y);
    if (std::fabs(s - speed) > 1e-4f) changed.push_back(life);
    speed = s;
  }
  factor = speed / start;
  (void)t;
  return changed;
}

TEST_F(CatalogueFixture, MediumEnemy07SpeedsUpFromThe36thTo50thFrameOfFlight) {
  EnemyGroup& g = Type("MediumEnemy07");
  g.Spawn();
  g.actors[0].pos.y = 100;
  float factor = 0;
  const auto changed = SpeedChanges(*this, g, factor);
  ASSERT_EQ(changed.size(), 15u);
  EXPECT_EQ(changed.front(), 36);
  EXPECT_EQ(changed.back(), 50);
  // 1.1^15 is about 4.18, which is 15 changes of 10 % each.
  EXPECT_NEAR(factor, std::pow(1.1, 15), 0.01);
}

TEST_F(CatalogueFixture, MediumEnemy10SlowsDownFromThe36thTo40thFrameOfFlight) {
  EnemyGroup& g = Type("MediumEnemy10");
  g.Spawn();
  g.actors[0].pos.y = 100;
  float factor = 0;
  const auto changed = SpeedChanges(*this, g, factor);
  EXPECT_EQ(changed, (std::vector<int>{36, 37, 38, 39, 40}));
  // 0.9^5 is about 0.59, which is 5 changes of 10 % each.
  EXPECT_NEAR(factor, std::pow(0.9, 5), 0.01);
}

TEST_F(CatalogueFixture, MediumEnemy09FiresBurstsOfThreeThenWaits301) {
  EnemyGroup& g = Type("MediumEnemy09");
  g.Spawn();
  Only(g, 0);
  g.actors[0].pos.y = 60;
  g.actors[0].speed = 0;  // held in place
  // Shots come 6 frames apart, then a 301-frame wait after the third: 12 + 301 = 313.
  EXPECT_EQ(FireFrames(g, 0, 330, true), (std::vector<int>{0, 6, 12, 313, 319, 325}));
}

TEST_F(CatalogueFixture, MediumEnemy11FiresFiveVolleysThenWaits301) {
  EnemyGroup& g = Type("MediumEnemy11");
  g.Spawn();
  Only(g, 0);
  g.actors[0].pos.y = 60;
  g.actors[0].speed = 0;  // held in place
  // After five volleys at 0 to 24, the next one comes at 24 + 301 = 325.
  EXPECT_EQ(FireFrames(g, 0, 340, true), (std::vector<int>{0, 6, 12, 18, 24, 325, 331, 337}));
}

TEST_F(CatalogueFixture, MediumEnemy13VolleysSlowDownRowByRow) {
  EnemyGroup& g = Type("MediumEnemy13");
  g.Spawn();
  Only(g, 0);
  // The column-2 speeds grow by 0.5 per row: row 0 is 3.0 and row 4 is 5.0.
  for (int r = 0; r < 5; ++r) EXPECT_FLOAT_EQ(g.Bullet(0, r, 2).speed, 3.0f + 0.5f * r);
  g.actors[0].pos = Vector2(400, 70);
  const auto at = FireFrames(g, 0, 30);
  ASSERT_GE(at.size(), 5u);
  EXPECT_EQ(at[1] - at[0], 6);
  // The check reads row 4 at 5.0 and row 0 at 3.0, since FireFrames without clearing leaves the
  // rows that were fired in place.
  EXPECT_NEAR(std::hypot(g.Bullet(0, 4, 0).vel.x, g.Bullet(0, 4, 0).vel.y), 5.0f, 1e-4);
  EXPECT_NEAR(std::hypot(g.Bullet(0, 0, 0).vel.x, g.Bullet(0, 0, 0).vel.y), 3.0f, 1e-4);
}

TEST_F(CatalogueFixture, MediumEnemy05BulletsZigzag) {
  EnemyGroup& g = Type("MediumEnemy05");
  g.Spawn();
  Only(g, 0);
  Frame(g);
  BulletRecord& b = g.Bullet(0, 5, 0);
  ASSERT_TRUE(b.active);  // FireZigzag at any height
  // The age counts frames of flight, so the bullet fired in this one frame reads 1.
  EXPECT_EQ(b.bulletAge, 1);
  EXPECT_LT(b.vel.x, 0.0f);
  for (int f = 0; f < 24; ++f) Frame(g);
  EXPECT_GT(b.vel.x, 0.0f);  // turned down-right on its 25th frame
  EXPECT_EQ(b.bulletAge, 25);
}

TEST_F(CatalogueFixture, HomingBulletsBendTowardTheShip) {
  EnemyGroup& g = Type("LargeEnemy04");
  g.Spawn();
  Frame(g);
  ASSERT_EQ(g.ActiveBullets(), 4);  // FireFan from above the screen
  for (const BulletRecord& b : g.bullets)
    if (b.active) { EXPECT_EQ(b.pos.y > -79.0f - 10, true); }
  // Putting the ship right of and below the bullet makes the homing push positive on both axes.
  game.player.body.pos = Vector2(500, 400);
  BulletRecord& b = g.Bullet(0, 19, 0);
  const Vector2 v = b.vel;
  Frame(g);
  // Homing adds 0.03 to each velocity component per frame, toward the ship.
  EXPECT_NEAR(b.vel.x, v.x + 0.03f, 1e-6);
  EXPECT_NEAR(b.vel.y, v.y + 0.03f, 1e-6);
}

TEST_F(CatalogueFixture, LargeTypesStartFiringAtTheirHeights) {
  struct Case {
    const char* name;
    float fromY;
  };
  for (const Case& c : {Case{"LargeEnemy01", 0}, Case{"LargeEnemy02", 0}, Case{"LargeEnemy05", 50}}) {
    SCOPED_TRACE(c.name);
    EnemyGroup& g = Type(c.name);
    g.Spawn();
    const auto at = FireFrames(g, 0, 400);
    ASSERT_FALSE(at.empty());
    // The fire step runs after the move: the first frame whose y reached the line.
    const float speed = g.actors[0].speed;
    // The actor starts at y -135 and fires on the frame whose move brings it to fromY. With a
    // speed of 1 and fromY 50, that is ceil(185 / 1) - 1 = frame 184.
    const int first = static_cast<int>(std::ceil((c.fromY + 135.0f) / speed)) - 1;
    EXPECT_EQ(at[0], first);
  }
  EnemyGroup& l1 = Type("LargeEnemy01");
  l1.Spawn();
  // Placed at y 0 with no cooldown, LargeEnemy01 fires at once and then every 6 frames.
  l1.actors[0].pos.y = 0;
  l1.actors[0].fireCooldown = 0;
  const auto at = FireFrames(l1, 0, 30);
  EXPECT_EQ(at, (std::vector<int>{0, 6, 12, 18, 24}));
}

TEST_F(CatalogueFixture, RisingTypesFireFromBelowTheScreenAndLoseThoseBulletsAtOnce) {
  EnemyGroup& g = Type("SmallEnemy11");
  g.Spawn();
  Only(g, 0);
  Frame(g);
  EXPECT_EQ(g.ActiveBullets(), 0);  // fired at y 482 and culled in the same frame
  // The cooldown is still set to 100 even though the shot left no bullet.
  EXPECT_EQ(g.actors[0].fireCooldown, 100);
}

TEST_F(CatalogueFixture, JumpingTypesStayAliveOffTheTop) {
  for (const char* name : {"SmallEnemy16", "MediumEnemy15"}) {
    SCOPED_TRACE(name);
    EnemyGroup& g = Type(name);
    g.Spawn();
    for (int f = 0; f < 1200; ++f) Frame(g);
    // Even far above the top, every actor of these types stays alive. A climb off the top does not
    // remove them, unlike leaving past y 480.
    EXPECT_EQ(g.AliveCount(), static_cast<int>(g.actors.size()));
    EXPECT_LT(g.actors[0].pos.y, -500.0f);
    EXPECT_LE(g.actors[0].pos.x, 410.0f);  // 200 right of where it came down, and a small drift
  }
}

TEST_F(CatalogueFixture, SnakeTypeCrossesDownTheScreen) {
  EnemyGroup& g = Type("SmallEnemy04");
  g.Spawn();
  int reversals = 0;
  float vx = g.actors[0].vel.x;
  for (int f = 0; f < 2000 && g.actors[0].alive; ++f) {
    Frame(g);
    // A reversal is any frame on which the x velocity changed from the frame before.
    if (g.actors[0].vel.x != vx) ++reversals;
    vx = g.actors[0].vel.x;
  }
  EXPECT_EQ(g.actors[0].alive, 0);
  EXPECT_EQ(reversals, 4);  // y 100, 200, 300, 400, 500
}

TEST_F(CatalogueFixture, HoverThenDash) {
  EnemyGroup& g = Type("SmallEnemy24");
  g.Spawn();
  Only(g, 0);
  int hover = 0;
  for (int f = 0; f < 400 && g.actors[0].alive; ++f) {
    Frame(g);
    // A frame counts as hovering when its downward speed is exactly 0.1. The test expects between
    // 70 and 101 such frames before the dash.
    if (g.actors[0].vel.y == 0.1f) ++hover;
  }
  EXPECT_GE(hover, 70);
  EXPECT_LE(hover, 101);
}

}  // namespace
