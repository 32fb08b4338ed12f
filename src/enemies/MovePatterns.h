#pragma once
// Movement routines for enemy bodies, and the bosses' sway routines.
// Holds no data. Every movement routine steers one live actor for one frame (its vel, angle,
// heading or speed) before UpdateActor moves it, and ends with its exit test, which only clears
// `alive`.
#include <cstdint>

#include "world/Actor.h"

class Game;

class MovePatterns {
 public:
  // Degrees of heading to radians: the single-precision value of 3.14 / 180.
  static constexpr float kDegToRad = 0.017444445f;
  // The sprite angle of a body pointing straight down.
  static constexpr float kDownAngle = 3.132f;
  // The offset between an aimed direction and the sprite angle.
  static constexpr float kAimAngleOffset = 1.566f;

  explicit MovePatterns(Game& game) : game_(game) {}

  // --- Headings and aiming ---
  // vel = (cos((h - 90) k), sin((h - 90) k)) * speed; angle = -h k. h in whole degrees, 0 up, 90 right.
  void SetHeading(ActorRecord& actor, int32_t headingDeg);
  // vel and angle toward the player's aim point (its pos + 32), from the actor's pos, at the actor's speed.
  void AimAtPlayer(ActorRecord& actor);
  // vel = (0, speed), angle = 3.132 exactly.
  void MoveStraightDown(ActorRecord& actor);

  // --- Exit tests: each clears `alive` when its condition holds, and does nothing else ---
  void CullBelow(ActorRecord& actor);       // y > 480
  void CullAbove(ActorRecord& actor);       // y < -size
  void CullLeft(ActorRecord& actor);        // x < 118 - size
  void CullRight(ActorRecord& actor);       // x > 530
  void CullSides(ActorRecord& actor);       // x < 120 - size or x > 530
  void CullVertical(ActorRecord& actor);    // y < -size - 10 or y > 490
  void CullRightBelow(ActorRecord& actor);  // x > 520 and y > 490
  void CullRightAbove(ActorRecord& actor);  // x > 520 and y < -size
  void CullDiver(ActorRecord& actor);       // y > 480 or x < 50 or x > 540

  // --- Movement routines (once per frame for a live actor) ---
  void MoveDown(ActorRecord& actor);
  void MoveDownVeerRight(ActorRecord& actor);
  void MoveDownVeerLeft(ActorRecord& actor);
  void MoveSlantRight(ActorRecord& actor);
  void MoveSlantLeft(ActorRecord& actor);
  void MoveSnake(ActorRecord& actor);
  void MoveDiveAtPlayer(ActorRecord& actor);
  void MoveRiseVeerLeft(ActorRecord& actor);
  void MoveRiseVeerRight(ActorRecord& actor);
  void MoveRiseTurnLeft(ActorRecord& actor);
  void MoveRiseTurnRight(ActorRecord& actor);
  void MoveZigzagA(ActorRecord& actor);
  void MoveZigzagB(ActorRecord& actor);
  void MoveInLeftThenAim(ActorRecord& actor);
  void MoveInRightThenAim(ActorRecord& actor);
  void MoveInLeftThenCircle(ActorRecord& actor);
  void MoveInRightThenCircle(ActorRecord& actor);
  void MoveDownThenJumpUp(ActorRecord& actor);
  void MoveZigzagBands(ActorRecord& actor);
  void MoveDownCurveLeft(ActorRecord& actor);
  void MoveDownCurveRight(ActorRecord& actor);
  void MoveRight(ActorRecord& actor);
  void MoveLeft(ActorRecord& actor);
  void MoveSwoopRight(ActorRecord& actor);
  void MoveSwoopLeft(ActorRecord& actor);
  void MoveRightThenDrop(ActorRecord& actor);
  void MoveLeftThenDrop(ActorRecord& actor);
  void MoveHoverThenDash(ActorRecord& actor);
  void MoveWaveFromLeft(ActorRecord& actor);
  void MoveWaveFromRight(ActorRecord& actor);

  // --- Boss sway routines. `swayLeft` is the moving boss's own direction flag
  // (1 = moving left), read and written. Each ends with CullBelow. ---
  // Boss1-3: sway between x 100 and 240 at 0.8 once y > 0; before that descend at speed / 2.
  void BossSway(ActorRecord& record, uint8_t& swayLeft);
  // Boss4: once y > 100, sway between x 120 and 440 at 1.8, flipping at random (1 in 200 per frame).
  void BossSwayRandom(ActorRecord& record, uint8_t& swayLeft);
  // Boss5: as BossSway with the test y > 40.
  void BossSwayLow(ActorRecord& record, uint8_t& swayLeft);

 private:
  // headingDeg truncated toward zero, then SetHeading.
  void SetHeadingFromField(ActorRecord& actor);
  void SwayAbove(ActorRecord& record, uint8_t& swayLeft, float restY);

  Game& game_;
};
