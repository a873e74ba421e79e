// The tower: an endless ladder of single battles, a milestone every five levels, a daily reward that grows with the
// highest cleared level, and a shop renewed weekly. It reads the live save and config at each call; the hub makes it
// with itself.
#pragma once

#include "data/items/BaseItem.h"
#include "data/items/RewardConfig.h"
#include "engine/core/OrderedMap.h"
#include "shop/daily/DailyShopController.h"

#include <memory>
#include <vector>

namespace ostrabay {

class TowerProgress;
struct TowerConfigAsset;

class TowerController {
public:
    static constexpr int LevelsInBlock = 5;

    void Initialize();
    // Clears the day's claim of the daily reward. No save.
    void NewDay();
    // Renews the tower shop.
    void NewWeekly();

    TowerProgress& UserData() const;
    const TowerConfigAsset& Config() const;

    // The milestone of that id, authored or, past the list, made from the last six; none without milestones.
    std::optional<ProcessConfig> GetReward(int id) const;
    // Progress toward milestone `id` from the one before, within [0, 1].
    float GetFillAmount(int id) const;
    // What a win of level index `level` pays: coins, commander exp, tower coins.
    std::vector<BaseItem> GetWinReward(int level) const;
    bool IsClaimed(int id) const;
    bool CanClaim(int id) const;
    // Marks it claimed and grants it, once, when it is reached. Saves.
    void ClaimReward(int id);
    bool CanShowNoticeReward() const;
    // The daily reward at the tier of the highest cleared level.
    std::vector<BaseItem> GetDailyReward() const;
    // The day's claim: refused with a notice before the first clear or once claimed today; otherwise the flag and the
    // grant together, saved at once, so that nothing is lost whatever the player does next; the reward-info window
    // then shows them under the day's title. The rewards granted, or none.
    std::vector<BaseItem> ClaimDailyReward();
    bool CanShowNotiDailyReward() const;

    // Loads the battle of the next level from home, and counts its start.
    void StartBattle() const;

    // A won tower battle of that number: the ladder moves past it (never back) and its win reward is granted. The
    // rewards.
    std::vector<BaseItem> RecordWin(int thLevel);
    void RecordLoss();

    DailyShopController* GetDailyShop(int id) const;
    // In the order of the config.
    std::vector<DailyShopController*> GetAllDailyShops() const;

private:
    OrderedMap<int, std::unique_ptr<DailyShopController>> _shopItems;
};

} // namespace ostrabay
