/*
 * Owns the controllers of the game's features and moves them on when a day, week or month ends.
 * The constructor only creates objects; `Init` then connects them to the save and does nothing
 * more than note the time when there is none. Other controllers are made at the first request for
 * their key and kept in maps. `Refresh` drives the periods: it compares the ends stored in the
 * save with the clock, runs `NewDay`, `NewWeek` or `NewMonth` as needed, and leaves `DelayRefresh`
 * waiting to call it again after midnight.
 */
#include "state/hub/GameController.h"

#include "commanders/commander/CommanderController.h"
#include "commanders/gear/GearController.h"
#include "commanders/skilltree/SkillTreeController.h"
#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/GameConfig.h"
#include "data/services/AdsConfigAsset.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "events/calendar/BaseEventController.h"
#include "events/calendar/ServerManager.h"
#include "events/dungeon/DungeonController.h"
#include "events/newbie/EventNewbieController.h"
#include "events/tower/TowerController.h"
#include "foundation/events/EventDispatcher.h"
#include "home/autoshow/AutoShowPopupController.h"
#include "home/campaign/CampaignController.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "roguelike/menu/RoguelikeController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticName.h"
#include "services/analytics/FirebaseService.h"
#include "shop/controller/ShopController.h"
#include "shop/loop/LoopOfferController.h"
#include "shop/passes/BattlePassController.h"
#include "shop/passes/GamePassController.h"
#include "shop/passes/IAPPassController.h"
#include "state/clock/TimeManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/ItemSelectController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <algorithm>
#include <string>

