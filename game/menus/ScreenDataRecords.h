/*
 * Plain carriers that hand a screen its content and the callbacks it reports back through. Content
 * is passed as raw pointers that the records neither copy nor free, while strings and callbacks
 * are taken by value and moved in, so each record owns its own. Nothing is validated on
 * construction: null pointers, empty callbacks and any percentages pass through unchanged.
 */
#pragma once

#include <functional>
#include <string>

#include "game/content/CustomerRequestLibrary.h"
#include "game/content/GiftLibrary.h"
#include "game/content/PartData.h"

namespace Orvo::UI {

// The records that the gift, box, part-unlock, progress and customer-order screens are
// opened with. The screens themselves come with their own issues.

struct GiftScreenData {
    // The gift must outlive the record and whatever screen reads it.
    explicit GiftScreenData(Libraries::AbstractGiftBase* gift) : Gift(gift) {}
    Libraries::AbstractGiftBase* Gift = nullptr;
};

struct BoxScreenData {
    BoxScreenData(std::string boxPrefab, std::function<void()> onBoxOpened, bool animateOpen)
        : BoxPrefab(std::move(boxPrefab)),
          OnBoxOpened(std::move(onBoxOpened)),
          AnimateOpen(animateOpen) {}
    std::string BoxPrefab;  // the box template's name
    // May be empty, and calling an empty std::function throws, so test it before the call.
    std::function<void()> OnBoxOpened;
    bool AnimateOpen = false;
};

// `item` is the thing shown and granted; here always a part.
struct UnlockPartScreenData {
    UnlockPartScreenData(const Libraries::PartData* item, std::function<void()> onFinished,
                         std::function<void()> onClosing)
        : item(item), OnFinished(std::move(onFinished)), OnClosing(std::move(onClosing)) {}
    // Borrowed and const: the screen can read the part but not alter it through this pointer.
    const Libraries::PartData* item = nullptr;
    std::function<void()> OnFinished;  // when the screen is disabled
    std::function<void()> OnClosing;   // when the player claims
};

// Has no setters, so the values given at construction stay together until a whole record is
// assigned over it.
class PartUnlockProgressScreenData {
public:
    PartUnlockProgressScreenData(float startingFillPercent, float targetFillPercent,
                                 bool giftUnlocked, std::string giftPrefab)
        : startingUnlockPercent(startingFillPercent),
          targetUnlockPercent(targetFillPercent),
          giftWasUnlocked(giftUnlocked),
          giftPrefab(std::move(giftPrefab)) {}
    // Returned as given, neither clamped nor compared with the target.
    float StartingUnlockPercent() const { return startingUnlockPercent; }
    float TargetUnlockPercent() const { return targetUnlockPercent; }
    bool GiftWasUnlocked() const { return giftWasUnlocked; }
    const std::string& GiftPrefab() const { return giftPrefab; }

private:
    float startingUnlockPercent;
    float targetUnlockPercent;
    bool giftWasUnlocked;
    std::string giftPrefab;
};

class CustomerRequestScreenData {
public:
    CustomerRequestScreenData(Libraries::CustomerRequestData* requestData,
                              std::function<void()> onAccept, std::function<void()> onReject)
        : requestData(requestData), onAccept(std::move(onAccept)), onReject(std::move(onReject)) {}
    // Not const, so a change made through this pointer reaches the shared request itself.
    Libraries::CustomerRequestData* RequestData() const { return requestData; }
    // The reference is valid only while this record lives; copy the callback if it may be called
    // later.
    const std::function<void()>& OnAccept() const { return onAccept; }
    const std::function<void()>& OnReject() const { return onReject; }

private:
    Libraries::CustomerRequestData* requestData;
    std::function<void()> onAccept;
    std::function<void()> onReject;
};

}  // namespace Orvo::UI
