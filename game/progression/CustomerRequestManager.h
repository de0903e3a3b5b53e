#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/singletons/SingletonComponent.h"
#include "game/content/Currency.h"
#include "game/content/CustomerRequestLibrary.h"
#include "game/content/PartData.h"

namespace Orvo::Game::Saber {
class SaberPart;
}

namespace Orvo::Game {

// The active customer order: accepted on the order screen, built in the workshop, completed
// on the post-build screen. The order is not saved; completed and rejected ids go into the
// player record. Completing pays once per accepted order, however often it is called.
class CustomerRequestManager
    : public Brightforge::Utils::SingletonComponent<CustomerRequestManager> {
public:
    using Parts = std::vector<Libraries::PartData*>;

    static inline engine::Event<const Parts&> OnOrderComplete;

    bool HasRequest() const { return activeRequest != nullptr; }
    bool HasActiveRequest(Libraries::CustomerRequestData*& request) const;
    Libraries::CustomerRequestData* ActiveRequest() const { return activeRequest; }
    const Parts& BuiltSaber() const { return builtSaber; }
    const Parts& RequestedOrder() const { return requestedOrder; }
    Libraries::CustomerRequestLibrary* CustomerLibrary() const;

    // Makes the order active and draws its requested parts once.
    void OnOrderAccept(Libraries::CustomerRequestData& order);
    // Records the refusal in the player record, then clears.
    void OnOrderReject(Libraries::CustomerRequestData& order);
    void ClearRequest();
    // Needs the workshop's controller with its saber (an error and nothing else without it):
    // the saber's parts become the built saber, the reward is paid, the id recorded.
    void CompleteCustomerRequest();

    // The share of the requested parts (crystals only with `includeCrystal`) found among the
    // built parts, by identity; 0 without an order or with nothing requested.
    float GetBuildAccuracy(const Parts& parts) const;
    float GetBuildAccuracy(const std::vector<Saber::SaberPart*>& parts) const;
    // minReward + (maxReward - minReward) x accuracy, halves to even; 0 without an order.
    int GetSaberValue(const Parts& parts) const;
    int GetSaberValue(const std::vector<Saber::SaberPart*>& parts) const;

    std::shared_ptr<Saber::Currency> currency;
    bool includeCrystal = false;

private:
    static Parts DataOf(const std::vector<Saber::SaberPart*>& parts);

    Libraries::CustomerRequestData* activeRequest = nullptr;
    Parts builtSaber;
    Parts requestedOrder;
    bool rewardPaid = false;
};

}  // namespace Orvo::Game
