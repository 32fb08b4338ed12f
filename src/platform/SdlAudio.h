#pragma once
// The six sound channels on SDL_mixer: the music stream and five effect channels.
#include <SDL_mixer.h>

#include <array>
#include <string>
#include <vector>

#include "KeySound.h"

// Whether the file starts as a Standard MIDI File with at least one track.
bool LooksLikeMidi(const std::string& path);

class SdlAudio : public SoundBackend {
 public:
  ~SdlAudio() override;
  int32_t OpenDevice() override;
  // The folder the game's sound names are relative to: "" for the working directory, or ending in '/'.
  void SetDataFolder(const std::string& folder) { folder_ = folder; }
  bool LoadSound(SoundId id, const std::string& name) override;
  // Carries out one frame's sound requests, in order.
  void Execute(const std::vector<SoundCommand>& commands);
  void Close();
  bool DeviceOpen() const { return open_; }

  // The player's volumes, 0 (silent) to 10 (as designed): music on top of the game's own music volume.
  void SetVolumes(int music, int effects);

  // Music volume in hundredths of a decibel as the mixer's 0..128 scale (100 is full volume), with
  // the player's music volume on top.
  static int MixerMusicVolume(int32_t hundredthsOfDecibel, int playerVolume = 10);
  // The mixer volume of music at full volume and of every effect channel.
  static int FullLevel();
  // The effect channels' mixer volume at a player's effects volume.
  static int MixerEffectsVolume(int playerVolume);
  // A player's volume step as a gain: 10 is 1, each step down 3 dB, 0 silent.
  static double PlayerGain(int playerVolume);

 private:
  void PlayMusic(SoundId id, bool loop);
  bool open_ = false;
  bool warnedNoData_ = false;
  bool heard_ = true;  // false on the dummy device
  std::string folder_;
  std::array<std::string, kSoundCount> paths_;
  std::array<Mix_Chunk*, kSoundCount> chunks_{};
  Mix_Music* music_ = nullptr;
  int32_t gameMusicVolume_ = 100;  // the game's latest music volume, in hundredths of a decibel
  int playerMusic_ = 10, playerEffects_ = 10;
};
