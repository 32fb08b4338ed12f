/*
 * Draws one of two 64-pixel cells of the lock texture at the actor's position, scaled to its size.
 * Nothing is drawn unless the record is locked and its lockFrame is 0 or 1.
 */
#include "player/LockMarker.h"

#include "app/Game.h"

void LockMarker::Load() {
  frames[0] = MakeRect(0, 0, 64, 64);
  frames[1] = MakeRect(64, 0, 128, 64);
  LoadSpriteTexture(game_, "Gra/Lock.bmp", texture);
}

void LockMarker::Release() { ReleaseTexture(game_, texture); }

void LockMarker::Draw(ActorRecord& record) {
  if (!record.locked || record.lockFrame < 0 || record.lockFrame > 1) return;
  // The 64-pixel marker covers the actor's box; other sizes keep the last scale.
  if (record.size == 32) scale = Vector2(0.5f, 0.5f);
  if (record.size == 64) scale = Vector2(1.0f, 1.0f);
  if (record.size == 128) scale = Vector2(2.0f, 2.0f);
  DrawSprite(game_, texture, frames[record.lockFrame], &scale, nullptr, 0.0f, record.pos, kWhite);
}
