/*
 * Runs a stage's timeline from a scrolling clock: two 480-pixel background layers leapfrog each
 * other, and each wrap adds one to screenCount. That count drives the rest: waves below screen 80,
 * the slowdown and music fade from 75, the boss warning from 76 and the boss's spawn once the
 * banners have faded out. After the last life's burst, UpdateContinue reads the input for the
 * continue and game-over screens. The Draw methods only read what the updates leave.
 */
#include "world/StageDirector.h"

#include "app/Game.h"

// Load always starts at stage 1 with that stage's two backgrounds; the rectangles are fixed
// regions of the name and continue pictures.
void StageDirector::Load() {
  stage = 1;
  Reset();
  LoadOpaqueTexture(game_, "Gra/haikei1_1.bmp", layerTextures[0]);
  LoadOpaqueTexture(game_, "Gra/haikei1_2.bmp", layerTextures[1]);
  LoadSpriteTexture(game_, "Gra/BossName.bmp", bossNameTexture);
  game_.keySound.ApplyMusicVolume();
  bannerRects[0] = MakeRect(0, 40, 400, 125);
  bannerRects[1] = MakeRect(0, 350, 280, 390);
  bannerRects[2] = MakeRect(0, 0, 120, 25);
  bossNameRects[0] = MakeRect(200, 125, 380, 180);
  bossNameRects[1] = MakeRect(0, 125, 200, 180);
  bossNameRects[2] = MakeRect(270, 180, 450, 240);
  bossNameRects[3] = MakeRect(0, 240, 350, 290);
  bossNameRects[4] = MakeRect(0, 180, 270, 240);
  stripeRect = MakeRect(200, 0, 210, 10);
  ResetWarning();
  continueRects[0] = MakeRect(0, 0, 410, 110);
  continueRects[1] = MakeRect(410, 0, 640, 40);
  continueRects[2] = MakeRect(410, 40, 500, 80);
  continueRects[3] = MakeRect(500, 40, 570, 80);
  continueRects[4] = MakeRect(0, 120, 280, 420);
}

void StageDirector::Reset() {
  layer1Pos = Vector2(120, 0);
  layer2Pos = Vector2(120, -480);
  bgAlpha = 255;
  for (auto& done : waveDone) done = 0;
  scrollSpeed = 8;
  screenCount = 0;
  scrollTimer = 0;
  continueAlpha = 0;
  continueChoice = 1;
  continueShown = 0;
  gameOver = 0;
  ReleaseTexture(game_, continueTexture);
}

void StageDirector::ResetWarning() {
  static constexpr int32_t kBannerStart[4] = {0, -100, -200, -300};  // each piece 20 frames after the last
  for (int i = 0; i < 4; ++i) bannerAlpha[i] = kBannerStart[i];
  // Row 1's stripes trail leftward from x 110 and row 2's rightward from x 520, 10 pixels apart,
  // each 10 alpha fainter than the one ahead.
  for (int k = 0; k < 10; ++k) {
    stripeRow1[k] = Vector2(110.0f - 10.0f * k, 130);
    stripeAlpha1[k] = 200 - 10 * k;
    stripeRow2[k] = Vector2(520.0f + 10.0f * k, 195);
    stripeAlpha2[k] = 200 - 10 * k;
  }
  warningActive = 1;
}

void StageDirector::Release() {
  ReleaseTexture(game_, layerTextures[0]);
  ReleaseTexture(game_, layerTextures[1]);
  ReleaseTexture(game_, bossNameTexture);
  ReleaseTexture(game_, continueTexture);
}

void StageDirector::Update() {
  ScrollBackground();
  BossEntry();
  // Waves wait while the ready banner is up, and stop at screen 80, where the schedule ends.
  if (!game_.readyScene.active && screenCount < 80) RunWaves();
  const Player& player = game_.player;
  // The last life's explosion has just played out: ask for a continue.
  if (player.noLivesLeft && player.body.burstFrame == 15) {
    continueShown = 1;
    LoadSpriteTexture(game_, "Gra/Continue.bmp", continueTexture);
  }
}

