/*
 * Runs the player's ship each frame. Update moves it, or steers it out after a clear, then steps
 * bomb, slash, power, chain gauge and charge. Draw, DrawShots and DrawHud render the ship,
 * options, shots and gauges, and keys are read through game_.keySound. Load sets up cells and
 * textures and calls NewGame, which calls Reset to restore per-life state, giving a fresh stock
 * when noLivesLeft is set. ComputeMoveTable must run again whenever trance changes, since Step
 * reads that table.
 */
#include "player/Player.h"

#include <algorithm>

#include "app/Game.h"

void Player::Load() {
  noLivesLeft = 0;
  // Back at the title the ship is whole again: a game lost at the continue prompt left it
  // exploding, and the next game must not open with that explosion.
  body.alive = 1;
  body.exploding = 0;
  body.burstFrame = 0;
  // noLivesLeft is cleared before NewGame so Reset takes the plain path, and the new game starts
  // without the 100 frames of invulnerability a continue gives.
  NewGame();
  body.size = 64;
  body.hp = 1;
  // This matches frameX 64 and frameY 0 from NewGame; Reset's SetBodyRect ran before NewGame set
  // them.
  sheet.bodyRect = MakeRect(64, 0, 128, 64);
  sheet.bulletRect = MakeRect(0, 140, 18, 171);
  sheet.bulletCenter = Vector2(9, 16);
  // The options' slash: 13 frames for the left one, then 13 for the right one.
  for (int i = 0; i < 13; ++i) {
    // Frames 0 to 6 take the first 128-pixel row of cells and frames 7 to 12 the second. The right
    // option uses the same cells 256 pixels lower. For i = 8: k = 1, r = 128, so the cell is (128,
    // 128) to (256, 256).
    const int k = i <= 6 ? i : i - 7;
    const int r = i <= 6 ? 0 : 128;
    bitFrames[i] = MakeRect(128 * k, r, 128 * k + 128, r + 128);
    bitFrames[13 + i] = MakeRect(128 * k, r + 256, 128 * k + 128, r + 384);
  }
  // Cells 0 to 2 are 180 by 25 stripes stacked down the gauge sheet. Cell 3, the pip, is set by
  // Reset and PowerStep.
  for (int k = 0; k < 3; ++k) gaugeRects[k] = MakeRect(0, 25 * k, 180, 25 * k + 25);
  gaugePos = Vector2(330, 454);
  // The pips sit 9 pixels apart from x 365, so pip 9 lands at x 446.
  for (int k = 0; k < 10; ++k) pipPos[k] = Vector2(365.0f + 9.0f * k, 463);
  if (!game_.stageDirector.gameOver) {
    LoadSpriteTexture(game_, "Gra/jiki.bmp", sheet.texture);
    LoadSpriteTexture(game_, "Gra/Bit.bmp", bitTexture);
    LoadSpriteTexture(game_, "Gra/Bit2.bmp", bit2Texture);
    LoadSpriteTexture(game_, "Gra/Gauge.bmp", gaugeTexture);
  }
}

void Player::Release() {
  ReleaseTexture(game_, sheet.texture);
  ReleaseTexture(game_, bitTexture);
  ReleaseTexture(game_, bit2Texture);
  ReleaseTexture(game_, gaugeTexture);
}

void Player::NewGame() {
  Reset();
  shipType = 1;
  frameX = 64;
  frameY = 0;
  playStyle = 1;
  bombs = 4;
  lives = 3;
  jetFrame = 0;
  jetTimer = 0;
  // This is only the opening row of jet cells; UpdateJet rebuilds them on each call from the
  // direction held.
  for (int k = 0; k < 3; ++k) jetRects[k] = MakeRect(64 * k, 220, 64 * k + 64, 284);
}

