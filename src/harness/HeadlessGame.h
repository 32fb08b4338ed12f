#pragma once
// A game with no window and no sound, set up as a headless run sets it up (keyboard, a centred
// controller always plugged in): every picture and sound "loads", nothing is drawn or heard.
#include <string>

#include "app/Game.h"

struct NullTextures : TextureLoader {
  int32_t next = 0;
  int32_t Load(const std::string&, TextureKind) override { return ++next; }
  void Release(int32_t) override {}
};

struct NullSound : SoundBackend {
  int32_t OpenDevice() override { return 0; }
  bool LoadSound(SoundId, const std::string&) override { return true; }
};

struct HeadlessGame {
  NullTextures textures;
  NullSound sound;
  Game game{&textures};

  HeadlessGame() {
    game.keySound.InitKeyboard(true);
    game.keySound.InitJoystick(1);
    game.keySound.InitSound(&sound);
    game.Load();
  }
};
