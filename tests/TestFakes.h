#pragma once
// Stand-ins for the platform: textures that "load" every path, sound that accepts every file.
#include <string>
#include <vector>

#include "KeySound.h"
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
