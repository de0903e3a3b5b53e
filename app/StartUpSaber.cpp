/*
 * Builds a live saber from part data and sums it up in one line of text. BuildStartUpSaber picks
 * the part list, instantiates the saber template, attaches the parts and ignites the blade;
 * DescribeSaber later reads the same saber back. The two share the StartUpSaber result, whose
 * saber stays empty when the library, the template or its Saber component is missing, so a failed
 * build can be described too.
 */
#include "app/StartUpSaber.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "assets/templates/SaberTemplates.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "game/content/ContentManager.h"
#include "game/flow/GameManager.h"
#include "game/saber/SaberParts.h"
#include "game/saber/SaberSaveDataExtensions.h"

namespace {

using namespace Orvo::Game::Saber;
using Orvo::Libraries::PartData;

// Skips empty entries and gives null when the manager, the record or its inventory is missing. The
// result points into the player's record, which keeps ownership.
const SaberSaveData* FirstSavedSaber() {
    auto* game = Orvo::Game::GameManager::Instance();
    auto* record = game ? game->UserData() : nullptr;
    if (!record || !record->SaberInventory()) return nullptr;
    for (const auto& saber : *record->SaberInventory())
        if (saber) return saber.get();
    return nullptr;
}

// Takes at most one part per kind, so the list is shorter than five when a kind has no default.
// The library keeps ownership of the parts.
std::vector<PartData*> DefaultParts(const Orvo::Libraries::PartsLibrary& library) {
    std::vector<PartData*> parts;
    auto first = [&](const auto& list) {
        for (const auto& part : list)
            if (part->DefaultUnlockType()) {
                parts.push_back(part.get());
                // Leaves the lambda only, so the search goes on with the next kind.
                return;
            }
    };
    first(library.Pommels());
    first(library.Grips());
    first(library.Crystals());
    first(library.Switches());
    first(library.Emitters());
    return parts;
}

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Clamping first keeps a channel at two hex digits, so the text fits its 8 bytes with the
// terminator. A channel of 0.5 becomes 127.5, rounds to 128 and prints as 80.
std::string Hex(engine::Color colour) {
    auto channel = [](float c) {
        return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255));
    };
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", channel(colour.r), channel(colour.g),
                  channel(colour.b));
    return text;
}

}  // namespace

StartUpSaber BuildStartUpSaber() {
    StartUpSaber startUp{nullptr, "default parts"};
    auto* content = Orvo::Game::ContentManager::Instance();
    auto* library = content ? content->PartsLibrary() : nullptr;
    if (!library) return startUp;
    SaberParts::CheckTemplates(*library);
    std::vector<PartData*> parts = DefaultParts(*library);
    if (const SaberSaveData* saved = FirstSavedSaber()) {
        // Replaces the default list as a whole; defaults do not fill in for kinds the saved saber
        // lacks.
        parts = SaberSaveDataExtensions::GetPartsData(saved);
        startUp.source = "saved saber " + saved->Guid().ToString();
    }
    engine::GameObject* root = engine::Instantiate(SaberTemplates::kSaber);
    Saber* saber = root ? root->GetComponent<Saber>() : nullptr;
    if (!saber) return startUp;
    // A part for which Create gives null is left out, and the rest are still attached.
    for (PartData* data : parts)
        if (SaberPart* part = SaberParts::Create(*data)) saber->PartController()->AddPart(*part);
    saber->IgniteBlade(true, {});
    startUp.saber = saber;
    return startUp;
}

std::string DescribeSaber(const StartUpSaber& startUp) {
    if (!startUp.saber) return "saber: none (no parts library or saber template)";
    Saber& saber = *startUp.saber;
    std::vector<SaberPart*> inOrder = saber.PartController()->Parts();
    // Sorts a copy, so the controller's own order stays as it is; parts of equal type keep their
    // relative order.
    std::stable_sort(inOrder.begin(), inOrder.end(),
                     [](SaberPart* a, SaberPart* b) { return a->PartType() < b->PartType(); });
    std::string ids;
    float hilt = 0;
    for (SaberPart* part : inOrder) {
        ids += (ids.empty() ? "" : ", ") + part->Data()->Id();
        hilt += part->Length();
    }
    auto* renderer = saber.BladeMaterialController()
                         ? saber.BladeMaterialController()->meshRenderer.Get()
                         : nullptr;
    auto material = renderer ? renderer->sharedMaterial() : nullptr;
    BladeEmitter* blade = saber.BladeEmitter();
    bool lit = blade && blade->IsIgnited;
    return "saber (" + startUp.source + "): " + (ids.empty() ? std::string("no parts") : ids) +
           "; hilt " + Number(hilt) + " long, blade " + Number(blade ? blade->Currentlength() : 0) +
           " long, colour " + (material ? Hex(material->color()) : std::string("none")) + ", " +
           (lit ? "ignited" : "dark");
}
