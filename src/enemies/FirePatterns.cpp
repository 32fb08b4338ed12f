/*
 * Fire steps and bullet steering for the enemy types, each call working on one BulletRecord and
 * its actor. A volley of several bullets is built over successive calls with volley index 0 up to
 * the last index. Index 0 works out the directions and stores the later ones in aimScratch, and
 * the last index sets the actor's fireCooldown and steps its ring row. When the last index could
 * not fire, it counts the cooldown down instead. pendingShots is one counter per FirePatterns
 * object, not per actor, and carries multi-call volleys, death bursts and split bullets across
 * calls. Reset clears it.
 */
#include "enemies/FirePatterns.h"

#include <cmath>

#include "app/Game.h"
#include "enemies/MovePatterns.h"

namespace {

constexpr float kDegToRad = MovePatterns::kDegToRad;   // 0.017444445
// Fire3WayScattered, FireRing8 and the spin crosses scale degrees by 0.0174. SetBulletHeading uses
// kDegToRad, so the same degree value gives slightly different radians in the two groups.
constexpr float kDegToRadShort = 0.0174f;              // the routines that say so
// The aiming routines store -direction - kAimAngleOffset as the bullet's draw angle.
constexpr float kAimAngleOffset = MovePatterns::kAimAngleOffset;

// vel = (cos d, sin d) * the bullet's speed, d in radians from +x toward +y.
void SetDirection(BulletRecord& b, float d) {
  // Uses the bullet's current speed, so speed must already be set. For example, speed 3 and d = 0
  // give vel (3, 0).
  b.vel.x = static_cast<float>(std::cos(static_cast<double>(d)) * b.speed);
  b.vel.y = static_cast<float>(std::sin(static_cast<double>(d)) * b.speed);
}

// Same maths as SetDirection without a bullet, used to park the velocities of later volley indexes
// in aimScratch.
Vector2 Direction(float d, float speed) {
  return Vector2(static_cast<float>(std::cos(static_cast<double>(d)) * speed),
                 static_cast<float>(std::sin(static_cast<double>(d)) * speed));
}

// The actor's centre point: (x + size/2, y + size/2), size/2 a whole number.
Vector2 Centre(const ActorRecord& a) {
  // Integer halving: size 31 gives half 15. Size 32 at pos (100, 40) gives the centre (116, 56).
  const float half = static_cast<float>(a.size / 2);
  return Vector2(a.pos.x + half, a.pos.y + half);
}

// The centre less 8: a 16-pixel bullet centred on the actor.
Vector2 CentreLess8(const ActorRecord& a) {
  const Vector2 c = Centre(a);
  return Vector2(c.x - 8.0f, c.y - 8.0f);
}

// The next volley uses the row below; below 0 the ring wraps to wrapCount - 1. True when it wrapped.
bool StepSlot(ActorRecord& a, int32_t wrapCount) {
  // Example: wrapCount 3 and shotSlot 0 give shotSlot 2 and return true.
  a.shotSlot -= 1;
  if (a.shotSlot < 0) {
    a.shotSlot = wrapCount - 1;
    return true;
  }
  return false;
}

// The standard fire condition.
bool CanFire(const BulletRecord& b, const ActorRecord& a, float minY) {
  // minY keeps an actor from firing until it is that far down the screen; the spin crosses pass 0.
  // The bullet must be free and the cooldown run out.
  return a.alive && a.pos.y >= minY && !b.active && a.fireCooldown <= 0;
}

// The standard end of a call: the completing index that fired sets the cooldown and steps the
// ring; the completing index that did not fire counts the cooldown down.
void FinishStandard(ActorRecord& a, bool fired, int32_t index, int32_t last, int32_t wrapCount, int32_t cooldown) {
  // Only the last index's own result decides. If its bullet is still in flight, the cooldown
  // counts down even when earlier indexes of the volley fired.
  if (index != last) return;
  if (fired) {
    a.fireCooldown = cooldown;
    StepSlot(a, wrapCount);
  } else {
    a.fireCooldown -= 1;
  }
}

void Launch(BulletRecord& b, Vector2 pos) {
  // Sets only the active flag and position; the caller supplies velocity and angle.
  b.active = 1;
  b.pos = pos;
}

}  // namespace

