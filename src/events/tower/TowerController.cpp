/*
 * Runs the tower's rules over the live save and config: what may be claimed, what is paid, and how
 * a battle starts and ends. Levels and milestone points are zero-based indices, and -1 as the last
 * cleared level means that nothing is cleared yet. Each claim checks its conditions, marks the
 * save, and then hands the rewards to `GameUtils::EarnData`, so a repeated call finds the mark and
 * pays nothing. `StartBattle` sends the player into a battle, and `RecordWin` or `RecordLoss`
 * writes its outcome. The shop controllers are created by `Initialize`, which has to run before
 * the shop getters can return anything.
 */
#include "events/tower/TowerController.h"

#include "battle/field/BattleInfo.h"
#include "data/config/GameConfig.h"
#include "data/modes/TowerConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "home/popups/RulePopups.h"
#include "home/quests/AllQuestController.h"
#include "services/analytics/AnalyticName.h"
#include "state/flow/BattleStage.h"
#include "state/flow/GameManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

#include <algorithm>
#include <string>

namespace ostrabay {
namespace {

constexpr std::string_view ClearWaveToClaim = "ui/clear_wave_to_claim";
constexpr std::string_view RewardInTomorrow = "ui/reward_in_tomorrow";
constexpr std::string_view DailyRewardTitle = "ui/daily_reward";
constexpr std::string_view DailyRewardDesc = "ui/daily_reward_desc";

// -1 / 5 is 0: before any clear the tier is the first.
int TierOf(int clearedIndex) {
    // Cleared indices 0 to 4 give tier 0, 5 to 9 give tier 1.
    return clearedIndex / TowerController::LevelsInBlock;
}

} // namespace

void TowerController::Initialize() {
    for (const DailyShopItemConfig& config : Config().towerShops) {
        const int id = config.id;
        // An id that already has a controller keeps it, so a second call adds only new shops and
        // pointers handed out earlier stay valid.
        if (_shopItems.Find(id))
            continue;
        auto item = std::make_unique<DailyShopController>();
        // The callbacks capture the id, not `config`: they look up the save record and the config
        // entry anew at each call, so no reference to either is held between calls.
        item->Init(
            id, [id]() -> DailyShopProgress& { return Progress::data()->tower.GetDailyShop(id); },
            [id]() -> const DailyShopItemConfig& { return Progress::config()->Tower().GetTowerShops(id); },
            std::string(AnalyticConstant::TowerShop), AdsType::TowerShop);
        _shopItems.try_emplace(id, std::move(item));
    }
}

void TowerController::NewDay() {
    UserData().NewDay();
}

void TowerController::NewWeekly() {
    for (auto& [id, item] : _shopItems)
        item->Reset();
}

TowerProgress& TowerController::UserData() const {
    return Progress::data()->tower;
}

const TowerConfigAsset& TowerController::Config() const {
    return Progress::config()->Tower();
}

std::optional<ProcessConfig> TowerController::GetReward(int id) const {
    return Config().GetAndCalculatorReward(id);
}

float TowerController::GetFillAmount(int id) const {
    const std::optional<ProcessConfig> milestone = GetReward(id);
    if (!milestone)
        return 0;
    // This is -1 before the first clear; the clamp below turns the negative result into 0.
    const float cleared = static_cast<float>(UserData().lastLevelIndexCleared());
    float from = 0;
    if (id > 0)
        if (const std::optional<ProcessConfig> before = GetReward(id - 1))
            from = static_cast<float>(before->point);
    // With points 4 and 9 for milestones 0 and 1, a last cleared index of 6 fills milestone 1 to
    // (6 - 4) / 5 = 0.4.
    const float span = static_cast<float>(milestone->point) - from;
    // Two milestones at the same or a falling point leave no span to divide by, so the bar is
    // either full or empty.
    if (span <= 0)
        return cleared >= static_cast<float>(milestone->point) ? 1.f : 0.f;
    return std::clamp((cleared - from) / span, 0.f, 1.f);
}

std::vector<BaseItem> TowerController::GetWinReward(int level) const {
    const TowerConfigAsset& config = Config();
    // `level` is zero-based. The tower coin entry comes from the config as a whole item, while the
    // other two are amounts wrapped here.
    return {BaseItem(RewardID::Coin, config.GetWinCoinReward(level)),
            BaseItem(RewardID::ExpCommander, config.GetWinExpHeroReward(level)), config.GetWinTowerCoinReward(level)};
}

bool TowerController::IsClaimed(int id) const {
    // The claim mark is a counter that `ClaimReward` raises; above 0 counts as claimed.
    return UserData().rewards.GetItems(id).value > 0;
}

bool TowerController::CanClaim(int id) const {
    const std::optional<ProcessConfig> milestone = GetReward(id);
    return milestone && UserData().lastLevelIndexCleared() >= milestone->point;
}

void TowerController::ClaimReward(int id) {
    if (IsClaimed(id) || !CanClaim(id))
        return;
    // The checks above make the dereference below valid, since `CanClaim` is true only when the
    // milestone exists. The mark goes up before the grant, so code run by the grant already sees
    // the milestone as claimed.
    ++UserData().rewards.GetItems(id).value;
    GameUtils::EarnData(GetReward(id)->rewards, std::string(AnalyticConstant::tower_reward), true);
}

bool TowerController::CanShowNoticeReward() const {
    // Ids are walked down from the block of the highest cleared level, which relies on one
    // milestone per five levels: a cleared index of 7 checks ids 1 and 0. Claimed milestones are
    // passed over, so an older unclaimed one is still found.
    for (int id = TierOf(UserData().lastLevelIndexCleared()); id >= 0; --id)
        if (CanClaim(id) && !IsClaimed(id))
            return true;
    return false;
}

std::vector<BaseItem> TowerController::GetDailyReward() const {
    const TowerConfigAsset& config = Config();
    const int tier = TierOf(UserData().lastLevelIndexCleared());
    return {BaseItem(RewardID::Coin, config.GetCoinReward(tier)),
            BaseItem(RewardID::Token, config.GetTokenReward(tier)),
            BaseItem(RewardID::TowerCoin, config.GetTowerCoinReward(tier))};
}

std::vector<BaseItem> TowerController::ClaimDailyReward() {
    TowerProgress& record = UserData();
    // The same two conditions as in `CanShowNotiDailyReward`; keep them in step, or the notice
    // will promise a claim that is refused here.
    if (record.lastLevelIndexCleared() < 0) {
        Shared<UIServices>().ShowNotification(TermHelper::Translate(ClearWaveToClaim, {1}));
        return {};
    }
    if (record.isDailyClaimed) {
        GameUtils::ShowNotification(RewardInTomorrow);
        return {};
    }
    // Set before the grant, so anything the grant triggers already sees the day as claimed.
    // `GetDailyReward` looks only at the tier, so the flag doesn't change the amounts.
    record.isDailyClaimed = true;
    const std::vector<BaseItem> rewards = GetDailyReward();
    GameUtils::EarnData(rewards, std::string(AnalyticConstant::tower_daily_reward), false);
    // Already granted: the window only shows what the day paid.
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::RewardInfo, RewardInfoData{rewards,
                                                                   TermHelper::Translate(DailyRewardTitle),
                                                                   TermHelper::Translate(DailyRewardDesc),
                                                                   {}});
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (AllQuestController* quests = Shortcut::Quest())
        quests->Trigger(QuestType::ClaimRewardDailyTower, 1);
    // Comes after the flag, the grant and the quest step, so that whoever reacts to the change
    // sees all three.
    Progress::OnDataChanged();
    return rewards;
}

