#pragma once
// Pictures as SDL textures.
#include <SDL.h>

#include <string>
#include <vector>

#include "app/Graphics.h"

// Converts a loaded picture to the game's texture rules: a sprite sheet's exactly black pixels
// become transparent and every other pixel opaque; an opaque picture is opaque everywhere.
// `keepAlpha` keeps the picture's own alpha on the non-black pixels (pictures that carry alpha).
void ApplyTextureKind(SDL_Surface* argb8888, TextureKind kind, bool keepAlpha);
// Loads a BMP or DDS file into a new ARGB8888 surface with the rules above, or null.
SDL_Surface* LoadPictureSurface(const std::string& path, TextureKind kind);

class SdlTextures : public TextureLoader {
 public:
  explicit SdlTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~SdlTextures() override;
  // The folder the game's picture names are relative to: "" for the working directory, or ending in '/'.
  void SetDataFolder(const std::string& folder) { folder_ = folder; }
  int32_t Load(const std::string& path, TextureKind kind) override;
  void Release(int32_t id) override;
  SDL_Texture* Get(int32_t id) const;
  // How the texture was made: an opaque picture has no transparent pixel.
  TextureKind Kind(int32_t id) const;

 private:
  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> textures_{nullptr};  // id 0 is the empty texture
  std::vector<TextureKind> kinds_{TextureKind::Sprite};
  bool warnedNoData_ = false;
  std::string folder_;
};

