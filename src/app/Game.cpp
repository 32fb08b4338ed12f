/*
 * Builds the one game context, reserves room in the frame output, and sends load, frame and
 * release through the scene manager; each frame starts from empty draw and sound lists.
 */
#include "app/Game.h"

// Members are built in their declaration order in Game.h, whatever order this list shows.
Game::Game(TextureLoader* textureLoader)
    : textures(textureLoader),
      sceneManager(*this),
      titleScene(*this),
      stageDirector(*this),
      blastRing(*this),
      gameWorld(*this),
      collider(*this),
      lockMarker(*this),
      burstEffects(*this),
      selectScene(*this),
      resultScene(*this),
      sidePanel(*this),
      stageSetup(*this),
      readyScene(*this),
      rankingScene(*this),
      staffRollScene(*this),
      player(*this) {
  // Room for a busy frame, so play does not allocate.
  out.draws.reserve(8192);
  out.sounds.reserve(64);
  keySound.source = &input;
  keySound.commands = &out.sounds;
}

Game::~Game() { Release(); }

void Game::Load() { sceneManager.LoadAll(); }

void Game::RunFrame() {
  // Clearing first means the output holds only this frame's commands, and the reserved capacity is
  // kept.
  out.draws.clear();
  out.sounds.clear();
  sceneManager.Frame();
}

void Game::Release() {
  // The flag lets an explicit Release and the destructor run together but release only once.
  if (released_) return;
  released_ = true;
  sceneManager.Release();
}
