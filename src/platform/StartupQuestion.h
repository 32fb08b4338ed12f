#pragma once
// The question asked before the game starts: full screen or a window? It is asked in the game's
// own window with the game's own picture, so it reads the same on every desktop.
#include <SDL.h>

#include <functional>
#include <string>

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
