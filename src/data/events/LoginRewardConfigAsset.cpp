/*
 * Registers three login events, each with its own file and instance, while the base struct they
 * share converts the calendar rows for all of them. Rows are matched to days by id, so several
 * rows can fill one day.
 */
#include "data/events/LoginRewardConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(EventHeroConfigAsset, "EventHeroConfigAsset");
REGISTER_CONFIG(EventHero2ConfigAsset, "EventHero2ConfigAsset");
REGISTER_CONFIG(EventNewbieConfigAsset, "EventNewbieConfigAsset");

ProcessConfig& LoginRewardConfigAsset::LoginReward(int id) {
    return Lookup::GetOrCreate(loginRewards, &ProcessConfig::id, id);
}

void LoginRewardConfigAsset::ConvetLoginReward() {
    Import::Rebuild(loginRewards, loginRewardsCsv, [this](const auto& row) { LoginReward(row.id).Convert(row); });
}

} // namespace ostrabay
