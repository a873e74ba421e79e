/*
 * Puts each event's saved record back to its starting state under the given season id. The rolling
 * event also reaches into the inventory, while the others change only their own fields.
 */
#include "state/progress/EventProgress.h"

#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {

void EventHeroProgress::Reset(int indexSeason) {
    timeNewDay = 0;
    dailyLogin = 0;
    seasonId = indexSeason;
    bundles.clear();
}

void BossRaidProgress::Reset(int sId) {
    seasonId = sId;
    countSpinWheel = 0;
    spinPoint = 0;
    isSpinFree = false;
    bundles.clear();
}

void FestivalProgress::Reset(int sId) {
    seasonId = sId;
    countSpinWheel = 0;
    isSpinFree = false;
    bundles.clear();
    exchangeShop.clear();
    spinRewardItem.clear();
    timeNewDay = 0;
    isActiveBoostIAP = false;
}

void RollingProgress::Reset(int configServerIndexSeason) {
    indexClaimed = 0;
    seasonId = configServerIndexSeason;
    // The rolling item is held in the inventory, not in this record, so it needs its own reset.
    // Without loaded progress that step is skipped and the fields are still reset.
    if (ProgressData* data = Progress::data())
        data->inventory().ResetItem(RewardID::Rolling, 0);
    level = 0;
}

void EventStaminaProgress::Reset(int configServerIndexSeason) {
    seasonId = configServerIndexSeason;
    dailyLogin = {};
    dailyLoginAds = {};
}

} // namespace ostrabay
