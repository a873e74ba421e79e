/*
 * Pays out packs that are bought once and collected by the day. Each item controller joins three
 * sources by one id: the pack's config with its list of days, the progress record with the claimed
 * days, and the bundle that knows the price and whether it was bought. StarterPackController owns
 * the items, built by Init from the config, and answers for the menu button, the notice and the
 * tabs by asking them in turn. A purchase enters through BuyComplete, which claims through the
 * same ClaimDay as later days do.
 */
#include "shop/starter/StarterPackController.h"

#include "data/config/GameConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/events/EventDispatcher.h"
#include "shop/bundle/BundleShopController.h"
#include "shop/controller/ShopController.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

#include <algorithm>

namespace ostrabay {

void StarterPackItemController::Init(IAPPackageID id) {
    iapPackageId = id;
    if (!BundleController())
        Log::Error("[StarterPackController] {0} is not among the bundles", EnumName(id));
    UserData();
}

// Looked up through the hub on each call and not kept, so callers must test for null each time.
BundleShopController* StarterPackItemController::BundleController() const {
    GameController* hub = Shortcut::Controller();
    return hub ? hub->Shop().GetBundleShop(iapPackageId) : nullptr;
}

const StarterPackConfig& StarterPackItemController::Config() const {
    return Progress::config()->Shop().GetStarterPack(iapPackageId);
}

StarterPackProgress& StarterPackItemController::UserData() const {
    return Progress::data()->shop().GetStarterPack(iapPackageId);
}

int StarterPackItemController::DayCount() const {
    return static_cast<int>(Config().days.size());
}

bool StarterPackItemController::IsClaimed(int dayIndex) const {
    return UserData().days.GetItems(dayIndex).IsClaimed();
}

bool StarterPackItemController::CanShowButtonMainMenu() const {
    // The bundle must exist and be triggered, and some day must still be unclaimed. A pack with an
    // empty list of days counts as fully claimed, so it shows no button.
    return BundleController() && BundleController()->UserData().IsTrigger() && !IsClaimAllDay();
}

bool StarterPackItemController::IsClaimAllDay() const {
    for (int day = 0; day < DayCount(); ++day)
        if (!IsClaimed(day))
            return false;
    return true;
}

bool StarterPackItemController::CanClaim() const {
    const BundleShopController* bundle = BundleController();
    // The range test stands before IsClaimed, so that a day past the end of the config is not
    // looked up.
    return bundle && bundle->IsBought() && UserData().dayCanClaim < DayCount() && !IsClaimed(UserData().dayCanClaim);
}

bool StarterPackItemController::CanClaim(int dayIndex) const {
    const BundleShopController* bundle = BundleController();
    return bundle && bundle->IsBought() && UserData().CanClaim(dayIndex);
}

// Works from the day alone; whether the pack is bought is asked in CanClaim, so a caller settles
// that beforehand.
void StarterPackItemController::ClaimDay(const std::function<void()>& onRefresh, bool showNotiReward) {
    StarterPackProgress& record = UserData();
    // The index is taken once, so the reward list, the first-day test and the source name all
    // speak of the same day, whatever the record does in Claim.
    const int day = record.dayCanClaim;
    if (day < DayCount() && !IsClaimed(day)) {
        // A separate list, because the VIP coins are added to it below and must not end up in the
        // config.
        std::vector<BaseItem> rewards = GameUtils::Clone(Config().days[static_cast<size_t>(day)].rewards);
        const BundleShopController* bundle = BundleController();
        // The price is paid once, so its coins come once, with day 0. Without a bundle or its
        // config the day's own rewards are still paid, only without the coins.
        if (day == 0 && bundle && bundle->Config())
            rewards.push_back(Progress::config()->Shop().GetVipCoinConvert(bundle->Config()->price));
        GameUtils::EarnData(rewards, Format("StarterPack_{0}", day), showNotiReward);
        // The claim is recorded before the data change is raised and the views are refreshed, so
        // they find the day already taken.
        record.Claim();
        Progress::OnDataChanged(EventID::None);
        if (onRefresh)
            onRefresh();
        EventDispatcher::PostEvent(EventID::RefreshMainMenu);
    } else if (day < DayCount() - 1) {
        GameUtils::ShowNotification("ui/claim_in_next_day");
    }
}

void StarterPackItemController::NewDay() {
    // Stops at the last day: with 3 days the record is moved on from index 0 or 1, but not from 2.
    if (UserData().dayCanClaim < DayCount() - 1)
        UserData().NewDay();
}

std::string StarterPackItemController::GetLocalizedPrice() const {
    const BundleShopController* bundle = BundleController();
    return bundle ? bundle->GetLocalizedPrice(false) : std::string();
}

void StarterPackController::Init() {
    TabSelect = 0;
    // Destroys the old items, so pointers obtained from GetController before this call must not be
    // used afterwards.
    _controllers.clear();
    for (const StarterPackConfig& config : Progress::config()->Shop().starterPacks) {
        auto item = std::make_unique<StarterPackItemController>();
        item->Init(config.iapPackageId);
        _controllers.push_back(std::move(item));
    }
}

StarterPackItemController* StarterPackController::GetController(int index) {
    return index >= 0 && index < Count() ? _controllers[static_cast<size_t>(index)].get() : nullptr;
}

StarterPackItemController* StarterPackController::GetController(IAPPackageID id) {
    for (const auto& item : _controllers)
        if (item->iapPackageId == id)
            return item.get();
    return nullptr;
}

bool StarterPackController::CanShowButtonMainMenu() const {
    return std::ranges::any_of(_controllers, [](const auto& item) { return item->CanShowButtonMainMenu(); });
}

bool StarterPackController::CanShowNoti() const {
    return std::ranges::any_of(_controllers, [](const auto& item) { return item->CanClaim(); });
}

void StarterPackController::SelectTabCanClaim() {
    // The first pack with something to claim wins. When there is none, the selected tab stays as
    // it was.
    for (int i = 0; i < Count(); ++i)
        if (_controllers[static_cast<size_t>(i)]->CanClaim()) {
            TabSelect = i;
            return;
        }
}

std::string StarterPackController::GetAnalytic() const {
    // Tabs count from 0 and the names from 1, so tab 1 gives starter_pack_2. An index without a
    // case of its own reports the first pack.
    switch (TabSelect) {
    case 1: return "starter_pack_2";
    case 2: return "starter_pack_3";
    default: return "starter_pack_1";
    }
}

void StarterPackController::BuyComplete(IAPPackageID id) {
    StarterPackItemController* item = GetController(id);
    if (!item) {
        Log::Error("[StarterPackController] {0} has no starter pack config", EnumName(id));
        return;
    }
    item->UserData().isTriggered = true;
    // The first day is claimed with its reward notice switched on. The empty function fails
    // ClaimDay's test, so no refresh callback is run.
    item->ClaimDay({}, true);
}

void StarterPackController::NewDay() {
    for (const auto& item : _controllers)
        item->NewDay();
}

} // namespace ostrabay
