#pragma once
#include <cstdint>

#include "app/Graphics.h"
#include "app/Types.h"

class Game;
struct ActorRecord;

// The explosion pictures; the explosion's own state lives in the exploding record.
class BurstEffects {
 public:
  explicit BurstEffects(Game& game) : game_(game) {}

  Texture playerBurstTexture, enemyBurstTexture;
  RECT bigFrames[16]{};    // the ship's explosion, 128 by 128, five per row
  RECT smallFrames[16]{};  // the enemies' explosion, 64 by 64, ten per row
  uint8_t bossDying = 0;
  int32_t bossBurstRound = 0;

  void Load();
  void Release();
  // The ship: 6 frames per picture, then it comes back where it blew up.
  void UpdatePlayerBurst(ActorRecord& record);
  void DrawPlayerBurst(ActorRecord& record);
  // Enemies and bosses: 2 frames per picture, drawn at the size of the actor's box.
  void UpdateSmall(ActorRecord& record);
  void DrawSmall(ActorRecord& record);

 private:
  Game& game_;
};
