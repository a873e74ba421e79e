// What every ad format and every mediation layer offers, so that the game and the reloading decorators never depend
// on one network's SDK.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"
#include "services/ads/AdTypes.h"

#include <functional>

namespace ostrabay {

// Sets one contract per ad format, plus one for the mediation layer that holds them and one for
// pacing requests. Network adapters and decorators implement the same format interfaces, so either
// can stand in a slot and a decorator can wrap another. Load and Show return nothing: their
// outcome comes through the signals, so a listener has to be added before the call whose result it
// needs. A banner has no IsReady and reports no show result, unlike the full-screen formats.
class IBannerAdapter : public Object {
public:
    Signal<AdError> OnLoadFailed;
    Signal<AdPlacement> OnLoadSucceeded;
    Signal<ImpressionData> OnImpressionSuccess;

    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Destroy() = 0;
};

class IInterstitialAdapter : public Object {
public:
    Signal<AdError> OnLoadFailed;
    Signal<> OnLoadSucceeded;
    Signal<AdError> OnShowFailed;
    Signal<AdPlacement> OnShowSucceeded;
    Signal<AdPlacement> OnClicked;
    Signal<> OnClosed;
    Signal<ImpressionData> OnImpressionSuccess;

    virtual bool IsReady() const = 0;
    virtual void Load() = 0;
    virtual void Show(const AdPlacement& placement) = 0;
};

class IRewardVideoAdapter : public Object {
public:
    Signal<AdError> OnLoadFailed;
    Signal<> OnLoadSucceeded;
    Signal<AdError> OnShowFailed;
    Signal<> OnVideoOpened;
    Signal<> OnVideoClicked;
    Signal<> OnVideoClosed;
    // Earning the reward is an event apart from the closing, and it alone among the video events
    // carries the placement.
    Signal<AdPlacement> OnRewarded;
    Signal<ImpressionData> OnImpressionSuccess;

    virtual bool IsReady() const = 0;
    virtual void Load() = 0;
    virtual void Show(const AdPlacement& placement) = 0;
};

class IAppOpenAdapter : public Object {
public:
    Signal<AdError> OnLoadFailed;
    Signal<> OnLoadSucceeded;
    Signal<AdError> OnShowFailed;
    Signal<AdPlacement> OnShowSucceeded;
    Signal<AdPlacement> OnClicked;
    Signal<> OnClosed;
    Signal<ImpressionData> OnImpressionSuccess;
    Signal<AppState> OnAppStateChanged;

    virtual bool IsReady() const = 0;
    virtual void Load() = 0;
    virtual void Show() = 0;
};

// A mediation layer: starts the network and holds one adapter per format. Slots are never null.
class IAdAdapter : public Object {
public:
    virtual IBannerAdapter& Banner() const = 0;
    virtual IInterstitialAdapter& Interstitial() const = 0;
    virtual IRewardVideoAdapter& RewardVideo() const = 0;
    virtual IAppOpenAdapter& AppOpen() const = 0;
    virtual void Initialize(std::function<void(bool)> onComplete) = 0;
    virtual void SetPause(bool pause) = 0;
    // The setters take references and no ownership: AdService keeps the adapters it passes here in
    // its own pointers.
    virtual void SetBanner(IBannerAdapter& adapter) = 0;
    virtual void SetInterstitial(IInterstitialAdapter& adapter) = 0;
    virtual void SetRewardVideo(IRewardVideoAdapter& adapter) = 0;
    virtual void SetAppOpen(IAppOpenAdapter& adapter) = 0;
};

// Spaces out the retries of failed loads.
class IRequestStrategy : public Object {
public:
    Signal<> OnRequest;

    // AdService also calls this once after a successful network start, so it begins the first
    // loads as well as later retries.
    virtual void Request() = 0;
    virtual void MarkSuccess() = 0;
    virtual void Cancel() = 0;
};

} // namespace ostrabay
