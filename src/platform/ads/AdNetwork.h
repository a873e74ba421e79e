// The outside ad network that the ads layer mediates through. A network raises its callbacks on the main thread.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <functional>
#include <string>

namespace ostrabay {

class AdNetwork : public Object {
public:
    // Network error codes that the ads layer knows.
    static constexpr int NoFill = 204;
    static constexpr int InternalError = -5001;
    static constexpr int NoNetwork = -1009;
    static constexpr int NetworkTimeout = -1001;
    static constexpr int NetworkError = -1000;

    // Banner positions of the network.
    static constexpr int TopCentre = 1;
    static constexpr int BottomCentre = 7;

    struct AdInfo {
        std::string networkName;
        std::string adUnitIdentifier;
        std::string placement;
        // US dollars.
        double revenue = 0;
    };

    // The callbacks of one format; each names the unit.
    struct Callbacks {
        Signal<std::string> loaded;
        Signal<std::string, int> loadFailed;
        Signal<std::string, int> displayFailed;
        Signal<std::string> displayed;
        Signal<std::string> clicked;
        Signal<std::string> hidden;
        Signal<std::string> rewardReceived;
        Signal<std::string, AdInfo> revenuePaid;
    };

    Callbacks banner, interstitial, rewarded, appOpen;
    Signal<> initialized;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;

    virtual void CreateBanner(const std::string& unit, int position) = 0;
    // Red, green, blue and alpha from 0 to 1.
    virtual void SetBannerBackgroundColor(const std::string& unit, float red, float green, float blue, float alpha) = 0;
    virtual void SetBannerPlacement(const std::string& unit, const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void HideBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    virtual bool IsInterstitialReady(const std::string& unit) const = 0;
    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual void ShowInterstitial(const std::string& unit, const std::string& placement) = 0;

    virtual bool IsRewardedAdReady(const std::string& unit) const = 0;
    virtual void LoadRewardedAd(const std::string& unit) = 0;
    virtual void ShowRewardedAd(const std::string& unit, const std::string& placement) = 0;

    virtual bool IsAppOpenAdReady(const std::string& unit) const = 0;
    virtual void LoadAppOpenAd(const std::string& unit) = 0;
    virtual void ShowAppOpenAd(const std::string& unit) = 0;
};

} // namespace ostrabay
