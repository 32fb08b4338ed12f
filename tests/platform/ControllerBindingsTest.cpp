// Controller buttons through the player's bindings, and the player's volumes on the mixer's scale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SdlEvents.h"
#include "platform/SdlAudio.h"
#include "platform/SdlInput.h"

namespace {

// The record with one thing changed from centred with nothing held.
struct Expect {
  // lX and lY are the expected stick axes. `button` is the rgbButtons index expected at 0x80;
  // because 0 means none, index 0 can never be expected pressed.
  int32_t lX = 0, lY = 0;
  int button = 0;  // 0: none
};

// Marks each held pad in a PadState, and starts the record with the analogue stick's reading in
// lX. MapPadButtons can then show whether the d-pad overrides that reading.
DIJOYSTATE Mapped(const std::vector<Pad>& held, const Settings& s, int32_t stickX = 0) {
  PadState state{};
  for (Pad p : held) state[static_cast<int>(p)] = true;
  DIJOYSTATE joy{};
  joy.lX = stickX;
  MapPadButtons(state, s, joy);
  return joy;
}

// All 32 button slots are checked, so an extra pressed button fails too. For example, Expect{0, 0,
// 3} demands rgbButtons[3] == 0x80 and the other 31 zero.
void Check(const DIJOYSTATE& joy, const Expect& e, const std::string& what) {
  EXPECT_EQ(joy.lX, e.lX) << what;
  EXPECT_EQ(joy.lY, e.lY) << what;
  for (int b = 0; b < 32; ++b) EXPECT_EQ(joy.rgbButtons[b], b == e.button && e.button ? 0x80 : 0) << what << " button " << b;
}

TEST(ControllerBindings, TheDesignedBindingsGiveTheDesignedButtonNumbers) {
  const struct {
    Pad pad;
    Expect e;
  } cases[] = {
      {Pad::A, {0, 0, 3}},         {Pad::B, {0, 0, 1}},         {Pad::X, {0, 0, 2}},
      {Pad::Y, {0, 0, 4}},         {Pad::LeftShoulder, {0, 0, 6}}, {Pad::LeftTrigger, {0, 0, 6}},
      {Pad::RightShoulder, {0, 0, 7}}, {Pad::RightTrigger, {0, 0, 7}}, {Pad::Start, {0, 0, 8}},
      {Pad::Back, {0, 0, 9}},      {Pad::LeftStick, {}},        {Pad::RightStick, {}},
      {Pad::DpadLeft, {-1000, 0}}, {Pad::DpadRight, {1000, 0}}, {Pad::DpadUp, {0, -1000}},
      {Pad::DpadDown, {0, 1000}},
  };
  for (const auto& c : cases) Check(Mapped({c.pad}, Settings()), c.e, PadName(c.pad));
  // The d-pad pushes the stick's axis all the way; right wins over left, down over up.
  Check(Mapped({}, Settings(), 400), {400, 0}, "stick alone");
  // The stick's 400 is replaced by the full 1000: the d-pad sets the axis outright rather than
  // adding to it.
  Check(Mapped({Pad::DpadLeft, Pad::DpadRight}, Settings(), 400), {1000, 0}, "left and right");
  Check(Mapped({Pad::DpadUp, Pad::DpadDown}, Settings()), {0, 1000}, "up and down");
}

TEST(ControllerBindings, BoundButtonsStandForTheirActions) {
  std::vector<std::string> problems;
  // Any line ParseSettings rejects lands in `problems`, so an empty vector means all three
  // bindings took effect.
  const Settings s = ParseSettings("button.shot = Y\nbutton.up = A\nbutton.charge = RSTICK\n", problems);
  ASSERT_TRUE(problems.empty());
  // Y now gives 3, the number the designed table gives A, because 3 is shot's number.
  Check(Mapped({Pad::Y}, s), {0, 0, 3}, "Y shoots and is no longer button 4");
  Check(Mapped({Pad::A}, s), {0, -1000}, "A pushes up");
  // Binding up to A takes it from the d-pad, so the d-pad's up now moves nothing.
  Check(Mapped({Pad::DpadUp}, s), {}, "the d-pad's up is bound to nothing");
  Check(Mapped({Pad::RightStick}, s), {0, 0, 6}, "a stick's press charges");
  Check(Mapped({Pad::LeftShoulder}, s), {}, "LB no longer charges");
}

// Releases and the guide button give None. A trigger counts as a button only when pulled far,
// between 8000 and 30000. A stick's axis never counts as a button.
TEST(ControllerBindings, PadOfTellsWhichButtonWentDown) {
  EXPECT_EQ(SdlInput::PadOf(ButtonEvent(SDL_CONTROLLER_BUTTON_A, true)), Pad::A);
  EXPECT_EQ(SdlInput::PadOf(ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true)), Pad::DpadLeft);
  EXPECT_EQ(SdlInput::PadOf(ButtonEvent(SDL_CONTROLLER_BUTTON_BACK, true)), Pad::Back);
  EXPECT_EQ(SdlInput::PadOf(ButtonEvent(SDL_CONTROLLER_BUTTON_GUIDE, true)), Pad::None);
  EXPECT_EQ(SdlInput::PadOf(ButtonEvent(SDL_CONTROLLER_BUTTON_A, false)), Pad::None);
  EXPECT_EQ(SdlInput::PadOf(StickEvent(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 30000)), Pad::RightTrigger);
  EXPECT_EQ(SdlInput::PadOf(StickEvent(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 8000)), Pad::None);
  EXPECT_EQ(SdlInput::PadOf(StickEvent(SDL_CONTROLLER_AXIS_LEFTX, 30000)), Pad::None);
}

// Level 10 must leave every designed music volume unchanged, including values above 0 and -10000.
TEST(PlayerVolumes, TenIsTheDesignedLevelZeroIsSilentAndEveryStepIsQuieter) {
  for (int32_t v : {500, 100, 0, -500, -3000, -5000, -10000})
    EXPECT_EQ(SdlAudio::MixerMusicVolume(v, 10), SdlAudio::MixerMusicVolume(v)) << v;
  EXPECT_EQ(SdlAudio::MixerEffectsVolume(10), SdlAudio::FullLevel());
  EXPECT_EQ(SdlAudio::MixerMusicVolume(100, 0), 0);
  EXPECT_EQ(SdlAudio::MixerEffectsVolume(0), 0);
  // Each step from 0 to 10 must be strictly louder than the one below it, for music and effects
  // alike.
  for (int step = 1; step <= 10; ++step) {
    EXPECT_LT(SdlAudio::MixerMusicVolume(100, step - 1), SdlAudio::MixerMusicVolume(100, step)) << step;
    EXPECT_LT(SdlAudio::MixerEffectsVolume(step - 1), SdlAudio::MixerEffectsVolume(step)) << step;
  }
  // Even steps: each one a fixed number of decibels.
  EXPECT_NEAR(SdlAudio::PlayerGain(9) / SdlAudio::PlayerGain(10), SdlAudio::PlayerGain(1) / SdlAudio::PlayerGain(2), 1e-9);
}

}  // namespace
