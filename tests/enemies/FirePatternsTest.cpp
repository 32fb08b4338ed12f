// Fire routines, bullet headings, aiming and steering.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "app/Game.h"

namespace {

// Per-degree factor the expected sprite angles are built from: a heading of 90 gives an angle of
// -90 * kK.
constexpr float kK = 0.017444445f;

// Screen y grows downward, so atan2(x, -y) measures clockwise from straight up: a velocity of (3,
// 0) gives 90 and (0, 3) gives 180.
float Heading(const BulletRecord& b) {
  // Degrees clockwise from up, from the velocity.
  float h = static_cast<float>(std::atan2(b.vel.x, -b.vel.y) * 180.0 / 3.14159265358979);
  // atan2 returns -180..180; adding 360 to negatives keeps results in [0, 360), so a heading of
  // 225 reads 225 and not -135.
  if (h < 0) h += 360.0f;
  return h;
}

// One actor with its own small ring, called the way the enemy framework calls it.
struct FireFixture : ::testing::Test {
  Game game;
  FirePatterns& fp = game.firePatterns;
  ActorRecord a{};
  // slots and volley mirror the ring's rows and columns; At and Interleaved read them, so Make
  // must run before either.
  int slots = 3, volley = 4;
  std::vector<BulletRecord> ring;

