#include "state/hub/GameController.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/services/AdsConfigAsset.h"
#include "foundation/events/EventDispatcher.h"
#include "home/autoshow/AutoShowPopupController.h"
#include "home/campaign/CampaignController.h"
#include "home/quests/AllQuestController.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticName.h"
#include "services/analytics/FirebaseService.h"
#include "state/clock/TimeManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/ItemSelectController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <string>

namespace ostrabay {
namespace {

// After midnight, so that the day's end has surely passed on the clock.
constexpr double RefreshMarginSeconds = 2;

void ResetGates(OrderedMap<AdsType, std::unique_ptr<AdsController>>& gates, TimeRemainType period) {
    for (auto& [type, gate] : gates)
        if (gate->Config() && gate->Config()->timeRemainType == period)
            gate->Reset();
}

} // namespace

GameController::GameController(const GameConfig& config, TimeManager& time) : _config(&config), _time(&time) {}

GameController::~GameController() {
    _ctsDelayRefresh.Cancel();
}

void GameController::Init() {
    TimeStartSeason = _time->Now();
    ProgressData* data = Progress::data();
    if (!data)
        return;
    for (const AdsConfig& row : _config->Ads().configs) {
        if (_ads.contains(row.adsType))
            continue;
        auto gate = std::make_unique<AdsController>();
        gate->Init(&row, data->GetAds(row.adsType));
        _ads.try_emplace(row.adsType, std::move(gate));
    }
    Quest();
    BuyEnergy.Init();
    Campaign();
    Quest().TriggerHeroReachLevel();
    GrantFirstRunGift(data->inventory());
}

// Once per save: a new player starts with a few revives and blueprints.
void GameController::GrantFirstRunGift(Inventory& inventory) {
    if (inventory.FirstRewardRevive())
        return;
    inventory.SetFirstRewardRevive(true);
    GameUtils::EarnData(BaseItem(RewardID::Revive, 3), std::string(AnalyticConstant::FirstRewardRevive), false);
    GameUtils::EarnData(BaseItem(RewardID::Blueprints, 2, 0), std::string(AnalyticConstant::FirstRewardBlueprints),
                        false);
    Progress::OnDataChanged(EventID::None);
}

ItemSelectController& GameController::GetItemSelect(int id) {
    if (std::unique_ptr<ItemSelectController>* box = _itemSelect.Find(id))
        return **box;
    return *_itemSelect.try_emplace(id, std::make_unique<ItemSelectController>(id)).first->second;
}

AdsController& GameController::GetAds(AdsType adsType) {
    if (std::unique_ptr<AdsController>* gate = _ads.Find(adsType))
        return **gate;
    auto gate = std::make_unique<AdsController>();
    const AdsConfig* row = nullptr;
    for (const AdsConfig& candidate : _config->Ads().configs)
        if (candidate.adsType == adsType) {
            row = &candidate;
            break;
        }
    gate->Init(row, Progress::data()->GetAds(adsType));
    return *_ads.try_emplace(adsType, std::move(gate)).first->second;
}

CampaignController& GameController::Campaign() {
    if (!_campaign) {
        _campaign = std::make_unique<CampaignController>(*_config, *Progress::data());
        _campaign->Init();
    }
    return *_campaign;
}

AllQuestController& GameController::Quest() {
    if (!_quest) {
        _quest = std::make_unique<AllQuestController>(*_config, *Progress::data());
        _quest->Init();
    }
    return *_quest;
}

int64_t GameController::GetTimeSeason() const {
    return (_time->Now().ticks - TimeStartSeason.ticks) / DateTime::TicksPerSecond;
}

void GameController::Refresh() {
    ProgressData* data = Progress::data();
    if (!data)
        return;
    // Without a synced clock nothing rolls; a sync is started when the device is online, and refreshes once done.
    if (!_time->IsSyncedTimeWithServer()) {
        GameUtils::IsSyncTime(false);
        return;
    }
    const int64_t now = _time->NowInSeconds();
    bool rolled = false;
    if (data->timeRefreshNewDay < now) {
        data->timeRefreshNewDay = _time->EndTimeOfDaySeconds();
        NewDay();
        EventDispatcher::PostEvent(EventID::NewDay);
        rolled = true;
    }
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
    DelayRefresh();
    if (rolled)
        Progress::OnDataChanged(EventID::None);
}

void GameController::NewDay() {
    ProgressData& data = *Progress::data();
    data.dailyLogin.NewDay();
    data.GetProgress(ProcessType::DailyQuest).Reset();
    Quest().NewDay();
    BuyEnergy.NewDay();
    data.idleReward.countQuickClaim = 0;
    AutoShowPopupController::NewDay();
    ResetGates(_ads, TimeRemainType::Day);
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
    Progress::OnDataChanged(EventID::None);
}

void GameController::NewMonth() {
    ResetGates(_ads, TimeRemainType::Month);
}

// The wait is always scheduled: in the day's last second it runs to just after midnight as well.
Task<> GameController::DelayRefresh() {
    _ctsDelayRefresh.Renew();
    const int64_t remain = _time->TimeRemainOfDaySeconds();
    if (remain < 0 || remain > Constant::TimeOfDay)
        co_return;
    if (!co_await Delay(static_cast<double>(remain) + RefreshMarginSeconds, _ctsDelayRefresh.token()).Finished())
        co_return;
    Refresh();
}

} // namespace ostrabay
