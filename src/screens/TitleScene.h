#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;

// The studio logo, the title picture and its three-item menu: start, ranking, quit.
// The opening plays once per run; later visits find the menu already open.
class TitleScene {
 public:
  explicit TitleScene(Game& game) : game_(game) {}

  int32_t phase = 0;     // 0 logo, 1 title
  int32_t menuOpen = 0;  // 255 once start was pressed
  int32_t stripeAlpha[10]{};
  uint8_t stripeRising[10]{};
  RECT stripeRect[10]{};
  Texture titleTexture, backTexture, logoTexture;
  RECT promptRect{};
  RECT bracketLeftRect{}, bracketRightRect{};
  RECT item0Rect{}, item1Rect{}, item2Rect{};
  RECT lineRect{};
  RECT legendRect{};  // the controls line under the menu
  int32_t flashFade = 255;
  float lineLength = 1.0f;
  float flashHeight = 1.0f;
  int32_t blink = 0;
  int32_t itemAlpha[3]{};
  float bracketLeftCut = 190.0f, bracketRightCut = 190.0f;  // the still-closed part of each cursor half
  float bracketLeftX = 80.0f, bracketY = 345.0f, bracketRightX = 365.0f, bracketRightY = 345.0f;
  int32_t inputLock = 0;
  int32_t cursor = 0;

  void Load();
  void Reset();
  void Release();
  void Frame();

 private:
  void StartTitle();
  void LogoStep();
  void TitleStep();
  void MenuStep();
  void ConfirmStep();
  Game& game_;
};
