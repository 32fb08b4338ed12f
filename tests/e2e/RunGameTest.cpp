// The real game binary, run as a player or a tool would run it.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Result {
  int exitCode;
  std::string output;  // stdout and stderr together
  double seconds;
};

// Runs the game in its folder with the given options.
Result RunGame(const std::string& options, const std::string& prefix = "") {
  const std::string cmd = "cd '" VORTELLA_GAME_DIR "' && " + prefix + " timeout 300 '" VORTELLA_BINARY "' " + options + " 2>&1";
  const auto start = std::chrono::steady_clock::now();
  FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  const int status = pclose(p);
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, secs};
}

std::string Temp(const std::string& name) { return ::testing::TempDir() + "vortella_e2e_" + name; }

std::string WriteFile(const std::string& name, const std::string& text) {
  const std::string path = Temp(name);
  std::ofstream(path) << text;
  return path;
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream f(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(f, line);) lines.push_back(line);
  return lines;
}

// Width and height from a PNG header, or (0, 0).
std::pair<int, int> PngSize(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  unsigned char h[24] = {};
  f.read(reinterpret_cast<char*>(h), 24);
  if (!f || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
  auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
  return {be(16), be(20)};
}

TEST(Headless, TraceHasOneObjectPerFrameAndShortcutsShowAtOnce) {
  const std::string script = WriteFile("ctrl1.txt", "0 LCONTROL 1\n");
  const std::string trace = Temp("trace.jsonl");
  const Result r = RunGame("--headless --frames 600 --input " + script + " --trace " + trace);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  const auto lines = ReadLines(trace);
  ASSERT_EQ(lines.size(), 600u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    ASSERT_EQ(l.rfind("{\"frame\":" + std::to_string(i) + ",", 0), 0u) << l;
    ASSERT_EQ(l.back(), '}');
    for (const char* key : {"\"scene\":", "\"stage\":", "\"screenCount\":", "\"score\":", "\"shownScore\":",
                            "\"paused\":", "\"readyActive\":", "\"tallyActive\":", "\"continueShown\":",
                            "\"gameOver\":", "\"player\":{", "\"invulnTimer\":", "\"clearState\":", "\"chain\":",
                            "\"bestChain\":", "\"chainTotal\":", "\"killCount\":", "\"enemiesAlive\":",
                            "\"enemyBullets\":", "\"playerShots\":", "\"boss\":{", "\"phaseTimer\":",
                            "\"enraged\":", "\"musicVolume\":", "\"music\":", "\"sounds\":["})
      ASSERT_NE(l.find(key), std::string::npos) << key << " missing in frame " << i;
  }
  EXPECT_NE(lines[0].find("\"scene\":2,\"stage\":1,"), std::string::npos) << lines[0];
}

TEST(Headless, AReplayReproducesTheTrace) {
  const std::string script = WriteFile("moves.txt", "0 LCONTROL 2\n300-400 LEFT UP Z\n450-500 RIGHT X\n");
  const std::string first = Temp("first.jsonl"), second = Temp("second.jsonl"), replay = Temp("run.replay");
  ASSERT_EQ(RunGame("--headless --frames 700 --input " + script + " --record " + replay + " --trace " + first).exitCode, 0);
  const Result r = RunGame("--headless --replay " + replay + " --trace " + second);
  ASSERT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(ReadLines(first), ReadLines(second));
  EXPECT_EQ(ReadLines(second).size(), 700u);
}

TEST(Headless, ScreenshotIsTheWholeFrame) {
  const std::string shot = Temp("shot.png");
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
  const Result help = RunGame("--help");
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_NE(help.output.find("--headless"), std::string::npos);
}

TEST(RealWindow, EscapeEndsTheGameAndScreenshotsWork) {
  if (system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  const std::string script = WriteFile("window.txt", "0-5 LCONTROL 1\n30 ESCAPE\n");
  const std::string shot = Temp("window.png");
  std::remove(shot.c_str());
  const Result r = RunGame("--windowed --input " + script + " --screenshot " + shot + " --at 10",
                           "SDL_AUDIODRIVER=dummy xvfb-run -a -s '-screen 0 800x600x24'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_LT(r.seconds, 60.0);
  EXPECT_EQ(PngSize(shot), std::make_pair(640, 480)) << r.output;
}

}  // namespace
