/*
 * Builds the ads layer in stages and starts the network. Raw adapters come first, then the shared
 * cooldown, then the reloading decorators around them, which go into the mediation adapter's slots
 * before it is initialized. The first request is made only when the network reports success.
 */
#include "services/ads/AdService.h"

namespace ostrabay {

Task<> AdService::Start() {
    const AdServiceSettings& settings = _settings;
    _adAdapter = std::make_unique<AdNetworkAdapter>(*_network, settings.androidAdNetworkAppKey);
    // An empty unit id means the format is not configured: no adapter, hence no decorator, and the
    // slot is left as it was.
    if (!settings.androidAdNetworkBannerUnitId.empty())
        _bannerAdapter = std::make_unique<AdNetworkBanner>(*_network, settings.androidAdNetworkBannerUnitId,
                                                           settings.bannerSize, settings.bannerPosition);
    if (!settings.androidAdNetworkInterstitialUnitId.empty())
        _interstitialAdapter =
            std::make_unique<AdNetworkInterstitial>(*_network, settings.androidAdNetworkInterstitialUnitId);
    if (!settings.androidAdNetworkRewardedVideoUnitId.empty())
        _rewardVideoAdapter =
            std::make_unique<AdNetworkRewardVideo>(*_network, settings.androidAdNetworkRewardedVideoUnitId);

    // Built in this order, the formats also load in this order when a request cycle comes.
    _cooldown = std::make_unique<ExponentialCooldown>(settings.maxRetryAttemptRequest, settings.baseRetryDelay);
    if (_bannerAdapter)
        _banner = std::make_unique<AutoRequestBanner>(*_cooldown, *_bannerAdapter);
    if (_interstitialAdapter)
        _interstitial = std::make_unique<AutoRequestInterstitial>(*_cooldown, *_interstitialAdapter);
    if (_rewardVideoAdapter)
        _rewardVideo = std::make_unique<AutoRequestRewardVideo>(*_cooldown, *_rewardVideoAdapter);
    // Always built, around the shared null adapter, so AppOpen() is not null after this point.
    _appOpen = std::make_unique<AutoRequestAppOpen>(*_cooldown, NullAppOpenAdapter::Instance());

    if (_banner)
        _adAdapter->SetBanner(*_banner);
    if (_interstitial)
        _adAdapter->SetInterstitial(*_interstitial);
    if (_rewardVideo)
        _adAdapter->SetRewardVideo(*_rewardVideo);
    _adAdapter->SetAppOpen(*_appOpen);

    _adAdapter->Initialize([this, id = objectId()](bool isInitialized) {
        // The network may report after this service is gone, so the id is looked up before any
        // member is touched.
        if (!Object::Find(id))
            return;
        if (isInitialized)
            _cooldown->Request();
        // Set on failure too, or the wait below would never end. A flag also covers a report that
        // arrives before the wait begins.
        _initialized = true;
    });
    co_await WaitUntil([this] { return _initialized; });
}

void AdService::SetPause(bool pause) {
    // Before Start has built the adapter, a pause is ignored and not remembered.
    if (_adAdapter)
        _adAdapter->SetPause(pause);
}

} // namespace ostrabay
