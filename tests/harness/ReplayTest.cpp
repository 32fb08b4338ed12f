// The replay file: what is recorded comes back frame for frame, old files still play, and a damaged
// or hand-edited file is refused with the line at fault.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "harness/Replay.h"

namespace {

// Marks each listed key as held with 0x80 and leaves every other key and the stick at their
// defaults.
InputSnapshot Keys(std::initializer_list<uint8_t> keys) {
  InputSnapshot s;
  for (uint8_t k : keys) s.keys[k] = 0x80;
  return s;
}

// 300 frames: keys changing, the stick, an inactive stretch, and a clock that is regular at first and
// then jitters like a real window's.
Replay Recorded() {
  Replay r;
  r.header.ship = 1;
  r.header.style = 0;
  r.header.rankingKnown = true;
  // The length argument keeps all three bytes, including the embedded null that a plain C-string
  // constructor would stop at.
  r.header.ranking = std::string("\x01\x00\xff", 3);
  r.header.start = 120;
  r.header.stage = 2;
  r.header.score = 123450;
  r.header.ranked = true;
  uint32_t clock = 1000;
  for (int f = 0; f < 300; ++f) {
    InputSnapshot s = f < 50 ? Keys({}) : f < 100 ? Keys({DIK_Z, DIK_LEFT}) : Keys({DIK_X});
    if (f >= 150 && f < 170) s.joy.lX = -1000, s.joy.rgbButtons[3] = 0x80;
    // Frames 200 to 209 are recorded as inactive. A checksum is recorded after every frame, though
    // the test expects one back only on some frames.
    r.Record(s, f >= 200 && f < 210, clock);
    r.RecordChecksum(0x1234567890abcdefull + f);
    // The step is 16 for the first 100 frames, then 16 plus one for each test that holds. For f =
    // 105 it is 18, since 735 % 5 == 0 and 105 % 3 == 0. For f = 101 it stays 16.
    clock += f < 100 ? 16 : 16 + (f * 7 % 5 == 0) + (f % 3 == 0);
  }
  return r;
}

// Parsing the saved text must restore each frame's keys, stick, button, inactive flag and clock,
// along with every header field. Text written by this build must read as version 2 and not from
// another build.
TEST(Replay, RoundTripGivesBackEveryFrame) {
  const Replay rec = Recorded();
  Replay back;
  std::string error;
  ASSERT_TRUE(back.Parse(rec.Text(), error)) << error << "\n" << rec.Text();
  EXPECT_EQ(back.Version(), 2);
  EXPECT_FALSE(back.OtherBuild());
  ASSERT_EQ(back.Frames(), 300);
  uint32_t clock = 1000;
  for (int f = 0; f < 300; ++f) {
    const InputSnapshot s = back.Snapshot(f);
    EXPECT_EQ(s.keys[DIK_Z] != 0, f >= 50 && f < 100) << f;
    EXPECT_EQ(s.keys[DIK_X] != 0, f >= 100) << f;
    EXPECT_EQ(s.joy.lX, f >= 150 && f < 170 ? -1000 : 0) << f;
    EXPECT_EQ(s.joy.rgbButtons[3] != 0, f >= 150 && f < 170) << f;
    EXPECT_EQ(back.Inactive(f), f >= 200 && f < 210) << f;
    EXPECT_EQ(back.Clock(f), clock) << f;
    // Clock(f) is the reading before frame f's step, so the expected clock advances only after the
    // comparison, by the same rule Recorded uses.
    clock += f < 100 ? 16 : 16 + (f * 7 % 5 == 0) + (f % 3 == 0);
    const auto sum = back.Checksum(f);
    // Although every frame had a checksum recorded, only frames that are multiples of 60 bring one
    // back: 0, 60, 120, 180 and 240.
    EXPECT_EQ(sum.has_value(), f % 60 == 0) << f;
    if (sum) {
      EXPECT_EQ(*sum, 0x1234567890abcdefull + f);
    }
  }
  EXPECT_EQ(back.header.ship, 1);
  EXPECT_EQ(back.header.style, 0);
  ASSERT_TRUE(back.header.rankingKnown);
  EXPECT_EQ(back.header.ranking, std::string("\x01\x00\xff", 3));
  EXPECT_EQ(back.header.start, 120);
  EXPECT_EQ(back.header.stage, 2);
  EXPECT_EQ(back.header.score, 123450);
  EXPECT_TRUE(back.header.ranked);
  // The regular stretch is one clock line; the jittering one goes as readings.
  const std::string text = rec.Text();
  // Frames 0 to 100 read 1000, 1016 and so on up to 2600, one even step apart, so all 101 fit one
  // clock line. The uneven steps after that are stored as "ticks" readings.
  EXPECT_NE(text.find("\nclock 0-100 1000 16\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nticks "), std::string::npos) << text;
}

// With rankingKnown set and no ranking bytes, the parsed header must say known but with no value.
// Clearing rankingKnown must make it read back as unknown.
TEST(Replay, NoRankingFileIsToldApartFromAnUnknownOne) {
  Replay rec;
  rec.Record(InputSnapshot{}, false, 0);
  rec.header.rankingKnown = true;
  Replay back;
  std::string error;
  ASSERT_TRUE(back.Parse(rec.Text(), error)) << error;
  EXPECT_TRUE(back.header.rankingKnown);
  EXPECT_FALSE(back.header.ranking.has_value());
  rec.header.rankingKnown = false;
  ASSERT_TRUE(back.Parse(rec.Text(), error)) << error;
  EXPECT_FALSE(back.header.rankingKnown);
}

// This version-1 text has no build line and no checksums. The run "clock 0-9 0 16" gives frame 9 a
// reading of 9 × 16 = 144. The "in 3-5" line holds its keys and stick on all three frames.
TEST(Replay, VersionOneFilesStillPlay) {
  const std::string v1 =
      "vortella-replay 1\nframes 10\nclock 0-9 0 16\nin 0 LCONTROL 1\nin 3-5 LEFT Z JOYY=-1000\n";
  Replay r;
  std::string error;
  ASSERT_TRUE(r.Parse(v1, error)) << error;
  EXPECT_EQ(r.Version(), 1);
  EXPECT_FALSE(r.OtherBuild());
  EXPECT_FALSE(r.header.rankingKnown);
  EXPECT_EQ(r.Frames(), 10);
  EXPECT_TRUE(r.Snapshot(0).keys[DIK_LCONTROL]);
  EXPECT_FALSE(r.Snapshot(1).keys[DIK_LCONTROL]);
  EXPECT_TRUE(r.Snapshot(4).keys[DIK_LEFT]);
  EXPECT_EQ(r.Snapshot(5).joy.lY, -1000);
  EXPECT_EQ(r.Clock(9), 144u);
  for (int f = 0; f < 10; ++f) EXPECT_FALSE(r.Checksum(f));
}

TEST(Replay, AnotherBuildIsNoticed) {
  std::string text = Recorded().Text();
  // Adding 6 skips the six characters of "build " to the start of the value, which is then
  // replaced up to the end of its line.
  const auto at = text.find("build ") + 6;
  text.replace(at, text.find('\n', at) - at, "0000000000000000");
  Replay r;
  std::string error;
  ASSERT_TRUE(r.Parse(text, error)) << error;
  EXPECT_TRUE(r.OtherBuild());
}

TEST(Replay, DamagedFilesAreRefusedNamingTheLine) {
  const std::string head = "vortella-replay 2\nbuild abc\nframes 120\nclock 0-119 0 16\n";
  const struct {
    const char* what;
    std::string text;
    std::string message;
  } cases[] = {
      {"empty", "", "not a replay"},
      {"other file", "hello\n", "not a replay"},
      {"newer format", "vortella-replay 3\n", "line 1: replay format 3 is newer"},
      {"cut short", head + "in 0-5 Z\n", "cut short"},
      {"cut inside a line", head + "in 0-5 Z\nsum 6", "line 6: bad checksum entry"},
      {"no frame count", "vortella-replay 2\nbuild abc\nend\n", "no frame count"},
      {"no build", "vortella-replay 2\nframes 0\nend\n", "does not name the build"},
      {"unknown entry", head + "jump 5\nend\n", "line 5: unknown entry \"jump\""},
      {"new entry in an old file", "vortella-replay 1\nframes 1\nclock 0-0 0 0\nsum 0 0000000000000000\n",
       "line 4: unknown entry \"sum\""},
      {"second build", head + "build abd\nend\n", "line 5: a second \"build\" entry"},
      {"bad frame count", "vortella-replay 2\nbuild abc\nframes -4\nend\n", "line 3: bad frame count"},
      {"clock gap", "vortella-replay 2\nbuild abc\nframes 20\nclock 0-9 0 16\nclock 11-19 0 16\nend\n",
       "line 5: clock run does not start at frame 10"},
      {"clock short", "vortella-replay 2\nbuild abc\nframes 20\nclock 0-9 0 16\nend\n", "cover 10 frames"},
      {"clock out of range", "vortella-replay 2\nbuild abc\nframes 2\nclock 0-1 0 -16\nend\n", "line 4: bad clock run"},
      {"bad reading", "vortella-replay 2\nbuild abc\nframes 3\nticks 0 5 1 x\nend\n", "line 4: bad clock reading"},
      {"unknown key", head + "in 0-5 Z NOSUCHKEY\nend\n", "line 5: unknown key"},
      {"input run without frames", head + "in # nothing\nin 0 Z\nend\n", "line 5: input run without frames"},
      {"overlapping input", head + "in 0-5 Z\nin 5-7 X\nend\n", "line 6: input runs overlap"},
      {"input past the end", head + "in 100-120 Z\nend\n", "line 5: input run beyond"},
      {"checksum off the grid", head + "sum 30 0123456789abcdef\nend\n", "line 5: checksums belong"},
      {"checksum not hex", head + "sum 60 0123456789abcdeg\nend\n", "line 5: bad checksum entry"},
      {"checksums out of order", head + "sum 60 0123456789abcdef\nsum 0 0123456789abcdef\nend\n",
       "line 6: checksums out of frame order"},
      {"checksum past the end", head + "sum 120 0123456789abcdef\nend\n", "beyond the replay's 120 frames"},
      {"text after the end", head + "end\nin 0 Z\n", "line 6: text after the end line"},
      {"bad ranking", head + "ranking hex:0g\nend\n", "line 5: bad ranking bytes"},
      {"bad ranked flag", head + "ranked yes\nend\n", "line 5: \"ranked\" must be 0 or 1"},
  };
  // Each case must fail, and its message must contain the expected text, which is often the line
  // number of the bad entry.
  for (const auto& c : cases) {
    Replay r;
    std::string error;
    EXPECT_FALSE(r.Parse(c.text, error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

// Tries prefixes of a recorded file in steps of 7 bytes, each at least two bytes shorter than the
// whole. Every one must be refused with a message, so losing any part of the file's tail is
// noticed.
TEST(Replay, EveryCutOfARecordedFileIsRefused) {
  const std::string text = Recorded().Text();
  for (size_t cut = 0; cut + 1 < text.size(); cut += 7) {
    Replay r;
    std::string error;
    EXPECT_FALSE(r.Parse(text.substr(0, cut), error)) << "cut at " << cut;
    EXPECT_FALSE(error.empty());
  }
}

// Save must leave no ".tmp" file beside the replay. Loading a file that stops after its frame
// count must fail with an error that starts with the path and ": ". Saving into a folder that does
// not exist must report "cannot write". The test removes its file at the end.
TEST(Replay, SaveWritesTheWholeFileAndLoadNamesIt) {
  const std::string path = ::testing::TempDir() + "vortella_replay_save.replay";
  const Replay rec = Recorded();
  std::string error;
  ASSERT_TRUE(rec.Save(path, error)) << error;
  std::ifstream side(path + ".tmp");
  EXPECT_FALSE(side.good()) << "the side file stays behind";
  Replay back;
  ASSERT_TRUE(back.Load(path, error)) << error;
  EXPECT_EQ(back.Frames(), 300);
  std::ofstream(path) << "vortella-replay 2\nbuild x\nframes 1\n";
  EXPECT_FALSE(back.Load(path, error));
  EXPECT_EQ(error.rfind(path + ": ", 0), 0u) << error;
  EXPECT_FALSE(rec.Save(::testing::TempDir() + "no/such/folder/x.replay", error));
  EXPECT_NE(error.find("cannot write"), std::string::npos);
  std::remove(path.c_str());
}

}  // namespace
