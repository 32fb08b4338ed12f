/*
 * Runs the selection screen that comes before a game. The player picks a ship type and a play
 * style, then answers a yes or no question while a demonstration ship fires, and the screen fades
 * out into the game. Frame calls Update and then Draw. Update polls input, moves the sweep lines
 * and stripes, and handles the fade. Once the fade is complete, Update hands input to ChoiceStep
 * while the choices show, or to QuestionStep while demoFire is set. The flags intro, demoFire and
 * leaving decide the phase, and Draw reads them.
 */
#include "screens/SelectScene.h"

#include "app/Game.h"

namespace {
constexpr RECT kArrowRight = MakeRect(24, 510, 48, 540);  // the first option is chosen: more to the right
constexpr RECT kArrowLeft = MakeRect(0, 510, 24, 540);
}  // namespace

void SelectScene::Load() {
  Reset();
  LoadSpriteTexture(game_, "Gra/S_004.bmp", sheetTexture);
  LoadSpriteTexture(game_, "Gra/SelectBack.bmp", backTexture);
}

void SelectScene::Reset() {
  fade = 0;
  leaving = 0;
  // Row 1 is the upper panel (ship) and row 0 the lower one (style); framePos.y 20 puts the frame
  // on row 1.
  row = 1;
  // Each side stripe has two copies one screen height apart, so scrolling wraps without a gap.
  SetRect(stripeLeftRect, 0, 0, 40, 480);
  SetRect(stripeRightRect, 40, 0, 80, 480);
  stripeLeftPos[0] = Vector2(20, 0);
  stripeLeftPos[1] = Vector2(20, 480);
  stripeRightPos[0] = Vector2(580, 0);
  stripeRightPos[1] = Vector2(580, -480);
  stripeSpeed = 3.0f;
  SetRect(topLabelRect, 85, 0, 320, 35);
  topLabelPos = Vector2(80, 20);
  SetRect(bottomLabelRect, 85, 80, 320, 115);
  bottomLabelPos = Vector2(80, 250);
  topPanelPos = Vector2(80, 60);
  bottomPanelPos = Vector2(80, 290);
  SetRect(topPictureRect, 600, 0, 780, 210);
  topPicturePos = Vector2(350, 20);
  SetRect(bottomPictureRect, 800, 0, 980, 210);
  bottomPicturePos = Vector2(350, 250);
  SetRect(frameRect, 330, 360, 512, 570);
  framePos = Vector2(350, 20);
  arrowRect[0] = arrowRect[1] = kArrowRight;
  arrowPos[0] = Vector2(530, 110);
  arrowPos[1] = Vector2(530, 340);
  topWipe = bottomWipe = -234.0f;
  SetRect(blockRect, 0, 550, 10, 560);
  demoWidth = 0.0f;
  demoOpen = 0;
  // The question opens with yes chosen.
  answerYes = 1;
  SetRect(questionRect, 520, 450, 565, 470);
  SetRect(slashRect, 565, 470, 585, 490);
  SetRect(yesRect, 520, 470, 565, 490);
  SetRect(noRect, 585, 470, 620, 490);
  SetRect(scanRect, 0, 600, 1, 601);
  lineX0 = 0.0f;
  // Both sweep lines start 50 pixels off screen.
  lineY = -50.0f;
  lineX = -50.0f;
  lineY0 = 0.0f;
  intro = 1;
  demoFire = 0;
}

void SelectScene::Release() {
  ReleaseTexture(game_, sheetTexture);
  ReleaseTexture(game_, backTexture);
}

void SelectScene::Frame() {
  Update();
  Draw();
}

// Confirm is Enter, Z, or joystick buttons 8 or 1. These are held states, so callers gate them on
// the phase.
bool SelectScene::ConfirmHeld() const {
  const KeySound& ks = game_.keySound;
  return ks.KeyHeld(DIK_RETURN) || ks.JoyHeld(8) || ks.KeyHeld(DIK_Z) || ks.JoyHeld(1);
}

bool SelectScene::BackHeld() const {
  const KeySound& ks = game_.keySound;
  return ks.KeyHeld(DIK_X) || ks.JoyHeld(2);
}

