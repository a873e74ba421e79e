// The ads layer bound to the mediation network: one mediation adapter and one adapter per format, each turning the
// network's callbacks of its format into the layer's events. Each holds the network by Ref.
#pragma once

#include "engine/core/Ref.h"
#include "platform/ads/AdNetwork.h"
#include "services/ads/NullAdapters.h"

#include <optional>
#include <string>

namespace ostrabay {

namespace AdNetworkExtensions {
AdError ToErrorCode(int errorCode, std::optional<AdPlacement> placement);
int ToAdNetworkBannerPosition(BannerPosition position);
ImpressionData ToImpressionData(const AdNetwork::AdInfo& adInfo, AdFormat adFormat);
} // namespace AdNetworkExtensions

class AdNetworkAdapter : public NullAdAdapter {
public:
    AdNetworkAdapter(AdNetwork& network, const std::string& sdkKey);
    // Reports success whenever the network says it has started.
    void Initialize(std::function<void(bool)> onComplete) override;
    void SetPause(bool) override {}

private:
    Ref<AdNetwork> _network;
};

class AdNetworkBanner : public IBannerAdapter {
public:
    AdNetworkBanner(AdNetwork& network, std::string unitId, BannerSize size, BannerPosition position);
    void Load() override;
    void Show() override { _network->ShowBanner(UnitId); }
    void Hide() override { _network->HideBanner(UnitId); }
    void Destroy() override { _network->DestroyBanner(UnitId); }

    const std::string UnitId;
    const BannerSize AdSize;
    const BannerPosition AdPosition;
    AdPlacement AdPlacement{"Banner"};

private:
    Ref<AdNetwork> _network;
};

class AdNetworkInterstitial : public IInterstitialAdapter {
public:
    AdNetworkInterstitial(AdNetwork& network, std::string unitId);
    bool IsReady() const override { return _network->IsInterstitialReady(UnitId); }
    void Load() override { _network->LoadInterstitial(UnitId); }
    void Show(const AdPlacement& placement) override;

    const std::string UnitId;
    // That of the latest show.
    std::optional<AdPlacement> AdPlacement;

private:
    Ref<AdNetwork> _network;
};

class AdNetworkRewardVideo : public IRewardVideoAdapter {
public:
    AdNetworkRewardVideo(AdNetwork& network, std::string unitId);
    bool IsReady() const override { return _network->IsRewardedAdReady(UnitId); }
    void Load() override { _network->LoadRewardedAd(UnitId); }
    void Show(const AdPlacement& placement) override;

    const std::string UnitId;
    // That of the latest show.
    std::optional<AdPlacement> AdPlacement;

private:
    Ref<AdNetwork> _network;
};

class AdNetworkAppOpen : public IAppOpenAdapter {
public:
    AdNetworkAppOpen(AdNetwork& network, std::string unitId);
    bool IsReady() const override { return _network->IsAppOpenAdReady(UnitId); }
    void Load() override { _network->LoadAppOpenAd(UnitId); }
    void Show() override { _network->ShowAppOpenAd(UnitId); }

    const std::string UnitId;
    AdPlacement AdPlacement{"AppOpen"};

private:
    Ref<AdNetwork> _network;
};

} // namespace ostrabay
