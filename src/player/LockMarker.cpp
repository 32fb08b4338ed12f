#include "player/LockMarker.h"

#include "app/Game.h"

void LockMarker::Load() { LoadSpriteTexture(game_, "Gra/Lock.bmp", texture); }
void LockMarker::Release() { ReleaseTexture(game_, texture); }
// The marker comes with the lock-on.
void LockMarker::Draw(ActorRecord&) {}
