/*
 * Builds the parts library from JSON and answers queries on it. FromJson reads the constants, then
 * one list per kind, gives each part the kind of its list, and checks for DEFAULT parts before
 * handing the library out. PartData merges the lists and keeps the result without NOTINCLUDED
 * parts, while FindPart and KindList go back to the lists and do see them. Query results are raw
 * pointers that own nothing, so the parts must stay alive in the library's lists while they are
 * used. Ownership is asked through Unlocked on each query, so a new unlock shows at once.
 */
#include "game/content/PartsLibrary.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/content/ContentJson.h"
#include "game/content/ContentLinks.h"

namespace Orvo::Libraries {
namespace {

using Brightforge::Data::LibraryReader;
using Brightforge::Data::ReadColor;
using Brightforge::Data::ReadEnum;
using engine::JsonReader;
using Game::Saber::PartType;

// A PartType can carry any int through a cast. The range test relies on POMMEL and EMITTER staying
// the lowest and highest values, with no gaps between.
bool IsKind(PartType type) {
    return type >= PartType::POMMEL && type <= PartType::EMITTER;
}

void ReadBuildOrder(const JsonReader& r, std::vector<PartType>& out) {
    // Without the key, the order set in PartsConstants stays.
    if (!r.Has("buildOrder")) return;
    std::vector<PartType> order;
    for (const JsonReader& entry : r["buildOrder"].Elements()) {
        PartType type = PartType::POMMEL;
        if (Brightforge::Data::GetEnum(entry, type, Game::Saber::kPartTypeNames))
            order.push_back(type);
    }
    // Entries GetEnum rejects were not added, so an unknown name shows up here as a wrong size.
    // With the size right, a repeat must be ruled out too: GRIP listed twice among five entries
    // counts 2 and fails.
    bool eachOnce = order.size() == Game::Saber::kPartTypeNames.size();
    for (std::size_t i = 0; eachOnce && i < order.size(); ++i)
        eachOnce = std::count(order.begin(), order.end(), order[i]) == 1;
    if (!eachOnce)
        r["buildOrder"].Error("each part kind exactly once (" +
                              Brightforge::Data::OneOf(Game::Saber::kPartTypeNames.data(),
                                                       Game::Saber::kPartTypeNames.size())
                                  .substr(7) +
                              ")");
    out = std::move(order);
}

void ReadConstants(const JsonReader& r, PartsConstants& c) {
    ReadColor(r, "commonColour", c.commonColour);
    ReadColor(r, "rareColour", c.rareColour);
    ReadColor(r, "epicColour", c.epicColour);
    ReadColor(r, "legendaryColour", c.legendaryColour);
    ReadBuildOrder(r, c.buildOrder);
    // The range is tested only when Read returns true: 0 is reported, 1 passes.
    if (r.Read("partsPerSaber", c.partsPerSaber, false) && c.partsPerSaber < 1)
        r["partsPerSaber"].Error("at least 1 part per saber");
    r.Read("lockedPartMaterial", c.lockedPartMaterial, false);
    r.Read("pommelSuffix", c.pommelSuffix, false);
    r.Read("gripSuffix", c.gripSuffix, false);
    r.Read("switchSuffix", c.switchSuffix, false);
    r.Read("emitterSuffix", c.emitterSuffix, false);
    r.Read("crystalSuffix", c.crystalSuffix, false);
}

// Reads the fields that all kinds share. The unlock type must be read before the progress, cost
// and currency, because it decides the last argument passed for each of them.
void ReadPartFields(const JsonReader& item, PartData& part, ContentLinks& links) {
    Brightforge::Data::ReadId(item, part);
    item.Read("name", part.name);
    ReadEnum(item, "rarity", part.rarity, kRarityNames);
    ReadEnum(item, "unlockType", part.unlockType, kUnlockTypeNames);
    item.Read("requiredLevelProgress", part.requiredLevelProgress, part.GivenUnlockType());
    bool bought = part.CurrencyUnlockType();
    // A cost of 0 is accepted; -1 is reported.
    if (item.Read("unlockcurrencyCost", part.unlockcurrencyCost, bought) &&
        part.unlockcurrencyCost < 0)
        item["unlockcurrencyCost"].Error("a cost of 0 or more");
    part.currency = links.Currency(item, "currency", bought);
    Brightforge::Data::ReadVector2(item, "powerRegenSpeedRange", part.powerRegenSpeedRange);
    item.Read("partTemplate", part.partTemplate);
}

std::shared_ptr<CrystalData> ReadCrystal(const JsonReader& item, ContentLinks& links) {
    auto crystal = std::make_shared<CrystalData>();
    ReadPartFields(item, *crystal, links);
    item.Read("crystalMaterial", crystal->crystalMaterial, false);
    item.Read("bladeMaterial", crystal->bladeMaterial, false);
    item.Read("bladeFX", crystal->bladeFX, false);
    item.Read("isStarterCrystal", crystal->isStarterCrystal, false);
    item.Read("useSprite", crystal->useSprite, false);
    ReadColor(item, "crystalSpriteColor", crystal->crystalSpriteColor);
    // Depends on useSprite, which therefore has to be read first.
    item.Read("crystalSprite", crystal->crystalSprite, crystal->useSprite);
    // The kind is not a JSON field. Without this call a crystal would keep the initial POMMEL
    // type.
    crystal->SetType(PartType::CRYSTAL);
    return crystal;
}

// The caller supplies both the key and the kind, so the two must match. Crystals go through
// ReadCrystal instead, as they need a CrystalData object.
PartsLibrary::PartList ReadParts(LibraryReader& library, std::string_view key, PartType type,
                                 ContentLinks& links) {
    return library.Items<PartData>(library.root(), key, "part", [&](const JsonReader& item) {
        auto part = std::make_shared<PartData>();
        ReadPartFields(item, *part, links);
        part->SetType(type);
        return part;
    });
}

// Every kind's list holds a DEFAULT part, which a new player owns from the start.
void CheckDefaults(const JsonReader& root, const PartsLibrary& parts) {
    constexpr std::array<std::string_view, 5> kLists = {"pommels", "grip", "crystals", "switches",
                                                        "emitters"};
    // Runs parallel to kLists: entry i here must be the kind stored under key i, or an error would
    // be reported on the wrong list.
    const PartType kinds[] = {PartType::POMMEL, PartType::GRIP, PartType::CRYSTAL, PartType::SWITCH,
                              PartType::EMITTER};
    for (std::size_t i = 0; i < kLists.size(); ++i) {
        // Dereferencing is sound because the table holds real kinds only, for which
        // GetCollectionOf returns a value. Passing false skips the unlock query, so only the data
        // itself is judged.
        auto list = *parts.GetCollectionOf(kinds[i], false);
        if (std::none_of(list.begin(), list.end(),
                         [](const auto* part) { return part->DefaultUnlockType(); }))
            root[kLists[i]].Error("at least one part with the unlockType DEFAULT");
    }
}

// A template because crystals are held as CrystalData pointers, while the output takes the base
// pointer. Null entries are dropped, so the callers need no null test.
template <typename List>
void AppendParts(const List& list, PartsLibrary::Parts& out) {
    for (const auto& part : list)
        if (part) out.push_back(part.get());
}

}  // namespace

std::shared_ptr<PartsLibrary> PartsLibrary::FromJson(const JsonReader& root) {
    LibraryReader library(root);
    ContentLinks links(library);
    auto parts = std::make_shared<PartsLibrary>();
    parts->SetConstants(library.Constants<PartsConstants>(ReadConstants));
    root.Read("boxTemplate", parts->boxTemplate);
    parts->pommels = ReadParts(library, "pommels", PartType::POMMEL, links);
    parts->grip = ReadParts(library, "grip", PartType::GRIP, links);
    parts->switches = ReadParts(library, "switches", PartType::SWITCH, links);
    parts->crystals = library.Items<CrystalData>(
        root, "crystals", "part", [&](const JsonReader& item) { return ReadCrystal(item, links); });
    parts->emitters = ReadParts(library, "emitters", PartType::EMITTER, links);
    parts->currencyAssets = links.currencies;
    // Runs only if reading went well, and ok() is asked again afterwards because the check itself
    // can report errors.
    if (library.ok()) CheckDefaults(root, *parts);
    return library.ok() ? parts : nullptr;
}

const PartsLibrary::Parts& PartsLibrary::PartData() const {
    // Once filled, the cache is not rebuilt, so later changes to the lists do not show here.
    if (!_partData.empty()) return _partData;
    Parts all;
    AppendParts(pommels, all);
    AppendParts(grip, all);
    AppendParts(switches, all);
    AppendParts(crystals, all);
    AppendParts(emitters, all);
    // Duplicates are recognised by pointer, not by id: two separate parts sharing an id both stay.
    for (Libraries::PartData* part : all)
        if (!part->NotIncludedUnlockType() &&
            std::find(_partData.begin(), _partData.end(), part) == _partData.end())
            _partData.push_back(part);
    return _partData;
}

int PartsLibrary::TotalIncludedTypeParts() const {
    const Parts& parts = PartData();
    return static_cast<int>(std::count_if(
        parts.begin(), parts.end(), [](const auto* part) { return part->DefaultUnlockType(); }));
}

// If an id occurs twice, the first hit in this search order wins, so an emitter is found before a
// switch.
Libraries::PartData* PartsLibrary::FindPart(std::string_view partID) const {
    Parts searched;
    AppendParts(pommels, searched);
    AppendParts(grip, searched);
    AppendParts(emitters, searched);
    AppendParts(crystals, searched);
    AppendParts(switches, searched);
    for (Libraries::PartData* part : searched)
        if (part->Id() == partID) return part;
    engine::Debug::LogError("no part data corresponding to partID : " + std::string(partID));
    return nullptr;
}

// The kinds act as a set: repeating one does not repeat its parts, and an empty list gives no
// parts.
PartsLibrary::Parts PartsLibrary::GetAllOwnedParts(const std::vector<PartType>& partTypes) const {
    Parts owned;
    for (Libraries::PartData* part : PartData())
        if (std::find(partTypes.begin(), partTypes.end(), part->Type()) != partTypes.end() &&
            part->Unlocked())
            owned.push_back(part);
    return owned;
}

PartsLibrary::Parts PartsLibrary::KindList(PartType partType) const {
    Parts parts;
    switch (partType) {
        case PartType::POMMEL:
            AppendParts(pommels, parts);
            break;
        case PartType::GRIP:
            AppendParts(grip, parts);
            break;
        case PartType::CRYSTAL:
            AppendParts(crystals, parts);
            break;
        case PartType::SWITCH:
            AppendParts(switches, parts);
            break;
        case PartType::EMITTER:
            AppendParts(emitters, parts);
            break;
    }
    return parts;
}

std::optional<PartsLibrary::Parts> PartsLibrary::GetCollectionOf(PartType partType,
                                                                 bool isUnlocked) const {
    // Keeps a value that is no kind (no result) apart from a kind without parts (an empty list).
    if (!IsKind(partType)) return std::nullopt;
    Parts parts = KindList(partType);
    if (isUnlocked)
        std::erase_if(parts, [](const Libraries::PartData* part) { return !part->Unlocked(); });
    return parts;
}

Libraries::PartData* PartsLibrary::GetRandomPartOfType(PartType partType, bool isUnlocked) const {
    // A value that is no kind becomes an empty pool here and so ends in null below.
    Parts pool = GetCollectionOf(partType, false).value_or(Parts{});
    if (isUnlocked)
        std::erase_if(pool, [](const Libraries::PartData* part) { return !part->Unlocked(); });
    if (pool.empty()) return nullptr;
    // The upper bound has to be exclusive: a pool of 3 needs an index from 0 to 2. The empty case
    // must be gone by now.
    return pool[engine::Random::Range(0, static_cast<int>(pool.size()))];
}

PartsLibrary::Parts PartsLibrary::GetPartOfEachType(const std::vector<PartType>& partTypes) const {
    Parts parts;
    // A kind given twice is drawn twice, and the result has one entry per requested kind, so
    // positions match.
    for (PartType type : partTypes)
        parts.push_back(GetRandomPartOfType(type, true));
    return parts;
}

PartsLibrary::Parts PartsLibrary::GetRandomSaber() const {
    // Groups in order of first appearance, so the draws follow the library's order.
    std::vector<Parts> groups;
    for (Libraries::PartData* part : PartData()) {
        if (!part->Unlocked()) continue;
        // Calling front() is valid because a group is created with its first part and is never
        // empty.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Parts& g) {
            return g.front()->Type() == part->Type();
        });
        if (group == groups.end())
            groups.push_back({part});
        else
            group->push_back(part);
    }
    Parts saber;
    for (const Parts& group : groups)
        saber.push_back(group[engine::Random::Range(0, static_cast<int>(group.size()))]);
    // PartData lists switches before crystals, but CRYSTAL is 2 and SWITCH is 3, so the sort swaps
    // them into physical order.
    std::stable_sort(saber.begin(), saber.end(),
                     [](const auto* a, const auto* b) { return a->Type() < b->Type(); });
    return saber;
}

engine::Color PartsLibrary::GetRarityColour(Libraries::Rarity rarity) const {
    switch (rarity) {
        case Rarity::Rare:
            return Constants().rareColour;
        case Rarity::Epic:
            return Constants().epicColour;
        case Rarity::Legendary:
            return Constants().legendaryColour;
        // Common and values outside the enum share the common colour.
        default:
            return Constants().commonColour;
    }
}

}  // namespace Orvo::Libraries
