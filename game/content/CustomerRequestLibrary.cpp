/*
 * Reads the customer orders from JSON and works out at run time which parts an order requests and
 * what the customer says about a build. Part ids stay strings in the order; GetRequest turns them
 * into parts through the content manager, and returns an empty request without that manager or its
 * parts library. Both run-time methods draw at random, so repeated calls on one order can differ.
 */
#include "game/content/CustomerRequestLibrary.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "framework/content/ContentJson.h"
#include "game/content/ContentLinks.h"
#include "game/content/ContentManager.h"
#include "game/content/PartsLibrary.h"

namespace Orvo::Libraries {
namespace {

using engine::JsonReader;
using Game::Saber::PartType;

constexpr std::array<std::string_view, 2> kGradientModes = {"Blend", "Fixed"};

// An absent key or a value that is not an object leaves out as it was; the second also reports an
// error.
void ReadGradient(const JsonReader& r, std::string_view key, engine::Gradient& out) {
    if (!r.Has(key)) return;
    JsonReader gradient = r[key];
    if (!gradient.IsObject()) {
        gradient.Error("an object {\"colorKeys\", \"alphaKeys\"}");
        return;
    }
    std::vector<engine::GradientColorKey> colours;
    if (gradient.Has("colorKeys"))
        for (const JsonReader& entry : gradient["colorKeys"].Elements()) {
            engine::GradientColorKey colour;
            Brightforge::Data::ReadColor(entry, "color", colour.color, true);
            entry.Read("time", colour.time);
            colours.push_back(colour);
        }
    std::vector<engine::GradientAlphaKey> alphas;
    if (gradient.Has("alphaKeys"))
        for (const JsonReader& entry : gradient["alphaKeys"].Elements()) {
            engine::GradientAlphaKey alpha;
            entry.Read("alpha", alpha.alpha);
            entry.Read("time", alpha.time);
            alphas.push_back(alpha);
        }
    // Sets both key lists together, so a gradient that gives only colorKeys passes an empty alpha
    // list.
    out.SetKeys(std::move(colours), std::move(alphas));
    Brightforge::Data::ReadEnum(gradient, "mode", out.mode, kGradientModes, false);
}

BuildDialogue ReadBuildDialogue(const JsonReader& entry) {
    BuildDialogue dialogue;
    Brightforge::Data::ReadVector2(entry, "accuracyRange", dialogue.accuracyRange, true);
    entry.Read("dialogue", dialogue.dialogue, false);
    return dialogue;
}

std::shared_ptr<CustomerRequestData> ReadOrder(const JsonReader& item, ContentLinks& links) {
    auto order = std::make_shared<CustomerRequestData>();
    Brightforge::Data::ReadId(item, *order);
    item.Read("avatar", order->avatar, false);
    item.Read("orderDialogue", order->orderDialogue, false);
    item.Read("acceptDialogue", order->acceptDialogue, false);
    item.Read("rejectDialogue", order->rejectDialogue, false);
    if (item.Has("buildDialogue"))
        for (const JsonReader& entry : item["buildDialogue"].Elements())
            order->buildDialogue.push_back(ReadBuildDialogue(entry));
    // The sign is tested only on a value that was read; 0 is allowed.
    if (item.Read("minReward", order->minReward) && order->minReward < 0)
        item["minReward"].Error("a reward of 0 or more");
    if (item.Read("maxReward", order->maxReward) && order->maxReward < 0)
        item["maxReward"].Error("a reward of 0 or more");
    item.Read("bonusLevel", order->bonusLevel);
    item.Read("includeLockedParts", order->includeLockedParts, false);
    item.Read("includeLockedCrystals", order->includeLockedCrystals, false);
    if (item.Read("partsOverride", order->partsOverride, false))
        for (const JsonReader& id : item["partsOverride"].Elements())
            links.Part(id);
    return order;
}

}  // namespace

std::shared_ptr<CustomerRequestLibrary> CustomerRequestLibrary::FromJson(const JsonReader& root) {
    Brightforge::Data::LibraryReader library(root);
    ContentLinks links(library);
    auto orders = std::make_shared<CustomerRequestLibrary>();
    orders->SetConstants(library.Constants<CustomerRequestConstants>(
        [](const JsonReader& r, CustomerRequestConstants& c) {
            ReadGradient(r, "accuracyColours", c.accuracyColours);
        }));
    orders->content = library.Items<CustomerRequestData>(
        root, "content", "order", [&](const JsonReader& item) { return ReadOrder(item, links); });
    return library.ok() ? orders : nullptr;
}

std::vector<PartData*> CustomerRequestData::GetRequest() const {
    std::vector<PartData*> request;
    Game::ContentManager* content = Game::ContentManager::Instance();
    const PartsLibrary* parts = content ? content->PartsLibrary() : nullptr;
    if (!parts) return request;
    // Repeats are kept: an id listed twice, or two ids of one kind, all go into the request.
    for (const std::string& id : partsOverride)
        if (PartData* part = parts->FindPart(id)) request.push_back(part);
    // Goes by numeric value from 0 through EMITTER, so a kind numbered above EMITTER would get no
    // random part. A crystal among the overrides makes the loop skip that kind, and
    // includeLockedCrystals then has no effect.
    for (int value = 0; value <= static_cast<int>(PartType::EMITTER); ++value) {
        auto type = static_cast<PartType>(value);
        bool present = std::any_of(request.begin(), request.end(),
                                   [&](const PartData* part) { return part->Type() == type; });
        if (present) continue;
        // The flag is passed on inverted: with the default settings the crystal is drawn with true
        // and the other kinds with false.
        bool lockedAllowed = type == PartType::CRYSTAL ? includeLockedCrystals : includeLockedParts;
        if (PartData* part = parts->GetRandomPartOfType(type, !lockedAllowed))
            request.push_back(part);
    }
    return request;
}

std::string CustomerRequestData::GetBuildDialogue(float accuracy) const {
    // Searching from the back makes the last matching entry win. Both range ends count as inside,
    // so with 0 to 0.5 listed before 0.5 to 1, an accuracy of 0.5 takes the second.
    auto entry = std::find_if(buildDialogue.rbegin(), buildDialogue.rend(),
                              [&](const BuildDialogue& d) { return d.InRange(accuracy); });
    // The rend test must come first, as rend cannot be dereferenced. A matching entry without
    // lines gives an empty string; earlier matching entries are not tried.
    if (entry == buildDialogue.rend() || entry->dialogue.empty()) return {};
    const auto& lines = entry->dialogue;
    return lines[engine::Random::Range(0, static_cast<int>(lines.size()))];
}

}  // namespace Orvo::Libraries