void SelectScene::Update() {
  // The sweep lines: fast while the opening uncovers the screen, then a slow scan line.
  lineY += intro ? 5.0f : 3.5f;
  // After the opening, the scan line wraps to the top once it passes y 580.
  if (!intro && lineY > 580.0f) lineY = 0.0f;
  if (intro) {
    lineX += 6.5f;
    // The vertical line goes from -50 to 720 at 6.5 a frame, which takes 119 frames. By then lineY
    // has reached 545.
    if (lineX >= 720.0f) intro = 0;
  }
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  ks.PollJoystick();
  // The stripes stand still while the question is shown.
  if (!demoFire) {
    // Two copies of each side stripe, the left scrolling up and the right down.
    for (int i = 0; i < 2; ++i) {
      stripeLeftPos[i].y -= stripeSpeed;
      stripeRightPos[i].y += stripeSpeed;
      if (stripeLeftPos[i].y <= -480.0f) stripeLeftPos[i].y = 480.0f;
      if (stripeRightPos[i].y >= 480.0f) stripeRightPos[i].y = -480.0f;
    }
  }
  // The fade rises 5 a frame from 0 to 255 in 51 frames and stops there.
  if (fade < 253 && !leaving) fade += 5;
  // Leaving lowers the fade by 5 a frame, which takes 51 frames from 255 to 0, and the switch to
  // the game happens at 0.
  if (leaving) {
    fade -= 5;
    if (fade < 5) {
      // The game takes over; a later left Control + S comes back to a select screen that fades in.
      leaving = 0;
      game_.sceneManager.type = SceneType::Game;
      ks.PlayMusic(b01);
    }
  }
  // Input is read only once the screen is fully faded in, and choices only after the opening.
  if (fade > 252) {
    if (demoFire)
      QuestionStep();
    else if (!intro)
      ChoiceStep();
  }
}

// The lower panel: the play style, its picture and label, wiped in anew.
void SelectScene::ChooseStyle(uint8_t style) {
  // Style 1 is the option on the left, so its arrow stands at the right and points right. Its
  // picture and label come from the sheet's upper cells, and style 0 uses the cells 230 and 40
  // pixels lower.
  const bool second = style == 1;
  // From -230, the wipe takes 23 ChoiceStep frames of 10 to reach 0.
  bottomWipe = -230.0f;
  game_.keySound.PlaySound(LRKirikae);
  arrowPos[1].x = second ? 530.0f : 326.0f;
  arrowRect[1] = second ? kArrowRight : kArrowLeft;
  SetRect(bottomPictureRect, 800, second ? 0 : 230, 980, second ? 210 : 440);
  SetRect(bottomLabelRect, 85, second ? 80 : 120, 320, second ? 115 : 155);
  game_.player.playStyle = style;
}

// The upper panel: the ship type, and the demonstration ship's frame row.
void SelectScene::ChooseShip(uint8_t ship) {
  const bool second = ship == 1;
  topWipe = -230.0f;
  game_.keySound.PlaySound(LRKirikae);
  arrowPos[0].x = second ? 530.0f : 326.0f;
  arrowRect[0] = second ? kArrowRight : kArrowLeft;
  SetRect(topPictureRect, 600, second ? 0 : 230, 780, second ? 210 : 440);
  SetRect(topLabelRect, 85, second ? 0 : 40, 320, second ? 35 : 75);
  game_.player.shipType = ship;
  game_.player.frameY = second ? 0.0f : 70.0f;
}

