// A game played by hand in a real window (keys pressed by xdotool under Xvfb) is kept under replays/
// beside the ranking, and the kept file replays exactly, headless and in a window at 8 times the pace.
#include <gtest/gtest.h>

#include "GameFolder.h"
#include "ProcessTools.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Result = ShellResult;

TEST(ReplayWindow, AGamePlayedByHandIsKeptAndReplaysExactly) {
  if (Shell("command -v xvfb-run && command -v xdotool").exitCode != 0)
    GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  // A folder of its own with the game's pictures and sounds: the ranking and replays/ land there.
  const GameFolder dir;
  const std::string game = "SDL_AUDIODRIVER=dummy '" VORTELLA_BINARY "' --windowed";
  std::ofstream(dir / "play.sh") << game << " --trace trace.jsonl &\n"
                                 << "pid=$!\n"
                                    // Once the game runs its frames (its trace grows), start stage 1 with
                                    // its shortcut (held a while: it only restarts the stage while held).
                                    "while [ ! -s trace.jsonl ]; do sleep 0.2; done; sleep 1\n"
                                    "xdotool mousemove 300 200\n"
                                    "xdotool keydown Control_L keydown 1; sleep 2; xdotool keyup 1 keyup Control_L\n"
                                    "sleep 6; xdotool keydown Left keydown z; sleep 1.5; xdotool keyup Left\n"
                                    "xdotool keydown Right; sleep 1.5; xdotool keyup Right keyup z\n"
                                    "xdotool keydown x; sleep 0.5; xdotool keyup x; sleep 1; xdotool key Escape\n"
                                    "wait $pid\n";
  const std::string xvfb = "timeout 120 xvfb-run -a -s '-screen 0 800x600x24' ";
  Result r = Shell("cd '" + dir.Path().string() + "' && " + xvfb + "sh play.sh");
  ASSERT_EQ(r.exitCode, 0) << r.output;

  ASSERT_TRUE(fs::exists(dir / "replays")) << "no game was kept\n" << r.output;
  std::vector<fs::path> kept;
  for (const auto& e : fs::directory_iterator(dir / "replays")) kept.push_back(e.path());
  ASSERT_EQ(kept.size(), 1u) << r.output;
  const std::string name = kept[0].filename().string();
  EXPECT_NE(name.find("_stage1_"), std::string::npos) << name;

  r = Shell("cd '" + dir.Path().string() + "' && '" VORTELLA_BINARY "' --headless --replay '" + kept[0].string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("diverges"), std::string::npos) << r.output;

  // In a window, at 8 times the pace once the key is pressed; it closes at the replay's end.
  std::ofstream(dir / "watch.sh") << game << " --replay '" << kept[0].string() << "' &\n"
                                  << "pid=$!\nsleep 3; xdotool mousemove 300 200 key 8\nwait $pid\n";
  r = Shell("cd '" + dir.Path().string() + "' && " + xvfb + "sh watch.sh");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_EQ(r.output.find("diverges"), std::string::npos) << r.output;
  // Neither replay kept a game of its own.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir / "replays"), fs::directory_iterator()), 1);
}

}  // namespace
