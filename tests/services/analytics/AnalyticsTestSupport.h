/*
 * Gives the analytics tests short access to the recording services, to levels and parts of the
 * test content, and to the keys of an event. The service functions return shared instances, so
 * expectations read the same recordings that the managers write to. Tests that use this namespace
 * also get the servicestest names through it.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/sdk/EventParams.h"
#include "framework/ui/IViewState.h"
#include "framework/ui/ScreenManager.h"
#include "game/content/PartData.h"
#include "game/content/PlanetLibraryExtensions.h"
#include "services/ServicesTestScene.h"

namespace analyticstest {

using namespace servicestest;
using engine::sdk::EnumValue;
using engine::sdk::EventParams;
using engine::sdk::ParamValue;
using Orvo::CustomAnalytics::InterstitialAdTrigger;
using Orvo::CustomAnalytics::RewardedAdTrigger;
using Orvo::Data::TutorialProgress;
using Orvo::Game::WeaponType;

inline engine::sdk::AnalyticsSdk& Sdk() {
    return engine::sdk::AnalyticsSdk::Get();
}
inline engine::sdk::EngineAnalytics& EngineService() {
    return engine::sdk::EngineAnalytics::Get();
}
inline engine::sdk::SocialSdk& Social() {
    return engine::sdk::SocialSdk::Get();
}

// The level with this id, on any planet.
inline Orvo::Libraries::PlanetLevelData* Level(ServicesScene& scene, const std::string& id) {
    // Planets are searched in library order and the first match wins. The returned pointer does
    // not own the level.
    for (const auto& planet : scene.progression.content->PlanetLibrary()->Content())
        for (const auto& level : planet->LevelData())
            if (level->Id() == id) return level.get();
    return nullptr;
}

inline Orvo::Libraries::PartData* Part(ServicesScene& scene, const std::string& id) {
    return scene.progression.content->PartsLibrary()->FindPart(id);
}

// The parameter keys in order.
inline std::vector<std::string> Keys(const EventParams& params) {
    // Values are skipped, so a test can check the order of the parameters alone.
    std::vector<std::string> keys;
    for (const auto& [key, value] : params)
        keys.push_back(key);
    return keys;
}

}  // namespace analyticstest
