// The start-up question in the game's own window, answered with real key presses under Xvfb.
#include <gtest/gtest.h>

#include "ProcessTools.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace {

// Each test runs in a process of its own, side by side with the others: names carry the process id.
std::string Temp(const std::string& name) {
  return ::testing::TempDir() + "vortella_question_" + std::to_string(getpid()) + "_" + name;
}

bool ToolsThere() {
  return system("{ command -v xvfb-run && command -v xdotool && command -v evilwm; } >/dev/null 2>&1") == 0;
}

struct Answered {
  int exitCode = -1;
  std::string size;    // the window's size after the answer, "WxH"; empty when it was gone
  std::string output;  // the game's and the shell's messages
};

// Starts the game as a player would (no --windowed) on an 800 x 600 screen, answers with `keys`
// once its window is up, reads the window's size a second later, and lets a scripted run of a
// few frames end the game.
Answered Answer(const std::string& keys, const std::string& shot) {
  const std::string script = Temp("empty.txt");
  std::ofstream(script) << "";
  const std::string log = Temp("game.log");
  // A window manager that knows full screen (without one, X leaves the window as it is).
  const std::string inner =
      "evilwm -fn cursor >/dev/null 2>&1 & wm=$!; sleep 0.5; "
      "'" VORTELLA_BINARY "' --input '" + script + "' --frames 120 --screenshot '" + shot +
      "' --at question >'" + log + "' 2>&1 & pid=$!; "
      // (the renderer may replace the first window: wait a moment, then take the newest)
      "for i in $(seq 200); do xdotool search --name '^VORTELLA$' >/dev/null 2>&1 && break; sleep 0.1; done; "
      "sleep 1; wid=$(xdotool search --name '^VORTELLA$' 2>/dev/null | tail -n 1); "
      "xdotool windowfocus --sync \"$wid\"; "
      "for k in " + keys + "; do xdotool key --delay 80 \"$k\"; sleep 0.2; done; "
      "sleep 1; xdotool getwindowgeometry --shell \"$wid\" 2>/dev/null | tr '\\n' ' '; echo; "
      "wait $pid; echo \"exit=$?\"; kill $wm 2>/dev/null";
  const std::string cmd = "cd '" VORTELLA_GAME_DIR "' && SDL_AUDIODRIVER=dummy timeout 120 xvfb-run -a -s "
                          "'-screen 0 800x600x24' sh -c " + ShellQuote(inner);
  Answered a;
  a.output = Shell(cmd).output;
  a.output += ReadText(log);
  const auto at = a.output.find("exit=");
  if (at != std::string::npos) a.exitCode = std::atoi(a.output.c_str() + at + 5);
  auto field = [&](const char* name) {
    const auto i = a.output.find(name);
    return i == std::string::npos ? std::string() : std::to_string(std::atoi(a.output.c_str() + i + std::strlen(name)));
  };
  if (a.output.find("WIDTH=") != std::string::npos) a.size = field("WIDTH=") + "x" + field("HEIGHT=");
  return a;
}

TEST(StartupQuestion, AnsweredInTheGamesWindow) {
  if (!ToolsThere()) GTEST_SKIP() << "xvfb-run, xdotool or evilwm is not installed";
  struct Case {
    const char* keys;
    const char* size;  // the window after the answer
  } cases[] = {
      {"Return", "800x600"},           // はい is the default: full screen
      {"Right Return", "640x480"},     // いいえ keeps the window
      {"Right Left z", "800x600"},     // back to はい, Z confirms too
      {"Down Return", "640x480"},      // up and down switch as well
  };
  for (const Case& c : cases) {
    const std::string shot = Temp("shot.png");
    std::remove(shot.c_str());
    const Answered a = Answer(c.keys, shot);
    EXPECT_EQ(a.exitCode, 0) << c.keys << "\n" << a.output;
    EXPECT_EQ(a.size, c.size) << c.keys << "\n" << a.output;
    EXPECT_EQ(PngSize(shot), std::make_pair(640, 480)) << c.keys << "\n" << a.output;
  }
}

TEST(StartupQuestion, EscapeEndsTheProgramWithoutStartingTheGame) {
  if (!ToolsThere()) GTEST_SKIP() << "xvfb-run, xdotool or evilwm is not installed";
  const Answered a = Answer("Escape", Temp("escape.png"));
  EXPECT_EQ(a.exitCode, 0) << a.output;
  // Gone before the size is read: the window no longer exists.
  EXPECT_EQ(a.size, "") << a.output;
}

}  // namespace
