#pragma once
// A scratch folder per test, the raw bytes of the files in it, and a disk that takes no more bytes.
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ScratchDir.h"
#include "TestFakes.h"
#include "app/Game.h"

inline std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// While it lives no file may grow, as on a full disk: a write past a file's end fails (with the
// signal that would end the process ignored) instead of landing.
class NoFileGrows {
 public:
  NoFileGrows() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    rlimit none = before_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~NoFileGrows() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }
  NoFileGrows(const NoFileGrows&) = delete;
  NoFileGrows& operator=(const NoFileGrows&) = delete;

 private:
  void (*handler_)(int);
  rlimit before_{};
};

inline void PutLe32(std::vector<uint8_t>& bytes, size_t offset, int32_t v) {
  const uint32_t u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

// One ranking entry as the save file lays it out.
struct Entry {
  int32_t name[3];
  int32_t score, chainTotal, bestChain, styleFlag, shipFlag;
};

inline std::vector<uint8_t> TableBytes(const Entry (&entries)[5]) {
  std::vector<uint8_t> bytes(160, 0);
  for (size_t i = 0; i < 5; ++i) {
    const Entry& e = entries[i];
    const int32_t fields[8] = {e.name[0], e.name[1], e.name[2], e.score, e.chainTotal, e.bestChain, e.styleFlag,
                               e.shipFlag};
    for (size_t f = 0; f < 8; ++f) PutLe32(bytes, 32 * i + 4 * f, fields[f]);
  }
  return bytes;
}

// A loaded game with keyboard and sound, whose ranking lives in a scratch folder.
struct RecordsFixtureBase {
  FakeTextures textures;
  FakeSound sound;
  ScratchDir dir;
  Game game{&textures};
  std::string savePath = dir.File("Save.sav");

  void LoadGame() {
    game.rankingScene.saveFile.path = savePath;
    game.keySound.InitKeyboard(true);
    game.keySound.InitSound(&sound);
    game.Load();
  }
  // Runs frames holding `keys` (none by default).
  void Frames(int frames, std::initializer_list<uint8_t> keys = {}) {
    Hold(game, keys);
    for (int i = 0; i < frames; ++i) game.RunFrame();
  }
  int Plays(SoundId id) const { return ::Plays(game, id); }
  // The last frame's draws of `texture` with cell `src`.
  std::vector<DrawCmd> Draws(const Texture& texture, const RECT& src) const {
    std::vector<DrawCmd> found;
    for (const DrawCmd& d : game.out.draws)
      if (d.texture == texture.id && d.src == src) found.push_back(d);
    return found;
  }
};
