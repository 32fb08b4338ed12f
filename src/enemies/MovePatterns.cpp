/*
 * Steers enemy bodies one frame at a time by setting velocity, sprite angle, heading or speed from
 * the body's own position, then runs an exit test that clears `alive`. Headings are degrees
 * clockwise from straight up, with +y pointing down the screen. Gradual turns add fractions to the
 * float `headingDeg` and pass it through SetHeadingFromField, so the fraction carries over between
 * frames while only whole degrees reach the velocity. The boss sway routines keep their direction
 * in a flag owned by the caller, and BossSwayRandom draws from the game's random source.
 */
#include "enemies/MovePatterns.h"

#include <cmath>

#include "app/Game.h"

namespace {

// The direction (radians from +x toward +y) of heading h (degrees from straight up, clockwise).
float HeadingToDirection(int32_t h) { return static_cast<float>(h - 90) * MovePatterns::kDegToRad; }

}  // namespace

// --- Headings and aiming ---

void MovePatterns::SetHeading(ActorRecord& actor, int32_t headingDeg) {
  // Example: h = 180 gives d = 90 k, just under pi/2, so vel is almost exactly (0, speed),
  // straight down; the angle comes out near -3.14, not kDownAngle.
  const float d = HeadingToDirection(headingDeg);
  actor.vel.x = static_cast<float>(std::cos(static_cast<double>(d)) * actor.speed);
  actor.vel.y = static_cast<float>(std::sin(static_cast<double>(d)) * actor.speed);
  actor.angle = static_cast<float>(-headingDeg) * kDegToRad;
}

void MovePatterns::SetHeadingFromField(ActorRecord& actor) {
  // Truncation toward zero means a heading of 90.7 steers as 90, and -0.5 steers as 0.
  SetHeading(actor, static_cast<int32_t>(actor.headingDeg));
}

void MovePatterns::AimAtPlayer(ActorRecord& actor) {
  const Vector2 target = game_.player.body.pos;
  // Uses atan2(dy, dx) toward the aim point, giving a in -pi..pi; a target straight below gives a
  // of about 1.571.
  const float a = static_cast<float>(std::atan2(static_cast<double>(target.y + 32.0f - actor.pos.y),
                                                static_cast<double>(target.x + 32.0f - actor.pos.x)));
  actor.vel.x = static_cast<float>(std::cos(static_cast<double>(a)) * actor.speed);
  actor.vel.y = static_cast<float>(std::sin(static_cast<double>(a)) * actor.speed);
  actor.angle = -a - kAimAngleOffset;
}

void MovePatterns::MoveStraightDown(ActorRecord& actor) {
  actor.vel = Vector2(0.0f, actor.speed);
  actor.angle = kDownAngle;
}

// --- Exit tests ---

void MovePatterns::CullBelow(ActorRecord& a) {
  if (a.pos.y > 480.0f) a.alive = 0;
}
void MovePatterns::CullAbove(ActorRecord& a) {
  if (a.pos.y < static_cast<float>(-a.size)) a.alive = 0;
}
void MovePatterns::CullLeft(ActorRecord& a) {
  if (a.pos.x < static_cast<float>(118 - a.size)) a.alive = 0;
}
void MovePatterns::CullRight(ActorRecord& a) {
  if (a.pos.x > 530.0f) a.alive = 0;
}
void MovePatterns::CullSides(ActorRecord& a) {
  if (a.pos.x < static_cast<float>(120 - a.size) || a.pos.x > 530.0f) a.alive = 0;
}
void MovePatterns::CullVertical(ActorRecord& a) {
  if (a.pos.y < static_cast<float>(-a.size - 10) || a.pos.y > 490.0f) a.alive = 0;
}
void MovePatterns::CullRightBelow(ActorRecord& a) {
  if (a.pos.x > 520.0f && a.pos.y > 490.0f) a.alive = 0;
}
void MovePatterns::CullRightAbove(ActorRecord& a) {
  if (a.pos.x > 520.0f && a.pos.y < static_cast<float>(-a.size)) a.alive = 0;
}
void MovePatterns::CullDiver(ActorRecord& a) {
  if (a.pos.y > 480.0f || a.pos.x < 50.0f || a.pos.x > 540.0f) a.alive = 0;
}

// --- Movement routines ---