  void SetUp() override {
    game.Load();
    game.player.body.pos = Vector2(288.0f, 400.0f);
  }
  void Make(int rows, int cols, int size = 64, float speed = 3.0f) {
    slots = rows;
    volley = cols;
    // The ring is row-major: row r, index k lives at r * volley + k, so At(2, 1) with volley 3 is
    // ring[7].
    ring.assign(static_cast<size_t>(rows * cols), BulletRecord{});
    for (BulletRecord& b : ring) b.speed = speed;
    // The row count also goes to InitActor; after Make the first volley lands in the last row and
    // shotSlot then steps down, as the Fire3Way test shows with row 2 and then shotSlot 1.
    game.actorCommon.InitActor(a, 10, rows, 2.0f, size, 1, 1, 1, 0);
    a.pos = Vector2(200.0f, 100.0f);
    // A zero cooldown lets the first call fire at once; several tests count frames from that first
    // volley at frame 0.
    a.fireCooldown = 0;
  }
  BulletRecord& At(int row, int k) { return ring[static_cast<size_t>(row * volley + k)]; }
  // Next follows shotSlot, so a fire call that advances the slot changes which row the following
  // Next calls return.
  BulletRecord& Next(int k) { return At(a.shotSlot, k); }
  int Active() const {
    int n = 0;
    for (const BulletRecord& b : ring) n += b.active;
    return n;
  }
  // Volley scheme: every index, then the flight (here: just the cull, bullets stay put).
  template <typename F>
  void Frame(F fire, int wrap, int cooldown) {
    // One call per bullet index against the same row; bullets are never moved, so only the tests'
    // own clearing frees slots.
    for (int k = 0; k < volley; ++k) (fp.*fire)(Next(k), a, wrap, k, cooldown);
  }
};

TEST_F(FireFixture, SetBulletHeadingAndAim) {
  BulletRecord b{};
  b.speed = 3.0f;
  fp.SetBulletHeading(b, 90);
  EXPECT_NEAR(b.vel.x, 3.0f, 1e-6);
  EXPECT_FLOAT_EQ(b.angle, -90.0f * kK);
  fp.SetBulletHeading(b, 225);
  EXPECT_LT(b.vel.x, 0);
  EXPECT_GT(b.vel.y, 0);

  // The aim point is the player's position plus 32 on each axis.
  game.player.body.pos = Vector2(168.0f, 368.0f);  // aim point (200, 400)
  b.pos = Vector2(100, 400);
  // From (100, 400) the aim point lies straight right, so the whole speed of 3 goes into vel.x and
  // the sprite angle is 0 negated, less 1.566.
  fp.AimAtPlayer(b);
  EXPECT_NEAR(b.vel.x, 3.0f, 1e-6);
  EXPECT_NEAR(b.vel.y, 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(b.angle, -1.566f);
  // (100, 0) is straight above the bullet, so vel points up at full speed.
  fp.AimAtPoint(b, 100, 0);
  EXPECT_NEAR(b.vel.y, -3.0f, 1e-6);
  // The aim point (200, 400) is straight below (200, 300), and down is +pi/2 in screen
  // coordinates.
  EXPECT_NEAR(fp.AimedDirection(200, 300), 1.5707964f, 1e-6);
}

TEST_F(FireFixture, CullBulletKeepsTheFieldWindow) {
  BulletRecord b{};
  // The window is x 0..540 and y -100..480 with its edges inside; half a pixel past any edge
  // clears active.
  const Vector2 inside[] = {{0, -100}, {540, 480}, {270, 0}};
  const Vector2 outside[] = {{-0.5f, 0}, {540.5f, 0}, {0, -100.5f}, {0, 480.5f}};
  for (Vector2 p : inside) {
    b.active = 1;
    b.pos = p;
    fp.CullBullet(b);
    EXPECT_EQ(b.active, 1);
  }
  for (Vector2 p : outside) {
    b.active = 1;
    b.pos = p;
    fp.CullBullet(b);
    EXPECT_EQ(b.active, 0);
  }
}

TEST_F(FireFixture, FireAimedOneBulletEveryCooldownPlusOneFrames) {
  Make(2, 1, 32);
  std::vector<int> shots;
  for (int f = 0; f < 450; ++f) {
    BulletRecord& b = Next(0);
    const bool wasFree = !b.active;
    // Wrap count 2 and cooldown 100: a shot resets the cooldown to 100, which counts down one per
    // call, so the next shot comes 101 frames later.
    fp.FireAimed(b, a, 2, 100);
    if (wasFree && b.active) {
      shots.push_back(f);
      // The spawn point is the actor's position plus half its size (16), less 8.
      EXPECT_EQ(b.pos.x, 200.0f + 16 - 8);
      EXPECT_EQ(b.pos.y, 100.0f + 32 - 8);
      const float aim = fp.AimedDirection(b.pos.x, b.pos.y);
      // The sprite angle is the negated aim direction less 1.566, the same rule AimAtPlayer
      // applies.
      EXPECT_FLOAT_EQ(b.angle, -aim - 1.566f);
      b.active = 0;  // gone at once
    }
  }
  // Five shots in 450 frames: frame 0, then every 101 frames up to 404.
  EXPECT_EQ(shots, (std::vector<int>{0, 101, 202, 303, 404}));
  // The ring wraps at wrapCount.
  EXPECT_TRUE(a.shotSlot == 0 || a.shotSlot == 1);
}

TEST_F(FireFixture, FireAimedWaitsForHeightAndCountsDownMeanwhile) {
  Make(1, 1, 32);
  // Just above the firing line of 50: the call must not fire but still counts the cooldown down,
  // from 3 to 2.
  a.pos.y = 49;
  a.fireCooldown = 3;
  fp.FireAimed(Next(0), a, 1, 100);
  EXPECT_EQ(Active(), 0);
  EXPECT_EQ(a.fireCooldown, 2);
  a.fireCooldown = 0;
  a.pos.y = 50;
  fp.FireAimed(Next(0), a, 1, 100);
  EXPECT_EQ(Active(), 1);
  a.alive = 0;
  a.fireCooldown = 0;
  // The one-slot ring still holds the previous shot, so it is freed to show that only alive stops
  // the next one.
  At(0, 0).active = 0;
  fp.FireAimed(Next(0), a, 1, 100);
  EXPECT_EQ(Active(), 0);  // a dead actor does not fire
}

TEST_F(FireFixture, Fire3WaySpreadsAroundTheAimFromTheCentre) {
  Make(3, 3);
  // Size 64 puts the centre at (232, 132), and Fire3Way spawns there with no 8-pixel offset.
  Frame(&FirePatterns::Fire3Way, 3, 150);
  ASSERT_EQ(Active(), 3);
  BulletRecord& b0 = At(2, 0);
  EXPECT_EQ(b0.pos.x, 232.0f);
  EXPECT_EQ(b0.pos.y, 132.0f);
  const float aim = fp.AimedDirection(232, 132);
  EXPECT_NEAR(std::atan2(b0.vel.y, b0.vel.x), aim, 1e-5);
  // Index 1 sits 0.348 radians before the aim and index 2 the same amount after it.
  EXPECT_NEAR(std::atan2(At(2, 1).vel.y, At(2, 1).vel.x), aim - 0.348f, 1e-5);
  EXPECT_NEAR(std::atan2(At(2, 2).vel.y, At(2, 2).vel.x), aim + 0.348f, 1e-5);
  // Row 2 was used, and the volley advanced shotSlot once, not once per bullet.
  EXPECT_EQ(a.shotSlot, 1);
  EXPECT_EQ(a.fireCooldown, 150);
}

TEST_F(FireFixture, LaterIndexesUseTheScratchOfTheLastVolleyOfAnyShooter) {
  Make(1, 3);
  // Indexes 1 and 2 take their velocity from the shared aimScratch instead of aiming, so values
  // planted here show up unchanged.
  fp.aimScratch[1] = Vector2(7, 7);
  fp.aimScratch[2] = Vector2(-7, 7);
  // Occupying index 0's slot keeps it from writing the scratch, so the planted values survive to
  // the later indexes.
  At(0, 0).active = 1;  // index 0 cannot fire
  Frame(&FirePatterns::Fire3Way, 1, 50);
  EXPECT_EQ(At(0, 1).vel.x, 7.0f);
  EXPECT_EQ(At(0, 2).vel.x, -7.0f);
  EXPECT_EQ(a.fireCooldown, 50);  // the completing index fired
}

TEST_F(FireFixture, Fire3WayScatteredDrawsOneRandomNumberPerBullet) {
  Make(1, 3);
  // A copy of the generator replays the same sequence, predicting each bullet's draw in index
  // order.
  Random mirror = game.random;
  Frame(&FirePatterns::Fire3WayScattered, 1, 5);
  const float aim = fp.AimedDirection(232, 132);
  for (int k = 0; k < 3; ++k) {
    // Each draw gives an offset of (r % 20 - 10) steps of 0.0174, i.e. -10 to +9 steps around the
    // aim.
    const float d = aim + static_cast<float>(mirror.Next() % 20 - 10) * 0.0174f;
    EXPECT_NEAR(std::atan2(At(0, k).vel.y, At(0, k).vel.x), d, 1e-5) << k;
  }
}

TEST_F(FireFixture, FireTwinFromBothSidesOfTheCentre) {
  Make(8, 2);
  Frame(&FirePatterns::FireTwin, 8, 20);
  // The two bullets start 10 pixels either side of the centre x 232 and share one velocity.
  EXPECT_EQ(At(7, 0).pos.x, 222.0f);
  EXPECT_EQ(At(7, 1).pos.x, 242.0f);
  EXPECT_EQ(At(7, 0).vel.x, At(7, 1).vel.x);
  EXPECT_EQ(At(7, 0).vel.y, At(7, 1).vel.y);
  EXPECT_EQ(a.fireCooldown, 20);
}

TEST_F(FireFixture, Fire4WaySpreadResetsTheAngle) {
  Make(3, 4);
  // A stale angle is planted to show the routine writes 0 instead of keeping it.
  for (BulletRecord& b : ring) b.angle = 5.0f;
  Frame(&FirePatterns::Fire4WaySpread, 3, 80);
  const float aim = fp.AimedDirection(232, 132);
  // Offsets per index: an inner pair at ±0.174 and an outer pair at ±0.696 radians.
  const float offs[] = {-0.174f, 0.174f, -0.696f, 0.696f};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(At(2, k).angle, 0.0f);
    EXPECT_NEAR(std::atan2(At(2, k).vel.y, At(2, k).vel.x), aim + offs[k], 1e-5);
  }
}

TEST_F(FireFixture, Fire4WayDownWaits300AfterTheRingWraps) {
  Make(5, 4);
  std::vector<int> volleys;
  for (int f = 0; f < 700; ++f) {
    const int before = Active();
    Frame(&FirePatterns::Fire4WayDown, 5, 5);
    if (Active() > before) volleys.push_back(f);
    // Clearing every bullet after each frame keeps slots free, so only the cooldown decides when a
    // volley comes.
    for (BulletRecord& b : ring) b.active = 0;
  }
  // Five volleys 6 frames apart (cooldown 5 plus the firing frame) fill the five rows; after the
  // fifth the wait is 300, so the next run starts at 24 + 301 = 325 and the one after at 650.
  EXPECT_EQ(volleys, (std::vector<int>{0, 6, 12, 18, 24, 325, 331, 337, 343, 349, 650, 656, 662, 668, 674}));
}

TEST_F(FireFixture, Fire4WayDownHeadings) {
  Make(5, 4);
  Frame(&FirePatterns::Fire4WayDown, 5, 5);
  EXPECT_NEAR(Heading(At(4, 0)), 178.0f, 0.2f);
  // The two near-vertical bullets fly at 4.5, while index 2 keeps the ring speed of 3.
  EXPECT_NEAR(std::hypot(At(4, 0).vel.x, At(4, 0).vel.y), 4.5f, 1e-4);
  EXPECT_NEAR(Heading(At(4, 1)), 182.0f, 0.2f);
  EXPECT_NEAR(Heading(At(4, 2)), 150.0f, 0.2f);
  EXPECT_NEAR(std::hypot(At(4, 2).vel.x, At(4, 2).vel.y), 3.0f, 1e-4);
  EXPECT_NEAR(Heading(At(4, 3)), 200.0f, 0.2f);
}

TEST_F(FireFixture, Fire3MuzzleFromThreePointsOfTheLowerEdge) {
  Make(3, 3);
  Frame(&FirePatterns::Fire3Muzzle, 3, 50);
  // Muzzles sit 16 apart around the centre x 232, all at y 154 = 100 + 64 - 10, each aimed from
  // its own point less 0.174.
  const float xs[] = {216, 232, 248};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(At(2, k).pos.x, xs[k]);
    EXPECT_EQ(At(2, k).pos.y, 154.0f);
    EXPECT_NEAR(std::atan2(At(2, k).vel.y, At(2, k).vel.x), fp.AimedDirection(xs[k], 154) - 0.174f, 1e-5);
  }
}

