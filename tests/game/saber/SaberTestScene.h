#pragma once

// The built-in parts library on a content manager, the saber templates, the audio
// configuration and a sound manager, and a saber made from the "Saber" template; parts are
// made from their templates by id.

#include <string>
#include <string_view>
#include <vector>

#include "assets/templates/SaberTemplates.h"
#include "engine/audio/AudioMiddleware.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/testing/World.h"
#include "framework/audio/SoundManager.h"
#include "game/content/ContentLinks.h"
#include "game/content/ContentTestSupport.h"
#include "game/saber/GloveController.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberParts.h"

namespace sabertest {

using namespace contenttest;
using namespace Orvo::Game::Saber;
using Orvo::Libraries::CrystalData;
using Orvo::Libraries::PartsLibrary;

class SaberScene {
public:
    explicit SaberScene(engine::testing::World& world) {
        SaberTemplates::RegisterAll();
        world.Build([this] {
            content = &AddContentManager([](ContentManager& m) {
                m.partsLibrary = engine::Resources::Load<PartsLibrary>(
                    Orvo::Libraries::ContentPath<PartsLibrary>());
            });
            engine::AudioMiddleware::Get().LoadConfiguration();
            engine::GameObject::Create("SoundManager")
                .AddComponent<Brightforge::Audio::SoundManager>();
        });
    }

    PartsLibrary& Library() { return *content->PartsLibrary(); }

    // A fresh part of the library made from its template and initialised (loose, at the root).
    SaberPart& Part(std::string_view id) {
        SaberPart* part = nullptr;
        engine::Engine::Current().Build(
            [&] { part = SaberParts::Create(*Library().FindPart(id)); });
        return *part;
    }
    // A saber from the template, at `position` turned by `rotation`.
    Saber& MakeSaber(engine::Vector3 position = {},
                     engine::Quaternion rotation = engine::Quaternion::identity()) {
        engine::GameObject* root = engine::Instantiate(SaberTemplates::kSaber, position, rotation);
        return *root->GetComponent<Saber>();
    }
    // The DEFAULT part of every kind: pommel, grip, crystal, switch, emitter.
    static constexpr std::string_view kDefaults[] = {"pommel_iron", "grip_ridged", "crystal_azure",
                                                     "switch_plain", "emitter_focus"};
    Saber& DefaultSaber() {
        Saber& saber = MakeSaber();
        for (std::string_view id : kDefaults)
            saber.PartController()->AddPart(Part(id));
        return saber;
    }

    ContentManager* content = nullptr;
};

}  // namespace sabertest
