/*
 * Tests reading, writing and applying the player's settings file. ParseSettings turns text into
 * Settings plus problem messages, and FormatSettings writes Settings back as text. LoadSettings
 * and SaveSettings handle the file on disk. ApplyKeyBindings rewrites a frame's physical keys into
 * the designed keys. Parse results are compared by formatting both sides, and problem messages are
 * matched by substring, in order and by count. File tests use a scratch folder of their own, which
 * starts out absent.
 */
#include "app/Settings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "ScratchDir.h"

namespace {

using ::testing::HasSubstr;

// Turns an Action into the index into the keys and buttons arrays.
constexpr int Ix(Action a) { return static_cast<int>(a); }

// Joins problem messages one per line, for failure output.
std::string Joined(const std::vector<std::string>& problems) {
  std::string all;
  for (const auto& p : problems) all += p + "\n";
  return all;
}

// expect edits a default Settings into the wanted result. problems lists substrings that must
// match the reported messages one for one.
struct ReadCase {
  const char* name;
  std::string text;
  std::function<void(Settings&)> expect;  // what differs from the defaults
  std::vector<std::string> problems;      // a part of each problem, in order
};

// Each line is judged on its own. A bad line is reported with its number and keeps the earlier
// value, and later lines are still read. Names ignore case, surrounding spaces and CR are trimmed,
// a leading byte order mark is skipped, and lines starting with # or ; are comments.
TEST(ParseSettings, ReadsEveryLineItCanAndReportsTheRest) {
  // Its 300 characters push the first line of the last case past the line length limit.
  const std::string longLine = "key.shot = " + std::string(300, 'J');
  const ReadCase cases[] = {
      {"empty", "", [](Settings&) {}, {}},
      {"comments and blanks", "# a note\n; another\n\n   \n", [](Settings&) {}, {}},
      {"one key", "key.shot = J\n", [](Settings& s) { s.keys[Ix(Action::Shot)] = {DIK_J, 0}; }, {}},
      {"two keys", "key.charge = A, LSHIFT", [](Settings& s) { s.keys[Ix(Action::Charge)] = {DIK_A, DIK_LSHIFT}; }, {}},
      {"any case, spaces, CR-LF, byte order mark", "\xEF\xBB\xBF  KEY.Shot=j  \r\nMusic_Volume =3\r\n",
       [](Settings& s) {
         s.keys[Ix(Action::Shot)] = {DIK_J, 0};
         s.musicVolume = 3;
       },
       {}},
      {"a key named twice in a line counts once", "key.shot = J, J",
       [](Settings& s) { s.keys[Ix(Action::Shot)] = {DIK_J, 0}; }, {}},
      {"swapped keys", "key.shot = C\nkey.bomb = Z",
       [](Settings& s) {
         s.keys[Ix(Action::Shot)] = {DIK_C, 0};
         s.keys[Ix(Action::Bomb)] = {DIK_Z, 0};
       },
       {}},
      {"buttons", "button.shot = Y\nbutton.charge = lt",
       [](Settings& s) {
         s.buttons[Ix(Action::Shot)] = {Pad::Y, Pad::None};
         s.buttons[Ix(Action::Charge)] = {Pad::LeftTrigger, Pad::None};
       },
       {}},
      {"a button taken from a two-button action leaves it the other", "button.shot = LB",
       [](Settings& s) {
         // Giving LB to shot takes it from charge, which keeps LT alone.
         s.buttons[Ix(Action::Shot)] = {Pad::LeftShoulder, Pad::None};
         s.buttons[Ix(Action::Charge)] = {Pad::LeftTrigger, Pad::None};
       },
       {}},
      {"display and comfort",
       "music_volume = 0\neffects_volume = 7\nfullscreen = yes\nwindow_scale = fit\nframe_pace = refresh\n"
       "reduced_flashing = on\nask_startup_question = false\n",
       [](Settings& s) {
         s.musicVolume = 0;
         s.effectsVolume = 7;
         s.fullscreen = true;
         // window_scale = fit is stored as 0.
         s.windowScale = 0;
         s.pace = FramePaceMode::Refresh;
         s.reducedFlashing = true;
         s.askStartupQuestion = false;
       },
       {}},
      {"unknown names", "colour = red\nkey.jump = J\nbutton.fly = A", [](Settings&) {},
       {"line 1: no setting is called \"colour\"", "line 2: no action is called \"jump\"",
        "line 3: no action is called \"fly\""}},
      {"not a setting line", "shot Z\n= 4", [](Settings&) {},
       {"line 1: not a \"name = value\" line", "line 2: no setting is called \"\""}},
      {"bad values keep the default",
       "music_volume = 11\neffects_volume = -1\nwindow_scale = 5\nframe_pace = fast\nfullscreen = maybe\n"
       "music_volume = 2x\nwindow_scale = 0",
       [](Settings&) {},
       {"line 1: music_volume must be a whole number from 0 to 10, not \"11\"", "line 2: effects_volume",
        "line 3: window_scale must be 1 to 4, or fit", "line 4: frame_pace", "line 5: fullscreen must be yes or no",
        "line 6: music_volume", "line 7: window_scale"}},
      {"bad bindings keep the default",
       "key.shot = NOPE\nkey.shot = J, K, L\nkey.shot =\nkey.shot = J,,K\nbutton.shot = TURBO", [](Settings&) {},
       {"line 1: no key is called \"NOPE\"", "line 2: at most 2 keys", "line 3: it would leave the action with no key",
        "line 4: an empty key name", "line 5: no button is called \"TURBO\""}},
      {"a repeated setting: the later line wins", "music_volume = 3\nmusic_volume = 4\nkey.shot = J\nkey.shot = K",
       [](Settings& s) {
         // For both repeats the later line wins, and each repeat adds one problem.
         s.musicVolume = 4;
         s.keys[Ix(Action::Shot)] = {DIK_K, 0};
       },
       {"line 2: music_volume was given on line 1 too; this later line is used",
        "line 4: key.shot was given on line 3 too"}},
      {"a bad repeat keeps the earlier value", "music_volume = 3\nmusic_volume = loud",
       [](Settings& s) { s.musicVolume = 3; }, {"line 2: music_volume must be"}},
      {"one key for two actions: the later line is refused", "key.shot = J\nkey.slash = J",
       [](Settings& s) { s.keys[Ix(Action::Shot)] = {DIK_J, 0}; },
       {"line 2: J is already bound to shot (line 1); slash keeps its designed key"}},
      {"one button for two actions", "button.shot = Y\nbutton.bomb = Y",
       [](Settings& s) { s.buttons[Ix(Action::Shot)] = {Pad::Y, Pad::None}; }, {"line 2: Y is already bound to shot"}},
      {"taking another action's only key is refused", "key.shot = C", [](Settings&) {},
       {"line 1: it would leave bomb with no key; shot keeps its designed key"}},
      {"a refusal that hands a key back refuses the line that took it", "key.shot = C\nkey.slash = Z", [](Settings&) {},
       {"line 1: it would leave bomb with no key", "line 2: it would leave shot with no key"}},
      {"reserved keys and buttons",
       "key.pause = ESCAPE\nkey.shot = O\nkey.shot = J, F11\nbutton.pause = BACK", [](Settings&) {},
       {"line 1: ESCAPE cannot be bound", "line 2: O cannot be bound", "line 3: F11 cannot be bound",
        "line 4: BACK cannot be bound"}},
      {"a long line and a NUL", longLine + "\nkey.shot = J" + std::string(1, '\0') + "K\nkey.slash = B",
       [](Settings& s) { s.keys[Ix(Action::Slash)] = {DIK_B, 0}; },
       {"line 1: the line is too long", "line 2: the line holds a NUL byte"}},
  };
  for (const auto& c : cases) {
    // Names the case in any failure raised during this iteration.
    SCOPED_TRACE(c.name);
    std::vector<std::string> problems;
    const Settings got = ParseSettings(c.text, problems);
    Settings want;
    c.expect(want);
    // Compares the formatted text rather than the structs, so a mismatch prints readable settings.
    EXPECT_EQ(FormatSettings(got), FormatSettings(want));
    // ASSERT stops the case when the counts differ, before the index loop could read past the
    // shorter list.
    ASSERT_EQ(problems.size(), c.problems.size()) << Joined(problems);
    for (size_t i = 0; i < problems.size(); ++i) EXPECT_THAT(problems[i], HasSubstr(c.problems[i]));
  }
}

// After 40 problems the parser adds one closing message saying the rest are not listed, so 5000
// bad lines give 41 entries and default settings.
TEST(ParseSettings, AFileOfRubbishIsReportedByItsFirstLinesOnly) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "rubbish\n";
  std::vector<std::string> problems;
  EXPECT_EQ(ParseSettings(text, problems), Settings());
  ASSERT_EQ(problems.size(), 41u);
  EXPECT_THAT(problems.back(), HasSubstr("not listed"));
}

