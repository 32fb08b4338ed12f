#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;

// A stage's course: the scrolling clock, waves, boss warning and entry, continue and game over.
class StageDirector {
 public:
  explicit StageDirector(Game& game) : game_(game) {}
  int32_t stage = 1;
  int32_t screenCount = 0;
  uint8_t continueShown = 0;
  uint8_t gameOver = 0;
  Vector2 layer1Pos{120, 0}, layer2Pos{120, -480};
  Texture layerTextures[2];
  int32_t bgAlpha = 255;
  int32_t scrollSpeed = 8;
  int32_t scrollTimer = 0;

  void Load();
  void Reset();
  void ResetWarning();
  void Release();
  void Update();
  void UpdateContinue();
  void DrawBackground();
  void DrawWarning();
  void DrawContinue();

 private:
  Game& game_;
};