TEST_F(FireFixture, FireRing8EveryFortyFiveDegrees) {
  Make(3, 8);
  Frame(&FirePatterns::FireRing8, 3, 50);
  for (int k = 0; k < 8; ++k) {
    // Index k heads k * 45 steps of 0.0174 radians, index 0 along +x and each next one turning
    // toward +y.
    const double d = k * 45 * 0.0174f;
    EXPECT_NEAR(At(2, k).vel.x, std::cos(d) * 3.0, 1e-5);
    EXPECT_NEAR(At(2, k).vel.y, std::sin(d) * 3.0, 1e-5);
  }
}

TEST_F(FireFixture, FireSpinCrossTurnsThreeDegreesPerWaitingFrame) {
  Make(40, 4, 128);
  // Size 128 at y -1 is above the firing line of 0, so no volley, but the spin still grows by 3.
  a.pos = Vector2(256, -1);
  Frame(&FirePatterns::FireSpinCross, 40, 5);
  EXPECT_EQ(Active(), 0);  // not yet at y 0
  EXPECT_EQ(a.fireSpinDeg, 3.0f);
  a.pos.y = 0;
  // Spin and cooldown are cleared so the volley frames and angles below start from a known state.
  a.fireSpinDeg = 0;
  a.fireCooldown = 0;
  std::vector<int> volleys;
  for (int f = 0; f < 13; ++f) {
    const int before = Active();
    Frame(&FirePatterns::FireSpinCross, 40, 5);
    if (Active() > before) volleys.push_back(f);
  }
  // Cooldown 5 gives volleys 6 frames apart; the spin grows only in the 5 waiting frames between,
  // 15 degrees per gap.
  EXPECT_EQ(volleys, (std::vector<int>{0, 6, 12}));
  // Third cross: turned 2 x 15 degrees; from the centre less 8.
  BulletRecord& b = At(37, 0);
  EXPECT_EQ(b.pos.x, 256 + 64 - 8.0f);
  EXPECT_NEAR(std::atan2(b.vel.y, b.vel.x), 30 * 0.0174f, 1e-5);
}

