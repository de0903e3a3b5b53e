#include "game/saber/SliceKnife.h"

#include "engine/core/Transform.h"

namespace Orvo::Game::Saber {

void SliceKnife::Awake() {
    currentPos = _prevPos = transform().position();
}

void SliceKnife::Update() {
    _prevPos = currentPos;
    currentPos = transform().position();
}

}  // namespace Orvo::Game::Saber
