#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Json.h"
#include "engine/core/Routine.h"
#include "engine/core/StaticEvent.h"
#include "framework/content/ContentItem.h"

namespace Orvo::Libraries {

// A power the player can cast in a level, paid for with charges. What casting does is the
// business of the designer-chosen kind (a class registered by name); what changes in play
// (charges, unlock state) lives in the player record, never here.
class BasePower : public Brightforge::Data::ScriptableContentItem {
public:
    using Factory = std::function<std::shared_ptr<BasePower>()>;

    // Raised each time a power is cast in a level.
    static inline engine::StaticEvent<BasePower&> OnCast;

    // Registers the class a power item of `kind` is made of; a second registration of the
    // same kind replaces the first.
    static void RegisterKind(std::string kind, Factory factory);
    // A new power of a registered kind; null for an unknown kind.
    static std::shared_ptr<BasePower> Create(std::string_view kind);

    // Reads one power item: "kind" picks the class, then the shared fields, then the kind's
    // own. Null, with errors naming the fields, when the item is unusable.
    static std::shared_ptr<BasePower> FromJson(const engine::JsonReader& item);

    // Whether the power finds something to act on now.
    virtual bool CanCast() = 0;
    // Performs the power; it may span frames.
    virtual engine::Routine CR_Channel() = 0;

    // ---- play rules (defined with the power manager, in game/slice/powers/PowerCasting.cpp)
    // Fails while any power is channelled, without charges or when CanCast is false;
    // otherwise raises OnCast (listeners still read the old count), spends a charge, plays
    // the trigger sound and succeeds.
    bool TryCast();
    // Charges change clamped at 0, then OnChargesChanged.
    void UseCharge();
    void AddCharges(int value);
    void AddCharge() { AddCharges(1); }
    // Unlocked, then OnUnlocked.
    void Unlock();
    // The saved record's values, looked up on every access; a power without a record (the
    // lookup logs an error) reads 0 charges and locked, and changes to it are dropped.
    bool Unlocked() const;
    int Charges() const;
    bool HasCharges() const { return Charges() > 0; }

    engine::Event<BasePower&> OnChargesChanged;
    engine::Event<BasePower&> OnUnlocked;

    const std::string& Name() const { return powerName; }
    const std::string& Icon() const { return powerIcon; }
    const std::string& PowerButtonSprite() const { return powerButtonSprite; }
    bool DisruptInput() const { return disruptInput; }
    const std::string& TriggerSound() const { return triggerSound; }
    bool StartingUnlockState() const { return startingUnlockState; }
    int StartingCharges() const { return startingCharges; }
    float Cooldown() const { return cooldown; }

    std::string powerName;
    std::string powerIcon;
    std::string powerButtonSprite;
    bool disruptInput = false;
    std::string triggerSound;
    bool startingUnlockState = false;
    int startingCharges = 3;
    float cooldown = 1;

protected:
    void SetUnlocked(bool value);
    void SetCharges(int value);

    // Reads the fields of the kind itself; errors it reports leave the power out.
    virtual void ReadKindFields(const engine::JsonReader& item) { (void)item; }
};

}  // namespace Orvo::Libraries
