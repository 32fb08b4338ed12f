#include "screens/SelectScene.h"

#include "app/Game.h"

void SelectScene::Load() {
  Reset();
  LoadSpriteTexture(game_, "Gra/S_004.bmp", sheetTexture);
  LoadSpriteTexture(game_, "Gra/SelectBack.bmp", backTexture);
}
void SelectScene::Reset() {}
void SelectScene::Release() {
  ReleaseTexture(game_, sheetTexture);
  ReleaseTexture(game_, backTexture);
}
void SelectScene::Frame() {}