// Round-trips the defaults and a set with every kind of field changed, including two-key and
// two-button bindings, then checks the header and some default lines in the text.
TEST(FormatSettings, ReadsBackToTheSameSettings) {
  Settings changed;
  changed.keys[Ix(Action::Shot)] = {DIK_C, DIK_SPACE};
  changed.keys[Ix(Action::Bomb)] = {DIK_Z, 0};
  changed.keys[Ix(Action::Up)] = {DIK_W, DIK_NUMPAD8};
  changed.buttons[Ix(Action::Charge)] = {Pad::LeftTrigger, Pad::None};
  changed.buttons[Ix(Action::Shot)] = {Pad::LeftShoulder, Pad::A};
  changed.musicVolume = 0;
  changed.effectsVolume = 9;
  changed.fullscreen = true;
  changed.windowScale = 0;
  changed.pace = FramePaceMode::Refresh;
  changed.reducedFlashing = true;
  changed.askStartupQuestion = false;
  for (const Settings& s : {Settings(), changed}) {
    std::vector<std::string> problems;
    EXPECT_EQ(ParseSettings(FormatSettings(s), problems), s);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
  }
  const std::string text = FormatSettings(Settings());
  // rfind from position 0 matches only at the very start.
  EXPECT_EQ(text.rfind("# ", 0), 0u) << "starts with its comment header";
  EXPECT_THAT(text, HasSubstr("Delete this file to go back to the defaults"));
  // Surrounding newlines keep the match from landing inside a longer line.
  EXPECT_THAT(text, HasSubstr("\nkey.shot = Z\n"));
  EXPECT_THAT(text, HasSubstr("\nbutton.charge = LB, LT\n"));
  EXPECT_THAT(text, HasSubstr("\nframe_pace = designed\n"));
}

