#pragma once
#include <cstdint>

#include "world/Actor.h"

class Game;

// Every hit of the game: bodies, slash zones, shots and bullets; the chain's spread and detonation.
// Holds nothing: everything it changes lives in the records, the player, the score and the kill count.
class Collider {
 public:
  explicit Collider(Game& game) : game_(game) {}
  void Release() {}

  // An enemy body against the player's core and both slash zones.
  void TestActorVsPlayer(ActorRecord& record);
  // Every player shot against an enemy body.
  void TestShotsVsActor(ActorRecord& record);
  // One boss hit box (screen pixels) against the player's core, slash zones and shots.
  void TestShotsVsBoss(ActorRecord& record, int32_t left, int32_t right, int32_t top, int32_t bottom);
  // One active enemy or boss bullet of side bulletSize against the player.
  void TestBulletVsPlayer(BulletRecord& bullet, int32_t bulletSize);

  void AwardShotHit(ActorRecord& record);
  // 1 when the record has no hit points left (and is booked as killed), else 0.
  int32_t CheckKill(ActorRecord& record);
  void LoseLife();
  void PlayDeathSound(const ActorRecord& record);

  // The chain: a blast ring stripping marks, and the detonation of locked enemies.
  void SpreadBlast(ActorRecord& dead);
  void SpreadBlastOne(ActorRecord& actor, ActorRecord& dead);
  void Detonate();
  void DetonateOne(ActorRecord& record);

  // Score for a kill by `size`.
  static int32_t ShotKillAward(int32_t size);
  static int32_t SlashKillAward(int32_t size);

 private:
  void KillPlayerByContact();
  Game& game_;
};