void MovePatterns::MoveDown(ActorRecord& a) {
  // The velocity is rewritten every frame, so any speed change made elsewhere shows up on the next
  // call.
  MoveStraightDown(a);
  CullBelow(a);
}

void MovePatterns::MoveDownVeerRight(ActorRecord& a) {
  // Below y 250 it turns to heading 135 (down and right) and keeps that heading on every later
  // frame.
  if (a.pos.y >= 250.0f) SetHeading(a, 135);
  else MoveStraightDown(a);
  CullBelow(a);
}

void MovePatterns::MoveDownVeerLeft(ActorRecord& a) {
  if (a.pos.y >= 250.0f) SetHeading(a, 225);
  else MoveStraightDown(a);
  CullBelow(a);
}

void MovePatterns::MoveSlantRight(ActorRecord& a) {
  // Above the top edge (y < -size) it drops straight down; after that it uses heading 155, where
  // cos 65 deg is about 0.42 and sin 65 deg about 0.91, so it moves mostly down and a little
  // right.
  SetHeading(a, a.pos.y < static_cast<float>(-a.size) ? 180 : 155);
  CullBelow(a);
}

void MovePatterns::MoveSlantLeft(ActorRecord& a) {
  SetHeading(a, a.pos.y < static_cast<float>(-a.size) ? 180 : 205);
  CullBelow(a);
}

void MovePatterns::MoveSnake(ActorRecord& a) {
  // Velocity is never set here, only mirrored, so it depends on the velocity set at spawn. The
  // left test also needs vel.x < 0, so a body that has just turned back is not flipped again while
  // it is still left of 56. Each flip also moves the body 100 pixels down at once.
  if (a.pos.x > 520.0f || (a.pos.x < 56.0f && a.vel.x < 0.0f)) {
    a.vel.x = -a.vel.x;
    a.pos.y += 100.0f;
    a.angle = -a.angle;
  }
  CullBelow(a);
}

void MovePatterns::MoveDiveAtPlayer(ActorRecord& a) {
  // vel.x == 0 marks the phase before aiming. Inside the open band 100..105 it re-aims at speed 4
  // on every frame. At 2 pixels a frame, a body always lands at least twice in that 5-pixel band.
  if (a.pos.y < 100.0f && a.vel.x == 0.0f) {
    a.speed = 2.0f;
    a.vel = Vector2(0.0f, 2.0f);
    a.angle = kDownAngle;
  } else if (a.pos.y > 100.0f && a.pos.y < 105.0f) {
    a.speed = 4.0f;
    AimAtPlayer(a);
  }
  CullDiver(a);
}

void MovePatterns::MoveRiseVeerLeft(ActorRecord& a) {
  // Rises straight up (heading 0) and slants up-left only while y is in (280, 350].
  SetHeading(a, (a.pos.y > 280.0f && a.pos.y <= 350.0f) ? 315 : 0);
  CullAbove(a);
}

void MovePatterns::MoveRiseVeerRight(ActorRecord& a) {
  SetHeading(a, (a.pos.y > 280.0f && a.pos.y <= 350.0f) ? 45 : 0);
  CullAbove(a);
}

void MovePatterns::MoveRiseTurnLeft(ActorRecord& a) {
  // Turning only happens at or above y 350; below that the stored heading stays the same.
  if (a.pos.y <= 350.0f) a.headingDeg -= 0.7f;
  SetHeadingFromField(a);
  CullSides(a);
}

void MovePatterns::MoveRiseTurnRight(ActorRecord& a) {
  if (a.pos.y <= 350.0f) a.headingDeg += 0.7f;
  SetHeadingFromField(a);
  CullSides(a);
}

namespace {

// The zigzag's heading by height: straight down above the top, then bands of 80 pixels.
float ZigzagHeading(float y, float first, float second) {
  // Example: y = 170 falls in the third band and returns `first`.
  if (y <= 0.0f) return 180.0f;
  if (y < 80.0f) return first;
  if (y < 160.0f) return second;
  if (y < 240.0f) return first;
  if (y < 320.0f) return second;
  if (y < 400.0f) return first;
  return second;
}

}  // namespace

void MovePatterns::MoveZigzagA(ActorRecord& a) {
  a.headingDeg = ZigzagHeading(a.pos.y, 210.0f, 150.0f);
  SetHeadingFromField(a);
  CullBelow(a);
}

