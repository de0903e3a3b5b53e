#pragma once

namespace engine {

// The frame clock. Values change only between frames; the engine's Step(dt) is the only
// source of time, so runs are deterministic for a given sequence of steps.
class Time {
public:
    static float deltaTime();  // fixedDeltaTime while fixed steps run (the step is scaled time)
    static float unscaledDeltaTime();
    // deltaTime smoothed over recent frames (each frame moves it a fifth of the way).
    static float smoothDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup();
    static float timeScale();
    // Clamped to 0..kMaxTimeScale (NaN gives 0).
    static void SetTimeScale(float scale);
    static constexpr float kMaxTimeScale = 100.0f;
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    static float fixedTime();
    static int frameCount();
    static bool inFixedTimeStep();
    // Seconds of scaled and unscaled time as doubles, for waits that must not drift.
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
};

struct Clock {
    double time = 0, unscaledTime = 0, fixedTime = 0;
    float deltaTime = 0, unscaledDeltaTime = 0, smoothDeltaTime = 0;
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double fixedAccumulator = 0;
    int frameCount = 0;
    bool inFixedStep = false;
};

}  // namespace engine
