#pragma once

#include "engine/core/Transform.h"
#include "game/content/PartData.h"
#include "game/content/PartsLibrary.h"
#include "game/saber/SaberPart.h"

namespace Orvo::Game::Saber {

// Making parts from their templates, and the start-up check of every part's template.
struct SaberParts {
    // Instantiates the part's `partTemplate` under `parent` and initialises it. Null, with an
    // error naming the part and the template, when the template is unknown or has no
    // SaberPart on its root (the instance is then destroyed).
    static SaberPart* Create(Libraries::PartData& partData, engine::Transform* parent = nullptr);

    // Checks the template of every part of the library, NOTINCLUDED ones too: registered, a
    // SaberPart of the part's kind on its root, both couplers set, and for a crystal its
    // SaberCrystal, its crystal and blade materials and its blade effect template. Logs one
    // error per bad part, naming the part, the template and the fault; returns how many
    // parts were bad. The templates are inspected without waking them.
    static int CheckTemplates(const Libraries::PartsLibrary& library);
};

}  // namespace Orvo::Game::Saber
