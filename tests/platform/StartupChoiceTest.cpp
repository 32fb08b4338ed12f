// The start-up question's choice, fed with the events a keyboard, a controller or the window send.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <utility>
#include <vector>

#include "PictureCells.h"
#include "SdlEvents.h"
#include "platform/StartupQuestion.h"

namespace {

SDL_Event Down(SDL_Scancode sc) { return KeyEvent(sc, true); }
SDL_Event Up(SDL_Scancode sc) { return KeyEvent(sc, false); }
SDL_Event Quit() { return BlankEvent(SDL_QUIT); }
// A key pressed and let go.
std::vector<SDL_Event> Press(SDL_Scancode sc) { return {Down(sc), Up(sc)}; }

TEST(StartupChoice, AnswersFromKeysButtonsAndTheWindow) {
  const auto A = SDL_CONTROLLER_BUTTON_A, B = SDL_CONTROLLER_BUTTON_B, Start = SDL_CONTROLLER_BUTTON_START;
  struct Case {
    std::string name;
    std::vector<SDL_Event> events;
    StartupAnswer answer;
  } cases[] = {
      {"Return on the default", Press(SDL_SCANCODE_RETURN), StartupAnswer::FullScreen},
      {"right then Z", {Down(SDL_SCANCODE_RIGHT), Down(SDL_SCANCODE_Z), Up(SDL_SCANCODE_Z)}, StartupAnswer::Window},
      {"right, left, Return",
       {Down(SDL_SCANCODE_RIGHT), Down(SDL_SCANCODE_LEFT), Down(SDL_SCANCODE_RETURN), Up(SDL_SCANCODE_RETURN)},
       StartupAnswer::FullScreen},
      {"down toggles", {Down(SDL_SCANCODE_DOWN), Down(SDL_SCANCODE_KP_ENTER), Up(SDL_SCANCODE_KP_ENTER)},
       StartupAnswer::Window},
      {"Escape", {Down(SDL_SCANCODE_ESCAPE)}, StartupAnswer::Quit},
      {"window closed", {Quit()}, StartupAnswer::Quit},
      {"d-pad right, B",
       {ButtonEvent(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true), ButtonEvent(B, true), ButtonEvent(B, false)},
       StartupAnswer::Window},
      {"Start", {ButtonEvent(Start, true), ButtonEvent(Start, false)}, StartupAnswer::FullScreen},
      {"stick right, A",
       {StickEvent(SDL_CONTROLLER_AXIS_LEFTX, 30000), ButtonEvent(A, true), ButtonEvent(A, false)},
       StartupAnswer::Window},
      // held to the side the stick moves once; up from the centre it toggles back
      {"stick right held, then up",
       {StickEvent(SDL_CONTROLLER_AXIS_LEFTX, 30000), StickEvent(SDL_CONTROLLER_AXIS_LEFTX, 32000),
        StickEvent(SDL_CONTROLLER_AXIS_LEFTY, -30000), Press(SDL_SCANCODE_Z)[0], Press(SDL_SCANCODE_Z)[1]},
       StartupAnswer::FullScreen},
  };
  for (const Case& c : cases) {
    StartupChoice choice;
    for (const SDL_Event& e : c.events) choice.Handle(e);
    EXPECT_TRUE(choice.done) << c.name;
    EXPECT_EQ(choice.answer, c.answer) << c.name;
  }
}

TEST(StartupChoice, WaitsForTheConfirmKeyToComeUp) {
  StartupChoice choice;
  EXPECT_TRUE(choice.yes);
  // A key held from before the question (its press was not seen) answers nothing when released.
  choice.Handle(Up(SDL_SCANCODE_RETURN));
  choice.Handle(ButtonEvent(SDL_CONTROLLER_BUTTON_B, false));
  EXPECT_FALSE(choice.done);
  choice.Handle(Down(SDL_SCANCODE_RETURN));
  EXPECT_FALSE(choice.done);
  // Other keys change nothing.
  choice.Handle(Down(SDL_SCANCODE_X));
  choice.Handle(Up(SDL_SCANCODE_X));
  EXPECT_FALSE(choice.done);
  EXPECT_TRUE(choice.yes);
  choice.Handle(Up(SDL_SCANCODE_RETURN));
  EXPECT_TRUE(choice.done);
  EXPECT_EQ(choice.answer, StartupAnswer::FullScreen);
}

}  // namespace

// The question draws its picture by rectangles of its own: they must be the cells the generator writes.
TEST(StartupPicture, CellsAreTheGeneratorsCells) {
  using namespace startup_cells;
  const pics::Picture& picture = pics::PictureOf("Gra/Startup.bmp");
  const std::pair<const char*, SDL_Rect> cells[] = {{"question", kQuestion}, {"yes", kYes},     {"no", kNo},
                                                    {"yesLit", kYesLit},     {"noLit", kNoLit}, {"hint", kHint}};
  for (const auto& [name, rect] : cells) {
    const pics::Rect& r = picture.At(name).rect;
    EXPECT_EQ(r.l, rect.x) << name;
    EXPECT_EQ(r.t, rect.y) << name;
    EXPECT_EQ(r.w(), rect.w) << name;
    EXPECT_EQ(r.h(), rect.h) << name;
  }
}
