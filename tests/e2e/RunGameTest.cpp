// The real game binary, run as a player or a tool would run it.
#include <gtest/gtest.h>

#include "ProcessTools.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What one run of the game returned: its exit code, its merged messages and the wall time it took,
// measured by RunGame around the whole shell command.
struct Result {
  int exitCode;
  std::string output;  // stdout and stderr together
  double seconds;
};

// Runs the game in its folder with the given options.
Result RunGame(const std::string& options, const std::string& prefix = "") {
  // The clock starts before the shell is launched, so `seconds` also covers the `cd`, the prefix
  // (for example xvfb-run starting its display) and the timeout wrapper, not just the game.
  const auto start = std::chrono::steady_clock::now();
  // The prefix goes before `timeout`, so environment settings and wrappers such as xvfb-run apply
  // to the whole run. `timeout 300` ends a hung game, which then fails its test through a non-zero
  // exit code. Options are pasted in unquoted, so the paths inside them must not contain spaces or
  // quotes.
  const ShellResult r = Shell("cd '" VORTELLA_GAME_DIR "' && " + prefix + " timeout 300 '" VORTELLA_BINARY "' " + options);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {r.exitCode, r.output, secs};
}

// Every file sits in gtest's temporary folder under one prefix. The same name always gives the
// same path, so each call overwrites whatever an earlier test left there.
std::string Temp(const std::string& name) { return ::testing::TempDir() + "vortella_e2e_" + name; }

// The stream is a temporary that closes at the end of its statement, so the text is flushed to
// disk before the path is returned and handed to the game.
std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = Temp(name);
  std::ofstream(path) << text;
  return path;
}

// Lines come back without their newline characters. A file that cannot be opened gives an empty
// vector, and a final newline adds no empty last line.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream f(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(f, line);) lines.push_back(line);
  return lines;
}

// Pressing LCONTROL with 1 on frame 0 (the stage shortcut) gets a stage running, so the trace
// fields come from real play rather than the title screen.
TEST(Headless, TraceHasOneObjectPerFrameAndShortcutsShowAtOnce) {
  const std::string script = WriteFile("ctrl1.txt", "0 LCONTROL 1\n");
  const std::string trace = Temp("trace.jsonl");
  const Result r = RunGame("--headless --frames 600 --input " + script + " --trace " + trace);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto lines = ReadLines(trace);
  ASSERT_EQ(lines.size(), 600u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    // `rfind(prefix, 0) == 0` is a starts-with test. Frame 12, for example, must begin with
    // {"frame":12, and the comma keeps "1" from matching "12".
    ASSERT_EQ(l.rfind("{\"frame\":" + std::to_string(i) + ",", 0), 0u) << l;
    ASSERT_EQ(l.back(), '}');
    // Only the presence of each key is checked; neither its value nor its position in the line is.
    for (const char* key : {"\"scene\":", "\"stage\":", "\"screenCount\":", "\"score\":", "\"shownScore\":",
                            "\"paused\":", "\"readyActive\":", "\"tallyActive\":", "\"continueShown\":",
                            "\"gameOver\":", "\"player\":{", "\"invulnTimer\":", "\"clearState\":", "\"chain\":",
                            "\"bestChain\":", "\"chainTotal\":", "\"killCount\":", "\"enemiesAlive\":",
                            "\"enemyBullets\":", "\"playerShots\":", "\"boss\":{", "\"phaseTimer\":",
                            "\"enraged\":", "\"musicVolume\":", "\"music\":", "\"sounds\":["})
      ASSERT_NE(l.find(key), std::string::npos) << key << " missing in frame " << i;
  }
  // The shortcut pressed on frame 0 must already show in frame 0's own line, as scene 2, stage 1.
  EXPECT_NE(lines[0].find("\"scene\":2,\"stage\":1,"), std::string::npos) << lines[0];
}

