#include "player/BlastRing.h"

#include "app/Game.h"

void BlastRing::Load() { LoadSpriteTexture(game_, "Gra/Blast.bmp", texture); }
void BlastRing::Release() { ReleaseTexture(game_, texture); }

void BlastRing::ScaleForSize(ActorRecord& record) {
  if (record.size == 32) record.blastScale = Vector2(0.25f, 0.25f);
  if (record.size == 64) record.blastScale = Vector2(0.5f, 0.5f);
  if (record.size == 128) record.blastScale = Vector2(1.0f, 1.0f);
}
// The ring's growth and fade come with the lock-on.
void BlastRing::Update(ActorRecord&) {}
void BlastRing::Draw(ActorRecord&) {}
