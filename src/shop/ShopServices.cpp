/*
 * Connects the shop to the wallet, the hub's events, the ad helpers, the badge rules and the cloud
 * save, and asks the local store's purchase question. Register fills shared tables with small
 * functions that look the hub up each time they run, so they do nothing, or show no badge, while
 * there is no hub. AskPurchase is separate: it shows a yes or no window and passes on one answer.
 */
#include "shop/ShopServices.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Shared.h"
#include "home/noti/NotiWindow.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/SaveLoadCloud.h"
#include "shop/controller/ShopController.h"
#include "shop/passes/BattlePassController.h"
#include "shop/passes/GamePassController.h"
#include "shop/purchase/PurchaseService.h"
#include "state/helpers/HelperServices.h"
#include "state/hub/GameController.h"
#include "state/hub/HandleEventDispatcher.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/WalletServices.h"
#include "ui/badges/NotiRules.h"

#include <array>
#include <memory>
#include <utility>

namespace ostrabay {
namespace {

// A free draw is ready or a key is held, for one of `types`; the gear chests open with their feature.
template <size_t N>
bool CanDraw(const std::array<GachaType, N>& types) {
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return false;
    return std::ranges::any_of(types, [hub](GachaType type) {
        // Hero draws skip the feature check. For a gear chest a locked feature rules out only this
        // type, and any_of goes on to the next.
        if (!GachaExtension::IsGachaHero(type) &&
            !FeaturedTypeExtension::IsUnlockFeature(FeatureType::FeatureLockTutorial, false))
            return false;
        return hub->Shop().CanShowNotiGacha(type);
    });
}

constexpr std::array HeroSummons{GachaType::CommonSummonSroll, GachaType::SummonSroll};
constexpr std::array GearChests{GachaType::SilverKey, GachaType::GoldKey};

} // namespace

// Call it before anything uses these tables. None of the functions keeps the hub it finds, so
// replacing the hub needs no second registration.
void ShopServices::Register() {
    WalletServices& wallet = Shared<WalletServices>();
    wallet.earnBattlePass = [](const BaseItem& reward) {
        if (GameController* hub = Shortcut::Controller())
            hub->OnEarnBattlePass(reward);
    };
    wallet.shopUnlockHero = [] {
        if (GameController* hub = Shortcut::Controller())
            hub->Shop().UnlockHero();
    };
    HandleEventDispatcher::hooks().triggerBundle = [](BundleTriggerType type) {
        if (GameController* hub = Shortcut::Controller())
            hub->Shop().TriggerBundle(type);
    };
    Shared<HelperServices>().triggerAdsSale = [] {
        if (GameController* hub = Shortcut::Controller())
            hub->Shop().TriggetBundleAdsSale();
    };
    NotiRules::Register(NotiType::GachaHero, [](int) { return CanDraw(HeroSummons); });
    NotiRules::Register(NotiType::GachaGear, [](int) { return CanDraw(GearChests); });
    // The badge of the whole draw page is on when either of the two badges above would be.
    NotiRules::Register(NotiType::ShopGacha, [](int) { return CanDraw(HeroSummons) || CanDraw(GearChests); });
    NotiRules::Register(NotiType::StarterPack, [](int) {
        GameController* hub = Shortcut::Controller();
        return hub && hub->Shop().StarterPack.CanShowNoti();
    });
    NotiRules::Register(NotiType::PrivilegePack, [](int) {
        GameController* hub = Shortcut::Controller();
        // The feature lock comes first: while it is closed, not even a reward ready to claim
        // lights the badge.
        if (!hub || !FeaturedTypeExtension::IsUnlockFeature(FeatureType::PrivilegePack, false))
            return false;
        ShopController& shop = hub->Shop();
        return shop.PrivilegePackLoginReward.CanClaim() || shop.DailyGemPack.CanShowNoti() ||
               shop.MonthlyPack.CanShowNoti();
    });
    NotiRules::Register(NotiType::BattlePassNormal, [](int) {
        GameController* hub = Shortcut::Controller();
        // Both must hold, so something to claim shows no badge while the pass button itself is
        // hidden.
        return hub && hub->BattlePass().CanShowButton(false) &&
               hub->GetBattlePass(BattlePassType::Normal).CanClaimAll();
    });
    // The upload keeps its own interval and tells nothing: a purchase does not wait for it.
    Shared<ShopServices>().saveToCloud = [] { Shared<GameLogin>().SaveLoad().SaveToCloud(false); };
}

void ShopServices::AskPurchase(const PurchaseChannel::Product& product, std::function<void(bool yes)> answer) {
    NotiWindow* noti = Shortcut::Noti();
    if (!noti) {
        // With no window to ask in, the answer is no at once, so the caller is not left waiting
        // and nothing is bought unasked.
        answer(false);
        return;
    }
    // Both buttons get a copy of `reply`, and a std::function would be copied with it. The shared
    // pointer makes them use the same one, so that either button can use it up for both.
    auto pending = std::make_shared<std::function<void(bool)>>(std::move(answer));
    const auto reply = [pending](bool yes) {
        // The stored function is emptied before it runs, so the first press wins: yes followed by
        // no calls `done(true)` once, and the second press finds nothing. This also holds if
        // `done` itself leads back here.
        if (auto done = std::exchange(*pending, {}))
            done(yes);
    };
    const PurchaseService* purchase = Shortcut::Purchase();
    const std::optional<IAPPackageID> id = ParseEnum<IAPPackageID>(product.id);
    // An id that is not a known package, or a missing purchase service, still lets the question be
    // asked, with the placeholder price.
    const std::string price =
        purchase && id ? purchase->GetLocalizedPrice(*id) : std::string(PurchaseService::notFoundPrice);
    // The question is the store's own screen: the spinner would cover it.
    noti->ShowBusy(false);
    noti->ShowNotiYesNo(TermHelper::Translate("shop/local_purchase", {product.title, price}),
                        Callback<>::Unowned([reply] { reply(true); }), Callback<>::Unowned([reply] { reply(false); }));
}

} // namespace ostrabay