// A number or word after "key": in one trace line (the first occurrence).
std::string Field(const std::string& line, const std::string& key) {
  // The key is searched with its quotes and colon, so a key such as "x" cannot match the tail of a
  // longer name. The value starts key.size() + 3 characters later (two quotes and a colon): with
  // key "x" in ..."x":120,... the value is 120. A string value keeps its quotes, and a nested
  // object's "key":{ returns the text up to its first comma or brace. A missing key gives an empty
  // string. With no comma or brace after the value, end is npos, and substr clamps to the rest of
  // the line.
  const auto at = line.find("\"" + key + "\":");
  if (at == std::string::npos) return "";
  const auto start = at + key.size() + 3;
  const auto end = line.find_first_of(",}", start);
  return line.substr(start, end - start);
}
// A missing key makes stol throw std::invalid_argument on the empty string, and gtest reports the
// throw as a failure of the test.
long Int(const std::string& line, const std::string& key) { return std::stol(Field(line, key)); }

TEST(Headless, StageOneRunsOnItsScreenClockToTheBoss) {
  // The enemies shoot back: from frame 600 on the shot key is held, which also answers the continue
  // prompt whenever the last life is lost.
  const std::string script = WriteFile("stage1.txt", "0 LCONTROL 1\n400-520 LEFT\n520-600 UP RIGHT\n600-5799 Z\n");
  const std::string trace = Temp("stage1.jsonl");
  const Result r = RunGame("--headless --frames 5800 --input " + script + " --trace " + trace);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto t = ReadLines(trace);
  ASSERT_EQ(t.size(), 5800u);
  // The banner: 306 frames from the stage start.
  EXPECT_EQ(Field(t[304], "readyActive"), "true");
  EXPECT_EQ(Field(t[305], "readyActive"), "false");
  // The clock counts from the first wrap after the banner, one screen every 60 frames at speed 8;
  // it stands still while the continue prompt is up (the frames after one that ended with it shown).
  int alarms = 0;
  long bossMusicAt = -1;
  // Counts the frames that followed a frame showing the continue prompt. Subtracting them gives
  // `played`, the game time the screen clock actually advanced on.
  long frozen = 0;
  for (size_t f = 0; f < t.size(); ++f) {
    const long count = Int(t[f], "screenCount");
    if (f > 0 && Field(t[f - 1], "continueShown") == "true") ++frozen;
    const long played = static_cast<long>(f) - frozen;
    if (played < 4800) {
      // Worked values: played 358 gives count 0; played 359 gives 1; played 418 still gives 1;
      // played 419 gives 2. The last checked frame, played 4799, gives 4440 / 60 + 1 = 75.
      EXPECT_EQ(count, played < 359 ? 0 : (played - 359) / 60 + 1) << "frame " << f;
    }
    if (count < 75) {
      EXPECT_EQ(Int(t[f], "musicVolume"), 100) << "frame " << f;
    }
    // This matches only a frame whose sound list is exactly ["Alerm"]; the alarm sharing a frame
    // with other sounds would not count. With alarms expected to be 1, exactly one such frame may
    // appear.
    if (t[f].find("\"sounds\":[\"Alerm\"]") != std::string::npos) {
      ++alarms;
      EXPECT_EQ(count, 76);
      EXPECT_EQ(Int(t[f - 1], "screenCount"), 75) << "the alarm starts with screen 76";
    }
    // Field returns a string value with its quotes, hence the comparison with "\"bBoss1\"". Only
    // the first frame with that music is kept.
    if (bossMusicAt < 0 && Field(t[f], "music") == "\"bBoss1\"") bossMusicAt = static_cast<long>(f);
    // The ship stays inside the play field.
    const double x = std::stod(Field(t[f], "x")), y = std::stod(Field(t[f], "y"));
    // Sets the play-field bounds. Frame 520 below must land exactly on the left bound, 120.
    EXPECT_TRUE(x >= 120 && x <= 465 && y >= 0 && y <= 415) << "frame " << f;
  }
  EXPECT_EQ(alarms, 1);
  ASSERT_GT(bossMusicAt, 0) << "the boss never came";
  // The music fades by 5 a frame from screen 75 until the boss enters, then comes back at full volume.
  EXPECT_LT(Int(t[bossMusicAt - 1], "musicVolume"), -2000);
  EXPECT_EQ(Int(t[bossMusicAt], "musicVolume"), 100);
  EXPECT_GE(Int(t[bossMusicAt], "screenCount"), 79);
  // The search starts at the boss object, so the first "alive" that Field finds is the boss's and
  // not one earlier in the line.
  const auto boss = t[bossMusicAt].substr(t[bossMusicAt].find("\"boss\":"));
  EXPECT_EQ(Field(boss, "alive"), "true");
  // Flying left, the ship reached the left edge.
  EXPECT_EQ(Field(t[520], "x"), "120");
}

