// The game's side of rewarded video: starts the ads layer once, shows a video whose placement is an `AdsType` name,
// hands the outcome to the one waiting caller, and passes every impression's revenue on to the reporting services.
#pragma once

#include "data/ids/AdsType.h"
#include "engine/core/Ref.h"
#include "services/ads/AdService.h"

#include <functional>
#include <memory>

namespace ostrabay {

class TrackingService;

class MAXAdService : public Object {
public:
    using Outcome = std::function<void(bool isSuccess, AdsType adsType)>;

    // `tracking` may be null, and is skipped once it is gone.
    MAXAdService(AdNetwork& network, AdServiceSettings settings, TrackingService* tracking);

    void Setup();
    bool IsInit() const { return _isInit; }
    // False while no video is loaded, and always when rewarded video is not configured.
    bool IsRewardedAvailable() const;
    // `onComplete` is called at most once; a later request replaces a pending one, whose caller then hears nothing.
    void RequestShowRewardedVideo(AdsType adsType, Outcome onComplete);

    AdService* service() const { return _adServices.get(); }

private:
    Task<> StartService();
    void OnRewarded(const AdPlacement& placement);
    void OnShowFailed();

    Ref<AdNetwork> _network;
    AdServiceSettings _settings;
    Ref<TrackingService> _tracking;
    std::unique_ptr<AdService> _adServices;
    Outcome _onAdsComplete;
    AdsType _adsType = AdsType::None;
    bool _isInit = false;
};

} // namespace ostrabay