void FirePatterns::Reset() {
  // A count left over from a previous wave would make the next multi-call volley or split launch
  // bullets without being armed.
  pendingShots = 0;
  sideShotCooldown = 0;
  sideShotSlot = 0;
}

void FirePatterns::CullBullet(BulletRecord& bullet) {
  const Vector2 p = bullet.pos;
  // The negated range test also culls a position holding NaN, since every comparison with NaN is
  // false.
  if (!(p.y >= -100.0f && p.y <= 480.0f && p.x >= 0.0f && p.x <= 540.0f)) bullet.active = 0;
}

// --- Headings and aiming ---

void FirePatterns::SetBulletHeading(BulletRecord& bullet, int32_t headingDeg) {
  // Heading 0 points up (-90 degrees from +x), 90 points along +x and 180 points down. Heading 180
  // gives d of about 1.57 and vel of about (0, speed).
  SetDirection(bullet, static_cast<float>(headingDeg - 90) * kDegToRad);
  bullet.angle = static_cast<float>(-headingDeg) * kDegToRad;
}

// The target is the player's body position plus (32, 32), and the result is the atan2 direction
// from (sx, sy).
float FirePatterns::AimedDirection(float sx, float sy) const {
  const Vector2 p = game_.player.body.pos;
  return static_cast<float>(
      std::atan2(static_cast<double>(p.y + 32.0f - sy), static_cast<double>(p.x + 32.0f - sx)));
}

void FirePatterns::AimAtPlayer(BulletRecord& bullet) {
  const float a = AimedDirection(bullet.pos.x, bullet.pos.y);
  SetDirection(bullet, a);
  bullet.angle = -a - kAimAngleOffset;
}

void FirePatterns::AimAtPoint(BulletRecord& bullet, float x, float y) {
  const float a =
      static_cast<float>(std::atan2(static_cast<double>(y - bullet.pos.y), static_cast<double>(x - bullet.pos.x)));
  SetDirection(bullet, a);
  bullet.angle = -a - kAimAngleOffset;
}

// --- Fire routines ---

void FirePatterns::FireAimed(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t cooldown) {
  // A single-call shot: every call either fires or counts the cooldown down by one.
  if (CanFire(b, a, 50.0f)) {
    const float half = static_cast<float>(a.size / 2);
    // From the bottom middle, less 8 on each axis. Size 32 at (100, 60) launches at (108, 84).
    Launch(b, Vector2(a.pos.x + half - 8.0f, a.pos.y + static_cast<float>(a.size) - 8.0f));
    AimAtPlayer(b);
    a.fireCooldown = cooldown;
    StepSlot(a, wrapCount);
  } else {
    a.fireCooldown -= 1;
  }
}

void FirePatterns::Fire3Way(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index, int32_t cooldown) {
  const bool fired = CanFire(b, a, 50.0f);
  if (fired) {
    const Vector2 c = Centre(a);
    Launch(b, c);
    // Index 0 must come first in a volley: it aims, then stores the side shots at ±0.348 radians
    // at its own bullet's speed for indexes 1 and 2 to copy.
    if (index == 0) {
      const float aim = AimedDirection(c.x, c.y);
      SetDirection(b, aim);
      aimScratch[1] = Direction(aim - 0.348f, b.speed);
      aimScratch[2] = Direction(aim + 0.348f, b.speed);
    } else if (index <= 2) {
      b.vel = aimScratch[index];
    }
  }
  FinishStandard(a, fired, index, 2, wrapCount, cooldown);
}

