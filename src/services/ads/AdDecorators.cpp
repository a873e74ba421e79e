#include "services/ads/AdDecorators.h"

namespace ostrabay {

// Handlers are called through `this`, so that a subclass's overrides take the events.
void BannerDecorator::SetAdapter(IBannerAdapter& adapter) {
    Unsubscribe();
    _adapter = &adapter;
    adapter.OnLoadFailed.Add(this, [this](AdError error) { LoadFailedHandler(std::move(error)); });
    adapter.OnLoadSucceeded.Add(this, [this](AdPlacement placement) { LoadSucceededHandler(std::move(placement)); });
    adapter.OnImpressionSuccess.Add(this, [this](ImpressionData data) { ImpressionSuccessHandler(std::move(data)); });
}

void BannerDecorator::Unsubscribe() {
    if (!_adapter)
        return;
    _adapter->OnLoadFailed.RemoveAll(this);
    _adapter->OnLoadSucceeded.RemoveAll(this);
    _adapter->OnImpressionSuccess.RemoveAll(this);
}

void InterstitialDecorator::SetAdapter(IInterstitialAdapter& adapter) {
    Unsubscribe();
    _adapter = &adapter;
    adapter.OnLoadFailed.Add(this, [this](AdError error) { LoadFailedHandler(std::move(error)); });
    adapter.OnShowFailed.Add(this, [this](AdError error) { ShowFailedHandler(std::move(error)); });
    adapter.OnShowSucceeded.Add(this, [this](AdPlacement placement) { ShowSucceededHandler(std::move(placement)); });
    adapter.OnClicked.Add(this, [this](AdPlacement placement) { ClickHandler(std::move(placement)); });
    adapter.OnImpressionSuccess.Add(this, [this](ImpressionData data) { ImpressionSuccessHandler(std::move(data)); });
    adapter.OnLoadSucceeded.Add(this, [this] { LoadSucceededHandler(); });
    adapter.OnClosed.Add(this, [this] { ClosedHandler(); });
}

void InterstitialDecorator::Unsubscribe() {
    if (!_adapter)
        return;
    _adapter->OnLoadFailed.RemoveAll(this);
    _adapter->OnShowFailed.RemoveAll(this);
    _adapter->OnShowSucceeded.RemoveAll(this);
    _adapter->OnClicked.RemoveAll(this);
    _adapter->OnImpressionSuccess.RemoveAll(this);
    _adapter->OnLoadSucceeded.RemoveAll(this);
    _adapter->OnClosed.RemoveAll(this);
}

void RewardVideoDecorator::SetAdapter(IRewardVideoAdapter& adapter) {
    Unsubscribe();
    _adapter = &adapter;
    adapter.OnShowFailed.Add(this, [this](AdError error) { ShowFailedHandler(std::move(error)); });
    adapter.OnVideoOpened.Add(this, [this] { VideoOpenedHandler(); });
    adapter.OnVideoClosed.Add(this, [this] { VideoClosedHandler(); });
    adapter.OnRewarded.Add(this, [this](AdPlacement placement) { RewardHandler(std::move(placement)); });
    adapter.OnLoadFailed.Add(this, [this](AdError error) { LoadFailedHandler(std::move(error)); });
    adapter.OnLoadSucceeded.Add(this, [this] { LoadSucceededHandler(); });
    adapter.OnVideoClicked.Add(this, [this] { VideoClickHandler(); });
    adapter.OnImpressionSuccess.Add(this, [this](ImpressionData data) { ImpressionSuccessHandler(std::move(data)); });
}

void RewardVideoDecorator::Unsubscribe() {
    if (!_adapter)
        return;
    _adapter->OnShowFailed.RemoveAll(this);
    _adapter->OnVideoOpened.RemoveAll(this);
    _adapter->OnVideoClosed.RemoveAll(this);
    _adapter->OnRewarded.RemoveAll(this);
    _adapter->OnLoadFailed.RemoveAll(this);
    _adapter->OnLoadSucceeded.RemoveAll(this);
    _adapter->OnVideoClicked.RemoveAll(this);
    _adapter->OnImpressionSuccess.RemoveAll(this);
}

void AppOpenDecorator::SetAdapter(IAppOpenAdapter& adapter) {
    Unsubscribe();
    _adapter = &adapter;
    adapter.OnLoadFailed.Add(this, [this](AdError error) { LoadFailedHandler(std::move(error)); });
    adapter.OnShowFailed.Add(this, [this](AdError error) { ShowFailedHandler(std::move(error)); });
    adapter.OnShowSucceeded.Add(this, [this](AdPlacement placement) { ShowSucceededHandler(std::move(placement)); });
    adapter.OnImpressionSuccess.Add(this, [this](ImpressionData data) { ImpressionSuccessHandler(std::move(data)); });
    adapter.OnLoadSucceeded.Add(this, [this] { LoadSucceededHandler(); });
    adapter.OnClosed.Add(this, [this] { ClosedHandler(); });
    adapter.OnAppStateChanged.Add(this, [this](AppState state) { AppStateChangedHandler(state); });
    adapter.OnClicked.Add(this, [this](AdPlacement placement) { OnClicked(placement); });
}

void AppOpenDecorator::Unsubscribe() {
    if (!_adapter)
        return;
    _adapter->OnLoadFailed.RemoveAll(this);
    _adapter->OnShowFailed.RemoveAll(this);
    _adapter->OnShowSucceeded.RemoveAll(this);
    _adapter->OnImpressionSuccess.RemoveAll(this);
    _adapter->OnLoadSucceeded.RemoveAll(this);
    _adapter->OnClosed.RemoveAll(this);
    _adapter->OnAppStateChanged.RemoveAll(this);
    _adapter->OnClicked.RemoveAll(this);
}

} // namespace ostrabay
