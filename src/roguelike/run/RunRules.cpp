/*
 * Computes a floor's pay and a streak's house bonus from the tables passed in, and keeps no state.
 */
#include "roguelike/run/RunRules.h"

#include "data/modes/RougelikeConfigAsset.h"

#include <algorithm>

namespace ostrabay::Roguelike {

std::vector<BaseItem> RunReward(const RougelikeConfigAsset& config, int floor, int wavesCleared) {
    // The config counts floors from 0: floor 1 asks for index 0, and so does anything lower.
    return config.GetReward(std::max(floor - 1, 0), wavesCleared);
}

float WinstreakBonusHouseHP(const OrderedMap<int, float>& bonuses, int winStreak) {
    if (const float* bonus = bonuses.Find(winStreak))
        return *bonus;
    if (bonuses.empty())
        return 0;
    const auto top = std::ranges::max_element(bonuses, {}, [](const auto& entry) { return entry.first; });
    // With entries for 2, 3 and 5, a streak of 4 gets 0 and a streak of 9 gets the entry of 5.
    return winStreak > top->first ? top->second : 0.f;
}

} // namespace ostrabay::Roguelike
