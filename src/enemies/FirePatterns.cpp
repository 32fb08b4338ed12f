#include "enemies/FirePatterns.h"

#include "app/Game.h"

void FirePatterns::Reset() {
  pendingShots = 0;
  sideShotCooldown = 0;
  sideShotSlot = 0;
}

void FirePatterns::CullBullet(BulletRecord& bullet) {
  const Vector2 p = bullet.pos;
  if (!(p.y >= -100.0f && p.y <= 480.0f && p.x >= 0.0f && p.x <= 540.0f)) bullet.active = 0;
}