TEST_F(FireFixture, FireSpinCrossBurstRunsOfWrapCountVolleysTwoFramesApart) {
  Make(20, 4, 128);
  // At y 0 the actor is on its firing line from the first frame.
  a.pos.y = 0;
  std::vector<int> volleys;
  for (int f = 0; f < 250; ++f) {
    const int before = Active();
    Frame(&FirePatterns::FireSpinCrossBurst, 20, 100);
    if (Active() > before) volleys.push_back(f);
    for (BulletRecord& b : ring) b.active = 0;
  }
  ASSERT_GE(volleys.size(), 21u);
  // Inside a run the volleys come two frames apart, one per row of the 20-row ring.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(volleys[i], 2 * i);
  // After the 20th volley at frame 38 the cooldown of 100 runs out, and the next run opens 101
  // frames later.
  EXPECT_EQ(volleys[20], 38 + 101);
}

TEST_F(FireFixture, FireVPairCountsDownTwicePerWaitingFrame) {
  Make(3, 2, 32);
  std::vector<int> volleys;
  for (int f = 0; f < 600; ++f) {
    const int before = Active();
    Frame(&FirePatterns::FireVPair, 3, 500);
    if (Active() > before) volleys.push_back(f);
    for (BulletRecord& b : ring) b.active = 0;
  }
  // Counting down 2 per waiting frame, a cooldown of 500 takes 250 frames, so volleys land 251
  // apart.
  EXPECT_EQ(volleys, (std::vector<int>{0, 251, 502}));
  Make(3, 2, 32);
  Frame(&FirePatterns::FireVPair, 3, 500);
  // 2.0933333 is 120 * kK and 1.0466667 is 60 * kK: both halves of the pair point below the
  // horizontal.
  EXPECT_NEAR(std::atan2(At(2, 0).vel.y, At(2, 0).vel.x), 2.0933333f, 1e-6);
  EXPECT_NEAR(std::atan2(At(2, 1).vel.y, At(2, 1).vel.x), 1.0466667f, 1e-6);
}

