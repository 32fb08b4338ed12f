#pragma once
// A stage in play with the banner gone and the ship in the middle of the field.
#include <gtest/gtest.h>

#include <initializer_list>

#include "TestFakes.h"
#include "app/Game.h"

struct WeaponsFixture : ::testing::Test {
  FakeTextures textures;
  FakeSound sound;
  Game game{&textures};
  Player& player = game.player;
  FirePatterns& fire = game.firePatterns;
  SidePanel& panel = game.sidePanel;
  int32_t& score = game.resultScene.score;
  int32_t& kills = game.gameWorld.killCount;

  void SetUp() override {
    game.keySound.InitKeyboard(true);
    game.keySound.InitSound(&sound);
    game.Load();
    StartStage(game, 1);
    game.readyScene.active = 0;
    player.body.pos = Vector2(300, 400);
    score = 0;
    kills = 0;
  }
  // Holds exactly these keys, as this frame's polled state.
  void Press(std::initializer_list<uint8_t> keys) {
    Hold(game, keys);
    game.keySound.PollKeyboard();
    game.out.sounds.clear();
    game.out.draws.clear();
  }
  // One player update and shot step with these keys held, as the world runs them.
  void Frame(std::initializer_list<uint8_t> keys) {
    Press(keys);
    player.Update();
    player.UpdateShots();
  }
};
