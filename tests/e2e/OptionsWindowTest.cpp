// The options in the game's own window under Xvfb: O opens them on the title menu, Escape closes
// them without leaving the game, and the game goes on afterwards.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ProcessTools.h"

namespace {

bool ToolsThere() { return system("{ command -v xvfb-run && command -v xdotool; } >/dev/null 2>&1") == 0; }

TEST(OptionsWindow, OpenOnTheTitleAndCloseWithEscapeWithoutQuitting) {
  if (!ToolsThere()) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  const std::string log = ::testing::TempDir() + "vortella_options_window.log";
  const std::string trace = ::testing::TempDir() + "vortella_options_window.jsonl";
  // The trace's lines count the frames played, however slowly this machine runs them. Keys are held
  // for a moment, as a player presses them: the game reads held keys once a frame.
  const std::string inner =
      "rm -f '" + trace + "'; '" VORTELLA_BINARY "' --windowed --trace '" + trace + "' >'" + log + "' 2>&1 & pid=$!; "
      "frames() { wc -l < '" + trace + "' 2>/dev/null || echo 0; }; "
      "upto() { while [ $(frames) -lt $1 ] && kill -0 $pid 2>/dev/null; do sleep 0.1; done; }; "
      "for i in $(seq 200); do xdotool search --name '^VORTELLA' >/dev/null 2>&1 && break; sleep 0.1; done; "
      "wid=$(xdotool search --name '^VORTELLA' 2>/dev/null | tail -n 1); "
      "k() { xdotool keydown --window \"$wid\" \"$1\"; sleep 0.3; xdotool keyup --window \"$wid\" \"$1\"; sleep 0.2; }; "
      "upto 30; k Return; n=$(frames); upto $((n + 220)); "  // past the logo, the line and the flash
      "k Return; n=$(frames); upto $((n + 130)); "             // the start prompt: the menu fades in
      "for i in $(seq 40); do k o; grep -q 'options open' '" + log + "' && break; sleep 0.3; done; "
      "k Escape; sleep 1; kill -0 $pid 2>/dev/null && echo still-running; "
      "k Escape; "  // now it leaves the game
      "for i in $(seq 100); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done; "
      "kill -0 $pid 2>/dev/null && kill $pid; wait $pid; echo exit=$?";
  // A display number of its own: other window tests may be starting theirs at the same moment.
  const std::string display = std::to_string(300 + getpid() % 500);
  const ShellResult r = Shell("cd '" VORTELLA_GAME_DIR "' && SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 VORTELLA_VERBOSE=1 "
                              "timeout 240 xvfb-run -n " + display + " -s '-screen 0 800x600x24' sh -c " + ShellQuote(inner));
  const std::string game = ReadText(log);
  EXPECT_NE(game.find("options open"), std::string::npos) << r.output << game;
  EXPECT_NE(game.find("options closed"), std::string::npos) << r.output << game;
  EXPECT_NE(r.output.find("still-running"), std::string::npos) << "Escape left the game while the options were open\n"
                                                                << r.output << game;
  EXPECT_NE(r.output.find("exit=0"), std::string::npos) << r.output << game;
}

}  // namespace
