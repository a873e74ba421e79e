/*
 * Registers the stamina event's config and rebuilds its login calendar and gacha wheel from CSV
 * rows, finding or making the entry of each row's id.
 */
#include "data/events/EventStaminaConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(EventStaminaConfigAsset, "EventStaminaConfigAsset");

// Runs once for each row and appends, so rows that share an id build one segment: two rows of id 3
// give segment 3 two rewards.
void RateRewardConfig::Convert(const RateRewardConfigCsv& row) {
    Import::TakeIfSet(rate, row.rate);
    rewards.push_back(row.rewards.ConvertBaseItem());
}

RewardConfig& EventStaminaConfigAsset::GetDailyLogin(int id) {
    return Lookup::GetOrCreate(dailyLogins, &RewardConfig::id, id);
}

RateRewardConfig& EventStaminaConfigAsset::GetGachaWheel(int id) {
    return Lookup::GetOrCreate(gachaWheel, &RateRewardConfig::id, id);
}

void EventStaminaConfigAsset::ConvertDailyLogin() {
    Import::Rebuild(dailyLogins, dailyLoginsCsv, [this](const auto& row) { GetDailyLogin(row.id).Convert(row); });
}

void EventStaminaConfigAsset::ConvertGachaWheel() {
    Import::Rebuild(gachaWheel, gachaWheelCsv, [this](const auto& row) { GetGachaWheel(row.id).Convert(row); });
}

} // namespace ostrabay