TEST_F(FireFixture, FireZigzagAtAnyHeight) {
  Make(6, 1);
  // Far above the screen: FireZigzag has no height test and fires anyway.
  a.pos.y = -70;
  fp.FireZigzag(Next(0), a, 6, 50);
  ASSERT_EQ(Active(), 1);
  // The bullet's age restarts at 0; SteerZigzag times its turns by that age.
  EXPECT_EQ(At(5, 0).bulletAge, 0);
  EXPECT_NEAR(Heading(At(5, 0)), 225.0f, 0.2f);
  EXPECT_EQ(At(5, 0).pos.x, 200 + 32 - 8.0f);
  EXPECT_EQ(a.fireCooldown, 50);
  fp.FireZigzag(Next(0), a, 6, 50);
  // The second call only counts down, since the cooldown of 50 is still running.
  EXPECT_EQ(a.fireCooldown, 49);
}

// The interleaved scheme: a fire call before each bullet slot of the ring.
template <typename F>
void Interleaved(FireFixture& t, F fire, int wrap, int cooldown) {
  // Rows × indexes calls per frame; since Next follows shotSlot, calls after one that advances the
  // slot land in the next row.
  for (int r = 0; r < t.slots; ++r)
    for (int k = 0; k < t.volley; ++k) (t.fp.*fire)(t.Next(k), t.a, wrap, k, cooldown);
}

