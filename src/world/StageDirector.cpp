#include "world/StageDirector.h"

#include "app/Game.h"

void StageDirector::Load() {
  Reset();
  ResetWarning();
  LoadOpaqueTexture(game_, "Gra/haikei1_1.bmp", layerTextures[0]);
  LoadOpaqueTexture(game_, "Gra/haikei1_2.bmp", layerTextures[1]);
  game_.keySound.ApplyMusicVolume();
}
void StageDirector::Reset() {
  layer1Pos = Vector2(120, 0);
  layer2Pos = Vector2(120, -480);
  scrollSpeed = 8;
  scrollTimer = 0;
  screenCount = 0;
  continueShown = 0;
}
void StageDirector::ResetWarning() {}
void StageDirector::Release() {
  ReleaseTexture(game_, layerTextures[0]);
  ReleaseTexture(game_, layerTextures[1]);
}
void StageDirector::Update() {}
void StageDirector::UpdateContinue() {}
void StageDirector::DrawBackground() {
  const RECT r = MakeRect(0, 0, 400, 480);
  DrawSprite(game_, layerTextures[0], r, layer1Pos, ARGB(bgAlpha, 255, 255, 255));
  DrawSprite(game_, layerTextures[1], r, layer2Pos, ARGB(bgAlpha, 255, 255, 255));
}
void StageDirector::DrawWarning() {}
void StageDirector::DrawContinue() {}
