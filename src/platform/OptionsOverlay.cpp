/*
 * Turns SDL keyboard and controller events into options-screen input. OptionsOverlay::HandleEvent
 * asks OptionsEvents::Translate what an event means, then opens the screen, navigates it, or hands
 * it a key or button to bind. OptionsEvents keeps confirm and back presses in parallel lists until
 * their release, and remembers which side each stick axis last sat on; the press lists are cleared
 * whenever the screen opens or closes. OptionsMayOpen gates opening, and ReplaceLegend rewrites
 * the title's controls picture when the bindings differ from the defaults.
 */
#include "platform/OptionsOverlay.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "app/KeyCodes.h"
#include "platform/SdlInput.h"

bool OptionsMayOpen(const Game& game) {
  switch (game.sceneManager.type) {
    case SceneType::Title: {
      const TitleScene& t = game.titleScene;
      // The title allows opening only in phase 1, with menuOpen at 255 or more and the third
      // item's alpha at 250 or more; any other scene type never allows it.
      return t.phase == 1 && t.menuOpen >= 255 && t.itemAlpha[2] >= 250;
    }
    case SceneType::Game: {
      const ResultScene& r = game.resultScene;
      return r.paused && r.curtainLeft >= 200 && r.curtainRight >= 200;
    }
    default:
      return false;
  }
}

namespace {

constexpr OptionsNav kDirections[4] = {OptionsNav::Up, OptionsNav::Down, OptionsNav::Left, OptionsNav::Right};

// A navigation the player's own bindings ask for: their direction keys, and shot to confirm.
template <class T>
bool BoundNav(const std::array<std::array<T, kBindingSlots>, kActionCount>& bindings, T value, T empty,
              OptionsNav& nav) {
  if (value == empty) return false;
  // The first four action rows map in order to Up, Down, Left and Right. A value bound both to a
  // direction and to shot navigates as the direction, because the directions are searched first.
  for (int a = 0; a < 4; ++a)
    if (std::find(bindings[a].begin(), bindings[a].end(), value) != bindings[a].end()) {
      nav = kDirections[a];
      return true;
    }
  const auto& shot = bindings[static_cast<int>(Action::Shot)];
  if (std::find(shot.begin(), shot.end(), value) != shot.end()) {
    nav = OptionsNav::Confirm;
    return true;
  }
  return false;
}

OptionsInput Nav(OptionsNav nav) {
  OptionsInput in;
  in.kind = OptionsInput::Kind::Nav;
  in.nav = nav;
  return in;
}

bool ActsOnRelease(OptionsNav nav) { return nav == OptionsNav::Confirm || nav == OptionsNav::Back; }

}  // namespace

OptionsInput OptionsEvents::Down(bool isKey, int id, OptionsNav nav) {
  // Directions act at once, on each press and key repeat; only confirm and back wait for release.
  if (!ActsOnRelease(nav)) return Nav(nav);
  auto& down = isKey ? keysDown_ : padsDown_;
  auto& navs = isKey ? keyNavs_ : padNavs_;
  // A second down for an id already held is not recorded again, so the first nav stays.
  if (std::find(down.begin(), down.end(), id) == down.end()) {
    down.push_back(id);
    navs.push_back(nav);
  }
  return {};
}

OptionsInput OptionsEvents::Up(bool isKey, int id) {
  auto& down = isKey ? keysDown_ : padsDown_;
  auto& navs = isKey ? keyNavs_ : padNavs_;
  const auto at = std::find(down.begin(), down.end(), id);
  // A release with no recorded press, such as one begun before the screen opened, does nothing.
  if (at == down.end()) return {};
  // The down and navs lists are kept index for index, so the same position gives the nav recorded
  // for this press.
  const OptionsNav nav = navs[at - down.begin()];
  navs.erase(navs.begin() + (at - down.begin()));
  down.erase(at);
  return Nav(nav);
}

void OptionsEvents::Forget() {
  keysDown_.clear();
  padsDown_.clear();
  keyNavs_.clear();
  padNavs_.clear();
}

