#pragma once

// The services on the small progression scene: the ads manager with its mediation mediator
// (one key set "main", platform Android), the analytics, attribution and haptics managers.
// The stand-in SDK reports without delay (at the next frame) and frames are 0.25 s long, so
// scaled times are exact.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/Haptics.h"
#include "engine/sdk/SocialSdk.h"
#include "game/progression/ProgressionTestScene.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MediationAdMediator.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AttributionManager.h"
#include "services/haptics/HapticsManager.h"

namespace servicestest {

using namespace progressiontest;
using engine::sdk::AdKind;
using engine::sdk::AdMediationSdk;
using engine::sdk::AdReport;
using Orvo::Ads::AdMediator;
using Orvo::Ads::AdSdkKeySet;
using Orvo::Ads::AdsManager;
using Orvo::Ads::MediationAdMediator;
using Orvo::Ads::ShowResult;
using Orvo::CustomAnalytics::AnalyticsManager;
using Orvo::CustomAnalytics::AttributionManager;
using Orvo::Game::HapticsManager;

inline constexpr float kStep = 0.25f;

// A key set whose values all start with `tag`.
inline AdSdkKeySet KeySet(const std::string& id, const std::string& tag) {
    AdSdkKeySet set;
    set.id = id;
    set.sdkKey = tag + "-key";
    set.androidInterstitialId = tag + "-android-interstitial";
    set.androidRewardedId = tag + "-android-rewarded";
    set.androidBannerId = tag + "-android-banner";
    set.iosInterstitialId = tag + "-ios-interstitial";
    set.iosRewardedId = tag + "-ios-rewarded";
    set.iosBannerId = tag + "-ios-banner";
    return set;
}

struct ServicesOptions {
    bool mediator = true;
    engine::RuntimePlatform platform = engine::RuntimePlatform::Android;
    std::vector<AdSdkKeySet> keySets = {KeySet("main", "m")};
    std::string keySetId = "main";
    bool consentApplies = false;
    // The player's stored consent (given, analytics, ads); none: never asked.
    std::optional<std::pair<bool, bool>> consent = std::nullopt;
};

class ServicesScene {
public:
    explicit ServicesScene(engine::testing::World& world, ServicesOptions options = {})
        : progression(world), world_(world), options_(std::move(options)) {
        engine::Application::SetPlatform(options_.platform);
        auto& script = Sdk().Script();
        script.consentApplies = options_.consentApplies;
        script.initDelay = 0;
        script.loadDelay = 0;
    }

    static AdMediationSdk& Sdk() { return AdMediationSdk::Get(); }

    void Build() {
        progression.Build();
        if (options_.consent)
            progression.userData->SetConsent(options_.consent->first, options_.consent->second);
        world_.Build([this] {
            engine::GameObject& go = engine::GameObject::Create("AdsManager");
            if (options_.mediator) {
                mediator = &go.AddComponent<MediationAdMediator>();
                mediator->keySets = options_.keySets;
                mediator->keySetId = options_.keySetId;
                mediator->openConsentScreen = [this] { ++consentScreenOpened; };
            }
            ads = &go.AddComponent<AdsManager>();
            ads->adMediator = mediator;
            analytics =
                &engine::GameObject::Create("AnalyticsManager").AddComponent<AnalyticsManager>();
            attribution = &engine::GameObject::Create("AttributionManager")
                               .AddComponent<AttributionManager>();
            attribution->attributionDevKey = "dev-key";
            attribution->appleAppId = "apple-id";
            haptics = &engine::GameObject::Create("HapticsManager").AddComponent<HapticsManager>();
        });
    }

    // Builds and steps one frame: the SDK's initialisation report has arrived.
    void Start() {
        Build();
        Step();
    }

    void Step(int frames = 1) { world_.Frames(frames, kStep); }
    // Steps until `seconds` of scaled game time have passed (time scale above 0).
    void StepScaled(float seconds) {
        const double end = engine::Time::timeAsDouble() + seconds - 1e-6;
        while (engine::Time::timeAsDouble() < end)
            Step();
    }

    UserData& Record() { return *progression.userData; }

    ProgressionScene progression;
    MediationAdMediator* mediator = nullptr;
    AdsManager* ads = nullptr;
    AnalyticsManager* analytics = nullptr;
    AttributionManager* attribution = nullptr;
    HapticsManager* haptics = nullptr;
    int consentScreenOpened = 0;

private:
    engine::testing::World& world_;
    ServicesOptions options_;
};

// Records the calls of a rewarded callback.
struct RewardedProbe {
    int calls = 0;
    ShowResult result = ShowResult::Failed;
    bool reward = false;
    AdMediator::RewardedCallback Callback() {
        return [this](ShowResult r, bool earned) {
            ++calls;
            result = r;
            reward = earned;
        };
    }
};

struct InterstitialProbe {
    int calls = 0;
    ShowResult result = ShowResult::Failed;
    AdMediator::InterstitialCallback Callback() {
        return [this](ShowResult r) {
            ++calls;
            result = r;
        };
    }
};

// Both kinds of show report Failed inside the call (rewarded: not earned).
inline void ExpectShowsFailAtOnce(AdsManager& ads) {
    RewardedProbe rewarded;
    InterstitialProbe interstitial;
    ads.ShowRewardedAd(rewarded.Callback());
    ads.ShowInterstitialAd(interstitial.Callback());
    EXPECT_EQ(rewarded.calls, 1);
    EXPECT_EQ(rewarded.result, ShowResult::Failed);
    EXPECT_FALSE(rewarded.reward);
    EXPECT_EQ(interstitial.calls, 1);
    EXPECT_EQ(interstitial.result, ShowResult::Failed);
}

}  // namespace servicestest
