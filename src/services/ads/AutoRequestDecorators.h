// Decorators that reload by themselves: a failed load waits for the shared strategy, a shown or failed-to-show ad is
// replaced at once, and a load success resets the back-off. The strategy is held by Ref.
#pragma once

#include "services/ads/AdDecorators.h"

#include <utility>

namespace ostrabay {

class AutoRequestBanner : public BannerDecorator {
public:
    AutoRequestBanner(IRequestStrategy& requestStrategy, IBannerAdapter& adapter);
    IRequestStrategy& RequestStrategy() const { return *_strategy; }

protected:
    void LoadSucceededHandler(AdPlacement placement) override;
    void LoadFailedHandler(AdError error) override;

private:
    Ref<IRequestStrategy> _strategy;
};

// What the three full-screen formats share; each format adds its own "closed" handler, which replaces the ad at once.
template <class Decorator>
class AutoRequestFullScreen : public Decorator {
public:
    template <class Adapter>
    AutoRequestFullScreen(IRequestStrategy& requestStrategy, Adapter& adapter)
        : Decorator(adapter), _strategy(&requestStrategy) {
        requestStrategy.OnRequest.Add(this, [this] { this->Load(); });
    }
    IRequestStrategy& RequestStrategy() const { return *_strategy; }

protected:
    void LoadSucceededHandler() override {
        Decorator::LoadSucceededHandler();
        _strategy->MarkSuccess();
    }
    void LoadFailedHandler(AdError error) override {
        Decorator::LoadFailedHandler(std::move(error));
        _strategy->Request();
    }
    void ShowFailedHandler(AdError error) override {
        Decorator::ShowFailedHandler(std::move(error));
        this->Load();
    }

private:
    Ref<IRequestStrategy> _strategy;
};

class AutoRequestInterstitial : public AutoRequestFullScreen<InterstitialDecorator> {
public:
    using AutoRequestFullScreen::AutoRequestFullScreen;

protected:
    void ClosedHandler() override;
};

class AutoRequestRewardVideo : public AutoRequestFullScreen<RewardVideoDecorator> {
public:
    using AutoRequestFullScreen::AutoRequestFullScreen;

protected:
    void VideoClosedHandler() override;
};

class AutoRequestAppOpen : public AutoRequestFullScreen<AppOpenDecorator> {
public:
    using AutoRequestFullScreen::AutoRequestFullScreen;

protected:
    void ClosedHandler() override;
};

} // namespace ostrabay
