#include "world/GameWorld.h"

#include "app/Game.h"

void GameWorld::Load() {
  game_.player.Load();
  killCount = 0;
}
void GameWorld::Release() { game_.player.Release(); }
void GameWorld::Update() {
  game_.player.Update();
  game_.collider.Detonate();
}
void GameWorld::Draw() { game_.player.Draw(); }
int32_t GameWorld::EnemiesAlive() const { return 0; }
int32_t GameWorld::EnemyBullets() const { return 0; }
