// Replays through the real game: an unchanged run plays to its end, a changed one stops at the first
// frame whose state no longer matches, and a damaged file is refused.
#include <gtest/gtest.h>

#include "GameFolder.h"
#include "ProcessTools.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Result = ShellResult;

Result RunGame(const std::string& options) {
  return Shell("cd '" VORTELLA_GAME_DIR "' && timeout 300 '" VORTELLA_BINARY "' " + options);
}

// Each test runs in a process of its own, side by side with the others: names carry the process id.
std::string Temp(const std::string& name) {
  return ::testing::TempDir() + "vortella_replaycheck_" + std::to_string(getpid()) + "_" + name;
}

std::string Write(const std::string& name, const std::string& text) {
  const std::string path = Temp(name);
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

// Replaces the whole line that starts with `start`.
std::string ReplaceLine(std::string text, const std::string& start, const std::string& line) {
  const auto at = text.find("\n" + start);
  EXPECT_NE(at, std::string::npos) << start;
  if (at == std::string::npos) return text;
  text.replace(at + 1, text.find('\n', at + 1) - at - 1, line);
  return text;
}

// Stage 1 flown and fought for 900 frames, recorded once for every test here.
class ReplayCheck : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string script = Write("moves.txt", "0 LCONTROL 1\n400-520 LEFT Z\n521-700 RIGHT X\n701-899 Z C\n");
    const Result r = RunGame("--headless --frames 900 --input " + script + " --record " + Temp("run.replay") +
                             " --trace " + Temp("recorded.jsonl"));
    ASSERT_EQ(r.exitCode, 0) << r.output;
    recorded_ = ReadText(Temp("run.replay"));
  }
  static std::string recorded_;
};
std::string ReplayCheck::recorded_;

TEST_F(ReplayCheck, AnUnchangedRunPlaysToItsEnd) {
  ASSERT_NE(recorded_.find("\nsum 840 "), std::string::npos) << recorded_;
  const Result r = RunGame("--headless --replay " + Write("same.replay", recorded_) + " --trace " + Temp("again.jsonl"));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("diverges"), std::string::npos) << r.output;
  EXPECT_EQ(ReadText(Temp("again.jsonl")), ReadText(Temp("recorded.jsonl")));
}

TEST_F(ReplayCheck, AnAlteredChecksumStopsAtItsFrame) {
  const std::string text = ReplaceLine(recorded_, "sum 480 ", "sum 480 0123456789abcdef");
  const std::string trace = Temp("altered-sum.jsonl");
  const Result r = RunGame("--headless --replay " + Write("sum.replay", text) + " --trace " + trace);
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(r.output.find("replay diverges at frame 480"), std::string::npos) << r.output;
  // The run stopped there: frames 0 to 480 were traced.
  const std::string t = ReadText(trace);
  EXPECT_EQ(std::count(t.begin(), t.end(), '\n'), 481);
}

TEST_F(ReplayCheck, AnAlteredInputStopsAtTheFirstCheckAfterIt) {
  // The ship flies right instead of left from frame 430: the state differs at once, and the next
  // checksum, at frame 480, tells it.
  const std::string text = ReplaceLine(recorded_, "in 400-520 ", "in 400-429 LEFT Z\nin 430-520 RIGHT Z");
  const Result r = RunGame("--headless --replay " + Write("input.replay", text));
  EXPECT_EQ(r.exitCode, 3) << r.output;
  EXPECT_NE(r.output.find("replay diverges at frame 480"), std::string::npos) << r.output;
}

TEST_F(ReplayCheck, AnotherBuildIsWarnedOfAndStillPlayed) {
  const std::string text = ReplaceLine(recorded_, "build ", "build 0000000000000000");
  const Result r = RunGame("--headless --replay " + Write("build.replay", text));
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("warning"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("recorded by build 0000000000000000"), std::string::npos) << r.output;
}

TEST_F(ReplayCheck, DamagedFilesAreRefusedWithExitCode2) {
  const struct {
    const char* what;
    std::string text, message;
  } cases[] = {
      {"cut short", recorded_.substr(0, recorded_.rfind('\n', recorded_.size() / 2) + 1), "cut short"},
      {"hand-edited", ReplaceLine(recorded_, "frames ", "frames many"), "bad frame count"},
      {"text after the end", recorded_ + "in 3-2 Z\n", "text after the end line"},
      {"binary junk", std::string("vortella-replay 2\n\x01\x02\xff\n", 22), "unknown entry"},
  };
  for (const auto& c : cases) {
    const Result r = RunGame("--headless --replay " + Write("damaged.replay", c.text));
    EXPECT_EQ(r.exitCode, 2) << c.what << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.what << "\n" << r.output;
    EXPECT_NE(r.output.find("damaged.replay"), std::string::npos) << "the message names the file\n" << r.output;
  }
}

// A ranking file of five records (three name glyphs, score, chain total, best chain, style, ship).
std::string Table(const std::vector<int32_t>& scores) {
  std::string bytes;
  for (int32_t score : scores)
    for (int32_t v : {1, 2, 3, score, 0, 0, 0, 0})
      for (int b = 0; b < 4; ++b) bytes += static_cast<char>((static_cast<uint32_t>(v) >> (8 * b)) & 0xFF);
  return bytes;
}

TEST(ReplayRanking, AReplayPlaysAgainstItsOwnRankingAndLeavesThePlayersAlone) {
  namespace fs = std::filesystem;
  const GameFolder dir;
  const std::string in = "cd '" + dir.Path().string() + "' && timeout 300 '" VORTELLA_BINARY "' --headless ";
  auto run = [&](const std::string& options) { return Shell(in + options); };
  // A low table: the game over leads to the name entry, and the name goes into the file.
  std::ofstream(dir / "Save.sav", std::ios::binary) << Table({9000000, 2000000, 3, 2, 1});
  std::ofstream(dir / "input.txt") << "0 LCONTROL 1\n306-600 Z X\n1200-1300 DOWN\n1250 Z\n1340 Z\n1530 RETURN\n";
  Result r = run("--frames 1760 --input input.txt --record run.replay --trace first.jsonl");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  ASSERT_NE(ReadText((dir / "first.jsonl").string()).find("\"scene\":5"), std::string::npos) << "no name entry";
  ASSERT_NE(ReadText((dir / "Save.sav").string()), Table({9000000, 2000000, 3, 2, 1})) << "the entry was saved";

  // The player's table has since filled with better scores: the replay still enters its name, against
  // the table it was recorded with, and the player's file stays as it is.
  const std::string high = Table({9000000, 8000000, 7000000, 6000000, 5000000});
  std::ofstream(dir / "Save.sav", std::ios::binary) << high;
  r = run("--replay run.replay --trace again.jsonl");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(ReadText((dir / "again.jsonl").string()), ReadText((dir / "first.jsonl").string()));
  EXPECT_EQ(ReadText((dir / "Save.sav").string()), high);
  EXPECT_FALSE(fs::exists(dir / "replays")) << "headless runs keep no replays";
}

}  // namespace
