// The account levels, the price of a new name, and the triggers of the store-rating prompt.
#pragma once

#include "data/campaign/ChapterRequipment.h"
#include "data/items/BaseItem.h"

#include <cstdint>
#include <vector>

namespace ostrabay {

// One account level.
struct AccountData {
    int level = 0; // For the author: look-ups go by position.
    int exp = 0;   // Needed to leave this level.
    int energyMax = 0;

    FIELDS(AccountData, level, exp, energyMax)
};

// The account levels, the price of a new name, and when the game asks for a store rating.
struct AccountConfig {
    std::vector<AccountData> account;
    BaseItem changeNameSpent;
    ChapterRequipment rateStoreTrigger1;
    ChapterRequipment rateStoreTrigger2;
    // How long the hub's season has run, in seconds, before a first win asks again; it starts with each run.
    std::int64_t timeRateStoreTrigger3 = 0;

    // The entry of that level (from 0), or the nearest one. Throws when there is no level at all.
    const AccountData& GetAccountData(int level) const;

    FIELDS(AccountConfig, account, changeNameSpent, rateStoreTrigger1, rateStoreTrigger2, timeRateStoreTrigger3)
};

} // namespace ostrabay
