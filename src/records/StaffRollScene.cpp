/*
 * Scrolls the staff roll. Every picture sits at an offset from scrollPos or from one of the seven
 * linePos points, which all rise 2 pixels per Update, and Draw places the item cells from those
 * points. Once the scroll passes y = -2200, the closing picture fades in and out and the game
 * returns to the title.
 */
#include "records/StaffRollScene.h"

#include "app/Game.h"

void StaffRollScene::Load() {
  static constexpr RECT kItems[18] = {
      {8, 0, 90, 30},      {260, 0, 440, 30},    {100, 0, 260, 30},    {8, 34, 180, 60},     {235, 34, 420, 60},
      {8, 72, 264, 88},    {294, 72, 554, 88},   {7, 98, 158, 114},    {184, 98, 466, 114},  {6, 124, 158, 140},
      {184, 124, 352, 140}, {366, 124, 500, 140}, {180, 150, 350, 190}, {352, 150, 512, 190}, {0, 150, 180, 190},
      {294, 190, 530, 232}, {0, 190, 130, 232},   {150, 190, 280, 232},
  };
  for (int i = 0; i < 18; ++i) itemRects[i] = kItems[i];
  endRect = MakeRect(0, 250, 500, 300);
  Reset();
  LoadSpriteTexture(game_, "Gra/StaffRoll.bmp", texture);
}

void StaffRollScene::Reset() {
  scrollPos = Vector2(50, 490);
  static constexpr float kLineY[7] = {1000, 1180, 1200, 1020, 1040, 1220, 1060};
  for (int i = 0; i < 7; ++i) linePos[i] = Vector2(100, kLineY[i]);
  endAlpha = 0;
  endFading = 0;
}

void StaffRollScene::Release() { ReleaseTexture(game_, texture); }

void StaffRollScene::Update() {
  KeySound& ks = game_.keySound;
  scrollPos.y -= 2;
  for (Vector2& p : linePos) p.y -= 2;
  ks.PollKeyboard();
  ks.PollJoystick();
  // Start skips the roll once it is under way.
  if ((ks.KeyHeld(DIK_RETURN) || ks.JoyHeld(8)) && scrollPos.y < 450) scrollPos.y = -3000;
  // Starting from 490, the scroll passes -2200 after about 1345 frames; a skip to -3000 passes it
  // at once.
  if (scrollPos.y + 2200 >= 0) return;
  if (!endFading) {
    endAlpha += 1;
    // endAlpha rises by 1 to 253, then falls by 2 through odd values down to 5, where the sound
    // plays and the title is restored.
    if (endAlpha > 252) endFading = 1;
  }
  if (endFading) {
    if (endAlpha < 6) {
      ks.PlaySound(bTitle);
      game_.sceneManager.ResetToTitle();
    } else {
      endAlpha -= 2;
    }
  }
}

void StaffRollScene::Draw() {
  DrawSprite(game_, texture, endRect, Vector2(70, 220), ARGB(static_cast<uint32_t>(endAlpha), 255, 255, 255));
  // After a skip to -3000, only the closing picture is drawn.
  if (scrollPos.y <= -3000) return;
  const Vector2 s = scrollPos;
  const Vector2* l = linePos;
  const struct {
    int item;
    Vector2 at;
  } places[] = {
      {0, s},
      {1, Vector2(s.x, s.y + 450)},
      {2, Vector2(s.x, s.y + 1000)},
      {3, Vector2(s.x, s.y + 1550)},
      {4, Vector2(s.x, s.y + 2100)},
      {5, l[0]},
      {6, l[1]},
      {7, l[2]},
      {8, l[3]},
      {9, l[4]},
      {10, l[5]},
      {11, l[6]},
      {11, Vector2(l[5].x, l[5].y + 20)},
      {12, Vector2(s.x + 100, s.y)},
      {12, Vector2(l[0].x + 300, l[0].y + 50)},
      {13, Vector2(s.x + 100, s.y + 60)},
      {13, Vector2(l[0].x + 300, l[1].y + 50)},
      {14, Vector2(s.x + 100, s.y + 120)},
      {14, Vector2(s.x + 190, s.y + 1000)},
      {15, Vector2(s.x + 190, s.y + 1540)},
      {16, Vector2(s.x + 190, s.y + 2090)},
      {17, Vector2(s.x + 190, s.y + 2140)},
  };
  for (const auto& p : places) DrawSprite(game_, texture, itemRects[p.item], p.at);
}