// Restores per-life state: shots off, ship at (300, 400), bomb flash, combo, Trance, power and
// chain cleared, and slash energy full at 120.
void Player::Reset() {
  for (auto& volley : shotsA)
    for (auto& s : volley) s.active = 0, s.angle = 0, s.speed = 10;
  for (auto& volley : shotsB)
    for (auto& s : volley) s.active = 0, s.angle = 0, s.speed = 10;
  body.pos = Vector2(300, 400);
  // UpdateShots fires the ship's three main shots into volley shotsA[shotSlot]; 9 is the last of
  // the ten.
  body.shotSlot = 9;
  body.speed = 4;
  body.burstFrame = 0;
  body.burstTimer = 0;
  leftBitFrame = rightBitFrame = 0;
  slashDelay = 0;
  invulnTimer = 0;
  bankTimer = 0;
  flashAlpha = 255;
  blinkAlpha = 255;
  bulletCancel = 0;
  slashSide = 1;
  comboStep = 0;
  leftQueued = rightQueued = 0;
  slashCooldown = 0;
  power = 0;
  trance = 0;
  tranceTimer = 0;
  chainGauge = 0;
  slashEnergy = 120;
  // This must follow trance = 0 so the steps return to single speed.
  ComputeMoveTable();
  charging = 0;
  clearState = 0;
  exhausted = 0;
  exhaustTimer = 0;
  // This is the pip cell outside Trance; PowerStep switches to the cell at x 20 while Trance
  // lasts.
  gaugeRects[3] = MakeRect(0, 75, 15, 90);
  SetBodyRect();
  if (noLivesLeft) {  // a continue: a fresh stock
    // A continue restocks four bombs for play style 1 and three otherwise, plus 100 frames of
    // invulnerability.
    bombs = playStyle == 1 ? 4 : 3;
    lives = 3;
    invulnTimer = 100;
  }
  noLivesLeft = 0;
}

// A diagonal step is 3 on each axis against 4 straight, about 4.24 pixels. In Trance these become
// 6 and 8.
void Player::ComputeMoveTable() {
  static constexpr float kX[8] = {4, 3, 0, -3, -4, -3, 0, 3};
  static constexpr float kY[8] = {0, 3, 4, 3, 0, -3, -4, -3};
  const float f = trance ? 2.0f : 1.0f;  // Trance doubles every step
  for (int i = 0; i < 8; ++i) {
    moveTable[i] = kX[i] * f;
    moveTable[8 + i] = kY[i] * f;
  }
}

// Unlike Move, this leaves out the 192-pixel Trance offset of the body cells.
void Player::SetBodyRect() {
  const int32_t x = static_cast<int32_t>(frameX), y = static_cast<int32_t>(frameY);
  sheet.bodyRect = MakeRect(x, y, x + 64, y + 64);
}

// Runs one frame. The jet animates first, and nothing else runs while the ready scene is up. After
// a clear the music fades by 20 per frame until the tally is active or the volume reaches -3000.
void Player::Update() {
  UpdateJet();
  if (game_.readyScene.active) return;
  KeySound& ks = game_.keySound;
  if (clearState > 0 && !game_.resultScene.tallyActive && ks.musicVolume > -3000) {
    ks.musicVolume -= 20;
    ks.ApplyMusicVolume();
  }
  Vector2& pos = body.pos;
  if (clearState == 1) {  // steer to the exit point
    // The window is 286 to 294 by 206 to 210, wider than the 2-pixel step, so the ship can't jump
    // past it. From x 300 it moves to 298, 296, then 294 and stops. frameX picks the left-lean,
    // level or right-lean cell.
    if (pos.x > 294.0f) {
      pos.x -= 2.0f;
      frameX = 0;
    } else if (pos.x >= 286.0f) {
      frameX = 64;
    } else {
      pos.x += 2.0f;
      frameX = 128;
    }
    if (pos.y > 210.0f)
      pos.y -= 2.0f;
    else if (pos.y < 206.0f)
      pos.y += 2.0f;
    // Once both axes are inside the window the ship flies off. clearState 2 is tested just below,
    // so the climb begins this same frame.
    if (pos.x >= 286.0f && pos.x <= 294.0f && pos.y >= 206.0f && pos.y <= 210.0f) clearState = 2;
    SetBodyRect();
  }
  if (clearState == 2) {  // off the top of the frame
    pos.y -= 6.0f;
    frameX = 64;
    SetBodyRect();
  }
  // Only during play does a live ship move, bomb and slash, while a dead one runs its burst.
  // Power, chain and charge step in both cases.
  if (clearState == 0) {
    if (body.alive) {
      Move();
      BombStep();
      SlashStep();
    } else if (body.exploding) {
      game_.burstEffects.UpdatePlayerBurst(body);
    }
    PowerStep();
    ChainGaugeStep();
    ChargeStep();
  }
}

// d indexes both halves of moveTable: the x step at d and the y step at 8 + d.
void Player::Step(Direction d) {
  body.pos.x += moveTable[d];
  body.pos.y += moveTable[8 + d];
}

