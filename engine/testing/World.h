#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine::testing {

// A fresh engine for one test: deterministic clock, persistent data in a temporary folder
// (removed afterwards), the engine log captured. At the end it checks that nothing leaked
// (objects, event handlers, routines) and that every error logged was expected.
class World {
public:
    struct LogEntry {
        LogType type;
        std::string message;
        bool expected = false;
    };

    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    Engine& engine() { return *engine_; }
    const std::filesystem::path& dataPath() const { return dataPath_; }

    void Step(float dt = kFrame);
    void Frames(int count, float dt = kFrame);
    // Steps frames of `dt` until `seconds` of unscaled time have passed.
    void Seconds(float seconds, float dt = kFrame);
    // Steps frames until `condition` holds; false if it did not within `maxFrames`.
    bool FramesUntil(const std::function<bool()>& condition, int maxFrames = 10000,
                     float dt = kFrame);

    // Loads a registered scene now (as the end of a frame would) and wakes it.
    void LoadScene(std::string_view name);
    // Builds objects with waking deferred until `build` returns, as a scene load does.
    void Build(const std::function<void()>& build) { engine_->Build(build); }

    const std::vector<LogEntry>& Logs() const { return logs_; }
    // Marks the first not yet expected message of `type` containing `text` as expected.
    bool ExpectLog(LogType type, std::string_view text);
    int CountLogs(LogType type, std::string_view text = {}) const;
    void ClearLogs() { logs_.clear(); }

    // Runs registered hooks that reset global state kept by engine modules between tests.
    static void AddResetHook(std::function<void()> hook);

    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr unsigned kSeed = 12345;

private:
    static void ResetGlobals();

    std::filesystem::path dataPath_;
    std::unique_ptr<Engine> engine_;
    std::vector<LogEntry> logs_;
    Subscription logSubscription_;
    long handlersAtStart_ = 0;
};

}  // namespace engine::testing
