#include "platform/SdlAudio.h"

#include <SDL.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/DataPaths.h"

namespace {
// Headroom of the mix: the loudest piece with a storm of explosions, bombs, slashes and shots on
// top stays below full scale (bench/mix-peak measures it). Music and effects come down alike, so
// their balance is kept. FluidSynth takes the music volume as its gain (128: a gain of 1.0), so the
// music is quieter before it is turned into samples and cannot clip inside the synthesiser either.
constexpr double kMixLevelDb = -10.0;
double MixLevel() { return std::pow(10.0, kMixLevelDb / 20.0); }
}  // namespace

SdlAudio::~SdlAudio() { Close(); }

bool LooksLikeMidi(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char head[14] = {};
  const size_t n = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  // "MThd", a header of 6 bytes, then at least one track.
  return n == sizeof head && std::memcmp(head, "MThd", 4) == 0 && head[7] == 6 && (head[10] | head[11]) != 0;
}

int SdlAudio::FullLevel() { return static_cast<int>(std::lround(MixLevel() * MIX_MAX_VOLUME)); }

double SdlAudio::PlayerGain(int v) {
  if (v <= 0) return 0.0;
  if (v >= 10) return 1.0;
  return std::pow(10.0, -3.0 * (10 - v) / 20.0);
}

int SdlAudio::MixerEffectsVolume(int v) {
  if (v <= 0) return 0;
  // The quietest steps stay audible.
  return std::max(1, static_cast<int>(std::lround(MixLevel() * MIX_MAX_VOLUME * PlayerGain(v))));
}

void SdlAudio::SetVolumes(int music, int effects) {
  playerMusic_ = std::clamp(music, 0, 10);
  playerEffects_ = std::clamp(effects, 0, 10);
  if (!open_) return;
  Mix_Volume(-1, MixerEffectsVolume(playerEffects_));
  Mix_VolumeMusic(MixerMusicVolume(gameMusicVolume_, playerMusic_));
}

int32_t SdlAudio::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "vortella: no sound device (%s): the game runs silently\n", SDL_GetError());
    return -1;
  }
  Mix_Init(MIX_INIT_MID);
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    std::fprintf(stderr, "vortella: cannot open the sound device (%s): the game runs silently\n", Mix_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return -1;
  }
  Mix_AllocateChannels(kChannelCount);
  Mix_Volume(-1, MixerEffectsVolume(playerEffects_));
  gameMusicVolume_ = 100;  // the game's music volume starts at full
  open_ = true;
  // Nobody hears the dummy device (headless runs): the music is not synthesized there.
  const char* driver = SDL_GetCurrentAudioDriver();
  heard_ = !driver || std::strcmp(driver, "dummy") != 0;
  return 0;
}

bool SdlAudio::LoadSound(SoundId id, const std::string& name) {
  const std::string path = folder_ + name;
  struct stat st;
  if (stat(path.c_str(), &st) != 0) {
    if (stat((folder_ + "Sound").c_str(), &st) != 0) {
      const std::string where = FolderForMessage(folder_);
      if (!warnedNoData_)
        std::fprintf(stderr, "vortella: there is no Sound folder in %s: the game runs silently\n", where.c_str());
      warnedNoData_ = true;
    } else {
      std::fprintf(stderr, "vortella: cannot find %s: that sound is left out\n", path.c_str());
    }
    return false;
  }
  paths_[id] = path;
  if (!open_) return true;  // silent, but the game goes on as if it played
  if (id < kMusicCount) {
    // Music is loaded afresh at each start (a halted piece replayed would play once too often);
    // loading one starts a whole synthesizer, so here the file is only checked to be MIDI.
    if (!LooksLikeMidi(path)) {
      std::fprintf(stderr, "vortella: cannot read %s (not a MIDI file): that piece is left out\n", path.c_str());
      return false;
    }
    return true;
  }
  chunks_[id] = Mix_LoadWAV(path.c_str());
  if (!chunks_[id]) {
    std::fprintf(stderr, "vortella: cannot read %s (%s): that effect is left out\n", path.c_str(), Mix_GetError());
    return false;
  }
  return true;
}

int SdlAudio::MixerMusicVolume(int32_t v, int playerVolume) {
  const double gain = std::pow(10.0, (static_cast<double>(v) - 100.0) / 2000.0) * PlayerGain(playerVolume);
  const int level = static_cast<int>(std::lround(gain * MixLevel() * MIX_MAX_VOLUME));
  return level < 0 ? 0 : (level > FullLevel() ? FullLevel() : level);
}

void SdlAudio::PlayMusic(SoundId id, bool loop) {
  Mix_HaltMusic();
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  if (!heard_) return;
  music_ = Mix_LoadMUS(paths_[id].c_str());
  if (!music_) return;
  Mix_VolumeMusic(MixerMusicVolume(gameMusicVolume_, playerMusic_));
  Mix_PlayMusic(music_, loop ? -1 : 1);
}

void SdlAudio::Execute(const std::vector<SoundCommand>& commands) {
  if (!open_) return;
  for (const SoundCommand& c : commands) {
    switch (c.op) {
      case SoundCommand::Play:
        if (c.channel == MusicChannel) PlayMusic(c.sound, c.loop);
        else if (chunks_[c.sound]) Mix_PlayChannel(c.channel, chunks_[c.sound], c.loop ? -1 : 0);
        break;
      case SoundCommand::Stop:
        if (c.channel == MusicChannel) Mix_HaltMusic();
        else Mix_HaltChannel(c.channel);
        break;
      case SoundCommand::MusicVolume:
        gameMusicVolume_ = c.value;
        Mix_VolumeMusic(MixerMusicVolume(gameMusicVolume_, playerMusic_));
        break;
    }
  }
}

void SdlAudio::Close() {
  if (!open_) return;
  Mix_HaltMusic();
  Mix_HaltChannel(-1);
  if (music_) Mix_FreeMusic(music_);
  music_ = nullptr;
  for (Mix_Chunk*& c : chunks_) {
    if (c) Mix_FreeChunk(c);
    c = nullptr;
  }
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}
