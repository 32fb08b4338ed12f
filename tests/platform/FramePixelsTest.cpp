// The renderer's shortcuts (no blending for opaque pictures, skipping the clear parts of big
// sprites, copying their solid parts) must leave every pixel as plain blending draws it. Real
// frames of the game, from the title through every stage and boss, drawn both ways and compared.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "OffscreenFrame.h"
#include "TestFakes.h"
#include "app/Game.h"
#include "platform/SdlDrawList.h"
#include "platform/SdlTextures.h"

namespace {

// Every draw blended, exactly as the draw list describes it: the reference.
void RenderPlain(SDL_Renderer* renderer, SdlTextures& textures, const std::vector<DrawCmd>& draws) {
  for (const DrawCmd& d : draws) {
    SDL_Texture* t = textures.Get(d.texture);
    if (!t) continue;
    DrawPlacement at;
    if (!PlaceDraw(d, at)) continue;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(t, (d.color >> 16) & 0xFF, (d.color >> 8) & 0xFF, d.color & 0xFF);
    SDL_SetTextureAlphaMod(t, d.color >> 24);
    SDL_RenderCopyExF(renderer, t, &at.src, &at.dst, d.rotation * (180.0 / M_PI), &at.center, at.flip);
  }
}

struct FramePixels : OffscreenFrame {
  std::vector<uint32_t> Draw(const Game& game, bool plain) {
    return Capture<uint32_t>(
        [&] {
          if (plain) RenderPlain(renderer, *textures, game.out.draws);
          else RenderDrawList(renderer, *textures, game.out.draws);
        },
        SDL_PIXELFORMAT_ARGB8888, 4);
  }
};

TEST_F(FramePixels, EveryFrameMatchesPlainBlending) {
  FakeSound sound;
  Game game(textures.get());
  game.keySound.InitKeyboard(true);
  game.keySound.InitJoystick(1);
  game.keySound.InitSound(&sound);
  game.Load();

  // The logo and title, the select screen, then each stage in play and at its boss.
  struct Step {
    int frame;
    std::vector<uint8_t> keys;
  };
  std::vector<Step> steps = {{800, {DIK_LCONTROL, DIK_S}}};
  std::vector<int> checks = {150, 400, 700, 900, 1100};
  for (int n = 1; n <= 5; ++n) {
    const int f0 = 1200 + (n - 1) * 1500;
    steps.push_back({f0, {DIK_LCONTROL, static_cast<uint8_t>(DIK_1 + n - 1)}});
    steps.push_back({f0 + 1100, {DIK_LCONTROL, DIK_B}});
    checks.insert(checks.end(), {f0 + 700, f0 + 1000, f0 + 1450});
  }
  size_t step = 0, check = 0;
  for (int f = 0; check < checks.size(); ++f) {
    Hold(game, {});
    if (step < steps.size() && steps[step].frame == f) {
      for (uint8_t k : steps[step].keys) game.input.keys[k] = 0x80;
      ++step;
    } else if (f > 1200) {
      game.input.keys[DIK_Z] = 0x80;
      game.input.keys[(f / 90) % 2 ? DIK_LEFT : DIK_RIGHT] = 0x80;
    }
    game.clockMs = static_cast<uint32_t>(16 * f);
    game.RunFrame();
    if (f != checks[check]) continue;
    ++check;
    const auto fast = Draw(game, false), plain = Draw(game, true);
    int differ = 0, first = -1;
    for (size_t i = 0; i < fast.size(); ++i)
      if (fast[i] != plain[i]) differ++, first = first < 0 ? static_cast<int>(i) : first;
    EXPECT_EQ(differ, 0) << "frame " << f << ": " << differ << " pixels differ, first at (" << first % 640 << ", "
                         << first / 640 << ")";
  }
}

}  // namespace
