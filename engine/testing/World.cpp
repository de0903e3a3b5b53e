/*
 * Sets up an engine for one test, drives it frame by frame with simulated input, and checks for
 * leaks and unexpected errors when it is torn down. Global state is reset both before and after
 * the test, so neither neighbour affects the other. Log messages are captured from before the
 * engine is built until after it is destroyed, and the destructor judges them, so a test must
 * claim its expected errors with ExpectLog before the world ends.
 */
#include "engine/testing/World.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>

#include "engine/config/Settings.h"
#include "engine/core/Application.h"
#include "engine/core/DateTime.h"
#include "engine/core/LayerMask.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/ResetHooks.h"
#include "engine/core/Resources.h"
#include "engine/input/InputDriver.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

namespace engine::testing {
namespace {

// The process id keeps test processes running side by side apart, and the counter keeps worlds
// within one process apart. Removing the path first clears what an earlier process with the same
// id may have left.
std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    auto path = std::filesystem::temp_directory_path() /
                ("bf-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

}  // namespace

void World::ResetGlobals() {
    RunResetHooks();
    Resources::ClearCache();
    PlayerPrefs::Close();
    Settings::ClearOverrides();
    DateTime::ResetClockForTests();
    LayerMask::ResetNames();
    Random::InitState(kSeed);
}

void World::AddResetHook(std::function<void()> hook) {
    engine::AddResetHook(std::move(hook));
}

World::World() : dataPath_(FreshFolder()) {
    ResetGlobals();
    Application::SetPersistentDataPath(dataPath_.string());
    Application::SetDevelopmentBuild(false);
    Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    // Counted before the world's own log subscription is added; the destructor drops that
    // subscription before it compares the counts.
    handlersAtStart_ = detail::EventRegistry::LiveHandlers().load();
    logSubscription_ = Debug::messageReceived.Subscribe(
        [this](const std::string& message, const StackTrace&, LogType type) {
            logs_.push_back({type, message});
        });
    engine_ = std::make_unique<Engine>();
}

World::~World() {
    // The engine goes first, while the log is still captured, so errors raised during its shutdown
    // also fail the test.
    engine_.reset();
    ResetGlobals();
    logSubscription_.Reset();
    for (auto& entry : logs_) {
        bool serious = entry.type == LogType::Error || entry.type == LogType::Exception ||
                       entry.type == LogType::Assert;
        if (serious && !entry.expected)
            ADD_FAILURE() << "unexpected " << ToString(entry.type) << entry.message;
    }
    if (std::size_t live = Object::LiveCount(); live != 0)
        ADD_FAILURE() << live << " engine objects outlived the engine";
    long handlers = detail::EventRegistry::LiveHandlers().load();
    if (handlers != handlersAtStart_)
        ADD_FAILURE() << (handlers - handlersAtStart_)
                      << " event handlers are still subscribed after the engine was destroyed";
    // The error code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(dataPath_, ec);
}

void World::Step(float dt) {
    engine_->Step(dt);
}

void World::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i)
        Step(dt);
}

void World::Seconds(float seconds, float dt) {
    // The small slack absorbs rounding: steps that add up to a hair under the target would
    // otherwise cost one more frame.
    double end = engine_->clock().unscaledTime + seconds - 1e-6;
    while (engine_->clock().unscaledTime < end)
        Step(dt);
}

bool World::FramesUntil(const std::function<bool()>& condition, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        // Checked before each step, so a condition that already holds costs no frame. The check
        // after the loop covers the last step.
        if (condition()) return true;
        Step(dt);
    }
    return condition();
}

void World::LoadScene(std::string_view name) {
    SceneManager::LoadScene(name);
    engine_->ApplyPendingSceneLoads();
}

void World::FingerDown(int finger, Vector2 position) {
    InputDriver::TouchDown(finger, position);
}

void World::FingerMove(int finger, Vector2 position) {
    InputDriver::TouchMove(finger, position);
}

void World::FingerUp(int finger, Vector2 position) {
    InputDriver::TouchUp(finger, position);
}

void World::Tap(Vector2 position, int finger) {
    FingerDown(finger, position);
    Step();
    FingerUp(finger, position);
    Step();
}

void World::Drag(Vector2 from, Vector2 to, int frames, int finger, int restFrames) {
    // At least one move is made, so the finger reaches the target before it lifts. With 4 frames
    // it stands at 0.25, 0.5, 0.75 and 1 of the way.
    frames = std::max(frames, 1);
    FingerDown(finger, from);
    Step();
    for (int i = 1; i <= frames; ++i) {
        FingerMove(finger, Vector2::Lerp(from, to, static_cast<float>(i) / frames));
        Step();
    }
    Frames(restFrames);
    FingerUp(finger, to);
    Step();
}

void World::Click(const Component& widget) {
    auto* rect = dynamic_cast<const RectTransform*>(&widget.transform());
    if (!rect) {
        ADD_FAILURE() << "Click: '" << widget.name() << "' has no RectTransform";
        return;
    }
    Tap(RectTransformUtility::ScreenCenter(*rect));
}

void World::PressKey(KeyCode key) {
    InputDriver::KeyDown(key);
    Step();
    InputDriver::KeyUp(key);
    Step();
}

bool World::ExpectLog(LogType type, std::string_view text) {
    for (auto& entry : logs_) {
        // Entries already claimed are skipped, so two equal errors need two calls.
        if (!entry.expected && entry.type == type &&
            entry.message.find(text) != std::string::npos) {
            entry.expected = true;
            return true;
        }
    }
    return false;
}

int World::CountLogs(LogType type, std::string_view text) const {
    int n = 0;
    // Expected entries count too, and an empty text matches every message of the type.
    for (auto& entry : logs_)
        if (entry.type == type && entry.message.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine::testing
