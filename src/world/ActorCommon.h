#pragma once
#include <cstdint>

#include "world/Actor.h"

class Game;

// The per-frame steps every enemy and boss body shares: set up, move, test, draw.
class ActorCommon {
 public:
  explicit ActorCommon(Game& game) : game_(game) {}

  // Puts a record in play (alive 1) or idle (alive 0). pos, vel, angle and fireCooldown stay as they were.
  int32_t InitActor(ActorRecord& record, int32_t hp, int32_t bulletSlots, float speed, int32_t size, uint8_t alive,
                    uint8_t markA, uint8_t markB, uint8_t markC);
  // An enemy body: move and hit-test while alive, else play its blast ring or explosion.
  void UpdateActor(ActorRecord& record);
  // A boss body: move while alive (bosses test their own hit boxes), else play its explosion.
  void UpdateBossActor(ActorRecord& record);
  // The body with the owner's texture and the sheet's cell, or what is left of it after death.
  void DrawActor(const ActorSheet& textureOwner, const ActorSheet& sheet, ActorRecord& record);

 private:
  Game& game_;
};
