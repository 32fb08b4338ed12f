#include "player/Player.h"

#include "app/Game.h"

void Player::Load() {
  if (!game_.stageDirector.gameOver) {
    LoadSpriteTexture(game_, "Gra/jiki.bmp", sheet.texture);
    LoadSpriteTexture(game_, "Gra/Bit.bmp", bitTexture);
    LoadSpriteTexture(game_, "Gra/Bit2.bmp", bit2Texture);
    LoadSpriteTexture(game_, "Gra/Gauge.bmp", gaugeTexture);
  }
  NewGame();
}
void Player::Release() {
  ReleaseTexture(game_, sheet.texture);
  ReleaseTexture(game_, bitTexture);
  ReleaseTexture(game_, bit2Texture);
  ReleaseTexture(game_, gaugeTexture);
}
void Player::NewGame() { Reset(); }
void Player::Reset() {
  body.size = 64;
  body.hp = 1;
  body.pos = Vector2(300, 400);
  lives = 3;
  bombs = 3;
  power = 0;
  trance = 0;
  chainGauge = 0;
  slashEnergy = 120;
  invulnTimer = 100;
}
void Player::Update() {}
void Player::Draw() {}
void Player::DrawHud() {}

int32_t Player::ShotsInFlight() const {
  int32_t n = 0;
  for (const auto& volley : shotsA)
    for (const auto& s : volley) n += s.active;
  for (const auto& volley : shotsB)
    for (const auto& s : volley) n += s.active;
  return n;
}