void MovePatterns::MoveZigzagB(ActorRecord& a) {
  a.headingDeg = ZigzagHeading(a.pos.y, 150.0f, 210.0f);
  SetHeadingFromField(a);
  CullBelow(a);
}

void MovePatterns::MoveInLeftThenAim(ActorRecord& a) {
  // headingDeg == 90 serves as the phase flag, so the body must spawn with it. Once x reaches 200
  // it aims once at speed 4 and sets the heading to 0, which ends both branches; after that only
  // the exit test runs.
  if (a.pos.x < 200.0f && a.headingDeg == 90.0f) {
    SetHeading(a, 90);
  } else if (a.headingDeg == 90.0f) {
    a.speed = 4.0f;
    a.headingDeg = 0.0f;
    AimAtPlayer(a);
  }
  CullVertical(a);
}

void MovePatterns::MoveInRightThenAim(ActorRecord& a) {
  if (a.pos.x > static_cast<float>(440 - a.size) && a.headingDeg == 270.0f) {
    SetHeading(a, 270);
  } else if (a.headingDeg == 270.0f) {
    a.speed = 4.0f;
    a.headingDeg = 0.0f;
    AimAtPlayer(a);
  }
  CullVertical(a);
}

void MovePatterns::MoveInLeftThenCircle(ActorRecord& a) {
  // Heading is held at 90 until the body leaves the top-left box, then grows by 0.8 a frame. That
  // turns it clockwise, one full circle every 450 frames.
  if (a.pos.x < 120.0f && a.pos.y < 100.0f) a.headingDeg = 90.0f;
  else a.headingDeg += 0.8f;
  SetHeadingFromField(a);
  CullBelow(a);
}

void MovePatterns::MoveInRightThenCircle(ActorRecord& a) {
  // This mirror turns counterclockwise, and its exit test needs x > 520 and y > 490 both at once.
  if (a.pos.x > static_cast<float>(520 - a.size) && a.pos.y < 100.0f) a.headingDeg = 270.0f;
  else a.headingDeg -= 0.8f;
  SetHeadingFromField(a);
  CullRightBelow(a);
}

void MovePatterns::MoveDownThenJumpUp(ActorRecord& a) {
  // Only bodies left of x 300 are steered. Below y 510 the body is moved 200 to the right and
  // turned upward, after which x is at least 300 and it keeps rising.
  if (a.pos.x < 300.0f) {
    if (a.pos.y < 510.0f) {
      a.headingDeg = 180.0f;
      SetHeading(a, 180);
    } else {
      a.pos.x += 200.0f;
      a.headingDeg = 0.0f;
      SetHeading(a, 0);
    }
  }
  CullRightAbove(a);
}

void MovePatterns::MoveZigzagBands(ActorRecord& a) {
  const float y = a.pos.y;
  // Unlike ZigzagHeading, the band edges here are inclusive and the bands are uneven: 0..100, then
  // to 250, then to 400.
  if (y < 0.0f) a.headingDeg = 180.0f;
  else if (y <= 100.0f) a.headingDeg = 245.0f;
  else if (y <= 250.0f) a.headingDeg = 115.0f;
  else if (y <= 400.0f) a.headingDeg = 245.0f;
  else a.headingDeg = 115.0f;
  SetHeadingFromField(a);
  CullBelow(a);
}

void MovePatterns::MoveDownCurveLeft(ActorRecord& a) {
  // Adding 0.5 a frame moves the heading from 180 toward 270, which turns the body from down
  // toward left.
  if (a.pos.y < static_cast<float>(-a.size)) a.headingDeg = 180.0f;
  else a.headingDeg += 0.5f;
  SetHeadingFromField(a);
  CullSides(a);
}

void MovePatterns::MoveDownCurveRight(ActorRecord& a) {
  if (a.pos.y < static_cast<float>(-a.size)) a.headingDeg = 180.0f;
  else a.headingDeg -= 0.5f;
  SetHeadingFromField(a);
  CullSides(a);
}

void MovePatterns::MoveRight(ActorRecord& a) {
  SetHeading(a, 90);
  CullRight(a);
}

void MovePatterns::MoveLeft(ActorRecord& a) {
  SetHeading(a, 270);
  CullLeft(a);
}

