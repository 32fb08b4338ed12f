#include "records/RankingScene.h"

#include "app/Game.h"

void RankingScene::Load() {
  Reset();
  LoadSpriteTexture(game_, "Gra/Ranking.bmp", rankingTexture);
  LoadSpriteTexture(game_, "Gra/RankingBack.bmp", rankingBackTexture);
  LoadSpriteTexture(game_, "Gra/EntryBack.bmp", entryBackTexture);
  LoadSpriteTexture(game_, "Gra/Chara.bmp", charaTexture);
}
void RankingScene::Reset() { allClear = 0; }
void RankingScene::Release() {
  ReleaseTexture(game_, rankingTexture);
  ReleaseTexture(game_, rankingBackTexture);
  ReleaseTexture(game_, entryBackTexture);
  ReleaseTexture(game_, charaTexture);
}
void RankingScene::EnterRanking() { game_.sceneManager.type = SceneType::Ranking; }
void RankingScene::RankingFrame() {}
void RankingScene::NameEntryFrame() {}
