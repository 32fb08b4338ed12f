/*
 * Checks KeySound's input reading and sound bookkeeping, with an InputSnapshot and a FakeSound in
 * place of real devices. Input tests point KeySound's source at a snapshot and change it between
 * polls, so each poll's copy can be seen. Sound tests wire a command vector before calling
 * InitSound, so later plays and stops append to it. Channel state is read back through the playing
 * array.
 */
#include <gtest/gtest.h>

#include "KeySound.h"
#include "TestFakes.h"

namespace {

// A stick axis must pass 250 either way to count, so -250 reads as centred and -251 as up.
// Negative y is up and negative x is left. With joystickPresent at zero, the axes are not read at
// all.
TEST(KeySoundInput, DirectionTestsUseTheStickBeyond250) {
  struct Case {
    int32_t joystick, x, y;
    bool up, down, left, right;
  };
  const Case cases[] = {
      {1, 0, -250, false, false, false, false},  // 250 is centred
      {1, 0, -251, true, false, false, false},
      {1, 0, 251, false, true, false, false},
      {1, -251, 0, false, false, true, false},
      {1, 251, 0, false, false, false, true},
      {1, 1000, -1000, true, false, false, true},  // a diagonal is both
      {0, 1000, -1000, false, false, false, false},  // no joystick: never read
  };
  for (const Case& c : cases) {
    // A fresh KeySound for each case, so no state from an earlier case reaches the direction
    // reads.
    KeySound ks;
    ks.joystickPresent = c.joystick;
    ks.joy.lX = c.x;
    ks.joy.lY = c.y;
    EXPECT_EQ(ks.HeldUp(), c.up) << c.x << "," << c.y;
    EXPECT_EQ(ks.HeldDown(), c.down) << c.x << "," << c.y;
    EXPECT_EQ(ks.HeldLeft(), c.left) << c.x << "," << c.y;
    EXPECT_EQ(ks.HeldRight(), c.right) << c.x << "," << c.y;
  }
}

// PollKeyboard returns 0 before InitKeyboard and while inactive. A failed poll leaves the last
// copied keys in place, so Z still reads held after the snapshot is cleared.
TEST(KeySoundInput, PollsCopyTheSnapshotOnlyWhileActive) {
  KeySound ks;
  InputSnapshot snap;
  ks.source = &snap;
  EXPECT_EQ(ks.PollKeyboard(), 0);  // no keyboard yet
  ASSERT_EQ(ks.InitKeyboard(true), 1);
  snap.keys[DIK_Z] = 0x80;
  EXPECT_EQ(ks.PollKeyboard(), 1);
  EXPECT_TRUE(ks.KeyHeld(DIK_Z));
  // After the window loses activation the last state stays until the next successful read.
  ks.OnActivate(false);
  // Clearing the snapshot here shows that the inactive poll below copied nothing.
  snap.keys[DIK_Z] = 0;
  EXPECT_EQ(ks.PollKeyboard(), 0);
  EXPECT_TRUE(ks.KeyHeld(DIK_Z));
  EXPECT_EQ(ks.active, 0);
  ks.OnActivate(true);
  // Once activation returns, the next poll succeeds and picks up the cleared key.
  EXPECT_EQ(ks.PollKeyboard(), 1);
  EXPECT_FALSE(ks.KeyHeld(DIK_Z));
}

TEST(KeySoundInput, JoystickIsReadOnlyWhenPresent) {
  KeySound ks;
  InputSnapshot snap;
  snap.joy.rgbButtons[3] = 0x80;
  ks.source = &snap;
  testing::internal::CaptureStderr();
  // InitJoystick(0) fails, returns 0 and writes a diagnostic to stderr that holds the device
  // message and the class name. PollJoystick still returns 1 afterwards but copies no buttons.
  EXPECT_EQ(ks.InitJoystick(0), 0);
  const std::string diag = testing::internal::GetCapturedStderr();
  EXPECT_NE(diag.find("DirectInputDevice8オブジェクトの作成に失敗"), std::string::npos);
  EXPECT_NE(diag.find("KeySound"), std::string::npos);
  EXPECT_EQ(ks.PollJoystick(), 1);
  EXPECT_FALSE(ks.JoyHeld(3));
  // Plugged in later: read from then on.
  ks.ControllerAttached();
  // After ControllerAttached, the same poll copies the snapshot's button 3.
  ks.PollJoystick();
  EXPECT_TRUE(ks.JoyHeld(3));
}

// The command vector is set before InitSound, so every play in these tests runs against a loaded
// backend and is recorded.
struct SoundFixture : ::testing::Test {
  FakeSound backend;
  KeySound ks;
  std::vector<SoundCommand> commands;
  void SetUp() override {
    ks.commands = &commands;
    ks.InitSound(&backend);
  }
};

// Each sound has a fixed channel. BurstS and BurstM share BurstChannel while Beam has its own, so
// the third play replaces only the small burst and records a non-looping command on BurstChannel.
TEST_F(SoundFixture, StartingASoundReplacesOnlyWhatItsChannelPlayed) {
  ks.PlaySound(BurstS);
  ks.PlaySound(Beam);
  ks.PlaySound(BurstM);  // cuts the small burst, not the beam
  EXPECT_EQ(ks.playing[BurstChannel], BurstM);
  EXPECT_EQ(ks.playing[BeamChannel], Beam);
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[2].channel, BurstChannel);
  EXPECT_FALSE(commands[2].loop);
}

