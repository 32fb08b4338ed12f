/*
 * Connects game objects to the optional texture loader and records sprite draws into the frame's
 * output. Each load first releases what the Texture held, and with no loader every texture stays
 * empty, so later draws of it record nothing.
 */
#include "app/Graphics.h"

#include "app/Game.h"

static void Load(Game& game, const char* path, Texture& texture, TextureKind kind) {
  // Releasing first lets a Texture be reloaded in place without keeping its old id; with no loader
  // the id is left at 0.
  ReleaseTexture(game, texture);
  if (game.textures) texture.id = game.textures->Load(path, kind);
}

void LoadSpriteTexture(Game& game, const char* path, Texture& texture) { Load(game, path, texture, TextureKind::Sprite); }
void LoadOpaqueTexture(Game& game, const char* path, Texture& texture) { Load(game, path, texture, TextureKind::Opaque); }

void ReleaseTexture(Game& game, Texture& texture) {
  // An empty texture is never passed to the loader, and the id is set to 0 even when there is no
  // loader.
  if (texture && game.textures) game.textures->Release(texture.id);
  texture.id = 0;
}

void DrawSprite(Game& game, Texture texture, const RECT& src, const Vector2* scale, const Vector2* center,
                float rotation, const Vector2& translation, uint32_t color) {
  // No drawer yet, an empty texture or an empty cell: nothing to draw.
  if (!game.sceneManager.sprite || !texture) return;
  if (src.right <= src.left || src.bottom <= src.top) return;
  // A null scale becomes (1,1) and a null center (0,0), so every recorded command is complete.
  game.out.draws.push_back(DrawCmd{texture.id, src, scale ? *scale : Vector2(1.0f, 1.0f),
                                   center ? *center : Vector2(0.0f, 0.0f), rotation, translation, color});
}
