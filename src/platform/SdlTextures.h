#pragma once
// Pictures as SDL textures.
#include <SDL.h>

#include <string>
#include <vector>

#include "app/Graphics.h"
#include "platform/TileCoverage.h"


class SdlTextures : public TextureLoader {
 public:
  // Without a renderer (a headless run that draws nothing) pictures are only read and checked.
  explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextures() override;
  // The folder the game's picture names are relative to: "" for the working directory, or ending in '/'.
  void SetDataFolder(const std::string& folder) { folder_ = folder; }
  int32_t Load(const std::string& path, TextureKind kind) override;
  void Release(int32_t id) override;
  // The texture to draw, made on first use; null for an empty id or without a renderer.
  SDL_Texture* Get(int32_t id);
  // How the texture was made: an opaque picture has no transparent pixel.
  TextureKind Kind(int32_t id) const;
  // Where a sprite's picture is clear, solid or mixed, once its texture is made; else null.
  const TileCoverage* Coverage(int32_t id) const;
  // After each drawn frame: big textures left undrawn for a while are let go.
  void EndFrame();

  static constexpr int64_t kIdleFrames = 600;
  static constexpr int64_t kBigPixels = 256 * 256;

 private:
  struct Slot {
    bool used = false;
    std::string path;
    TextureKind kind = TextureKind::Sprite;
    SDL_Texture* texture = nullptr;
    TileCoverage coverage;
    int64_t lastDrawn = 0;
    bool failed = false;
  };
  SDL_Renderer* renderer_;
  std::vector<Slot> slots_{Slot{}};  // id 0 is the empty texture
  int64_t frame_ = 0;
  bool warnedNoData_ = false;
  std::string folder_;
};