TEST_F(FireFixture, FireCrossEmitsFourHeadingsOverFourCalls) {
  Make(20, 4, 32);
  // 20 rows × 4 indexes = 80 calls in one frame, with cooldown 800.
  Interleaved(*this, &FirePatterns::FireCross, 20, 800);
  EXPECT_EQ(Active(), 4);
  // pendingShots, shared on FirePatterns, is back at 0 once all four headings are out.
  EXPECT_EQ(fp.pendingShots, 0);
  // The arming call used row 19; the three calls after it look up row 18.
  EXPECT_NEAR(Heading(At(19, 0)), 180.0f, 0.2f);
  EXPECT_NEAR(Heading(At(18, 1)), 0.0f, 0.2f);
  EXPECT_NEAR(Heading(At(18, 2)), 270.0f, 0.2f);
  EXPECT_NEAR(Heading(At(18, 3)), 90.0f, 0.2f);
  EXPECT_EQ(At(19, 0).pos.x, 200.0f + 16 - 8);
  // 20 index-0 calls per frame, one of which armed: 19 counted down.
  EXPECT_EQ(a.fireCooldown, 800 - 19);
}

TEST_F(FireFixture, MultiCallPeriodsInTheInterleavedScheme) {
  struct Case {
    void (FirePatterns::*fire)(BulletRecord&, ActorRecord&, int32_t, int32_t, int32_t);
    int rows, cols, cooldown;
    std::vector<int> gaps;  // allowed frame gaps between volleys
  };
  // The gaps follow the calls per frame: FireSideways counts down on every call (20 × 2 = 40 a
  // frame, 600 / 40 = 15), FireCross and FireDiagonals once per pass over the indexes (20 a frame,
  // 800 / 20 = 40); the second value allows one frame more.
  const Case cases[] = {
      {&FirePatterns::FireSideways, 20, 2, 600, {15, 16}},
      {&FirePatterns::FireSideways, 10, 2, 600, {30, 31}},
      {&FirePatterns::FireCross, 20, 4, 800, {40, 41}},
      {&FirePatterns::FireDiagonals, 20, 4, 800, {40, 41}},
      {&FirePatterns::FireCross, 10, 4, 800, {80, 81}},
  };
  for (const Case& c : cases) {
    Make(c.rows, c.cols, 32);
    // pendingShots lives on FirePatterns and not on the actor, so each case starts it from 0.
    fp.pendingShots = 0;
    a.pos.y = -50;  // fires before it enters the screen
    int last = -1, volleys = 0;
    for (int f = 0; f < 400; ++f) {
      const int before = Active();
      Interleaved(*this, c.fire, c.rows, c.cooldown);
      if (Active() > before) {
        if (last >= 0) {
          const int gap = f - last;
          EXPECT_TRUE(gap == c.gaps[0] || gap == c.gaps[1]) << gap;
        }
        last = f;
        ++volleys;
      }
      for (BulletRecord& b : ring) b.active = 0;
    }
    // Over 400 frames at least 400 divided by the longer gap volleys must come, e.g. 400 / 16 = 25
    // for the 20-row FireSideways.
    EXPECT_GE(volleys, 400 / c.gaps[1]);
  }
}

TEST_F(FireFixture, FireSidewaysLeftThenRight) {
  Make(20, 2, 32);
  Interleaved(*this, &FirePatterns::FireSideways, 20, 600);
  // The arming call goes left from row 19; the following call, in row 18, goes right.
  EXPECT_NEAR(Heading(At(19, 0)), 270.0f, 0.2f);
  EXPECT_NEAR(Heading(At(18, 1)), 90.0f, 0.2f);
}

