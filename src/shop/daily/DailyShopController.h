// One limited shop item: bought with currency, or with a rewarded video when its price is the ad placeholder, a set
// number of times each period. The daily shop, the VIP and hero shops and the event, tower and roguelike shops use it.
#pragma once

#include "data/ids/AdsType.h"

#include <string>

namespace ostrabay {

struct DailyShopItemConfig;
struct DailyShopProgress;

class DailyShopController {
public:
    // The record must outlive the controller: the owner's list keeps it in place.
    void Init(int id, DailyShopProgress& userData, const DailyShopItemConfig& config, std::string source,
              AdsType adsType);

    bool CanBuy() const;
    // One purchase: the count, the price (none for an ad item, whose video was the price), the rewards with their
    // popup, the save. The caller tests `CanBuy` and the price first.
    void Buy();
    void Reset();
    std::string GetLimit() const;
    std::string GetLimitDetail() const;

    int Id = 0;
    const DailyShopItemConfig* Config = nullptr;
    DailyShopProgress* UserData = nullptr;
    bool IsAds = false;
    std::string Source;
    std::string Profit;
    AdsType Ads{};
};

} // namespace ostrabay
