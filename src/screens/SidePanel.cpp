#include "screens/SidePanel.h"

#include "app/Game.h"

void SidePanel::Load() {
  Reset();
  LoadSpriteTexture(game_, "Gra/yokowaku.bmp", frameTexture);
  LoadSpriteTexture(game_, "Gra/Side.bmp", sideTexture);
}
void SidePanel::Reset() { chain = chainShown = bestChain = chainTotal = 0; }
void SidePanel::Release() {
  ReleaseTexture(game_, frameTexture);
  ReleaseTexture(game_, sideTexture);
}
void SidePanel::Update() {
  if (chainShown < chain) chainShown += 1;
  if (chain <= 0) chainShown = 0;
}
void SidePanel::Draw() {}
