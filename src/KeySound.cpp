/*
 * Holds the game's input and sound state. The keyboard and controller tables are copied each frame
 * from an InputSnapshot, but only while their devices exist and are acquired. Sound calls become
 * SoundCommand records appended to a list the platform mixer reads. InitKeyboard and InitJoystick
 * must run before polls copy anything, and InitSound must run before any play, stop or volume
 * command is emitted. OnActivate switches acquisition, so an inactive window stops refreshing
 * input. Set-up failures print one diagnostic line, and channels without a device stay usable but
 * silent.
 */
#include "KeySound.h"

#include <unistd.h>

#include <climits>
#include <cstdio>

// This table is indexed by SoundId, so its entries must stay in the enum's order. The channel
// column decides which earlier sound a new one replaces.
const SoundInfo kSounds[kSoundCount] = {
    {"bTitle", "Sound/bTitle.mid", MusicChannel},       {"bSelect", "Sound/bSelect.mid", MusicChannel},
    {"b01", "Sound/b01.mid", MusicChannel},             {"b02", "Sound/b02.mid", MusicChannel},
    {"b03", "Sound/b03.mid", MusicChannel},             {"b04", "Sound/b04.mid", MusicChannel},
    {"b05", "Sound/b05.mid", MusicChannel},             {"bBoss1", "Sound/bBoss1.mid", MusicChannel},
    {"bBoss2", "Sound/bBoss2.mid", MusicChannel},       {"bBoss3", "Sound/bBoss3.mid", MusicChannel},
    {"bBoss4", "Sound/bBoss4.mid", MusicChannel},       {"bBoss5", "Sound/bBoss5.mid", MusicChannel},
    {"bResult", "Sound/bResult.mid", MusicChannel},     {"bClear", "Sound/bClear.mid", MusicChannel},
    {"bRanking", "Sound/bRanking.mid", MusicChannel},   {"BurstS", "Sound/BurstS.wav", BurstChannel},
    {"BurstM", "Sound/BurstM.wav", BurstChannel},       {"BurstL", "Sound/BurstL.wav", BurstChannel},
    {"Beam", "Sound/Beam.wav", BeamChannel},            {"Slash", "Sound/Slash.wav", SlashChannel},
    {"Trance", "Sound/Trance.wav", SpecialChannel},     {"LRKirikae", "Sound/LRKirikae.wav", SystemChannel},
    {"UDKirikae", "Sound/UDKirikae.wav", SystemChannel}, {"Bom", "Sound/Bom.wav", SpecialChannel},
    {"T_Kirikae", "Sound/T_Kirikae.wav", SystemChannel}, {"T_Enter", "Sound/T_Enter.wav", SystemChannel},
    {"Alerm", "Sound/Alerm.wav", SystemChannel},        {"Canncel", "Sound/Canncel.wav", SystemChannel},
    {"ResultChange", "Sound/ResultChange.wav", SystemChannel},
    {"ScorePlus", "Sound/ScorePlus.wav", SystemChannel}, {"Menu", "Sound/Menu.wav", SystemChannel},
};

// Each id appears once. The order differs from kSounds only in that Beam loads before the three
// burst effects.
const SoundId kSoundLoadOrder[kSoundCount] = {
    bTitle, bSelect, b01, b02, b03, b04, b05, bBoss1, bBoss2, bBoss3, bBoss4, bBoss5, bResult, bClear, bRanking,
    Beam, BurstS, BurstM, BurstL, Slash, Trance, LRKirikae, UDKirikae, Bom, T_Kirikae, T_Enter, Alerm, Canncel,
    ResultChange, ScorePlus, Menu,
};

// The search is linear and matches the stem exactly, case included: "Beam" gives Beam, while
// "beam" gives kNoSound.
SoundId SoundIdFromName(const std::string& stem) {
  for (int i = 0; i < kSoundCount; ++i)
    if (stem == kSounds[i].id) return static_cast<SoundId>(i);
  return kNoSound;
}

// Failure codes reported with the diagnostics.
constexpr int32_t kFail = static_cast<int32_t>(0x80004005u);
constexpr int32_t kDeviceNotRegistered = static_cast<int32_t>(0x80040154u);

// The code is printed as the eight hex digits of its unsigned bit pattern, so a negative code
// shows its full 32 bits rather than a minus sign.
void KeySoundDiagnostic(int line, const char* message, int32_t code) {
  std::fprintf(stderr, "KeySound.cpp(%d): %s hr=0x%08X\n", line, message, static_cast<unsigned>(code));
}

// The declaration of playing has no initializer, so every channel is marked stopped here.
KeySound::KeySound() { playing.fill(kNoSound); }

// ---------------------------------------------------------------- input

int32_t KeySound::InitKeyboard(bool keyboardAvailable) {
  // Without a keyboard, no device is marked. Every later PollKeyboard then returns 0, and
  // OnActivate ignores activation changes, the joystick's included.
  if (!keyboardAvailable) {
    KeySoundDiagnostic(__LINE__, "DirectInputDevice8オブジェクトの作成に失敗", kDeviceNotRegistered);
    return 0;
  }
  keyboardDevice = true;
  // The keyboard is acquired only if the window is active at this moment; otherwise, the next
  // OnActivate(true) acquires it.
  keyboardAcquired = active != 0;
  return 1;
}

