/*
 * Connects the game's rewarded video requests to the ads layer. `Setup` builds the layer, starts
 * it as a coroutine and subscribes to the video's signals; a request then stores its callback and
 * type until a reward or a failed show takes them out again. One slot holds the pending callback.
 */
#include "services/ads/MAXAdService.h"

#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "services/analytics/TrackingService.h"

namespace ostrabay {

MAXAdService::MAXAdService(AdNetwork& network, AdServiceSettings settings, TrackingService* tracking)
    : _network(&network), _settings(std::move(settings)), _tracking(tracking) {}

void MAXAdService::Setup() {
    // `_isInit` turns true after the start finishes, so `_adServices` is what stops a second
    // `Setup` during the start.
    if (_isInit || _adServices)
        return;
    _adServices = std::make_unique<AdService>(*_network, _settings);
    StartService();
    IRewardVideoAdapter* video = _adServices->RewardVideo();
    if (!video)
        return;
    video->OnRewarded.RemoveAll(this);
    video->OnShowFailed.RemoveAll(this);
    video->OnImpressionSuccess.RemoveAll(this);
    video->OnRewarded.Add(this, [this](const AdPlacement& placement) { OnRewarded(placement); });
    video->OnShowFailed.Add(this, [this] { OnShowFailed(); });
    video->OnImpressionSuccess.Add(this, [this](const ImpressionData& impression) {
        if (_tracking)
            _tracking->AdRevenue(impression);
    });
    // A video closed without its reward needs no handler: the caller waits on, and the next request replaces it.
}

Task<> MAXAdService::StartService() {
    co_await _adServices->Start();
    _isInit = _adServices->Initialized();
}

bool MAXAdService::IsRewardedAvailable() const {
    const IRewardVideoAdapter* video = _adServices ? _adServices->RewardVideo() : nullptr;
    return video && video->IsReady();
}

void MAXAdService::RequestShowRewardedVideo(AdsType adsType, Outcome onComplete) {
    Log::Info("MAX: showRewardedVideo adReady {0}", adsType);
    if (!IsRewardedAvailable()) {
        if (onComplete)
            onComplete(false, adsType);
        return;
    }
    _onAdsComplete = std::move(onComplete);
    _adsType = adsType;
    // The enum name sent as the location is what `OnRewarded` parses back into an `AdsType`.
    _adServices->RewardVideo()->Show(AdPlacement{std::string(EnumName(adsType))});
}

void MAXAdService::OnRewarded(const AdPlacement& placement) {
    // Emptying the slot before the call lets the callback request another video without losing its
    // new callback, and a repeated signal finds nothing to call.
    const Outcome outcome = std::exchange(_onAdsComplete, nullptr);
    if (outcome)
        outcome(true, ParseEnum<AdsType>(placement.Location).value_or(_adsType));
}

void MAXAdService::OnShowFailed() {
    const Outcome outcome = std::exchange(_onAdsComplete, nullptr);
    if (outcome)
        outcome(false, _adsType);
}

} // namespace ostrabay
