/*
 * Draws the frame around the play field and its side columns, and keeps the chain counters the
 * rest of the game adds to. Load calls Reset, fills the cell tables and loads both textures;
 * Release frees them. Each frame, Update moves the displayed chain toward the running one, and
 * Draw reads the Player and the StageDirector to pick labels, pictures, digits, lamps and the
 * stage plate. DrawNumber is also called from outside to draw counts with the same digits.
 */
#include "screens/SidePanel.h"

#include <cstdio>

#include "app/Game.h"

void SidePanel::Load() {
  Reset();
  leftLabelPos = Vector2(10, 3);
  rightLabelPos = Vector2(530, 3);
  // Digit d takes a 20-pixel cell in the row from 190 to 220, so d = 3 spans x 60 to 80.
  for (int d = 0; d < 10; ++d) smallDigitRect[d] = MakeRect(20 * d, 190, 20 * d + 20, 220);
  // The four lamps are stacked 25 pixels apart in the column from 200 to 300.
  for (int k = 0; k < 4; ++k) lampRect[k] = MakeRect(200, 25 * k, 300, 25 * k + 25);
  // Index 1 belongs to shipType 1; ShipIcon sends every other type to index 0.
  shipIconRect[1] = MakeRect(200, 100, 230, 135);
  shipIconRect[0] = MakeRect(230, 100, 260, 135);
  chainCaptionRect = MakeRect(300, 40, 500, 100);
  chainCaption2Rect = MakeRect(300, 0, 400, 40);
  stylePictureRect = MakeRect(200, 150, 300, 270);
  shipPictureRect = MakeRect(320, 150, 420, 270);
  stageRect[0] = MakeRect(0, 270, 100, 400);
  stageRect[1] = MakeRect(100, 270, 200, 400);
  stageRect[2] = MakeRect(0, 400, 100, 530);
  stageRect[3] = MakeRect(100, 400, 200, 530);
  stageRect[4] = MakeRect(200, 400, 300, 530);
  LoadSpriteTexture(game_, "Gra/yokowaku.bmp", frameTexture);
  LoadSpriteTexture(game_, "Gra/Side.bmp", sideTexture);
}

// Only the counters are cleared; the cells and textures stay loaded.
void SidePanel::Reset() { chain = chainShown = bestChain = chainTotal = 0; }

void SidePanel::Release() {
  ReleaseTexture(game_, frameTexture);
  ReleaseTexture(game_, sideTexture);
}

void SidePanel::Update() {
  // A new chain counts up on screen one per frame and vanishes when it is cashed.
  if (chainShown < chain) chainShown += 1;
  // Once chain drops to zero or below, the display goes to zero in the same frame rather than
  // counting down.
  if (chain <= 0) chainShown = 0;
}

const RECT& SidePanel::SmallDigit(int32_t count) const {
  // The count is clamped into the table, so 12 shows 9 and -1 shows 0.
  return smallDigitRect[count < 0 ? 0 : count > 9 ? 9 : count];
}

void SidePanel::Draw() {
  const Player& player = game_.player;
  const StageDirector& director = game_.stageDirector;

  DrawSprite(game_, frameTexture, MakeRect(0, 0, 640, 480), Vector2(0, 0));

  // The two choices made on the select screen, with their pictures.
  const bool style1 = player.playStyle == 1;
  DrawSprite(game_, sideTexture, style1 ? MakeRect(0, 0, 100, 30) : MakeRect(0, 30, 100, 60), leftLabelPos);
  // Choice 1 takes the band from 150 to 270, any other choice the band from 280 to 400; the ship
  // picture below follows the same rule.
  stylePictureRect.top = style1 ? 150 : 280;
  stylePictureRect.bottom = style1 ? 270 : 400;
  DrawSprite(game_, sideTexture, stylePictureRect, Vector2(9, 40));
  const bool ship1 = player.shipType == 1;
  DrawSprite(game_, sideTexture, ship1 ? MakeRect(100, 0, 200, 30) : MakeRect(100, 30, 200, 60), rightLabelPos);
  shipPictureRect.top = ship1 ? 150 : 280;
  shipPictureRect.bottom = ship1 ? 270 : 400;
  DrawSprite(game_, sideTexture, shipPictureRect, Vector2(530, 40));

  // Stock.
  DrawSprite(game_, sideTexture, ShipIcon(player.shipType), Vector2(10, 410));
  // Bombs and lives show a single digit through SmallDigit.
  DrawSprite(game_, sideTexture, SmallDigit(player.bombs), Vector2(69, 346));
  DrawSprite(game_, sideTexture, SmallDigit(player.lives), Vector2(69, 411));

  // Status lamps.
  if (player.exhausted) DrawSprite(game_, sideTexture, lampRect[0], Vector2(536, 357));
  if (player.charging) DrawSprite(game_, sideTexture, lampRect[1], Vector2(536, 382));
  if (player.trance) DrawSprite(game_, sideTexture, lampRect[2], Vector2(536, 407));
  if (player.chainGauge > 0) DrawSprite(game_, sideTexture, lampRect[3], Vector2(536, 432));

  // Chain counters; the running chain shows on the play field.
  if (!director.continueShown) {
    DrawNumber(20, 294, 255, bestChain);
    DrawNumber(20, 244, 255, chainTotal);
    if (chain >= 1) {
      DrawSprite(game_, sideTexture, chainCaptionRect, Vector2(120, 30));
      DrawSprite(game_, sideTexture, chainCaption2Rect, Vector2(200, 40));
      DrawNumber(140, 50, 255, chainShown);
    }
  }

  // Stages 1 to 5 map to stageRect[0] to stageRect[4]; any other stage draws no plate.
  if (director.stage >= 1 && director.stage <= 5)
    DrawSprite(game_, sideTexture, stageRect[director.stage - 1], Vector2(540, 200));
}

void SidePanel::DrawNumber(float x, float y, int32_t alpha, int32_t value) {
  char text[16] = {};
  // Sixteen bytes hold any int32 in decimal, sign included.
  std::snprintf(text, sizeof text, "%d", static_cast<int>(value));
  // Three places: a missing place repeats the last digit on the same spot.
  for (int i = 0; i < 3; ++i) {
    // Only the first three characters are read, so 1234 draws 1, 2 and 3.
    const char c = text[i];
    if (c >= '0' && c <= '9') {
      const int d = c - '0';
      digitRect = MakeRect(20 * d, 240, 20 * d + 20, 265);
      x += 20;
    }
    // digitRect is a member, so a place with no digit reuses the cell from the previous place.
    DrawSprite(game_, sideTexture, digitRect, Vector2(x, y), Fade(alpha));
  }
}
