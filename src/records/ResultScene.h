#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;

// Score, pause and the stage-result tally.
class ResultScene {
 public:
  explicit ResultScene(Game& game) : game_(game) {}

  int32_t curtainLeft = 0, curtainRight = 0;  // widths of the pause curtains, 0 to 200
  RECT titleRect{}, bombLabelRect{}, lifeLabelRect{}, chainLabelRect{};
  RECT totalFrameRect{}, totalLabelRect{}, stripRect{};
  int32_t stripLeftX = -280, stripRightX = 520;  // the two sets of backdrop strips
  int32_t alphaTitle = 0, alphaBomb = 0, alphaLife = 0, alphaChain = 0, alphaTotalFrame = 0, alphaTotal = 0;
  int32_t bombBonus = 0, lifeBonus = 0, chainBonus = 0;
  uint8_t bombDone = 0, lifeDone = 0, chainDone = 0;
  int32_t holdTimer = 100;
  int32_t baseScore = 0;  // the score when the tally began
  int32_t score = 0;
  int32_t shownScore = 0;  // the score on screen, catching up with score
  Texture scoreTexture, resultTexture;
  uint8_t paused = 0;
  int32_t pauseKeyDelay = 0;
  uint8_t tallyActive = 0;
  int32_t scorePlusTimer = 0;

  void Load();
  void Reset();
  void Release();
  void CatchUpScore();
  // The score panel, then the pause key and curtains.
  void DrawScore();
  void HandlePause();
  // The stage-result tally: starts once the ship has left the top of the screen after a boss.
  void RunTally();
  // The end of the tally: the next stage, or the ranking after the last one.
  void FinishTally();

 private:
  void ComputeBonuses();
  void TallyStep();
  void CountSound();
  void DrawStrips();
  void DrawTally();
  Game& game_;
};
