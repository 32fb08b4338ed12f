#pragma once
#include <cstdint>

class Game;

// Owns the actor roster: creates it once, re-initialises it at every load, steps and draws it.
class GameWorld {
 public:
  explicit GameWorld(Game& game) : game_(game) {}
  int32_t killCount = 0;

  void Load();
  void Release();
  void Update();
  void Draw();

  // For the frame trace: bodies alive and bullets in flight among the current stage's enemies and boss.
  int32_t EnemiesAlive() const;
  int32_t EnemyBullets() const;

 private:
  Game& game_;
};
