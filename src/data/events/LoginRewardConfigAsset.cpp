#include "data/events/LoginRewardConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"

namespace ostrabay {

ProcessConfig& LoginRewardConfigAsset::LoginReward(int id) {
    return Lookup::GetOrCreate(loginRewards, &ProcessConfig::id, id);
}

void LoginRewardConfigAsset::ConvetLoginReward() {
    Import::Rebuild(loginRewards, loginRewardsCsv, [this](const auto& row) { LoginReward(row.id).Convert(row); });
}

} // namespace ostrabay
