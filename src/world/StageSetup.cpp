/*
 * Resets the ready banner, warning, director and ship for the current stage, puts the ship at y
 * 400, then loads that stage's two backgrounds, such as Gra/haikei3_1.bmp and Gra/haikei3_2.bmp
 * for stage 3.
 */
#include "world/StageSetup.h"

#include <cstdio>

#include "app/Game.h"

void StageSetup::Run() {
  StageDirector& director = game_.stageDirector;
  game_.readyScene.Reset();
  director.ResetWarning();
  director.Reset();
  game_.player.Reset();
  game_.player.clearState = 0;
  game_.player.body.pos.y = 400;
  char path[2][32];
  std::snprintf(path[0], sizeof path[0], "Gra/haikei%d_1.bmp", static_cast<int>(director.stage));
  std::snprintf(path[1], sizeof path[1], "Gra/haikei%d_2.bmp", static_cast<int>(director.stage));
  LoadOpaqueTexture(game_, path[0], director.layerTextures[0]);
  LoadOpaqueTexture(game_, path[1], director.layerTextures[1]);
}
