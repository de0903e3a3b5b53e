#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/math/Vector.h"

class UIView;
namespace Orvo::Game::Saber {
class SaberPart;
}

// The scripted player: it plays the game's road the way a person would, reading which screen
// is open and acting only through the engine's input injection, never by calling game
// methods. Each step waits for what the game should show and then acts; it prints one trace
// line per step with what the game answered. A step that sees no progress for
// kStallSeconds of game time ends the run with exit status 3, naming what it waited for.
class Autoplay {
public:
    static constexpr float kStallSeconds = 30;
    static constexpr int kStalled = 3;
    // The game answered otherwise than a player on a fresh data folder expects.
    static constexpr int kUnexpected = 4;

    explicit Autoplay(const RunOptions& options);

    // Runs `frame` (one frame of the game; false once the run must end) until the road is done
    // (0) or a step stalls or the run ends before it is done (kStalled).
    int Run(engine::Engine& engine, const std::function<bool()>& frame);

private:
    struct Step {
        std::string waitsFor;                 // what the game should show
        std::function<bool()> reached;        // tested after every frame
        std::function<std::string()> answer;  // what the game answered, once reached
        std::function<void()> act = {};       // what the player then does
    };

    static UIView* OpenScreen();
    static bool ScreenIsOpen(const char* name);
    void Trace(const std::string& line) const;
    void AddLevelSelectSteps();
    void AddArmourySteps();
    void AddWorkshopSteps();
    // Drags the tray part of each missing hilt type, in build order, onto the stand.
    void DragHilt();
    bool DragToStand(Orvo::Game::Saber::SaberPart& part);
    // A finger down at the point, a frame, up, a frame.
    void Tap(engine::Vector2 point);
    void Step1Frame();
    // Ends the road with kUnexpected after the current step.
    std::string Unexpected(const std::string& what);

    const RunOptions& options;
    std::vector<Step> road;
    int gameInitialisedCount = 0;
    int status = 0;
    int tappedAtFrame = 0;
    const std::function<bool()>* frame_ = nullptr;
    engine::Subscription gameInitialised;
};
