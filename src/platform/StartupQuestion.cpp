/*
 * Shows a yes/no start-up question cut from one picture and waits for a keyboard, controller
 * button or stick choice. StartupChoice turns events into a moving choice and a final answer,
 * confirming only on the release of the key or button that was pressed. AskStartupQuestion pumps
 * events into it, redraws each frame onto the given target and passes it to present, and falls
 * back to a window when the picture cannot be used.
 */
#include "platform/StartupQuestion.h"

#include <cstdio>
#include <vector>

#include "platform/Screenshot.h"
#include "platform/SdlInput.h"

namespace {

bool ConfirmKey(SDL_Scancode sc) {
  return sc == SDL_SCANCODE_Z || sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER;
}

bool ConfirmButton(int b) {
  return b == SDL_CONTROLLER_BUTTON_A || b == SDL_CONTROLLER_BUTTON_B || b == SDL_CONTROLLER_BUTTON_START;
}

}  // namespace

using namespace startup_cells;

void StartupChoice::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      Finish(StartupAnswer::Quit);
      break;
    case SDL_KEYDOWN: {
      const SDL_Scancode sc = e.key.keysym.scancode;
      // Left picks the first choice and right the second, while up or down pass the opposite of
      // the current one; a confirm key is only remembered here.
      if (sc == SDL_SCANCODE_ESCAPE) Finish(StartupAnswer::Quit);
      else if (sc == SDL_SCANCODE_LEFT) Move(true);
      else if (sc == SDL_SCANCODE_RIGHT) Move(false);
      else if (sc == SDL_SCANCODE_UP || sc == SDL_SCANCODE_DOWN) Move(!yes);
      else if (ConfirmKey(sc)) confirmKey_ = sc;
      break;
    }
    case SDL_KEYUP:
      // Acting on the release keeps the key from reaching the game as a held key.
      if (e.key.keysym.scancode == confirmKey_) Finish(yes ? StartupAnswer::FullScreen : StartupAnswer::Window);
      break;
    case SDL_CONTROLLERBUTTONDOWN: {
      const int b = e.cbutton.button;
      if (b == SDL_CONTROLLER_BUTTON_DPAD_LEFT) Move(true);
      else if (b == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) Move(false);
      else if (b == SDL_CONTROLLER_BUTTON_DPAD_UP || b == SDL_CONTROLLER_BUTTON_DPAD_DOWN) Move(!yes);
      else if (ConfirmButton(b)) confirmButton_ = b;
      break;
    }
    // Only the release of the button pressed earlier finishes; a release of any other button does
    // nothing.
    case SDL_CONTROLLERBUTTONUP:
      if (e.cbutton.button == confirmButton_) Finish(yes ? StartupAnswer::FullScreen : StartupAnswer::Window);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // The stick moves the choice once each time it is pushed out from the centre.
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
        // stickX_ keeps the last side, so a stick held out moves the choice once and must come
        // back inside the centre band before it moves it again.
        const int side = StickSide(e.caxis.value);
        if (side != 0 && side != stickX_) Move(side < 0);
        stickX_ = side;
      } else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
        const int side = StickSide(e.caxis.value);
        if (side != 0 && side != stickY_) Move(!yes);
        stickY_ = side;
      }
      break;
    default:
      break;
  }
}

StartupAnswer AskStartupQuestion(SDL_Renderer* renderer, SDL_Texture* target, const std::function<void()>& present,
                                 const std::string& screenshot) {
  // The path is relative to the working directory; the colour key makes black see-through.
  const char* const file = "Gra/Startup.bmp";
  SDL_Surface* surface = SDL_LoadBMP(file);
  if (!surface) {
    std::fprintf(stderr, "vortella: cannot read %s (%s): starting in a window\n", file, SDL_GetError());
    return StartupAnswer::Window;
  }
  SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_Texture* picture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (!picture) {
    std::fprintf(stderr, "vortella: cannot show the start-up question (%s): starting in a window\n", SDL_GetError());
    return StartupAnswer::Window;
  }

  // Controllers added while the question is up are opened so their button events arrive, and all
  // of them are closed when it ends.
  std::vector<SDL_GameController*> controllers;
  StartupChoice choice;
  bool shotTaken = screenshot.empty();
  while (!choice.done) {
    SDL_Event e;
    // Polling stops as soon as an answer is given, so later events stay queued for the game.
    while (!choice.done && SDL_PollEvent(&e)) {
      if (e.type == SDL_CONTROLLERDEVICEADDED) {
        if (SDL_GameController* c = SDL_GameControllerOpen(e.cdevice.which)) controllers.push_back(c);
      }
      choice.Handle(e);
    }
    if (choice.done) break;
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, picture, &kQuestion, &kQuestionAt);
    SDL_RenderCopy(renderer, picture, choice.yes ? &kYesLit : &kYes, &kYesAt);
    SDL_RenderCopy(renderer, picture, choice.yes ? &kNo : &kNoLit, &kNoAt);
    SDL_RenderCopy(renderer, picture, &kHint, &kHintAt);
    // An empty screenshot path means none is taken; otherwise the first drawn frame is read back
    // from the target as 640x480 RGB rows and written as a PNG.
    if (!shotTaken) {
      shotTaken = true;
      std::vector<uint8_t> rgb(640 * 480 * 3);
      if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), 640 * 3) != 0 ||
          !WritePng(screenshot, 640, 480, rgb))
        std::fprintf(stderr, "vortella: cannot write the screenshot %s\n", screenshot.c_str());
    }
    SDL_SetRenderTarget(renderer, nullptr);
    present();
    SDL_Delay(16);
  }
  for (SDL_GameController* c : controllers) SDL_GameControllerClose(c);
  SDL_DestroyTexture(picture);
  return choice.answer;
}
