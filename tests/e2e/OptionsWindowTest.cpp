// The options in the game's own window under Xvfb: O opens them on the title menu, Escape closes
// them without leaving the game, and the game goes on afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "ProcessTools.h"

namespace {

bool ToolsThere() { return system("{ command -v xvfb-run && command -v xdotool; } >/dev/null 2>&1") == 0; }

TEST(OptionsWindow, OpenOnTheTitleAndCloseWithEscapeWithoutQuitting) {
  if (!ToolsThere()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string log = ::testing::TempDir() + "vortella_options_window.log";
  // Keys are held for a few frames, as a player presses them: the game reads held keys once a frame.
  const std::string inner =
      "'" VORTELLA_BINARY "' --windowed >'" + log + "' 2>&1 & pid=$!; "
      "for i in $(seq 200); do xdotool search --name '^VORTELLA' >/dev/null 2>&1 && break; sleep 0.1; done; "
      "sleep 1; wid=$(xdotool search --name '^VORTELLA' 2>/dev/null | tail -n 1); "
      "k() { xdotool keydown --window \"$wid\" \"$1\"; sleep 0.15; xdotool keyup --window \"$wid\" \"$1\"; sleep 0.15; }; "
      "k Return; sleep 4; k Return; "  // past the logo, then the start prompt: the menu comes up
      "for i in $(seq 40); do k o; grep -q 'options open' '" + log + "' && break; sleep 0.5; done; "
      "k Escape; sleep 1; kill -0 $pid 2>/dev/null && echo still-running; "
      "k Escape; "  // now it leaves the game
      "for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done; "
      "kill -0 $pid 2>/dev/null && kill $pid; wait $pid; echo exit=$?";
  std::string quoted;
  for (char c : inner) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  // A display number of its own: other window tests may be starting theirs at the same moment.
  const std::string display = std::to_string(300 + getpid() % 500);
  const ShellResult r = Shell("cd '" VORTELLA_GAME_DIR "' && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 VORTELLA_VERBOSE=1 "
                              "timeout 90 xvfb-run -n " + display + " -s '-screen 0 800x600x24' sh -c '" + quoted + "'");
  std::ifstream f(log);
  const std::string game((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(game.find("options open"), std::string::npos) << r.output << game;
  EXPECT_NE(game.find("options closed"), std::string::npos) << r.output << game;
  EXPECT_NE(r.output.find("still-running"), std::string::npos) << "Escape left the game while the options were open\n"
                                                                << r.output << game;
  EXPECT_NE(r.output.find("exit=0"), std::string::npos) << r.output << game;
}

}  // namespace
