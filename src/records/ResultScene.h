#pragma once
#include <cstdint>

#include "app/Graphics.h"

class Game;

// Score, pause and the stage-result tally.
class ResultScene {
 public:
  explicit ResultScene(Game& game) : game_(game) {}
  int32_t score = 0;
  int32_t shownScore = 0;
  uint8_t paused = 0;
  int32_t pauseKeyDelay = 0;
  uint8_t tallyActive = 0;
  Texture scoreTexture, resultTexture;

  void Load();
  void Reset();
  void Release();
  void CatchUpScore();
  void DrawScore();
  void RunTally();

 private:
  Game& game_;
};
