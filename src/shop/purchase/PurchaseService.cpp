/*
 * Carries a purchase from the request to the granted rewards. RequestBuyProduct asks the store
 * channel, whose receipt leads to OnPurchaseSuccess; the BuyIAP event leads there too, without a
 * store. That method collects the rewards in one list, lets RunHook switch on what the package
 * unlocks or add items, records the purchase, then grants and shows the list. Setup must run
 * before BuyIAP events are heard.
 */
#include "shop/purchase/PurchaseService.h"

#include "data/config/GameConfig.h"
#include "data/shop/IAPPassConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"
#include "home/noti/NotiWindow.h"
#include "platform/purchase/PurchaseChannel.h"
#include "services/analytics/FirebaseService.h"
#include "services/analytics/TrackingService.h"
#include "shop/ShopServices.h"
#include "shop/bundle/BundleShopController.h"
#include "shop/controller/ShopController.h"
#include "shop/loop/LoopOfferController.h"
#include "shop/passes/IAPPassController.h"
#include "shop/special/SpecialPackController.h"
#include "shop/starter/StarterPackController.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"
#include "ui/manager/UIManager.h"

#include <utility>

namespace ostrabay {
namespace {

constexpr int GemPackFirst = 0;
constexpr int GemPackLast = 5;
// 30 days of 86400 seconds.
constexpr std::int64_t MonthlyPackSeconds = 2592000;

// Both ends are included, and the comparison is on the enum's numbers. A package numbered inside
// one of the ranges used below is treated as a member of that family.
bool InRange(IAPPackageID id, IAPPackageID first, IAPPackageID last) {
    return static_cast<int>(id) >= static_cast<int>(first) && static_cast<int>(id) <= static_cast<int>(last);
}

bool IsStarterPack(IAPPackageID id) {
    return InRange(id, IAPPackageID::StarterPack_1, IAPPackageID::StarterPack_3);
}

ShopConfig* Catalogue() {
    return Progress::config() ? &Progress::config()->Shop() : nullptr;
}

// The event bundle number of an event package, read from its catalogue entry.
void BuyEventBundle(IAPPackageID iapID, const ShopItemConfig* config) {
    const auto* bundle = dynamic_cast<const EventBundleConfig*>(config);
    // Also taken when config is null, since a dynamic_cast of a null pointer gives null.
    if (!bundle) {
        Log::Error("[OnPurchaseSuccess] {0} has no event bundle config", EnumName(iapID));
        return;
    }
    if (const auto& buy = Shared<ShopServices>().buyEventBundle)
        buy(iapID, bundle->bundleId);
}

// The passes of the hero events sell one level's premium reward each.
void BuyPassLevel(IAPPassType type, IAPPackageID iapID, std::vector<BaseItem>& grant) {
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return;
    // Flags the level's premium reward as claimed, so the items added to grant below aren't paid a
    // second time by the pass's own ClaimAll.
    const IAPPassLevelConfig* level = hub->GetIAPPass(type).BuyIAPComplete(iapID);
    if (!level) {
        Log::Error("[OnPurchaseSuccess] no level of the {0} pass sells {1}", EnumName(type), EnumName(iapID));
        return;
    }
    // The free reward, first in the list, is claimed on the track as the level is reached.
    for (size_t i = 1; i < level->rewards.size(); ++i)
        grant.push_back(level->rewards[i]);
}

} // namespace

PurchaseService::PurchaseService(std::unique_ptr<PurchaseChannel> channel) : _channel(std::move(channel)) {}

PurchaseService::~PurchaseService() {
    // The listener was registered with a bare this, so it has to go before the object does.
    if (_registered)
        EventDispatcher::RemoveListener(EventID::BuyIAP, this, &PurchaseService::HandleOnBuyIAP);
}

void PurchaseService::Setup() {
    // The exchange registers the listener once even if Setup is called again; a second one would
    // grant every BuyIAP event twice.
    if (!std::exchange(_registered, true))
        EventDispatcher::RegisterListener(EventID::BuyIAP, this, &PurchaseService::HandleOnBuyIAP);
    if (!_channel)
        return;
    _channel->Init([this] {
        // Set before the event, so that listeners find the service ready.
        _initDone = true;
        EventDispatcher::PostEvent(EventID::IAPInitDone);
    });
}

void PurchaseService::ShowBusy(bool busy) {
    if (NotiWindow* noti = Shortcut::Noti())
        noti->ShowBusy(busy);
}

void PurchaseService::RequestBuyProduct(IAPPackageID iapID) {
    ShowBusy(true);
    if (!_channel) {
        ShowBusy(false);
        return;
    }
    ShopConfig* catalogue = Catalogue();
    const ShopItemConfig* config = catalogue ? catalogue->GetIAPConfig(iapID) : nullptr;
    const PurchaseChannel::Product product{EnumName(iapID), config ? config->GetTitle() : EnumName(iapID),
                                           config ? config->price : 0.0f};
    // The store may answer after this service is gone. The alive reference is tested before any
    // member is touched.
    _channel->Buy(product, [this, iapID, alive = Ref<Object>(this)](const PurchaseChannel::Receipt* receipt) {
        if (!alive)
            return;
        // No receipt means no purchase: the busy display ends and nothing is granted.
        if (!receipt) {
            ShowBusy(false);
            if (FirebaseService* firebase = Shortcut::Firebase())
                firebase->purchase_fail("cancelled");
            return;
        }
        // Comes before the analytics, so the purchase count they read is taken after the purchase
        // was recorded.
        OnPurchaseSuccess(iapID, true);
        ProgressData* data = Progress::data();
        if (FirebaseService* firebase = Shortcut::Firebase(); firebase && data)
            firebase->purchase_success(receipt->currencyCode, receipt->productId, Format("{0}", receipt->price),
                                       std::to_string(data->shop().GetPurchasedCount()), receipt->transactionId);
        if (TrackingService* tracking = Shortcut::Tracking())
            tracking->IAPRevenue(*receipt);
    });
}

void PurchaseService::HandleOnBuyIAP(const std::any& param) {
    // The event must carry a plain int. An any holding the enum itself gives null here and is
    // ignored.
    const int* id = std::any_cast<int>(&param);
    if (!id)
        return;
    OnPurchaseSuccess(static_cast<IAPPackageID>(*id), false);
}

// isValidPurchase is true for a store receipt and false for a BuyIAP event. It decides only
// whether the Firebase counters at the end are raised; the rewards are the same.
void PurchaseService::OnPurchaseSuccess(IAPPackageID iapID, bool isValidPurchase) {
    ProgressData* data = Progress::data();
    if (!data) {
        ShowBusy(false);
        return;
    }
    // A package whose rewards name itself would grant itself for ever.
    if (_granting.contains(iapID)) {
        Log::Warning("[OnPurchaseSuccess] {0} is already being granted", static_cast<int>(iapID));
        return;
    }
    // Stays set until the erase near the end. A return added in between must erase it too, or this
    // package would be refused from then on.
    _granting.insert(iapID);
    // An event can bring any number, so the name is used only for declared ids and the bare number
    // otherwise.
    const bool known = IsDeclared(iapID);
    ShopConfig* catalogue = Catalogue();
    const ShopItemConfig* config = known && catalogue ? catalogue->GetIAPConfig(iapID) : nullptr;
    // A row that a look-up made for a package nobody authored sells nothing.
    if (config && !config->CanBeBought())
        config = nullptr;

    std::vector<BaseItem> grant;
    if (config) {
        // A list of its own, because amounts are doubled and items appended below while the
        // catalogue must keep its values.
        grant = GameUtils::Clone(config->rewards);
        grant.push_back(catalogue->GetVipCoinConvert(config->price));
    } else {
        Log::Error("[OnPurchaseSuccess] not found config {0}", known ? EnumName(iapID) : std::to_string(int(iapID)));
    }
    const int id = static_cast<int>(iapID);
    // The first purchase of a gem pack pays double, the VIP coins included: 100 gems and 5 coins
    // become 200 and 10. The count has to be read before the purchase is recorded below, or it
    // would no longer be 0.
    if (id >= GemPackFirst && id <= GemPackLast && data->shop().GetPurchasedCount(iapID) == 0)
        for (BaseItem& item : grant)
            item.Amount *= 2;

    // Precedes EarnData because a pass level adds its premium rewards to grant. It runs for a
    // declared id even when config is null.
    if (known)
        RunHook(iapID, config, grant);
    if (config)
        CountShopType(iapID, *config);
    // An id that no package has is not written into the save, which names packages.
    if (known)
        data->shop().OnPurchaseSuccess(iapID);

    std::vector<BaseItem> granted;
    // The reward popup is switched off here, as the rewards are shown further down.
    if (!grant.empty())
        granted = GameUtils::EarnData(grant, known ? EnumName(iapID) : std::to_string(id), false);

    // Starter packs get neither message nor reward display from here. For the others, an empty
    // list or a single item of 0 gems gives a plain success message instead of a reward display.
    if (!IsStarterPack(iapID)) {
        const bool onlyEmptyGems = grant.size() == 1 && grant[0].Type == RewardID::Gem && grant[0].Amount == 0;
        if (grant.empty() || onlyEmptyGems) {
            if (UIManager* manager = Shortcut::UI())
                manager->ShowMessage(
                    TermHelper::Translate(TermKey::Noti::buy_success, {config ? config->GetTitle() : std::string()}));
        } else if (const auto& show = Shared<WalletServices>().showRewards) {
            // Shows what EarnData reports as received, or the requested list when it reports
            // nothing.
            show(granted.empty() ? grant : granted, {});
        }
    }

    if (const auto& quest = Shared<WalletServices>().questTrigger)
        quest(QuestType::BuyIAP, 1, 0);
    // Comes after the flags, the record and the rewards, so the cloud copy is asked for once they
    // are all in place.
    if (const auto& save = Shared<ShopServices>().saveToCloud)
        save();
    // Released before the events, so that a listener may start the same package again.
    _granting.erase(iapID);
    EventDispatcher::PostEvent(EventID::IAPPurchaseDone, id);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    ShowBusy(false);
    if (isValidPurchase)
        if (FirebaseService* firebase = Shortcut::Firebase()) {
            firebase->iap_count();
            firebase->total_purchase();
        }
}

std::string PurchaseService::GetLocalizedPrice(IAPPackageID iapPackageID) const {
    ShopConfig* catalogue = Catalogue();
    const ShopItemConfig* config = catalogue ? catalogue->GetIAPConfig(iapPackageID) : nullptr;
    // The placeholder price covers a missing channel, a package without catalogue entry and,
    // below, an empty answer from the store.
    if (!_channel || !config)
        return notFoundPrice;
    const std::string price = _channel->GetLocalizedPrice({EnumName(iapPackageID), config->GetTitle(), config->price});
    return price.empty() ? notFoundPrice : price;
}

// Applies what a package unlocks beyond its listed rewards; one without a branch here passes
// through unchanged. The first match wins. BattlePassPremium2 and 3 open the same second track,
// and a monthly pack runs 30 days from the moment of purchase.
void PurchaseService::RunHook(IAPPackageID iapID, const ShopItemConfig* config, std::vector<BaseItem>& grant) {
    // Needs loaded progress; OnPurchaseSuccess has already returned when there is none.
    ProgressData& data = *Progress::data();
    GameController* hub = Shortcut::Controller();
    using P = IAPPackageID;
    if (iapID == P::BattlePassPremium1)
        data.battlePass.GetBattlePass(BattlePassType::Normal).isActivePremium1 = true;
    else if (iapID == P::BattlePassPremium2 || iapID == P::BattlePassPremium3)
        data.battlePass.GetBattlePass(BattlePassType::Normal).isActivePremium2 = true;
    else if (iapID == P::EventStaminaPassPremium_01)
        data.battlePass.GetBattlePass(BattlePassType::EventStamina).isActivePremium1 = true;
    else if (InRange(iapID, P::EventHeroPass_01, P::EventHeroPass_10))
        BuyPassLevel(IAPPassType::EventHero, iapID, grant);
    else if (InRange(iapID, P::EventHero2Pass_01, P::EventHero2Pass_10))
        BuyPassLevel(IAPPassType::EventHero2, iapID, grant);
    else if (InRange(iapID, P::EventHero_01, P::EventHero_09) || InRange(iapID, P::BossRaid_01, P::BossRaid_08) ||
             InRange(iapID, P::Halloween_01, P::Halloween_08) || InRange(iapID, P::EventHero2_01, P::EventHero2_09) ||
             InRange(iapID, P::Christmas_01, P::Christmas_08))
        BuyEventBundle(iapID, config);
    else if (IsStarterPack(iapID)) {
        if (hub)
            hub->Shop().StarterPack.BuyComplete(iapID);
    } else if (iapID == P::DailyGemPack)
        data.shop().claimedDailyGemPack = true;
    else if (iapID == P::MonthlyPack)
        data.shop().monthlyPack.timeEndMonthlyPack = Progress::NowInSeconds() + MonthlyPackSeconds;
    else if (iapID == P::Halloween_Boost)
        data.halloween.isActiveBoostIAP = true;
    else if (iapID == P::Christmas_Boost)
        data.christmas.isActiveBoostIAP = true;
    else if (InRange(iapID, P::Rolling_01, P::Rolling_08)) {
        if (const auto& claim = Shared<ShopServices>().claimRollingIAP)
            claim(iapID);
    } else if (InRange(iapID, P::LoopOffer_01, P::LoopOffer_06)) {
        if (hub)
            hub->LoopOffer().BuyIAPComplete();
    } else if (iapID == P::RoguelikeBuffDamage) {
        data.Roguelike().isActiveIAPBuffDamage = true;
        if (const auto& refresh = Shared<ShopServices>().refreshRoguelikeBoost)
            refresh();
    }
}

// Tells the controller that sells the package that it was bought. Special packs return early, so
// they never reach the bundle look-up.
void PurchaseService::CountShopType(IAPPackageID iapID, const ShopItemConfig& config) {
    GameController* hub = Shortcut::Controller();
    if (!hub)
        return;
    if (dynamic_cast<const SpecialPackConfig*>(&config)) {
        hub->Shop().GetSpecialPack(iapID).BuyComplete({});
        return;
    }
    if (!dynamic_cast<const BundleShopConfig*>(&config))
        return;
    BundleShopController* bundle = hub->Shop().GetBundleShop(iapID);
    // Journey packs share the bundle config type but have their own look-up, tried when no bundle
    // shop answers.
    if (!bundle)
        bundle = hub->Shop().GetJourneyPack(iapID);
    if (bundle)
        bundle->BuyComplete();
    else
        Log::Error("[OnPurchaseSuccess] {0} has no bundle controller", EnumName(iapID));
}

} // namespace ostrabay
