#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;

// The staff roll after the last stage: the credits scroll up, then a closing picture fades in and
// out and play returns to the title.
class StaffRollScene {
 public:
  explicit StaffRollScene(Game& game) : game_(game) {}

  // The pictures of the roll, in drawing order of their first appearance.
  RECT itemRects[18]{};
  Vector2 scrollPos{50, 490};
  Vector2 linePos[7]{};
  RECT endRect{};
  int32_t endAlpha = 0;
  uint8_t endFading = 0;
  Texture texture;  // "Gra/StaffRoll.bmp"

  void Load();
  void Reset();
  void Release();
  void Update();
  void Draw();

 private:
  Game& game_;
};
