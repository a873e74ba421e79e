// What the shop asks of features that live elsewhere or come later: the event calendar, the cloud save and the
// controllers of the events that sell their own bundles. Each feature fills its own entries at start-up; an empty
// entry is skipped, so a purchase is still granted and saved before those features exist. The run's table is
// `Shared<ShopServices>()`.
#pragma once

#include "data/ids/EventConfigType.h"
#include "data/ids/IAPPackageID.h"
#include "engine/core/Shared.h"
#include "platform/purchase/PurchaseChannel.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace ostrabay {

struct ShopServices {
    // One season of a calendar entry, as the calendar reads it now.
    struct Season {
        int indexSeason = 0;
        std::int64_t timeStartSeason = 0; // Seconds.
        std::int64_t timeRemainSeason = 0;
        bool isOpen = false;
    };

    // Whether the event calendar has been fetched; nothing calendar-driven shows before.
    std::function<bool()> isCalendarSynced;
    // The running season of that kind; none when the calendar has no such entry.
    std::function<std::optional<Season>(EventConfigType)> season;
    // Starts a cloud save after a purchase, when its own interval allows; nothing waits for it.
    std::function<void()> saveToCloud;
    // A bought event bundle: the package and the bundle number its catalogue entry names.
    std::function<void(IAPPackageID, int bundleId)> buyEventBundle;
    // A bought step of the rolling offer.
    std::function<void(IAPPackageID)> claimRollingIAP;
    // The roguelike boost window, after its package was bought.
    std::function<void()> refreshRoguelikeBoost;

    // Fills what the wallet, the hub's event handler and the ad helpers ask of the shop, and the shop's cloud save from
    // the online services. Each entry reaches the live game at the call, so it is safe to register once at start-up.
    static void Register();
    // The question of the local store: the package, its price and that no money is charged.
    static void AskPurchase(const PurchaseChannel::Product& product, std::function<void(bool yes)> answer);
};

} // namespace ostrabay