void StageDirector::ScrollBackground() {
  KeySound& ks = game_.keySound;
  // Below screen 75 the speed is 8, one screen every 60 frames: layer 1 goes from 0 to 480 in 60
  // steps of 8.
  if (screenCount < 75) {
    scrollSpeed = 8;
  } else if (screenCount < 80) {
    // Slow down towards the boss while the music fades.
    if (scrollSpeed < 5) {
      scrollSpeed = 4;
    } else if (++scrollTimer > 20) {
      --scrollSpeed;
      scrollTimer = 0;
    }
    if (ks.musicVolume > -5000) {
      ks.musicVolume -= 5;
      ks.ApplyMusicVolume();
    }
  } else if (scrollSpeed < 15) {
    if (++scrollTimer > 20) {
      ++scrollSpeed;
      scrollTimer = 0;
    }
  }
  layer1Pos.y += static_cast<float>(scrollSpeed);
  layer2Pos.y += static_cast<float>(scrollSpeed);
  // The clock waits while the ready banner is up; the pictures do not.
  if (layer1Pos.y >= 480.0f) {
    // A layer that has left the bottom goes straight above the other, so the two keep tiling the
    // view without a gap.
    layer1Pos.y = layer2Pos.y - 480.0f;
    if (!game_.readyScene.active) ++screenCount;
  }
  if (layer2Pos.y >= 480.0f) {
    layer2Pos.y = layer1Pos.y - 480.0f;
    if (!game_.readyScene.active) ++screenCount;
  }
}

void StageDirector::BossEntry() {
  if (!warningActive || screenCount <= 75) return;
  KeySound& ks = game_.keySound;
  // Row 1 starts at 110, and from then on it runs 115..620 and wraps to 120, so it is back at 110
  // only after ResetWarning and the alarm starts once per warning.
  if (stripeRow1[0].x == 110.0f) {  // the warning's first frame
    ks.SetRepeats(Alerm);
    ks.PlaySound(Alerm);
  }
  for (int k = 0; k < 10; ++k) {
    stripeRow1[k].x += 5.0f;
    stripeRow2[k].x -= 5.0f;
  }
  if (stripeRow1[0].x >= 620.0f)
    for (auto& dot : stripeRow1) dot.x -= 500.0f;
  if (stripeRow2[0].x <= -10.0f)
    for (auto& dot : stripeRow2) dot.x += 500.0f;
  // Screens 76 and 77 fade the banners in by 5 per frame; from 78 on they fade out the same way.
  if (screenCount <= 77) {
    for (auto& a : bannerAlpha) a += 5;
    return;
  }
  for (auto& a : bannerAlpha) a -= 5;
  // The boss waits until the first piece's alpha falls below -100, 21 frames after it passes 0 on
  // the way down.
  if (bannerAlpha[0] >= -100) return;
  // The banners are gone: in comes the boss with its music.
  game_.gameWorld.SpawnBoss(stage);
  warningActive = 0;
  ks.StopChannel(SystemChannel);
  ks.musicVolume = 100;
  ks.StopChannel(MusicChannel);
  ks.ApplyMusicVolume();
  static constexpr SoundId kBossMusic[5] = {bBoss1, bBoss2, bBoss3, bBoss4, bBoss5};
  ks.PlayMusic(kBossMusic[(stage >= 1 && stage <= 5) ? stage - 1 : 0]);
}

