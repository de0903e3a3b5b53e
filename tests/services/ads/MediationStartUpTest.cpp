/*
 * Checks the start-up of the ads side: which SDK key and ad units are chosen, how the SDK's report
 * leads on to stored consent or to the consent screen, and what still works when a part is absent.
 * Build hands the key to the SDK and starts it, and the report arrives in a later frame, so tests
 * change the mediator's fields between Build and the first Step. The routing of consent happens on
 * that report, and OnInitialized is raised once it is done. The last two tests look at the ads
 * manager without a mediator and at consent passed on by hand.
 */
#include <gtest/gtest.h>

#include "services/ServicesTestScene.h"

using namespace servicestest;
using engine::LogType;
using engine::testing::World;

namespace {

// What the mediator had done when OnInitialized was raised.
struct InitializedProbe {
    int raised = 0;
    // Taken from the load count at the moment of the notification, so it tells whether the ad
    // units were set up before listeners heard of it, not merely some time later.
    bool unitsLoading = false;
    // Listening begins with construction, so a probe must exist before the frame in which the SDK
    // reports. The handler captures this, so the probe must not be moved.
    engine::Subscription subscription = AdMediator::OnInitialized.Subscribe([this](bool) {
        ++raised;
        unitsLoading = ServicesScene::Sdk().LoadCount(AdKind::Rewarded) > 0;
    });
};

}  // namespace

TEST(MediationStartUp, TheInitialisationReportComesInALaterFrame) {
    World world;
    ServicesScene scene(world);
    // With frames of a quarter second, a delay of 1 is reached on the fourth frame: three steps
    // bring nothing and the next one raises the notification.
    ServicesScene::Sdk().Script().initDelay = 1;
    InitializedProbe probe;
    scene.Build();
    EXPECT_EQ(ServicesScene::Sdk().SdkKey(), "m-key");
    EXPECT_EQ(ServicesScene::Sdk().Calls().Count("InitializeSdk"), 1);
    EXPECT_FALSE(scene.mediator->IsInitialized());
    scene.Step(3);
    EXPECT_EQ(probe.raised, 0);
    scene.Step();
    EXPECT_EQ(probe.raised, 1);
    EXPECT_TRUE(scene.mediator->IsInitialized());
    EXPECT_FALSE(ServicesScene::Sdk().VerboseLogging());
    // The notification must not repeat while the scene goes on running.
    scene.Step(20);
    EXPECT_EQ(probe.raised, 1);
}

// Consent routing at the SDK's report: (consent applies, stored consent) -> screen, units.
TEST(MediationStartUp, ConsentBranches) {
    // Where consent applies, the screen stays closed only if both stored answers are yes; one
    // refusal or no answer opens it. Where it does not apply, the screen stays closed whatever is
    // stored.
    struct Case {
        const char* name;
        bool applies;
        std::optional<std::pair<bool, bool>> consent;  // (analytics, ads)
        bool screen;
    } cases[] = {
        {"applies, accepted earlier", true, std::pair{true, true}, false},
        {"applies, never asked", true, std::nullopt, true},
        {"applies, no analytics", true, std::pair{false, true}, true},
        {"applies, no ads", true, std::pair{true, false}, true},
        {"does not apply, never asked", false, std::nullopt, false},
        {"does not apply, ads refused", false, std::pair{true, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ServicesScene scene(world, {.consentApplies = c.applies, .consent = c.consent});
        InitializedProbe probe;
        scene.Start();
        // Opening the screen does not hold back the notification: it is raised once in both
        // branches, and only the ad units wait.
        EXPECT_EQ(probe.raised, 1);
        EXPECT_EQ(scene.Record().IsGDPRConsentRequired(), c.applies);
        EXPECT_EQ(scene.consentScreenOpened, c.screen ? 1 : 0);
        EXPECT_EQ(probe.unitsLoading, !c.screen);
        // The stored consent went to the SDK when no screen opened (a first start allows
        // ad data).
        const bool adConsent = c.consent ? c.consent->second : true;
        EXPECT_EQ(ServicesScene::Sdk().Calls().Count("SetHasUserConsent"), c.screen ? 0 : 1);
        // While the screen is open nothing has been sent, so the SDK still reports no consent. In
        // the case with ads refused it also reports none, but there the call count shows that the
        // refusal was passed on.
        EXPECT_EQ(ServicesScene::Sdk().HasUserConsent(), !c.screen && adConsent);
        if (c.screen) {
            // The game manager's wait and the screen's accept both set the units up: once.
            scene.mediator->InitAdUnits();
            scene.mediator->InitAdUnits();
            EXPECT_EQ(ServicesScene::Sdk().LoadCount(AdKind::Rewarded), 1);
        }
    }
}

TEST(MediationStartUp, WithoutAConsentScreenTheRoutingWarns) {
    World world;
    ServicesScene scene(world, {.consentApplies = true});
    scene.Build();
    // Cleared after Build and before the first frame, because the report that looks for the screen
    // arrives in that frame. Start-up must still complete without it.
    scene.mediator->openConsentScreen = nullptr;
    scene.Step();
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "no consent screen"));
    EXPECT_TRUE(scene.mediator->IsInitialized());
}

