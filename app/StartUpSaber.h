#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/saber/Saber.h"

// The saber a run shows at start-up: every part's template is checked first (a bad one is
// an error naming the part and the template), then the saber is built from the first saved
// saber record, or from the first DEFAULT part of every kind when there is none, and its
// blade is lit at once (which completes in the next frame).
struct StartUpSaber {
    engine::Ref<Orvo::Game::Saber::Saber> saber;  // empty when there is no parts library
    std::string source;                           // where the parts came from
};
StartUpSaber BuildStartUpSaber();

// One line: where the parts came from, the parts in chain order, the hilt's and the blade's
// lengths, the blade's colour and whether it is lit.
std::string DescribeSaber(const StartUpSaber& startUp);
