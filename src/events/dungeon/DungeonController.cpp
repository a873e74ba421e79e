/*
 * Runs one type of dungeon: entry by key or by video, the start of its battles, its sweeps and its
 * record of wins and losses. Enter picks the video or the key path and passes on `start`, to be
 * run once entry is granted; StartBattle sets up the battle and loads it. RecordWin and RecordLoss
 * write down the result. The record lives in the shared progress data, not in the controller, so
 * that data must be loaded. Levels count from 0, but a `thLevel` counts from 1.
 */
#include "events/dungeon/DungeonController.h"

#include "battle/field/BattleInfo.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/modes/DungeonConfigAsset.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"
#include "foundation/events/EventDispatcher.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticName.h"
#include "state/flow/BattleStage.h"
#include "state/flow/GameManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/Inventory.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <cctype>

namespace ostrabay {
namespace {

constexpr std::string_view NeedClearPreviousMap = "ui/need_clear_previous_map";
constexpr std::string_view NoOfEntriesTerm = "ui/no_of_entries";

// The shared end of both kinds of sweep. The refresh event goes out last, so its listeners see the
// quest count and the caller's callback already done.
void Finish(const std::function<void()>& onComplete) {
    if (AllQuestController* quests = Shortcut::Quest())
        quests->Trigger(QuestType::PlayDungeon, 1);
    if (onComplete)
        onComplete();
    EventDispatcher::PostEvent(EventID::RefreshDungeon);
}

} // namespace

namespace {

std::string Lower(DungeonType type) {
    std::string name = EnumName(type);
    for (char& letter : name)
        letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

} // namespace

std::string DungeonController::NameTerm(DungeonType type) {
    return "dungeon/" + Lower(type);
}

std::string DungeonController::HintTerm(DungeonType type) {
    return "dungeon/hint_" + Lower(type);
}

void DungeonController::Initialize() {
    if (Keys() == 0 && UserData().CurrentLevelIndex() == 0) {
        UserData().NewDay();
        Progress::OnDataChanged();
    }
}

void DungeonController::NewDay() {
    UserData().NewDay();
    Progress::OnDataChanged();
}

// Returns the live record, so even const methods can change progress through this reference. The
// progress data must exist before the call.
DungeonUserData& DungeonController::UserData() const {
    return Progress::data()->dungeon.GetDungeonData(_dungeonType);
}

const DungeonRewardConfig* DungeonController::Config() const {
    return Progress::config()->Dungeon().GetDungeonReward(_dungeonType);
}

FeatureType DungeonController::Feature() const {
    return FeaturedTypeExtension::GetFeatureType(_dungeonType);
}

AdsController& DungeonController::Ads() const {
    return Shortcut::Controller()->GetAds(DungeonTypeExtension::GetAdsType(_dungeonType));
}

int DungeonController::Keys() const {
    return Progress::data()->inventory().GetQuantity(ItemSpent());
}

// The dungeon type decides the kind of item and the config decides the amount for `level`, counted
// from 0. Without a config the amount is 0.
BaseItem DungeonController::GetReward(int level) const {
    BaseItem reward = DungeonTypeExtension::GetDungeonReward(_dungeonType).value_or(BaseItem(RewardID::Coin, 0));
    const DungeonRewardConfig* config = Config();
    reward.Amount = config ? config->GetReward(level) : 0;
    return reward;
}

// The level at the index itself is open too: at index 3, levels 0 to 3 pass and level 4 does not.
bool DungeonController::IsUnlock(int level) const {
    return UserData().CurrentLevelIndex() >= level;
}

// The unlock test comes first, so a locked level does not raise the currency popup.
bool DungeonController::CanPlay(int level, bool showPopup) const {
    return IsUnlock(level) && GameUtils::CanSpentCurrency(ItemSpent(), showPopup);
}

// Keys go first: with one key left this is false, however many video slots remain.
bool DungeonController::CanShowAds() const {
    return Keys() <= 0 && UserData().slotplayads > 0;
}

void DungeonController::Play(int level, const std::function<void()>& onPlay) const {
    if (!IsUnlock(level)) {
        GameUtils::ShowNotification(NeedClearPreviousMap);
        return;
    }
    // Only tests that the key can be paid; it is not taken here.
    if (GameUtils::CanSpentCurrency(ItemSpent(), true) && onPlay)
        onPlay();
}

void DungeonController::PlayAds(int level, std::function<void()> onPlay) const {
    if (!IsUnlock(level)) {
        GameUtils::ShowNotification(NeedClearPreviousMap);
        return;
    }
    // The battle starts once the video has been watched, never on a video that failed.
    Ads().ShowAds(std::move(onPlay), true);
}

// With neither a key nor a video slot this falls through to Play, whose currency test then refuses
// the entry.
void DungeonController::Enter(int level, std::function<void()> start) const {
    if (CanShowAds())
        PlayAds(level, std::move(start));
    else
        Play(level, start);
}

// Needs the game, its config and the progress data to exist, as StartBattle checks before it
// calls.
BattleInfo DungeonController::Battle(int thLevel) const {
    const GameManager* game = GameManager::Ins();
    return BattleInfo::CreateDungeonBattle(game->Config()->Levels(), *Progress::data(), _dungeonType, thLevel);
}

void DungeonController::StartBattle(int level) const {
    GameManager* game = GameManager::Ins();
    BattleStage* stage = game ? game->battleStage() : nullptr;
    if (!stage || !game->Config() || !Progress::data())
        return;
    // Turns the level counted from 0 into one counted from 1: level 0 becomes battle 1.
    const BattleInfo info = Battle(level + 1);
    // Set before the load begins, so that the stage already holds this battle when loading starts.
    stage->SetBattleInfo(info);
    game->LoadBattleFromHome();
    Progress::data()->analytic.GetBattleMode(info).StartMode();
}

// A sweep pays for the level just below the current index: at index 3 that is level 2. Callers
// must refuse index 0 first, since it would ask for the reward of level -1.
void DungeonController::PaySweep(const std::string& source) {
    GameUtils::EarnData(GetReward(UserData().CurrentLevelIndex() - 1), source, true);
}

bool DungeonController::Sweep(const std::function<void()>& onComplete) {
    if (UserData().CurrentLevelIndex() == 0) {
        GameUtils::ShowNotification(NeedClearPreviousMap);
        return false;
    }
    if (!GameUtils::CanSpentCurrency(ItemSpent(), true))
        return false;
    // Both refusals come before this step, so a false result means that nothing was spent or paid.
    GameUtils::SpentData(ItemSpent(), AnalyticConstant::PlayGameModeDungeon(_dungeonType));
    PaySweep(AnalyticConstant::CompleteDungeon(_dungeonType));
    Finish(onComplete);
    return true;
}

void DungeonController::SweepAds(std::function<void()> onComplete) {
    if (UserData().CurrentLevelIndex() == 0) {
        GameUtils::ShowNotification(NeedClearPreviousMap);
        return;
    }
    // The callback keeps the type and not `this`, because the hub and its controllers may have
    // been replaced by the time the video ends. It finds the dungeon again, and without a hub it
    // pays nothing.
    const DungeonType type = _dungeonType;
    Ads().ShowAds(
        [type, onComplete = std::move(onComplete)] {
            GameController* hub = Shortcut::Controller();
            if (!hub)
                return;
            DungeonController& dungeon = hub->GetDungeon(type);
            DungeonUserData& record = dungeon.UserData();
            // Keeps the count of slots from going below 0.
            if (record.slotplayads > 0)
                --record.slotplayads;
            dungeon.PaySweep(AnalyticConstant::CompleteDungeon(type));
            Finish(onComplete);
        },
        true);
}

// `thLevel` counts from 1 while the record and the rewards count from 0, so a win in battle 3
// records and pays level 2.
std::vector<BaseItem> DungeonController::RecordWin(int thLevel) {
    const int played = thLevel - 1;
    UserData().OnCurrentLevelWin(played);
    return GameUtils::EarnData(GetReward(played), AnalyticConstant::PlayGameModeDungeon(_dungeonType), false);
}

void DungeonController::RecordLoss() {
    ++UserData().loseCount;
    Progress::OnDataChanged();
}

std::string DungeonController::NoOfEntries() const {
    return Format("{0}: {1}/{2}", TermHelper::Translate(NoOfEntriesTerm), Keys(), Constant::DungeonKeyRewardPerDay);
}

// The first number is the slots left, not those used: each sweep by video lowers it.
std::string DungeonController::NoOfEntriesAds() const {
    return Format("{0}: {1}/{2}", TermHelper::Translate(NoOfEntriesTerm), UserData().slotplayads,
                  Constant::DungeonAdsRewardPerDay);
}

} // namespace ostrabay
