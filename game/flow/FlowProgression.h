#pragma once

#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/PartData.h"

namespace Orvo::Game {

// What the game flow asks of the progress managers that later work builds: gifts, customer
// orders, ranks, part-unlock progress and the box opening. The game manager calls these
// through one object it is given (GameManager::SetProgression); StandInProgression answers
// "nothing pending" until the managers exist.
class IFlowProgression {
public:
    virtual ~IFlowProgression() = default;

    // Presents the current level's pending gift; false when there is none to present.
    virtual bool TryShowGiftScreen() = 0;
    // Raised when a gift sequence ends.
    virtual engine::Event<>& GiftSequenceFinished() = 0;

    virtual bool HasRequest() = 0;
    virtual Libraries::CustomerRequestData* ActiveRequest() = 0;
    virtual void OnOrderAccept(Libraries::CustomerRequestData& order) = 0;
    virtual void OnOrderReject(Libraries::CustomerRequestData& order) = 0;
    virtual void ClearRequest() = 0;

    virtual bool RankHasIncreasedSinceLastOpen() = 0;
    // Opens the rank-up screen; `onFinished` runs when the player claims its reward.
    virtual void OpenRankScreen(std::function<void()> onFinished) = 0;

    // Refreshes the rank progress widget; nothing until the rank manager exists.
    virtual void UpdateRankWidget() {}

    virtual bool HasLockedParts() = 0;
    // Whether the next locked part's unlock progress is reached (a part is ready to claim).
    virtual bool PlayerCanUnlockNextPart() { return false; }
    virtual bool PlayerMadeProgress() = 0;
    // Opens the part-unlock progress screen; `onComplete(partUnlocked, unlockedPart)` runs
    // when it finishes (the part is null when none was unlocked).
    virtual void ShowPartUnlockScreen(
        std::function<void(bool, const Libraries::PartData*)> onComplete) = 0;

    // Opens the box-slicing screen with the box template; `onBoxOpened` runs once it is open.
    virtual void InitiateBoxOpening(const std::string& boxPrefab, std::function<void()> onBoxOpened,
                                    bool animateOpen) = 0;
};

// No gift screen, no rank risen, no part progress. A pending gift of the current level,
// which it cannot present, is declined with a warning so that the level stays playable. An
// order accepted or rejected is still recorded (the active order, the refusal in the player
// record); the box opening goes to the UI manager's box-slicing screen when there is one.
class StandInProgression : public IFlowProgression {
public:
    bool TryShowGiftScreen() override;
    engine::Event<>& GiftSequenceFinished() override { return giftSequenceFinished; }
    // The order calls go to the customer-order manager while there is one.
    bool HasRequest() override;
    Libraries::CustomerRequestData* ActiveRequest() override;
    void OnOrderAccept(Libraries::CustomerRequestData& order) override;
    void OnOrderReject(Libraries::CustomerRequestData& order) override;
    void ClearRequest() override;
    bool RankHasIncreasedSinceLastOpen() override { return false; }
    void OpenRankScreen(std::function<void()> onFinished) override;
    bool HasLockedParts() override { return false; }
    bool PlayerMadeProgress() override { return false; }
    void ShowPartUnlockScreen(
        std::function<void(bool, const Libraries::PartData*)> onComplete) override;
    void InitiateBoxOpening(const std::string& boxPrefab, std::function<void()> onBoxOpened,
                            bool animateOpen) override;

private:
    engine::Event<> giftSequenceFinished;
    Libraries::CustomerRequestData* activeRequest = nullptr;
};

}  // namespace Orvo::Game