void Player::Move() {
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  ks.PollJoystick();
  // A single direction, or two adjacent ones, makes exactly one step. For example, right with up
  // skips the right block's step and takes UpRight in the up block. Right with left steps both
  // ways, which cancel.
  const bool right = ks.HeldRight(), left = ks.HeldLeft(), down = ks.HeldDown(), up = ks.HeldUp();
  // Without right held the frame levels out; the left block below may lean it again in the same
  // call.
  if (!right) {
    frameX = 64;
  } else {
    // Outside a combo, the horizontal direction held picks which option leads the next cut: 0 for
    // right, 1 for left. The diagonals below set it even mid-combo.
    if (comboStep == 0) slashSide = 0;
    if (down)
      Step(DownRight);
    else if (!up)
      Step(Right);
    // Banking: from the left frame the ship levels out for a while before it leans right.
    if (frameX == 0) {
      bankTimer = 10;
      frameX = 64;
    } else if (bankTimer < 1) {
      frameX = 128;
    } else {
      --bankTimer;
    }
  }
  if (left) {
    if (comboStep == 0) slashSide = 1;
    if (up)
      Step(UpLeft);
    else if (!down)
      Step(Left);
    // bankTimer counts down only on frames the direction stays held.
    if (frameX == 128) {
      bankTimer = 10;
      frameX = 64;
    } else if (bankTimer < 1) {
      frameX = 0;
    } else {
      --bankTimer;
    }
  }
  if (down) {
    if (left) {
      slashSide = 1;
      Step(DownLeft);
    } else if (!right) {
      Step(Down);
    }
  }
  if (up) {
    if (right) {
      slashSide = 0;
      Step(UpRight);
    } else if (!left) {
      Step(Up);
    }
  }
  const int32_t x = static_cast<int32_t>(frameX) + (trance ? 192 : 0), y = static_cast<int32_t>(frameY);
  sheet.bodyRect = MakeRect(x, y, x + 64, y + 64);  // the Trance frames sit to the right
  if (clearState == 0) {
    // Keeps the ship within x 120 to 465 and y 0 to 415.
    if (body.pos.y < 0.0f) body.pos.y = 0.0f;
    if (body.pos.y > 415.0f) body.pos.y = 415.0f;
    if (body.pos.x < 120.0f) body.pos.x = 120.0f;
    if (body.pos.x > 465.0f) body.pos.x = 465.0f;
  }
}

// jetTimer counts 0 to 5, so the three jet frames advance every sixth call. The cell row comes
// from the keys held: level 220, right 284, left 348, and with down 412, 476 and 540. During the
// ready scene or a clear the row stays 220.
void Player::UpdateJet() {
  if (jetTimer < 5) {
    ++jetTimer;
  } else {
    jetTimer = 0;
    if (++jetFrame > 2) jetFrame = 0;
  }
  int32_t row = 220;
  if (!game_.readyScene.active && clearState == 0) {
    KeySound& ks = game_.keySound;
    ks.PollKeyboard();
    ks.PollJoystick();
    const bool down = ks.HeldDown();
    if (ks.HeldRight())
      row = down ? 476 : 284;
    else if (ks.HeldLeft())
      row = down ? 540 : 348;
    else
      row = down ? 412 : 220;
  }
  // Ship type 0 takes the jet cells 192 pixels to the right.
  const int32_t x0 = shipType == 0 ? 192 : 0;
  for (int k = 0; k < 3; ++k) jetRects[k] = MakeRect(x0 + 64 * k, row, x0 + 64 * k + 64, row + 64);
}

void Player::Draw() {
  if (!body.alive) {
    if (body.exploding) game_.burstEffects.DrawPlayerBurst(body);
    return;
  }
  // invulnTimer counts down here in drawing, so it only runs while the ship is alive and drawn.
  if (invulnTimer > 0) {  // blink every other frame
    --invulnTimer;
    blinkAlpha = blinkAlpha == 255 ? 0 : 255;
  } else {
    blinkAlpha = 255;
  }
  int32_t alpha = blinkAlpha;
  if (game_.reducedFlashing) {
    // Reduced flashing: a slow fade down and back over 16 frames, opaque again as the timer runs out.
    const int32_t phase = invulnTimer % 16;
    // Phase 8 gives 255 - 20 * 8 = 95, the dimmest. Phases 0 and 16 give 255, the same as when the
    // timer reaches 0.
    alpha = 255 - 20 * std::min(phase, 16 - phase);
  }
  const uint32_t color = ARGB(alpha, 255, 255, 255);
  const Vector2 one(1, 1), center(32, 32);
  DrawSprite(game_, sheet.texture, sheet.bodyRect, &one, &center, 0.0f, body.pos, color);
  DrawSprite(game_, sheet.texture, jetRects[jetFrame], &one, &center, 0.0f, body.pos, color);
  // Both options cover the ship and 64 pixels above it.
  const Texture bits = shipType == 1 ? bitTexture : bit2Texture;
  const Vector2 at(body.pos.x - 32.0f, body.pos.y - 64.0f);
  DrawSprite(game_, bits, bitFrames[leftBitFrame], &one, &center, 0.0f, at, color);
  DrawSprite(game_, bits, bitFrames[13 + rightBitFrame], &one, &center, 0.0f, at, color);
  // The bomb veil comes last so it covers the ship and options.
  DrawBombFlash();
}