// Ids are compared character by character: case and trailing blanks matter, and of two sets with
// the same id the first one wins.
TEST(MediationStartUp, KeySetIsChosenByExactId) {
    struct Case {
        const char* name;
        std::vector<AdSdkKeySet> sets;
        std::string id;
        std::string key;  // empty: no set found
    } cases[] = {
        {"first of two with the id",
         {KeySet("main", "first"), KeySet("main", "second")},
         "main",
         "first-key"},
        {"exact match among others",
         {KeySet("Main", "upper"), KeySet("main", "lower")},
         "main",
         "lower-key"},
        {"case differs", {KeySet("Main", "upper")}, "main", ""},
        {"trailing blank", {KeySet("main ", "blank")}, "main", ""},
        {"no sets", {}, "main", ""},
        {"empty id matches an empty set id", {KeySet("", "empty")}, "", "empty-key"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        ServicesScene scene(world, {.keySets = c.sets, .keySetId = c.id});
        InitializedProbe probe;
        scene.Start();
        // Extra frames, so that a start-up that is merely late would also be noticed in the cases
        // that expect none.
        scene.Step(10);
        EXPECT_EQ(ServicesScene::Sdk().SdkKey(), c.key);
        if (c.key.empty()) {
            // Without a key the SDK is not started, so its report does not come. Analytics and
            // attribution then stay off too, while shows must still answer their callers.
            EXPECT_TRUE(world.ExpectLog(LogType::Error, "no key set of the mediation SDK"));
            EXPECT_EQ(ServicesScene::Sdk().Calls().Count("InitializeSdk"), 0);
            EXPECT_EQ(probe.raised, 0);
            EXPECT_FALSE(scene.mediator->IsInitialized());
            EXPECT_FALSE(scene.analytics->IsInitialized());
            EXPECT_FALSE(engine::sdk::AttributionSdk::Get().IsStarted());
            ExpectShowsFailAtOnce(*scene.ads);
        } else {
            EXPECT_EQ(probe.raised, 1);
        }
    }
}

TEST(MediationStartUp, PlatformPicksTheUnitIds) {
    struct Case {
        engine::RuntimePlatform platform;
        const char* interstitial;
        const char* rewarded;
        const char* banner;
    } cases[] = {
        {engine::RuntimePlatform::Android, "m-android-interstitial", "m-android-rewarded",
         "m-android-banner"},
        {engine::RuntimePlatform::IPhonePlayer, "m-ios-interstitial", "m-ios-rewarded",
         "m-ios-banner"},
        {engine::RuntimePlatform::LinuxPlayer, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interstitial);
        World world;
        ServicesScene scene(world, {.platform = c.platform});
        scene.Start();
        // The units are set up during Start; this frame brings the report of the first load, which
        // the last check of the loop needs.
        scene.Step();
        EXPECT_EQ(scene.mediator->InterstitialId(), c.interstitial);
        EXPECT_EQ(scene.mediator->RewardedId(), c.rewarded);
        EXPECT_EQ(scene.mediator->BannerId(), c.banner);
        EXPECT_EQ(ServicesScene::Sdk().UnitOf(AdKind::Interstitial), c.interstitial);
        EXPECT_EQ(ServicesScene::Sdk().UnitOf(AdKind::Rewarded), c.rewarded);
        EXPECT_EQ(ServicesScene::Sdk().UnitOf(AdKind::Banner), c.banner);
        // The first character tells an empty id from a real one: a rewarded ad is loaded exactly
        // on the platforms that have a unit for it.
        EXPECT_EQ(scene.mediator->IsRewardedAdLoaded(), *c.rewarded != '\0');
    }
}

// The other platform sets no unit up: shows fail at once and load nothing.
TEST(MediationStartUp, WithoutUnitsShowsFailAtOnce) {
    World world;
    ServicesScene scene(world, {.platform = engine::RuntimePlatform::LinuxPlayer});
    scene.Start();
    ExpectShowsFailAtOnce(*scene.ads);
    scene.mediator->SetBannerAd(true);
    EXPECT_FALSE(scene.mediator->IsBannerShowing());
    // The complete call log is compared, in order, so a single load, show or banner call would
    // make this fail.
    EXPECT_TRUE(ServicesScene::Sdk().Calls().Names() ==
                (std::vector<std::string>{"SetSdkKey", "InitializeSdk", "SetHasUserConsent",
                                          "SetVerboseLogging"}));
}

TEST(MediationStartUp, BannerIsCreatedAdaptiveAndTintedOnFailure) {
    World world;
    ServicesScene scene(world);
    ServicesScene::Sdk().Script().bannerFill = false;
    scene.Build();
    // The banner settings are read when the units are set up in the first frame, so they have to
    // be written before that step.
    scene.mediator->bannerPosition = engine::sdk::BannerAnchor::BottomCenter;
    scene.mediator->bannerBackgroundColour = engine::Color{0.1f, 0.2f, 0.3f, 1};
    scene.mediator->bannerFailedBackgroundColour = engine::Color{1, 0, 0, 1};
    scene.Step();
    auto& sdk = ServicesScene::Sdk();
    EXPECT_EQ(sdk.BannerPosition(), engine::sdk::BannerAnchor::BottomCenter);
    EXPECT_EQ(sdk.BannerExtraParameter("adaptive_banner"), "true");
    EXPECT_EQ(sdk.BannerBackground()->g, 0.2f);
    EXPECT_FALSE(sdk.IsBannerShowing());  // shown only when the consent screen accepts
    // The banner's load result comes one frame after its creation, and only then does the failure
    // colour replace the normal one.
    scene.Step();
    EXPECT_FALSE(scene.mediator->IsBannerLoaded());
    EXPECT_EQ(sdk.BannerBackground()->r, 1.0f);
    EXPECT_EQ(sdk.Calls().Count("CreateBanner"), 1);  // no retry
    scene.mediator->SetBannerAd(true);
    // The flag follows the request, not the load: it is true although no banner was filled.
    EXPECT_TRUE(scene.mediator->IsBannerShowing());
    scene.mediator->SetBannerAd(false);
    EXPECT_FALSE(sdk.IsBannerShowing());
}

TEST(AdsManager, WithoutAMediatorItLogsAndStaysInert) {
    World world;
    ServicesScene scene(world, {.mediator = false});
    scene.Start();
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "No adMediator assigned to AdsManager object."));
    EXPECT_EQ(scene.ads->AdMediator(), nullptr);
    EXPECT_FALSE(scene.ads->SupportsVisualDebugging());
    ExpectShowsFailAtOnce(*scene.ads);
    // Consent may arrive while no mediator is assigned; the call must simply have no effect on the
    // SDK.
    scene.ads->SetUserConsent(true);
    scene.Step(10);
    EXPECT_EQ(ServicesScene::Sdk().Calls().Count("InitializeSdk"), 0);
}

