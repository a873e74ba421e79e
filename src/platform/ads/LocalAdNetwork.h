// The ad network of a desktop: it has no banners, interstitials or app-open ads to give (no fill), and its rewarded
// "video" is a placeholder that a presenter shows for a few seconds. The reward comes only when the player watches it
// to the end; closing it early gives nothing. Nothing leaves the machine.
#pragma once

#include "platform/ads/AdNetwork.h"

#include <functional>
#include <set>
#include <string>

namespace ostrabay {

class LocalAdNetwork : public AdNetwork {
public:
    static constexpr const char* NetworkName = "Local";

    // Shows the placeholder for a placement and later reports whether it was watched to the end.
    using Presenter = std::function<void(const std::string& placement, std::function<void(bool watched)> done)>;

    // Without a presenter a rewarded ad fails to show. Tests may make every load fail.
    void SetPresenter(Presenter presenter) { _presenter = std::move(presenter); }
    void SetFailLoads(bool fail) { _failLoads = fail; }

    void SetSdkKey(const std::string&) override {}
    void InitializeSdk() override { initialized(); }

    void CreateBanner(const std::string& unit, int) override { banner.loadFailed(unit, NoFill); }
    void SetBannerBackgroundColor(const std::string&, float, float, float, float) override {}
    void SetBannerPlacement(const std::string&, const std::string&) override {}
    void ShowBanner(const std::string&) override {}
    void HideBanner(const std::string&) override {}
    void DestroyBanner(const std::string&) override {}

    bool IsInterstitialReady(const std::string&) const override { return false; }
    void LoadInterstitial(const std::string& unit) override { interstitial.loadFailed(unit, NoFill); }
    void ShowInterstitial(const std::string& unit, const std::string&) override {
        interstitial.displayFailed(unit, NoFill);
    }

    bool IsRewardedAdReady(const std::string& unit) const override { return _loaded.contains(unit); }
    void LoadRewardedAd(const std::string& unit) override;
    void ShowRewardedAd(const std::string& unit, const std::string& placement) override;

    bool IsAppOpenAdReady(const std::string&) const override { return false; }
    void LoadAppOpenAd(const std::string& unit) override { appOpen.loadFailed(unit, NoFill); }
    void ShowAppOpenAd(const std::string& unit) override { appOpen.displayFailed(unit, NoFill); }

private:
    Presenter _presenter;
    bool _failLoads = false;
    bool _showing = false;
    std::set<std::string> _loaded;
};

} // namespace ostrabay
