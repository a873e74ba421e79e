/*
 * Translates between the ads layer and the mediation network in both directions. Each format
 * adapter subscribes in its constructor to the network's callback group for its format, then turns
 * those callbacks into its own signals, converting error codes and revenue data on the way. Calls
 * go the other way, addressed by UnitId. The callbacks' unit id is not compared with UnitId, so
 * the design counts on one adapter per format. Placements in events come from the adapter's own
 * AdPlacement member, while those in impressions come from the network.
 */
#include "services/ads/AdNetworkAdapters.h"

namespace ostrabay {

namespace AdNetworkExtensions {

// Several codes share AdErrorCode::Unexpected: an internal error, a generic network error and any
// unknown code differ only in their message. The placement may be empty, as when a load fails
// before the first show.
AdError ToErrorCode(int errorCode, std::optional<AdPlacement> placement) {
    // Captures the placement by reference and moves it out, which works because exactly one branch
    // of the switch calls this, once.
    const auto error = [&](AdErrorCode code, const char* message) {
        return AdError{std::move(placement), code, message};
    };
    switch (errorCode) {
    case AdNetwork::NoFill: return error(AdErrorCode::NoAdToShow, "No ads are currently eligible for your device.");
    case AdNetwork::InternalError: return error(AdErrorCode::Unexpected, "An internal state error in the ad network.");
    case AdNetwork::NoNetwork:
        return error(AdErrorCode::NoInternet,
                     "Indicates that the device is not connected to the internet (e.g. airplane mode).");
    case AdNetwork::NetworkTimeout:
        return error(AdErrorCode::ServerResponseFailed, "The ad request timed out (usually due to poor connectivity).");
    case AdNetwork::NetworkError:
        return error(AdErrorCode::Unexpected, "The ad request failed due to a generic network error.");
    default: return error(AdErrorCode::Unexpected, "Unknown reason.");
    }
}

int ToAdNetworkBannerPosition(BannerPosition position) {
    return position == BannerPosition::Top ? AdNetwork::TopCentre : AdNetwork::BottomCentre;
}

ImpressionData ToImpressionData(const AdNetwork::AdInfo& adInfo, AdFormat adFormat) {
    const bool known =
        adFormat == AdFormat::Banner || adFormat == AdFormat::Interstitial || adFormat == AdFormat::RewardedVideo;
    // Filled by position, so the order must follow the fields of ImpressionData. The revenue is
    // taken over unconverted and labelled as US dollars.
    return {AdPlatform::Mediation,   adInfo.networkName,
            adInfo.adUnitIdentifier, known ? adFormat : AdFormat::Banner,
            adInfo.placement,        "USD",
            adInfo.revenue};
}

} // namespace AdNetworkExtensions

using AdNetworkExtensions::ToErrorCode;
using AdNetworkExtensions::ToImpressionData;

AdNetworkAdapter::AdNetworkAdapter(AdNetwork& network, const std::string& sdkKey) : _network(&network) {
    network.SetSdkKey(sdkKey);
}

void AdNetworkAdapter::Initialize(std::function<void(bool)> onComplete) {
    // Subscribed before the SDK is started, so that a start reported during InitializeSdk is not
    // missed. The key was already set by the constructor. Each call adds another listener, so
    // Initialize is meant to be called once.
    _network->initialized.Add(this, [onComplete = std::move(onComplete)] { onComplete(true); });
    _network->InitializeSdk();
}

AdNetworkBanner::AdNetworkBanner(AdNetwork& network, std::string unitId, BannerSize size, BannerPosition position)
    : UnitId(std::move(unitId)), AdSize(size), AdPosition(position), _network(&network) {
    AdNetwork::Callbacks& events = network.banner;
    // Reports the adapter's fixed placement, which exists from construction, so no fallback for an
    // empty one is needed.
    events.loaded.Add(this, [this] { OnLoadSucceeded(AdPlacement); });
    events.loadFailed.Add(this, [this](const std::string&, int code) { OnLoadFailed(ToErrorCode(code, AdPlacement)); });
    events.revenuePaid.Add(this, [this](const std::string&, const AdNetwork::AdInfo& info) {
        OnImpressionSuccess(ToImpressionData(info, AdFormat::Banner));
    });
}

void AdNetworkBanner::Load() {
    _network->CreateBanner(UnitId, AdNetworkExtensions::ToAdNetworkBannerPosition(AdPosition));
    _network->SetBannerBackgroundColor(UnitId, 1, 1, 1, 1);
    // The same text as the default of the AdPlacement member. Keep the two equal, or load events
    // and the network's impressions would name different placements.
    _network->SetBannerPlacement(UnitId, "Banner");
}

AdNetworkInterstitial::AdNetworkInterstitial(AdNetwork& network, std::string unitId)
    : UnitId(std::move(unitId)), _network(&network) {
    AdNetwork::Callbacks& events = network.interstitial;
    events.loaded.Add(this, [this] { OnLoadSucceeded(); });
    // Carries the placement of the latest show, if there was one: a failure before the first show
    // has none, while a reload that fails after a show at "Shop" still names "Shop".
    events.loadFailed.Add(this, [this](const std::string&, int code) { OnLoadFailed(ToErrorCode(code, AdPlacement)); });
    events.displayFailed.Add(this,
                             [this](const std::string&, int code) { OnShowFailed(ToErrorCode(code, AdPlacement)); });
    events.hidden.Add(this, [this] { OnClosed(); });
    // Inside the class the member AdPlacement hides the type of that name, hence the qualified
    // ostrabay::AdPlacement. Without an earlier Show the event carries an empty Location.
    events.clicked.Add(this, [this] { OnClicked(AdPlacement.value_or(ostrabay::AdPlacement{})); });
    events.revenuePaid.Add(this, [this](const std::string&, const AdNetwork::AdInfo& info) {
        OnImpressionSuccess(ToImpressionData(info, AdFormat::Interstitial));
    });
    events.displayed.Add(this, [this] { OnShowSucceeded(AdPlacement.value_or(ostrabay::AdPlacement{})); });
}

void AdNetworkInterstitial::Show(const ostrabay::AdPlacement& placement) {
    // Stored before the network is called, since a callback raised during the call would otherwise
    // report the previous show's placement.
    AdPlacement = placement;
    _network->ShowInterstitial(UnitId, placement.Location);
}

AdNetworkRewardVideo::AdNetworkRewardVideo(AdNetwork& network, std::string unitId)
    : UnitId(std::move(unitId)), _network(&network) {
    AdNetwork::Callbacks& events = network.rewarded;
    events.loaded.Add(this, [this] { OnLoadSucceeded(); });
    events.loadFailed.Add(this, [this](const std::string&, int code) { OnLoadFailed(ToErrorCode(code, AdPlacement)); });
    events.displayFailed.Add(this,
                             [this](const std::string&, int code) { OnShowFailed(ToErrorCode(code, AdPlacement)); });
    events.displayed.Add(this, [this] { OnVideoOpened(); });
    events.clicked.Add(this, [this] { OnVideoClicked(); });
    events.hidden.Add(this, [this] { OnVideoClosed(); });
    // The placement is ours, whatever the network reports.
    events.rewardReceived.Add(this, [this] { OnRewarded(AdPlacement.value_or(ostrabay::AdPlacement{})); });
    // Unlike the reward, the impression keeps the placement that the network put in its AdInfo.
    events.revenuePaid.Add(this, [this](const std::string&, const AdNetwork::AdInfo& info) {
        OnImpressionSuccess(ToImpressionData(info, AdFormat::RewardedVideo));
    });
}

void AdNetworkRewardVideo::Show(const ostrabay::AdPlacement& placement) {
    // Has to precede the network call: OnRewarded reads this member, so the reward is credited to
    // the placement stored last.
    AdPlacement = placement;
    _network->ShowRewardedAd(UnitId, placement.Location);
}

AdNetworkAppOpen::AdNetworkAppOpen(AdNetwork& network, std::string unitId)
    : UnitId(std::move(unitId)), _network(&network) {
    AdNetwork::Callbacks& events = network.appOpen;
    events.loaded.Add(this, [this] { OnLoadSucceeded(); });
    events.loadFailed.Add(this, [this](const std::string&, int code) { OnLoadFailed(ToErrorCode(code, AdPlacement)); });
    // An app-open Show takes no placement, so the events name the member's fixed one.
    events.displayed.Add(this, [this] { OnShowSucceeded(AdPlacement); });
    events.displayFailed.Add(this,
                             [this](const std::string&, int code) { OnShowFailed(ToErrorCode(code, AdPlacement)); });
    events.clicked.Add(this, [this] { OnClicked(AdPlacement); });
    events.hidden.Add(this, [this] { OnClosed(); });
}

} // namespace ostrabay
