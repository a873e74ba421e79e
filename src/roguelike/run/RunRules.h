// The rules that carry a run from floor to floor: what a floor pays and how much a win streak strengthens the houses.
#pragma once

#include "data/items/BaseItem.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {
struct RougelikeConfigAsset;
}

namespace ostrabay::Roguelike {

// Paid for reaching `wavesCleared` waves of floor `floor` (from 1); the preview before the floor shows the same with
// all its waves.
std::vector<BaseItem> RunReward(const RougelikeConfigAsset& config, int floor, int wavesCleared);
// The house health bonus fraction of a streak; a streak above the table's top takes the top entry, one below every
// entry, or a gap, takes nothing.
float WinstreakBonusHouseHP(const OrderedMap<int, float>& bonuses, int winStreak);

} // namespace ostrabay::Roguelike