OptionsInput OptionsEvents::Translate(const SDL_Event& e, bool open, bool capturing, bool capturingKey,
                                      const Settings& bound) {
  OptionsInput in;
  switch (e.type) {
    case SDL_KEYDOWN: {
      const uint8_t code = KeyCodeFromScancode(e.key.keysym.scancode);
      if (!open) {
        // While closed, only a fresh O press asks to open; the repeats of a held O do not.
        if (code == DIK_O && !e.key.repeat) in.kind = OptionsInput::Kind::Open;
        return in;
      }
      if (capturing) {
        // Escape cancels; a controller-only player cancels with Back.
        if (e.key.repeat || code == 0 || (!capturingKey && code != DIK_ESCAPE)) return in;
        in.kind = OptionsInput::Kind::Key;
        in.key = code;
        return in;
      }
      OptionsNav nav;
      switch (code) {
        case DIK_UP: nav = OptionsNav::Up; break;
        case DIK_DOWN: nav = OptionsNav::Down; break;
        case DIK_LEFT: nav = OptionsNav::Left; break;
        case DIK_RIGHT: nav = OptionsNav::Right; break;
        case DIK_RETURN:
        case DIK_NUMPADENTER: nav = OptionsNav::Confirm; break;
        case DIK_ESCAPE:
        case DIK_O: nav = OptionsNav::Back; break;
        case DIK_DELETE:
        case DIK_BACK: nav = OptionsNav::Clear; break;
        default:
          if (!BoundNav<uint8_t>(bound.keys, code, 0, nav)) return in;
      }
      // Held keys repeat directions; repeats of confirm, back and clear are dropped, so one press
      // acts once.
      if (e.key.repeat && (ActsOnRelease(nav) || nav == OptionsNav::Clear)) return in;
      return Down(true, code, nav);
    }
    case SDL_KEYUP:
      // Releases while closed or binding are ignored, so a press made then never completes.
      if (!open || capturing) return in;
      return Up(true, KeyCodeFromScancode(e.key.keysym.scancode));
    case SDL_CONTROLLERBUTTONDOWN: {
      const Pad pad = PadFromSdlButton(e.cbutton.button);
      if (!open) {
        if (pad == Pad::Back) in.kind = OptionsInput::Kind::Open;
        return in;
      }
      if (capturing) {
        if (pad == Pad::None || (capturingKey && pad != Pad::Back)) return in;
        in.kind = OptionsInput::Kind::Pad;
        in.pad = pad;
        return in;
      }
      OptionsNav nav;
      switch (pad) {
        case Pad::DpadUp: nav = OptionsNav::Up; break;
        case Pad::DpadDown: nav = OptionsNav::Down; break;
        case Pad::DpadLeft: nav = OptionsNav::Left; break;
        case Pad::DpadRight: nav = OptionsNav::Right; break;
        case Pad::A: nav = OptionsNav::Confirm; break;
        case Pad::B:
        case Pad::Back: nav = OptionsNav::Back; break;
        case Pad::Y: nav = OptionsNav::Clear; break;
        default:
          if (!BoundNav<Pad>(bound.buttons, pad, Pad::None, nav)) return in;
      }
      return Down(false, static_cast<int>(pad), nav);
    }
    case SDL_CONTROLLERBUTTONUP:
      if (!open || capturing) return in;
      return Up(false, static_cast<int>(PadFromSdlButton(e.cbutton.button)));
    case SDL_CONTROLLERAXISMOTION: {
      // A trigger pulled past half way is a button to bind, like the others.
      if (open && capturing && !capturingKey) {
        const Pad trigger = SdlInput::PadOf(e);
        if (trigger != Pad::None) {
          in.kind = OptionsInput::Kind::Pad;
          in.pad = trigger;
          return in;
        }
      }
      // The left stick moves once each time it is pushed out from the centre.
      const bool x = e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX;
      if (!x && e.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY) return in;
      // The side is tracked even while the screen is closed or binding. A stick already held out
      // when the screen opens therefore moves nothing until it returns to centre.
      int& last = x ? stickX_ : stickY_;
      const int side = StickSide(e.caxis.value);
      // Example: going from centre (side 0) to a negative side is a push and gives Left; further
      // events on that side give nothing; after a return to 0, the next push counts again.
      const bool pushed = side != 0 && side != last;
      last = side;
      if (!open || capturing || !pushed) return in;
      return Nav(x ? (side < 0 ? OptionsNav::Left : OptionsNav::Right) : (side < 0 ? OptionsNav::Up : OptionsNav::Down));
    }
    default:
      return in;
  }
}

