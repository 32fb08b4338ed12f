#include "world/Collider.h"

#include "app/Game.h"

void Collider::Detonate() {}
