/*
 * Keeps the boss raid's season record, its bundles and its lucky wheel. Initialize builds the
 * bundle controllers, then runs the season check and the day step, which the main menu's refresh
 * repeats. A spin takes two calls: StartSpin draws a slot and holds it in _spinningSlot, and
 * CompleteSpin charges the tickets, adds the points and saves. The held slot lives in memory
 * alone, so a spin that is never completed costs nothing.
 */
#include "events/raid/BossRaidController.h"

#include "data/config/GameConfig.h"
#include "data/events/SeasonConfigAsset.h"
#include "data/gacha/RateConfig.h"
#include "data/shop/ShopConfig.h"
#include "events/calendar/BaseEventData.h"
#include "home/quests/AllQuestController.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/analytics/AnalyticName.h"
#include "state/clock/TimeManager.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <algorithm>
#include <span>

namespace ostrabay {

BossRaidProgress& BossRaidController::UserData() const {
    return Progress::data()->bossRaid;
}

const BossRaidConfigAsset& BossRaidController::Config() const {
    return Progress::config()->BossRaid();
}

void BossRaidController::Initialize() {
    // Destroys the earlier controllers, so pointers from GetBundle or GetAllBundle do not outlast
    // another Initialize.
    _bundles.clear();
    for (const auto& [id, row] : Progress::config()->Shop().bossRaid) {
        if (GetBundle(id))
            continue; // A repeated id keeps the first.
        // The callbacks look up the record and the config at each call instead of keeping
        // references, so the controller follows data that is replaced later.
        _bundles.push_back(std::make_unique<EventBundleController>(
            id, [this, id]() -> ValueUserData& { return UserData().GetBundle(id); },
            [id]() -> const EventBundleConfig& { return Progress::config()->Shop().GetBossRaid(id); }, "boss_raid"));
    }
    CheckAndReset();
    CheckAndRefreshNewDay();
}

int BossRaidController::SavedSeason() const {
    return UserData().seasonId;
}

void BossRaidController::ResetSeason(int season) {
    // Drops a spin still under way, so that its points are not added to the new season's record.
    _spinningSlot = -1;
    UserData().Reset(season);
    // The raid's quests are the season's.
    if (GameController* hub = Shortcut::Controller())
        hub->Quest().BossRaid.ResetQuests();
    Progress::OnDataChanged();
}

bool BossRaidController::CanShowButtonMainMenu(bool canShowNotice) const {
    // The unlock test comes first, so its notice can appear even when no raid is open.
    return FeaturedTypeExtension::IsUnlockFeature(FeatureType::BossRaid, canShowNotice) && IsOpen();
}

void BossRaidController::RefreshForMainMenu() {
    CheckAndReset();
    CheckAndRefreshNewDay();
}

std::int64_t BossRaidController::MainMenuTimeRemain() const {
    const BaseEventData* entry = ConfigServer();
    return entry ? entry->TimeRemainSeason(Progress::NowInSeconds()) : 0;
}

void BossRaidController::CheckAndRefreshNewDay() {
    if (!Progress::IsSyncedTime() || !Progress::data())
        return;
    BossRaidProgress& record = UserData();
    const std::int64_t now = Progress::NowInSeconds();
    if (record.timeNewDay >= now)
        return;
    constexpr std::int64_t Day = TimeManager::SecondsPerDay;
    // Stores the last second of the current clock day, not a rolling 24 hours. Example: 200000 /
    // 86400 is 2, so the result is 172800 + 86400 - 1 = 259199; a check at that second does
    // nothing, and one at 259200 starts the next day.
    record.timeNewDay = now / Day * Day + Day - 1;
    // Bundles with another reset type keep their record through the day step.
    for (const auto& [id, bundle] : Progress::config()->Shop().bossRaid)
        if (bundle.bundleResetType == BundleResetType::Day)
            record.GetBundle(id).Reset();
    Progress::OnDataChanged();
}

const LuckyWheelConfig* BossRaidController::SlotAt(int index) const {
    const std::vector<LuckyWheelConfig>& wheel = Config().luckyWheel;
    if (wheel.empty() || index < 0)
        return nullptr;
    // An index past the end takes the last slot: on a wheel of eight, 10 gives slot 7.
    return &wheel[std::min(index, static_cast<int>(wheel.size()) - 1)];
}

int BossRaidController::DoSpin() const {
    return RateConfigExtensions::GetRandomIndex(std::span<const LuckyWheelConfig>(Config().luckyWheel));
}

BaseItem BossRaidController::GetSpinSpentItem(int index) const {
    const LuckyWheelConfig* slot = SlotAt(index);
    return BaseItem(RewardID::WheelTicket, slot ? slot->wheelTicketCost : 0);
}

bool BossRaidController::StartSpin(bool canShowNotice) {
    // One spin at a time: a second start is refused until CompleteSpin or a season reset clears
    // the slot.
    if (_spinningSlot >= 0)
        return false;
    // The price belongs to the slot, so the draw has to come before the ticket test.
    const int slot = DoSpin();
    if (slot < 0)
        return false;
    // A free spin costs nothing, so it needs no tickets whatever slot it lands on.
    const BaseItem cost = GetSpinSpentItem(slot);
    if (!UserData().isSpinFree && cost.Amount > 0 && !GameUtils::CanSpentCurrency(cost, canShowNotice))
        return false;
    _spinningSlot = slot;
    return true;
}

bool BossRaidController::CompleteSpin() {
    if (_spinningSlot < 0)
        return false;
    // Clears the held slot before anything else, so a repeated call finds none and cannot pay the
    // same spin twice.
    const int slot = std::exchange(_spinningSlot, -1);
    // Tested at the start; a spin whose tickets went elsewhere meanwhile is dropped, with nothing spent.
    const BaseItem cost = GetSpinSpentItem(slot);
    if (!UserData().isSpinFree && cost.Amount > 0 && !GameUtils::CanSpentCurrency(cost, false))
        return false;
    SpinComplete(slot);
    return true;
}

void BossRaidController::SpinComplete(int index) {
    const LuckyWheelConfig* slot = SlotAt(index);
    if (!slot)
        return;
    BossRaidProgress& record = UserData();
    // Reads isSpinFree before the line below overwrites it; swapped, the charge would follow the
    // next spin's state instead of this one's.
    if (!record.isSpinFree && slot->wheelTicketCost > 0)
        GameUtils::SpentData(GetSpinSpentItem(index), std::string(AnalyticConstant::BossRaidLuckyWheel));
    // Landing on a slot without a ticket cost makes the next spin free, and any other slot ends
    // the free state. Example: a free spin on a slot with cost 2 and 5 points spends no tickets,
    // adds 5 points and leaves the next spin to be paid.
    record.isSpinFree = slot->wheelTicketCost == 0;
    record.countSpinWheel += 1;
    record.spinPoint += slot->point;
    Progress::OnDataChanged();
}

EventBundleController* BossRaidController::GetBundle(int bundleId) {
    // The controller keeps ownership of the bundle it returns. Initialize also uses this lookup to
    // detect repeated ids, so it must give null for an unknown one.
    return FindBundle(_bundles, bundleId);
}

std::vector<EventBundleController*> BossRaidController::GetAllBundle() {
    return AllBundles(_bundles);
}

REGISTER_EVENT_CONTROLLER(BossRaidController, EventConfigType::BossRaid);

} // namespace ostrabay
