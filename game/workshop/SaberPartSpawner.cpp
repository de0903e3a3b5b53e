/*
 * Spawns parts at random points of a box and brings them back there when they are sent back.
 * OnEnable only subscribes; the tray stays empty until Initialise gathers the part records and
 * passes each to SpawnPartToTray. That records its results in spawnedParts, which OnRespawn uses
 * to recognise its own parts and LoosePartOfType searches across spawners. A separate component
 * copies one random piece when it wakes.
 */
#include "game/workshop/SaberPartSpawner.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/content/ContentManager.h"
#include "game/content/PartsLibrary.h"
#include "game/progression/CustomerRequestManager.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberParts.h"

namespace Orvo::Game::Saber {

// Only the object's position counts; its rotation and scale do not change the box.
engine::Vector3 Spawner::GetPositionInVolume() const {
    engine::Vector3 half = spawnVolume * 0.5f;
    return transform().position() + engine::Vector3{engine::Random::Range(-half.x, half.x),
                                                    engine::Random::Range(-half.y, half.y),
                                                    engine::Random::Range(-half.z, half.z)};
}

void SaberPartSpawner::OnEnable() {
    respawnSubscription = SaberPart::OnRespawn.Subscribe([this](SaberPart& p) { OnRespawn(p); });
}

void SaberPartSpawner::OnDisable() {
    // While the spawner is disabled, parts sent back are not returned to its box.
    respawnSubscription.Reset();
}

bool SaberPartSpawner::Handles(PartType type) const {
    return std::find(partTypes.begin(), partTypes.end(), type) != partTypes.end();
}

SaberPart* SaberPartSpawner::LoosePartOfType(PartType type) {
    // Entries of destroyed parts stay in the lists and read as null, hence the first test. The
    // active test skips parts that are switched off, such as one hidden behind a ghost.
    for (SaberPartSpawner* spawner : engine::FindObjectsOfType<SaberPartSpawner>())
        for (const engine::Ref<SaberPart>& part : spawner->spawnedParts)
            if (part && part->PartType() == type && !part->IsConnected() &&
                part->gameObject().activeInHierarchy())
                return part.Get();
    return nullptr;
}

// Earlier parts are not cleared, so a second call spawns the whole set again. Without a content
// manager or library it does nothing.
void SaberPartSpawner::Initialise() {
    ContentManager* content = ContentManager::Instance();
    Libraries::PartsLibrary* library = content ? content->PartsLibrary() : nullptr;
    if (!library) return;
    std::vector<Libraries::PartData*> parts = library->GetAllOwnedParts(partTypes);
    CustomerRequestManager* orders = CustomerRequestManager::Instance();
    // Parts of the order are added even if not owned, but a record is spawned only once: owned a
    // and b with b and c wanted gives a, b and c.
    if (orders && orders->HasRequest())
        for (Libraries::PartData* wanted : orders->RequestedOrder())
            if (Handles(wanted->Type()) &&
                std::find(parts.begin(), parts.end(), wanted) == parts.end())
                parts.push_back(wanted);
    for (Libraries::PartData* part : parts)
        SpawnPartToTray(*part);
}

void SaberPartSpawner::SpawnPartToTray(Libraries::PartData& part) {
    // Outside development builds a part without a template is skipped silently, and the rest of
    // the tray is still filled.
    if (!engine::Templates::IsRegistered(part.PartTemplate())) {
        if (engine::Application::isDevelopmentBuild())
            engine::Debug::LogError("SaberPartSpawner:: " + part.Id() +
                                    " prefab parameter is null");
        return;
    }
    SaberPart* spawned = SaberParts::Create(part, &transform());
    if (!spawned) return;
    spawned->transform().SetPositionAndRotation(GetPositionInVolume(), engine::Random::rotation());
    spawned->gameObject().name = part.FormattedName(true);
    spawnedParts.emplace_back(spawned);
}

void SaberPartSpawner::OnRespawn(SaberPart& part) {
    // The event is shared by all parts, so every enabled spawner hears it; the search leaves the
    // part to the one that made it.
    if (part.IsPreview() || std::find(spawnedParts.begin(), spawnedParts.end(),
                                      engine::Ref<SaberPart>(&part)) == spawnedParts.end())
        return;
    // Only the position is drawn anew; the part keeps its present rotation.
    part.transform().SetPosition(GetPositionInVolume());
    part.gameObject().SetActive(true);
    part.transform().SetParent(&transform());
}

void SaberSpawnPoint::Awake() {
    std::vector<SaberPart*> pieces;
    // Empty references and other types are dropped first, so the draw below is even among the
    // pieces that fit.
    for (const engine::Ref<SaberPart>& piece : saberPieces)
        if (piece && piece->partType == partType) pieces.push_back(piece.Get());
    if (pieces.empty()) {
        engine::Debug::LogWarning("SaberSpawnPoint '" + gameObject().name +
                                  "': no piece of its part type to spawn; nothing is made");
        return;
    }
    // The upper bound is exclusive, so three pieces give an index from 0 to 2; the return above
    // guarantees at least one.
    SaberPart* chosen = pieces[engine::Random::Range(0, static_cast<int>(pieces.size()))];
    // The copy gets no parent and enters no spawner's list, so OnRespawn passes it over.
    if (engine::GameObject* copy = engine::Instantiate(chosen->gameObject()))
        copy->transform().SetPositionAndRotation(transform().position(), transform().rotation());
}

}  // namespace Orvo::Game::Saber
