/*
 * Decides which windows should pop up and remembers the ones that did, using one counter per
 * window in the save. GetWindowCanShow fills a limited number of places in a fixed order:
 * configured windows, running events, then the journey pack, with the rating request added outside
 * the limit. Building the list changes no counter. Only ShowWindow does that, so the caller must
 * report each window it opens, or the same window will be listed again. NewDay resets the
 * counters.
 */
#include "home/autoshow/AutoShowPopupController.h"

#include "data/config/GameConfig.h"
#include "data/home/AutoShowPopupConfigAsset.h"
#include "data/ids/FeatureType.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "home/settings/SocialLinks.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "services/analytics/FirebaseService.h"
#include "shop/controller/ShopController.h"
#include "shop/loop/LoopOfferController.h"
#include "shop/purchase/PurchaseService.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay::AutoShowPopupController {
namespace {

// Null without a config, in which case both list builders that use it return an empty list.
const AutoShowPopupConfigAsset* Config() {
    const GameConfig* config = Progress::config();
    return config ? &config->Get<AutoShowPopupConfigAsset>() : nullptr;
}

bool IsOpen(FeatureType feature) {
    return FeaturedTypeExtension::IsUnlockFeature(feature, false);
}

// The configured windows sell packages: they wait for the store to be ready.
bool IsStoreReady() {
    const PurchaseService* purchase = Shortcut::Purchase();
    return purchase && purchase->InitDone();
}

} // namespace

// The numeric value of the WindowID is the key in the save, so renumbering the ids would attach
// stored counters to other windows.
ValueUserData* GetUserData(WindowID window) {
    ProgressData* data = Progress::data();
    return data ? &UserDataLookup::Get(data->autoShowPopupNew, static_cast<int>(window)) : nullptr;
}

// The counter is tested first, so a window already counted today is refused whatever its feature's
// state.
bool CanShowWindow(WindowID windowID) {
    const ValueUserData* counter = GetUserData(windowID);
    ProgressData* data = Progress::data();
    if (!counter || !data || counter->value != 0)
        return false;
    switch (windowID) {
    case WindowID::IdleReward: return IsOpen(FeatureType::IdleReward);
    case WindowID::Community:
        // At least one of the two links must be shown. Claiming one of the two rewards keeps the
        // window eligible; claiming both ends it.
        return IsOpen(FeatureType::Community) &&
               (SocialLinks::IsShown(SocialLinks::Link::Chat) || SocialLinks::IsShown(SocialLinks::Link::SocialPage)) &&
               !(data->setting().isClaimedFacebook && data->setting().isClaimedDiscord);
    case WindowID::PrivilegePack: return IsOpen(FeatureType::PrivilegePack);
    case WindowID::DailyLogin: return !data->dailyLogin.isClaimed && IsOpen(FeatureType::DailyLogin);
    // Uses the same test as the offer's main menu button, so the window does not pop up while that
    // button would be hidden. Without a controller the answer is no.
    case WindowID::LoopOffer: {
        GameController* hub = Shortcut::Controller();
        return hub && hub->LoopOffer().CanShowButtonMainMenu();
    }
    case WindowID::StarterPack: {
        GameController* hub = Shortcut::Controller();
        return hub && hub->Shop().StarterPack.CanShowButtonMainMenu();
    }
    // A window with no case of its own needs only an unused counter. A newly configured window
    // that depends on an unlock or an offer therefore needs its own case above.
    default: return true;
    }
}

// Picks the events closest to ending. If three windows have 500, 0 and 200 seconds left and
// countWindow is 1, the one with 0 is dropped and the one with 200 is returned.
std::vector<WindowID> GetEventWindowCanShow(int countWindow) {
    const AutoShowPopupConfigAsset* config = Config();
    // Tested below before use, because calling an empty std::function throws.
    const auto& remain = Shared<EventTimes>().remain;
    if (!config || !remain || countWindow <= 0)
        return {};
    std::vector<std::pair<float, WindowID>> running;
    for (const WindowID window : config->eventWindowIDs) {
        const ValueUserData* counter = GetUserData(window);
        if (const float left = remain(window); left > 0 && counter && counter->value == 0)
            running.emplace_back(left, window);
    }
    // Equal times keep no particular order.
    std::ranges::sort(running, {}, &std::pair<float, WindowID>::first);
    std::vector<WindowID> windows;
    for (const auto& [left, window] : running)
        if (static_cast<int>(windows.size()) < countWindow)
            windows.push_back(window);
    return windows;
}

