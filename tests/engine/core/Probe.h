/*
 * Provides a component that records the order in which the engine calls its lifecycle hooks, and a
 * helper that adds one fully configured. Several probes can write to one log, which gives a single
 * sequence across objects.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/Engine.h"

// Appends "<label>.<Hook>" to a shared log for every lifecycle hook it receives.
struct ProbeLog {
    std::vector<std::string> entries;
    void Add(const std::string& s) { entries.push_back(s); }
};

class Probe : public engine::Behaviour {
public:
    // Not owned, and must outlive the component because OnDestroy writes to it too. While it is
    // null, hooks leave no entry.
    ProbeLog* log = nullptr;
    std::string label;
    int order = 0;

    int ExecutionOrder() const override { return order; }
    void Awake() override { Add("Awake"); }
    void OnEnable() override { Add("OnEnable"); }
    void Start() override { Add("Start"); }
    void Update() override { Add("Update"); }
    void LateUpdate() override { Add("LateUpdate"); }
    void OnDisable() override { Add("OnDisable"); }
    void OnDestroy() override { Add("OnDestroy"); }
    void OnApplicationPause(bool p) override { Add(p ? "Pause" : "Resume"); }
    void OnApplicationQuit() override { Add("Quit"); }

private:
    void Add(const char* hook) {
        if (log) log->Add(label + "." + hook);
    }
};

inline Probe& AddProbe(engine::GameObject& go, ProbeLog& log, std::string label, int order = 0) {
    // Configure before the component wakes: build the object deferred.
    Probe* probe = nullptr;
    // Added outside Build, the component would wake with a null log and its Awake entry would be
    // lost.
    engine::Engine::Current().Build([&] {
        probe = &go.AddComponent<Probe>();
        probe->log = &log;
        probe->label = std::move(label);
        probe->order = order;
    });
    return *probe;
}
