#pragma once
#include <array>
#include <cstdint>

#include "world/Actor.h"

class Game;

// Fire steps and bullet steering shared by every shooter, with the little state they share.
// A fire step is given the bullet to use (the actor's bullet in ring row `shotSlot`, column
// `index`, looked up afresh at every call), the actor, the ring's `wrapCount`, the index within
// the volley and the cooldown value.
class FirePatterns {
 public:
  explicit FirePatterns(Game& game) : game_(game) {}

  std::array<Vector2, 36> aimScratch{};  // velocities a volley's first bullet leaves for the others
  int32_t pendingShots = 0;              // bullets still to emit in the current multi-call volley
  Vector2 splitPoint{0.0f, 0.0f};        // where the last splitting bullet burst
  int32_t sideShotCooldown = 0;
  int32_t sideShotSlot = 0;

  // At every world load, before the player.
  void Reset();
  // A bullet leaving the field (x 0..540, y -100..480) is gone.
  void CullBullet(BulletRecord& bullet);

  // --- Headings and aiming (bullets) ---
  // vel = (cos((h - 90) k), sin((h - 90) k)) * the bullet's speed; angle = -h k (k = 0.017444445).
  void SetBulletHeading(BulletRecord& bullet, int32_t headingDeg);
  // The aimed direction, in radians, from (sx, sy) to the player's aim point (its pos + 32).
  float AimedDirection(float sx, float sy) const;
  // vel toward the player's aim point from the bullet's pos, at its speed; angle = -a - 1.566.
  void AimAtPlayer(BulletRecord& bullet);
  // The same toward (x, y).
  void AimAtPoint(BulletRecord& bullet, float x, float y);

  // --- Fire routines (enemy fire steps) ---
  void FireAimed(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t cooldown);
  void Fire3Way(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void Fire3WayScattered(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index,
                         int32_t cooldown);
  void FireTwin(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void Fire4WaySpread(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void Fire4WayDown(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void Fire3Muzzle(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void FireRing8(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void FireSpinCross(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void FireSpinCrossBurst(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index,
                          int32_t cooldown);
  void FireVPair(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void FireZigzag(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t cooldown);
  // Multi-call volleys: one volley spread over several calls through `pendingShots`.
  void FireSideways(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void FireCross(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void FireDiagonals(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void FireFan(BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index, int32_t cooldown);
  void FireDeathBurst(BulletRecord& bullet, ActorRecord& actor, int32_t index);

  // --- Bullet steering ---
  // vel += 0.03 per axis toward the player's aim point; no speed limit.
  void HomeOnPlayer(BulletRecord& bullet);
  // Column 0 bends right (vel.x += 0.02), column 1 left.
  void CurveVPair(BulletRecord& bullet, int32_t column);
  // An active bullet ages by 1 and turns at fixed ages (25th, 100th, 200th, 300th, 400th frame).
  void SteerZigzag(BulletRecord& bullet);
  // Column 0 bursts once its angle passes 26.1; the other columns take the four diagonal pieces.
  void SplitBullet(BulletRecord& bullet, int32_t column);

  // --- The player's shot routines (defined in enemies/PlayerShotPatterns.cpp) ---
  // Front shot k (0..2) of the volley in body.shotSlot; the third one moves the slot on (wrap: slots).
  void FireStraight(BulletRecord& shot, ActorRecord& body, int32_t wrap, int32_t k);
  void FireSpread(BulletRecord& shot, ActorRecord& body, int32_t wrap, int32_t k);
  // Side shot k (0 left, 1 right); the second one moves sideShotSlot on.
  void FireSide(BulletRecord& shot, ActorRecord& body, int32_t wrap, int32_t k);
  // --- end of the player's shot routines ---

 private:
  // The multi-call volleys, told apart by their heading tables.
  enum class MultiVolley : uint8_t { Sideways, Cross, Diagonals, Fan };
  void FireMultiCall(MultiVolley kind, BulletRecord& bullet, ActorRecord& actor, int32_t wrapCount, int32_t index,
                     int32_t cooldown);

  Game& game_;
};
