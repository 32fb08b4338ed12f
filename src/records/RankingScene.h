#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// The five-entry ranking table and name entry.
class RankingScene {
 public:
  explicit RankingScene(Game& game) : game_(game) {}
  uint8_t allClear = 0;
  Texture rankingTexture, rankingBackTexture, entryBackTexture, charaTexture;

  void Load();
  void Reset();
  void Release();
  void EnterRanking();
  void RankingFrame();
  void NameEntryFrame();

 private:
  Game& game_;
};