void FirePatterns::Fire3WayScattered(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index,
                                     int32_t cooldown) {
  const bool fired = CanFire(b, a, 50.0f);
  if (fired) {
    const Vector2 c = Centre(a);
    Launch(b, c);
    if (index == 0) {
      const float aim = AimedDirection(c.x, c.y);
      float d[3];
      // Each of the three directions gets its own random offset of Next() % 20 - 10 degrees.
      for (float& di : d) di = aim + static_cast<float>(game_.random.Next() % 20 - 10) * kDegToRadShort;
      SetDirection(b, d[0]);
      aimScratch[1] = Direction(d[1], b.speed);
      aimScratch[2] = Direction(d[2], b.speed);
    } else if (index <= 2) {
      b.vel = aimScratch[index];
    }
  }
  FinishStandard(a, fired, index, 2, wrapCount, cooldown);
}

void FirePatterns::FireTwin(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index, int32_t cooldown) {
  const bool fired = CanFire(b, a, 50.0f);
  if (fired) {
    const Vector2 c = Centre(a);
    // Two parallel shots 10 pixels either side of the centre, both taking index 0's aimed
    // velocity.
    Launch(b, Vector2(c.x + (index == 0 ? -10.0f : 10.0f), c.y));
    if (index == 0) {
      SetDirection(b, AimedDirection(c.x, c.y));
      aimScratch[1] = b.vel;
    } else {
      b.vel = aimScratch[1];
    }
  }
  FinishStandard(a, fired, index, 1, wrapCount, cooldown);
}

void FirePatterns::Fire4WaySpread(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index,
                                  int32_t cooldown) {
  const bool fired = CanFire(b, a, 50.0f);
  if (fired) {
    const Vector2 c = Centre(a);
    Launch(b, c);
    if (index == 0) {
      const float aim = AimedDirection(c.x, c.y);
      // An inner pair at the aim ±0.174 and an outer pair at ±0.696 radians. Angle 0 leaves the
      // sprite unrotated.
      SetDirection(b, aim - 0.174f);
      aimScratch[1] = Direction(aim + 0.174f, b.speed);
      aimScratch[2] = Direction(aim - 0.696f, b.speed);
      aimScratch[3] = Direction(aim + 0.696f, b.speed);
    } else if (index <= 3) {
      b.vel = aimScratch[index];
    }
    b.angle = 0.0f;
  }
  FinishStandard(a, fired, index, 3, wrapCount, cooldown);
}

void FirePatterns::Fire4WayDown(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index, int32_t cooldown) {
  const bool fired = CanFire(b, a, 50.0f);
  if (fired) {
    Launch(b, Centre(a));
    // Near straight down at 178 and 182, wider at 150 and 200; the first two move 1.5 times
    // faster. index & 3 keeps the lookup inside the table.
    static constexpr int32_t kHeadings[4] = {178, 182, 150, 200};
    SetBulletHeading(b, kHeadings[index & 3]);
    if (index < 2) {
      b.vel.x *= 1.5f;
      b.vel.y *= 1.5f;
    }
  }
  if (index != 3) return;
  if (fired) {
    // The volley that wraps the ring gets a 300 cooldown, so the rows come as a burst followed by
    // a long pause.
    a.fireCooldown = StepSlot(a, wrapCount) ? 300 : cooldown;
  } else {
    a.fireCooldown -= 1;
  }
}

void FirePatterns::Fire3Muzzle(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index, int32_t cooldown) {
  const bool fired = CanFire(b, a, 50.0f);
  if (fired) {
    // Three muzzles along the bottom edge, less 10 pixels, at x + 16, the middle and x + 48, each
    // aimed from its own point, less 0.174.
    const float x = index == 0 ? a.pos.x + 16.0f : index == 1 ? a.pos.x + static_cast<float>(a.size / 2) : a.pos.x + 48.0f;
    const float y = a.pos.y + static_cast<float>(a.size) - 10.0f;
    Launch(b, Vector2(x, y));
    SetDirection(b, AimedDirection(x, y) - 0.174f);
  }
  FinishStandard(a, fired, index, 2, wrapCount, cooldown);
}

void FirePatterns::FireRing8(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index, int32_t cooldown) {
  const bool fired = CanFire(b, a, 50.0f);
  if (fired) {
    Launch(b, Centre(a));
    // Index 0..7 gives 0..315 degrees in 45-degree steps, a full ring with no aiming.
    SetDirection(b, static_cast<float>(index * 45) * kDegToRadShort);
  }
  FinishStandard(a, fired, index, 7, wrapCount, cooldown);
}

