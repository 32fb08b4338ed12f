#include "records/StaffRollScene.h"

#include "app/Game.h"

void StaffRollScene::Load() {
  Reset();
  LoadSpriteTexture(game_, "Gra/StaffRoll.bmp", texture);
}
void StaffRollScene::Reset() {}
void StaffRollScene::Release() { ReleaseTexture(game_, texture); }
void StaffRollScene::Update() {}
void StaffRollScene::Draw() {}
