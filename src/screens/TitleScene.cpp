#include "screens/TitleScene.h"

#include "app/Game.h"

namespace {
// Cursor position for each menu item: left half's x, both halves' y, right half's x.
struct BracketPlace {
  float leftX, y, rightX;
};
constexpr BracketPlace kBracketPlaces[3] = {{80.0f, 345.0f, 365.0f}, {60.0f, 375.0f, 385.0f}, {90.0f, 405.0f, 355.0f}};
}  // namespace

void TitleScene::Load() {
  Reset();
  phase = 0;
  SetRect(promptRect, 0, 210, 340, 230);
  SetRect(bracketLeftRect, 0, 230, 190, 250);
  SetRect(bracketRightRect, 190, 230, 380, 250);
  SetRect(item0Rect, 0, 250, 80, 270);
  SetRect(item1Rect, 0, 270, 110, 290);
  SetRect(item2Rect, 0, 290, 60, 310);
  SetRect(lineRect, 0, 315, 1, 316);
  SetRect(legendRect, 0, 0, 640, 22);
  LoadOpaqueTexture(game_, "Gra/Rogo.bmp", logoTexture);
  LoadSpriteTexture(game_, "Gra/Title.bmp", titleTexture);
  LoadOpaqueTexture(game_, "Gra/titleback.bmp", backTexture);
  menuOpen = 0;
  flashFade = 255;
  lineLength = 1.0f;
  flashHeight = 1.0f;
  blink = 0;
  for (int32_t& a : itemAlpha) a = 0;
  bracketLeftCut = 190.0f;
  bracketRightCut = 190.0f;
  bracketLeftX = kBracketPlaces[0].leftX;
  bracketY = bracketRightY = kBracketPlaces[0].y;
  bracketRightX = kBracketPlaces[0].rightX;
  // The lower stripes start first; each fades in past 400 and out again.
  for (int i = 0; i < 10; ++i) {
    SetRect(stripeRect[i], 130, 200 + 10 * i, 500, 210 + 10 * i);
    stripeRising[i] = 1;
    stripeAlpha[i] = -180 + 20 * i;
  }
}

// Only the cursor and the lock: a return to the title finds the menu open.
void TitleScene::Reset() {
  cursor = 0;
  inputLock = 0;
}

void TitleScene::Release() {
  ReleaseTexture(game_, logoTexture);
  ReleaseTexture(game_, titleTexture);
  ReleaseTexture(game_, backTexture);
}

void TitleScene::Frame() {
  if (phase == 0) {
    LogoStep();
  } else if (phase == 1) {
    TitleStep();
    if (itemAlpha[2] >= 250 && inputLock <= 0) ConfirmStep();
  }
}

void TitleScene::StartTitle() {
  phase = 1;
  game_.keySound.PlayMusic(bTitle);
}

void TitleScene::LogoStep() {
  if (stripeRising[0] == 0 && stripeAlpha[0] <= 3) StartTitle();  // the top stripe has faded out
  for (int i = 0; i < 10; ++i) {
    stripeAlpha[i] += stripeRising[i] ? 2 : -2;
    if (stripeAlpha[i] > 400) stripeRising[i] = 0;
    const int32_t a = stripeAlpha[i] < 0 ? 0 : stripeAlpha[i] < 256 ? stripeAlpha[i] : 255;
    const RECT& r = stripeRect[i];
    DrawSprite(game_, logoTexture, r, Vector2(static_cast<float>(r.left), static_cast<float>(r.top)), Fade(a));
  }
  // Return skips the logo; the controller cannot.
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  if (ks.KeyHeld(DIK_RETURN) && inputLock <= 0) {
    menuOpen = 0;
    StartTitle();
    inputLock += 10;
  }
}