void FirePatterns::FireSpinCross(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index,
                                 int32_t cooldown) {
  const bool fired = CanFire(b, a, 0.0f);
  if (fired) {
    Launch(b, CentreLess8(a));
    SetDirection(b, (static_cast<float>(index * 90) + a.fireSpinDeg) * kDegToRadShort);
  }
  FinishStandard(a, fired, index, 3, wrapCount, cooldown);
  // The cross turns 3 degrees on each last-index call that did not fire, so it rotates while
  // waiting and while bullets are still out.
  if (!fired && index == 3) a.fireSpinDeg += 3.0f;
}

void FirePatterns::FireSpinCrossBurst(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index,
                                      int32_t cooldown) {
  const bool fired = CanFire(b, a, 0.0f);
  if (fired) {
    Launch(b, CentreLess8(a));
    SetDirection(b, (static_cast<float>(index * 90) + a.fireSpinDeg) * kDegToRadShort);
  }
  if (index != 3) return;
  if (fired) {
    // Rows follow one another 1 call apart, and the full cooldown only comes after the ring wraps.
    // Non-firing last calls turn the cross 4 degrees.
    a.fireCooldown = StepSlot(a, wrapCount) ? cooldown : 1;
  } else {
    a.fireCooldown -= 1;
    a.fireSpinDeg += 4.0f;
  }
}

// Fixed directions, not aimed, with index 1 copying index 0's speed. Every call that cannot fire
// counts down, not only the last index.
void FirePatterns::FireVPair(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index, int32_t cooldown) {
  if (CanFire(b, a, 50.0f)) {
    Launch(b, Centre(a));
    if (index == 0) {
      SetDirection(b, 2.0933333f);
      aimScratch[1] = Direction(1.0466667f, b.speed);
    } else {
      b.vel = aimScratch[1];
    }
    if (index == 1) {
      a.fireCooldown = cooldown;
      StepSlot(a, wrapCount);
    }
  } else {
    a.fireCooldown -= 1;
  }
}

void FirePatterns::FireZigzag(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t cooldown) {
  // No minimum height, so it fires as soon as the cooldown allows. Dead actors neither fire nor
  // count down.
  if (!a.alive) return;
  if (!b.active && a.fireCooldown <= 0) {
    Launch(b, CentreLess8(a));
    SetBulletHeading(b, 225);
    // Restarts the age that SteerZigzag's turns are timed by.
    b.bulletAge = 0;
    a.fireCooldown = cooldown;
    StepSlot(a, wrapCount);
  } else {
    a.fireCooldown -= 1;
  }
}

// --- Multi-call volleys ---

namespace {

// Headings by the new value of pendingShots (index 0..3).
constexpr int32_t kSidewaysHeadings[4] = {90, 270, 0, 0};
// Indexed by pendingShots after its decrement, so the shots go out from the end of the table.
// Cross launches 180, 0, 270 and then 90.
constexpr int32_t kCrossHeadings[4] = {90, 270, 0, 180};
constexpr int32_t kDiagonalHeadings[4] = {45, 135, 225, 315};
constexpr int32_t kFanHeadings[4] = {110, 250, 150, 210};
constexpr int32_t kSplitHeadings[4] = {315, 225, 135, 45};

}  // namespace

void FirePatterns::FireMultiCall(MultiVolley kind, BulletRecord& b, ActorRecord& a, int32_t wrapCount,
                                 int32_t index, int32_t cooldown) {
  if (!a.alive) return;
  bool armed = false;
  // Arming happens only on index 0, with a free bullet, nothing pending and the cooldown run out.
  // The pending shots then go onto the bullets of the following calls whatever their state.
  if (index == 0 && !b.active && pendingShots == 0 && a.fireCooldown <= 0) {
    a.fireCooldown = cooldown;
    StepSlot(a, wrapCount);
    pendingShots = kind == MultiVolley::Sideways ? 2 : 4;
    armed = true;
  }
  // Sideways counts down on every call that did not arm; the other kinds count down only on index
  // 0.
  if (!armed && (kind == MultiVolley::Sideways || index == 0)) a.fireCooldown -= 1;
  if (pendingShots > 0) {
    pendingShots -= 1;
    Launch(b, CentreLess8(a));
    const int32_t* headings = kind == MultiVolley::Sideways ? kSidewaysHeadings
                              : kind == MultiVolley::Cross  ? kCrossHeadings
                              : kind == MultiVolley::Fan    ? kFanHeadings
                                                            : kDiagonalHeadings;
    SetBulletHeading(b, headings[pendingShots & 3]);
  }
}

