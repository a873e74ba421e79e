#include "data/home/ActiveRewardConfigAsset.h"

#include "data/Import.h"

namespace ostrabay {

void ActiveRewardConfigAsset::Convert() {
    Import::Rebuild(activeRewards, activeRewardsCsv,
                    [this](const auto& row) { activeRewards.push_back({row.time, row.reward.ConvertBaseItem()}); });
}

} // namespace ostrabay