void MovePatterns::MoveSwoopRight(ActorRecord& a) {
  // In the middle band the heading-180 velocity is kept for x, which is almost zero, and vel.y is
  // replaced with 0.5, so the body creeps down before heading off at 100 (right and slightly
  // down).
  if (a.pos.y < 100.0f) {
    SetHeading(a, 140);
  } else if (a.pos.y < 150.0f) {
    SetHeading(a, 180);
    a.vel.y = 0.5f;
  } else {
    SetHeading(a, 100);
  }
  CullBelow(a);
}

void MovePatterns::MoveSwoopLeft(ActorRecord& a) {
  if (a.pos.y < 100.0f) {
    SetHeading(a, 220);
  } else if (a.pos.y < 150.0f) {
    SetHeading(a, 180);
    a.vel.y = 0.5f;
  } else {
    SetHeading(a, 260);
  }
  CullBelow(a);
}

void MovePatterns::MoveRightThenDrop(ActorRecord& a) {
  // The new speed is stored in the actor, so the drop stays at 3.5 on every later frame.
  if (a.pos.x >= 288.0f) {
    a.speed = 3.5f;
    SetHeading(a, 180);
  } else {
    SetHeading(a, 90);
  }
  CullBelow(a);
}

void MovePatterns::MoveLeftThenDrop(ActorRecord& a) {
  if (a.pos.x <= 320.0f) {
    a.speed = 3.5f;
    SetHeading(a, 180);
  } else {
    SetHeading(a, 270);
  }
  CullBelow(a);
}

void MovePatterns::MoveHoverThenDash(ActorRecord& a) {
  // The hover band only overwrites vel.y, so vel.x stays as set by the last heading-180 frame.
  if (a.pos.y < 50.0f) SetHeading(a, 180);
  else if (a.pos.y < 60.0f) a.vel.y = 0.1f;
  else a.vel.y = 10.0f;
  CullBelow(a);
}

void MovePatterns::MoveWaveFromLeft(ActorRecord& a) {
  // At x < 120 the heading is reset to 90 and then still lowered by 0.8, so it steers as 89 (89.2
  // truncated). Left of 290 it turns upward; from 290 on it turns downward.
  if (a.pos.x < 120.0f) a.headingDeg = 90.0f;
  if (a.pos.x >= 290.0f) a.headingDeg += 1.0f;
  else a.headingDeg -= 0.8f;
  SetHeadingFromField(a);
  CullRight(a);
}

void MovePatterns::MoveWaveFromRight(ActorRecord& a) {
  if (a.pos.x > 520.0f) a.headingDeg = 270.0f;
  if (a.pos.x <= 350.0f) a.headingDeg -= 1.0f;
  else a.headingDeg += 0.8f;
  SetHeadingFromField(a);
  CullLeft(a);
}

// --- Boss sway routines ---

void MovePatterns::SwayAbove(ActorRecord& r, uint8_t& swayLeft, float restY) {
  // vel.x is zeroed first so the descent has no sideways drift. The edge tests run after vel.x is
  // chosen, so a flipped flag takes effect on the next frame.
  r.vel.x = 0.0f;
  if (r.pos.y > restY) {
    r.vel.x = swayLeft ? -0.8f : 0.8f;
    if (r.pos.x > 240.0f) swayLeft = 1;
    if (r.pos.x < 100.0f) swayLeft = 0;
    r.vel.y = 0.0f;
  } else {
    r.vel.y = r.speed * 0.5f;
    r.angle = kDownAngle;
  }
  CullBelow(r);
}

void MovePatterns::BossSway(ActorRecord& record, uint8_t& swayLeft) { SwayAbove(record, swayLeft, 0.0f); }

void MovePatterns::BossSwayLow(ActorRecord& record, uint8_t& swayLeft) { SwayAbove(record, swayLeft, 40.0f); }

void MovePatterns::BossSwayRandom(ActorRecord& r, uint8_t& swayLeft) {
  if (r.pos.y > 100.0f) {
    // About one frame in 200 reverses the direction at random; the edge tests below can still
    // override it.
    if (game_.random.Next() % 200 == 0) swayLeft = swayLeft ? 0 : 1;
    r.vel.x = swayLeft ? -1.8f : 1.8f;
    if (r.pos.x > 440.0f) swayLeft = 1;
    if (r.pos.x < 120.0f) swayLeft = 0;
    r.vel.y = 0.0f;
  } else {
    r.vel.x = 0.0f;
    r.vel.y = r.speed * 0.5f;
    r.angle = kDownAngle;
  }
  CullBelow(r);
}