// ---- weapons: shots, slash and bomb

void Player::UpdateShots() {
  // Every active shot in both banks moves by its velocity and passes through CullBullet. Then, in
  // play and alive, three shots go into volley shotSlot (spread for ship 0, straight otherwise)
  // and two side shots into the volley FirePatterns names.
  FirePatterns& fp = game_.firePatterns;
  for (int i = 0; i < 10; ++i) {
    for (BulletRecord& s : shotsA[i]) {
      if (!s.active) continue;
      s.pos.x += s.vel.x;
      s.pos.y += s.vel.y;
      fp.CullBullet(s);
    }
    for (BulletRecord& s : shotsB[i]) {
      if (!s.active) continue;
      s.pos.x += s.vel.x;
      s.pos.y += s.vel.y;
      fp.CullBullet(s);
    }
  }
  // The shot movement above runs even after a clear or death, so shots already fired keep flying.
  if (clearState != 0 || game_.readyScene.active || !body.alive) return;
  for (int k = 0; k < 3; ++k) {
    BulletRecord& shot = shotsA[body.shotSlot][k];
    if (shipType == 0)
      fp.FireSpread(shot, body, 10, k);
    else
      fp.FireStraight(shot, body, 10, k);
  }
  for (int k = 0; k < 2; ++k) fp.FireSide(shotsB[fp.sideShotSlot][k], body, 10, k);
}

void Player::DrawShots() {
  // Each shot uses the same bullet cell, rotated by its own angle about (9, 16).
  auto draw = [&](const BulletRecord& s) {
    if (s.active)
      DrawSprite(game_, sheet.texture, sheet.bulletRect, nullptr, &sheet.bulletCenter, s.angle, s.pos, kWhite);
  };
  for (int i = 0; i < 10; ++i) {
    for (const BulletRecord& s : shotsA[i]) draw(s);
    for (const BulletRecord& s : shotsB[i]) draw(s);
  }
}

void Player::BombStep() {
  const KeySound& ks = game_.keySound;
  // bulletCancel blocks a second bomb until the flash ends. Stock is spent only below power 10.
  // The same button starts Trance in PowerStep, later in the frame, so at power 10 outside Trance
  // one press both bombs and enters Trance.
  if ((ks.KeyHeld(DIK_C) || ks.JoyHeld(1)) && !bulletCancel) {
    // At full power outside Trance the bomb is free.
    if (bombs > 0 || (!trance && power == 10)) {
      invulnTimer = 50;
      bulletCancel = 1;
      game_.keySound.PlaySound(Bom);
      if (bombs > 0 && power < 10) --bombs;
    }
  }
  if (bulletCancel) {
    // Starting at 255 in steps of 3, 84 steps reach 3 and the next frame ends the flash, 85 frames
    // in all.
    if (flashAlpha < 4) {
      flashAlpha = 255;
      bulletCancel = 0;
    } else {
      flashAlpha -= 3;
    }
  }
}

void Player::Slash() {
  slashEnergy -= 20;
  slashCooldown = 8;
  game_.keySound.PlaySound(::Slash);
}

