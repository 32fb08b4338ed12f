#pragma once
// Input tables and sound channels, as the game sees them.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/KeyCodes.h"

// The controller record: six axes (-1000..1000), two sliders, four hat values and 32 buttons
// (a button is held when bit 7 of its byte is set). 80 bytes.
struct DIJOYSTATE {
  int32_t lX, lY, lZ;
  int32_t lRx, lRy, lRz;
  int32_t rglSlider[2];
  uint32_t rgdwPOV[4];
  uint8_t rgbButtons[32];
};
static_assert(sizeof(DIJOYSTATE) == 80, "the controller record is 80 bytes");

// What the keyboard and the controller hold at the moment of one frame.
struct InputSnapshot {
  std::array<uint8_t, 256> keys{};
  DIJOYSTATE joy{};
};

// The six channels. A channel plays one sound at a time: starting one replaces what it played.
enum Channel : int8_t { MusicChannel, BurstChannel, BeamChannel, SlashChannel, SpecialChannel, SystemChannel, kChannelCount };

// Sound ids are the file stems: 15 pieces of music, then 16 effects, in record order.
enum SoundId : int8_t {
  bTitle, bSelect, b01, b02, b03, b04, b05, bBoss1, bBoss2, bBoss3, bBoss4, bBoss5, bResult, bClear, bRanking,
  BurstS, BurstM, BurstL, Beam, Slash, Trance, LRKirikae, UDKirikae, Bom, T_Kirikae, T_Enter, Alerm, Canncel,
  ResultChange, ScorePlus, Menu,
  kSoundCount,
  kNoSound = -1,
};
constexpr int kMusicCount = 15;

struct SoundInfo {
  const char* id;    // the file stem
  const char* path;  // relative to the working directory
  Channel channel;
};
extern const SoundInfo kSounds[kSoundCount];
// The order in which the files are loaded at start-up.
extern const SoundId kSoundLoadOrder[kSoundCount];
// The id of a sound stem, or kNoSound.
SoundId SoundIdFromName(const std::string& stem);

// A request to the platform's mixer, appended in call order.
struct SoundCommand {
  enum Op : uint8_t {
    Play,         // start `sound` on `channel`, once or looped forever (`loop`)
    Stop,         // stop everything on `channel`
    MusicVolume,  // set the music channel's volume to `value` hundredths of a decibel
  };
  Op op;
  Channel channel;
  SoundId sound;
  bool loop;
  int32_t value;
};

// Loads the sound files and opens the device for the mixer. The platform supplies the real one.
class SoundBackend {
 public:
  virtual ~SoundBackend() = default;
  // Opens the output device: a non-negative code on success, a negative error code on failure.
  virtual int32_t OpenDevice() = 0;
  // Loads one file; false when it is missing or unreadable.
  virtual bool LoadSound(SoundId id, const std::string& path) = 0;
};

class KeySound {
 public:
  KeySound();

  // ---- input ----
  int32_t joystickPresent = 0;
  DIJOYSTATE joy{};
  int32_t active = 1;
  std::array<uint8_t, 256> keys{};
  bool font = false;
  bool keyboardDevice = false;
  bool keyboardAcquired = false;
  bool joystickDevice = false;
  bool joystickAcquired = false;
  // Where polls read from: the platform's (or the input script's) snapshot of this frame.
  const InputSnapshot* source = nullptr;

  int32_t InitKeyboard(bool keyboardAvailable);
  int32_t InitJoystick(int controllersFound);
  int32_t PollKeyboard();
  int32_t PollJoystick();
  int32_t CreateTextFont();
  // The window gained (true) or lost (false) activation.
  void OnActivate(bool gained);
  // A controller was plugged in after start-up: it is read from now on.
  void ControllerAttached();

  bool KeyHeld(uint8_t code) const { return (keys[code] & 0x80) != 0; }
  // Joystick button n held, only when a joystick is present.
  bool JoyHeld(int n) const { return joystickPresent && (joy.rgbButtons[n] & 0x80) != 0; }
  bool HeldUp() const { return KeyHeld(DIK_UP) || (joystickPresent && joy.lY < -250); }
  bool HeldDown() const { return KeyHeld(DIK_DOWN) || (joystickPresent && joy.lY > 250); }
  bool HeldLeft() const { return KeyHeld(DIK_LEFT) || (joystickPresent && joy.lX < -250); }
  bool HeldRight() const { return KeyHeld(DIK_RIGHT) || (joystickPresent && joy.lX > 250); }

  // ---- sound ----
  int32_t musicVolume = 100;
  bool channelReady = false;
  std::array<bool, kSoundCount> segmentLoaded{};
  std::array<bool, kSoundCount> repeatsInfinite{};
  // What each channel was last told to play (kNoSound when stopped or never started).
  std::array<SoundId, kChannelCount> playing;
  // Where commands go: the frame output's list.
  std::vector<SoundCommand>* commands = nullptr;

  int32_t InitSound(SoundBackend* backend);
  void PlaySound(SoundId id);
  void PlayMusic(SoundId id);
  void SetRepeats(SoundId id);  // loop the sound forever from its next start
  void StopChannel(Channel channel);
  void ApplyMusicVolume();
  void Shutdown();

 private:
  void Emit(const SoundCommand& command);
};

// One line on stderr for a failed set-up step: module position, message and failing code.
void KeySoundDiagnostic(int line, const char* message, int32_t code);
