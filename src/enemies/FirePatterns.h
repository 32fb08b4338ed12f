#pragma once
#include <array>
#include <cstdint>

#include "world/Actor.h"

class Game;

// Fire steps and bullet steering shared by every shooter, with the little state they share.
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

  // --- The player's shot routines (defined in enemies/PlayerShotPatterns.cpp) ---
  // --- end of the player's shot routines ---

 private:
  [[maybe_unused]] Game& game_;
};