void FirePatterns::FireSideways(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index,
                                int32_t cooldown) {
  FireMultiCall(MultiVolley::Sideways, b, a, wrapCount, index, cooldown);
}

void FirePatterns::FireCross(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index, int32_t cooldown) {
  FireMultiCall(MultiVolley::Cross, b, a, wrapCount, index, cooldown);
}

void FirePatterns::FireDiagonals(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index,
                                 int32_t cooldown) {
  FireMultiCall(MultiVolley::Diagonals, b, a, wrapCount, index, cooldown);
}

void FirePatterns::FireFan(BulletRecord& b, ActorRecord& a, int32_t wrapCount, int32_t index, int32_t cooldown) {
  FireMultiCall(MultiVolley::Fan, b, a, wrapCount, index, cooldown);
}

void FirePatterns::FireDeathBurst(BulletRecord& b, ActorRecord& a, int32_t index) {
  // Only in the first steps of the death effects: the explosion's frame 1 or the ring's first fade.
  if (!(a.burstFrame == 1 || a.blastAlpha == 251)) return;
  // No cooldown: four diagonal shots, one per call, only in the death frames checked above.
  if (index == 0 && !b.active && pendingShots == 0) pendingShots = 4;
  if (pendingShots > 0) {
    pendingShots -= 1;
    Launch(b, CentreLess8(a));
    SetBulletHeading(b, kDiagonalHeadings[pendingShots & 3]);
  }
}

// --- Bullet steering ---

void FirePatterns::HomeOnPlayer(BulletRecord& b) {
  const Vector2 p = game_.player.body.pos;
  const float tx = p.x + 32.0f, ty = p.y + 32.0f;
  // Adds 0.03 per call on each axis toward the player's position plus 32, with no cap on the
  // resulting speed.
  if (tx > b.pos.x) b.vel.x += 0.03f;
  else if (tx < b.pos.x) b.vel.x -= 0.03f;
  if (ty > b.pos.y) b.vel.y += 0.03f;
  else if (ty < b.pos.y) b.vel.y -= 0.03f;
}

void FirePatterns::CurveVPair(BulletRecord& b, int32_t column) {
  // Index 0 of a VPair leaves with negative vel.x, and column 0 adds +x, so each shot bends back
  // toward the middle.
  if (column == 0) b.vel.x += 0.02f;
  else if (column == 1) b.vel.x -= 0.02f;
}

void FirePatterns::SteerZigzag(BulletRecord& b) {
  if (!b.active) return;
  // The age is read before it is incremented. Turns happen at ages 24, 199 and 299 to heading 135
  // and at 99 and 399 back to 225, the launch heading.
  const int32_t age = b.bulletAge;
  b.bulletAge += 1;
  if (age == 24 || age == 199 || age == 299) SetBulletHeading(b, 135);
  else if (age == 99 || age == 399) SetBulletHeading(b, 225);
}

void FirePatterns::SplitBullet(BulletRecord& b, int32_t column) {
  if (column == 0) {
    // Column 0 is the parent: once its angle passes 26.1 it vanishes and leaves splitPoint. Each
    // later column then takes one of four pieces, launched in the order 45, 135, 225, 315.
    if (b.active && b.angle > 26.1f) {
      b.active = 0;
      splitPoint = b.pos;
      pendingShots = 4;
    }
    return;
  }
  if (pendingShots > 0) {
    pendingShots -= 1;
    Launch(b, splitPoint);
    SetBulletHeading(b, kSplitHeadings[pendingShots & 3]);
  }
}
