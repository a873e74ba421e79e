// One limited shop item: bought with currency, or with a rewarded video when its price is the ad placeholder, a set
// number of times each period. The daily shop, the VIP and hero shops and the event, tower and roguelike shops use it.
#pragma once

#include "data/ids/AdsType.h"

#include <functional>
#include <string>

namespace ostrabay {

struct DailyShopItemConfig;
struct DailyShopProgress;

class DailyShopController {
public:
    // The owner finds the record and the row again at each call, since a cloud load replaces the save.
    using Record = std::function<DailyShopProgress&()>;
    using Row = std::function<const DailyShopItemConfig&()>;
    void Init(int id, Record userData, Row config, std::string source, AdsType adsType);

    bool CanBuy() const;
    // One purchase: the count, the price (none for an ad item, whose video was the price), the rewards with their
    // popup, the save. The caller tests `CanBuy` and the price first.
    void Buy();
    // A tap on the buy button: the purchase-limit notice when bought up; for an item sold for currency, the
    // not-enough prompt when the price cannot be paid; otherwise the purchase. True when it was bought.
    bool TryBuy();
    void Reset();
    std::string GetLimit() const;
    std::string GetLimitDetail() const;

    DailyShopProgress& UserData() const { return _userData(); }
    const DailyShopItemConfig& Config() const { return _config(); }
    // An item whose price is the ad placeholder: the video is its price.
    bool IsAds() const;

    int Id = 0;
    std::string Source;
    std::string Profit;
    AdsType Ads{};

private:
    Record _userData;
    Row _config;
};

} // namespace ostrabay