// The count is ignored, since there is at most one result. The daily counter is not checked here
// either; GetWindowCanShow does both checks before calling.
std::vector<WindowID> GetFlashSaleWindowCanShow(int) {
    GameController* hub = Shortcut::Controller();
    if (hub && hub->Shop().GetFlashSaleAutoShow(WindowID::UserJourneyPack))
        return {WindowID::UserJourneyPack};
    return {};
}

std::vector<WindowID> GetWindowCanShow() {
    const AutoShowPopupConfigAsset* config = Config();
    const ProgressData* data = Progress::data();
    std::vector<WindowID> windows;
    if (!config || !data)
        return windows;
    // Shared by the three groups below: with a limit of 3, two configured windows and one event
    // leave no place for the journey pack. The groups are joined without a check for repeats, so a
    // window belongs in only one of the configured lists.
    const int max = config->countWindowShow;
    // A store that is not ready holds back only this group; events, the journey pack and the
    // rating request are still considered.
    if (IsStoreReady())
        for (const WindowID window : config->sortWindowIDs) {
            if (static_cast<int>(windows.size()) >= max)
                break;
            if (CanShowWindow(window))
                windows.push_back(window);
        }
    if (static_cast<int>(windows.size()) < max)
        std::ranges::copy(GetEventWindowCanShow(max - static_cast<int>(windows.size())), std::back_inserter(windows));
    if (const ValueUserData* sale = GetUserData(WindowID::UserJourneyPack);
        static_cast<int>(windows.size()) < max && sale && sale->value == 0)
        std::ranges::copy(GetFlashSaleWindowCanShow(max - static_cast<int>(windows.size())),
                          std::back_inserter(windows));
    // The rating request comes only with a store to lead to.
    const UIManager* ui = Shortcut::UI();
    // Not bound by the limit, so with a limit of 3 the list can hold four windows. What stops a
    // repeat is the account's showedRateStore flag, not the daily counter.
    if (data->account.isShowRateStore && !data->account.showedRateStore && Shared<GameSetup>().HasStoreLink() && ui &&
        ui->GetWindow(WindowID::RateStore))
        windows.push_back(WindowID::RateStore);
    return windows;
}

// Opens nothing itself. The counter is claimed before the analytics calls, so the window counts as
// shown even when there is no analytics service; only the two packs are reported.
void ShowWindow(WindowID windowID) {
    ValueUserData* counter = GetUserData(windowID);
    if (!counter)
        return;
    counter->Claim();
    if (FirebaseService* analytics = Shortcut::Firebase()) {
        if (windowID == WindowID::PrivilegePack)
            analytics->product_show("auto_show", "privilege_pack", "-1");
        else if (GameController* hub = Shortcut::Controller(); hub && windowID == WindowID::StarterPack)
            analytics->product_show("auto_show", hub->Shop().StarterPack.GetAnalytic(), "-1");
    }
    Progress::OnDataChanged();
}

// Resets the counters in place without calling Progress::OnDataChanged, unlike
// ResetLoopOfferWindow.
void NewDay() {
    if (ProgressData* data = Progress::data())
        for (auto& [id, counter] : data->autoShowPopupNew)
            counter.Reset();
}

// Two separate records are cleared: the UI manager's windowOpened entry, even without a save, and
// the daily counter that CanShowWindow tests.
void ResetLoopOfferWindow() {
    if (UIManager* ui = Shortcut::UI())
        ui->windowOpened.erase(WindowID::LoopOffer);
    if (ValueUserData* counter = GetUserData(WindowID::LoopOffer)) {
        counter->Reset();
        Progress::OnDataChanged();
    }
}

} // namespace ostrabay::AutoShowPopupController
