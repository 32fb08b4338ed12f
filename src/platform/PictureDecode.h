#pragma once
// Turning a picture file's bytes into a surface the textures are made from.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "app/Graphics.h"

// Converts a loaded picture to the game's texture rules: a sprite sheet's exactly black pixels
// become transparent and every other pixel opaque; an opaque picture is opaque everywhere.
// `keepAlpha` keeps the picture's own alpha on the non-black pixels (pictures that carry alpha).
void ApplyTextureKind(SDL_Surface* argb8888, TextureKind kind, bool keepAlpha);
// Loads a BMP or DDS file into a new ARGB8888 surface with the rules above, or null.
SDL_Surface* LoadPictureSurface(const std::string& path, TextureKind kind);

// Decodes a BMP (or, with `dds`, an uncompressed DDS) held in memory into a new ARGB8888 surface
// with the texture rules of ApplyTextureKind, or null with the reason in `error`.
SDL_Surface* LoadPictureSurfaceFromMemory(const uint8_t* data, size_t size, bool dds, TextureKind kind,
                                          std::string& error);

// Whether the file holds a whole picture, checked cheaply where the format allows (an
// uncompressed BMP of 24 or 32 bits: its header against the file's size), else by reading it.
bool PictureLooksWhole(const std::string& path, TextureKind kind);
