// Decorators that reload by themselves: a failed load waits for the shared strategy, a shown or failed-to-show ad is
// replaced at once, and a load success resets the back-off. The strategy must outlive them.
#pragma once

#include "services/ads/AdDecorators.h"

namespace ostrabay {

class AutoRequestBanner : public BannerDecorator {
public:
    AutoRequestBanner(IRequestStrategy& requestStrategy, IBannerAdapter& adapter);
    IRequestStrategy& RequestStrategy() const { return *_strategy; }

protected:
    void LoadSucceededHandler(AdPlacement placement) override;
    void LoadFailedHandler(AdError error) override;

private:
    IRequestStrategy* _strategy;
};

class AutoRequestInterstitial : public InterstitialDecorator {
public:
    AutoRequestInterstitial(IRequestStrategy& requestStrategy, IInterstitialAdapter& adapter);
    IRequestStrategy& RequestStrategy() const { return *_strategy; }

protected:
    void LoadSucceededHandler() override;
    void LoadFailedHandler(AdError error) override;
    void ShowFailedHandler(AdError error) override;
    void ClosedHandler() override;

private:
    IRequestStrategy* _strategy;
};

class AutoRequestRewardVideo : public RewardVideoDecorator {
public:
    AutoRequestRewardVideo(IRequestStrategy& requestStrategy, IRewardVideoAdapter& adapter);
    IRequestStrategy& RequestStrategy() const { return *_strategy; }

protected:
    void LoadSucceededHandler() override;
    void LoadFailedHandler(AdError error) override;
    void ShowFailedHandler(AdError error) override;
    void VideoClosedHandler() override;

private:
    IRequestStrategy* _strategy;
};

class AutoRequestAppOpen : public AppOpenDecorator {
public:
    AutoRequestAppOpen(IRequestStrategy& requestStrategy, IAppOpenAdapter& adapter);
    IRequestStrategy& RequestStrategy() const { return *_strategy; }

protected:
    void LoadSucceededHandler() override;
    void LoadFailedHandler(AdError error) override;
    void ShowFailedHandler(AdError error) override;
    void ClosedHandler() override;

private:
    IRequestStrategy* _strategy;
};

} // namespace ostrabay
