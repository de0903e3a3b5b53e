#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/RunOptions.h"
#include "app/SaberSweep.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/Json.h"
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
//
// The road adapts to the saved state as a person would: the workshop only when no saber is
// built yet. On the win road the player cuts the level's targets and follows the won level
// back to the level select; on the lose road it lifts no finger, retries once from the
// level-failed screen and fails again.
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
        // A measure that grows while the game moves towards the step; each rise restarts
        // the stall clock.
        std::function<float()> progress = {};
        // What the player does before each frame while it waits.
        std::function<void()> each = {};
        // Whether the step belongs on this run's road (tested when it comes up).
        std::function<bool()> needed = {};
    };
    // The player's record as the battle was tapped.
    struct Before {
        int progress = 0;
        int attempts = 0;
    };

    static UIView* OpenScreen();
    static bool ScreenIsOpen(const char* name);
    void Trace(const std::string& line) const;
    void AddLevelSelectSteps();
    void AddArmourySteps();
    void AddWorkshopSteps();
    // From the armoury's battle button (or, with `restart`, from the retry) to "GO!".
    void AddLevelSteps(bool restart);
    // The equipped power's button: wait until it is ready, tap it once, read its answer.
    void AddPowerSteps();
    // The cart passing marks along the path, with the finger cutting or not.
    void AddRideSteps();
    // The level's end, won: the complete screen and its tally, continue, the way back to the
    // level select.
    void AddLevelWonSteps();
    // The level-failed screen, its saved and reported failure; `retry` taps retry and rides
    // the restarted level to its failure again.
    void AddLevelFailedSteps(bool retry);
    // Whether the saved record after the level end moved from `before` as expected.
    std::string CheckSavedRecord(int progressGain, int attempts);
    // Drags the tray part of each missing hilt type, in build order, onto the stand.
    void DragHilt();
    bool DragToStand(Orvo::Game::Saber::SaberPart& part);
    // A finger down at the point, a frame, up, a frame.
    void Tap(engine::Vector2 point);
    void Step1Frame();
    // Ends the road with kUnexpected after the current step.
    std::string Unexpected(const std::string& what);
    // One frame of the ride: the finger cuts (on the win road) and the player notes the
    // cart's speed near targets and the time scale.
    void Ride();
    // The level events this run added to the analytics file, joined by commas.
    std::string RunLevelEvents() const;
    // The step that reads the level's start and `end` event in the analytics file.
    void AddLevelEventsStep(const std::string& end);

    const RunOptions& options;
    const bool win;  // the win road (else the lose road)
    std::vector<Step> road;
    std::string ending;             // the trace line of a completed road
    std::size_t levelEventsBefore;  // in the analytics file as the run began
    int gameInitialisedCount = 0;
    int status = 0;
    int tappedAtFrame = 0;
    const std::function<bool()>* frame_ = nullptr;
    engine::Subscription gameInitialised;
    bool building = false;  // the road goes through the workshop
    Before before;
    SaberSweep sweep;
    float slowestNearTarget = -1;  // the cart's slowest speed near a target, once moving
    float slowestTime = 1;         // the lowest time scale seen in the level
    bool levelEnded = false;
    bool levelWon = false;
    engine::Json savedAfterLevelEnd;  // the save document of the last save after the level end
    engine::Subscription levelEnd;
    engine::Subscription saved;
};
