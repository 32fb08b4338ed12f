// The options screen: moving about, binding with swaps and refusals, the values and their limits,
// defaults, and when the settings are applied and kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestFakes.h"
#include "app/KeyCodes.h"
#include "screens/OptionsScreen.h"

namespace {

constexpr int A(Action a) { return static_cast<int>(a); }

struct Options : ::testing::Test {
  OptionsScreen screen;
  std::vector<Settings> applied, kept;
  bool keepWorks = true;

  void SetUp() override {
    screen.apply = [this](const Settings& s) { applied.push_back(s); };
    screen.keep = [this](const Settings& s) {
      kept.push_back(s);
      return keepWorks;
    };
    screen.Open(Settings());
  }
  void Go(std::initializer_list<OptionsNav> navs) {
    for (OptionsNav n : navs) screen.Navigate(n);
  }
  void ToRow(int row) {
    while (screen.row() != row) screen.Navigate(OptionsNav::Down);
  }
  void ToColumn(int column) {
    for (int i = 0; i < kOptionsColumnCount; ++i) screen.Navigate(OptionsNav::Left);
    for (int i = 0; i < column; ++i) screen.Navigate(OptionsNav::Right);
  }
  // Binds `key` to `row`'s keyboard slot `slot`.
  void BindKey(int row, int slot, uint8_t key) {
    ToRow(row);
    ToColumn(slot);
    screen.Navigate(OptionsNav::Confirm);
    ASSERT_TRUE(screen.CapturingKey());
    screen.KeyPressed(key);
  }
  const Settings& Now() const { return screen.settings(); }
};

TEST_F(Options, RowsWrapAndColumnsStopAtTheEdges) {
  Go({OptionsNav::Up});
  EXPECT_EQ(screen.row(), static_cast<int>(OptionsRow::Done));
  Go({OptionsNav::Down});
  EXPECT_EQ(screen.row(), 0);
  Go({OptionsNav::Left});
  EXPECT_EQ(screen.column(), 0);
  Go({OptionsNav::Right, OptionsNav::Right, OptionsNav::Right, OptionsNav::Right, OptionsNav::Right});
  EXPECT_EQ(screen.column(), kOptionsColumnCount - 1);
  EXPECT_TRUE(applied.empty());
}

TEST_F(Options, ABoundKeySwapsWithTheKeyItReplaces) {
  BindKey(A(Action::Shot), 0, DIK_X);  // detonate's key
  EXPECT_EQ(Now().keys[A(Action::Shot)], (std::array<uint8_t, 2>{DIK_X, 0}));
  EXPECT_EQ(Now().keys[A(Action::Detonate)], (std::array<uint8_t, 2>{DIK_Z, 0}));
  ASSERT_EQ(applied.size(), 1u);
  EXPECT_EQ(applied.back(), Now());

  // a second key, then that key taken for slot 1 of the same action: the slots trade places
  BindKey(A(Action::Shot), 1, DIK_SPACE);
  EXPECT_EQ(Now().keys[A(Action::Shot)], (std::array<uint8_t, 2>{DIK_X, DIK_SPACE}));
  BindKey(A(Action::Shot), 0, DIK_SPACE);
  EXPECT_EQ(Now().keys[A(Action::Shot)], (std::array<uint8_t, 2>{DIK_SPACE, DIK_X}));

  // an unused key simply replaces
  BindKey(A(Action::Up), 0, DIK_W);
  EXPECT_EQ(Now().keys[A(Action::Up)], (std::array<uint8_t, 2>{DIK_W, 0}));
}

TEST_F(Options, NoActionIsLeftWithoutAKeyOrButton) {
  // Z is shot's only key: taking it for slash's empty second slot would leave shot with none
  BindKey(A(Action::Slash), 1, DIK_Z);
  EXPECT_EQ(Now().keys[A(Action::Shot)], (std::array<uint8_t, 2>{DIK_Z, 0}));
  EXPECT_EQ(Now().keys[A(Action::Slash)], (std::array<uint8_t, 2>{DIK_V, 0}));
  EXPECT_NE(screen.note().find("ONLY KEY"), std::string::npos);
  EXPECT_TRUE(applied.empty());

  // with a second key, shot gives Z up and keeps the other
  BindKey(A(Action::Shot), 1, DIK_SPACE);
  BindKey(A(Action::Slash), 1, DIK_Z);
  EXPECT_EQ(Now().keys[A(Action::Shot)], (std::array<uint8_t, 2>{DIK_SPACE, 0}));
  EXPECT_EQ(Now().keys[A(Action::Slash)], (std::array<uint8_t, 2>{DIK_V, DIK_Z}));

  // the first slot cannot be cleared; the second can
  ToColumn(0);
  Go({OptionsNav::Clear});
  EXPECT_EQ(Now().keys[A(Action::Slash)][0], DIK_V);
  ToColumn(1);
  Go({OptionsNav::Clear});
  EXPECT_EQ(Now().keys[A(Action::Slash)], (std::array<uint8_t, 2>{DIK_V, 0}));
  // charge's second button (LT) cleared from the controller column
  ToRow(A(Action::Charge));
  ToColumn(3);
  Go({OptionsNav::Clear});
  EXPECT_EQ(Now().buttons[A(Action::Charge)], (std::array<Pad, 2>{Pad::LeftShoulder, Pad::None}));
}

TEST_F(Options, ButtonsBindAndSwapLikeKeys) {
  ToRow(A(Action::Bomb));
  ToColumn(2);
  Go({OptionsNav::Confirm});
  ASSERT_TRUE(screen.Capturing());
  EXPECT_FALSE(screen.CapturingKey());
  screen.KeyPressed(DIK_Q);  // keys do not answer a button question
  EXPECT_TRUE(screen.Capturing());
  screen.PadPressed(Pad::A);  // shot's button
  EXPECT_FALSE(screen.Capturing());
  EXPECT_EQ(Now().buttons[A(Action::Bomb)][0], Pad::A);
  EXPECT_EQ(Now().buttons[A(Action::Shot)][0], Pad::B);
}

TEST_F(Options, ReservedKeysAreRefusedAndCaptureCancels) {
  ToRow(A(Action::Pause));
  Go({OptionsNav::Confirm});
  for (uint8_t reserved : {DIK_O, DIK_F11}) {
    screen.KeyPressed(reserved);
    EXPECT_TRUE(screen.Capturing());
    EXPECT_NE(screen.note().find("KEPT"), std::string::npos);
  }
  screen.KeyPressed(DIK_ESCAPE);
  EXPECT_FALSE(screen.Capturing());
  EXPECT_TRUE(screen.IsOpen());

  ToColumn(2);
  Go({OptionsNav::Confirm});
  screen.PadPressed(Pad::Back);  // Back is never bound: it cancels
  EXPECT_FALSE(screen.Capturing());
  EXPECT_TRUE(applied.empty());
  EXPECT_EQ(Now(), Settings());
}

TEST_F(Options, ValuesStepWithinTheirRanges) {
  ToRow(static_cast<int>(OptionsRow::MusicVolume));
  Go({OptionsNav::Right});  // already at 10
  EXPECT_EQ(Now().musicVolume, 10);
  for (int i = 0; i < 12; ++i) Go({OptionsNav::Left});
  EXPECT_EQ(Now().musicVolume, 0);
  Go({OptionsNav::Down});
  Go({OptionsNav::Left, OptionsNav::Left});
  EXPECT_EQ(Now().effectsVolume, 8);

  struct Case {
    OptionsRow row;
    OptionsNav nav;
    bool (*check)(const Settings&);
  };
  const Case cases[] = {
      {OptionsRow::Display, OptionsNav::Confirm, [](const Settings& s) { return s.fullscreen; }},
      {OptionsRow::WindowScale, OptionsNav::Right, [](const Settings& s) { return s.windowScale == 2; }},
      {OptionsRow::WindowScale, OptionsNav::Left, [](const Settings& s) { return s.windowScale == 1; }},
      {OptionsRow::WindowScale, OptionsNav::Left, [](const Settings& s) { return s.windowScale == 0; }},  // fit
      {OptionsRow::WindowScale, OptionsNav::Right, [](const Settings& s) { return s.windowScale == 1; }},
      {OptionsRow::FramePace, OptionsNav::Right, [](const Settings& s) { return s.pace == FramePaceMode::Refresh; }},
      {OptionsRow::ReducedFlashing, OptionsNav::Confirm, [](const Settings& s) { return s.reducedFlashing; }},
      {OptionsRow::StartupQuestion, OptionsNav::Left, [](const Settings& s) { return !s.askStartupQuestion; }},
  };
  for (const Case& c : cases) {
    ToRow(static_cast<int>(c.row));
    const size_t before = applied.size();
    Go({c.nav});
    EXPECT_TRUE(c.check(Now())) << "row " << static_cast<int>(c.row);
    ASSERT_EQ(applied.size(), before + 1) << "every change is applied at once";
  }
}

TEST_F(Options, DefaultsRowRestoresEverythingAndLeavingKeepsChangesOnce) {
  BindKey(A(Action::Shot), 0, DIK_SPACE);
  ToRow(static_cast<int>(OptionsRow::MusicVolume));
  Go({OptionsNav::Left});
  ToRow(static_cast<int>(OptionsRow::Defaults));
  Go({OptionsNav::Left});  // only a confirm resets
  EXPECT_NE(Now(), Settings());
  Go({OptionsNav::Confirm});
  EXPECT_EQ(Now(), Settings());
  EXPECT_EQ(applied.back(), Settings());
  EXPECT_TRUE(kept.empty());

  // back at the defaults it opened with: nothing to write
  ToRow(static_cast<int>(OptionsRow::Done));
  Go({OptionsNav::Confirm});
  EXPECT_FALSE(screen.IsOpen());
  EXPECT_TRUE(kept.empty());

  // a change is kept when the screen is left, by Done or by Back, even when writing fails
  keepWorks = false;
  screen.Open(Settings());
  ToRow(static_cast<int>(OptionsRow::ReducedFlashing));
  Go({OptionsNav::Confirm, OptionsNav::Back});
  EXPECT_FALSE(screen.IsOpen());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].reducedFlashing);
}