// Music loops except bClear, which plays once. The music channel keeps the last piece requested.
TEST_F(SoundFixture, MusicLoopsExceptTheClearPiece) {
  ks.PlayMusic(bTitle);
  ks.PlayMusic(bClear);
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_TRUE(commands[0].loop);
  EXPECT_FALSE(commands[1].loop);
  EXPECT_EQ(ks.playing[MusicChannel], bClear);
}

TEST_F(SoundFixture, AlarmLoopsUntilAMenuSoundReplacesIt) {
  // SetRepeats makes Alerm loop. T_Kirikae shares SystemChannel, so it replaces the alarm with a
  // non-looping command. StopChannel sets the channel back to kNoSound and records a Stop.
  ks.SetRepeats(Alerm);
  ks.PlaySound(Alerm);
  EXPECT_TRUE(commands.back().loop);
  ks.PlaySound(T_Kirikae);
  EXPECT_EQ(ks.playing[SystemChannel], T_Kirikae);
  EXPECT_FALSE(commands.back().loop);
  ks.StopChannel(SystemChannel);
  EXPECT_EQ(ks.playing[SystemChannel], kNoSound);
  EXPECT_EQ(commands.back().op, SoundCommand::Stop);
}

// musicVolume starts at 100, and ApplyMusicVolume passes the field unchanged as the command value,
// so -3000 means 30 dB down.
TEST_F(SoundFixture, VolumeIsPassedInHundredthsOfADecibel) {
  EXPECT_EQ(ks.musicVolume, 100);
  ks.musicVolume = -3000;
  ks.ApplyMusicVolume();
  EXPECT_EQ(commands.back().op, SoundCommand::MusicVolume);
  EXPECT_EQ(commands.back().value, -3000);
}

// A sound whose file the backend lists as missing records no command and leaves its channel at
// kNoSound. Other sounds still play, so exactly one command, for Slash, is recorded.
TEST(KeySoundSound, AFileThatFailedToLoadPlaysNothing) {
  FakeSound backend;
  backend.missing = {"Sound/Beam.wav"};
  KeySound ks;
  std::vector<SoundCommand> commands;
  ks.commands = &commands;
  ks.InitSound(&backend);
  ks.PlaySound(Beam);
  ks.PlaySound(Slash);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0].sound, Slash);
  EXPECT_EQ(ks.playing[BeamChannel], kNoSound);
}

TEST(KeySoundSound, WithoutSoundNothingIsRequested) {
  KeySound ks;
  std::vector<SoundCommand> commands;
  ks.commands = &commands;
  testing::internal::CaptureStderr();
  // With no backend, InitSound writes to stderr, which is captured and discarded. Afterwards plays
  // and stops record nothing.
  ks.InitSound(nullptr);
  testing::internal::GetCapturedStderr();
  ks.PlayMusic(bTitle);
  ks.StopChannel(MusicChannel);
  EXPECT_TRUE(commands.empty());
}

// kSounds is indexed by sound id, and each path is built from the id's own name. The load-order
// entry at index kMusicCount is Beam.
TEST(KeySoundSound, TablesFollowTheFileStems) {
  EXPECT_STREQ(kSounds[Alerm].path, "Sound/Alerm.wav");
  EXPECT_STREQ(kSounds[bRanking].path, "Sound/bRanking.mid");
  EXPECT_EQ(kSounds[Bom].channel, SpecialChannel);
  EXPECT_EQ(kSounds[Menu].channel, SystemChannel);
  EXPECT_EQ(SoundIdFromName("Canncel"), Canncel);
  EXPECT_EQ(kSoundLoadOrder[kMusicCount], Beam);  // the beam loads before the bursts
}

}  // namespace
