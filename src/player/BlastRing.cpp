/*
 * Loads, steps and draws the ring sprite. The ring's state (on flag, alpha, scale, position,
 * frame) lives in each ActorRecord, while this class holds only the shared texture, six cells and
 * centre. Update ends a ring once its alpha drops below 4 and resets its scale by size.
 */
#include "player/BlastRing.h"

#include "app/Game.h"

void BlastRing::Load() {
  for (int i = 0; i < 6; ++i) {
    // Cells go along a 3 by 2 grid: i = 4 gives column 1, row 1, the cell at (128, 128).
    const int32_t x = 128 * (i % 3), y = 128 * (i / 3);
    frames[i] = MakeRect(x, y, x + 128, y + 128);
  }
  center = Vector2(64, 64);
  LoadSpriteTexture(game_, "Gra/Blast.bmp", texture);
}

void BlastRing::Release() { ReleaseTexture(game_, texture); }

void BlastRing::ScaleForSize(ActorRecord& record) {
  if (record.size == 32) record.blastScale = Vector2(0.25f, 0.25f);
  if (record.size == 64) record.blastScale = Vector2(0.5f, 0.5f);
  if (record.size == 128) record.blastScale = Vector2(1.0f, 1.0f);
}

void BlastRing::Update(ActorRecord& record) {
  if (!record.blasting) return;
  if (record.blastAlpha < 4) {
    record.blasting = 0;
    ScaleForSize(record);
    return;
  }
  record.blastAlpha -= 4;
  record.blastScale.x += 0.01f;
  record.blastScale.y += 0.01f;
  record.blastPos.x -= 0.64f;
  record.blastPos.y -= 0.64f;
}

void BlastRing::Draw(ActorRecord& record) {
  if (!record.blasting || record.blastFrame < 0 || record.blastFrame > 5) return;
  DrawSprite(game_, texture, frames[record.blastFrame], &record.blastScale, &center, 0.0f, record.blastPos,
             ARGB(record.blastAlpha, 255, 255, 255));
}
