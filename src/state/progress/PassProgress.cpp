/*
 * Starts pass and offer records afresh for a new season.
 */
#include "state/progress/PassProgress.h"

#include <algorithm>

namespace ostrabay {

void BattlePassUserData::Reset(int newSeasonId) {
    seasonId = newSeasonId;
    level = 0;
    exp = 0;
    isActivePremium1 = false;
    isActivePremium2 = false;
    levels.clear();
}

void IAPPassUserData::Reset(int newSeasonId) {
    seasonId = newSeasonId;
    exp = 0;
    levels.clear();
}

void LoopOfferProgress::Reset(int configServerIndexSeason) {
    seasonId = configServerIndexSeason;
    // Reads `hasBuyBundle1` before it is cleared below. A bought week takes 3 to 4 and leaves 4 at
    // 4; an unbought one gives 0.
    weekBuy = hasBuyBundle1 ? std::min(weekBuy + 1, maxWeekBuy) : 0;
    hasBuyBundle1 = false;
    hasBuyBundle2 = false;
    timeBuyBundle1 = 0;
}

} // namespace ostrabay
