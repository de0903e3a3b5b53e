#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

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

    // Input, through the input driver: applied at the next Step.
    void FingerDown(int finger, Vector2 position);
    void FingerMove(int finger, Vector2 position);
    void FingerUp(int finger, Vector2 position);
    // Down at `position`, a frame, up, a frame.
    void Tap(Vector2 position, int finger = 0);
    // Down at `from`, a frame; `frames` moves (at least one) evenly to `to`, a frame each;
    // `restFrames` frames holding still at `to`; up at `to`, a frame.
    void Drag(Vector2 from, Vector2 to, int frames, int finger = 0, int restFrames = 0);
    // Taps the screen point at the centre of the widget's rect (a finger, not a call to its
    // handlers: whatever lies on top there takes it).
    void Click(const Component& widget);
    // Key down, a frame, key up, a frame.
    void PressKey(KeyCode key);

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