namespace ostrabay {
namespace {

// After midnight, so that the day's end has surely passed on the clock.
constexpr double RefreshMarginSeconds = 2;

void ResetGates(OrderedMap<AdsType, std::unique_ptr<AdsController>>& gates, TimeRemainType period) {
    // `GetAds` also makes gates for types without a row in the config, so a gate may have none to
    // compare.
    for (auto& [type, gate] : gates)
        if (gate->Config() && gate->Config()->timeRemainType == period)
            gate->Reset();
}

} // namespace

// The config and the clock are kept as plain pointers and must outlive the controller.
GameController::GameController(const GameConfig& config, TimeManager& time)
    : _config(&config), _time(&time), _shop(std::make_unique<ShopController>()),
      _battlePass(std::make_unique<BattlePassController>()), _loopOffer(std::make_unique<LoopOfferController>()),
      _events(EventControllers::MakeAll()), _roguelike(std::make_unique<RoguelikeController>()),
      _tower(std::make_unique<TowerController>()), _eventNewbie(std::make_unique<EventNewbieController>()) {}

// A waiting `DelayRefresh` would otherwise resume and call `Refresh` on a controller that no
// longer exists.
GameController::~GameController() {
    _ctsDelayRefresh.Cancel();
}

void GameController::Init() {
    // Noted before the save is looked at, so `GetTimeSeason` has its start even without one.
    TimeStartSeason = _time->Now();
    ProgressData* data = Progress::data();
    if (!data)
        return;
    for (const AdsConfig& row : _config->Ads().configs) {
        // The first row of a type wins and later duplicates are skipped, which matches the search
        // in `GetAds`.
        if (_ads.contains(row.adsType))
            continue;
        auto gate = std::make_unique<AdsController>();
        gate->Init(&row, row.adsType);
        _ads.try_emplace(row.adsType, std::move(gate));
    }
    // Called for its effect: the first request builds and initialises the quests. `Campaign` below
    // works the same way.
    Quest();
    BuyEnergy.Init();
    Campaign();
    if (HasShop()) {
        _shop->Init();
        _battlePass->SetData();
        _loopOffer->Initialize();
        for (const auto& event : _events)
            event->Initialize();
        _roguelike->Initialize();
        _tower->Initialize();
        _eventNewbie->Initialize();
        // Requesting each type once builds all the dungeons now rather than at their first use.
        for (const DungeonType type : EnumValues<DungeonType>())
            GetDungeon(type);
    }
    Quest().TriggerHeroReachLevel();
    GrantFirstRunGift(data->inventory());
}

// Tells whether a config is loaded, not whether `_shop` exists, since the constructor makes that
// in any case.
bool GameController::HasShop() {
    return Progress::config() != nullptr;
}

// Once per save: a new player starts with a few revives and blueprints.
void GameController::GrantFirstRunGift(Inventory& inventory) {
    if (inventory.FirstRewardRevive())
        return;
    // The flag is set before the items are given, so that if giving them leads back here, the gift
    // counts as taken.
    inventory.SetFirstRewardRevive(true);
    GameUtils::EarnData(BaseItem(RewardID::Revive, 3), std::string(AnalyticConstant::FirstRewardRevive), false);
    GameUtils::EarnData(BaseItem(RewardID::Blueprints, 2, 0), std::string(AnalyticConstant::FirstRewardBlueprints),
                        false);
    Progress::OnDataChanged(EventID::None);
}

// Makes the box at the first request for an id. The map holds owning pointers, so the returned
// reference stays good while more boxes are added.
ItemSelectController& GameController::GetItemSelect(int id) {
    if (std::unique_ptr<ItemSelectController>* box = _itemSelect.Find(id))
        return **box;
    return *_itemSelect.try_emplace(id, std::make_unique<ItemSelectController>(id)).first->second;
}

GamePassController& GameController::GetBattlePass(BattlePassType battlePassType) {
    if (std::unique_ptr<GamePassController>* pass = _battlePasses.Find(battlePassType))
        return **pass;
    auto pass = std::make_unique<GamePassController>();
    // The pass gets its data before it enters the map, so a later lookup does not find one without
    // it.
    pass->SetData(battlePassType);
    return *_battlePasses.try_emplace(battlePassType, std::move(pass)).first->second;
}

IAPPassController& GameController::GetIAPPass(IAPPassType iapPassType) {
    if (std::unique_ptr<IAPPassController>* pass = _iapPasses.Find(iapPassType))
        return **pass;
    return *_iapPasses.try_emplace(iapPassType, std::make_unique<IAPPassController>(iapPassType)).first->second;
}

void GameController::OnEarnBattlePass(const BaseItem& reward) {
    const auto type = static_cast<BattlePassType>(reward.Id);
    // `GetBattlePass` builds a pass for whatever type it is asked for, so an id outside the enum
    // has to stop here.
    if (!IsDeclared(type)) {
        Log::Error("[OnEarnBattlePass] no pass {0}", reward.Id);
        return;
    }
    GetBattlePass(type).AddExp(reward.Amount);
}

DungeonController& GameController::GetDungeon(DungeonType dungeonType) {
    if (std::unique_ptr<DungeonController>* dungeon = _dungeons.Find(dungeonType))
        return **dungeon;
    auto dungeon = std::make_unique<DungeonController>(dungeonType);
    // The dungeon is not in the map yet, so its `Initialize` must not ask for the same type
    // through `GetDungeon`: that would build another one, without end.
    dungeon->Initialize();
    return *_dungeons.try_emplace(dungeonType, std::move(dungeon)).first->second;
}

// The pointer belongs to `_events`, and null means that no event has this type.
BaseEventController* GameController::GetEvent(EventConfigType eventType) const {
    for (const auto& event : _events)
        if (event->EventType() == eventType)
            return event.get();
    return nullptr;
}

float GameController::GetTimeRemainEvent(WindowID window) const {
    // The newbie event is held apart from `_events` and needs its own case. While its feature is
    // locked the answer is 0, the same as for a window without an event.
    if (window == WindowID::EventNewbie)
        return FeaturedTypeExtension::IsUnlockFeature(FeatureType::EventNewbie, false)
                   ? static_cast<float>(_eventNewbie->GetTimeRemain())
                   : 0;
    for (const auto& event : _events)
        if (event->Window() == window)
            return event->TimeRemainForPopup();
    return 0;
}

AdsController& GameController::GetAds(AdsType adsType) {
    if (std::unique_ptr<AdsController>* gate = _ads.Find(adsType))
        return **gate;
    auto gate = std::make_unique<AdsController>();
    // Stays null when the config has no row for the type. The gate is still made and stored, so
    // callers always get one.
    const AdsConfig* row = nullptr;
    for (const AdsConfig& candidate : _config->Ads().configs)
        if (candidate.adsType == adsType) {
            row = &candidate;
            break;
        }
    gate->Init(row, adsType);
    return *_ads.try_emplace(adsType, std::move(gate)).first->second;
}

CampaignController& GameController::Campaign() {
    if (!_campaign) {
        // Stored before `Init` runs, so a request for the campaign from within `Init` gets this
        // object instead of building a second. `Quest` keeps the same order.
        _campaign = std::make_unique<CampaignController>(*_config);
        _campaign->Init();
    }
    return *_campaign;
}

AllQuestController& GameController::Quest() {
    if (!_quest) {
        _quest = std::make_unique<AllQuestController>(*_config);
        _quest->Init();
    }
    return *_quest;
}

CommanderController& GameController::GetCommander(CommanderID commanderID) {
    return Shortcut::Gear().GetCommander(commanderID);
}

CommanderController* GameController::GetCommander(int teamId) {
    // Without a save, or with an id that no team has, the result is null rather than a new
    // commander.
    const ProgressTeam* team = Progress::data() ? Progress::data()->formation().GetTeam(teamId) : nullptr;
    return team ? &GetCommander(team->commanderID()) : nullptr;
}

std::vector<CommanderController*> GameController::GetCommandersDeploy() {
    std::vector<CommanderController*> deployed;
    if (ProgressData* data = Progress::data())
        for (const int teamId : data->formation().RecentPlayTeams())
            if (CommanderController* commander = GetCommander(teamId))
                deployed.push_back(commander);
    return deployed;
}

// Goes through the values of the enum, not through the player's teams, so the commander found need
// not be one in use. Null when no commander has the class.
CommanderController* GameController::GetFirstCommander(DefenderClassID classID) {
    for (const CommanderID commander : EnumValues<CommanderID>())
        if (CommanderExts::ToClassID(commander) == classID)
            return &GetCommander(commander);
    return nullptr;
}

SkillTreeController& GameController::GetSkillTree(DefenderClassID classID) {
    if (std::unique_ptr<SkillTreeController>* tree = _skillTreeClass.Find(classID))
        return **tree;
    return *_skillTreeClass.try_emplace(classID, std::make_unique<SkillTreeController>(classID)).first->second;
}

// Not a plain getter: it remembers the last sum and reports a changed one to analytics. Powers of
// 1200, 1200 and 1250 on three calls leave the second without a report.
float GameController::GetTeamPower() {
    float power = 0;
    for (const CommanderController* commander : GetCommandersDeploy())
        power += commander->GetPower();
    // An exact comparison is enough here, as the same powers added in the same order give the same
    // sum.
    if (power != _totalTeamPowerOld) {
        if (FirebaseService* firebase = Shortcut::Firebase())
            firebase->power(Format("{0}", power));
        // Updated even when there is no Firebase service, so a change missed then is not reported
        // afterwards.
        _totalTeamPowerOld = power;
    }
    return power;
}

bool GameController::AnyCommanderCanLevelUp() {
    ProgressData* data = Progress::data();
    // Looks at every team in the save, deployed or not, and answers false without a save.
    return data && std::ranges::any_of(data->formation().teams(), [this](const ProgressTeam& team) {
               return GetCommander(team.commanderID()).CanShowNotiUpgrade();
           });
}

bool GameController::AnyCommanderCanEquipGear() {
    ProgressData* data = Progress::data();
    return data && std::ranges::any_of(data->formation().teams(), [this](const ProgressTeam& team) {
               return GetCommander(team.commanderID()).CanEquipGear();
           });
}

// Unlike the two checks above, this one covers only the commanders of the recently played teams.
bool GameController::AnyNewCommander() {
    return std::ranges::any_of(GetCommandersDeploy(),
                               [](const CommanderController* commander) { return commander->IsNewCommander(); });
}

bool GameController::CanShowNoticeSkillTree() {
    // Stops at the first class with a notice. `GetSkillTree` builds the trees still missing on the
    // way, so the first call may do more work than later ones.
    return std::ranges::any_of(EnumValues<DefenderClassID>(),
                               [this](DefenderClassID classID) { return GetSkillTree(classID).CanShowNotiUpgrade(); });
}

int64_t GameController::GetTimeSeason() const {
    // Division of whole numbers drops the fraction: 2.9 seconds count as 2.
    return (_time->Now().ticks - TimeStartSeason.ticks) / DateTime::TicksPerSecond;
}

// Rolls every period whose stored end has passed and then schedules the next look. After three
// days away `NewDay` runs once, not three times, because the stored end moves straight to that of
// the current day.
void GameController::Refresh() {
    ProgressData* data = Progress::data();
    if (!data)
        return;
    // Without a synced clock nothing rolls; a sync is started when the device is online, and refreshes once done.
    if (!_time->IsSyncedTimeWithServer()) {
        GameUtils::IsSyncTime(false);
        return;
    }
    // Read once, so that the day, the week and the month are judged by the same moment.
    const int64_t now = _time->NowInSeconds();
    bool rolled = false;
    // The comparison is strict: with an end of 1000, nothing rolls at 1000 and the day rolls at
    // 1001. An end still at 0 counts as passed, so the day rolls at the first refresh.
    if (data->timeRefreshNewDay < now) {
        // The new end is stored before `NewDay` and its event run, so a `Refresh` called by one of
        // their listeners does not roll the day again.
        data->timeRefreshNewDay = _time->EndTimeOfDaySeconds();
        NewDay();
        EventDispatcher::PostEvent(EventID::NewDay);
        rolled = true;
    }
    // Unlike the day, a week without an end is first given one and then waits for it, so nothing
    // rolls at the first refresh. The month does likewise.
    if (data->timeRefreshNewWeekly <= 0)
        data->timeRefreshNewWeekly = _time->GetEndTimeOfWeekSeconds();
    if (data->timeRefreshNewWeekly < now) {
        data->timeRefreshNewWeekly = _time->GetEndTimeOfWeekSeconds();
        NewWeek();
        EventDispatcher::PostEvent(EventID::NewWeek);
        rolled = true;
    }
    if (data->timeRefreshNewMonth <= 0)
        data->timeRefreshNewMonth = _time->EndTimeDayOfMonthSeconds();
    if (data->timeRefreshNewMonth < now) {
        data->timeRefreshNewMonth = _time->EndTimeDayOfMonthSeconds();
        NewMonth();
        EventDispatcher::PostEvent(EventID::NewMonth);
        rolled = true;
    }
    // Not awaited, so the wait goes on by itself. It is scheduled even when nothing rolled, since
    // the next midnight has to be caught either way.
    DelayRefresh();
    // This also covers the month, whose own method sends no such notice.
    if (rolled)
        Progress::OnDataChanged(EventID::None);
}

void GameController::NewDay() {
    // Needs a loaded save, as do `NewWeek` and `NewMonth`' callers; `Refresh` has checked for one
    // before it gets here.
    ProgressData& data = *Progress::data();
    // Every event then reads its season as it stands today.
    Shared<ServerManager>().InitAllEvent(_time->NowInSeconds());
    data.dailyLogin.NewDay();
    // The stored progress is emptied first, so the quest controller begins its day on a clean
    // record. `NewWeek` keeps the same order.
    data.GetProgress(ProcessType::DailyQuest).Reset();
    Quest().NewDay();
    BuyEnergy.NewDay();
    data.idleReward.countQuickClaim = 0;
    AutoShowPopupController::NewDay();
    // Only gates whose row names the day are reset; the others wait for `NewWeek` or `NewMonth`.
    ResetGates(_ads, TimeRemainType::Day);
    if (HasShop()) {
        _shop->NewDay();
        for (const auto& event : _events)
            event->NewDay();
        _roguelike->NewDay();
        _tower->NewDay();
        _eventNewbie->CheckAndRefreshNewDay();
        for (const DungeonType type : EnumValues<DungeonType>())
            GetDungeon(type).NewDay();
    }
    // Counts the rolls, not the calendar: a player who returns after three days adds 1.
    ++data.analytic.dayPlaying;
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->SetUserProperty("day_playing", std::to_string(data.analytic.dayPlaying));
    Progress::OnDataChanged(EventID::None);
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void GameController::NewWeek() {
    ResetGates(_ads, TimeRemainType::Week);
    Progress::data()->GetProgress(ProcessType::WeeklyQuest).Reset();
    Quest().NewWeek();
    if (HasShop()) {
        _shop->NewWeek();
        for (const auto& event : _events)
            event->NewWeek();
        _roguelike->NewWeekly();
        _tower->NewWeekly();
    }
    Progress::OnDataChanged(EventID::None);
}

// Changes no saved progress directly and sends no notice; the one at the end of `Refresh` follows
// it.
void GameController::NewMonth() {
    ResetGates(_ads, TimeRemainType::Month);
    if (HasShop())
        _shop->NewMonth();
}

// The wait is always scheduled: in the day's last second it runs to just after midnight as well.
Task<> GameController::DelayRefresh() {
    // Renewed before the token is taken, so the wait below hangs on the newest source, the one
    // that the destructor cancels.
    _ctsDelayRefresh.Renew();
    const int64_t remain = _time->TimeRemainOfDaySeconds();
    // 0 is within range, so the last second of the day still gets its wait. A count that is
    // negative or longer than a day schedules nothing.
    if (remain < 0 || remain > Constant::TimeOfDay)
        co_return;
    // With 10 seconds left the wait is 12 seconds. The margin matters because `Refresh` rolls only
    // once the end is strictly past. A cancelled wait returns here without touching the
    // controller.
    if (!co_await Delay(static_cast<double>(remain) + RefreshMarginSeconds, _ctsDelayRefresh.token()).Finished())
        co_return;
    // Closes the circle: `Refresh` schedules the next wait, so the days keep rolling while the
    // game stays open.
    Refresh();
}

} // namespace ostrabay