TEST_F(FireFixture, FireFanHeadingsAndNoHeightTest) {
  Make(20, 4, 128);
  // y -135 is far above the screen, and FireFan fires anyway.
  a.pos = Vector2(256, -135);
  Frame(&FirePatterns::FireFan, 20, 5);
  EXPECT_NEAR(Heading(At(19, 0)), 210.0f, 0.2f);
  EXPECT_NEAR(Heading(At(18, 1)), 150.0f, 0.2f);
  EXPECT_NEAR(Heading(At(18, 2)), 250.0f, 0.2f);
  EXPECT_NEAR(Heading(At(18, 3)), 110.0f, 0.2f);
  // The spawn y is -135 plus half of size 128, less 8.
  EXPECT_EQ(At(19, 0).pos.y, -135 + 64 - 8.0f);
}

TEST_F(FireFixture, FireDiagonalsOncePerIndexCountsOncePerFrame) {
  Make(3, 4);
  std::vector<int> volleys;
  for (int f = 0; f < 320; ++f) {
    const int before = Active();
    Frame(&FirePatterns::FireDiagonals, 3, 150);
    if (Active() > before) volleys.push_back(f);
    for (BulletRecord& b : ring) b.active = 0;
  }
  // In the per-frame scheme the four index calls count the cooldown down once together, so
  // cooldown 150 gives volleys 151 frames apart.
  EXPECT_EQ(volleys, (std::vector<int>{0, 151, 302}));
}

TEST_F(FireFixture, MultiCallIsSilentWhileDead) {
  Make(20, 4, 32);
  a.alive = 0;
  a.fireCooldown = 10;
  Interleaved(*this, &FirePatterns::FireCross, 20, 800);
  EXPECT_EQ(Active(), 0);
  // A dead actor neither fires nor counts its cooldown down.
  EXPECT_EQ(a.fireCooldown, 10);
}

TEST_F(FireFixture, FireDeathBurstOnlyInTheFirstStepOfDeath) {
  Make(1, 4, 32);
  auto burst = [&] {
    for (int k = 0; k < 4; ++k) fp.FireDeathBurst(Next(k), a, k);
  };
  a.alive = 1;
  // A living actor never bursts.
  burst();
  EXPECT_EQ(Active(), 0);
  a.alive = 0;
  a.blasting = 1;
  a.blastAlpha = 251;
  // The burst writes into the current row without advancing shotSlot.
  const int slot = a.shotSlot;
  burst();
  EXPECT_EQ(Active(), 4);
  EXPECT_EQ(a.shotSlot, slot);
  // Headings go 315, 225, 135, 45 by index: the four diagonals.
  EXPECT_NEAR(Heading(At(0, 0)), 315.0f, 0.2f);
  EXPECT_NEAR(Heading(At(0, 1)), 225.0f, 0.2f);
  EXPECT_NEAR(Heading(At(0, 2)), 135.0f, 0.2f);
  EXPECT_NEAR(Heading(At(0, 3)), 45.0f, 0.2f);
  for (BulletRecord& b : ring) b.active = 0;
  // At alpha 247 no burst fires, even though the actor is still dead and blasting.
  a.blastAlpha = 247;
  burst();
  EXPECT_EQ(Active(), 0);
  a.blastAlpha = 0;
  // With alpha 0, setting burstFrame alone triggers the burst.
  a.burstFrame = 1;
  burst();
  EXPECT_EQ(Active(), 4);
}

