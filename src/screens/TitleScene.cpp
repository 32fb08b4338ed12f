#include "screens/TitleScene.h"

#include "app/Game.h"

void TitleScene::Load() {
  phase = 0;
  Reset();
  LoadOpaqueTexture(game_, "Gra/Rogo.bmp", logoTexture);
  LoadSpriteTexture(game_, "Gra/Title.bmp", titleTexture);
  LoadOpaqueTexture(game_, "Gra/titleback.bmp", backTexture);
}

void TitleScene::Reset() {
  cursor = 0;
  inputLock = 0;
}

void TitleScene::Release() {
  ReleaseTexture(game_, logoTexture);
  ReleaseTexture(game_, titleTexture);
  ReleaseTexture(game_, backTexture);
}

void TitleScene::Frame() {
  if (inputLock > 0) --inputLock;
}
