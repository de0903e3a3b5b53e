/*
 * Exercises the log events and the application helpers inside a World. A message logged on another
 * thread reaches threaded handlers during the call and main-thread handlers at the next frame
 * step. The handlers capture locals by reference, so those locals are declared before the
 * subscription and outlive it.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;

TEST(Log, MessagesCarryTypeAndStackTrace) {
    World world;
    std::vector<std::pair<LogType, std::string>> seen;
    std::string trace;
    auto sub = Debug::messageReceived.Subscribe(
        [&](const std::string& m, const std::string& stack, LogType t) {
            seen.emplace_back(t, m);
            trace = stack;
        });
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    // The exception's what() text becomes the message, so "thrown" arrives under
    // LogType::Exception.
    Debug::LogException(std::runtime_error("thrown"));
    EXPECT_EQ(seen, (std::vector<std::pair<LogType, std::string>>{{LogType::Log, "plain"},
                                                                  {LogType::Warning, "careful"},
                                                                  {LogType::Error, "broken"},
                                                                  {LogType::Exception, "thrown"}}));
    EXPECT_FALSE(trace.empty());
    world.ExpectLog(LogType::Error, "broken");
    world.ExpectLog(LogType::Exception, "thrown");
}

TEST(Log, OtherThreadsReachThreadedHandlerAtOnceAndMainThreadNextFrame) {
    World world;
    std::vector<std::string> threaded, main;
    std::mutex lock;
    auto t = Debug::messageReceivedThreaded.Subscribe(
        [&](const std::string& m, const std::string&, LogType) {
            // This handler can run on the worker thread, so the vector is guarded; the read below
            // comes after join and needs no lock.
            std::lock_guard g(lock);
            threaded.push_back(m);
        });
    auto s = Debug::messageReceived.Subscribe(
        [&](const std::string& m, const std::string&, LogType) { main.push_back(m); });
    std::thread worker([] { Debug::Log("from worker"); });
    worker.join();
    EXPECT_EQ(threaded, (std::vector<std::string>{"from worker"}));
    // The worker's message is still queued for the main-thread handler, and the next Step delivers
    // it.
    EXPECT_TRUE(main.empty());
    world.Step();
    EXPECT_EQ(main, (std::vector<std::string>{"from worker"}));
}

TEST(Application, OpenUrlAcceptsOnlyWebAndMail) {
    World world;
    // The upper-case entry shows that the scheme is matched without regard to case. Text with no
    // scheme is refused like a forbidden one.
    struct Case {
        const char* url;
        bool accepted;
    } cases[] = {{"https://example.org/privacy", true},
                 {"http://example.org", true},
                 {"mailto:team@example.org?subject=Hi", true},
                 {"HTTPS://EXAMPLE.ORG", true},
                 {"file:///etc/passwd", false},
                 {"javascript:alert(1)", false},
                 {"no-scheme", false}};
    for (auto& c : cases)
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted) << c.url;
    // Four of the seven cases are accepted and recorded; the other three log one warning apiece.
    EXPECT_EQ(Application::OpenedUrls().size(), 4u);
    EXPECT_EQ(world.CountLogs(LogType::Warning, "OpenURL"), 3);
}

TEST(Application, PersistentDataPathIsTheWorldsFolderAndPlayingFlag) {
    // Must come before the World is constructed, because that turns the flag on.
    EXPECT_FALSE(Application::isPlaying());
    World world;
    EXPECT_TRUE(Application::isPlaying());
    EXPECT_EQ(Application::persistentDataPath(), world.dataPath().string());
}

TEST(Log, TheStackTraceIsBuiltOnceForEveryHandler) {
    World world;
    // Stores addresses rather than text, so the final comparison proves that both handlers saw the
    // same string object and not two equal copies.
    std::vector<const std::string*> texts;
    auto threaded =
        Debug::messageReceivedThreaded.Subscribe([&](const std::string&, const StackTrace& stack,
                                                     LogType) { texts.push_back(&stack.Text()); });
    auto main = Debug::messageReceived.Subscribe(
        [&](const std::string&, const std::string& stack, LogType) {
            EXPECT_FALSE(stack.empty());
            texts.push_back(&stack);
        });
    Debug::Log("once");
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0], texts[1]);
}
