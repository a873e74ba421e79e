// What the wallet asks of features that live elsewhere: event buttons, windows, quests, the moderation check and the
// analytics service. Each feature fills its own entries at start-up; an empty entry is skipped, so a grant or a cost
// still reaches the save before those features exist. The run's table is `Shared<WalletServices>()`.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/QuestType.h"
#include "data/items/BaseItem.h"
#include "services/analytics/AnalyticsParameter.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

struct WalletServices {
    // Whether each event's main-menu button is showing.
    std::function<bool()> isNewbieEventShowing;
    std::function<bool()> isStaminaEventShowing;
    std::function<bool()> isHalloweenEventShowing;
    std::function<bool()> isChristmasEventShowing;

    // Feeds a quest counter: the quest type, the count and the value it is measured by.
    std::function<void(QuestType, int count, int value)> questTrigger;
    // Asks moderation whether one gem or coin grant is suspiciously large.
    std::function<void(const BaseItem&)> checkAutoBan;
    // A battle-pass point item, which the hub's passes take.
    std::function<void(const BaseItem&)> earnBattlePass;
    // Energy spent while the stamina event runs feeds its pass.
    std::function<void(int exp)> addStaminaPassExp;
    // A commander's view-model after its team was made.
    std::function<void(CommanderID)> refreshCommander;
    // The gear badges, after gear came or went.
    std::function<void()> resetCanMerge;

    // The unlock window of a new commander, calling `onClose` when it closes; the shop hears of each unlock.
    std::function<void(CommanderID, std::function<void()> onClose)> showUnlockCommander;
    std::function<void()> shopUnlockHero;
    // The reward window, calling `onClose` with the items when it closes.
    std::function<void(const std::vector<BaseItem>&, std::function<void(const std::vector<BaseItem>&)> onClose)>
        showRewards;
    // The energy purchase window.
    std::function<void()> showBuyEnergy;
    // The notice that an item is lacking; `offerShop` adds the button that opens the shop.
    std::function<void(const BaseItem&, bool offerShop)> showNotEnough;
    // Whether the player is on the home screen.
    std::function<bool()> isInHome;

    // An analytics event with its parameters.
    std::function<void(std::string_view name, const std::vector<AnalyticsParameter>&)> logEvent;
    // Sends a user property with its current value.
    std::function<void(std::string_view key)> reportUserProperty;
    // A granted gear's own analytics.
    std::function<void(const BaseItem& gear, const std::string& source)> trackGearEarn;
};

} // namespace ostrabay
