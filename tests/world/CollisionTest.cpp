/*
 * Checks Collider's contact rules between the ship and enemies, bosses and bullets, and the
 * scoring that follows. It also checks life loss, and the chain in which blast rings strip marks
 * from nearby enemies and the detonate button sets off the locked ones. The fixture puts a live,
 * vulnerable ship at (200, 300) with its swords in, 120 slash energy, no shots, and score and
 * kills at zero. Table tests call SetUp again before each case so that every case starts from that
 * state. Enemy builds a live record with mark A at a given size, hit-point count and place.
 */
#include <gtest/gtest.h>

#include <string>

#include "TestFakes.h"
#include "app/Game.h"

namespace {

using Sounds = FakeSound;

// The ship at (200, 300): its core against bodies is x 230..234, y 330..334; the left sword zone
// x 170..234, the right one x 230..296, both y 240..364.
struct HitFixture : ::testing::Test {
  Sounds sounds;
  Game game;
  Player& p = game.player;
  Collider& collider = game.collider;
  int32_t& score = game.resultScene.score;

  void SetUp() override {
    game.keySound.InitSound(&sounds);
    game.Load();
    p.body.pos = Vector2(200, 300);
    p.body.alive = 1;
    p.body.exploding = 0;
    p.invulnTimer = 0;
    p.leftBitFrame = p.rightBitFrame = 0;
    p.bulletCancel = 0;
    p.lives = 2;
    p.bombs = 1;
    p.slashEnergy = 120;
    for (auto& volley : p.shotsA)
      for (auto& s : volley) s.active = 0;
    for (auto& volley : p.shotsB)
      for (auto& s : volley) s.active = 0;
    score = 0;
    game.gameWorld.killCount = 0;
    game.out.sounds.clear();
  }
  ActorRecord Enemy(int32_t size, int32_t hp, float x, float y) {
    ActorRecord r{};
    game.actorCommon.InitActor(r, hp, 1, 3.0f, size, 1, 1, 0, 0);
    r.pos = Vector2(x, y);
    return r;
  }
  int Played(SoundId id) const { return Plays(game, id); }
};

TEST_F(HitFixture, RammingTakesOneHitPointAndTheShipButScoresNothing) {
  struct Case {
    const char* what;
    float x, y;
    int32_t invuln;
    bool shipDies;
  };
  // The shrunk small body spans x+5..x+27: it reaches the core for 203 < x < 229.
  const Case cases[] = {
      {"overlapping", 210, 310, 0, true},
      {"right edge touching", 229, 310, 0, false},
      {"just inside the right edge", 228.5f, 310, 0, true},
      {"left edge touching", 203, 310, 0, false},
      {"below, edge touching", 210, 329, 0, false},
      {"invulnerable", 210, 310, 1, false},
  };
  for (const Case& c : cases) {
    SetUp();
    // At x 229 the body's left edge lies on 234, and at x 203 its right edge lies on 230; edges
    // that only touch do not count. y 329 likewise puts its top on 334.
    p.invulnTimer = c.invuln;
    ActorRecord e = Enemy(32, 1, c.x, c.y);
    collider.TestActorVsPlayer(e);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(p.body.alive, c.shipDies ? 0 : 1);
    EXPECT_EQ(p.body.exploding, c.shipDies ? 1 : 0);
    EXPECT_EQ(p.lives, c.shipDies ? 1 : 2);
    // A death costs a life and adds a bomb: lives go from 2 to 1 and bombs from 1 to 2.
    EXPECT_EQ(p.bombs, c.shipDies ? 2 : 1);
    // A one-point enemy dies with the ship, in a blast ring, for no score.
    EXPECT_EQ(e.alive, c.shipDies ? 0 : 1);
    EXPECT_EQ(e.blasting, c.shipDies ? 1 : 0);
    EXPECT_EQ(game.gameWorld.killCount, c.shipDies ? 1 : 0);
    EXPECT_EQ(Played(BurstS), c.shipDies ? 1 : 0);
    EXPECT_EQ(score, 0);
  }
}

TEST_F(HitFixture, NothingTouchesADeadShip) {
  p.body.alive = 0;
  p.leftBitFrame = p.rightBitFrame = 10;
  ActorRecord e = Enemy(32, 1, 210, 310);
  collider.TestActorVsPlayer(e);
  EXPECT_EQ(e.alive, 1);
  EXPECT_EQ(e.hp, 1);
}

TEST_F(HitFixture, SwordZonesCostTwoHitPointsAndPayTheSlashAward) {
  struct Case {
    const char* what;
    int32_t size, hp;
    float x, y;
    int32_t left, right;
    int32_t hpAfter, scoreAfter, kills;
  };
  // Above the core so ramming plays no part; x 210 puts a small body (215..237) in both zones.
  const Case cases[] = {
      {"small in both zones: the kill counts twice", 32, 1, 210, 250, 10, 10, 0, 2000, 2},
      {"small, left zone only", 32, 1, 210, 250, 10, 0, 0, 1000, 1},
      {"small, right zone only", 32, 1, 210, 250, 0, 10, 0, 1000, 1},
      {"zones need a frame above 5", 32, 1, 210, 250, 5, 5, 1, 0, 0},
      {"small left of the right zone", 32, 1, 170, 250, 0, 10, 1, 0, 0},
      {"medium survives both zones", 64, 10, 200, 200, 10, 10, 6, 0, 0},
      {"medium killed in the first zone, repeated in the second", 64, 2, 200, 200, 10, 10, 0, 4000, 2},
      {"large killed by one zone", 128, 2, 100, 200, 10, 0, 0, 4000, 1},
  };
  // Each zone that reaches the body takes 2 hit points, so the 10-point medium ends at 6. A sword
  // kill pays 1000 for a small, 2000 for a medium and 4000 for a large, once per zone. The sword
  // frame must be above 5. A body hit by a zone is left with tint 0, and an untouched one with
  // 255.
  for (const Case& c : cases) {
    SetUp();
    p.leftBitFrame = c.left;
    p.rightBitFrame = c.right;
    ActorRecord e = Enemy(c.size, c.hp, c.x, c.y);
    collider.TestActorVsPlayer(e);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(e.hp, c.hpAfter);
    EXPECT_EQ(score, c.scoreAfter);
    EXPECT_EQ(game.gameWorld.killCount, c.kills);
    EXPECT_EQ(e.tint, c.hpAfter == c.hp ? 255u : 0u);
    EXPECT_EQ(p.body.alive, 1);
  }
}

TEST_F(HitFixture, EveryOverlappingShotCountsEvenAfterTheKill) {
  ActorRecord e = Enemy(32, 1, 300, 100);
  p.shotsA[0][0] = BulletRecord{Vector2(300, 100), Vector2(0, 0), 0, 0, 1, 0, 0};
  p.shotsB[4][1] = BulletRecord{Vector2(310, 110), Vector2(0, 0), 0, 0, 1, 0, 0};
  p.shotsA[5][2] = BulletRecord{Vector2(400, 100), Vector2(0, 0), 0, 0, 1, 0, 0};  // misses
  collider.TestShotsVsActor(e);
  // Each of the two shots pays 50 for its hit and 500 for the small kill and counts a kill,
  // although the first shot already killed it.
  EXPECT_EQ(score, 2 * (50 + 500));
  EXPECT_EQ(game.gameWorld.killCount, 2);
  EXPECT_EQ(p.shotsA[0][0].active, 0);
  EXPECT_EQ(p.shotsB[4][1].active, 0);
  EXPECT_EQ(p.shotsA[5][2].active, 1);
  EXPECT_EQ(e.alive, 0);
  EXPECT_EQ(e.blasting, 1);
}

TEST_F(HitFixture, ShotsAwardFiftyPerHitAndTheKillBySize) {
  struct Case {
    int32_t size, hp, scoreAfter;
    SoundId sound;
  };
  // A hit pays 50. A kill adds 500, 1000 or 2000 for sizes 32, 64 and 128, with the sound BurstS,
  // BurstM or BurstL. The 2-point medium survives and takes only the 50.
  const Case cases[] = {{32, 1, 550, BurstS}, {64, 1, 1050, BurstM}, {128, 1, 2050, BurstL}, {64, 2, 50, kNoSound}};
  for (const Case& c : cases) {
    SetUp();
    ActorRecord e = Enemy(c.size, c.hp, 300, 100);
    collider.AwardShotHit(e);
    EXPECT_EQ(score, c.scoreAfter) << c.size;
    if (c.sound != kNoSound) {
      EXPECT_EQ(Played(c.sound), 1) << c.size;
      EXPECT_EQ(e.blastPos.y, 100.0f);
    }
  }
}

TEST_F(HitFixture, ShotsAtTheTopEdgeMissEnemiesButHitBosses) {
  // A body at y -10 reaches down to y 17, a shot at y 0 overlaps it.
  ActorRecord e = Enemy(32, 3, 300, -10);
  p.shotsA[0][0] = BulletRecord{Vector2(300, 0), Vector2(0, 0), 0, 0, 1, 0, 0};
  p.shotsA[0][1] = BulletRecord{Vector2(300, -5), Vector2(0, 0), 0, 0, 1, 0, 0};
  collider.TestShotsVsActor(e);
  // The shot at y 0 overlaps the body, yet an enemy at the top edge takes no hit and the shot
  // stays active.
  EXPECT_EQ(e.hp, 3);
  EXPECT_EQ(p.shotsA[0][0].active, 1);

  ActorRecord boss{};
  game.actorCommon.InitActor(boss, 100, 1, 2.0f, 300, 1, 0, 0, 0);
  boss.pos = Vector2(200, 0);
  collider.TestShotsVsBoss(boss, 290, 330, 0, 40);
  // The boss takes both shots, including the one at y -5, for 1 point and 50 score each.
  EXPECT_EQ(boss.hp, 98);
  EXPECT_EQ(p.shotsA[0][0].active, 0);
  EXPECT_EQ(p.shotsA[0][1].active, 0);
  EXPECT_EQ(score, 100);
}

TEST_F(HitFixture, BossBoxes) {
  ActorRecord boss{};
  auto Reset = [&](int32_t hp, float y) {
    SetUp();
    game.actorCommon.InitActor(boss, hp, 1, 2.0f, 300, 1, 0, 0, 0);
    boss.pos = Vector2(100, y);
    // bossDying is cleared by hand for each case, so a kill in one case does not carry over.
    game.burstEffects.bossDying = 0;
  };
  // Above the top edge nothing is tested, not even the ramming.
  Reset(10, -1);
  p.leftBitFrame = 10;
  collider.TestShotsVsBoss(boss, 200, 260, 300, 340);
  EXPECT_EQ(boss.hp, 10);
  EXPECT_EQ(p.body.alive, 1);

  // Ramming a box kills the ship; the boss takes nothing.
  Reset(10, 0);
  collider.TestShotsVsBoss(boss, 220, 240, 320, 340);
  EXPECT_EQ(p.body.alive, 0);
  EXPECT_EQ(p.lives, 1);
  EXPECT_EQ(boss.hp, 10);

  // A slash kill: 20000, the death sequence starts, the record stays in play.
  Reset(2, 0);
  p.rightBitFrame = 10;
  collider.TestShotsVsBoss(boss, 250, 280, 250, 280);
  EXPECT_EQ(score, 20000);
  EXPECT_EQ(game.burstEffects.bossDying, 1);
  EXPECT_EQ(boss.alive, 1);
  EXPECT_EQ(boss.blasting, 0);
  EXPECT_EQ(game.gameWorld.killCount, 0);

  // A shot kill: 50 + 20000; a box is used unshrunk (the shot only grazes it by one pixel).
  Reset(1, 0);
  p.shotsB[9][0] = BulletRecord{Vector2(100, 100), Vector2(0, 0), 0, 0, 1, 0, 0};
  collider.TestShotsVsBoss(boss, 115, 200, 131, 200);
  EXPECT_EQ(score, 20050);
  EXPECT_EQ(boss.hp, 0);
}

TEST_F(HitFixture, BulletsAgainstTheShip) {
  struct Case {
    const char* what;
    float x, y;
    int32_t size, invuln, left;
    uint8_t cancel, shipAlive;
    float energy;
    bool removed, shipDies;
    float energyAfter;
  };
  // The core against bullets is x 231..233, y 331..333; a 16 bullet is tested as x+2..x+8, y+5..y+11.
  const Case cases[] = {
      {"core hit: the dying ship puts its swords away first", 226, 324, 16, 0, 10, 0, 1, 120, true, true, 120},
      {"invulnerable: removed, harmless", 226, 324, 16, 5, 0, 0, 1, 120, true, false, 120},
      {"right of the shrunk bullet box", 232, 324, 16, 0, 0, 0, 1, 120, false, false, 120},
      {"above it", 226, 316, 16, 0, 0, 0, 1, 120, false, false, 120},
      {"12 bullet core hit", 228, 325, 12, 0, 0, 0, 1, 120, true, true, 120},
      {"cancelled anywhere", 20, 20, 16, 0, 0, 1, 1, 120, true, false, 120},
      {"cut by the left sword", 180, 250, 16, 0, 10, 0, 1, 120, true, false, 117},
      {"cut with the ship dead", 180, 250, 16, 0, 10, 0, 0, 120, true, false, 117},
      {"energy stops at 0", 180, 250, 16, 0, 10, 0, 1, 2, true, false, 0},
      {"sword not yet out", 180, 250, 16, 0, 5, 0, 1, 120, false, false, 120},
  };
  // x 232 puts the tested box at 234..240, past the core's 233, and y 316 puts it at 321..327,
  // above 331. A sword cut costs 3 slash energy, floored at 0, whether or not the ship is alive. A
  // cancel removes the bullet wherever it is, without harm.
  for (const Case& c : cases) {
    SetUp();
    p.invulnTimer = c.invuln;
    p.leftBitFrame = c.left;
    p.rightBitFrame = 0;
    p.comboStep = 3;
    p.leftQueued = p.rightQueued = 1;
    p.bulletCancel = c.cancel;
    p.body.alive = c.shipAlive;
    p.slashEnergy = c.energy;
    BulletRecord b{Vector2(c.x, c.y), Vector2(0, 0), 3, 0, 1, 0, 0};
    collider.TestBulletVsPlayer(b, c.size);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(b.active, c.removed ? 0 : 1);
    EXPECT_EQ(p.slashEnergy, c.energyAfter);
    if (c.shipDies) {
      EXPECT_EQ(p.body.alive, 0);
      EXPECT_EQ(p.body.exploding, 1);
      EXPECT_EQ(p.lives, 1);
      // A core hit clears the sword frames, the combo step and the queued slashes, and plays
      // BurstM.
      EXPECT_EQ(p.leftBitFrame + p.rightBitFrame + p.comboStep, 0);
      EXPECT_EQ(p.leftQueued + p.rightQueued, 0);
      EXPECT_EQ(Played(BurstM), 1);
    } else {
      EXPECT_EQ(p.body.alive, c.shipAlive);
      EXPECT_EQ(p.lives, 2);
      EXPECT_EQ(p.comboStep, 3);
      EXPECT_EQ(Played(BurstM), 0);
    }
  }
}

TEST_F(HitFixture, LosingALife) {
  struct Case {
    int32_t lives, bombs;
    int32_t livesAfter, bombsAfter;
    uint8_t noLivesLeft;
  };
  // With 2 lives, losing one also adds a bomb; with 1 the bombs stay at 5; at 0 no life is taken
  // and only noLivesLeft is set.
  const Case cases[] = {{2, 1, 1, 2, 0}, {1, 5, 0, 5, 0}, {0, 3, 0, 3, 1}};
  for (const Case& c : cases) {
    SetUp();
    p.lives = c.lives;
    p.bombs = c.bombs;
    p.noLivesLeft = 0;
    collider.LoseLife();
    EXPECT_EQ(p.lives, c.livesAfter);
    EXPECT_EQ(p.bombs, c.bombsAfter);
    EXPECT_EQ(p.noLivesLeft, c.noLivesLeft);
  }
}

// ---- the chain: rings strip marks, locked enemies detonate

TEST_F(HitFixture, ARingStripsItsOwnMarksAndLocksWhatIsLeftWithOneOrNone) {
  struct Case {
    const char* what;
    int32_t blastFrame;
    uint8_t a, b, c;
    float x;  // the touched actor's x; the ring sits at x 300
    uint8_t aAfter, bAfter, cAfter;
    int32_t countAfter;
    uint8_t locked;
    int32_t lockFrame;
  };
  // Two small actors touch while their corners are less than 32 apart.
  const Case cases[] = {
      {"no mark: locked, ready to go", 0, 0, 0, 0, 310, 0, 0, 0, 0, 1, 0},
      {"one mark the ring does not take: locked anyway", 0, 0, 1, 0, 310, 0, 1, 0, 1, 1, 1},
      {"A and B, an A ring: one left", 0, 1, 1, 0, 310, 0, 1, 0, 1, 1, 1},
      {"A and B, an A+B ring: none left", 3, 1, 1, 0, 310, 0, 0, 0, 0, 1, 0},
      {"A+C ring on all three", 4, 1, 1, 1, 310, 0, 1, 0, 1, 1, 1},
      {"B+C ring on A, B and C", 5, 1, 1, 1, 310, 1, 0, 0, 1, 1, 1},
      {"C ring on A, B and C: two left, not locked", 2, 1, 1, 1, 310, 1, 1, 0, 2, 0, 0},
      {"corners 32 apart: out of reach", 0, 1, 0, 0, 332, 1, 0, 0, 1, 0, 0},
      {"corners 31.9 apart", 0, 1, 0, 0, 331.9f, 0, 0, 0, 0, 1, 0},
  };
  // The dead record's ring picture names the marks it strips: 0 is A, 1 is B, 2 is C, 3 is A+B, 4
  // is A+C and 5 is B+C. The marks left go into markCount and lockFrame, and an actor with one
  // mark or none is locked. x 332 misses and x 331.9 reaches, so the corners must be strictly less
  // than 32 apart.
  for (const Case& c : cases) {
    SetUp();
    ActorRecord dead = Enemy(32, 1, 300, 100);
    dead.alive = 0;
    dead.blasting = 1;
    dead.blastPos = dead.pos;
    dead.blastFrame = c.blastFrame;
    ActorRecord actor{};
    game.actorCommon.InitActor(actor, 1, 1, 3.0f, 32, 1, c.a, c.b, c.c);
    actor.pos = Vector2(c.x, 100);
    collider.SpreadBlastOne(actor, dead);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(actor.markA, c.aAfter);
    EXPECT_EQ(actor.markB, c.bAfter);
    EXPECT_EQ(actor.markC, c.cAfter);
    EXPECT_EQ(actor.markCount, c.countAfter);
    EXPECT_EQ(actor.locked, c.locked);
    EXPECT_EQ(actor.lockFrame, c.lockFrame);
  }
  // Only a playing ring touches, and only live actors.
  ActorRecord dead = Enemy(32, 1, 300, 100);
  ActorRecord actor = Enemy(32, 1, 305, 100);
  // The dead record is not blasting, so its ring does nothing. Next, the actor is dead, so it is
  // skipped.
  collider.SpreadBlastOne(actor, dead);
  EXPECT_EQ(actor.locked, 0);
  dead.blasting = 1;
  actor.alive = 0;
  collider.SpreadBlastOne(actor, dead);
  EXPECT_EQ(actor.locked, 0);
}

TEST_F(HitFixture, RingsReachTheStagesSmallAndMediumEnemiesForTheirFirstFortyEightFrames) {
  ASSERT_EQ(game.stageDirector.stage, 1);
  ActorRecord& dead = game.smallEnemy01.actors[0];
  ActorRecord& small = game.smallEnemy05.actors[3];
  ActorRecord& medium = game.mediumEnemy03.actors[1];
  ActorRecord& large = game.largeEnemy01.actors[0];
  ActorRecord& otherStage = game.smallEnemy02.actors[0];
  auto Place = [&](ActorRecord& r, int32_t size, float x, float y = 100) {
    game.actorCommon.InitActor(r, 5, 1, 1.0f, size, 1, 1, 0, 0);
    r.pos = Vector2(x, y);
  };
  game.actorCommon.InitActor(dead, 1, 1, 1.0f, 32, 1, 1, 0, 0);
  dead.pos = Vector2(300, 100);
  p.shotsA[0][0] = BulletRecord{Vector2(305, 100), Vector2(0, 0), 0, 0, 1, 0, 0};
  // The shot kills the one-point enemy, which starts its ring.
  game.actorCommon.UpdateActor(dead);  // the kill
  ASSERT_EQ(dead.blasting, 1);
  int reachingFrames = 0;
  for (int f = 0; f < 70; ++f) {
    // The ring's corner drifts up and left as it grows: keep the others beside it.
    const Vector2 at = dead.blastPos;
    // InitActor clears locked on every frame, so each frame's small.locked shows only whether the
    // ring reached it in that frame.
    Place(small, 32, at.x + 10, at.y);
    Place(medium, 64, at.x - 30, at.y);
    Place(large, 128, at.x, at.y);
    Place(otherStage, 32, at.x, at.y);
    game.actorCommon.UpdateActor(dead);
    reachingFrames += small.locked;
    EXPECT_EQ(medium.locked, small.locked);
    EXPECT_EQ(large.markA, 1) << "large enemies keep their marks";
    EXPECT_EQ(otherStage.markA, 1);
  }
  EXPECT_EQ(reachingFrames, 48);
  EXPECT_EQ(dead.blasting, 0) << "the ring is over after 64 frames";

  // A large enemy's ring strips the small ones around it.
  ActorRecord& big = game.largeEnemy01.actors[0];
  // Marks A and B give the large record ring picture 3, which strips A. Its ring reaches the small
  // actor 79 pixels away, well beyond a small ring's reach of under 32.
  game.actorCommon.InitActor(big, 1, 1, 1.0f, 128, 0, 1, 1, 0);
  big.blasting = 1;
  big.blastPos = Vector2(300, 100);
  Place(small, 32, 379);
  collider.SpreadBlast(big);
  EXPECT_EQ(small.markA, 0);
  EXPECT_EQ(small.locked, 1);
}

TEST_F(HitFixture, TheDetonateButtonSetsOffEveryEnemyLeftWithoutMarks) {
  game.keySound.InitKeyboard(true);
  struct Case {
    const char* what;
    float y;
    uint8_t locked;
    int32_t lockFrame;
    bool goes;
  };
  const Case cases[] = {
      {"locked, no mark", 100, 1, 0, true},
      {"one mark left", 100, 1, 1, false},
      {"not locked", 100, 0, 0, false},
      {"at the top edge", 0, 1, 0, false},
      {"just below it", 0.5f, 1, 0, true},
  };
  // A detonation needs X held and a live ship. It takes only live, locked records with lockFrame 0
  // that are below the top edge: y 0 stays and y 0.5 goes. Each one pays no score but adds 1 to
  // the chain, a kill, 20 to the chain gauge and a BurstM sound, and it explodes at its own place.
  for (const Case& c : cases) {
    SetUp();
    p.chainGauge = 0;
    game.sidePanel.chain = 0;
    ActorRecord& r = game.mediumEnemy02.actors[2];
    game.actorCommon.InitActor(r, 5, 1, 1.0f, 64, 1, 0, 0, 0);
    r.pos = Vector2(200, c.y);
    r.locked = c.locked;
    r.lockFrame = c.lockFrame;
    Hold(game, {DIK_X});
    collider.Detonate();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(r.alive, c.goes ? 0 : 1);
    EXPECT_EQ(r.exploding, c.goes ? 1 : 0);
    EXPECT_EQ(r.blasting, 0) << "no ring from a detonation";
    EXPECT_EQ(game.sidePanel.chain, c.goes ? 1 : 0);
    EXPECT_EQ(game.gameWorld.killCount, c.goes ? 1 : 0);
    EXPECT_EQ(p.chainGauge, c.goes ? 20.0f : 0.0f);
    EXPECT_EQ(Played(BurstM), c.goes ? 1 : 0);
    EXPECT_EQ(score, 0);
    if (c.goes) { EXPECT_EQ(r.blastPos.y, c.y); }
  }

  // Six at once: the gauge stops at 101. Nothing goes without the button, or with the ship dead.
  SetUp();
  auto LockSix = [&] {
    for (int i = 0; i < 6; ++i) {
      ActorRecord& r = game.mediumEnemy01.actors[i];
      game.actorCommon.InitActor(r, 5, 1, 1.0f, 64, 1, 0, 0, 0);
      r.pos = Vector2(150 + 40.0f * i, 100);
      r.locked = 1;
    }
  };
  LockSix();
  p.chainGauge = 0;
  game.sidePanel.chain = 0;
  // Holding no keys releases X.
  Hold(game, {});
  collider.Detonate();
  EXPECT_EQ(game.sidePanel.chain, 0);
  p.body.alive = 0;
  Hold(game, {DIK_X});
  collider.Detonate();
  EXPECT_EQ(game.sidePanel.chain, 0);
  p.body.alive = 1;
  collider.Detonate();
  EXPECT_EQ(game.sidePanel.chain, 6);
  EXPECT_EQ(p.chainGauge, 101.0f);
  // The large type is never detonated.
  ActorRecord& large = game.largeEnemy01.actors[0];
  game.actorCommon.InitActor(large, 5, 1, 1.0f, 128, 1, 0, 0, 0);
  large.pos = Vector2(200, 100);
  large.locked = 1;
  // The six mediums are already exploding, so only the large record could go.
  collider.Detonate();
  EXPECT_EQ(large.alive, 1);
}

}  // namespace
