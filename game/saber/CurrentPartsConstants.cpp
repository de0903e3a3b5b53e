/*
 * Looks the constants up afresh at each call, so a reference taken while no library exists goes on
 * naming the defaults afterwards.
 */
#include "game/saber/CurrentPartsConstants.h"

#include "game/content/ContentManager.h"

namespace Orvo::Game::Saber {

const Libraries::PartsConstants& CurrentPartsConstants() {
    static const Libraries::PartsConstants defaults;
    ContentManager* content = ContentManager::Instance();
    Libraries::PartsLibrary* library = content ? content->PartsLibrary() : nullptr;
    return library ? library->Constants() : defaults;
}

}  // namespace Orvo::Game::Saber
