#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;

// The frame around the play field, with lives, bombs, chain and stage lamps. Also owns the chain
// counters and the shared number drawer used by the result tally and the ranking.
class SidePanel {
 public:
  explicit SidePanel(Game& game) : game_(game) {}

  Texture frameTexture;  // "Gra/yokowaku.bmp": the frame, 640 by 480
  Texture sideTexture;   // "Gra/Side.bmp": labels, pictures, digits
  Vector2 leftLabelPos{10, 3}, rightLabelPos{530, 3};
  RECT smallDigitRect[10]{};
  RECT lampRect[4]{};
  RECT shipIconRect[2]{};  // by shipType
  int32_t chain = 0;       // the running chain
  int32_t chainShown = 0;  // the chain as displayed, counting up to chain
  int32_t bestChain = 0;
  int32_t chainTotal = 0;
  RECT digitRect{};  // the cell of the digit DrawNumber draws; kept between calls
  RECT chainCaptionRect{}, chainCaption2Rect{};
  RECT stylePictureRect{};
  RECT shipPictureRect{};
  RECT stageRect[5]{};

  void Load();
  void Reset();
  void Release();
  void Update();
  void Draw();
  // Up to three digits of `value`, the first 20 px right of x, 20 px apart, at opacity `alpha`.
  void DrawNumber(float x, float y, int32_t alpha, int32_t value);
  // The single-digit cell for a count (bombs, lives); counts past 9 show 9, below 0 show 0.
  const RECT& SmallDigit(int32_t count) const;
  // The ship icon for a ship type.
  const RECT& ShipIcon(uint8_t shipType) const { return shipIconRect[shipType == 1 ? 1 : 0]; }

 private:
  Game& game_;
};