TEST_F(Options, NamesAreShortAndFriendly) {
  struct Case {
    uint8_t key;
    const char* label;
  };
  for (const Case& c : {Case{DIK_RETURN, "ENTER"}, Case{DIK_LSHIFT, "LSHIFT"}, Case{DIK_Z, "Z"}, Case{0, "-"},
                        Case{DIK_NUMPAD4, "PAD 4"}, Case{DIK_LCONTROL, "LCTRL"}, Case{0x70, "KEY 70"}})
    EXPECT_EQ(KeyLabel(c.key), c.label);
  EXPECT_EQ(PadLabel(Pad::LeftShoulder), "LB");
  EXPECT_EQ(PadLabel(Pad::DpadRight), "D-RIGHT");
  for (int k = 1; k < 256; ++k) EXPECT_LE(KeyLabel(static_cast<uint8_t>(k)).size(), 9u) << k;  // fits a slot
  for (int p = 0; p < kPadCount; ++p) EXPECT_LE(PadLabel(static_cast<Pad>(p)).size(), 9u) << p;
}

TEST_F(Options, DrawsOnlyFromItsOwnPictureAndTheLegendFitsTheScreen) {
  FakeTextures loader;
  screen.Load(loader);
  ASSERT_EQ(loader.loaded, std::vector<std::string>{"Gra/Options.bmp"});
  std::vector<DrawCmd> draws;
  screen.Draw(draws);
  ASSERT_FALSE(draws.empty());
  for (const DrawCmd& d : draws) EXPECT_EQ(d.texture, screen.texture());

  Settings wasd;
  wasd.keys[A(Action::Up)] = {DIK_W, 0};
  wasd.keys[A(Action::Down)] = {DIK_S, 0};
  wasd.keys[A(Action::Left)] = {DIK_A, 0};
  wasd.keys[A(Action::Right)] = {DIK_D, 0};
  wasd.keys[A(Action::Charge)] = {DIK_NUMPADENTER, 0};
  wasd.keys[A(Action::Pause)] = {DIK_CAPITAL, 0};
  const std::string text = BoundLegendText(wasd);
  EXPECT_EQ(text.rfind("W/S/A/D MOVE", 0), 0u) << text;
  EXPECT_NE(text.find("O/BACK OPTIONS"), std::string::npos) << text;
  Settings pad;  // the designed keys with the shot moved to Y: the line names both
  pad.buttons[A(Action::Shot)] = {Pad::Y, Pad::None};
  pad.buttons[A(Action::Slash)] = {Pad::A, Pad::None};
  EXPECT_EQ(BoundLegendText(pad).rfind("Z/Y SHOT V/A SLASH C/B BOMB A/LB CHARGE", 0), 0u) << BoundLegendText(pad);
  draws.clear();
  DrawBoundLegend(draws, 5, wasd, 128);
  for (const DrawCmd& d : draws) {
    EXPECT_GE(d.translation.x, 0.0f);
    EXPECT_LE(d.translation.x + (d.src.right - d.src.left) * d.scale.x, 640.0f);
    EXPECT_LE(d.color >> 24, 128u);  // as faded in as the legend it stands for
  }
  screen.Release(loader);
  EXPECT_EQ(screen.texture(), 0);
}

}  // namespace
