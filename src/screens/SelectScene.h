#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;

// Ship type (top row) and play style (bottom row), then a demonstration of the chosen ship
// firing with a yes/no question. The choices themselves live in the Player.
class SelectScene {
 public:
  explicit SelectScene(Game& game) : game_(game) {}

  int32_t fade = 0;     // the whole screen's opacity
  uint8_t leaving = 0;  // the game was confirmed: fading out
  uint8_t row = 1;      // 1 top row, 0 bottom row
  Texture sheetTexture, backTexture;
  RECT stripeLeftRect{}, stripeRightRect{};
  Vector2 stripeLeftPos[2]{}, stripeRightPos[2]{};
  float stripeSpeed = 3.0f;
  RECT topLabelRect{};
  Vector2 topLabelPos{};
  RECT bottomLabelRect{};
  Vector2 bottomLabelPos{};
  // The description panels are wiped in; they start empty at their left edge.
  RECT topPanelRect{85, 160, 85, 335};
  Vector2 topPanelPos{};
  RECT bottomPanelRect{330, 0, 330, 175};
  Vector2 bottomPanelPos{};
  RECT topPictureRect{};
  Vector2 topPicturePos{};
  RECT bottomPictureRect{};
  Vector2 bottomPicturePos{};
  RECT frameRect{};
  Vector2 framePos{};
  RECT arrowRect[2]{};
  Vector2 arrowPos[2]{};
  float topWipe = -234.0f, bottomWipe = -234.0f;
  RECT blockRect{};
  float demoWidth = 0.0f;  // the demonstration panel opens from 0 to 32
  uint8_t demoOpen = 0;
  uint8_t answerYes = 1;
  RECT questionRect{}, slashRect{}, yesRect{}, noRect{};
  RECT scanRect{};
  float lineX0 = 0.0f, lineY = -50.0f;  // the horizontal sweep line
  float lineX = -50.0f, lineY0 = 0.0f;  // the vertical sweep line
  uint8_t intro = 1;                    // the opening sweep is running
  uint8_t demoFire = 0;                 // the demonstration is up: the ship's front shots fire by themselves

  void Load();
  void Reset();
  void Release();
  void Frame();

 private:
  void Update();
  void ChoiceStep();
  void ChooseStyle(uint8_t style);
  void ChooseShip(uint8_t ship);
  void QuestionStep();
  void Draw();
  bool ConfirmHeld() const;
  bool BackHeld() const;
  Game& game_;
};
