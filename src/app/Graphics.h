#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "app/Types.h"

// A loaded picture. id 0 means empty: nothing was loaded, and drawing it draws nothing.
struct Texture {
  int32_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// How a picture becomes a texture.
enum class TextureKind : uint8_t {
  Sprite,  // exactly opaque black becomes transparent, every other pixel opaque
  Opaque,  // every pixel opaque
};

// Turns picture files into textures. The platform supplies the real one; tests may supply fakes.
class TextureLoader {
 public:
  virtual ~TextureLoader() = default;
  // Returns the new texture's id (> 0), or 0 when the file is missing or unreadable.
  virtual int32_t Load(const std::string& path, TextureKind kind) = 0;
  virtual void Release(int32_t id) = 0;
};

// One sprite draw, recorded in call order and rendered after the frame.
// The cell is scaled about its top-left corner, rotated (radians, clockwise on screen) about
// `center` (cell pixels from its top-left corner), moved so its top-left lies at `translation`,
// multiplied by `color` (ARGB) and alpha-blended over what is already there.
struct DrawCmd {
  int32_t texture;
  RECT src;
  Vector2 scale;
  Vector2 center;
  float rotation;
  Vector2 translation;
  uint32_t color;
};

class Game;

void LoadSpriteTexture(Game& game, const char* path, Texture& texture);
void LoadOpaqueTexture(Game& game, const char* path, Texture& texture);
void ReleaseTexture(Game& game, Texture& texture);

// Appends one draw to the frame's draw list. `scale` and `center` may be null (none).
void DrawSprite(Game& game, Texture texture, const RECT& src, const Vector2* scale, const Vector2* center,
                float rotation, const Vector2& translation, uint32_t color);
// The common form: no scaling, no rotation.
inline void DrawSprite(Game& game, Texture texture, const RECT& src, const Vector2& translation,
                       uint32_t color = kWhite) {
  DrawSprite(game, texture, src, nullptr, nullptr, 0.0f, translation, color);
}