bool TowerController::CanShowNotiDailyReward() const {
    return UserData().lastLevelIndexCleared() >= 0 && !UserData().isDailyClaimed;
}

void TowerController::StartBattle() const {
    GameManager* game = GameManager::Ins();
    BattleStage* stage = game ? game->battleStage() : nullptr;
    ProgressData* data = Progress::data();
    // Everything needed is checked before anything is changed, so a failed start leaves the stage
    // as it was and counts no battle.
    if (!stage || !game->Config() || !data)
        return;
    const BattleInfo info = BattleInfo::CreateTowerBattle(game->Config()->Levels(), *data);
    // The stage receives the battle's description before the load is requested, and the same
    // description selects the mode whose start is counted.
    stage->SetBattleInfo(info);
    game->LoadBattleFromHome();
    data->analytic.GetBattleMode(info).StartMode();
}

std::vector<BaseItem> TowerController::RecordWin(int thLevel) {
    // Battle numbers start at 1 and ladder indices at 0, so winning battle 8 records and pays
    // index 7. The reward is taken from `played`, not from the current level, which the line below
    // may move.
    const int played = thLevel - 1;
    UserData().OnCurrentLevelWin(played);
    std::vector<BaseItem> rewards = GetWinReward(played);
    GameUtils::EarnData(rewards, std::string(AnalyticConstant::tower_reward), false);
    return rewards;
}

void TowerController::RecordLoss() {
    ++UserData().loseCount;
    Progress::OnDataChanged();
}

DailyShopController* TowerController::GetDailyShop(int id) const {
    // The map owns the controllers; callers get a plain pointer, or null for an unknown id.
    const std::unique_ptr<DailyShopController>* item = _shopItems.Find(id);
    return item ? item->get() : nullptr;
}

std::vector<DailyShopController*> TowerController::GetAllDailyShops() const {
    std::vector<DailyShopController*> items;
    for (const auto& [id, item] : _shopItems)
        items.push_back(item.get());
    return items;
}

} // namespace ostrabay
