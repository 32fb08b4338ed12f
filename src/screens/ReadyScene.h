#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;

// The stage-start banner: two shutters over the play field while the stage captions pass.
class ReadyScene {
 public:
  explicit ReadyScene(Game& game) : game_(game) {}

  uint8_t active = 0;
  Texture texture;
  RECT readyRect{};
  RECT stageCaptionRect{};
  RECT barRect{};
  RECT stageNumberRect[5]{};
  RECT stageNameRect[5]{};
  RECT shutterRect{};
  Vector2 shutterLeftPos{120, -10}, shutterRightPos{320, -10};
  Vector2 group1Pos{850, 100};
  Vector2 group2Pos{-390, 400};

  void Load();
  void Reset();
  void Release();
  void Update();
  void Draw();

 private:
  Game& game_;
};
