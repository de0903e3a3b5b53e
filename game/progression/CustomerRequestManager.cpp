/*
 * Carries one customer order from acceptance to payment. OnOrderAccept stores the order and its
 * requested parts, the accuracy and value methods score a saber against them, and
 * CompleteCustomerRequest pays that value, records the order as done and informs the listeners.
 * The order stays active after completion, with rewardPaid blocking a second payment, until
 * ClearRequest, a rejection or another acceptance changes the state.
 */
#include "game/progression/CustomerRequestManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "game/content/ContentManager.h"
#include "game/flow/GameManager.h"
#include "game/progression/CurrencyManager.h"
#include "game/saber/GameController.h"
#include "game/saber/Saber.h"
#include "game/saber/SaberPart.h"
#include "game/saber/SaberPartController.h"

namespace Orvo::Game {

using Libraries::CustomerRequestData;
using Libraries::PartData;

bool CustomerRequestManager::HasActiveRequest(CustomerRequestData*& request) const {
    request = activeRequest;
    return activeRequest != nullptr;
}

Libraries::CustomerRequestLibrary* CustomerRequestManager::CustomerLibrary() const {
    ContentManager* content = ContentManager::Instance();
    return content ? content->CustomerLibrary() : nullptr;
}

void CustomerRequestManager::OnOrderAccept(CustomerRequestData& order) {
    // Only the address is kept, so the order must outlive its time as the active one.
    activeRequest = &order;
    requestedOrder = order.GetRequest();
    rewardPaid = false;
}

void CustomerRequestManager::OnOrderReject(CustomerRequestData& order) {
    GameManager* game = GameManager::Instance();
    if (Data::UserData* record = game ? game->UserData() : nullptr) record->RejectOrder(order.Id());
    ClearRequest();
}

void CustomerRequestManager::ClearRequest() {
    activeRequest = nullptr;
    rewardPaid = false;
    builtSaber.clear();
    requestedOrder.clear();
}

void CustomerRequestManager::CompleteCustomerRequest() {
    GameManager* game = GameManager::Instance();
    auto* controller = game ? dynamic_cast<Saber::GameController*>(game->Controller()) : nullptr;
    Saber::Saber* saber = controller ? controller->Saber() : nullptr;
    Saber::SaberPartController* parts = saber ? saber->PartController() : nullptr;
    // One test covers the whole chain: parts is null if the game manager, controller, saber or
    // part controller is missing, so game needs no check of its own further down.
    if (!parts) {
        engine::Debug::LogError(
            "CustomerRequestManager: no workshop saber to complete the order with; nothing is "
            "paid or recorded");
        return;
    }
    if (!activeRequest) {
        engine::Debug::LogError("CustomerRequestManager: no active order to complete");
        return;
    }
    builtSaber = DataOf(parts->Parts());
    int value = GetSaberValue(builtSaber);
    if (rewardPaid) {
        engine::Debug::LogWarning("CustomerRequestManager: the order '" + activeRequest->Id() +
                                  "' was paid already; no second reward");
    } else if (currency) {
        // Marked before the wallet is called, so completing the same order again cannot pay twice.
        rewardPaid = true;
        if (auto* wallet = CurrencyManager::Instance())
            wallet->AddCurrencyAndUpdateCurrencyUI(*currency, value, true);
    } else {
        engine::Debug::LogError("CustomerRequestManager: no reward currency set; " +
                                std::to_string(value) + " not paid");
    }
    if (Data::UserData* record = game->UserData()) record->CompleteOrder(activeRequest->Id());
    OnOrderComplete.Raise(builtSaber);
}

float CustomerRequestManager::GetBuildAccuracy(const Parts& parts) const {
    if (!activeRequest) return 0;
    int requested = 0;
    int hits = 0;
    for (const PartData* wanted : requestedOrder) {
        if (!includeCrystal && wanted->Type() == Saber::PartType::CRYSTAL) continue;
        ++requested;
        // Parts match by address, so both lists must point to the same data objects. Say four
        // parts are requested, one of them a crystal that is not counted, and two are found: the
        // result is 2 / 3, about 0.67. Parts the customer did not ask for do not lower it.
        if (std::find(parts.begin(), parts.end(), wanted) != parts.end()) ++hits;
    }
    return requested == 0 ? 0.0f : static_cast<float>(hits) / static_cast<float>(requested);
}

float CustomerRequestManager::GetBuildAccuracy(const std::vector<Saber::SaberPart*>& parts) const {
    return GetBuildAccuracy(DataOf(parts));
}

int CustomerRequestManager::GetSaberValue(const Parts& parts) const {
    if (!activeRequest) return 0;
    float accuracy = std::clamp(GetBuildAccuracy(parts), 0.0f, 1.0f);
    float min = static_cast<float>(activeRequest->MinReward());
    float max = static_cast<float>(activeRequest->MaxReward());
    // With rewards of 100 to 200 and an accuracy of 2 / 3 this is about 166.67, rounded to 167. In
    // the default rounding mode halves go to the even number, so 100.5 becomes 100.
    return static_cast<int>(std::nearbyint(min + (max - min) * accuracy));
}

int CustomerRequestManager::GetSaberValue(const std::vector<Saber::SaberPart*>& parts) const {
    return GetSaberValue(DataOf(parts));
}

CustomerRequestManager::Parts CustomerRequestManager::DataOf(
    const std::vector<Saber::SaberPart*>& parts) {
    Parts data;
    // Null parts and parts without data are dropped, so the result can be shorter than the input.
    for (const Saber::SaberPart* part : parts)
        if (part && part->Data()) data.push_back(part->Data());
    return data;
}

}  // namespace Orvo::Game
