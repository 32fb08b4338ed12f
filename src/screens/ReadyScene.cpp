/*
 * Draws the stage-start banner: a stage caption, the stage number and the word for ready slide in
 * from the right, the stage name slides in from the left, and two tall shutters then part
 * sideways. Load fixes the sheet's source rectangles and calls Reset. Update moves everything once
 * per frame until the right shutter leaves, and clears active. Draw reads the same positions and
 * draws nothing once active is 0.
 */
#include "screens/ReadyScene.h"

#include "app/Game.h"

void ReadyScene::Load() {
  Reset();
  readyRect = MakeRect(0, 0, 200, 40);
  stageCaptionRect = MakeRect(0, 40, 70, 70);
  barRect = MakeRect(0, 70, 200, 80);
  stageNumberRect[0] = MakeRect(0, 80, 30, 120);
  stageNumberRect[1] = MakeRect(30, 80, 60, 120);
  stageNumberRect[2] = MakeRect(60, 80, 90, 120);
  stageNumberRect[3] = MakeRect(90, 80, 120, 120);
  stageNumberRect[4] = MakeRect(120, 80, 200, 120);
  // Five stage names are stacked 20 pixels apart in the sheet's right half, one per stage.
  for (int i = 0; i < 5; ++i) stageNameRect[i] = MakeRect(200, 20 * i, 400, 20 * i + 20);
  shutterRect = MakeRect(200, 100, 400, 120);
  LoadSpriteTexture(game_, "Gra/Ready.bmp", texture);
}

void ReadyScene::Reset() {
  active = 1;
  shutterLeftPos = Vector2(120, -10);
  shutterRightPos = Vector2(320, -10);
  group1Pos = Vector2(850, 100);
  group2Pos = Vector2(-390, 400);
}

void ReadyScene::Release() { ReleaseTexture(game_, texture); }

void ReadyScene::Update() {
  if (!active) return;
  // The captions rush in, drift across the middle, then rush out.
  if (group2Pos.x < 300.0f || group2Pos.x > 350.0f) {
    group1Pos.x -= 8.0f;
    group2Pos.x += 8.0f;
  } else {
    group1Pos.x -= 0.5f;
    group2Pos.x += 0.5f;
  }
  // The shutters open only once the stage name has passed x 550.
  if (group2Pos.x > 550.0f) {
    shutterLeftPos.x -= 2.0f;
    shutterRightPos.x += 2.0f;
  }
  // The right shutter starts at 320 and needs 106 frames at 2 a frame to pass 530.
  if (shutterRightPos.x > 530.0f) active = 0;
}

void ReadyScene::Draw() {
  if (!active) return;
  const int stage = game_.stageDirector.stage;
  // Any stage outside 1 to 5 shows the rectangles of stage 1.
  const int s = (stage >= 1 && stage <= 5) ? stage - 1 : 0;
  // The 20-pixel-high shutter cell is stretched 26 times, to 520 pixels, to cover the 480-pixel
  // height from y -10.
  const Vector2 shutterScale(1.0f, 26.0f);
  DrawSprite(game_, texture, shutterRect, &shutterScale, nullptr, 0.0f, shutterLeftPos, kWhite);
  DrawSprite(game_, texture, shutterRect, &shutterScale, nullptr, 0.0f, shutterRightPos, kWhite);
  const Vector2 g1 = group1Pos, g2 = group2Pos;
  DrawSprite(game_, texture, stageCaptionRect, g1);
  DrawSprite(game_, texture, stageNumberRect[s], Vector2(g1.x + 100.0f, g1.y - 4.0f));
  DrawSprite(game_, texture, barRect, Vector2(g1.x + 200.0f, g1.y + 10.0f));
  DrawSprite(game_, texture, readyRect, Vector2(g1.x + 130.0f, g1.y + 150.0f));
  DrawSprite(game_, texture, stageNameRect[s], g2);
  DrawSprite(game_, texture, barRect, Vector2(g2.x - 250.0f, g2.y + 8.0f));
}
