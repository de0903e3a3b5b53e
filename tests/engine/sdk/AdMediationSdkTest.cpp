/*
 * Drives the ad mediation SDK through scripted loads and shows and checks what it reports, in
 * which order and in which frame. A test sets up Script(), subscribes through Reports or a handler
 * of its own, makes calls and then steps the World, because reports arrive in a later frame than
 * the call that caused them. Readiness and banner visibility, by contrast, are read straight after
 * a call. Further tests load the script from a JSON file and check that bad values leave the
 * defaults in place.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Application.h"
#include "engine/sdk/AdMediationSdk.h"
#include "engine/sdk/StandInScript.h"
#include "engine/testing/World.h"

using namespace engine::sdk;
using engine::LogType;
using engine::testing::World;

namespace {

// Records the reports of the stand-in, with the frame they came in.
struct Reports {
    // The handlers capture `this`, so the object has to stay where it was built for as long as
    // they can be called. Build it before the calls whose reports matter, since it records only
    // what is raised after subscribing.
    explicit Reports(AdMediationSdk& sdk) {
        // Entries have the form "loaded@1": the event, then the frame count at delivery. Comparing
        // the whole list therefore checks order, timing and the absence of extra reports at once.
        auto add = [this](std::string what) {
            seen.push_back(what + "@" + std::to_string(engine::Time::frameCount()));
        };
        subs.push_back(sdk.OnSdkInitializedEvent.Subscribe([add](const SdkConfiguration& c) {
            add(c.consentApplies ? "init(consent)" : "init");
        }));
        subs.push_back(sdk.Rewarded.OnAdLoadedEvent.Subscribe(
            [add](const std::string&, const AdInfo&) { add("loaded"); }));
        subs.push_back(sdk.Rewarded.OnAdLoadFailedEvent.Subscribe(
            [add](const std::string&, const ErrorInfo&) { add("loadFailed"); }));
        subs.push_back(sdk.Rewarded.OnAdDisplayedEvent.Subscribe(
            [add](const std::string&, const AdInfo&) { add("displayed"); }));
        subs.push_back(sdk.Rewarded.OnAdDisplayFailedEvent.Subscribe(
            [add](const std::string&, const ErrorInfo&, const AdInfo&) { add("displayFailed"); }));
        subs.push_back(sdk.Rewarded.OnAdReceivedRewardEvent.Subscribe(
            [add](const std::string&, const Reward&, const AdInfo&) { add("reward"); }));
        subs.push_back(sdk.Rewarded.OnAdHiddenEvent.Subscribe(
            [add](const std::string&, const AdInfo&) { add("hidden"); }));
    }
    std::vector<std::string> seen;
    std::vector<engine::Subscription> subs;
};

}  // namespace

TEST(AdMediationSdk, InitialisesInALaterFrameAndKeepsSecretsOutOfItsLog) {
    World world;
    AdMediationSdk& sdk = AdMediationSdk::Get();
    // Even with no delay the report waits for the next frame, which is why nothing has been seen
    // right after the calls below.
    sdk.Script().initDelay = 0;
    sdk.Script().consentApplies = true;
    Reports reports(sdk);
    sdk.SetSdkKey("secret-key");
    sdk.InitializeSdk();
    // The repeated call must not bring a second report: after three frames the list still holds
    // the single entry from frame 1.
    sdk.InitializeSdk();
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(reports.seen.empty());
    world.Frames(3);
    EXPECT_EQ(reports.seen, std::vector<std::string>{"init(consent)@1"});
    EXPECT_TRUE(sdk.IsInitialized());
    sdk.LoadRewardedAd("secret-unit");
    // Both the key and the unit id contain "secret", so one search catches either of them in
    // recorded arguments and, below, in log messages. The accessors at the end still return the
    // full values, so only the records are masked.
    for (const auto& call : sdk.Calls().Calls())
        for (const auto& arg : call.args)
            EXPECT_EQ(arg.find("secret"), std::string::npos) << call.name;
    for (const auto& entry : world.Logs())
        EXPECT_EQ(entry.message.find("secret"), std::string::npos) << entry.message;
    EXPECT_EQ(sdk.SdkKey(), "secret-key");
    EXPECT_EQ(sdk.UnitOf(AdKind::Rewarded), "secret-unit");
}

TEST(AdMediationSdk, InitialiseWithoutAKeyIsAnError) {
    World world;
    AdMediationSdk& sdk = AdMediationSdk::Get();
    Reports reports(sdk);
    sdk.InitializeSdk();
    // Enough frames for a delayed initialisation report to show up if one had been queued by
    // mistake.
    world.Frames(60);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "without an SDK key"));
    EXPECT_TRUE(reports.seen.empty());
    EXPECT_FALSE(sdk.IsInitialized());
}

TEST(AdMediationSdk, LoadsFollowTheScriptAndShowsReportInOrder) {
    World world;
    AdMediationSdk& sdk = AdMediationSdk::Get();
    sdk.Script().loadDelay = 0;
    // One scripted outcome for two loads: the first load fails, and the second, with the list used
    // up, succeeds.
    sdk.Script().rewardedLoads = {false};
    // Hidden comes before the reward on purpose: the reports must follow the script's order, not a
    // fixed one.
    sdk.Script().rewardedShow = {AdReport::Displayed, AdReport::Hidden, AdReport::ReceivedReward};
    Reports reports(sdk);
    sdk.LoadRewardedAd("unit");
    world.Step();
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));
    // The refused show is answered in frame 2 with displayFailed, ahead of the loaded report from
    // the load requested after it. It also counts as a show, hence a ShowCount of 2 at the end.
    sdk.ShowRewardedAd("unit");  // not ready
    sdk.LoadRewardedAd("unit");
    world.Step();
    EXPECT_TRUE(sdk.IsRewardedAdReady("unit"));
    EXPECT_FALSE(sdk.IsRewardedAdReady("other"));
    sdk.ShowRewardedAd("unit");
    // Showing uses up the ad at once, before the displayed report arrives.
    EXPECT_FALSE(sdk.IsRewardedAdReady("unit"));
    // The show was requested in frame 2 and its three reports come one per frame, in frames 3, 4
    // and 5.
    world.Frames(5);
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"loadFailed@1", "displayFailed@2", "loaded@2",
                                                      "displayed@3", "hidden@4", "reward@5"}));
    EXPECT_EQ(sdk.LoadCount(AdKind::Rewarded), 2);
    EXPECT_EQ(sdk.ShowCount(AdKind::Rewarded), 2);
}

TEST(AdMediationSdk, TestsCanHoldShowsAndEmitReports) {
    World world;
    AdMediationSdk& sdk = AdMediationSdk::Get();
    sdk.Script().loadDelay = 0;
    // With an empty show script the SDK reports nothing by itself after the show, so the test
    // decides when the reward and the close happen.
    sdk.Script().rewardedShow = {};
    Reports reports(sdk);
    sdk.LoadRewardedAd("unit");
    world.Step();
    sdk.ShowRewardedAd("unit");
    world.Frames(3);
    EXPECT_EQ(reports.seen, std::vector<std::string>{"loaded@1"});
    // Emitted reports are queued too: both are requested in frame 4 and arrive together in frame
    // 5, in the order of the calls. Scripted show reports, in contrast, are spread over successive
    // frames.
    sdk.Emit(AdKind::Rewarded, AdReport::ReceivedReward);
    sdk.Emit(AdKind::Rewarded, AdReport::Hidden);
    world.Step();
    EXPECT_EQ(reports.seen, (std::vector<std::string>{"loaded@1", "reward@5", "hidden@5"}));
    // Makes the unit ready without another load and without waiting for a frame.
    sdk.SetReady(AdKind::Rewarded, true);
    EXPECT_TRUE(sdk.IsRewardedAdReady("unit"));
}

TEST(AdMediationSdk, RunScriptFromTheDataFolder) {
    // The expected defaults are no consent and a delay of 0.5. A value that is refused keeps its
    // default and logs one error, so the case with "yes" and -1 counts two. 1e308 is a valid
    // finite number but is still refused as a delay, while a file without an "ads" section is no
    // error.
    struct Case {
        const char* text;
        bool consent;
        double loadDelay;
        int errors;
    } cases[] = {
        {R"({"ads": {"consentApplies": true, "loadDelay": 2}})", true, 2, 0},
        {R"({"social": {}})", false, 0.5, 0},
        {R"({"ads": {"consentApplies": "yes", "loadDelay": -1}})", false, 0.5, 2},
        {R"({"ads": {"loadDelay": 1e308}})", false, 0.5, 1},
        {R"({"ads": [1]})", false, 0.5, 1},
        {R"([1, 2])", false, 0.5, 1},
        {"{\"ads\": {", false, 0.5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        World world;
        // Written before Get() is called in this World, so that the script is there when the SDK
        // reads it. The temporary stream closes, and so flushes, at the end of the statement.
        std::ofstream(StandInScript::Path()) << c.text;
        AdMediationSdk& sdk = AdMediationSdk::Get();
        EXPECT_EQ(sdk.Script().consentApplies, c.consent);
        EXPECT_EQ(sdk.Script().loadDelay, c.loadDelay);
        EXPECT_TRUE(sdk.Script().fill);
        EXPECT_EQ(world.CountLogs(LogType::Error), c.errors);
        // Uses up the expected errors one by one until none matches, so that they do not remain as
        // unexpected ones in this World.
        while (world.ExpectLog(LogType::Error, "StandIns.json")) {
        }
    }
}

TEST(AdMediationSdk, ADeeplyNestedScriptIsReadWithoutHarm) {
    World world;
    // The brackets balance, so the text is well-formed JSON and only its depth can be the reason
    // for refusing it. The parser must stop at its limit instead of recursing 100000 levels; the
    // defaults then stay in force.
    std::ofstream(StandInScript::Path())
        << R"({"ads": )" << std::string(100000, '[') << std::string(100000, ']') << "}";
    EXPECT_TRUE(AdMediationSdk::Get().Script().fill);
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "nested deeper than 32 levels"));
}

TEST(AdMediationSdk, BannerState) {
    World world;
    AdMediationSdk& sdk = AdMediationSdk::Get();
    sdk.Script().loadDelay = 0;
    int loaded = 0;
    auto sub =
        sdk.Banner.OnAdLoadedEvent.Subscribe([&](const std::string&, const AdInfo&) { ++loaded; });
    // Creating the banner also starts its load: no load call follows, yet one loaded report
    // arrives in the next frame. It does not make the banner visible, which takes ShowBanner.
    sdk.CreateBanner("banner", BannerAnchor::TopRight);
    sdk.SetBannerExtraParameter("banner", "adaptive_banner", "true");
    sdk.SetBannerBackgroundColor("banner", engine::Color::black());
    EXPECT_EQ(loaded, 0);
    world.Step();
    EXPECT_EQ(loaded, 1);
    EXPECT_EQ(sdk.BannerPosition(), BannerAnchor::TopRight);
    EXPECT_EQ(sdk.BannerExtraParameter("adaptive_banner"), "true");
    // A parameter that was not set reads as an empty string.
    EXPECT_EQ(sdk.BannerExtraParameter("other"), "");
    EXPECT_FALSE(sdk.IsBannerShowing());
    sdk.ShowBanner("banner");
    EXPECT_TRUE(sdk.IsBannerShowing());
    sdk.HideBanner("banner");
    EXPECT_FALSE(sdk.IsBannerShowing());
}
