#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMiddleware.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "framework/audio/SoundManager.h"

// A fresh engine whose middleware holds a small configuration: buses "SFX", "UI" and
// "Ambience" (muted at load), groups "Tap" (SFX, 5 s), "Hum" (SFX, looping), "Click" (UI),
// playlists "Menu" (two songs of 2 s and 1 s) and "Level".
struct AudioFixture : ::testing::Test {
    engine::testing::World world;
    engine::AudioMiddleware& audio = engine::AudioMiddleware::Get();

    AudioFixture() {
        auto config = std::make_shared<engine::AudioConfig>();
        config->buses = {{"SFX"}, {"UI"}, {"Ambience", 1, true}};
        config->groups = {
            {"Tap", {{"tap", 5}}, "SFX"},
            {"Hum", {{"hum", 2}}, "SFX", 1, true},
            {"Click", {{"click", 0.2f}}, "UI"},
        };
        config->playlists = {{"Menu", {{"menu_a", 2}, {"menu_b", 1}}}, {"Level", {{"level", 60}}}};
        audio.SetConfiguration(config);
    }

    Brightforge::Audio::SoundManager& MakeManager() {
        Brightforge::Audio::SoundManager* made = nullptr;
        world.Build([&] {
            made = &engine::GameObject::Create("SoundManager")
                        .AddComponent<Brightforge::Audio::SoundManager>();
        });
        return *made;
    }

    // The trace lines written since `mark` (a trace size taken earlier).
    std::vector<std::string> TraceSince(std::size_t mark) const {
        return {audio.Trace().begin() + static_cast<std::ptrdiff_t>(mark), audio.Trace().end()};
    }
};
