#pragma once
// Stand-ins for the platform in benchmarks: every picture and sound "loads", nothing is drawn or heard.
#include <string>

#include "app/Game.h"

struct CountingTextures : TextureLoader {
  int32_t next = 0;
  int32_t Load(const std::string&, TextureKind) override { return ++next; }
  void Release(int32_t) override {}
};

struct SilentSound : SoundBackend {
  int32_t OpenDevice() override { return 0; }
  bool LoadSound(SoundId, const std::string&) override { return true; }
};