void StageDirector::UpdateContinue() {
  KeySound& ks = game_.keySound;
  // The fade rises by 4 from 0 and stops at 252 after 63 frames, the first value past 251, which
  // lets answers through.
  if (continueAlpha < 251) continueAlpha += 4;
  ks.PollKeyboard();
  ks.PollJoystick();
  const bool confirm = ks.KeyHeld(DIK_Z) || ks.JoyHeld(1);
  if (!gameOver) {
    // The cursor sits beside the option drawn at the same height: 250 for continue, 350 for giving
    // up.
    cursorPos = continueChoice == 0 ? Vector2(120, 350) : Vector2(120, 250);
    if (continueAlpha <= 251) return;  // still fading in: no answer yet
    if (ks.HeldUp()) continueChoice = 1;
    if (ks.HeldDown()) continueChoice = 0;
    if (!confirm) return;
    // Giving up swaps in the game-over picture and fades it in again from 0.
    if (continueChoice == 0) {
      gameOver = 1;
      continueAlpha = 0;
      ReleaseTexture(game_, continueTexture);
      LoadSpriteTexture(game_, "Gra/GameOver.bmp", continueTexture);
    } else {
      Player& player = game_.player;
      // Continuing resets the ship with power 10 and clears score and chain, but the stage, its
      // clock and the waves already spent stay as they are.
      player.Reset();
      player.power = 10;
      continueShown = 0;
      continueAlpha = 0;
      continueChoice = 1;
      game_.resultScene.score = 0;
      game_.resultScene.shownScore = 0;
      game_.sidePanel.chainTotal = 0;
    }
    return;
  }
  // On the game-over screen a confirm counts only once the fade has passed 250.
  if (confirm && continueAlpha > 250) {
    ReleaseTexture(game_, continueTexture);
    game_.rankingScene.EnterRanking();
  }
}

void StageDirector::DrawBackground() {
  const RECT r = MakeRect(0, 0, 400, 480);
  DrawSprite(game_, layerTextures[0], r, layer1Pos, ARGB(bgAlpha, 255, 255, 255));
  DrawSprite(game_, layerTextures[1], r, layer2Pos, ARGB(bgAlpha, 255, 255, 255));
}

void StageDirector::DrawWarning() {
  if (screenCount <= 75) return;
  if (bannerAlpha[0] > 250) {
    for (int k = 0; k < 10; ++k)
      DrawSprite(game_, bossNameTexture, stripeRect, stripeRow1[k], ARGB(Clamp255(stripeAlpha1[k]), 255, 255, 255));
    for (int k = 0; k < 10; ++k)
      DrawSprite(game_, bossNameTexture, stripeRect, stripeRow2[k], ARGB(Clamp255(stripeAlpha2[k]), 255, 255, 255));
  }
  static constexpr Vector2 kBannerAt[3] = {{120, 125}, {180, 150}, {260, 210}};
  for (int i = 0; i < 3; ++i)
    DrawSprite(game_, bossNameTexture, bannerRects[i], kBannerAt[i], ARGB(Clamp255(bannerAlpha[i]), 255, 255, 255));
  static constexpr float kNameX[5] = {225, 220, 230, 145, 185};
  const int s = (stage >= 1 && stage <= 5) ? stage - 1 : 0;
  float x = kNameX[s];
  if (stage == 4) {  // stage 4's boss goes by the ship the player flies
    const bool first = game_.player.shipType == 0;
    x = first ? 145.0f : 160.0f;
    // This rewrites bossNameRects[3] on each stage-4 draw, replacing the rectangle Load set.
    bossNameRects[3] = first ? MakeRect(0, 290, 350, 340) : MakeRect(0, 240, 350, 290);
  }
  DrawSprite(game_, bossNameTexture, bossNameRects[s], Vector2(x, 250), ARGB(Clamp255(bannerAlpha[3]), 255, 255, 255));
}

void StageDirector::DrawContinue() {
  const uint32_t color = ARGB(continueAlpha, 255, 255, 255);
  if (gameOver) {
    DrawSprite(game_, continueTexture, MakeRect(0, 0, 640, 480), Vector2(0, 0), color);
    return;
  }
  DrawSprite(game_, continueTexture, continueRects[0], Vector2(120, 40), color);
  DrawSprite(game_, continueTexture, continueRects[1], cursorPos, color);
  DrawSprite(game_, continueTexture, continueRects[2], Vector2(150, 250), color);
  DrawSprite(game_, continueTexture, continueRects[3], Vector2(155, 350), color);
  DrawSprite(game_, continueTexture, continueRects[4], Vector2(240, 180), color);
}