OptionsOverlay::OptionsOverlay(std::function<void(const Settings&)> apply, std::function<bool(const Settings&)> keep) {
  screen.apply = std::move(apply);
  screen.keep = std::move(keep);
}

bool OptionsOverlay::HandleEvent(const SDL_Event& e, bool mayOpen, const Settings& settings) {
  const bool open = screen.IsOpen();
  const bool input = e.type == SDL_KEYDOWN || e.type == SDL_KEYUP || e.type == SDL_CONTROLLERBUTTONDOWN ||
                     e.type == SDL_CONTROLLERBUTTONUP || e.type == SDL_CONTROLLERAXISMOTION;
  // The open state is read before the event acts. Navigation bindings come from the screen's own
  // edited settings, not from `settings`.
  const OptionsInput in = events_.Translate(e, open, screen.Capturing(), screen.CapturingKey(), screen.settings());
  switch (in.kind) {
    case OptionsInput::Kind::Open:
      // When opening is refused, the O or Back returns false and the game receives it.
      if (!mayOpen) return false;
      events_.Forget();
      screen.Open(settings);
      if (SDL_getenv("VORTELLA_VERBOSE")) std::fprintf(stderr, "vortella: options open\n");
      return true;
    case OptionsInput::Kind::Nav: screen.Navigate(in.nav); break;
    case OptionsInput::Kind::Key: screen.KeyPressed(in.key); break;
    case OptionsInput::Kind::Pad: screen.PadPressed(in.pad); break;
    case OptionsInput::Kind::None: break;
  }
  // Forgetting on close means a confirm or back held at closing cannot act on the next opening.
  if (open && !screen.IsOpen()) {
    events_.Forget();
    if (SDL_getenv("VORTELLA_VERBOSE")) std::fprintf(stderr, "vortella: options closed\n");
  }
  // Input events arriving while the screen was open are swallowed, even the one that closed it;
  // non-input events always go on to the game.
  return open && input;
}

void OptionsOverlay::ReplaceLegend(std::vector<DrawCmd>& draws, const Game& game, const Settings& settings) const {
  // This runs only on the title, and only once the screen's texture is loaded, because the written
  // legend is drawn from it.
  if (game.sceneManager.type != SceneType::Title || !screen.texture()) return;
  const Settings designed;
  // A default-constructed Settings holds the designed bindings; when they match, the picture
  // stays.
  if (settings.keys == designed.keys && settings.buttons == designed.buttons) return;
  const TitleScene& t = game.titleScene;
  for (size_t i = 0; i < draws.size(); ++i) {
    const DrawCmd& d = draws[i];
    // The legend is the draw of the title texture whose source rectangle equals legendRect
    // exactly.
    if (d.texture != t.titleTexture.id || d.src.left != t.legendRect.left || d.src.top != t.legendRect.top ||
        d.src.right != t.legendRect.right || d.src.bottom != t.legendRect.bottom)
      continue;
    std::vector<DrawCmd> legend;
    DrawBoundLegend(legend, screen.texture(), settings, d.color >> 24);
    draws.erase(draws.begin() + static_cast<std::ptrdiff_t>(i));
    // The legend is inserted at the same index, so it keeps the picture's place in draw order;
    // only the first match is replaced.
    draws.insert(draws.begin() + static_cast<std::ptrdiff_t>(i), legend.begin(), legend.end());
    return;
  }
}
