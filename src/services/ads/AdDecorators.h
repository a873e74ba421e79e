// Adapters that wrap another of the same format: operations go to the wrapped one, and its events come back through
// virtual handlers that re-raise them, so that a subclass can act on them. The wrapped adapter is held by Ref: one used
// after it is gone is a null-handle error, not freed memory.
#pragma once

#include "engine/core/Ref.h"
#include "services/ads/AdContracts.h"

#include <functional>
#include <utility>
#include <vector>

namespace ostrabay {

// The listeners that a decorator put on the adapter it wraps, so that they are taken off together.
class AdapterLinks {
public:
    template <class... Args, class Function>
    void Listen(Signal<Args...>& signal, Object* owner, Function function) {
        signal.Add(owner, std::move(function));
        _unlinks.push_back([&signal, owner] { signal.RemoveAll(owner); });
    }
    // Takes the listeners off `adapter`, the one they were put on; once that is gone, they went with it.
    void Clear(const Object* adapter) {
        const std::vector<std::function<void()>> unlinks = std::exchange(_unlinks, {});
        if (adapter)
            for (const auto& unlink : unlinks)
                unlink();
    }

private:
    std::vector<std::function<void()>> _unlinks;
};

class BannerDecorator : public IBannerAdapter {
public:
    explicit BannerDecorator(IBannerAdapter& adapter) { SetAdapter(adapter); }
    ~BannerDecorator() override { _links.Clear(_adapter.get()); }
    IBannerAdapter& Adapter() const { return *_adapter; }
    void SetAdapter(IBannerAdapter& adapter);

    void Destroy() override { _adapter->Destroy(); }
    void Load() override { _adapter->Load(); }
    void Show() override { _adapter->Show(); }
    void Hide() override { _adapter->Hide(); }

protected:
    virtual void ImpressionSuccessHandler(ImpressionData impression) { OnImpressionSuccess(impression); }
    virtual void LoadSucceededHandler(AdPlacement placement) { OnLoadSucceeded(placement); }
    virtual void LoadFailedHandler(AdError error) { OnLoadFailed(error); }

private:
    AdapterLinks _links;
    Ref<IBannerAdapter> _adapter;
};

class InterstitialDecorator : public IInterstitialAdapter {
public:
    explicit InterstitialDecorator(IInterstitialAdapter& adapter) { SetAdapter(adapter); }
    ~InterstitialDecorator() override { _links.Clear(_adapter.get()); }
    IInterstitialAdapter& Adapter() const { return *_adapter; }
    void SetAdapter(IInterstitialAdapter& adapter);

    bool IsReady() const override { return _adapter->IsReady(); }
    void Load() override { _adapter->Load(); }
    void Show(const AdPlacement& placement) override { _adapter->Show(placement); }

protected:
    virtual void ClickHandler(AdPlacement placement) { OnClicked(placement); }
    virtual void ClosedHandler() { OnClosed(); }
    virtual void LoadSucceededHandler() { OnLoadSucceeded(); }
    virtual void ImpressionSuccessHandler(ImpressionData impression) { OnImpressionSuccess(impression); }
    virtual void ShowSucceededHandler(AdPlacement placement) { OnShowSucceeded(placement); }
    virtual void ShowFailedHandler(AdError error) { OnShowFailed(error); }
    virtual void LoadFailedHandler(AdError error) { OnLoadFailed(error); }

private:
    AdapterLinks _links;
    Ref<IInterstitialAdapter> _adapter;
};

class RewardVideoDecorator : public IRewardVideoAdapter {
public:
    explicit RewardVideoDecorator(IRewardVideoAdapter& adapter) { SetAdapter(adapter); }
    ~RewardVideoDecorator() override { _links.Clear(_adapter.get()); }
    IRewardVideoAdapter& Adapter() const { return *_adapter; }
    void SetAdapter(IRewardVideoAdapter& adapter);

    bool IsReady() const override { return _adapter->IsReady(); }
    void Load() override { _adapter->Load(); }
    void Show(const AdPlacement& placement) override { _adapter->Show(placement); }

protected:
    virtual void LoadSucceededHandler() { OnLoadSucceeded(); }
    virtual void ImpressionSuccessHandler(ImpressionData impression) { OnImpressionSuccess(impression); }
    virtual void VideoClickHandler() { OnVideoClicked(); }
    virtual void LoadFailedHandler(AdError error) { OnLoadFailed(error); }
    virtual void RewardHandler(AdPlacement placement) { OnRewarded(placement); }
    virtual void VideoClosedHandler() { OnVideoClosed(); }
    virtual void VideoOpenedHandler() { OnVideoOpened(); }
    virtual void ShowFailedHandler(AdError error) { OnShowFailed(error); }

private:
    AdapterLinks _links;
    Ref<IRewardVideoAdapter> _adapter;
};

// Clicks are forwarded too, though nothing in the game listens for them.
class AppOpenDecorator : public IAppOpenAdapter {
public:
    explicit AppOpenDecorator(IAppOpenAdapter& adapter) { SetAdapter(adapter); }
    ~AppOpenDecorator() override { _links.Clear(_adapter.get()); }
    IAppOpenAdapter& Adapter() const { return *_adapter; }
    void SetAdapter(IAppOpenAdapter& adapter);

    bool IsReady() const override { return _adapter->IsReady(); }
    void Load() override { _adapter->Load(); }
    void Show() override { _adapter->Show(); }

protected:
    virtual void ClosedHandler() { OnClosed(); }
    virtual void LoadSucceededHandler() { OnLoadSucceeded(); }
    virtual void ImpressionSuccessHandler(ImpressionData impression) { OnImpressionSuccess(impression); }
    virtual void ShowSucceededHandler(AdPlacement placement) { OnShowSucceeded(placement); }
    virtual void ShowFailedHandler(AdError error) { OnShowFailed(error); }
    virtual void LoadFailedHandler(AdError error) { OnLoadFailed(error); }
    virtual void AppStateChangedHandler(AppState state) { OnAppStateChanged(state); }

private:
    AdapterLinks _links;
    Ref<IAppOpenAdapter> _adapter;
};

} // namespace ostrabay
