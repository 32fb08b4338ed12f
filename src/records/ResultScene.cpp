/*
 * Keeps the score panel with its pause curtains and runs the stage-result tally, which adds bomb,
 * life and chain bonuses before the next stage or the ranking. DrawScore draws the score each
 * frame and then calls HandlePause. RunTally waits for the ship to leave the top of the screen,
 * computes the bonuses once, then calls TallyStep once per frame until FinishTally ends it. During
 * the tally, score holds the total before the bonus being counted while shownScore runs ahead of
 * it, so their difference is the amount counted so far.
 */
#include "records/ResultScene.h"

#include "app/Game.h"
#include "records/Digits.h"

void ResultScene::Load() {
  LoadSpriteTexture(game_, "Gra/Score.bmp", scoreTexture);
  LoadSpriteTexture(game_, "Gra/Result.bmp", resultTexture);
  paused = 0;
  pauseKeyDelay = 0;
  curtainLeft = curtainRight = 0;
  titleRect = MakeRect(0, 0, 420, 60);
  bombLabelRect = MakeRect(0, 60, 350, 130);
  lifeLabelRect = MakeRect(0, 130, 350, 200);
  chainLabelRect = MakeRect(0, 200, 350, 270);
  totalFrameRect = MakeRect(0, 270, 420, 370);
  totalLabelRect = MakeRect(350, 60, 480, 90);
  stripRect = MakeRect(0, 430, 400, 460);
  score = 0;
  // Reset runs after score is zeroed, so shownScore starts at 0 as well.
  Reset();
}

void ResultScene::Reset() {
  tallyActive = 0;
  alphaTitle = alphaBomb = alphaLife = alphaChain = alphaTotalFrame = alphaTotal = 0;
  // FinishTally relies on this copy to keep the final total on the panel once the tally is over.
  shownScore = score;
  bombDone = lifeDone = chainDone = 0;
  // Each strip moves 5 per frame until the left one reaches 120: 80 frames, in which the right one
  // comes from 520 to 120.
  stripLeftX = -280;
  stripRightX = 520;
  holdTimer = 100;
  scorePlusTimer = 0;
}

void ResultScene::Release() {
  ReleaseTexture(game_, scoreTexture);
  ReleaseTexture(game_, resultTexture);
}

void ResultScene::CatchUpScore() {
  // Moves by 50 per call and stops once it has reached or passed score.
  if (shownScore < score) shownScore += 50;
}

// ---- score panel and pause ----

void ResultScene::DrawScore() {
  DrawSprite(game_, scoreTexture, MakeRect(0, 0, 80, 50), Vector2(337, -10));
  DrawSprite(game_, scoreTexture, MakeRect(0, 100, 150, 130), Vector2(377, 7));
  DrawEightDigits(game_, scoreTexture, MakeRect(0, 50, 16, 66), shownScore, 410, 10, 11, kWhite);
  HandlePause();
}

void ResultScene::HandlePause() {
  if (game_.readyScene.active) {
    // A stage can start while paused: by a shortcut key, or by one Return in the frame the tally
    // starts (the pause key is read just before the tally takes over, and the tally runs on behind
    // the curtains into the next stage). It would stay frozen behind its banner, which refuses the
    // pause key: a new stage always starts unpaused.
    if (paused) {
      paused = 0;
      curtainLeft = curtainRight = 0;
    }
    return;
  }
  if (tallyActive) return;
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  ks.PollJoystick();
  // A held key toggles again after the delay: pressed on frame 0 sets 20, frames 1 to 20 count
  // down to 0, and frame 21 toggles again if it is still held. Once released, the delay settles at
  // -1, so the next press acts at once.
  if ((ks.KeyHeld(DIK_RETURN) || ks.JoyHeld(8)) && pauseKeyDelay <= 0) {
    if (paused) {
      paused = 0;
      curtainLeft = curtainRight = 0;
    } else {
      paused = 1;
    }
    pauseKeyDelay = 20;
  } else if (pauseKeyDelay >= 0) {
    pauseKeyDelay -= 1;
  }
  if (!paused) return;
  // The curtains grow 10 per frame and close after 20 frames.
  if (curtainLeft < 200) curtainLeft += 10;
  if (curtainRight < 200) curtainRight += 10;
  const RECT pixel = MakeRect(0, 160, 1, 161);
  const uint32_t curtain = ARGB(200, 255, 255, 255);
  const Vector2 left(static_cast<float>(curtainLeft), 480);
  const Vector2 right(static_cast<float>(curtainRight), 480);
  // The one-pixel cell is stretched curtainLeft wide and 480 high from x = 120, and the right one
  // ends at x = 520, so at 200 each they meet at x = 320.
  DrawSprite(game_, scoreTexture, pixel, &left, nullptr, 0.0f, Vector2(120, 0), curtain);
  DrawSprite(game_, scoreTexture, pixel, &right, nullptr, 0.0f, Vector2(static_cast<float>(520 - curtainRight), 0),
             curtain);
  DrawSprite(game_, scoreTexture, MakeRect(0, 140, 90, 156), Vector2(280, 230));
  DrawSprite(game_, scoreTexture, MakeRect(0, 168, 200, 186), Vector2(220, 252));  // how to resume
}

