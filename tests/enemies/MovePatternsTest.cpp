// Movement routines, headings, exit tests, and the bosses' sway routines.
#include <gtest/gtest.h>

#include <cmath>

#include "app/Game.h"

namespace {

// Per-degree factor the expected sprite angles are built from: a heading of 90 gives an angle of
// -90 * kK.
constexpr float kK = 0.017444445f;

struct MoveFixture : ::testing::Test {
  Game game;
  MovePatterns& mp = game.movePatterns;
  ActorRecord a{};
  void SetUp() override {
    game.Load();
    game.player.body.pos = Vector2(288.0f, 400.0f);
    // Gives the actor a speed of 3, which MoveDown's vel.y of 3 below shows, and size 32.
    game.actorCommon.InitActor(a, 1, 1, 3.0f, 32, 1, 1, 0, 0);
    a.pos = Vector2(200.0f, 100.0f);
  }
  // One frame as the enemy framework runs it: the routine, then the move by vel.
  template <typename F>
  void Step(F f) {
    (mp.*f)(a);
    // A dead actor is not moved, so a routine's cull stops the actor where it stood.
    if (a.alive) {
      a.pos.x += a.vel.x;
      a.pos.y += a.vel.y;
    }
  }
};

TEST_F(MoveFixture, SetHeadingTurnsDegreesIntoVelocityAndSpriteAngle) {
  a.speed = 2.0f;
  // Heading 90 is straight right: vel.x gets the full speed and the sprite angle is -90 * kK.
  mp.SetHeading(a, 90);
  EXPECT_NEAR(a.vel.x, 2.0f, 1e-6);
  EXPECT_NEAR(a.vel.y, 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(a.angle, -90.0f * kK);
  mp.SetHeading(a, 180);
  // cos(1.57) is not 0: a small drift to the right stays.
  EXPECT_GT(a.vel.x, 0.0f);
  EXPECT_LT(a.vel.x, 0.01f);
  EXPECT_NEAR(a.vel.y, 2.0f, 1e-5);
  EXPECT_FLOAT_EQ(a.vel.x, static_cast<float>(std::cos(static_cast<double>(90.0f * kK)) * 2.0f));
  // Heading 0 is straight up, with negative y and a sprite angle of 0.
  mp.SetHeading(a, 0);
  EXPECT_NEAR(a.vel.y, -2.0f, 1e-5);
  EXPECT_EQ(a.angle, 0.0f);
  mp.SetHeading(a, 270);
  // Heading 270 is left; the looser tolerance absorbs the same kind of drift.
  EXPECT_NEAR(a.vel.x, -2.0f, 1e-4);
}

TEST_F(MoveFixture, AimAtPlayerUsesThePlayersCentreAndTheActorsPos) {
  game.player.body.pos = Vector2(168.0f, 368.0f);  // aim point (200, 400)
  a.pos = Vector2(200.0f, 100.0f);
  a.speed = 4.0f;
  // The aim point (200, 400) is straight below (200, 100), so all of speed 4 goes into vel.y; the
  // angle is the aim direction pi/2 negated, less 1.566.
  mp.AimAtPlayer(a);
  EXPECT_NEAR(a.vel.x, 0.0f, 1e-5);
  EXPECT_NEAR(a.vel.y, 4.0f, 1e-5);
  EXPECT_NEAR(a.angle, -1.5707964f - 1.566f, 1e-5);
}

TEST_F(MoveFixture, ExitTestsOnlyClearAliveAtTheirEdges) {
  struct Case {
    void (*cull)(MovePatterns&, ActorRecord&);
    Vector2 stay, leave;
  };
// Each member call is wrapped in a captureless lambda so the cases can hold plain function
// pointers.
#define CULL(name) [](MovePatterns& m, ActorRecord& r) { m.name(r); }
  // Edges read from the pairs: below 480, above -32, left 86, right 530, sides 88 and 530,
  // vertical -42 and 490, diver 50 and 540; the corner tests need x past 520 together with y past
  // the bottom or top.
  const Case cases[] = {
      {CULL(CullBelow), {200, 480}, {200, 480.5f}},
      {CULL(CullAbove), {200, -32}, {200, -32.5f}},
      {CULL(CullLeft), {86, 200}, {85.5f, 200}},
      {CULL(CullRight), {530, 200}, {530.5f, 200}},
      {CULL(CullSides), {88, 200}, {87.5f, 200}},
      {CULL(CullSides), {530, 200}, {531, 200}},
      {CULL(CullVertical), {200, -42}, {200, -42.5f}},
      {CULL(CullVertical), {200, 490}, {200, 491}},
      {CULL(CullRightBelow), {600, 480}, {521, 491}},
      {CULL(CullRightBelow), {300, 900}, {521, 491}},
      {CULL(CullRightAbove), {300, -100}, {521, -33}},
      {CULL(CullDiver), {50, 480}, {49, 200}},
      {CULL(CullDiver), {540, 200}, {541, 200}},
  };
  for (const Case& c : cases) {
    a.alive = 1;
    a.pos = c.stay;
    const Vector2 vel = a.vel;
    c.cull(mp, a);
    EXPECT_EQ(a.alive, 1) << c.stay.x << "," << c.stay.y;
    a.pos = c.leave;
    c.cull(mp, a);
    EXPECT_EQ(a.alive, 0) << c.leave.x << "," << c.leave.y;
    // A cull only clears alive: velocity and the blasting flag stay as they were.
    EXPECT_EQ(a.vel.x, vel.x);
    EXPECT_EQ(a.blasting, 0);
  }
#undef CULL
}

TEST_F(MoveFixture, MoveDownPointsExactlyDownAndLeavesBelow) {
  a.pos = Vector2(200, -50);
  mp.MoveDown(a);
  // Unlike SetHeading(180), the downward velocity here is exact: vel.x is 0 with no drift.
  EXPECT_EQ(a.vel.x, 0.0f);
  EXPECT_EQ(a.vel.y, 3.0f);
  EXPECT_EQ(a.angle, 3.132f);
  // One pixel past 480 culls through the bottom edge.
  a.pos.y = 481;
  mp.MoveDown(a);
  EXPECT_EQ(a.alive, 0);
}

TEST_F(MoveFixture, VeerAndSlantRoutinesTurnAtTheirLines) {
  // At y 249 the actor still goes straight down; from 250 it turns to heading 135, down and right.
  a.pos = Vector2(200, 249);
  mp.MoveDownVeerRight(a);
  EXPECT_EQ(a.angle, 3.132f);
  a.pos.y = 250;
  mp.MoveDownVeerRight(a);
  EXPECT_FLOAT_EQ(a.angle, -135.0f * kK);
  EXPECT_GT(a.vel.x, 2.0f);
  // VeerLeft mirrors the turn to the left.
  mp.MoveDownVeerLeft(a);
  EXPECT_LT(a.vel.x, -2.0f);

  // The slant routines hold heading 180 above y -32 and from -32 slant to 155 (right) or 205
  // (left).
  a.pos = Vector2(200, -33);
  mp.MoveSlantRight(a);
  EXPECT_FLOAT_EQ(a.angle, -180.0f * kK);
  a.pos.y = -32;
  mp.MoveSlantRight(a);
  EXPECT_FLOAT_EQ(a.angle, -155.0f * kK);
  mp.MoveSlantLeft(a);
  EXPECT_FLOAT_EQ(a.angle, -205.0f * kK);
}

TEST_F(MoveFixture, SnakeReversesAtTheEdgesAndDrops100) {
  a.pos = Vector2(521, 100);
  a.vel = Vector2(3, 0);
  a.angle = 1.566f;
  // At x 521 moving right the actor reverses, drops 100 and mirrors its sprite angle.
  mp.MoveSnake(a);
  EXPECT_EQ(a.vel.x, -3.0f);
  EXPECT_EQ(a.pos.y, 200.0f);
  EXPECT_EQ(a.angle, -1.566f);
  a.pos.x = 55;
  // At x 55 moving left it reverses again and drops another 100.
  mp.MoveSnake(a);
  EXPECT_EQ(a.vel.x, 3.0f);
  EXPECT_EQ(a.pos.y, 300.0f);
  // Moving right at x < 56 is no reversal (the formation enters from the left).
  a.pos.x = 10;
  mp.MoveSnake(a);
  EXPECT_EQ(a.vel.x, 3.0f);
  EXPECT_EQ(a.pos.y, 300.0f);
}

TEST_F(MoveFixture, DiveAtPlayerDescendsThenAimsOnceBetween100And105) {
  a.pos = Vector2(300, -50);
  a.vel = Vector2(0, 0);
  mp.MoveDiveAtPlayer(a);
  // Above the line it descends at speed 2.
  EXPECT_EQ(a.speed, 2.0f);
  EXPECT_EQ(a.vel.y, 2.0f);
  EXPECT_EQ(a.angle, 3.132f);
  // Exactly 100: neither branch; the descent continues to 102, where the dive is aimed.
  a.pos.y = 100;
  mp.MoveDiveAtPlayer(a);
  EXPECT_EQ(a.speed, 2.0f);
  a.pos.y = 102;
  // Between 100 and 105 the dive aims at the player once, at speed 4.
  mp.MoveDiveAtPlayer(a);
  EXPECT_EQ(a.speed, 4.0f);
  const Vector2 aimed = a.vel;
  EXPECT_NEAR(std::hypot(aimed.x, aimed.y), 4.0f, 1e-5);
  a.pos.y = 110;
  // At 110 the aimed velocity is kept and not recomputed.
  mp.MoveDiveAtPlayer(a);
  EXPECT_EQ(a.vel.x, aimed.x);
  EXPECT_EQ(a.vel.y, aimed.y);
  a.pos.x = 49;
  // x 49 is past the diver's left edge of 50.
  mp.MoveDiveAtPlayer(a);
  EXPECT_EQ(a.alive, 0);
}

TEST_F(MoveFixture, RiseRoutines) {
  a.pos = Vector2(200, 400);
  // Below y 300 it rises straight up; at 300 it turns to heading 315 (VeerLeft) or 45 (VeerRight).
  mp.MoveRiseVeerLeft(a);
  EXPECT_NEAR(a.vel.y, -3.0f, 1e-5);
  a.pos.y = 300;
  mp.MoveRiseVeerLeft(a);
  EXPECT_FLOAT_EQ(a.angle, -315.0f * kK);
  mp.MoveRiseVeerRight(a);
  EXPECT_FLOAT_EQ(a.angle, -45.0f * kK);
  a.pos.y = -33;
  // y -33 is past the top edge of -32.
  mp.MoveRiseVeerRight(a);
  EXPECT_EQ(a.alive, 0);

  a.alive = 1;
  a.headingDeg = 0;
  a.pos = Vector2(300, 351);
  // The turn starts at y 350; above that line the heading is held.
  mp.MoveRiseTurnLeft(a);
  EXPECT_EQ(a.headingDeg, 0.0f);
  a.pos.y = 350;
  mp.MoveRiseTurnLeft(a);
  // Each call from there takes 0.7 degrees off headingDeg.
  EXPECT_FLOAT_EQ(a.headingDeg, -0.7f);
  EXPECT_EQ(a.angle, 0.0f);  // -0.7 truncates to 0 degrees
  mp.MoveRiseTurnLeft(a);
  EXPECT_FLOAT_EQ(a.angle, 1.0f * kK);  // -1.4 truncates to -1
  a.headingDeg = 0;
  mp.MoveRiseTurnRight(a);
  mp.MoveRiseTurnRight(a);
  EXPECT_FLOAT_EQ(a.angle, -1.0f * kK);
}

TEST_F(MoveFixture, ZigzagBandsOfEightyPixels) {
  const float ys[] = {-1, 0, 1, 79, 80, 159, 160, 240, 320, 400, 470};
  // Expected headings: 180 down to y 0, then 210 and 150 alternating per 80-pixel band, so y 470,
  // in band 5, gets 150.
  const float a_[] = {180, 180, 210, 210, 150, 150, 210, 150, 210, 150, 150};
  for (int i = 0; i < 11; ++i) {
    a.pos.y = ys[i];
    mp.MoveZigzagA(a);
    EXPECT_EQ(a.headingDeg, a_[i]) << ys[i];
    mp.MoveZigzagB(a);
    // MoveZigzagB mirrors A as 360 minus the heading, except that straight down stays 180.
    EXPECT_EQ(a.headingDeg, a_[i] == 180 ? 180 : 360 - a_[i]) << ys[i];
  }
  a.pos = Vector2(200, -10);
  // Run frame by frame from above the screen until a cull ends it, capped at 1000 frames.
  for (int i = 0; i < 1000 && a.alive; ++i) Step(&MovePatterns::MoveZigzagBands);
  EXPECT_EQ(a.alive, 0);
  a.pos.y = 50;
  a.alive = 1;
  mp.MoveZigzagBands(a);
  // MoveZigzagBands uses other headings: 245 at y 50 and 115 at y 101.
  EXPECT_EQ(a.headingDeg, 245.0f);
  a.pos.y = 101;
  mp.MoveZigzagBands(a);
  EXPECT_EQ(a.headingDeg, 115.0f);
}

TEST_F(MoveFixture, InFromTheSideThenAimOnce) {
  a.speed = 2.0f;
  a.headingDeg = 90;
  a.pos = Vector2(100, 50);
  // Before x 200 it keeps entering along heading 90 at speed 2.
  mp.MoveInLeftThenAim(a);
  EXPECT_NEAR(a.vel.x, 2.0f, 1e-5);
  a.pos.x = 200;
  mp.MoveInLeftThenAim(a);
  // At x 200 it aims once: speed 4 and headingDeg reset to 0.
  EXPECT_EQ(a.speed, 4.0f);
  EXPECT_EQ(a.headingDeg, 0.0f);
  const Vector2 v = a.vel;
  a.pos = Vector2(250, 200);
  mp.MoveInLeftThenAim(a);
  // Later calls keep the aimed velocity.
  EXPECT_EQ(a.vel.x, v.x);
  EXPECT_EQ(a.vel.y, v.y);

  a.speed = 2.0f;
  a.headingDeg = 270;
  a.pos = Vector2(409, 50);
  mp.MoveInRightThenAim(a);
  EXPECT_NEAR(a.vel.x, -2.0f, 1e-4);
  a.pos.x = 408;
  // The right-side version aims once x reaches 408.
  mp.MoveInRightThenAim(a);
  EXPECT_EQ(a.speed, 4.0f);
  a.pos.y = 491;
  // y 491 is past the bottom edge.
  mp.MoveInRightThenAim(a);
  EXPECT_EQ(a.alive, 0);
}

TEST_F(MoveFixture, CircleRoutines) {
  a.pos = Vector2(100, 50);
  mp.MoveInLeftThenCircle(a);
  // Until x 120 it enters along heading 90; from there each call adds 0.8 degrees.
  EXPECT_EQ(a.headingDeg, 90.0f);
  a.pos.x = 120;
  mp.MoveInLeftThenCircle(a);
  EXPECT_FLOAT_EQ(a.headingDeg, 90.8f);
  a.pos = Vector2(489, 50);
  // The right-side version holds 270 until x 488, then takes 0.8 off per call.
  mp.MoveInRightThenCircle(a);
  EXPECT_EQ(a.headingDeg, 270.0f);
  a.pos.x = 488;
  mp.MoveInRightThenCircle(a);
  EXPECT_FLOAT_EQ(a.headingDeg, 269.2f);
  // Only the lower right corner removes it.
  a.pos = Vector2(300, 600);
  mp.MoveInRightThenCircle(a);
  EXPECT_EQ(a.alive, 1);
  a.pos = Vector2(521, 491);
  mp.MoveInRightThenCircle(a);
  EXPECT_EQ(a.alive, 0);
}

TEST_F(MoveFixture, DownThenJumpUpMoves200RightAndRises) {
  a.pos = Vector2(200, 509);
  mp.MoveDownThenJumpUp(a);
  EXPECT_EQ(a.headingDeg, 180.0f);
  a.pos.y = 510;
  // At y 510 the actor jumps 200 to the right and turns straight up.
  mp.MoveDownThenJumpUp(a);
  EXPECT_EQ(a.pos.x, 400.0f);
  EXPECT_EQ(a.headingDeg, 0.0f);
  EXPECT_NEAR(a.vel.y, -3.0f, 1e-5);
  const Vector2 v = a.vel;
  a.pos.y = -100;
  // Past the top it goes on rising with the same velocity.
  mp.MoveDownThenJumpUp(a);
  EXPECT_EQ(a.vel.x, v.x);
  EXPECT_EQ(a.alive, 1);  // x stays below 520: never culled
}

TEST_F(MoveFixture, CurvesSidesAndStraightLines) {
  a.pos = Vector2(300, -33);
  mp.MoveDownCurveLeft(a);
  EXPECT_EQ(a.headingDeg, 180.0f);
  a.pos.y = 0;
  // From y 0 each call adds 0.5 degrees to the heading, and CurveRight takes 0.5 off.
  mp.MoveDownCurveLeft(a);
  EXPECT_EQ(a.headingDeg, 180.5f);
  a.headingDeg = 180;
  mp.MoveDownCurveRight(a);
  EXPECT_EQ(a.headingDeg, 179.5f);
  a.pos.x = 87;
  // x 87 is past the left side edge of 88.
  mp.MoveDownCurveRight(a);
  EXPECT_EQ(a.alive, 0);

  a.alive = 1;
  a.pos = Vector2(300, 50);
  mp.MoveRight(a);
  EXPECT_NEAR(a.vel.x, 3.0f, 1e-5);
  mp.MoveLeft(a);
  EXPECT_NEAR(a.vel.x, -3.0f, 1e-4);
  // With size 64 set, x 53.5 culls the MoveLeft actor.
  a.size = 64;
  a.pos.x = 53.5f;
  mp.MoveLeft(a);
  EXPECT_EQ(a.alive, 0);
}

TEST_F(MoveFixture, SwoopHoverDropAndWave) {
  a.pos = Vector2(200, 120);
  // At y 120 the swoop drifts down at 0.5; at 150 it turns to heading 100.
  mp.MoveSwoopRight(a);
  EXPECT_EQ(a.vel.y, 0.5f);
  a.pos.y = 150;
  mp.MoveSwoopRight(a);
  EXPECT_FLOAT_EQ(a.angle, -100.0f * kK);
  a.pos.y = 99;
  // At y 99 SwoopLeft holds heading 220.
  mp.MoveSwoopLeft(a);
  EXPECT_FLOAT_EQ(a.angle, -220.0f * kK);

  a.pos = Vector2(287, 0);
  mp.MoveRightThenDrop(a);
  EXPECT_EQ(a.speed, 3.0f);
  a.pos.x = 288;
  // Reaching x 288 raises the speed to 3.5; LeftThenDrop does the same at x 320 coming from the
  // right.
  mp.MoveRightThenDrop(a);
  EXPECT_EQ(a.speed, 3.5f);
  a.speed = 3.0f;
  a.pos.x = 321;
  mp.MoveLeftThenDrop(a);
  EXPECT_EQ(a.speed, 3.0f);
  a.pos.x = 320;
  mp.MoveLeftThenDrop(a);
  EXPECT_EQ(a.speed, 3.5f);

  a.pos = Vector2(200, 49);
  // At y 49 the hover keeps a rightward drift.
  mp.MoveHoverThenDash(a);
  const float drift = a.vel.x;
  EXPECT_GT(drift, 0.0f);
  a.pos.y = 55;
  mp.MoveHoverThenDash(a);
  // From y 55 it slows to 0.1 downward, then from 60 dashes at 10, keeping the same drift on x.
  EXPECT_EQ(a.vel.y, 0.1f);
  EXPECT_EQ(a.vel.x, drift);
  a.pos.y = 60;
  mp.MoveHoverThenDash(a);
  EXPECT_EQ(a.vel.y, 10.0f);
  EXPECT_EQ(a.vel.x, drift);

  a.pos = Vector2(100, 150);
  a.headingDeg = 0;
  mp.MoveWaveFromLeft(a);
  // WaveFromLeft gives heading 89.2 at x 100 and 90.2 at x 290; WaveFromRight mirrors with 270.8
  // and 269.8.
  EXPECT_FLOAT_EQ(a.headingDeg, 89.2f);
  a.pos.x = 290;
  mp.MoveWaveFromLeft(a);
  EXPECT_FLOAT_EQ(a.headingDeg, 90.2f);
  a.pos = Vector2(530, 150);
  mp.MoveWaveFromRight(a);
  EXPECT_FLOAT_EQ(a.headingDeg, 270.8f);
  a.pos.x = 350;
  mp.MoveWaveFromRight(a);
  EXPECT_FLOAT_EQ(a.headingDeg, 269.8f);
}

TEST_F(MoveFixture, BossSwayDescendsAtHalfSpeedThenSwaysBetween100And240) {
  ActorRecord b{};
  // A boss with speed 2 and size 300.
  game.actorCommon.InitActor(b, 2000, 3, 2.0f, 300, 1, 0, 0, 0);
  b.pos = Vector2(170, -300);
  uint8_t left = 1;
  mp.BossSway(b, left);
  EXPECT_EQ(b.vel.x, 0.0f);
  // Above the screen the boss descends at half its speed, 1.
  EXPECT_EQ(b.vel.y, 1.0f);
  EXPECT_EQ(b.angle, 3.132f);
  b.pos.y = 1;
  mp.BossSway(b, left);
  // From y 1 it sways at 0.8 in the flag's direction, where left is negative x.
  EXPECT_EQ(b.vel.x, -0.8f);
  EXPECT_EQ(b.vel.y, 0.0f);
  EXPECT_EQ(b.angle, 3.132f);  // nothing turns it back
  b.pos.x = 99;
  // At x 99 the flag flips, but this call's velocity still follows the old flag.
  mp.BossSway(b, left);
  EXPECT_EQ(b.vel.x, -0.8f);  // the flag is read before it changes
  EXPECT_EQ(left, 0);
  mp.BossSway(b, left);
  EXPECT_EQ(b.vel.x, 0.8f);
  // x 241 is past the right turn point, so the flag goes back to left.
  b.pos.x = 241;
  mp.BossSway(b, left);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(b.alive, 1);
  b.pos.y = 481;
  // y 481 culls through the bottom edge.
  mp.BossSway(b, left);
  EXPECT_EQ(b.alive, 0);
}

TEST_F(MoveFixture, BossSwayLowSettlesBelow40) {
  ActorRecord b{};
  game.actorCommon.InitActor(b, 2750, 40, 2.0f, 300, 1, 0, 0, 0);
  b.pos = Vector2(170, 40);
  uint8_t left = 1;
  // Descent goes on while y is 40 or less; at 40.5 the boss sways.
  mp.BossSwayLow(b, left);
  EXPECT_EQ(b.vel.y, 1.0f);
  b.pos.y = 40.5f;
  mp.BossSwayLow(b, left);
  EXPECT_EQ(b.vel.y, 0.0f);
  EXPECT_EQ(b.vel.x, -0.8f);
}

TEST_F(MoveFixture, BossSwayRandomFlipsOneFrameIn200) {
  ActorRecord b{};
  game.actorCommon.InitActor(b, 800, 25, 2.2f, 300, 1, 0, 0, 0);
  b.pos = Vector2(285, -200);
  uint8_t left = 1;
  // Speed 2.2, so the descent runs at 1.1.
  mp.BossSwayRandom(b, left);
  EXPECT_EQ(b.vel.x, 0.0f);
  EXPECT_FLOAT_EQ(b.vel.y, 1.1f);
  EXPECT_EQ(b.angle, 3.132f);
  // At y > 100 each frame draws one random number; a draw divisible by 200 flips the direction.
  b.pos = Vector2(285, 101);
  Random mirror = game.random;
  int flips = 0;
  // 4000 frames, with the copied generator checking every draw.
  for (int i = 0; i < 4000; ++i) {
    const uint8_t before = left;
    mp.BossSwayRandom(b, left);
    const bool flip = mirror.Next() % 200 == 0;
    const uint8_t expect = flip ? !before : before;
    // The sway speed here is 1.8 in either direction.
    EXPECT_EQ(b.vel.x, expect ? -1.8f : 1.8f);
    flips += flip;
    left = expect;  // keep x inside so the edges do not interfere
  }
  EXPECT_GT(flips, 5);
  // x 441 is past the right limit and turns the boss left; x 119 is past the left limit and turns
  // it right.
  b.pos.x = 441;
  left = 0;
  mp.BossSwayRandom(b, left);
  EXPECT_EQ(left, 1);
  b.pos.x = 119;
  mp.BossSwayRandom(b, left);
  EXPECT_EQ(left, 0);
}

}  // namespace
