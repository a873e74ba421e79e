/*
 * Turns each import row into a reward step of its own, keeping the time and converting the reward;
 * rows are not merged.
 */
#include "data/home/ActiveRewardConfigAsset.h"

#include "data/Import.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(ActiveRewardConfigAsset, "ActiveRewardConfigAsset");

void ActiveRewardConfigAsset::Convert() {
    Import::Rebuild(activeRewards, activeRewardsCsv,
                    [this](const auto& row) { activeRewards.push_back({row.time, row.reward.ConvertBaseItem()}); });
}

} // namespace ostrabay
