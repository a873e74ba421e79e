// Stand-ins for a format that is not configured: one shared instance each.
#pragma once

#include "services/ads/AdContracts.h"

namespace ostrabay {

// Every operation is empty and none raises a signal, so code that waits for a banner to load hears
// nothing from this adapter.
class NullBannerAdapter : public IBannerAdapter {
public:
    static NullBannerAdapter& Instance();
    void Load() override {}
    void Show() override {}
    void Hide() override {}
    void Destroy() override {}
};

class NullInterstitialAdapter : public IInterstitialAdapter {
public:
    static NullInterstitialAdapter& Instance();
    // Writable from outside, and since the instance is shared, a change is seen by everyone who
    // holds it.
    bool isReady = false;
    bool IsReady() const override { return isReady; }
    void Load() override {}
    // Reports the close from inside `Show`, whatever `isReady` says, so a caller that continues on
    // `OnClosed` is not left waiting.
    void Show(const AdPlacement&) override { OnClosed(); }
};

// Showing grants at once.
class NullRewardVideoAdapter : public IRewardVideoAdapter {
public:
    static NullRewardVideoAdapter& Instance();
    bool isReady = false;
    bool IsReady() const override { return isReady; }
    void Load() override {}
    // The placement is passed through unchanged, so the grant carries the location that was asked
    // for.
    void Show(const AdPlacement& placement) override { OnRewarded(placement); }
};

class NullAppOpenAdapter : public IAppOpenAdapter {
public:
    static NullAppOpenAdapter& Instance();
    bool isReady = false;
    bool IsReady() const override { return isReady; }
    // Reports success without touching `isReady`, so a listener that checks `IsReady` in response
    // still sees false by default.
    void Load() override { OnLoadSucceeded(); }
    void Show() override { OnClosed(); }
};

// A mediation layer without a network: it starts at once and holds the null adapters until others are set.
class NullAdAdapter : public IAdAdapter {
public:
    IBannerAdapter& Banner() const override { return *_banner; }
    IInterstitialAdapter& Interstitial() const override { return *_interstitial; }
    IRewardVideoAdapter& RewardVideo() const override { return *_rewardVideo; }
    IAppOpenAdapter& AppOpen() const override { return *_appOpen; }
    // Runs the callback before returning. It must hold a callable, as calling an empty
    // `std::function` throws.
    void Initialize(std::function<void(bool)> onComplete) override { onComplete(true); }
    void SetPause(bool) override {}
    // Keeps just the address: the adapter has to outlive this object or be replaced first.
    void SetBanner(IBannerAdapter& adapter) override { _banner = &adapter; }
    void SetInterstitial(IInterstitialAdapter& adapter) override { _interstitial = &adapter; }
    void SetRewardVideo(IRewardVideoAdapter& adapter) override { _rewardVideo = &adapter; }
    void SetAppOpen(IAppOpenAdapter& adapter) override { _appOpen = &adapter; }

private:
    // Starting from the shared instances keeps the getters' dereference valid before any setter
    // has run.
    IBannerAdapter* _banner = &NullBannerAdapter::Instance();
    IInterstitialAdapter* _interstitial = &NullInterstitialAdapter::Instance();
    IRewardVideoAdapter* _rewardVideo = &NullRewardVideoAdapter::Instance();
    IAppOpenAdapter* _appOpen = &NullAppOpenAdapter::Instance();
};

} // namespace ostrabay
