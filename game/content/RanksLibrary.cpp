/*
 * Reads the ranks and answers what a level progress has earned: the current, previous and next
 * rank, with title, colour, sprite and reward. FromJson checks that the ranks are sorted by
 * threshold before OnEnable stores each rank's position. CurrentRank finds a rank by threshold,
 * and the previous and next queries step from its stored position, so they depend on both the
 * sorting and OnEnable. Rank colours come from the content manager's ranks library, which need not
 * be the instance being asked.
 */
#include "game/content/RanksLibrary.h"

#include <algorithm>

#include "framework/content/ContentJson.h"
#include "game/content/ContentLinks.h"
#include "game/content/ContentManager.h"
#include "game/content/PowerLibrary.h"

namespace Orvo::Libraries {
namespace {

using engine::JsonReader;

// ReadReward picks the class by position in this list: 0 is the currency reward and anything else
// the ability reward. Reordering or extending the list means changing that branch too.
constexpr std::array<std::string_view, 2> kRewardKinds = {"CurrencyRankReward",
                                                          "AbilityRankReward"};

std::shared_ptr<RankRewardBase> ReadReward(const JsonReader& item, ContentLinks& links) {
    int kind = 0;
    // Without a valid kind there is no class to create, so the rank is left without a reward.
    if (!Brightforge::Data::ReadEnum(item, "kind", kind, kRewardKinds)) return nullptr;
    std::shared_ptr<RankRewardBase> reward;
    if (kind == 0) {
        auto currency = std::make_shared<Game::CurrencyRankReward>();
        links.CurrencyAndAmount(item, "currencyAndAmount", currency->currencyAndAmount, true);
        reward = currency;
    } else {
        auto ability = std::make_shared<Game::AbilityRankReward>();
        ability->power = links.Power(item, "power", true);
        reward = ability;
    }
    Brightforge::Data::ReadId(item, *reward);
    item.Read("heading", reward->heading, false);
    item.Read("description", reward->description, false);
    return reward;
}

std::shared_ptr<RankData> ReadRank(const JsonReader& item, ContentLinks& links) {
    auto rank = std::make_shared<RankData>();
    Brightforge::Data::ReadId(item, *rank);
    item.Read("title", rank->title);
    Brightforge::Data::ReadEnum(item, "rankColour", rank->rankColour, kRankColourNames);
    item.Read("rankIcon", rank->rankIcon, false);
    item.Read("reachedAtLevel", rank->reachedAtLevel);
    // A missing key and an explicit null both mean a rank without a reward; any other value that
    // is not an object is reported as an error.
    if (item.Has("reward") && !item["reward"].IsNull()) {
        JsonReader reward = item["reward"];
        if (reward.IsObject())
            rank->reward = ReadReward(reward, links);
        else
            reward.Error("a reward object (or null)");
    }
    return rank;
}

void ReadConstants(const JsonReader& r, RanksConstants& c) {
    Brightforge::Data::ReadColor(r, "gold", c.gold);
    Brightforge::Data::ReadColor(r, "silver", c.silver);
    Brightforge::Data::ReadColor(r, "bronze", c.bronze);
    r.Read("currencyRewardIcon", c.currencyRewardIcon, false);
}

}  // namespace

engine::Color RankData::SpriteColour() const {
    // Used when there is no content manager or no ranks library in it, so a rank still has a
    // colour then.
    static const RanksConstants defaults;
    Game::ContentManager* content = Game::ContentManager::Instance();
    const RanksLibrary* ranks = content ? content->RanksLibrary() : nullptr;
    const RanksConstants& colours = ranks ? ranks->Constants() : defaults;
    switch (rankColour) {
        case RankColour::GOLD:
            return colours.gold;
        case RankColour::SILVER:
            return colours.silver;
        // Any value other than gold or silver ends up as bronze.
        default:
            return colours.bronze;
    }
}

std::shared_ptr<RanksLibrary> RanksLibrary::FromJson(const JsonReader& root) {
    Brightforge::Data::LibraryReader library(root);
    ContentLinks links(library);
    auto ranks = std::make_shared<RanksLibrary>();
    ranks->SetConstants(library.Constants<RanksConstants>(ReadConstants));
    ranks->content = library.Items<RankData>(
        root, "content", "rank", [&](const JsonReader& item) { return ReadRank(item, links); });
    // Holding the currency and power libraries keeps what the rewards were linked against alive
    // with the ranks.
    ranks->currencyAssets = links.currencies;
    ranks->powerLibrary = links.powers;
    const RankData* previous = nullptr;
    for (std::size_t i = 0; i < ranks->content.size(); ++i) {
        const RankData* rank = ranks->content[i].get();
        if (!rank) continue;
        // Equal thresholds are allowed and only a drop is an error: 0, 5, 5, 3 is reported at the
        // 3. Null ranks are skipped without touching previous, and the loop goes on, so later
        // drops are reported as well. It has to run before the ok() check for such an error to
        // stop the load.
        if (previous && rank->reachedAtLevel < previous->reachedAtLevel)
            root["content"].Error("ranks sorted by reachedAtLevel",
                                  "\"" + rank->Id() + "\" (" +
                                      std::to_string(rank->reachedAtLevel) + ") comes after \"" +
                                      previous->Id() + "\" (" +
                                      std::to_string(previous->reachedAtLevel) + ")");
        previous = rank;
    }
    if (!library.ok()) return nullptr;
    ranks->OnEnable();
    return ranks;
}

// The stored index is the position in content with null entries counted, so At(rankIndex) leads
// back to the same rank.
void RanksLibrary::OnEnable() {
    for (std::size_t i = 0; i < Content().size(); ++i)
        if (Content()[i]) Content()[i]->rankIndex = static_cast<int>(i);
}

RankData* RanksLibrary::At(int index) const {
    // Callers rely on this check: they pass -1 for "no such rank" and expect null back.
    if (index < 0 || index >= static_cast<int>(Content().size())) return nullptr;
    return Content()[index].get();
}

// Picks the highest threshold not above the progress. With thresholds 0, 5 and 10, progress 7
// gives the rank at 5. The strict comparison keeps the first of several ranks with equal
// thresholds, and a progress below the lowest one gives null.
RankData* RanksLibrary::CurrentRank(int levelProgress) const {
    RankData* current = nullptr;
    for (const auto& rank : Content())
        if (rank && rank->reachedAtLevel <= levelProgress &&
            (!current || rank->reachedAtLevel > current->reachedAtLevel))
            current = rank.get();
    return current;
}

std::string RanksLibrary::CurrentRankID(int levelProgress) const {
    RankData* current = CurrentRank(levelProgress);
    if (current && !current->Id().empty()) return current->Id();
    // When no rank is reached, or the reached one has an empty id, the id of the last rank in the
    // list is used.
    RankData* last = Content().empty() ? nullptr : Content().back().get();
    return last ? last->Id() : std::string();
}

std::string RanksLibrary::RankTitle(int levelProgress) const {
    RankData* rank = CurrentByID(levelProgress);
    return rank ? rank->title : std::string();
}

engine::Color RanksLibrary::CurrentRankColour(int levelProgress) const {
    RankData* rank = CurrentByID(levelProgress);
    // White is the answer when there is no rank to take a colour from.
    return rank ? rank->SpriteColour() : engine::Color::white();
}

std::string RanksLibrary::CurrentRankSprite(int levelProgress) const {
    RankData* rank = CurrentByID(levelProgress);
    return rank ? rank->rankIcon : std::string();
}

RankRewardBase* RanksLibrary::RankReward(int levelProgress) const {
    RankData* rank = CurrentByID(levelProgress);
    return rank ? rank->reward.get() : nullptr;
}

// The first rank and no rank at all both yield -1, which PreviousRank turns into null through At.
int RanksLibrary::GetPreviousRankIndex(int levelProgress) const {
    RankData* current = CurrentRank(levelProgress);
    return current ? current->rankIndex - 1 : -1;
}

RankData* RanksLibrary::PreviousRank(int levelProgress) const {
    return At(GetPreviousRankIndex(levelProgress));
}

int RanksLibrary::GetNextRankIndex(int levelProgress) const {
    RankData* current = CurrentRank(levelProgress);
    int last = static_cast<int>(Content().size()) - 1;
    // With no current rank, -1 + 1 selects the first rank. At the last rank the result is capped,
    // so the next rank is the current one again. An empty library gives -1, which At answers with
    // null.
    return std::min((current ? current->rankIndex : -1) + 1, last);
}

std::string RanksLibrary::NextRankSprite(int levelProgress) const {
    RankData* next = At(GetNextRankIndex(levelProgress));
    return next ? next->rankIcon : std::string();
}

float RanksLibrary::PercentageTowardsNextRank(int levelProgress) const {
    RankData* current = CurrentByID(levelProgress);
    RankData* next = At(GetNextRankIndex(levelProgress));
    if (!current || !next) return 0;
    float span = static_cast<float>(next->reachedAtLevel - current->reachedAtLevel);
    // The span is 0 when both ranks share a threshold, as when the last rank is its own next one;
    // that counts as complete and avoids dividing by zero. Otherwise, with ranks at 5 and 10,
    // progress 7 gives 2 / 5 = 0.4.
    if (span == 0) return 1;
    return static_cast<float>(levelProgress - current->reachedAtLevel) / span;
}

// Returns the first match in rank order. Rewards are matched by object address, so a copy of a
// currency record with equal values finds nothing.
RankData* RanksLibrary::GetRankDataForReward(RewardObject obj) const {
    for (const auto& rank : Content())
        if (rank && rank->reward && rank->reward->IsRewardTheSameAs(obj)) return rank.get();
    return nullptr;
}

}  // namespace Orvo::Libraries