TEST_F(FireFixture, HomingCurvingAndZigzagSteering) {
  BulletRecord b{};
  b.active = 1;
  b.pos = Vector2(100, 100);
  // The aim point is (320, 432) from the player at (288, 400); it lies right of and below (100,
  // 100), so each axis gains 0.03.
  fp.HomeOnPlayer(b);
  EXPECT_FLOAT_EQ(b.vel.x, 0.03f);
  EXPECT_FLOAT_EQ(b.vel.y, 0.03f);
  b.pos = Vector2(400, 500);
  // From (400, 500) the aim point is left and above, so each axis loses 0.03 and vel.x returns to
  // 0.
  fp.HomeOnPlayer(b);
  EXPECT_NEAR(b.vel.x, 0.0f, 1e-7);
  b.pos = Vector2(320, 432);  // exactly on the aim point: no change
  const Vector2 v = b.vel;
  fp.HomeOnPlayer(b);
  EXPECT_EQ(b.vel.x, v.x);
  EXPECT_EQ(b.vel.y, v.y);

  BulletRecord c{};
  // Index 0 adds 0.02 to vel.x and index 1 takes 0.02 off, bending the two halves of a pair
  // opposite ways.
  fp.CurveVPair(c, 0);
  EXPECT_FLOAT_EQ(c.vel.x, 0.02f);
  fp.CurveVPair(c, 1);
  EXPECT_NEAR(c.vel.x, 0.0f, 1e-7);

  BulletRecord z{};
  z.speed = 3.0f;
  z.active = 1;
  fp.SetBulletHeading(z, 225);
  std::vector<std::pair<int, int>> turns;  // (frame of life, heading)
  for (int life = 1; life <= 450; ++life) {
    const Vector2 before = z.vel;
    fp.SteerZigzag(z);
    // A turn is recorded whenever vel.x changes, with the heading rounded to whole degrees.
    if (z.vel.x != before.x) turns.emplace_back(life, static_cast<int>(std::lround(Heading(z))));
  }
  // Turns come at ages 25, 100, 200 and 400, alternating between 135 and 225; none follow within
  // 450 frames.
  EXPECT_EQ(turns, (std::vector<std::pair<int, int>>{{25, 135}, {100, 225}, {200, 135}, {400, 225}}));
  EXPECT_EQ(z.bulletAge, 450);
  z.active = 0;
  fp.SteerZigzag(z);
  // An inactive bullet is neither steered nor aged.
  EXPECT_EQ(z.bulletAge, 450);
}

TEST_F(FireFixture, SplitBulletBurstsIntoFourDiagonalsAfter71To89Frames) {
  // Aims spread over the whole circle, and each must give the same split.
  for (float aim : {-3.14159f, -1.5708f, 0.0f, 1.5708f, 3.1f}) {
    std::array<BulletRecord, 5> row{};
    for (BulletRecord& b : row) b.speed = 3.0f;
    row[0].active = 1;
    // The angle is set as a fired bullet's would be: the aim negated, less 1.566.
    row[0].angle = -aim - 1.566f;
    row[0].pos = Vector2(200, 200);
    int frames = 0;
    while (row[0].active && frames < 200) {
      ++frames;
      for (int k = 0; k < 5; ++k) {
        // Index 0 is the splitting bullet; indexes 1 to 4 are the slots it fills with the four
        // diagonals from splitPoint.
        fp.SplitBullet(row[k], k);
        if (row[k].active) row[k].angle += 0.348f;
      }
    }
    EXPECT_GE(frames, 71);
    // The loop stops once index 0 goes inactive, capped at 200 frames; the split must come between
    // frames 71 and 90.
    EXPECT_LE(frames, 90);
    EXPECT_EQ(fp.pendingShots, 0);
    EXPECT_EQ(fp.splitPoint.x, 200.0f);
    for (int k = 1; k < 5; ++k) EXPECT_EQ(row[k].active, 1);
    EXPECT_NEAR(Heading(row[1]), 45.0f, 0.2f);
    EXPECT_NEAR(Heading(row[2]), 135.0f, 0.2f);
    EXPECT_NEAR(Heading(row[3]), 225.0f, 0.2f);
    EXPECT_NEAR(Heading(row[4]), 315.0f, 0.2f);
  }
}

TEST_F(FireFixture, ResetClearsTheSharedCounters) {
  fp.pendingShots = 3;
  fp.sideShotCooldown = 4;
  fp.sideShotSlot = 5;
  // Reset zeroes the counters that FirePatterns shares across shooters.
  fp.Reset();
  EXPECT_EQ(fp.pendingShots, 0);
  EXPECT_EQ(fp.sideShotCooldown, 0);
  EXPECT_EQ(fp.sideShotSlot, 0);
}

}  // namespace
