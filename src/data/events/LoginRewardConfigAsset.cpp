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

std::optional<CommanderID> EventNewbieConfigAsset::PresentedCommander() const {
    for (const ProcessConfig& day : loginRewards) {
        if (!day.rewards.empty() && day.rewards.front().Type == RewardID::Commander) {
            return static_cast<CommanderID>(day.rewards.front().Id);
        }
    }
    return std::nullopt;
}

void LoginRewardConfigAsset::ConvetLoginReward() {
    Import::Rebuild(loginRewards, loginRewardsCsv, [this](const auto& row) { LoginReward(row.id).Convert(row); });
}

} // namespace ostrabay
