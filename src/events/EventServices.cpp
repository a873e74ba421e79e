#include "events/EventServices.h"

#include "engine/core/Shared.h"
#include "events/calendar/ServerManager.h"
#include "events/festival/FestivalController.h"
#include "events/tower/TowerController.h"
#include "shop/ShopServices.h"
#include "state/hub/GameController.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/WalletServices.h"
#include "ui/badges/NotiRules.h"
#include "ui/badges/NotiType.h"

namespace ostrabay::EventServices {
namespace {

template <class Festival>
Festival* Showing() {
    GameController* hub = Shortcut::Controller();
    Festival* festival = hub ? hub->Event<Festival>() : nullptr;
    return festival && festival->CanShowButtonMainMenu(false) ? festival : nullptr;
}

template <class Festival>
void RegisterFestival(NotiType spin, NotiType shop, NotiType exchange) {
    NotiRules::Register(spin, [](int) {
        Festival* festival = Showing<Festival>();
        return festival && festival->CanShowNoticeSpin();
    });
    NotiRules::Register(shop, [](int) {
        Festival* festival = Showing<Festival>();
        return festival && festival->CanShowNoticeShop();
    });
    NotiRules::Register(exchange, [](int) {
        Festival* festival = Showing<Festival>();
        return festival && festival->CanShowNoticeExchangeShop();
    });
}

} // namespace

void Register() {
    ServerManager::Register();
    // While a festival shows, the VIP coins the player earns fill its daily VIP track.
    Shared<WalletServices>().isHalloweenEventShowing = [] { return Showing<HalloweenController>() != nullptr; };
    Shared<WalletServices>().isChristmasEventShowing = [] { return Showing<ChristmasController>() != nullptr; };
    // A bought festival bundle counts on its bundle; the store has granted the package.
    Shared<ShopServices>().buyEventBundle = [](IAPPackageID package, int bundleId) {
        using P = IAPPackageID;
        const auto within = [package](P first, P last) { return package >= first && package <= last; };
        GameController* hub = Shortcut::Controller();
        FestivalController* festival = nullptr;
        if (hub && within(P::Halloween_01, P::Halloween_08))
            festival = hub->Event<HalloweenController>();
        else if (hub && within(P::Christmas_01, P::Christmas_08))
            festival = hub->Event<ChristmasController>();
        if (EventBundleController* bundle = festival ? festival->GetBundle(bundleId) : nullptr)
            bundle->BuyComplete();
    };
    RegisterFestival<HalloweenController>(NotiType::EventHalloweenSpin, NotiType::EventHalloweenShop,
                                          NotiType::EventHalloweenExchangeShop);
    RegisterFestival<ChristmasController>(NotiType::EventChristmasSpin, NotiType::EventChristmasShop,
                                          NotiType::EventChristmasExchangeShop);
    NotiRules::Register(NotiType::TowerReward, [](int) {
        GameController* hub = Shortcut::Controller();
        return hub && hub->Tower().CanShowNoticeReward();
    });
    NotiRules::Register(NotiType::TowerDailyReward, [](int) {
        GameController* hub = Shortcut::Controller();
        return hub && hub->Tower().CanShowNotiDailyReward();
    });
}

} // namespace ostrabay::EventServices
