/*
 * Asks the `sideTroops` hook for a side's troops; unset, it gives none.
 */
#include "battle/BattleWorldHooks.h"

#include "engine/core/Shared.h"

namespace ostrabay {

std::vector<BattleUnit*> BattleWorldHooks::Troops(SideID side) const {
    return sideTroops ? sideTroops(side) : std::vector<BattleUnit*>{};
}

} // namespace ostrabay