void TitleScene::TitleStep() {
  if (lineLength >= 740.0f) {
    DrawSprite(game_, backTexture, MakeRect(0, 0, 640, 480), Vector2(0, 0), Fade(255 - flashFade));
    if (menuOpen >= 255) {
      MenuStep();
    } else {
      // The start prompt, once the flash has all but gone: 30 frames of every 50.
      if (blink < 30 && flashFade <= 20) DrawSprite(game_, titleTexture, promptRect, Vector2(155, 350), Fade(255 - flashFade));
      if (blink <= 0) blink = 50;
      --blink;
    }
  }
  if (lineLength < 740.0f) {
    // A one-pixel line grows from the right edge across the screen.
    lineLength += 10.0f;
    const Vector2 scale(lineLength, 1.0f);
    DrawSprite(game_, titleTexture, lineRect, &scale, nullptr, 0.0f, Vector2(640.0f - lineLength, 240.0f), kWhite);
  } else if (flashFade > 0) {
    // The line bursts into a white band that widens about the middle and fades.
    SetRect(lineRect, 0, 315, 5, 320);
    flashFade -= 3;
    if (flashHeight < 150.0f) flashHeight += 7.5f;
    const Vector2 scale(180.0f, flashHeight);
    DrawSprite(game_, titleTexture, lineRect, &scale, nullptr, 0.0f, Vector2(0.0f, 240.0f - 2.8f * flashHeight),
               Fade(flashFade));
  }
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  ks.PollJoystick();
  if ((ks.KeyHeld(DIK_RETURN) || ks.JoyHeld(8)) && inputLock <= 0 && menuOpen == 0 && flashFade <= 20) {
    ks.PlaySound(T_Enter);
    menuOpen = 255;
    inputLock += 15;
  }
  if (inputLock > 0) --inputLock;
}

void TitleScene::MenuStep() {
  // The items fade in one after the other, then the cursor opens.
  if (itemAlpha[0] < 246) {
    itemAlpha[0] += 10;
  } else if (itemAlpha[1] < 246) {
    itemAlpha[1] += 10;
  } else if (itemAlpha[2] < 246) {
    itemAlpha[2] += 10;
  } else {
    if (bracketLeftCut > 0.0f) bracketLeftCut -= 5.0f;
    if (bracketRightCut > 0.0f) bracketRightCut -= 5.0f;
  }
  DrawSprite(game_, titleTexture, item0Rect, Vector2(280, 340), Fade(itemAlpha[0]));
  DrawSprite(game_, titleTexture, item1Rect, Vector2(267, 370), Fade(itemAlpha[1]));
  DrawSprite(game_, titleTexture, item2Rect, Vector2(295, 400), Fade(itemAlpha[2]));

  // The two cursor halves unroll outwards from the item.
  bracketLeftRect.left = static_cast<int32_t>(bracketLeftCut);
  bracketRightRect.right = static_cast<int32_t>(380.0f - bracketRightCut);
  const BracketPlace& place = kBracketPlaces[cursor];
  bracketLeftX = place.leftX;
  bracketY = bracketRightY = place.y;
  bracketRightX = place.rightX;
  DrawSprite(game_, titleTexture, bracketLeftRect, Vector2(bracketLeftX + bracketLeftCut, bracketY), kWhite);
  DrawSprite(game_, titleTexture, bracketRightRect, Vector2(bracketRightX, bracketRightY), kWhite);
  // The controls, one line under the menu, fading in with its first item.
  DrawSprite(game_, titleTexture, legendRect, Vector2(0, 428), Fade(itemAlpha[0]));

  if (itemAlpha[2] < 250) return;
  if (inputLock > 0) {
    --inputLock;
    return;
  }
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  ks.PollJoystick();
  if (ks.HeldUp()) {
    cursor = cursor == 0 ? 2 : cursor - 1;
    ks.PlaySound(T_Kirikae);
    inputLock += 15;
    bracketLeftCut = bracketRightCut = 190.0f;
  }
  if (ks.HeldDown()) {
    cursor = cursor == 2 ? 0 : cursor + 1;
    ks.PlaySound(T_Kirikae);
    inputLock += 15;
    bracketLeftCut = bracketRightCut = 190.0f;
  }
}

void TitleScene::ConfirmStep() {
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  ks.PollJoystick();
  if (!(ks.KeyHeld(DIK_RETURN) || ks.KeyHeld(DIK_Z) || ks.JoyHeld(8) || ks.JoyHeld(1))) return;
  ks.PlaySound(Menu);
  switch (cursor) {
    case 0:
      game_.sceneManager.type = SceneType::Select;
      ks.PlayMusic(bSelect);
      break;
    case 1:
      game_.sceneManager.type = SceneType::Ranking;
      ks.PlayMusic(bRanking);
      break;
    default:
      game_.out.quit = true;  // the program ends after this frame
      break;
  }
  inputLock += 10;
}
