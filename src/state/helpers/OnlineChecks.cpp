/*
 * Decides whether a feature may go online, give the reward for an ad or keep an event window open,
 * and tells the player what stands in the way when asked to. The functions keep no state: they
 * read the save through `Progress` and act through the callbacks in `HelperServices` and
 * `WalletServices`, skipping empty ones. A check may also start work such as a clock sync without
 * waiting for it, so an answer of false can become true on a later call.
 */
#include "state/helpers/OnlineChecks.h"
#include "engine/core/Shared.h"

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"
#include "foundation/events/EventDispatcher.h"
#include "services/analytics/AnalyticName.h"
#include "state/helpers/HelperServices.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/WalletServices.h"

namespace ostrabay {

namespace GameUtils {

namespace {

constexpr std::string_view adsNotReady = "noti/ads_not_ready";
constexpr std::string_view connectInternet = "noti/connect_internet";
constexpr std::string_view requireLogin = "noti/require_login";

HelperServices& Services() {
    return Shared<HelperServices>();
}

void Start(const std::function<void()>& work) {
    if (work)
        work();
}

// What every finished view does, whether or not a video played.
void OnViewed(const std::function<void()>& onShowAdsComplete) {
    // The count goes up before the reward callback runs, so that callback already sees this view
    // included.
    if (ProgressData* data = Progress::data())
        ++data->analytic.adCount;
    if (onShowAdsComplete)
        onShowAdsComplete();
    if (const auto& trigger = Shared<WalletServices>().questTrigger)
        trigger(QuestType::WatchAds, 1, 0);
    Start(Services().triggerAdsSale);
}

void StartSyncs() {
    if (!Progress::IsSyncedTime())
        Start(Services().startClockSync);
    Start(Services().startOnlineServices);
}

} // namespace

void ShowNotification(std::string_view termKey) {
    if (Services().showNotification)
        Services().showNotification(Services().translate ? Services().translate(termKey) : std::string(termKey));
}

void ShowAds(AdsType adsType, std::function<void()> onShowAdsComplete, std::function<void()> onAdsOver) {
    // Holds `onAdsOver` by reference, so it serves only the paths that end within this call. The
    // video's outcome may come after the return, which is why that path moves both callbacks into
    // its own.
    const auto over = [&onAdsOver] {
        if (onAdsOver)
            onAdsOver();
    };
    ProgressData* data = Progress::data();
    if (data && data->shop().AdsRemoved()) {
        // No video plays, yet the view counts for the save and the quest and the reward is given.
        // The analytics reports of a real view are left out.
        OnViewed(onShowAdsComplete);
        EventDispatcher::PostEvent(EventID::ShowAdsComplete);
        over();
        return;
    }
    // Each entry is tested before its use, because calling an empty `std::function` throws.
    if (!Services().isRewardedAvailable || !Services().isRewardedAvailable() || !Services().requestRewardedVideo) {
        ShowNotification(adsNotReady);
        over();
        return;
    }
    Log::Info("MAX: showRewardedVideo adReady {0}", EnumName(adsType));
    Services().requestRewardedVideo(adsType, [onShowAdsComplete = std::move(onShowAdsComplete),
                                              onAdsOver = std::move(onAdsOver)](bool isSuccess, AdsType shown) {
        Log::Info("MAX: showRewardedVideo isSuccess {0}, {1}", isSuccess, EnumName(shown));
        // A video cut short skips the reward, the reports and the event, and goes straight to
        // `onAdsOver`.
        if (isSuccess) {
            OnViewed(onShowAdsComplete);
            const WalletServices& analytics = Shared<WalletServices>();
            if (analytics.reportUserProperty)
                analytics.reportUserProperty(AnalyticConstant::ad_count);
            if (analytics.logEvent)
                analytics.logEvent(AnalyticName::show_ads_complete, {{AnalyticName::placement_type, EnumName(shown)}});
            EventDispatcher::PostEvent(EventID::ShowAdsComplete);
        }
        if (onAdsOver)
            onAdsOver();
    });
}

bool IsConnectInternet(bool showNoti, bool checkTime) {
    if (!Services().hasNetwork || !Services().hasNetwork()) {
        if (showNoti)
            ShowNotification(connectInternet);
        return false;
    }
    // The clock sync starts only when it is wanted and still due, while the two starts below run
    // on every successful check.
    if (checkTime && !Progress::IsSyncedTime())
        Start(Services().startClockSync);
    Start(Services().startOnlineServices);
    Start(Services().syncRemoteConfig);
    return true;
}

bool IsUserLoggedIn(bool showNoti) {
    ProgressData* data = Progress::data();
    const std::optional<HelperServices::SignedInUser> user =
        Services().signedInUser ? Services().signedInUser() : std::nullopt;
    // Runs before the test below, so a player who has just signed in passes on the same call. An
    // account that already has an id keeps it.
    if (data && data->account.userId.empty() && user) {
        data->account.userId = user->id;
        data->account.userName = user->name;
    }
    // All three are needed: a signed-in user, a loaded save, and an id in the account. A sign-in
    // with an empty id therefore still fails.
    if (user && data && !data->account.userId.empty())
        return true;
    if (showNoti)
        ShowNotification(requireLogin);
    return false;
}

bool IsSyncTime(bool showNoti) {
    if (Progress::IsSyncedTime())
        return true;
    // The syncs are only started here, so this call still answers false even when one is under
    // way.
    if (Services().hasNetwork && Services().hasNetwork())
        StartSyncs();
    if (showNoti)
        ShowNotification(connectInternet);
    return false;
}

Task<> CheckAndCloseEventWindow(Ref<Component> window, WindowID windowID, std::int64_t time) {
    // Exactly one day still waits; only a longer time is left alone.
    if (time > Constant::TimeOfDay)
        co_return;
    // A time of 0 or less skips both the wait and the look at `window`, and hides at once.
    if (time > 0) {
        const double end = Time::preciseTime() + static_cast<double>(time);
        co_await WaitUntil(
            [window, end] { return !window || !window->isActiveAndEnabled() || Time::preciseTime() >= end; });
        // The wait also ends when the window goes away or is disabled, so that the coroutine does
        // not linger. This second look tells that ending from the one where time ran out.
        if (!window || !window->isActiveAndEnabled())
            co_return;
    }
    if (Services().hideWindow)
        Services().hideWindow(windowID);
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
}

} // namespace GameUtils

} // namespace ostrabay
