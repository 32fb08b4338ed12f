/*
 * Runs the scene state machine. It loads and releases the scene objects in a fixed order, applies
 * the Control shortcuts at the start of each frame, then runs the current scene's work. During
 * play it runs the updates, which stop once the game is paused or the continue prompt is shown,
 * and then the draws, back to front. ResetToTitle puts every scene back to its starting state.
 */
#include "app/SceneManager.h"

#include "app/Game.h"

bool SceneManager::LoadAll() {
  Game& g = game_;
  g.titleScene.Load();
  g.stageDirector.Load();
  g.gameWorld.Load();
  g.blastRing.Load();
  g.lockMarker.Load();
  g.burstEffects.Load();
  g.selectScene.Load();
  g.resultScene.Load();
  g.sidePanel.Load();
  g.readyScene.Load();
  g.rankingScene.Load();
  g.staffRollScene.Load();
  // DrawSprite records nothing while sprite is false, so any draw before LoadAll or after Release
  // is dropped.
  sprite = true;
  return sprite;
}

void SceneManager::Release() {
  Game& g = game_;
  g.titleScene.Release();
  g.stageDirector.Release();
  g.gameWorld.Release();
  g.collider.Release();
  g.blastRing.Release();
  g.lockMarker.Release();
  g.burstEffects.Release();
  g.selectScene.Release();
  g.resultScene.Release();
  g.sidePanel.Release();
  g.stageSetup.Release();
  g.readyScene.Release();
  g.rankingScene.Release();
  g.staffRollScene.Release();
  sprite = false;
}

void SceneManager::ShortcutKeys() {
  KeySound& ks = game_.keySound;
  ks.PollKeyboard();
  // Every shortcut needs left Control held. Keys are read right after PollKeyboard, so they show
  // this frame's state.
  if (!ks.KeyHeld(DIK_LCONTROL)) return;
  if (ks.KeyHeld(DIK_S)) type = SceneType::Select;
  if (ks.KeyHeld(DIK_B)) {
    type = SceneType::Game;
    game_.stageDirector.screenCount = 74;
    game_.stageDirector.ResetWarning();
  }
  if (ks.KeyHeld(DIK_F)) type = SceneType::Game;
  // Ctrl+1 to Ctrl+5 set stage i+1 and rerun the stage setup. When several digits are held, each
  // runs in turn and the highest one's stage remains: 2 and 4 together leave stage 4.
  static constexpr uint8_t kDigits[5] = {DIK_1, DIK_2, DIK_3, DIK_4, DIK_5};
  for (int i = 0; i < 5; ++i) {
    if (!ks.KeyHeld(kDigits[i])) continue;
    type = SceneType::Game;
    game_.stageDirector.stage = i + 1;
    game_.stageSetup.Run();
  }
  // A game reached this way while the select screen faded out leaves it for good too.
  if (type == SceneType::Game) game_.selectScene.leaving = 0;
}

void SceneManager::Frame() {
  ShortcutKeys();
  switch (type) {
    case SceneType::Title: game_.titleScene.Frame(); break;
    case SceneType::Select: game_.selectScene.Frame(); break;
    case SceneType::Game: GameSteps(); break;
    case SceneType::Ranking: game_.rankingScene.RankingFrame(); break;
    case SceneType::NameEntry: game_.rankingScene.NameEntryFrame(); break;
    case SceneType::StaffRoll:
      game_.staffRollScene.Update();
      // Update can switch away from the staff roll, so Draw runs only while it is still the
      // current scene.
      if (type == SceneType::StaffRoll) game_.staffRollScene.Draw();
      break;
    default: break;  // 3 and anything else: only the cleared screen
  }
}

void SceneManager::GameSteps() {
  Game& g = game_;
  StageDirector& director = g.stageDirector;
  // Each update tests the flags afresh: when the director opens the continue prompt, the rest of
  // the frame's updates stand still (the ship stays in its last explosion picture).
  auto running = [&] { return !g.resultScene.paused && !director.continueShown; };
  if (running()) director.Update();
  if (running()) g.gameWorld.Update();
  if (running()) g.readyScene.Update();
  if (running()) g.resultScene.CatchUpScore();
  if (running()) g.sidePanel.Update();
  // The continue prompt updates even when the other updates were skipped, so while it is shown it
  // is the only update in this function that runs.
  if (director.continueShown) director.UpdateContinue();
  // An update can leave the game scene; if so, nothing of the stage is drawn this frame.
  if (type != SceneType::Game) return;
  // Each draw is added to the list after the ones before it and blends over them, so this order
  // runs from back to front: background, world, HUD, score, ready scene, warning.
  if (!director.continueShown) {
    director.DrawBackground();
    g.gameWorld.Draw();
    g.player.DrawHud();
    g.resultScene.DrawScore();
    g.readyScene.Draw();
    director.DrawWarning();
  } else {
    director.DrawContinue();
  }
  // The tally and the side panel draw last, over either the play view or the continue prompt, and
  // stop once the director reports game over.
  if (!director.gameOver) {
    g.resultScene.RunTally();
    g.sidePanel.Draw();
  }
}

// Stage and score are set before the resets, and stageSetup.Run comes after all of them. inputLock
// is set after titleScene.Reset, so the reset cannot overwrite it.
void SceneManager::ResetToTitle() {
  Game& g = game_;
  type = SceneType::Title;
  g.stageDirector.stage = 1;
  g.resultScene.score = 0;
  g.titleScene.Reset();
  // The world is loaded rather than reset; per Game.h, loading it re-initialises the actor roster.
  g.gameWorld.Load();
  g.selectScene.Reset();
  g.resultScene.Reset();
  g.readyScene.Reset();
  g.sidePanel.Reset();
  g.stageDirector.Reset();
  g.rankingScene.Reset();
  g.staffRollScene.Reset();
  g.stageSetup.Run();
  g.titleScene.inputLock = 15;
}
