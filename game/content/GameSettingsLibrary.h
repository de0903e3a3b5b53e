#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "engine/math/Vector.h"
#include "framework/content/ContentLibrary.h"
#include "game/content/CurrencyAndAmount.h"
#include "game/content/CurrencyAssets.h"

namespace Orvo::Libraries {

// The game-settings library's item type; it has no fields and its list is not used.
class GameSettingsContent : public Brightforge::Data::ContentItem {};

// The game-wide tunables.
class GameSettingsConstants {
public:
    int MinSaberDamage() const { return minSaberDamage; }
    int MaxSaberDamage() const { return maxSaberDamage; }
    int StartingInventorySlots() const { return startingInventorySlots; }
    // (planet position, level within the planet).
    engine::Vector2Int RateAppPlanetLevelIndex() const { return rateAppPlanetLevelIndex; }
    const std::string& PrivacyURL() const { return privacyURL; }
    const std::string& TermsUrl() const { return termsURL; }
    const std::string& FeedbackEmailAddress() const { return feedbackEmailAddress; }
    // {0} the product name, {1} the application version.
    const std::string& FeedbackEmailSubject() const { return feedbackEmailSubject; }
    const std::vector<CurrencyAndMultiplier>& SliceGameCurrencyEarningsMultipliers() const {
        return sliceGameCurrencyEarningsMultipliers;
    }
    // The name of the neutral scene that replaces a level and hosts the gift presentation.
    const std::string& FallbackScene() const { return fallbackScene; }
    float RVPartUnlockBonusPercent() const { return rVPartUnlockBonusPercent; }
    int PurchaseAidRVCurrencyReward() const { return purchaseAidRVCurrencyReward; }

    // The amount of the first starting entry of this very currency object; 0 when none.
    int GetStartingCurrencyAmount(const Game::Saber::Currency& currency) const;

    int minSaberDamage = 5;
    int maxSaberDamage = 10;
    std::vector<Game::CurrencyAndAmount> startingCurrenciesAndAmounts;
    int startingInventorySlots = 2;
    engine::Vector2Int rateAppPlanetLevelIndex{0, 0};
    std::vector<CurrencyAndMultiplier> sliceGameCurrencyEarningsMultipliers;
    std::string fallbackScene;
    float rVPartUnlockBonusPercent = 0;
    int purchaseAidRVCurrencyReward = 250;
    std::string privacyURL = "https://brightforge.example/privacy";
    std::string termsURL = "https://brightforge.example/terms";
    std::string feedbackEmailAddress = "feedback@brightforge.example";
    std::string feedbackEmailSubject = "{0} v{1} - Feedback";
};

class GameSettingsLibrary
    : public Brightforge::Data::ContentLibrary<GameSettingsContent, GameSettingsConstants> {
public:
    static constexpr std::string_view TypeName = "GameSettingsLibrary";
    static std::shared_ptr<GameSettingsLibrary> FromJson(const engine::JsonReader& root);

    // The overall level index of `rateAppPlanetLevelIndex` in the content manager's planet
    // library; -1 without one. Nothing offers the rating on its own at present.
    int RateAppLevelProgress() const;

private:
    std::shared_ptr<Game::Saber::CurrencyAssets> currencyAssets;
};

}  // namespace Orvo::Libraries