// Has two halves. The animation advances the options' frames and hands a finished cut to a queued
// one. The input half starts or queues cuts when cooldown, charge and exhaustion allow, and
// otherwise refills energy, capped at 120.
void Player::SlashStep() {
  if (slashCooldown > 0) --slashCooldown;
  // The cuts' animation; a finished cut hands over to the option queued after it.
  if (slashDelay < 1) {
    if (leftBitFrame != 0) ++leftBitFrame;
    // A cut runs from frame 1 to 11, and passing 11 ends it. If the other option is queued it
    // starts at frame 1 and the combo advances; otherwise the combo resets. The right block runs
    // after this one, so a right cut handed over here reaches frame 2 in the same call.
    if (leftBitFrame > 11) {
      if (rightQueued) {
        leftBitFrame = 0;
        rightBitFrame = 1;
        rightQueued = 0;
        ++comboStep;
      } else {
        leftBitFrame = 0;
        comboStep = 0;
      }
      // A cut queued on the same option restarts it from frame 1.
      if (leftQueued) {
        leftBitFrame = 1;
        leftQueued = 0;
      }
    }
    if (rightBitFrame != 0) ++rightBitFrame;
    if (rightBitFrame > 11) {
      if (leftQueued) {
        rightBitFrame = 0;
        leftBitFrame = 1;
        leftQueued = 0;
        ++comboStep;
      } else {
        rightBitFrame = 0;
        comboStep = 0;
      }
      if (rightQueued) {
        rightBitFrame = 1;
        rightQueued = 0;
      }
    }
    // The right option's frame sets the pace, even while it rests.
    slashDelay = (rightBitFrame == 1 || rightBitFrame == 5 || rightBitFrame == 10) ? 2 : 1;
  } else {
    --slashDelay;
  }

  const KeySound& ks = game_.keySound;
  const bool pressed = (ks.KeyHeld(DIK_V) || ks.JoyHeld(2)) && slashCooldown <= 0 && !charging && !exhausted;
  if (!pressed) {
    if (!charging) {
      // Energy at or below 0 starts exhaustion: 100 frames for ship 0, 200 otherwise. During
      // exhaustion no cut starts, but energy keeps refilling.
      if (slashEnergy <= 0) {
        exhausted = 1;
        exhaustTimer = shipType == 0 ? 100 : 200;
      }
      if (exhausted) {
        if (--exhaustTimer < 1) exhausted = 0;
      }
      // Holding the shot button slows the swords' recovery.
      const bool slow = !trance && (ks.KeyHeld(DIK_Z) || ks.JoyHeld(1));
      // From 0, ship 0 refills to 120 in 400 frames and the other ship in 300. Holding shot
      // outside Trance halves the rate.
      if (shipType == 0)
        slashEnergy += slow ? 0.15f : 0.3f;
      else
        slashEnergy += slow ? 0.2f : 0.4f;
    }
  } else {
    // slashSide 0: the right option leads; 1: the left one.
    int32_t& leadFrame = slashSide == 0 ? rightBitFrame : leftBitFrame;
    uint8_t& otherQueued = slashSide == 0 ? leftQueued : rightQueued;
    uint8_t& leadQueued = slashSide == 0 ? rightQueued : leftQueued;
    // At step 0 a cut starts only when both options rest. Step 1 queues the other option. Step 2
    // queues both, resets the step and locks cuts for 50 frames. Each cut costs 20, so full energy
    // pays for six.
    if (comboStep == 0) {
      if (leftBitFrame == 0 && rightBitFrame == 0) {
        leadFrame = 1;
        slashDelay = 2;
        comboStep = 1;
        Slash();
      }
    } else if (comboStep == 1) {
      otherQueued = 1;
      Slash();
    } else if (comboStep == 2) {
      otherQueued = 1;
      leadQueued = 1;
      comboStep = 0;
      Slash();
      slashCooldown = 50;
    }
  }
  // The cap is applied after both halves, so no path leaves energy above 120.
  if (slashEnergy > 120) slashEnergy = 120;
}

void Player::DrawBombFlash() {
  if (!bulletCancel) return;
  const Vector2 scale(4, 8);  // a veil over the whole play field
  const int32_t alpha = game_.reducedFlashing ? flashAlpha / 2 : flashAlpha;  // half as bright
  // The 100 by 72 cell, scaled by (4, 8), spans 400 by 576 from x 120.
  DrawSprite(game_, sheet.texture, MakeRect(20, 140, 120, 212), &scale, nullptr, 0.0f, Vector2(120, 0),
             ARGB(alpha, 255, 255, 255));
}

// ---- power, Trance, chain and charge, and their gauges

