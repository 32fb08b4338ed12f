#include "player/BlastRing.h"

#include "app/Game.h"

void BlastRing::Load() { LoadSpriteTexture(game_, "Gra/Blast.bmp", texture); }
void BlastRing::Release() { ReleaseTexture(game_, texture); }
