#include "records/ResultScene.h"

#include "app/Game.h"

void ResultScene::Load() {
  LoadSpriteTexture(game_, "Gra/Score.bmp", scoreTexture);
  LoadSpriteTexture(game_, "Gra/Result.bmp", resultTexture);
  paused = 0;
  pauseKeyDelay = 0;
  score = 0;
  Reset();
}
void ResultScene::Reset() {
  tallyActive = 0;
  shownScore = score;
}
void ResultScene::Release() {
  ReleaseTexture(game_, scoreTexture);
  ReleaseTexture(game_, resultTexture);
}
void ResultScene::CatchUpScore() {
  if (shownScore < score) shownScore += 50;
}
void ResultScene::DrawScore() {}
void ResultScene::RunTally() {}
