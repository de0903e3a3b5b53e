/*
 * Checks three ways a log message leaves the program: a logger that prints to a stream it is
 * given, one that writes to the engine's log, and static calls filtered by build kind and debug
 * level. The engine cases run inside a testing World, which gathers what was logged so the test
 * can look for it afterwards. The stream case compares the whole output, so one extra or missing
 * line break fails it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "diagnostics/logging/DebugLogger.h"
#include "diagnostics/logging/DebugUtils.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/World.h"
#include "framework/singletons/Core.h"

namespace Brightforge::Logging {
namespace {

using engine::LogType;

TEST(DebugLogger, PrintsMessagesAsWrittenWithTheirPrefixes) {
    std::ostringstream out;
    DebugLogger logger(out);
    auto values = LogArgs(3);
    // The value 3 is handed over, yet {Slot} is expected unchanged: the template is printed as
    // written, without its arguments.
    logger.LogError("Slot {Slot} is broken", values);
    logger.LogError(std::make_exception_ptr(std::runtime_error("disk full")), "Save failed");
    logger.LogWarning("Low battery");
    // Information and verbose lines carry no prefix, unlike errors and warnings.
    logger.LogInfo("Level {Level} loaded", values);
    logger.LogVerbose("Frame done");
    EXPECT_EQ(out.str(),
              "[Error]: Slot {Slot} is broken\n"
              "[Error]: Save failed\nstd::runtime_error: disk full\n"
              "[Warning]: Low battery\n"
              "Level {Level} loaded\n"
              "Frame done\n");
}

TEST(EngineConsoleLogger, WritesToTheEngineLogByKind) {
    engine::testing::World world;
    EngineConsoleLogger logger;
    logger.LogError("Slot {Slot} is broken", LogArgs(3));
    logger.LogError(std::make_exception_ptr(std::runtime_error("disk full")), "Save failed");
    logger.LogWarning("Low battery");
    logger.LogVerbose("Frame done");
    EXPECT_TRUE(world.ExpectLog(LogType::Error, "Slot {Slot} is broken"));
    // The engine log gets "\r\n" and an "Exception:" heading between message and exception, where
    // the stream logger puts a single "\n".
    EXPECT_TRUE(world.ExpectLog(LogType::Error,
                                "Save failed\r\nException:\r\nstd::runtime_error: disk full"));
    EXPECT_EQ(world.CountLogs(LogType::Warning, "Low battery"), 1);
    EXPECT_EQ(world.CountLogs(LogType::Log, "Frame done"), 1);
}

TEST(DebugUtils, PassesMessagesByBuildAndDebugLevel) {
    struct Case {
        bool development;
        ::DebugLevel level;
        // Whether Log and LogWarning should get through. Errors and exceptions have no column
        // because all four cases expect them.
        bool plain, warning;
    };
    const Case cases[] = {
        {true, ::DebugLevel::All, true, true},
        {true, ::DebugLevel::WarningsAndErrors, false, true},
        {true, ::DebugLevel::ErrorsOnly, false, false},
        {false, ::DebugLevel::All, false, false},
    };
    for (const Case& c : cases) {
        // A new World for each case keeps earlier messages out of the counts; the third case needs
        // 0 plain lines after the first produced one.
        engine::testing::World world;
        engine::Application::SetDevelopmentBuild(c.development);
        world.Build(
            [&] { engine::GameObject::Create("Core").AddComponent<Core>().debugLevel = c.level; });
        DebugUtils::Log("plain line");
        DebugUtils::LogWarning("warning line");
        DebugUtils::LogError("error line");
        DebugUtils::LogException(std::runtime_error("exception line"));
        SCOPED_TRACE(static_cast<int>(c.level));
        EXPECT_EQ(world.CountLogs(LogType::Log, "plain line"), c.plain ? 1 : 0);
        EXPECT_EQ(world.CountLogs(LogType::Warning, "warning line"), c.warning ? 1 : 0);
        EXPECT_TRUE(world.ExpectLog(LogType::Error, "error line"));
        EXPECT_TRUE(world.ExpectLog(LogType::Exception, "exception line"));
    }
}

}  // namespace
}  // namespace Brightforge::Logging
