#pragma once
// A hidden 640x480 window whose renderer draws into a target texture, run from the built game's
// folder so its pictures load: for tests that draw real frames and read their pixels back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/SdlTextures.h"

struct OffscreenFrame : ::testing::Test {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* target = nullptr;
  std::unique_ptr<SdlTextures> textures;
  std::string oldDir;

  void SetUp() override {
    char cwd[4096];
    oldDir = getcwd(cwd, sizeof cwd) ? cwd : ".";
    ASSERT_EQ(chdir(VORTELLA_GAME_DIR), 0);
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("frame", 0, 0, 640, 480, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, 640, 480);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    textures = std::make_unique<SdlTextures>(renderer);
  }

  void TearDown() override {
    textures.reset();
    if (target) SDL_DestroyTexture(target);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
    EXPECT_EQ(chdir(oldDir.c_str()), 0);
  }

  // Clears the target to black, lets `draw` paint it and reads it back as `format`, `bytes` per pixel.
  template <typename Pixel, typename DrawFn>
  std::vector<Pixel> Capture(DrawFn draw, uint32_t format, int perPixel) {
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    draw();
    std::vector<Pixel> px(640 * 480 * perPixel / sizeof(Pixel));
    EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, format, px.data(), 640 * perPixel), 0);
    SDL_SetRenderTarget(renderer, nullptr);
    return px;
  }
};
