// The ads layer as the game starts it: one adapter per configured format over the network, each reloading by itself
// through one shared cooldown. A format that is not configured leaves its slot empty.
#pragma once

#include "services/ads/AdNetworkAdapters.h"
#include "services/ads/AdServiceSettings.h"
#include "services/ads/AutoRequestDecorators.h"
#include "services/ads/Cooldowns.h"

#include <memory>

namespace ostrabay {

class AdNetwork;

class AdService : public Object {
public:
    static constexpr int Priority = 0;

    AdService(AdNetwork& network, AdServiceSettings settings) : _network(&network), _settings(std::move(settings)) {}

    // Done once the network has reported its start, successful or not.
    Task<> Start();
    bool Initialized() const { return _initialized; }
    void SetPause(bool pause);

    // Null when the format is not configured.
    IBannerAdapter* Banner() const { return _banner.get(); }
    IInterstitialAdapter* Interstitial() const { return _interstitial.get(); }
    IRewardVideoAdapter* RewardVideo() const { return _rewardVideo.get(); }
    IAppOpenAdapter* AppOpen() const { return _appOpen.get(); }

private:
    Ref<AdNetwork> _network;
    AdServiceSettings _settings;
    bool _initialized = false;
    std::unique_ptr<AdNetworkAdapter> _adAdapter;
    std::unique_ptr<ExponentialCooldown> _cooldown;
    std::unique_ptr<IBannerAdapter> _bannerAdapter;
    std::unique_ptr<IInterstitialAdapter> _interstitialAdapter;
    std::unique_ptr<IRewardVideoAdapter> _rewardVideoAdapter;
    std::unique_ptr<AutoRequestBanner> _banner;
    std::unique_ptr<AutoRequestInterstitial> _interstitial;
    std::unique_ptr<AutoRequestRewardVideo> _rewardVideo;
    std::unique_ptr<AutoRequestAppOpen> _appOpen;
};

} // namespace ostrabay
