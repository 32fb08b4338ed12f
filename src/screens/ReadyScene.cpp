#include "screens/ReadyScene.h"

#include "app/Game.h"

void ReadyScene::Load() {
  Reset();
  LoadSpriteTexture(game_, "Gra/Ready.bmp", texture);
}
void ReadyScene::Reset() { active = 1; }
void ReadyScene::Release() { ReleaseTexture(game_, texture); }
void ReadyScene::Update() {}
void ReadyScene::Draw() {}
