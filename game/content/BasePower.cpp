/*
 * Builds powers from JSON through a table that maps a kind's name to a factory. RegisterKind fills
 * the table, Create looks a name up and calls its factory, and FromJson uses Create to choose the
 * class before filling in the fields. A kind must therefore be registered before an item naming it
 * is read.
 */
#include "game/content/BasePower.h"

#include <map>

#include "framework/content/ContentJson.h"

namespace Orvo::Libraries {
namespace {

std::map<std::string, BasePower::Factory, std::less<>>& Kinds() {
    // Being a local static, the table is built on first use, so registering from another source
    // file's static initialiser does not depend on initialisation order.
    static std::map<std::string, BasePower::Factory, std::less<>> kinds;
    return kinds;
}

std::string KnownKinds() {
    std::string names;
    // The map is sorted, so kinds B and A are listed as "registered: A, B".
    for (const auto& [kind, factory] : Kinds())
        names += (names.empty() ? "" : ", ") + kind;
    return names.empty() ? "none is registered" : "registered: " + names;
}

}  // namespace

void BasePower::RegisterKind(std::string kind, Factory factory) {
    Kinds()[std::move(kind)] = std::move(factory);
}

std::shared_ptr<BasePower> BasePower::Create(std::string_view kind) {
    auto it = Kinds().find(kind);
    return it == Kinds().end() ? nullptr : it->second();
}

std::shared_ptr<BasePower> BasePower::FromJson(const engine::JsonReader& item) {
    std::string kind;
    if (!item.Read("kind", kind)) return nullptr;
    std::shared_ptr<BasePower> power = Create(kind);
    if (!power) {
        item["kind"].Error("the name of a power kind", "\"" + kind + "\"; " + KnownKinds());
        return nullptr;
    }
    Brightforge::Data::ReadId(item, *power);
    item.Read("powerName", power->powerName);
    item.Read("powerIcon", power->powerIcon, false);
    item.Read("powerButtonSprite", power->powerButtonSprite, false);
    item.Read("disruptInput", power->disruptInput, false);
    item.Read("triggerSound", power->triggerSound, false);
    item.Read("startingUnlockState", power->startingUnlockState, false);
    item.Read("startingCharges", power->startingCharges, false);
    // Reading goes on after this error, so mistakes in later fields are reported in the same pass.
    if (power->startingCharges < 0) item["startingCharges"].Error("0 or more charges");
    item.Read("cooldown", power->cooldown, false);
    // Comes last, so an override finds the shared fields already read.
    power->ReadKindFields(item);
    return power;
}

}  // namespace Orvo::Libraries