// ---- the tally ----

void ResultScene::RunTally() {
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  ks.PollJoystick();
  // The tally starts on the first frame the ship's y is below -200; tallyActive then stops the
  // bonuses from being computed again.
  if (game_.player.body.pos.y < -200.0f && !tallyActive) {
    tallyActive = 1;
    ComputeBonuses();
    ks.musicVolume = 100;
    ks.ApplyMusicVolume();
    ks.StopChannel(MusicChannel);
    ks.PlayMusic(bResult);
  }
  if (!tallyActive) return;
  TallyStep();
  // On the frame TallyStep finishes the tally, tallyActive is already 0 and TallyStep draws that
  // frame's strips itself.
  if (tallyActive) DrawTally();
}

void ResultScene::ComputeBonuses() {
  const Player& player = game_.player;
  baseScore = shownScore = score;
  // For example, 3 bombs give (2*3-1)*10000 = 50000, 2 lives give 30000, and a chain total of 120
  // gives 24000.
  bombBonus = player.bombs < 1 ? 0 : (2 * player.bombs - 1) * 10000;
  lifeBonus = player.lives * 15000;
  chainBonus = game_.sidePanel.chainTotal * 200;
}

void ResultScene::CountSound() {
  // Every fourth step sounds.
  if (scorePlusTimer < 1) {
    game_.keySound.PlaySound(ScorePlus);
    scorePlusTimer += 3;
  } else {
    scorePlusTimer -= 1;
  }
}

void ResultScene::TallyStep() {
  KeySound& ks = game_.keySound;
  // The strips slide in from both sides and meet over the play field.
  if (stripLeftX < 120) {
    stripLeftX += 5;
    stripRightX -= 5;
    return;
  }
  // Skip: every value final at once, straight to the hold.
  if ((ks.KeyHeld(DIK_Z) || ks.JoyHeld(1)) && !chainDone) {
    // With every alpha at 255 and every flag set, the following frames pass all fade and count
    // branches and go straight to the hold.
    alphaTitle = alphaBomb = alphaLife = alphaChain = alphaTotalFrame = alphaTotal = 255;
    shownScore = baseScore + bombBonus + lifeBonus + chainBonus;
    score = shownScore;
    bombDone = lifeDone = chainDone = 1;
    return;
  }
  // Each fade adds 5 from 0 and stops at 255 after 51 frames; the title, total frame and total
  // rise together.
  if (alphaTitle < 253 && !bombDone) {
    alphaTitle += 5;
    alphaTotalFrame += 5;
    alphaTotal += 5;
  } else if (alphaBomb < 253 && !bombDone) {
    alphaBomb += 5;
  } else if (shownScore - score < bombBonus && !bombDone) {
    shownScore += 1000;
    CountSound();
  } else if (alphaLife < 253 && !lifeDone) {
    // The first frame after the bomb count closes it: score catches up with shownScore, so the
    // life count measures from a difference of zero.
    if (!bombDone) {
      ks.PlaySound(ResultChange);
      bombDone = 1;
      score = shownScore;
    }
    alphaLife += 5;
  } else if (shownScore - score < lifeBonus && !lifeDone) {
    shownScore += 1000;
    CountSound();
  } else if (alphaChain < 253 && !chainDone) {
    if (!lifeDone) {
      ks.PlaySound(ResultChange);
      lifeDone = 1;
      score = shownScore;
    }
    alphaChain += 5;
  } else if (shownScore - score < chainBonus && !chainDone) {
    shownScore += 200;
    CountSound();
  } else if (holdTimer < 1) {
    if (!chainDone) {
      chainDone = 1;
      ks.PlaySound(ResultChange);
    }
    alphaTitle -= 3;
    alphaBomb -= 3;
    alphaLife -= 3;
    alphaChain -= 3;
    alphaTotalFrame -= 3;
    alphaTotal -= 3;
    if (alphaTitle < 3) {
      // DrawTally is not called on this last frame, so the strips are drawn here.
      DrawStrips();
      FinishTally();
    }
  } else {
    holdTimer -= 1;
  }
}

