// The loop offer: each season of its calendar entry, a first bundle on offer for 48 hours, then, once bought, a second
// for 48 hours from that purchase. A season with a purchase moves the player on to the next, bigger pair.
#pragma once

#include "data/ids/IAPPackageID.h"
#include "shop/ShopServices.h"

#include <array>
#include <cstdint>
#include <optional>

namespace ostrabay {

struct LoopOfferProgress;
struct SpecialPackConfig;

class LoopOfferController {
public:
    static constexpr std::int64_t OfferSeconds = 172800;
    static constexpr std::array Offer1{IAPPackageID::LoopOffer_01, IAPPackageID::LoopOffer_02,
                                       IAPPackageID::LoopOffer_03, IAPPackageID::LoopOffer_04,
                                       IAPPackageID::LoopOffer_05};
    static constexpr std::array Offer2{IAPPackageID::LoopOffer_02, IAPPackageID::LoopOffer_03,
                                       IAPPackageID::LoopOffer_04, IAPPackageID::LoopOffer_05,
                                       IAPPackageID::LoopOffer_06};

    void Initialize();
    // A new season of the calendar starts the offer again; nothing before the calendar is fetched. Saved with the
    // next save.
    void CheckAndReset();
    bool IsOpen() const;
    bool CanShowButtonMainMenu() const;
    // Seconds; -1 once the second bundle is bought.
    std::int64_t GetTimeRemain() const;
    IAPPackageID GetItemId() const;
    const SpecialPackConfig& GetItemConfig() const;
    // The package hook of the loop offers.
    void BuyIAPComplete();

    LoopOfferProgress& UserData() const;
    std::optional<ShopServices::Season> ConfigServer() const;
};

} // namespace ostrabay
