#pragma once
// The question asked before the game starts: full screen or a window? It is asked in the game's
// own window with the game's own picture, so it reads the same on every desktop.
#include <SDL.h>

#include <functional>
#include <string>

// Cells of Gra/Startup.bmp and where they go on the 640 x 480 screen.
namespace startup_cells {
constexpr SDL_Rect kQuestion{0, 0, 640, 150}, kYes{0, 150, 180, 60}, kNo{180, 150, 180, 60};
constexpr SDL_Rect kYesLit{0, 210, 180, 60}, kNoLit{180, 210, 180, 60}, kHint{0, 270, 640, 26};
constexpr SDL_Rect kQuestionAt{0, 110, 640, 150}, kYesAt{120, 290, 180, 60}, kNoAt{340, 290, 180, 60};
constexpr SDL_Rect kHintAt{0, 410, 640, 26};
}  // namespace startup_cells

enum class StartupAnswer { FullScreen, Window, Quit };

// The choice between the two answers, fed with SDL events. Left and up pick はい (full screen),
// right and down いいえ; Z, Return or a controller's A, B or Start confirm when released; Esc or
// closing the window quits.
class StartupChoice {
 public:
  bool yes = true;  // the highlighted answer: はい at first
  bool done = false;
  StartupAnswer answer = StartupAnswer::Window;

  void Handle(const SDL_Event& e);

 private:
  void Move(bool toYes) { yes = toYes; }
  void Finish(StartupAnswer a) {
    answer = a;
    done = true;
  }
  SDL_Scancode confirmKey_ = SDL_SCANCODE_UNKNOWN;  // a confirm key that went down during the question
  int confirmButton_ = -1;
  int stickX_ = 0, stickY_ = 0;  // -1, 0, 1: where the left stick points
};

// Asks the question: draws into `target` (the 640 x 480 frame) and shows it with `present`, until
// an answer comes. Without its picture (Gra/Startup.bmp) it says so on stderr and answers Window.
// `screenshot`, when not empty, receives a PNG of the question as first shown.
StartupAnswer AskStartupQuestion(SDL_Renderer* renderer, SDL_Texture* target, const std::function<void()>& present,
                                 const std::string& screenshot);