int32_t KeySound::InitJoystick(int controllersFound) {
  // joystickPresent gates PollJoystick and every stick and button query, so with no controller
  // those all read as not held.
  if (controllersFound < 1) {
    KeySoundDiagnostic(__LINE__, "DirectInputDevice8オブジェクトの作成に失敗", kFail);
    return 0;
  }
  joystickDevice = true;
  joystickAcquired = active != 0;
  joystickPresent = 1;
  return 1;
}

void KeySound::ControllerAttached() {
  // A second attach does nothing, so it keeps the current acquisition state.
  if (joystickPresent) return;
  joystickDevice = true;
  joystickAcquired = active != 0;
  joystickPresent = 1;
}

// Returns 1 only when the keys were copied. The result 0 covers both a missing device and a
// released one, and in either case keys keep their earlier values.
int32_t KeySound::PollKeyboard() {
  if (!keyboardDevice) return 0;
  // A keyboard given up while the window was inactive reads nothing; keys keep their last state.
  if (!keyboardAcquired || !source) return 0;
  keys = source->keys;
  return 1;
}

// Always reports success. Without a joystick, or without both acquisition and a source, joy keeps
// its previous values.
int32_t KeySound::PollJoystick() {
  if (!joystickPresent) return 1;
  if (joystickAcquired && source) joy = source->joy;
  return 1;
}

int32_t KeySound::CreateTextFont() {
  font = true;  // created with the device; nothing draws with it
  return 0;
}

void KeySound::OnActivate(bool gained) {
  // Activation changes take effect only when a keyboard device exists. The joystick then follows
  // the keyboard's acquisition, if it has a device.
  if (!keyboardDevice) return;
  active = gained ? 1 : 0;
  keyboardAcquired = gained;
  if (joystickDevice) joystickAcquired = gained;
}

// ---------------------------------------------------------------- sound

int32_t KeySound::InitSound(SoundBackend* backend) {
  // With no backend, channelReady stays false, so every later play, stop or volume call is
  // dropped.
  if (!backend) {
    KeySoundDiagnostic(__LINE__, "COMの初期化に失敗", kFail);
    return 0;
  }
  const int32_t device = backend->OpenDevice();
  // A failed device is only logged, with the code OpenDevice returned passed as the diagnostic
  // code.
  if (device < 0) KeySoundDiagnostic(__LINE__, "DirectMusicPerformance8の初期化に失敗", device);
  channelReady = true;  // the channels exist; without a device they are simply silent
  char dir[PATH_MAX];
  // If the working directory cannot be read, no file is loaded. Every sound then stays unloaded
  // and its plays are ignored, even though the channels are ready.
  if (!getcwd(dir, sizeof dir)) {
    KeySoundDiagnostic(__LINE__, "カレントディレクトリの取得に失敗", 0);
    return 0;
  }
  // Each file's result is recorded per id, so a missing file silences only that sound. The
  // function returns 0 whether or not the files loaded.
  for (SoundId id : kSoundLoadOrder) segmentLoaded[id] = backend->LoadSound(id, kSounds[id].path);
  return 0;
}

void KeySound::Emit(const SoundCommand& command) {
  // Without a command list, commands are dropped, but the playing table still changes.
  if (commands) commands->push_back(command);
}

void KeySound::PlaySound(SoundId id) {
  // The new sound replaces whatever its channel played. Its loop flag comes from repeatsInfinite,
  // so a sound loops only after SetRepeats or PlayMusic has marked it.
  if (id < 0 || id >= kSoundCount || !channelReady || !segmentLoaded[id]) return;
  const Channel channel = kSounds[id].channel;
  playing[channel] = id;
  Emit({SoundCommand::Play, channel, id, repeatsInfinite[id], 0});
}

void KeySound::PlayMusic(SoundId id) {
  if (id < 0 || id >= kSoundCount || !segmentLoaded[id]) return;
  // PlayMusic does not test channelReady itself, but PlaySound does. Every piece except bClear is
  // marked looping before its first start, and the mark stays for later plays.
  if (id != bClear) repeatsInfinite[id] = true;  // the clear piece plays once
  PlaySound(id);
}

void KeySound::SetRepeats(SoundId id) {
  if (id >= 0 && id < kSoundCount && segmentLoaded[id]) repeatsInfinite[id] = true;
}

void KeySound::StopChannel(Channel channel) {
  // A Stop is emitted even when the channel is already stopped.
  if (!channelReady) return;
  playing[channel] = kNoSound;
  Emit({SoundCommand::Stop, channel, kNoSound, false, 0});
}

void KeySound::ApplyMusicVolume() {
  // Sends the stored musicVolume, in hundredths of a decibel, so the field must be set before this
  // call.
  if (!channelReady) return;
  Emit({SoundCommand::MusicVolume, MusicChannel, kNoSound, false, musicVolume});
}

void KeySound::Shutdown() {
  // After Shutdown, channelReady and every load flag are false, so plays and stops are ignored and
  // a second Shutdown does nothing.
  if (!channelReady) return;
  // Stop every channel, music first, then the beam before the bursts.
  for (Channel c : {MusicChannel, BeamChannel, BurstChannel, SlashChannel, SpecialChannel, SystemChannel}) StopChannel(c);
  segmentLoaded.fill(false);
  channelReady = false;
}