TEST(AdsManager, ConsentReachesTheSdkAndTheSocialSdkOnceStarted) {
    World world;
    ServicesScene scene(world);
    scene.Build();
    scene.mediator->ShowMediationDebugger();  // not before the SDK has started
    EXPECT_EQ(ServicesScene::Sdk().Calls().Count("ShowMediationDebugger"), 0);
    scene.ads->SetUserConsent(true);
    auto& social = engine::sdk::SocialSdk::Get();
    EXPECT_TRUE(ServicesScene::Sdk().HasUserConsent());
    // The mediation SDK takes consent before it is initialised, but the social SDK gets nothing
    // until it has started.
    EXPECT_FALSE(social.AdvertiserTrackingEnabled().has_value());
    scene.Step(2);  // analytics started the social SDK
    ASSERT_TRUE(social.IsInitialized());
    scene.ads->SetUserConsent(false);
    EXPECT_FALSE(ServicesScene::Sdk().HasUserConsent());
    // The getter returns an optional, and an empty one does not equal false, so this proves that
    // the refusal arrived. The consent values alternate from call to call, so that a call without
    // effect would be caught.
    EXPECT_EQ(social.AdvertiserTrackingEnabled(), false);
    // The same change made on the mediator directly reaches both SDKs as well, without the ads
    // manager.
    scene.mediator->SetUserConsent(true);
    EXPECT_TRUE(ServicesScene::Sdk().HasUserConsent());
    EXPECT_EQ(social.AdvertiserTrackingEnabled(), true);
    scene.mediator->doesSupportVisualDebugging = true;
    EXPECT_TRUE(scene.ads->SupportsVisualDebugging());
    scene.mediator->ShowMediationDebugger();
    EXPECT_EQ(ServicesScene::Sdk().Calls().Count("ShowMediationDebugger"), 1);
}