TEST(Headless, AReplayReproducesTheTrace) {
  const std::string script = WriteFile("moves.txt", "0 LCONTROL 2\n300-400 LEFT UP Z\n450-500 RIGHT X\n");
  const std::string first = Temp("first.jsonl"), second = Temp("second.jsonl"), replay = Temp("run.replay");
  // The first run plays the script and records it. The second run gets no --frames and no script,
  // yet is expected to give the same 700 lines, so the replay alone must reproduce the run and its
  // length.
  ASSERT_EQ(RunGame("--headless --frames 700 --input " + script + " --record " + replay + " --trace " + first).exitCode, 0);
  const Result r = RunGame("--headless --replay " + replay + " --trace " + second);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(ReadLines(first), ReadLines(second));
  EXPECT_EQ(ReadLines(second).size(), 700u);
}

TEST(Headless, ScreenshotIsTheWholeFrame) {
  const std::string shot = Temp("shot.png");
  // Removing the file first means a picture left by an earlier run cannot satisfy the size check.
  std::remove(shot.c_str());
  const Result r = RunGame("--headless --frames 20 --screenshot " + shot + " --at 10");
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(PngSize(shot), std::make_pair(640, 480));
}

TEST(Headless, EscapeInAScriptEndsTheProgram) {
  const std::string script = WriteFile("esc.txt", "40 ESCAPE\n");
  const std::string trace = Temp("esc.jsonl");
  const Result r = RunGame("--headless --frames 1000 --input " + script + " --trace " + trace);
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // Escape on frame 40 ends the run after frames 0 to 39, well before the 1000 asked for, and
  // still with exit code 0.
  EXPECT_EQ(ReadLines(trace).size(), 40u);
}

TEST(Headless, MistakesAreReportedWithExitCode2) {
  const struct {
    std::string options, message;
  } cases[] = {
      {"--input " + WriteFile("bad.txt", "0 Z\n7 NOTAKEY\n"), "line 2"},
      {"--input " + Temp("does-not-exist.txt"), "cannot read"},
      {"--replay " + WriteFile("bad.replay", "hello\n"), "not a replay"},
      {"--frames", "--frames"},
      {"--what", "unknown option"},
  };
  for (const auto& c : cases) {
    const Result r = RunGame("--headless " + c.options);
    EXPECT_EQ(r.exitCode, 2) << c.options << "\n" << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
  // By contrast, --help is not a mistake: it exits with 0 and its text names --headless.
  const Result help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST(RealWindow, EscapeEndsTheGameAndScreenshotsWork) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // The shortcut is held over frames 0 to 5, the shot is taken at frame 10, and Escape at frame 30
  // ends the program.
  const std::string script = WriteFile("window.txt", "0-5 LCONTROL 1\n30 ESCAPE\n");
  const std::string shot = Temp("window.png");
  std::remove(shot.c_str());
  const Result r = RunGame("--windowed --input " + script + " --screenshot " + shot + " --at 10",
                           "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 800x600x24'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  // The limit also covers starting Xvfb, since RunGame times the whole command.
  EXPECT_LT(r.seconds, 60.0);
  // The picture is 640 x 480 even though the virtual screen is 800 x 600.
  EXPECT_EQ(PngSize(shot), std::make_pair(640, 480)) << r.output;
}

}  // namespace
