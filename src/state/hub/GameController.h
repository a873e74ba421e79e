// The meta-game hub: holds the feature controllers of the meta game against the save and runs the day, week and
// month rollover. The game manager makes a new one at start-up and after a cloud copy is adopted; reach the current
// one through the game manager each time rather than keeping it.
#pragma once

#include "data/ids/AdsType.h"
#include "data/ids/BattlePassType.h"
#include "data/ids/CommanderID.h"
#include "data/ids/EventConfigType.h"
#include "data/ids/ModeID.h"
#include "data/ids/WindowID.h"
#include "engine/core/Cancel.h"
#include "engine/core/Object.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "state/clock/DateTime.h"
#include "state/energy/BuyEnergyController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ostrabay {

class AdsController;
class BaseEventController;
class DungeonController;
class EventNewbieController;
class TowerController;
class BattlePassController;
class GamePassController;
class IAPPassController;
class LoopOfferController;
class RoguelikeController;
class ShopController;
struct BaseItem;
class AllQuestController;
class CommanderController;
class SkillTreeController;
class CampaignController;
class ItemSelectController;
class GameConfig;
class Inventory;
class TimeManager;

class GameController : public Object {
public:
    // The config outlives every hub; the clock is held by Ref.
    GameController(const GameConfig& config, TimeManager& time);
    ~GameController() override;

    void Init();
    // The rollover: at most one day, week and month each, however long the game was away; nothing until the clock
    // is synced. Schedules the next one for just after midnight.
    void Refresh();
    void NewDay();
    void NewWeek();
    void NewMonth();
    // Waits until two seconds after the end of the day, in game time, then refreshes. Each call replaces the last.
    Task<> DelayRefresh();
    // Ends the pending wait, for a hub that is being replaced.
    void CancelDelayRefresh() { _ctsDelayRefresh.Cancel(); }

    // The gate of that placement, made on first request.
    AdsController& GetAds(AdsType adsType);
    // The campaign model of this hub's progress, made on first request.
    CampaignController& Campaign();
    // The quest hub of this hub's progress, made and loaded on first request.
    AllQuestController& Quest();
    // The choice box of that id, made on first request.
    ItemSelectController& GetItemSelect(int id);
    // The shop, made with the hub and set up by `Init`.
    ShopController& Shop() { return *_shop; }
    // The level track of that pass, made on first request.
    GamePassController& GetBattlePass(BattlePassType battlePassType);
    // The hero event's level pass, made on first request.
    IAPPassController& GetIAPPass(IAPPassType iapPassType);
    BattlePassController& BattlePass() { return *_battlePass; }
    LoopOfferController& LoopOffer() { return *_loopOffer; }
    // The tower, made with the hub and set up by `Init`.
    TowerController& Tower() { return *_tower; }
    // The newbie event, made with the hub and set up by `Init`.
    EventNewbieController& EventNewbie() { return *_eventNewbie; }
    // The dungeon of that kind, made on first request.
    DungeonController& GetDungeon(DungeonType dungeonType);
    // The calendar-driven event of that kind, or null when none is registered.
    BaseEventController* GetEvent(EventConfigType eventType) const;
    template <class T>
    T* Event() const {
        for (const auto& event : _events)
            if (T* typed = dynamic_cast<T*>(event.get()))
                return typed;
        return nullptr;
    }
    // Seconds left of the event that `window` shows, while its feature is unlocked; 0 otherwise.
    float GetTimeRemainEvent(WindowID window) const;
    // The roguelike mode's home side, made with the hub and set up by `Init`.
    RoguelikeController& Roguelike() { return *_roguelike; }
    // A granted pass-point item: its id names the pass, its amount is the exp.
    void OnEarnBattlePass(const BaseItem& reward);

    // The view-model of that commander, bound on first request and kept.
    CommanderController& GetCommander(CommanderID commanderID);
    // The view-model of that formation team's commander; null for a team that is not owned.
    CommanderController* GetCommander(int teamId);
    // The battle lineup's commanders, in lineup order.
    std::vector<CommanderController*> GetCommandersDeploy();
    // The first commander of that class in enumeration order; null when there is none.
    CommanderController* GetFirstCommander(DefenderClassID classID);
    // The skill tree of that class, made on first request.
    SkillTreeController& GetSkillTree(DefenderClassID classID);
    // The lineup's power; each change is reported to analytics.
    float GetTeamPower();
    // The red-dot questions; each stops at the first hit.
    bool AnyCommanderCanLevelUp();
    bool AnyCommanderCanEquipGear();
    bool AnyNewCommander();
    bool CanShowNoticeSkillTree();

    BuyEnergyController BuyEnergy;
    DateTime TimeStartSeason;
    // Whole seconds since `TimeStartSeason`.
    int64_t GetTimeSeason() const;

private:
    static void GrantFirstRunGift(Inventory& inventory);
    // The shop reads the registry that the save is bound to; a hub made without one has no shop to run.
    static bool HasShop();

    const GameConfig* _config;
    Ref<TimeManager> _time;
    CancelSource _ctsDelayRefresh;
    OrderedMap<AdsType, std::unique_ptr<AdsController>> _ads;
    std::unique_ptr<CampaignController> _campaign;
    std::unique_ptr<AllQuestController> _quest;
    OrderedMap<int, std::unique_ptr<ItemSelectController>> _itemSelect;
    std::unique_ptr<ShopController> _shop;
    OrderedMap<BattlePassType, std::unique_ptr<GamePassController>> _battlePasses;
    OrderedMap<IAPPassType, std::unique_ptr<IAPPassController>> _iapPasses;
    std::unique_ptr<BattlePassController> _battlePass;
    std::unique_ptr<LoopOfferController> _loopOffer;
    std::vector<std::unique_ptr<BaseEventController>> _events;
    std::unique_ptr<RoguelikeController> _roguelike;
    std::unique_ptr<TowerController> _tower;
    std::unique_ptr<EventNewbieController> _eventNewbie;
    OrderedMap<DungeonType, std::unique_ptr<DungeonController>> _dungeons;
    OrderedMap<DefenderClassID, std::unique_ptr<SkillTreeController>> _skillTreeClass;
    float _totalTeamPowerOld = 0;
};

} // namespace ostrabay