void Player::PowerStep() {
  GameWorld& world = game_.gameWorld;
  // Every ten kills make one power level; Trance spends them instead.
  if (world.killCount > 9 && !trance) {
    world.killCount = 0;
    if (power < 10) ++power;
  }
  if (!body.alive) return;
  const KeySound& ks = game_.keySound;
  // Each power level buys stepFrames of Trance: 80 for play style 0, 50 otherwise. Trance ends
  // only when a step runs out at power 0, so from power 10 it lasts 11 steps, 550 frames at 50.
  const int32_t stepFrames = playStyle == 0 ? 80 : 50;
  // This is the bomb button too; BombStep has already run this frame.
  if ((ks.KeyHeld(DIK_C) || ks.JoyHeld(1)) && !trance && power == 10) {
    trance = 1;
    gaugeRects[3] = MakeRect(20, 75, 35, 90);
    tranceTimer = stepFrames;
    game_.keySound.PlaySound(Trance);
    ComputeMoveTable();
  }
  if (trance) {
    if (--tranceTimer < 1) {
      if (power < 1) {
        // Ending Trance empties the swords, so SlashStep's exhaustion follows.
        trance = 0;
        gaugeRects[3] = MakeRect(0, 75, 15, 90);
        world.killCount = 0;
        ComputeMoveTable();
        slashEnergy = 0;
      } else {
        --power;
        tranceTimer = stepFrames;
      }
    }
  }
}

// While above 0 the gauge drains 0.9 per frame. At 0 or below, the chain pays chain squared times
// 50 (a chain of 12 adds 7200), then is cleared. This runs on every empty frame and adds nothing
// once chain is 0.
void Player::ChainGaugeStep() {
  if (chainGauge > 0) {
    chainGauge -= 0.9f;
    return;
  }
  // The gauge ran dry: the chain is cashed in.
  SidePanel& panel = game_.sidePanel;
  game_.resultScene.score += panel.chain * panel.chain * 50;
  if (panel.bestChain < panel.chain) panel.bestChain = panel.chain;
  panel.chainTotal += panel.chain;
  panel.chain = 0;
  chainGauge = 0;
}

void Player::ChargeStep() {
  const KeySound& ks = game_.keySound;
  // Charging starts only from full energy, below power 10 and outside Trance. While charging, cuts
  // and refill stop in SlashStep.
  if (power < 10 && !trance && slashEnergy >= 120 && (ks.KeyHeld(DIK_A) || ks.JoyHeld(6))) charging = 1;
  if (charging) {
    // Each frame trades 3 energy for one kill toward power. From 120 that is 40 frames and 40
    // kills, four power levels if nothing else adds kills. Energy ends at exactly 0, so SlashStep
    // then starts exhaustion.
    if (slashEnergy < 3) {
      charging = 0;
    } else {
      slashEnergy -= 3;
      game_.gameWorld.killCount += 1;
    }
  }
}

void Player::DrawHud() {
  // Power gauge and its pips.
  DrawSprite(game_, gaugeTexture, gaugeRects[1], gaugePos, Fade(150));
  DrawSprite(game_, gaugeTexture, gaugeRects[2], gaugePos, Fade(100));
  DrawSprite(game_, gaugeTexture, gaugeRects[0], gaugePos);
  for (int k = 0; k < power && k < 10; ++k) DrawSprite(game_, gaugeTexture, gaugeRects[3], pipPos[k]);
  // Chain gauge.
  const int32_t w = static_cast<int32_t>(chainGauge);
  DrawSprite(game_, game_.resultScene.scoreTexture, MakeRect(0, 80, 90, 95), Vector2(122, 10));
  DrawSprite(game_, gaugeTexture, MakeRect(0, 100, 101, 110), Vector2(220, 20));
  DrawSprite(game_, gaugeTexture, MakeRect(0, 110, w, 120), Vector2(220, 15), Fade(100));
  DrawSprite(game_, gaugeTexture, MakeRect(0, 90, w, 100), Vector2(220, 15));
  // Slash energy bar.
  const Texture side = game_.sidePanel.sideTexture;
  // Energy 120 shows 172 pixels of the 190-pixel bar, and empty energy still shows 52. t picks the
  // bar's row by ship.
  const int32_t e = static_cast<int32_t>(slashEnergy + 52.0f);
  const int32_t t = shipType == 0 ? 160 : 130;
  DrawSprite(game_, side, MakeRect(0, 130, 190, 160), Vector2(135, 455), Fade(55));
  DrawSprite(game_, side, MakeRect(0, 100, 190, 130), Vector2(135, 455));
  DrawSprite(game_, side, MakeRect(0, t, e, t + 30), Vector2(135, 454));
}

int32_t Player::ShotsInFlight() const {
  int32_t n = 0;
  for (const auto& volley : shotsA)
    for (const auto& s : volley) n += s.active;
  for (const auto& volley : shotsB)
    for (const auto& s : volley) n += s.active;
  return n;
}
