/*
 * Runs a season's chain of offers and the reward track fed by its points. The saved `indexClaimed`
 * names the one offer that can be taken; free, video and bought offers all end in
 * `CheckAndClaimBonus`, which adds the points, moves the index on and saves. The track keeps its
 * own saved `level` and compares the points held with the threshold of the step at that level. The
 * season's index selects the group of offers, so one chain position means a different offer in
 * another season.
 */
#include "events/rolling/RollingController.h"

#include "data/config/GameConfig.h"
#include "data/events/RollingConfigAsset.h"
#include "data/terms/TermKey.h"
#include "events/calendar/BaseEventData.h"
#include "foundation/events/EventDispatcher.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/ads/AdsController.h"
#include "services/analytics/AnalyticName.h"
#include "shop/purchase/PurchaseService.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/EventProgress.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <algorithm>
#include <iterator>

namespace ostrabay {
namespace {

RollingController* Find() {
    GameController* hub = Shortcut::Controller();
    return hub ? hub->Event<RollingController>() : nullptr;
}

} // namespace

RollingProgress& RollingController::UserData() const {
    return Progress::data()->rolling;
}

const RollingConfigAsset& RollingController::Configs() const {
    return Progress::config()->Rolling();
}

// The points are an ordinary inventory item, not a field of the rolling record; 0 when none are
// held.
int RollingController::Point() const {
    return Progress::data()->inventory().GetQuantity(RewardID::Rolling, 0);
}

int RollingController::SavedSeason() const {
    return UserData().seasonId;
}

void RollingController::ResetSeason(int season) {
    UserData().Reset(season);
    Progress::OnDataChanged();
}

const GroupRollingConfig* RollingController::GetConfig() const {
    const auto& groups = Configs().groups;
    const BaseEventData* entry = ConfigServer();
    // Without groups, or before the first season, there is no chain to offer.
    if (groups.empty() || !entry || entry->IndexSeason < 0)
        return nullptr;
    // The groups take turns by remainder: with 3 groups, season index 7 takes group 1. The lookup
    // expects keys from 0 up to the count less one. The test above keeps out a negative index,
    // whose remainder would be negative as well.
    return groups.Find(entry->IndexSeason % static_cast<int>(groups.size()));
}

int RollingController::OfferCount() const {
    const GroupRollingConfig* group = GetConfig();
    return group ? static_cast<int>(group->rollings.size()) : 0;
}

const RollingConfig* RollingController::Offer(int index) const {
    const GroupRollingConfig* group = GetConfig();
    return group ? group->GetRollingConfig(index) : nullptr;
}

int RollingController::CurrentIndex() const {
    return UserData().indexClaimed;
}

// The feature test comes first because it may show the unlock notice; an event that is closed or
// out of season hides the button without one.
bool RollingController::CanShowButtonMainMenu(bool canShowNotice) const {
    if (!FeaturedTypeExtension::IsUnlockFeature(FeatureType::Rolling, canShowNotice) || !IsOpen())
        return false;
    const BaseEventData* entry = ConfigServer();
    return entry && entry->IsInSeason(Progress::NowInSeconds()) && CanActiveBundle();
}

std::int64_t RollingController::MainMenuTimeRemain() const {
    const BaseEventData* entry = ConfigServer();
    return entry ? entry->TimeRemainSeason(Progress::NowInSeconds()) : 0;
}

// True while another offer follows the current one. In a chain of 10 with slots 0 to 9, slot 8
// gives next 9 and passes, while slot 9 gives next 10 and fails. The menu button and the free
// offer's notice both depend on it, so neither shows on the last offer.
bool RollingController::CanActiveBundle() const {
    const RollingConfig* current = Offer(CurrentIndex());
    if (!current)
        return false;
    const int next = current->slotId + 1;
    return next < OfferCount() && CurrentIndex() < next;
}

bool RollingController::IsCurrent(int index, bool canShowNotice) const {
    // The index alone is not enough: after the last claim it equals the number of offers, where
    // `Offer` gives null. Callers rely on this test when they use the offer without a null check.
    if (index == CurrentIndex() && Offer(index))
        return true;
    if (canShowNotice)
        GameUtils::ShowNotification(TermKey::Noti::UnlockPreviousBundle);
    return false;
}

// Serves the free button and the finished video alike, so the offer's `buyType` plays no part
// here. The rewards are granted before the index moves on.
bool RollingController::Claim(int index, bool canShowNotice, std::function<void()> onClaimComplete) {
    if (!IsCurrent(index, canShowNotice))
        return false;
    const RollingConfig* offer = Offer(index);
    GameUtils::EarnData(offer->rewards, std::string(AnalyticConstant::Rolling));
    CheckAndClaimBonus(offer, onClaimComplete);
    return true;
}

void RollingController::WatchOffer(int index, std::function<void()> onClaimComplete) {
    GameController* hub = Shortcut::Controller();
    // Tested before the video, so that nobody watches one for an offer that cannot be taken;
    // `Claim` tests again when it ends.
    if (!hub || !IsCurrent(index, true))
        return;
    // The video may end after a cloud load made a new hub: the chain is found again, and a video that ends on
    // another offer takes nothing.
    hub->GetAds(AdsType::Rolling)
        .ShowAds(
            [index, done = std::move(onClaimComplete)] {
                if (RollingController* rolling = Find())
                    rolling->Claim(index, false, done);
            },
            true);
}

// Only asks the store. The chain stays where it is until the completed purchase arrives through
// `ClaimIAP`.
void RollingController::BuyOffer(int index) {
    if (!IsCurrent(index, true))
        return;
    if (PurchaseService* purchase = Shortcut::Purchase())
        purchase->RequestBuyProduct(Offer(index)->iapPackageId);
}

void RollingController::ClaimIAP(IAPPackageID package) {
    const RollingConfig* match = nullptr;
    // The purchase brings a package and no index, so the offer is sought in this season's group by
    // package. The first match in the group's order supplies the points.
    if (const GroupRollingConfig* group = GetConfig())
        for (const auto& [slot, offer] : group->rollings)
            if (offer.buyType == BuyType::IAP && offer.iapPackageId == package) {
                match = &offer;
                break;
            }
    CheckAndClaimBonus(match, {});
}

// The last step of every way to take an offer. The bonus event goes out before the index moves;
// the callback and the refresh events come after the save, so views that redraw on them find the
// next offer.
void RollingController::CheckAndClaimBonus(const RollingConfig* offer, const std::function<void()>& onClaimComplete) {
    if (offer && offer->point > 0) {
        const BaseItem bonus(RewardID::Rolling, offer->point);
        GameUtils::EarnData(bonus, std::string(AnalyticConstant::Rolling), false);
        EventDispatcher::PostEvent(EventID::RollingOnClaimBonus, bonus);
    }
    // This is what stops a repeated claim: after offer 2 is taken the index is 3, and
    // `IsCurrent(2)` fails.
    UserData().indexClaimed += 1;
    Progress::OnDataChanged();
    if (onClaimComplete)
        onClaimComplete();
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
}

int RollingController::StepCount() const {
    return static_cast<int>(Configs().processes.size());
}

const ProcessConfig* RollingController::GetProcessConfig() const {
    const auto& steps = Configs().processes;
    if (steps.empty())
        return nullptr;
    // `level` counts steps by their order, not by their key. On a finished track it is held at the
    // last step: with 5 steps, level 5 still gives step 4, so the screen has something to show.
    // `IsTrackDone` tells that case apart.
    const int step = std::clamp(UserData().level, 0, StepCount() - 1);
    return &std::next(steps.begin(), step)->second;
}

bool RollingController::IsTrackDone() const {
    return UserData().level >= StepCount();
}

// Points are compared, not spent. With thresholds 10 and 25, a player holding 30 can claim both
// steps one after the other.
bool RollingController::CanClaimProcess() const {
    const ProcessConfig* step = GetProcessConfig();
    return step && !IsTrackDone() && Point() >= step->point;
}

void RollingController::ClaimProcess() {
    if (!CanClaimProcess())
        return;
    // Copied before `level` rises, since `GetProcessConfig` reads `level` and would then give the
    // next step's rewards.
    const std::vector<BaseItem> rewards = GetProcessConfig()->rewards;
    // The step is counted before its grant, so that whatever the grant saves holds the claim with it.
    UserData().level += 1;
    GameUtils::EarnData(rewards, std::string(AnalyticConstant::RollingProcess));
    Progress::OnDataChanged();
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
}

// Only a free offer raises the notice; one that needs a video or a purchase does not.
bool RollingController::CanShowNoticeBundle() const {
    const RollingConfig* current = Offer(CurrentIndex());
    return current && current->buyType == BuyType::Free && CanActiveBundle();
}

REGISTER_EVENT_CONTROLLER(RollingController, EventConfigType::Rolling);

} // namespace ostrabay
