// The gate of one rewarded placement: its configured limit per period joined with the saved count of views, whether a
// view is allowed now, and the counting of a view.
#pragma once

#include "data/ids/AdsType.h"
#include "engine/core/Object.h"
#include "engine/core/Signal.h"

#include <functional>
#include <string>

namespace ostrabay {

struct AdsConfig;
struct ValueUserData;

class AdsController : public Object {
public:
    // The row may be null (the placement is then never allowed); the counter of `adsType` lives in the live save
    // record, read afresh at each use.
    void Init(const AdsConfig* config, AdsType adsType);

    // Views left in this period, and a clock synced with a server.
    bool CanShowAds() const;
    // Shows a video when allowed, counting it and then calling `showAdsComplete`; otherwise tells the player when
    // `canShowNoti` is set.
    void ShowAds(std::function<void()> showAdsComplete, bool canShowNoti);
    // Neither saves nor posts: its callers save.
    void Reset();
    // "views left / limit".
    std::string GetLimit() const;

    AdsType adsType() const;
    const AdsConfig* Config() const { return _config; }
    // Null while no save record is loaded.
    ValueUserData* UserData() const;

    // After every counted view, before the owner's reward.
    Signal<> OnRefresh;

private:
    void OnShowAdsComplete();

    const AdsConfig* _config = nullptr;
    AdsType _counter = AdsType::None;
    std::function<void()> _showAdsComplete;
};

} // namespace ostrabay
