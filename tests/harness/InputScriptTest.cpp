/*
 * Tests the harness's input and command-line readers. Script lines give a frame or an inclusive
 * frame range followed by key, button and stick tokens, and Snapshot builds each frame's input
 * from them; a bad line fails with its line number. The replay recorder stores runs of equal
 * frames and the frame clock as text, and parsing reads them back. ParseOptions fills an Options
 * value, and each wrong or conflicting argument list is rejected with a message.
 */
#include <gtest/gtest.h>

#include "harness/InputScript.h"
#include "harness/Options.h"
#include "harness/Replay.h"

namespace {

// Text after '#' and blank lines are skipped. Key names match in any case, as with "left" and "z".
// The range "10-20" includes both ends, so LastFrame is 20. JOY3 sets button index 3, and JOYX=
// and JOYY= set the stick axes.
TEST(InputScript, GoodLinesHoldTheirKeysOnTheirFrames) {
  InputScript s;
  std::string error;
  ASSERT_TRUE(s.Parse("# start stage 1\n"
                      "0 LCONTROL 1\n"
                      "\n"
                      "10-20 left z JOY3 JOYX=-1000   # steer\n"
                      "15 JOYY=251 X\n",
                      error))
      << error;
  EXPECT_EQ(s.LastFrame(), 20);
  const InputSnapshot f0 = s.Snapshot(0);
  EXPECT_EQ(f0.keys[DIK_LCONTROL], 0x80);
  EXPECT_EQ(f0.keys[DIK_1], 0x80);
  const InputSnapshot f15 = s.Snapshot(15);
  EXPECT_EQ(f15.keys[DIK_LEFT], 0x80);
  EXPECT_EQ(f15.keys[DIK_Z], 0x80);
  EXPECT_EQ(f15.keys[DIK_X], 0x80);  // lines covering one frame add up
  EXPECT_EQ(f15.joy.rgbButtons[3], 0x80);
  EXPECT_EQ(f15.joy.lX, -1000);
  EXPECT_EQ(f15.joy.lY, 251);
  const InputSnapshot f21 = s.Snapshot(21);  // a frame no line covers holds nothing
  EXPECT_EQ(f21.keys[DIK_LEFT], 0);
  EXPECT_EQ(f21.joy.lX, 0);
}

TEST(InputScript, BadLinesNameTheirLineNumber) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"0 Z\nabc Z\n", "line 2"},
      {"5-3 Z\n", "line 1"},
      {"0 Z\n\n0 NOSUCHKEY\n", "line 3: unknown key NOSUCHKEY"},
      {"0 JOY32\n", "line 1"},
      {"0 JOY0\n", "line 1"},
      {"0 JOYX=2000\n", "line 1"},
      {"0 JOYY=abc\n", "line 1"},
      {"-1 Z\n", "line 1"},
  };
  for (const auto& c : cases) {
    InputScript s;
    std::string error;
    EXPECT_FALSE(s.Parse(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// SnapshotTokens writes a snapshot as script tokens. Parsing them at frame 0 must give back the
// same keys, stick value and button, and the frame must read back as inactive.
TEST(InputScript, TokensOfASnapshotReadBackTheSame) {
  InputSnapshot snap;
  snap.keys[DIK_UP] = 0x80;
  snap.keys[DIK_RETURN] = 0x80;
  snap.joy.rgbButtons[7] = 0x80;
  snap.joy.lY = -640;
  InputScript s;
  std::string error;
  ASSERT_TRUE(s.Parse("0 " + SnapshotTokens(snap, true), error)) << error;
  const InputSnapshot back = s.Snapshot(0);
  EXPECT_EQ(back.keys, snap.keys);
  EXPECT_EQ(back.joy.lY, -640);
  EXPECT_EQ(back.joy.rgbButtons[7], 0x80);
  EXPECT_TRUE(s.Inactive(0));
}

// Z is held on frames 10 to 39. The clock steps 16 a frame, with one extra 40 from frame 60 on, so
// frame 60 reads 5000 + 960 + 40 = 6000. Each frame's keys and clock must match after parsing.
TEST(Replay, RecordsRunsAndClockAndPlaysThemBack) {
  Replay rec;
  for (int f = 0; f < 100; ++f) {
    InputSnapshot s;
    if (f >= 10 && f < 40) s.keys[DIK_Z] = 0x80;
    uint32_t clock = 5000 + 16 * f + (f >= 60 ? 40 : 0);  // a stall at frame 60
    rec.Record(s, false, clock);
  }
  const std::string text = rec.Text();
  Replay play;
  std::string error;
  ASSERT_TRUE(play.Parse(text, error)) << error;
  EXPECT_EQ(play.Frames(), 100);
  for (int f = 0; f < 100; ++f) {
    EXPECT_EQ(play.Snapshot(f).keys[DIK_Z] != 0, f >= 10 && f < 40) << f;
    EXPECT_EQ(play.Clock(f), 5000u + 16u * f + (f >= 60 ? 40u : 0u)) << f;
  }
  // Equal frames are kept as runs: a handful of lines, not one per frame.
  EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 10);
}

TEST(Replay, RejectsWhatIsNotAReplay) {
  Replay r;
  std::string error;
  EXPECT_FALSE(r.Parse("0 Z\n", error));
  EXPECT_FALSE(r.Parse("vortella-replay 1\nclock 0-9 0 16\n", error));  // no frame count
  EXPECT_FALSE(r.Parse("vortella-replay 1\nframes 3\nbogus 1\n", error));
  EXPECT_NE(error.find("line 3"), std::string::npos);
}

// The 14 arguments include the program name. Each --at sets the frame of the --screenshot just
// before it, so the second shot gets 20. The bad lists are a flag missing its value, a negative or
// non-number frame count, --at with no screenshot, a screenshot with no --at, two window modes,
// two input sources and an unknown flag.
TEST(CommandLine, OptionsAndTheirMistakes) {
  const char* good[] = {"vortella", "--headless", "--frames", "600", "--trace", "t.jsonl",
                        "--screenshot", "a.png", "--at", "10", "--screenshot", "b.png", "--at", "20"};
  Options o;
  std::string error;
  ASSERT_TRUE(ParseOptions(14, good, o, error)) << error;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.frames, 600);
  EXPECT_EQ(o.traceFile, "t.jsonl");
  ASSERT_EQ(o.screenshots.size(), 2u);
  EXPECT_EQ(o.screenshots[1].frame, 20);

  const std::vector<std::vector<const char*>> bad = {
      {"vortella", "--frames"},
      {"vortella", "--frames", "-3"},
      {"vortella", "--frames", "ten"},
      {"vortella", "--at", "5"},
      {"vortella", "--screenshot", "a.png"},
      {"vortella", "--windowed", "--fullscreen"},
      {"vortella", "--input", "a", "--replay", "b"},
      {"vortella", "--bogus"},
  };
  for (const auto& args : bad) {
    Options x;
    EXPECT_FALSE(ParseOptions(static_cast<int>(args.size()), args.data(), x, error)) << args.back();
    EXPECT_FALSE(error.empty());
  }
}

}  // namespace
