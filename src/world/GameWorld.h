#pragma once
#include <array>
#include <cstdint>

#include "world/Actor.h"

class Game;
class EnemyGroup;
class Boss;

// Owns the actor roster: re-initialises it at every load, steps and draws the current stage's part of it.
class GameWorld {
 public:
  explicit GameWorld(Game& game);
  int32_t killCount = 0;

  void Load();
  void Release();
  void Update();
  void Draw();

  // The boss's entry (stage 1..5).
  void SpawnBoss(int stage);
  ActorRecord& BossBody(int stage);

  // Stage 1..5: its nine enemy types in update and draw order (five small, three medium, one large).
  const std::array<EnemyGroup*, 9>& StageTypes(int stage) const;
  Boss& StageBoss(int stage) const;
  // All 45 types in catalogue order, and the 5 bosses.
  const std::array<EnemyGroup*, 45>& AllTypes() const { return groups_; }
  const std::array<Boss*, 5>& AllBosses() const { return bosses_; }

  // For the frame trace: bodies alive and bullets in flight among the current stage's enemies
  // (below the boss screen) or its boss (from it on).
  int32_t EnemiesAlive() const;
  int32_t EnemyBullets() const;

  // From this screen count on, the stage's boss replaces its enemies.
  static constexpr int32_t kBossScreen = 79;

 private:
  static int StageIndex(int stage);
  bool BossPhase() const;

  Game& game_;
  std::array<EnemyGroup*, 45> groups_{};
  std::array<std::array<EnemyGroup*, 9>, 5> stageTypes_{};
  std::array<Boss*, 5> bosses_{};
};
