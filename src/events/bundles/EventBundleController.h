// One offer of an event's bundle shop: its rewards for free, for a video or for money, a set number of times each
// period. The owning event finds its counter and its row again at each call, since a season reset replaces the
// record and a content reload the table.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

struct EventBundleConfig;
struct ValueUserData;

class EventBundleController {
public:
    using Record = std::function<ValueUserData&()>;
    using Row = std::function<const EventBundleConfig&()>;
    // `source` is the event's word in analytics: "halloween" gives "halloween_bundle_free" and "..._bundle_ads".
    EventBundleController(int bundleId, Record userData, Row config, const std::string& source);

    int BundleId() const { return _bundleId; }
    const EventBundleConfig& Config() const { return _config(); }
    ValueUserData& UserData() const { return _userData(); }

    bool CanBuy() const;
    // Over the limit, the limit notice; a free bundle is granted and counted; a paid one asks the store, whose
    // completed purchase calls `BuyComplete`. Ad bundles are bought by their video (`OnShowAdsComplete`).
    void Buy();
    // Counts one purchase and saves; grants nothing.
    void BuyComplete();
    // A watched video: grants the rewards and counts, whatever the limit (the video's own gate limits it).
    void OnShowAdsComplete();
    std::string GetLimit() const;
    std::string GetProfit() const;
    // The store's price of the bundle's package.
    std::string GetLocalizedPrice() const;

    std::string sourceFree;
    std::string sourceAds;

private:
    int _bundleId = 0;
    Record _userData;
    Row _config;
};

// An event's bundles as it owns them: the one of that id, or null; and all of them, in order.
using OwnedBundles = std::vector<std::unique_ptr<EventBundleController>>;
EventBundleController* FindBundle(const OwnedBundles& bundles, int bundleId);
std::vector<EventBundleController*> AllBundles(const OwnedBundles& bundles);

} // namespace ostrabay