// `folder_` lies in a scratch folder of the test's own, and does not exist yet.
class SettingsFile : public ::testing::Test {
 protected:
  // Declared before folder_, so it is constructed first, since folder_'s initializer uses it.
  const ScratchDir scratch_;
  const std::string folder_ = scratch_.File("settings");
};

// SaveSettings creates the missing folders on the way to the file and leaves no path.tmp behind.
// The file then loads back equal to what was saved, with no problems.
TEST_F(SettingsFile, IsWrittenWholeIntoAFolderMadeForItAndReadBack) {
  Settings s;
  s.keys[Ix(Action::Shot)] = {DIK_J, 0};
  s.effectsVolume = 4;
  const std::string path = folder_ + "/player/vortella.ini";
  std::string error;
  ASSERT_TRUE(SaveSettings(path, s, error)) << error;
  EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0) << "no side file left behind";
  Settings back;
  std::vector<std::string> problems;
  EXPECT_TRUE(LoadSettings(path, back, problems));
  EXPECT_EQ(back, s);
  EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// Saving through a symbolic link keeps the link in place and writes the new content into its
// target, which then reads music_volume 6.
TEST_F(SettingsFile, ALinkIsWrittenThrough) {
  ASSERT_EQ(mkdir(folder_.c_str(), 0700), 0);
  std::ofstream(folder_ + "/real.ini") << "music_volume = 1\n";
  // The relative target resolves against the link's own folder.
  ASSERT_EQ(symlink("real.ini", (folder_ + "/vortella.ini").c_str()), 0);
  Settings s;
  s.musicVolume = 6;
  std::string error;
  ASSERT_TRUE(SaveSettings(folder_ + "/vortella.ini", s, error)) << error;
  struct stat st;
  ASSERT_EQ(lstat((folder_ + "/vortella.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  Settings back;
  std::vector<std::string> problems;
  EXPECT_TRUE(LoadSettings(folder_ + "/real.ini", back, problems));
  EXPECT_EQ(back.musicVolume, 6);
}

// A missing file loads as success with defaults and no problems. A folder fails with one
// cannot-be-read problem. Both reset s, which was set to 1 first, back to the defaults.
TEST_F(SettingsFile, MissingUnreadableAndHugeFiles) {
  Settings s;
  s.musicVolume = 1;
  std::vector<std::string> problems;
  EXPECT_TRUE(LoadSettings(folder_ + "/none.ini", s, problems));
  EXPECT_EQ(s, Settings());
  EXPECT_TRUE(problems.empty());

  ASSERT_EQ(mkdir(folder_.c_str(), 0700), 0);
  s.musicVolume = 1;
  EXPECT_FALSE(LoadSettings(folder_, s, problems)) << "a folder is not a settings file";
  EXPECT_EQ(s, Settings());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_THAT(problems[0], HasSubstr("cannot be read"));

  // A setting before the limit is read; one cut by it, and everything after, are not.
  const std::string huge = folder_ + "/huge.ini";
  {
    std::ofstream out(huge, std::ios::binary);
    // The first line is 17 bytes and the padding brings the total to the limit minus 12, so the
    // 19-byte effects_volume line straddles the limit. Only music_volume 2 is read, and
    // effects_volume keeps its default of 10.
    out << "music_volume = 2\n" << std::string(kSettingsFileLimit - 30, '#') << "\neffects_volume = 3\n";
    out << std::string(kSettingsFileLimit, 'x');
  }
  problems.clear();
  EXPECT_TRUE(LoadSettings(huge, s, problems));
  EXPECT_EQ(s.musicVolume, 2);
  EXPECT_EQ(s.effectsVolume, 10);
  // The cut line gives no problem of its own; only the length is reported.
  ASSERT_EQ(problems.size(), 1u) << Joined(problems);
  EXPECT_THAT(problems[0], HasSubstr("longer than 64 KiB"));
}

TEST_F(SettingsFile, AFolderThatCannotBeMadeIsAnErrorNotACrash) {
  ASSERT_EQ(mkdir(folder_.c_str(), 0700), 0);
  std::ofstream(folder_ + "/file") << "x";
  std::string error;
  // A regular file standing where a folder is needed makes SaveSettings return false with a
  // non-empty error.
  EXPECT_FALSE(SaveSettings(folder_ + "/file/vortella.ini", Settings(), error));
  EXPECT_FALSE(error.empty());
}

// ---- bindings on the frame's keys ----

TEST(ApplyKeyBindings, AtTheDefaultsEveryKeyPassesAsItIs) {
  InputSnapshot physical;
  // Keys hold 0x80, 0 or 0x81 in turn, so values other than plain pressed must also pass unchanged
  // at the defaults.
  for (int k = 0; k < 256; ++k) physical.keys[k] = static_cast<uint8_t>(k % 3 == 0 ? 0x80 : (k % 3 == 1 ? 0 : 0x81));
  physical.joy.lX = -400;
  physical.joy.rgbButtons[3] = 0x80;
  const InputSnapshot out = ApplyKeyBindings(physical, Settings());
  EXPECT_EQ(out.keys, physical.keys);
  // memcmp compares the whole joystick state byte for byte.
  EXPECT_EQ(0, std::memcmp(&out.joy, &physical.joy, sizeof out.joy));
  // Each key on its own as well, so that at the defaults no key is mapped onto another.
  for (int k = 0; k < 256; ++k) {
    InputSnapshot one;
    one.keys[k] = 0x80;
    EXPECT_EQ(ApplyKeyBindings(one, Settings()).keys, one.keys) << "key " << k;
  }
}

// A bound key reads as the designed key of its action and no longer as itself: J held shows Z, and
// Z alone shows nothing. Swapped bindings exchange keys, keys outside any binding pass as they
// are, and two keys for one action merge into its designed key.
TEST(ApplyKeyBindings, BoundKeysStandForTheDesignedOnes) {
  const struct {
    const char* file;
    std::vector<uint8_t> held, seen;
  } cases[] = {
      {"key.shot = J", {DIK_J}, {DIK_Z}},
      {"key.shot = J", {DIK_Z}, {}},
      {"key.shot = J", {DIK_LCONTROL, DIK_1, DIK_S}, {DIK_LCONTROL, DIK_1, DIK_S}},
      {"key.shot = C\nkey.bomb = Z", {DIK_C}, {DIK_Z}},
      {"key.shot = C\nkey.bomb = Z", {DIK_Z}, {DIK_C}},
      {"key.shot = C\nkey.bomb = Z", {DIK_Z, DIK_C}, {DIK_Z, DIK_C}},
      {"key.charge = A, LSHIFT", {DIK_LSHIFT}, {DIK_A}},
      {"key.charge = A, LSHIFT", {DIK_A, DIK_LSHIFT}, {DIK_A}},
      {"key.pause = P", {DIK_RETURN}, {}},
      {"key.pause = P", {DIK_P}, {DIK_RETURN}},
      {"key.up = W\nkey.left = A\nkey.charge = LSHIFT", {DIK_A, DIK_W}, {DIK_LEFT, DIK_UP}},
      {"key.up = W\nkey.left = A\nkey.charge = LSHIFT", {DIK_UP, DIK_LSHIFT}, {DIK_A}},
  };
  for (const auto& c : cases) {
    std::vector<std::string> problems;
    // Bindings come from parsed text so they pass the same checks a file would; any problem fails
    // the case.
    const Settings s = ParseSettings(c.file, problems);
    ASSERT_TRUE(problems.empty()) << c.file << "\n" << Joined(problems);
    InputSnapshot physical;
    for (uint8_t k : c.held) physical.keys[k] = 0x80;
    // A set controller button shows that the joystick state is copied unchanged.
    physical.joy.rgbButtons[1] = 0x80;
    const InputSnapshot out = ApplyKeyBindings(physical, s);
    // Every key not listed in seen must read 0.
    std::array<uint8_t, 256> want{};
    for (uint8_t k : c.seen) want[k] = 0x80;
    EXPECT_EQ(out.keys, want) << c.file << " holding " << c.held.size() << " keys";
    EXPECT_EQ(out.joy.rgbButtons[1], 0x80) << "the controller passes as it is";
  }
}

}  // namespace
