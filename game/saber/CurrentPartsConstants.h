#pragma once

#include "game/content/PartsLibrary.h"

namespace Orvo::Game::Saber {

// The content manager's parts constants; the construction values while there is none.
const Libraries::PartsConstants& CurrentPartsConstants();

}  // namespace Orvo::Game::Saber
