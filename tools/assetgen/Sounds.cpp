// Writes the game's music and effects under OUT/Sound/.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "AssetGen.h"
#include "MusicScore.h"
#include "SoundEffects.h"
#include "WavFile.h"

// Creates OUT/Sound, then writes each music piece as a .mid file and each effect as a .wav file.
// Returns false if the folder cannot be made, if composing throws, or if any file fails to write.
bool WriteSounds(const std::string& outDir) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::path(outDir) / "Sound";
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "assetgen: cannot create %s: %s\n", dir.string().c_str(), ec.message().c_str());
    return false;
  }
  bool ok = true;
  // A failed write is reported and recorded in ok, but the remaining files are still written.
  auto write = [&](const std::string& file, const std::vector<uint8_t>& bytes) {
    if (!snd::WriteFileBytes((dir / file).string(), bytes)) {
      std::fprintf(stderr, "assetgen: cannot write %s\n", (dir / file).string().c_str());
      ok = false;
    }
  };
  // An exception while composing returns false before any effect is written.
  try {
    for (const snd::MusicPiece& piece : snd::ComposeMusic()) write(piece.id + ".mid", piece.smf);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "assetgen: music: %s\n", e.what());
    return false;
  }
  for (const snd::Effect& fx : snd::MakeEffects()) write(fx.id + ".wav", snd::EncodeWav(fx.samples, snd::kEffectRate));
  return ok;
}
