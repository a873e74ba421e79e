#include "home/autoshow/AutoShowPopupController.h"

#include "data/config/GameConfig.h"
#include "data/home/AutoShowPopupConfigAsset.h"
#include "data/ids/FeatureType.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "home/settings/SocialLinks.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay::AutoShowPopupController {
namespace {

EventTimeRemain& EventTimes() {
    static EventTimeRemain timeRemain;
    return timeRemain;
}

const AutoShowPopupConfigAsset* Config() {
    const GameConfig* config = Progress::config();
    return config ? &config->Get<AutoShowPopupConfigAsset>() : nullptr;
}

bool IsOpen(FeatureType feature) {
    return FeaturedTypeExtension::IsUnlockFeature(feature, false);
}

} // namespace

void SetEventTimeRemain(EventTimeRemain timeRemain) {
    EventTimes() = std::move(timeRemain);
}

ValueUserData* GetUserData(WindowID window) {
    ProgressData* data = Progress::data();
    return data ? &UserDataLookup::Get(data->autoShowPopupNew, static_cast<int>(window)) : nullptr;
}

bool CanShowWindow(WindowID windowID) {
    const ValueUserData* counter = GetUserData(windowID);
    ProgressData* data = Progress::data();
    if (!counter || !data || counter->value != 0)
        return false;
    switch (windowID) {
    case WindowID::IdleReward: return IsOpen(FeatureType::IdleReward);
    case WindowID::Community:
        return IsOpen(FeatureType::Community) &&
               (SocialLinks::IsShown(SocialLinks::Link::Chat) || SocialLinks::IsShown(SocialLinks::Link::SocialPage)) &&
               !(data->setting().isClaimedFacebook && data->setting().isClaimedDiscord);
    case WindowID::PrivilegePack: return IsOpen(FeatureType::PrivilegePack);
    case WindowID::DailyLogin: return !data->dailyLogin.isClaimed && IsOpen(FeatureType::DailyLogin);
    // The loop offer and the starter pack ask their shop controllers, which come with the shop.
    case WindowID::LoopOffer:
    case WindowID::StarterPack: return false;
    default: return true;
    }
}

std::vector<WindowID> GetEventWindowCanShow(int countWindow) {
    const AutoShowPopupConfigAsset* config = Config();
    if (!config || !EventTimes() || countWindow <= 0)
        return {};
    std::vector<std::pair<float, WindowID>> running;
    for (const WindowID window : config->eventWindowIDs) {
        const ValueUserData* counter = GetUserData(window);
        if (const float left = EventTimes()(window); left > 0 && counter && counter->value == 0)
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

std::vector<WindowID> GetWindowCanShow() {
    const AutoShowPopupConfigAsset* config = Config();
    const ProgressData* data = Progress::data();
    std::vector<WindowID> windows;
    if (!config || !data)
        return windows;
    const int max = config->countWindowShow;
    for (const WindowID window : config->sortWindowIDs) {
        if (static_cast<int>(windows.size()) >= max)
            break;
        if (CanShowWindow(window))
            windows.push_back(window);
    }
    if (static_cast<int>(windows.size()) < max)
        std::ranges::copy(GetEventWindowCanShow(max - static_cast<int>(windows.size())), std::back_inserter(windows));
    // The flash sale joins here once the shop can offer one.
    // The rating request comes only with a store to lead to.
    const UIManager* ui = Shortcut::UI();
    if (data->account.isShowRateStore && !data->account.showedRateStore && Shared<GameSetup>().HasStoreLink() && ui &&
        ui->GetWindow(WindowID::RateStore))
        windows.push_back(WindowID::RateStore);
    return windows;
}

void ShowWindow(WindowID windowID) {
    if (ValueUserData* counter = GetUserData(windowID)) {
        counter->Claim();
        Progress::OnDataChanged();
    }
}

void NewDay() {
    if (ProgressData* data = Progress::data())
        for (auto& [id, counter] : data->autoShowPopupNew)
            counter.Reset();
}

void ResetLoopOfferWindow() {
    if (UIManager* ui = Shortcut::UI())
        ui->windowOpened.erase(WindowID::LoopOffer);
    if (ValueUserData* counter = GetUserData(WindowID::LoopOffer)) {
        counter->Reset();
        Progress::OnDataChanged();
    }
}

} // namespace ostrabay::AutoShowPopupController
