// The player's whole progress: one record per feature, written as one JSON document under the fields' own names.
#pragma once

#include "data/ids/AdsType.h"
#include "data/ids/BattlePassType.h"
#include "data/ids/ProcessType.h"
#include "engine/core/Fields.h"
#include "foundation/events/EventID.h"
#include "state/progress/AccountProgress.h"
#include "state/progress/AnalyticProgress.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Formation.h"
#include "state/progress/GachaProgress.h"
#include "state/progress/HomeProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/MapProgress.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/PassProgress.h"
#include "state/progress/ProcessProgress.h"
#include "state/progress/SettingProgress.h"
#include "state/progress/ShopProgress.h"
#include "state/progress/TutorialProgress.h"
#include "state/progress/UserData.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace ostrabay {

class ProgressData {
public:
    // Completes a new or freshly read progress: tables, presets, chapters, first-run settings, and values that a
    // damaged save holds out of range set back to their defaults, logged.
    void RuntimeSetup(const DeviceInfo& device = DeviceInfo::Current());
    // Brings the saved play time up to now; no save.
    void OnDataChanged();
    // Applies granted items to the records, saves once and posts `eventID`; returns those granted, in order. Gear of
    // an id that the tables lack is left out, logged.
    std::vector<BaseItem> OnEarn(const std::vector<BaseItem>& rewards, EventID eventID);

    Formation& formation() { return _formation; }
    Inventory& inventory() { return _inventory; }
    MapProgress& map() { return _map; }
    ShopProgress& shop() { return _shop; }
    SettingProgress& setting() { return _setting; }
    TutorialProgress& Tutorial() { return _tutorial; }
    RoguelikeProgress& Roguelike() { return _roguelike; }
    float totalPlayTime() const { return _totalPlayTime; }

    ProcessProgress& GetProgress(ProcessType processType);
    ValueUserData& GetAds(AdsType adsType);
    IAPPassUserData& GetIAPPass(IAPPassType iapPassType);

    QuestProgress quest;
    GachaProgress gacha;
    DailyLoginProgress dailyLogin;
    std::int64_t timeRefreshNewDay = 0;    // End of the current day, in seconds.
    std::int64_t timeRefreshNewWeekly = 0; // End of the current week.
    std::deque<ProcessProgress> process;
    AccountProgress account;
    BattlePassProgress battlePass;
    std::deque<ValueUserData> ads; // One counter per ad kind.
    EventNewbieProgress eventNewbie;
    EventHeroProgress eventHero;
    IdleRewardProgress idleReward;
    std::int64_t timeChestNextDay = 0; // Seconds added to the game clock; only the developer tools raise it.
    AnalyticProgress analytic;
    SkillTreeProgress skillTree;
    DungeonProgress dungeon;
    TowerProgress tower;
    ItemSelectProgress itemSelect;
    std::int64_t timeRefreshNewMonth = 0;
    ActiveRewardProgress activeReward;
    BossRaidProgress bossRaid;
    HalloweenProgress halloween;
    RollingProgress rolling;
    LoopOfferProgress loopOffer;
    ValueUserDataDic autoShowPopupNew;
    EventStaminaProgress eventStamina;
    MailProgress mail;
    IAPPassUserDataDic iapPass;
    EventHeroProgress eventHero2;
    ChristmasProgress christmas;

private:
    Formation _formation;
    Inventory _inventory;
    MapProgress _map;
    ShopProgress _shop;
    SettingProgress _setting;
    TutorialProgress _tutorial;
    RoguelikeProgress _roguelike;
    float _totalPlayTime = 0;        // Seconds of unscaled time.
    float _totalPlayTimeAtStart = 0; // Not saved: the play time when this run's progress was set up.
    float _timeAtStart = 0;          // Not saved: the unscaled time of that moment.

    FIELDS(ProgressData, _formation, _inventory, _map, _shop, _setting, quest, gacha, dailyLogin,
           WITHIN(timeRefreshNewDay, 0, NoLimit), WITHIN(timeRefreshNewWeekly, 0, NoLimit), process, account,
           battlePass, ads, _tutorial, _roguelike, eventNewbie, eventHero, idleReward,
           WITHIN(timeChestNextDay, 0, NoLimit), analytic, skillTree, dungeon, tower, itemSelect,
           WITHIN(timeRefreshNewMonth, 0, NoLimit), activeReward, bossRaid, halloween, rolling, loopOffer,
           autoShowPopupNew, eventStamina, mail, iapPass, eventHero2, christmas, WITHIN(_totalPlayTime, 0, NoLimit))
};

} // namespace ostrabay