// Each frame, the panels widen until their wipes reach 0. Then confirm, back, the row choice and
// the option choice are read.
void SelectScene::ChoiceStep() {
  Player& player = game_.player;
  if (topWipe < 0.0f) {
    topWipe += 10.0f;
    // The panel's right edge grows toward 320 as the wipe rises, and its source cell follows the
    // chosen ship.
    const int32_t right = static_cast<int32_t>(320.0f + topWipe);
    topPanelRect = player.shipType == 1 ? MakeRect(85, 160, right, 335) : MakeRect(85, 340, right, 520);
  }
  if (bottomWipe < 0.0f) {
    bottomWipe += 10.0f;
    const int32_t right = static_cast<int32_t>(560.0f + bottomWipe);
    bottomPanelRect = player.playStyle == 1 ? MakeRect(330, 0, right, 175) : MakeRect(330, 180, right, 352);
    return;  // no input until the bottom panel is open
  }
  KeySound& ks = game_.keySound;
  // This starts the question phase. The ship is placed at the same point where Draw shows it.
  if (ConfirmHeld()) {
    ks.PlaySound(T_Enter);
    demoFire = 1;
    demoOpen = 1;
    player.body.pos = Vector2(130, 250);
  }
  // Back drops all choices and the player's progress and returns to the title.
  if (BackHeld()) {
    ks.PlaySound(bTitle);  // its repeats were set on the title
    ks.PlaySound(Canncel);
    Reset();
    player.NewGame();
    game_.sceneManager.type = SceneType::Title;
    return;
  }
  // Left picks the second option of the row, right the first.
  if (ks.HeldLeft()) {
    // Both checks run, but the row test lets only one of them act.
    if (row == 0 && player.playStyle == 0) ChooseStyle(1);
    if (row == 1 && player.shipType == 0) ChooseShip(1);
  }
  if (ks.HeldRight()) {
    if (row == 0 && player.playStyle == 1) ChooseStyle(0);
    if (row == 1 && player.shipType == 1) ChooseShip(0);
  }
  // Down moves from the ship row to the style row, and up moves back. The frame jumps to each
  // panel's y.
  if (ks.HeldDown() && row == 1) {
    ks.PlaySound(UDKirikae);
    row = 0;
    framePos.y = 250;
  }
  if (ks.HeldUp() && row == 0) {
    ks.PlaySound(UDKirikae);
    row = 1;
    framePos.y = 20;
  }
}

// This step runs while demoFire is set. The question panel widens 1 a frame to 32, so answers and
// firing wait 32 frames. Closing shrinks the panel back to 0.
void SelectScene::QuestionStep() {
  Player& player = game_.player;
  KeySound& ks = game_.keySound;
  if (demoOpen && demoWidth < 32.0f) demoWidth += 1.0f;
  if (!demoOpen && demoWidth > 0.0f) {
    demoWidth -= 1.0f;
    // At width 0 the choices take input again, with yes chosen anew.
    if (demoWidth <= 0.0f) {  // closed: back to the choices
      demoFire = 0;
      answerYes = 1;
    }
  }
  // No closes the question. Yes starts the fade into the game, with 4 bombs for play style 1 and 3
  // otherwise.
  if (ConfirmHeld() && demoWidth >= 32.0f) {
    player.Reset();
    if (answerYes == 0) {
      ks.PlaySound(Canncel);
      demoOpen = 0;
    } else {
      ks.PlaySound(Beam);
      ks.PlaySound(T_Enter);
      demoFire = 0;
      leaving = 1;
      player.bombs = player.playStyle == 1 ? 4 : 3;
    }
  }
  // Back closes an open question, and the player is reset on every frame it is held.
  if (BackHeld()) {
    player.Reset();
    if (demoOpen) {
      ks.PlaySound(Canncel);
      demoOpen = 0;
    }
  }
  // Left chooses yes and right chooses no, matching their places at x 95 and x 175.
  if (ks.HeldLeft() && answerYes == 0) {
    ks.PlaySound(LRKirikae);
    answerYes = 1;
  }
  if (ks.HeldRight() && answerYes == 1) {
    ks.PlaySound(LRKirikae);
    answerYes = 0;
  }
  if (demoWidth >= 32.0f && demoOpen && !leaving) {
    // The demonstration ship fires its front shots without the shot button.
    player.UpdateShots();
    FirePatterns& fire = game_.firePatterns;
    // The three shots of the current front slot go straight for ship type 1 and spread otherwise.
    for (int32_t k = 0; k < 3; ++k) {
      BulletRecord& shot = player.shotsA[player.body.shotSlot][k];
      if (player.shipType == 1)
        fire.FireStraight(shot, player.body, 10, k);
      else
        fire.FireSpread(shot, player.body, 10, k);
    }
  }
}

