#pragma once
// Stand-ins for the platform: textures that "load" every path, sound that accepts every file.
#include <initializer_list>
#include <string>
#include <vector>

#include "KeySound.h"
#include "app/Game.h"
#include "app/Graphics.h"

struct FakeTextures : TextureLoader {
  std::vector<std::string> loaded;  // every path asked for, in order
  std::vector<int32_t> released;
  std::vector<std::string> missing;  // paths that fail to load
  int32_t Load(const std::string& path, TextureKind) override {
    loaded.push_back(path);
    for (const auto& m : missing)
      if (m == path) return 0;
    return static_cast<int32_t>(loaded.size());
  }
  void Release(int32_t id) override { released.push_back(id); }
};

struct FakeSound : SoundBackend {
  int32_t device = 0;
  std::vector<std::string> missing;
  int32_t OpenDevice() override { return device; }
  bool LoadSound(SoundId, const std::string& path) override {
    for (const auto& m : missing)
      if (m == path) return false;
    return true;
  }
};

// Holds exactly these keys for the following frames.
inline void Hold(Game& game, std::initializer_list<uint8_t> keys) {
  game.input = InputSnapshot{};
  for (uint8_t k : keys) game.input.keys[k] = 0x80;
}

// Starts stage n with its shortcut (left Control + digit) for one frame, then lets go.
inline void StartStage(Game& game, int n) {
  Hold(game, {DIK_LCONTROL, static_cast<uint8_t>(DIK_1 + n - 1)});
  game.RunFrame();
  Hold(game, {});
}

// How often sound `id` was started in the last frame's commands.
inline int Plays(const Game& game, SoundId id) {
  int n = 0;
  for (const SoundCommand& c : game.out.sounds) n += (c.op == SoundCommand::Play && c.sound == id) ? 1 : 0;
  return n;
}

// How many of the last frame's draws used `texture`.
inline int DrawsOf(const Game& game, int32_t texture) {
  int n = 0;
  for (const DrawCmd& d : game.out.draws) n += d.texture == texture ? 1 : 0;
  return n;
}
