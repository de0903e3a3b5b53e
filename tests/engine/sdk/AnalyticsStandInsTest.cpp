/*
 * Exercises the analytics, social, attribution and haptics SDKs, which record calls and events in
 * memory so that tests can read them back. The two analytics services also append their events as
 * JSON lines to one shared file, and several tests make that file impossible to write to. Work
 * that a real service would finish later, such as a flush or an initialisation callback, completes
 * only once the World is stepped. State flags and recorded calls can be read at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/AttributionSdk.h"
#include "engine/sdk/EngineAnalytics.h"
#include "engine/sdk/Haptics.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/StandInScript.h"
#include "engine/testing/World.h"

using namespace engine::sdk;
using engine::LogType;
using engine::testing::World;

namespace {

// A missing file gives an empty list, because the stream fails to open and the loop never runs.
std::vector<std::string> FileLines() {
    std::ifstream in(AnalyticsEventFile::Path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

}  // namespace

TEST(AnalyticsStandIns, EventsReachTheEventsFileInOrder) {
    World world;
    // The keys are deliberately not in alphabetical order: the file must keep the order given. The
    // enum value is written by its name, and 0.5 is used because it is exact in binary and prints
    // without rounding.
    const EventParams params = {{"b", 1},
                                {"a", std::string("x")},
                                {"flag", true},
                                {"share", 0.5f},
                                {"kind", EnumValue{"Saber", 0}}};
    AnalyticsSdk::Get().ReportEvent("first", params);
    EngineAnalytics::Get().CustomEvent("Second", {});
    EXPECT_EQ(
        FileLines(),
        (std::vector<std::string>{
            R"({"service":"analytics","event":"first","params":{"b":1,"a":"x","flag":true,"share":0.5,"kind":"Saber"}})",
            R"({"service":"engine","event":"Second","params":{}})"}));
    EXPECT_EQ(AnalyticsSdk::Get().Events().Last("first")->params, params);
    // The lookup returns a pointer into the caller's own list, not to a copy, so it is valid only
    // while that list lives unchanged.
    EXPECT_EQ(FindParam(params, "a"), &params[1].second);
    EXPECT_EQ(FindParam(params, "missing"), nullptr);
}

TEST(AnalyticsStandIns, AnUnwritableFileWarnsOnceAndKeepsTheEvents) {
    World world;
    // A directory at the file's path makes opening it for writing fail, whatever the user's
    // permissions are.
    std::filesystem::create_directories(AnalyticsEventFile::Path());  // a folder in its place
    auto& sdk = AnalyticsSdk::Get();
    sdk.ReportEvent("one", {});
    sdk.ReportEvent("two", {});
    EXPECT_EQ(world.CountLogs(LogType::Warning, "could not be written"), 1);
    EXPECT_EQ(sdk.Events().Names(), (std::vector<std::string>{"one", "two"}));
    // Removing the empty directory lets "three" be written. That success re-arms the warning, so
    // the failure of "four" brings the count to 2, whereas "one" and "two" shared a single
    // warning.
    std::filesystem::remove(AnalyticsEventFile::Path());
    sdk.ReportEvent("three", {});
    // The path now holds the file written for "three", which has to go before a directory can take
    // its place.
    std::filesystem::remove(AnalyticsEventFile::Path());
    std::filesystem::create_directories(AnalyticsEventFile::Path());
    sdk.ReportEvent("four", {});
    EXPECT_EQ(world.CountLogs(LogType::Warning, "could not be written"), 2);
}

TEST(AnalyticsStandIns, NeverWritesThroughALink) {
    World world;
    const auto path = AnalyticsEventFile::Path();
    const auto elsewhere = std::filesystem::path(world.dataPath()) / "elsewhere.txt";
    std::ofstream(elsewhere) << "";
    // The link can only be created in an existing directory, and no event has been reported yet
    // that would have created it.
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink(elsewhere, path);
    AnalyticsSdk::Get().ReportEvent("linked", {});
    // The link's target stays empty: the write is refused and warned about, and the event is still
    // kept in memory.
    EXPECT_EQ(std::filesystem::file_size(elsewhere), 0u);
    EXPECT_EQ(world.CountLogs(LogType::Warning, "could not be written"), 1);
    EXPECT_EQ(AnalyticsSdk::Get().Events().Count("linked"), 1);
}

TEST(AnalyticsStandIns, FlushDeliversTheBufferInALaterFrame) {
    World world;
    auto& sdk = AnalyticsSdk::Get();
    sdk.ReportEvent("one", {});
    sdk.ReportEvent("two", {});
    // The flush covers what is buffered at the time of the call. "three" comes after it, so the
    // step delivers 2 events and leaves 1; until then all three still count as buffered.
    sdk.SendEventsBuffer();
    sdk.ReportEvent("three", {});
    EXPECT_EQ(sdk.Buffered(), 3u);
    world.Step();
    EXPECT_EQ(sdk.Delivered(), 2u);
    EXPECT_EQ(sdk.Buffered(), 1u);
}

TEST(AnalyticsStandIns, EngineServiceRefusesEventsWhileOff) {
    World world;
    auto& service = EngineAnalytics::Get();
    service.SetEnabled(false);
    // A refused event leaves no trace: it is missing from the recorded events and from the file,
    // which ends up with the single line for "On".
    EXPECT_EQ(service.CustomEvent("Off", {}), AnalyticsResult::AnalyticsDisabled);
    service.SetEnabled(true);
    EXPECT_EQ(service.CustomEvent("On", {}), AnalyticsResult::Ok);
    EXPECT_EQ(service.Events().Names(), std::vector<std::string>{"On"});
    EXPECT_EQ(FileLines().size(), 1u);
}

TEST(AnalyticsStandIns, SocialSdkCompletesInALaterFrame) {
    for (bool succeeds : {true, false}) {
        SCOPED_TRACE(succeeds);
        World world;
        auto& social = SocialSdk::Get();
        social.Script().initSucceeds = succeeds;
        int completions = 0;
        // Logged before initialisation, so it is dropped, not held back: it is absent from the
        // final list in both runs.
        social.LogAppEvent("Early", std::nullopt, {});
        social.Init([&] { ++completions; });
        EXPECT_EQ(completions, 0);
        world.Step();
        // The callback runs once whether or not initialisation succeeds, so callers have to check
        // IsInitialized() themselves. After a failure, activations and later events are ignored as
        // well.
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(social.IsInitialized(), succeeds);
        social.ActivateApp();
        social.LogAppEvent("Late", 1.5f, {});
        EXPECT_EQ(social.ActivationCount(), succeeds ? 1 : 0);
        EXPECT_EQ(social.Events().Names(),
                  succeeds ? std::vector<std::string>{"Late"} : std::vector<std::string>{});
    }
}

TEST(AnalyticsStandIns, SocialScriptFromTheDataFolder) {
    World world;
    // The script file has to exist before the first Get() in this World.
    std::ofstream(StandInScript::Path()) << R"({"social": {"initSucceeds": false}})";
    EXPECT_FALSE(SocialSdk::Get().Script().initSucceeds);
}

TEST(AttributionStandIn, StartsAfterInitAndStops) {
    World world;
    auto& sdk = AttributionSdk::Get();
    // Starting too early is not remembered: it only warns, and a second StartSdk after InitSdk is
    // needed.
    sdk.StartSdk();
    EXPECT_FALSE(sdk.IsStarted());
    EXPECT_TRUE(world.ExpectLog(LogType::Warning, "before InitSdk"));
    sdk.InitSdk("key", "app", true);
    sdk.StartSdk();
    EXPECT_TRUE(sdk.IsStarted());
    // The flag changes at once, but the log line appears only in the next frame.
    EXPECT_EQ(world.CountLogs(LogType::Log, "[AttributionSdk] started"), 0);
    world.Step();
    EXPECT_EQ(world.CountLogs(LogType::Log, "[AttributionSdk] started"), 1);
    sdk.StopSdk(true);
    EXPECT_TRUE(sdk.IsStopped());
    // The key is masked in the recorded call, while the app id and the flag are kept as text.
    EXPECT_EQ(sdk.Calls().Last("InitSdk")->args, (std::vector<std::string>{"•••", "app", "true"}));
}

TEST(HapticsStandIn, KeepsEveryCall) {
    World world;
    auto& haptics = Haptics::Get();
    haptics.Vibrate();
    haptics.Haptic(HapticFeedbackType::SoftImpact, true, true, 2);
    // A value outside the enum has no name, so it is recorded as its number. The call also leaves
    // out the last argument of the one before.
    haptics.Haptic(static_cast<HapticFeedbackType>(42), false, false);
    ASSERT_EQ(haptics.Calls().Calls().size(), 3u);
    EXPECT_EQ(haptics.Calls().Calls()[1].args,
              (std::vector<std::string>{"SoftImpact", "true", "true", "2"}));
    EXPECT_EQ(haptics.Calls().Calls()[2].args[0], "42");
}