void SelectScene::Draw() {
  // Everything but the white blocks takes the fade's opacity.
  const uint32_t color = Fade(fade);
  DrawSprite(game_, backTexture, MakeRect(0, 0, 640, 480), Vector2(0, 0), color);
  if (!intro && !leaving) {
    // The scan line: three pixels high with four fainter copies above it.
    const Vector2 scale(640.0f, 3.0f);
    // The five scan lines are 5 pixels apart, with opacity falling from 185 to 65.
    for (int a = 0; a < 5; ++a)
      DrawSprite(game_, sheetTexture, scanRect, &scale, nullptr, 0.0f, Vector2(lineX0, lineY - 5.0f * a),
                 Fade(185 - 30 * a));
  }
  for (int i = 0; i < 2; ++i) {
    DrawSprite(game_, sheetTexture, stripeLeftRect, stripeLeftPos[i], color);
    DrawSprite(game_, sheetTexture, stripeRightRect, stripeRightPos[i], color);
    DrawSprite(game_, sheetTexture, arrowRect[i], arrowPos[i], color);
  }
  DrawSprite(game_, sheetTexture, topLabelRect, topLabelPos, color);
  DrawSprite(game_, sheetTexture, bottomLabelRect, bottomLabelPos, color);
  DrawSprite(game_, sheetTexture, topPanelRect, topPanelPos, color);
  DrawSprite(game_, sheetTexture, bottomPanelRect, bottomPanelPos, color);
  DrawSprite(game_, sheetTexture, topPictureRect, topPicturePos, color);
  DrawSprite(game_, sheetTexture, bottomPictureRect, bottomPicturePos, color);
  DrawSprite(game_, sheetTexture, frameRect, framePos, color);
  if (intro) {
    // Two crossing lines peel a cover off the screen from its top-left corner.
    const Vector2 across(640.0f, 1.0f), down(1.0f, 480.0f);
    for (int v = 0; v < 5; ++v) {
      DrawSprite(game_, sheetTexture, scanRect, &across, nullptr, 0.0f, Vector2(lineX0, lineY - 5.0f * v),
                 Fade(255 - 30 * v));
      DrawSprite(game_, sheetTexture, scanRect, &down, nullptr, 0.0f, Vector2(lineX - 5.0f * v, lineY0),
                 Fade(255 - 30 * v));
    }
    const Vector2 cover(66.0f, 50.0f);
    // The 10 by 10 white cell, stretched to 660 by 500, covers everything to the right of and
    // below the crossing point. As the lines move, this uncovers the screen from the top-left.
    DrawSprite(game_, sheetTexture, blockRect, &cover, nullptr, 0.0f, Vector2(lineX + 2.0f, lineY + 2.0f), kWhite);
  }
  if (demoFire || leaving) {
    const Vector2 panel(demoWidth, 48.0f);
    // The cell is stretched demoWidth times in width, up to 320 pixels, and 48 times in height, to
    // 480 pixels, so the panel covers the left half of the screen.
    DrawSprite(game_, sheetTexture, blockRect, &panel, nullptr, 0.0f, Vector2(0, 0), kWhite);
    if (demoWidth >= 32.0f) {
      Player& player = game_.player;
      player.UpdateJet();
      player.DrawShots();
      const Texture ship = player.sheet.texture;
      const Vector2 at(130, 250), one(1, 1), center(32, 32);
      // The ship's cell follows its type. The jet is centered on the same point by its 32, 32
      // origin.
      DrawSprite(game_, ship, player.shipType == 1 ? MakeRect(64, 0, 128, 64) : MakeRect(64, 70, 128, 134), at, color);
      DrawSprite(game_, ship, player.jetRects[player.jetFrame], &one, &center, 0.0f, at, color);
      // Grey keeps the fade's opacity, so the answer that is not chosen fades with the rest.
      const uint32_t grey = ARGB(static_cast<uint32_t>(fade), 100, 100, 100);
      DrawSprite(game_, sheetTexture, questionRect, Vector2(140, 350), color);
      DrawSprite(game_, sheetTexture, slashRect, Vector2(145, 380), color);
      DrawSprite(game_, sheetTexture, yesRect, Vector2(95, 380), answerYes ? color : grey);
      DrawSprite(game_, sheetTexture, noRect, Vector2(175, 380), answerYes ? grey : color);
    }
  }
}
