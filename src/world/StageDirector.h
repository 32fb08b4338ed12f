#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;

// A stage's course: the scrolling clock, waves, boss warning and entry, continue and game over.
class StageDirector {
 public:
  explicit StageDirector(Game& game) : game_(game) {}

  Vector2 layer1Pos{120, 0}, layer2Pos{120, -480};
  Texture bossNameTexture;
  RECT bannerRects[3]{};
  RECT bossNameRects[5]{};
  int32_t bannerAlpha[4]{};
  RECT stripeRect{};
  Vector2 stripeRow1[10]{};
  Vector2 stripeRow2[10]{};
  int32_t stripeAlpha1[10]{};
  int32_t stripeAlpha2[10]{};
  uint8_t warningActive = 0;
  RECT continueRects[5]{};
  int32_t continueAlpha = 0;
  uint8_t continueChoice = 1;  // 1 continue, 0 give up
  Vector2 cursorPos{120, 250};
  int32_t stage = 1;
  int32_t screenCount = 0;  // background screens scrolled: the stage's clock
  int32_t bgAlpha = 255;
  int32_t scrollSpeed = 8;
  int32_t scrollTimer = 0;
  uint8_t waveDone[80]{};
  Texture layerTextures[2];
  Texture continueTexture;  // the continue picture, later the game-over picture
  uint8_t continueShown = 0;
  uint8_t gameOver = 0;

  void Load();
  void Reset();
  void ResetWarning();
  void Release();
  void Update();
  void UpdateContinue();
  void DrawBackground();
  void DrawWarning();
  void DrawContinue();
  // Scrolls both layers and counts the screens that pass.
  void ScrollBackground();
  // The boss warning, and the boss's entry at its end.
  void BossEntry();
  // The stage's wave schedule.
  void RunWaves();

  static int32_t Clamp255(int32_t value) { return value < 0 ? 0 : value > 255 ? 255 : value; }

 private:
  Game& game_;
};
