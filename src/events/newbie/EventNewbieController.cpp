/*
 * Times a per-player login event from the saved record, which holds the start, the next day step
 * and the highest claimable day. CheckAndRefreshNewDay starts and advances that record; the claim
 * methods test it, mark days, grant rewards and save, then signal the screens and the notification
 * dots. The main menu's refresh repeats the day step, so the event also advances without its
 * window open. The time and claim queries read the record directly, so Progress::data() must exist
 * before they are called.
 */
#include "events/newbie/EventNewbieController.h"

#include "data/config/GameConfig.h"
#include "data/events/LoginRewardConfigAsset.h"
#include "foundation/events/EventDispatcher.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/clock/TimeManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {
namespace {

constexpr std::int64_t Day = TimeManager::SecondsPerDay;
constexpr const char* Source = "event_newbie_login_reward";

// False while no progress is loaded, which lets callers read UserData() right after this test
// passes.
bool Unlocked(bool showNotice = false) {
    return Progress::data() && FeaturedTypeExtension::IsUnlockFeature(FeatureType::EventNewbie, showNotice);
}

} // namespace

EventNewbieProgress& EventNewbieController::UserData() const {
    return Progress::data()->eventNewbie;
}

const EventNewbieConfigAsset& EventNewbieController::Config() const {
    return Progress::config()->EventNewbie();
}

int EventNewbieController::DayCount() const {
    // Seven configured days give 7, twelve give 10.
    return std::min(static_cast<int>(Config().loginRewards.size()), TotalDay);
}

void EventNewbieController::Initialize() {
    if (!Progress::data())
        return;
    CheckAndRefreshNewDay();
    _commander = Config().PresentedCommander();
    // Frees the commander handed out by Showcase() before, so a pointer to it must be fetched
    // again after Initialize.
    _showcase.reset();
    if (_commander) {
        _showcase = std::make_unique<CommanderController>();
        _showcase->SetShowcase(*_commander, CommanderController::ShowcaseLevel());
    }
}

void EventNewbieController::CheckAndRefreshNewDay() {
    if (!Unlocked() || !GameUtils::IsSyncTime(false))
        return;
    EventNewbieProgress& record = UserData();
    const std::int64_t now = Progress::NowInSeconds();
    bool changed = false;
    // A zero timeNewDay means no step has run yet, so the first check sets the timer without
    // adding a day. Example: a first check at second 1000 stores 87400; the next at 300000 adds
    // one day, not three, and stores 386400.
    if (record.timeNewDay < now) {
        if (record.timeNewDay > 0)
            ++record.dayCanClaim;
        record.timeNewDay = now + Day;
        changed = true;
    }
    if (record.timeStart == 0) {
        record.timeStart = now;
        changed = true;
    }
    if (changed)
        Progress::OnDataChanged(EventID::None);
}

int EventNewbieController::GetIndexDay() const {
    // Whole days, rounded down: 90000 seconds after the start gives 1.
    return static_cast<int>((Progress::NowInSeconds() - UserData().timeStart) / Day);
}

std::int64_t EventNewbieController::GetTimeRemain() const {
    // The end follows from the start; before the start it lies in 1970, so the time left is negative.
    return UserData().timeStart + Day * TotalDay - Progress::NowInSeconds();
}

bool EventNewbieController::IsClaimed(int day) const {
    return UserData().GetLoginReward(day).value > 0;
}

bool EventNewbieController::CanClaimReward(int day) const {
    // The range tests come before IsClaimed, so the record is not asked for a day outside the
    // event. With dayCanClaim at 2, days 0, 1 and 2 qualify as long as they are unclaimed.
    return Progress::data() && day >= 0 && day < DayCount() && UserData().dayCanClaim >= day && !IsClaimed(day);
}

const std::vector<BaseItem>* EventNewbieController::Rewards(int day) const {
    const auto& days = Config().loginRewards;
    return day >= 0 && day < static_cast<int>(days.size()) ? &days[static_cast<size_t>(day)].rewards : nullptr;
}

void EventNewbieController::Refreshed() {
    OnRefresh();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
}

void EventNewbieController::ClaimReward(int day) {
    if (!CanClaimReward(day))
        return;
    UserData().GetLoginReward(day).value = 1;
    // Rewards(day) cannot be null here: CanClaimReward has kept the day below DayCount, which
    // never exceeds the configured list.
    GameUtils::EarnData(*Rewards(day), Source, true);
    Progress::OnDataChanged(EventID::None);
    Refreshed();
}

void EventNewbieController::ClaimRewardAll() {
    if (!Progress::data())
        return;
    std::vector<BaseItem> rewards;
    // dayCanClaim has no cap and can pass the last day, so DayCount bounds the loop as well.
    for (int day = 0; day <= UserData().dayCanClaim && day < DayCount(); ++day) {
        if (!CanClaimReward(day))
            continue;
        UserData().GetLoginReward(day).value = 1;
        rewards.insert(rewards.end(), Rewards(day)->begin(), Rewards(day)->end());
    }
    if (rewards.empty())
        return;
    GameUtils::EarnData(rewards, Source, true); // One popup for all of them.
    Progress::OnDataChanged(EventID::None);
    Refreshed();
}

bool EventNewbieController::CanShowNotiLoginRewards() const {
    for (int day = 0; day < DayCount(); ++day)
        if (CanClaimReward(day))
            return true;
    return false;
}

CategoryQuestController* EventNewbieController::Quests() const {
    GameController* hub = Shortcut::Controller();
    return hub ? hub->Quest().GetCategory(QuestCategoryType::EventNewbie) : nullptr;
}

bool EventNewbieController::CanShowNotiQuest() const {
    const CategoryQuestController* quests = Quests();
    return quests && quests->CanClaim();
}

void EventNewbieController::CheckActiveFeature() {
    if (!Unlocked())
        return;
    CheckAndRefreshNewDay();
    if (CategoryQuestController* quests = Quests())
        quests->SetCanTrigger(true);
}

void EventNewbieController::RefreshForMainMenu() {
    if (_checking)
        return;
    _checking = true;
    CheckActiveFeature();
    _checking = false;
}

bool EventNewbieController::CanShowButtonMainMenu(bool canShowNotice) const {
    // The unlock test must come first: it also covers missing progress, which GetTimeRemain would
    // dereference.
    return Unlocked(canShowNotice) && GetTimeRemain() > 0;
}

} // namespace ostrabay
