#include "world/BurstEffects.h"

#include "app/Game.h"

void BurstEffects::Load() {
  LoadSpriteTexture(game_, "Gra/RoboBurst.bmp", robotTexture);
  LoadSpriteTexture(game_, "Gra/EnemyBurst.dds", enemyTexture);
}
void BurstEffects::Release() {
  ReleaseTexture(game_, robotTexture);
  ReleaseTexture(game_, enemyTexture);
}