void ResultScene::DrawStrips() {
  for (int j = 0; j < 8; ++j) {
    // Eight strips 60 apart on each side, with the right set offset by 30, span the 480-pixel
    // height.
    DrawSprite(game_, resultTexture, stripRect, Vector2(static_cast<float>(stripLeftX), static_cast<float>(60 * j)));
    DrawSprite(game_, resultTexture, stripRect,
               Vector2(static_cast<float>(stripRightX), static_cast<float>(30 + 60 * j)));
  }
}

void ResultScene::DrawTally() {
  const Player& player = game_.player;
  SidePanel& panel = game_.sidePanel;
  auto fade = [](int32_t alpha) { return ARGB(static_cast<uint32_t>(alpha), 255, 255, 255); };
  const RECT largeZero = MakeRect(0, 370, 40, 400);
  const RECT smallZero = MakeRect(0, 400, 20, 430);

  DrawStrips();
  DrawSprite(game_, resultTexture, titleRect, Vector2(110, 30), fade(alphaTitle));
  DrawSprite(game_, resultTexture, totalLabelRect, Vector2(255, 330), fade(alphaTotal));
  DrawSprite(game_, resultTexture, totalFrameRect, Vector2(115, 360), fade(alphaTotalFrame));
  DrawEightDigits(game_, resultTexture, largeZero, shownScore, 175, 35, 400, fade(alphaTotal));

  DrawSprite(game_, resultTexture, bombLabelRect, Vector2(145, 100), fade(alphaBomb));
  DrawSprite(game_, panel.sideTexture, panel.SmallDigit(player.bombs), Vector2(200, 100), fade(alphaBomb));
  DrawEightDigits(game_, resultTexture, smallZero, bombBonus, 310, 20, 115, fade(alphaBomb));

  DrawSprite(game_, resultTexture, lifeLabelRect, Vector2(145, 170), fade(alphaLife));
  DrawSprite(game_, panel.sideTexture, panel.SmallDigit(player.lives), Vector2(200, 170), fade(alphaLife));
  DrawSprite(game_, panel.sideTexture, panel.ShipIcon(player.shipType), Vector2(145, 170), fade(alphaLife));
  DrawEightDigits(game_, resultTexture, smallZero, lifeBonus, 310, 20, 185, fade(alphaLife));

  DrawSprite(game_, resultTexture, chainLabelRect, Vector2(145, 240), fade(alphaChain));
  panel.DrawNumber(180, 250, alphaChain, panel.chainTotal);
  DrawEightDigits(game_, resultTexture, smallZero, chainBonus, 310, 20, 255, fade(alphaChain));
}

void ResultScene::FinishTally() {
  KeySound& ks = game_.keySound;
  StageDirector& director = game_.stageDirector;
  // score must take the total before Reset, because Reset copies score into shownScore.
  score = shownScore;
  Reset();
  ks.StopChannel(MusicChannel);
  static constexpr SoundId kStageMusic[5] = {b01, b02, b03, b04, b05};
  // Stages 1 to 4 go on to the next one with its music: stage 2 becomes 3 and plays
  // kStageMusic[2], b03. Any other stage counts as the last and goes to the ranking with allClear
  // set. stageSetup.Run follows in both cases.
  if (director.stage >= 1 && director.stage <= 4) {
    director.stage += 1;
    ks.PlayMusic(kStageMusic[director.stage - 1]);
  } else {
    game_.rankingScene.allClear = 1;
    game_.rankingScene.EnterRanking();
  }
  game_.stageSetup.Run();
}
