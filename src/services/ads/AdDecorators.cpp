/*
 * Connects each decorator to the adapter it wraps and lets that adapter be swapped at run time.
 * Every SetAdapter follows the same order: drop the listeners on the old adapter, store the new
 * one, then subscribe to its signals. An event then runs from the wrapped adapter's signal to a
 * handler of the decorator, which by default raises the decorator's own signal of the same name.
 * The constructors use this same path for the first adapter.
 */
#include "services/ads/AdDecorators.h"

namespace ostrabay {

// Handlers are called through `this`, so that a subclass's overrides take the events.
void BannerDecorator::SetAdapter(IBannerAdapter& adapter) {
    // Must run before _adapter is reassigned, because the stored unlink calls refer to the old
    // adapter's signals and may run only while it exists. On the first call _adapter is null and
    // there is nothing to unlink. Setting the same adapter twice is fine for the same reason: its
    // listeners go and come back once, so one load failure still reaches the handler once.
    _links.Clear(_adapter.get());
    _adapter = &adapter;
    _links.Listen(adapter.OnLoadFailed, this, [this](AdError error) { LoadFailedHandler(std::move(error)); });
    _links.Listen(adapter.OnLoadSucceeded, this,
                  [this](AdPlacement placement) { LoadSucceededHandler(std::move(placement)); });
    _links.Listen(adapter.OnImpressionSuccess, this,
                  [this](ImpressionData data) { ImpressionSuccessHandler(std::move(data)); });
}

void InterstitialDecorator::SetAdapter(IInterstitialAdapter& adapter) {
    _links.Clear(_adapter.get());
    _adapter = &adapter;
    _links.Listen(adapter.OnLoadFailed, this, [this](AdError error) { LoadFailedHandler(std::move(error)); });
    _links.Listen(adapter.OnShowFailed, this, [this](AdError error) { ShowFailedHandler(std::move(error)); });
    _links.Listen(adapter.OnShowSucceeded, this,
                  [this](AdPlacement placement) { ShowSucceededHandler(std::move(placement)); });
    _links.Listen(adapter.OnClicked, this, [this](AdPlacement placement) { ClickHandler(std::move(placement)); });
    _links.Listen(adapter.OnImpressionSuccess, this,
                  [this](ImpressionData data) { ImpressionSuccessHandler(std::move(data)); });
    // These two signals carry no arguments, so a subclass that needs the placement must remember
    // it from Show.
    _links.Listen(adapter.OnLoadSucceeded, this, [this] { LoadSucceededHandler(); });
    _links.Listen(adapter.OnClosed, this, [this] { ClosedHandler(); });
}

void RewardVideoDecorator::SetAdapter(IRewardVideoAdapter& adapter) {
    _links.Clear(_adapter.get());
    _adapter = &adapter;
    _links.Listen(adapter.OnShowFailed, this, [this](AdError error) { ShowFailedHandler(std::move(error)); });
    _links.Listen(adapter.OnVideoOpened, this, [this] { VideoOpenedHandler(); });
    _links.Listen(adapter.OnVideoClosed, this, [this] { VideoClosedHandler(); });
    // Reward and close are passed on separately, in whatever order the wrapped adapter raises
    // them; nothing here holds one back for the other.
    _links.Listen(adapter.OnRewarded, this, [this](AdPlacement placement) { RewardHandler(std::move(placement)); });
    _links.Listen(adapter.OnLoadFailed, this, [this](AdError error) { LoadFailedHandler(std::move(error)); });
    _links.Listen(adapter.OnLoadSucceeded, this, [this] { LoadSucceededHandler(); });
    _links.Listen(adapter.OnVideoClicked, this, [this] { VideoClickHandler(); });
    _links.Listen(adapter.OnImpressionSuccess, this,
                  [this](ImpressionData data) { ImpressionSuccessHandler(std::move(data)); });
}

void AppOpenDecorator::SetAdapter(IAppOpenAdapter& adapter) {
    _links.Clear(_adapter.get());
    _adapter = &adapter;
    _links.Listen(adapter.OnLoadFailed, this, [this](AdError error) { LoadFailedHandler(std::move(error)); });
    _links.Listen(adapter.OnShowFailed, this, [this](AdError error) { ShowFailedHandler(std::move(error)); });
    _links.Listen(adapter.OnShowSucceeded, this,
                  [this](AdPlacement placement) { ShowSucceededHandler(std::move(placement)); });
    _links.Listen(adapter.OnImpressionSuccess, this,
                  [this](ImpressionData data) { ImpressionSuccessHandler(std::move(data)); });
    _links.Listen(adapter.OnLoadSucceeded, this, [this] { LoadSucceededHandler(); });
    _links.Listen(adapter.OnClosed, this, [this] { ClosedHandler(); });
    _links.Listen(adapter.OnAppStateChanged, this, [this](AppState state) { AppStateChangedHandler(state); });
    // Raised directly and not through a virtual handler, so a subclass can't intercept clicks as
    // it can the other app-open events.
    _links.Listen(adapter.OnClicked, this, [this](AdPlacement placement) { OnClicked(placement); });
}

} // namespace ostrabay
