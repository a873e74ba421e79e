/*
 * Builds the controllers behind the shop's offers, hands them out by id, and clears their limits
 * when a period ends. Init fills the bundle, journey, VIP and hero maps from the catalogue, while
 * daily items, special packs and gacha types get a controller the first time one is asked for.
 * Counters, slot ids and flags are read through UserData and catalogue rows through Config, both
 * looked up again at each call. Purchases and period resets change the save first and then report
 * it through Progress::OnDataChanged.
 */
#include "shop/controller/ShopController.h"

#include "data/config/GameConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "services/ads/AdsController.h"
#include "shop/bundle/BundleShopController.h"
#include "state/helpers/GameRandom.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "state/wallet/WalletServices.h"

#include <algorithm>

namespace ostrabay {
namespace {

// The first row with an id wins and later ones are logged and skipped. Init calls this twice on
// the same map, so an id in both chapterPack and bundle keeps its chapterPack entry.
void AddBundles(const std::deque<BundleShopConfig>& configs,
                OrderedMap<IAPPackageID, std::unique_ptr<BundleShopController>>& into) {
    for (const BundleShopConfig& config : configs) {
        if (into.Find(config.iapPackageID)) {
            Log::Error("[ShopController] the bundle {0} is listed twice", EnumName(config.iapPackageID));
            continue;
        }
        auto bundle = std::make_unique<BundleShopController>();
        bundle->Init(config.iapPackageID);
        into.try_emplace(config.iapPackageID, std::move(bundle));
    }
}

// Null while there is no hub. CanWatch turns that into "no video to watch", and ResetDailyShop
// then leaves the gate alone.
AdsController* Gate(AdsType type) {
    GameController* hub = Shortcut::Controller();
    return hub ? &hub->GetAds(type) : nullptr;
}

bool CanWatch(AdsType type) {
    const AdsController* gate = Gate(type);
    return gate && gate->CanShowAds();
}

} // namespace

ShopController::ShopController() = default;
ShopController::~ShopController() = default;

// Dereferences the save unchecked, so a save must be loaded before anything here is called.
ShopProgress& ShopController::UserData() const {
    return Progress::data()->shop();
}

ShopConfig& ShopController::Config() const {
    return Progress::config()->Shop();
}

// MonthlyPack is a member and is not put into _bundles, which is why GetBundleShop has a separate
// branch for it.
void ShopController::Init() {
    AddBundles(Config().chapterPack, _bundles);
    AddBundles(Config().bundle, _bundles);
    AddBundles(Config().journeyPacks, _journeyPacks);
    StarterPack.Init();
    MonthlyPack.Init(IAPPackageID::MonthlyPack);
    PrivilegePackLoginReward.Init();
    DailyGemPack.Init();
    InitGachaShop();
    for (const DailyShopItemConfig& config : Config().vipShops) {
        const int id = config.id;
        if (_vipShop.Find(id))
            continue;
        auto item = std::make_unique<DailyShopController>();
        // The lambdas capture the id and not a reference to the row or record, so each call finds
        // the current object even after the save has been replaced.
        item->Init(
            id, [id]() -> DailyShopProgress& { return Progress::data()->shop().GetVipShop(id); },
            [id]() -> const DailyShopItemConfig& { return Progress::config()->Shop().GetVipShops(id); }, "vip_shop",
            AdsType::VipShop);
        _vipShop.try_emplace(id, std::move(item));
    }
    for (const auto& [id, config] : Config().heroShops) {
        if (_heroShop.Find(id))
            continue;
        auto item = std::make_unique<DailyShopController>();
        // The init-capture copies the key into each lambda, so the controller does not depend on
        // the loop's binding after the loop ends.
        item->Init(
            id, [id = id]() -> DailyShopProgress& { return Progress::data()->shop().GetHeroShop(id); },
            [id = id]() -> const DailyShopItemConfig& { return Progress::config()->Shop().GetHeroShops(id); },
            "hero_shop", AdsType::HeroShop);
        _heroShop.try_emplace(id, std::move(item));
    }
}

BundleShopController* ShopController::GetBundleShop(IAPPackageID id) {
    std::unique_ptr<BundleShopController>* found = _bundles.Find(id);
    if (found)
        return found->get();
    // The monthly pack is a bundle with rules of its own.
    return id == IAPPackageID::MonthlyPack ? &MonthlyPack : nullptr;
}

BundleShopController* ShopController::GetJourneyPack(IAPPackageID id) {
    std::unique_ptr<BundleShopController>* found = _journeyPacks.Find(id);
    return found ? found->get() : nullptr;
}

// Finds the item, or makes it on first use. New controllers go to the back of a deque, which
// leaves references to the existing ones valid, so a screen may keep one while others are created.
// Init reads the catalogue row straight away for its profit text, so the id must have a row.
DailyShopController& ShopController::GetDailyShop(int id) {
    for (DailyShopController& item : _dailyShops)
        if (item.Id == id)
            return item;
    DailyShopController& item = _dailyShops.emplace_back();
    item.Init(
        id, [id]() -> DailyShopProgress& { return Progress::data()->shop().GetDailyShop(id); },
        [id]() -> const DailyShopItemConfig& { return Progress::config()->Shop().GetDailyShops(id); },
        "shop_buy_daily_shop", AdsType::ShopDailyShop);
    return item;
}

SpecialPackController& ShopController::GetSpecialPack(IAPPackageID id) {
    for (SpecialPackController& pack : _specialPacks)
        if (pack.iapPackageId == id)
            return pack;
    SpecialPackController& pack = _specialPacks.emplace_back();
    pack.Init(id);
    return pack;
}

// Made on demand like the daily items. A new controller does not fill its saved draws here; that
// happens in CheckAndAddSaveGacha.
GachaController& ShopController::GetGachaShop(GachaType gachaType) {
    for (GachaController& gacha : _gachaShop)
        if (gacha.gachaType() == gachaType)
            return gacha;
    GachaController& gacha = _gachaShop.emplace_back();
    gacha.Init(gachaType);
    return gacha;
}

std::vector<DailyShopController*> ShopController::GetAllVipShops() {
    std::vector<DailyShopController*> items;
    for (auto& [id, item] : _vipShop)
        items.push_back(item.get());
    return items;
}

std::vector<DailyShopController*> ShopController::GetAllHeroShops() {
    std::vector<DailyShopController*> items;
    for (auto& [id, item] : _heroShop)
        items.push_back(item.get());
    return items;
}

// Brings the stored draws into line with the newbie event. When the event has started or ended
// since the last call, the queues of the event and common scrolls are thrown away and rolled
// again, because they were drawn under the other state.
void ShopController::InitGachaShop() {
    GachaProgress& gacha = Progress::data()->gacha;
    const auto& showing = Shared<WalletServices>().isNewbieEventShowing;
    // A callback that is not set counts as the event not showing.
    const bool active = showing && showing();
    if (active != gacha.isActiveEventNewbie) {
        // The flag is stored before the queues are rolled again, so the save already holds the new
        // state during the roll, and a second call finds no change.
        gacha.isActiveEventNewbie = active;
        GetGachaShop(GachaType::EventSummonSroll).ResetGachaFromSave();
        GetGachaShop(GachaType::CommonSummonSroll).ResetGachaFromSave();
    }
    // The remaining types are only topped up, so draws already waiting are kept. The premium and
    // event scrolls are left out of this pass.
    for (const GachaType type : EnumValues<GachaType>())
        if (type != GachaType::PremiumSummonSroll && type != GachaType::EventSummonSroll)
            GetGachaShop(type).CheckAndAddSaveGacha();
}

// Drops the waiting draws of these three scrolls and rolls new ones, since the old ones were drawn
// before the unlock.
void ShopController::UnlockHero() {
    for (const GachaType type : {GachaType::SummonSroll, GachaType::EventSummonSroll, GachaType::CommonSummonSroll})
        GetGachaShop(type).ResetGachaFromSave();
}

void ShopController::CheckAndInitDailyShop() {
    std::vector<int>& ids = UserData().dailyShopIds;
    // A full list is left as it is, which keeps the same slots on show between calls. A shorter
    // list is drawn again from the start and not filled up.
    if (static_cast<int>(ids.size()) >= DailyShopSlots)
        return;
    const int rows = static_cast<int>(Config().dailyShops.size());
    // Nine different slots need at least nine rows. With fewer, the ids stay as they were and the
    // shop is not drawn.
    if (rows < DailyShopSlots) {
        Log::Error("[ShopController] the daily shop has {0} items, fewer than its {1} slots", rows, DailyShopSlots);
        return;
    }
    // Id 0 takes the first slot without a draw, and DailyShopSlots - 1 = 8 drawn ids follow it,
    // which makes nine.
    ids = {0};
    for (const int id : GameUtils::RandomInt(rows - 1, DailyShopSlots - 1, 1))
        ids.push_back(id);
    Progress::OnDataChanged(EventID::None);
}

// Clears the purchase counts of the rows marked Day, while the slot list is emptied whatever its
// rows are. The empty list is what makes the next CheckAndInitDailyShop draw again. The refresh
// count is left alone, because RefreshDailyShop calls this too and must not give its refreshes
// back.
void ShopController::ResetDailyShop() {
    for (const DailyShopItemConfig& config : Config().dailyShops)
        if (config.bundleResetType == BundleResetType::Day)
            GetDailyShop(config.id).Reset();
    UserData().dailyShopIds.clear();
    if (AdsController* gate = Gate(AdsType::ShopDailyShop))
        gate->Reset();
}

const BaseItem* ShopController::GetSpentRefreshDailyShop() const {
    const auto& prices = Config().spentRefreshDailyShop;
    if (prices.empty())
        return nullptr;
    // The count of refreshes already made picks the price, held within the list: with three
    // prices, counts 0, 1 and 2 give the first, second and third, and a count of 5 still gives the
    // third.
    const size_t next = std::min(static_cast<size_t>(std::max(UserData().countRefreshDailyShop, 0)), prices.size() - 1);
    return &prices[next];
}

// The length of the price list is also the daily allowance: three prices allow refreshes at counts
// 0, 1 and 2, and a count of 3 is refused.
bool ShopController::CanRefreshDailyShop() const {
    return UserData().countRefreshDailyShop < static_cast<int>(Config().spentRefreshDailyShop.size());
}

bool ShopController::RefreshDailyShop() {
    if (!CanRefreshDailyShop())
        return false;
    // Copied before the count goes up, because the count chooses the price and the next one may
    // differ.
    const BaseItem price = *GetSpentRefreshDailyShop();
    if (!GameUtils::CanSpentCurrency(price, true))
        return false;
    GameUtils::SpentData(price, "refresh_daily_shop");
    ++UserData().countRefreshDailyShop;
    // The reset has to come before the draw: with nine ids still in the list,
    // CheckAndInitDailyShop would return without changing anything.
    ResetDailyShop();
    CheckAndInitDailyShop();
    Progress::OnDataChanged(EventID::None);
    return true;
}

bool ShopController::BuyCoinPack(int index) {
    const auto& coins = Config().coins;
    if (index < 0 || index >= static_cast<int>(coins.size()))
        return false;
    const ShopCoinConfig& pack = coins[index];
    // The price test comes last because it may raise the not-enough prompt, which should appear
    // only for a pack that is otherwise for sale. Ad packs are turned away here and granted
    // through OnCoinPackAdsComplete.
    if (pack.shopItemType == ShopItemType::Ads || !pack.CanBeBought() || !GameUtils::CanSpentCurrency(pack.spent, true))
        return false;
    GameUtils::SpentData(pack.spent, "shop_buy_coin");
    GameUtils::EarnData(pack.rewards, "shop_buy_coin", true);
    Progress::OnDataChanged(EventID::None);
    return true;
}

void ShopController::OnCoinPackAdsComplete(int index) {
    const auto& coins = Config().coins;
    // The type is tested again so that a pack with a price is not granted through the video path.
    if (index < 0 || index >= static_cast<int>(coins.size()) || coins[index].shopItemType != ShopItemType::Ads)
        return;
    GameUtils::EarnData(coins[index].rewards, "shop_buy_coin", true);
    Progress::OnDataChanged(EventID::None);
}

// The trigger type is ignored: whatever happened, each bundle tests its own condition again, and
// the journey packs follow.
void ShopController::TriggerBundle(BundleTriggerType) {
    for (auto& [id, bundle] : _bundles)
        bundle->Trigger();
    TriggerJourneyPack();
}

void ShopController::TriggerJourneyPack() {
    for (auto& [id, pack] : _journeyPacks) {
        // Tested before each pack and not once before the loop, so as soon as one pack becomes
        // showable the packs after it are not triggered. This keeps a single journey pack on offer
        // at a time.
        if (GetJourneyPackCanShow())
            return;
        pack->Trigger();
    }
}

// When several could show, the first in map order is returned.
BundleShopController* ShopController::GetJourneyPackCanShow() {
    for (auto& [id, pack] : _journeyPacks)
        if (pack->CanShow())
            return pack.get();
    return nullptr;
}

BundleShopController* ShopController::GetFlashSaleAutoShow(WindowID windowID) {
    return windowID == WindowID::UserJourneyPack ? GetJourneyPackCanShow() : nullptr;
}

// Starts the two remove-ads sales one after the other as the count of watched ads grows, and does
// nothing once ads are removed.
void ShopController::TriggetBundleAdsSale() {
    if (UserData().AdsRemoved())
        return;
    const int adCount = Progress::data()->analytic.adCount;
    BundleShopController* sale1 = GetBundleShop(IAPPackageID::RemoveAdsSale1);
    BundleShopController* sale2 = GetBundleShop(IAPPackageID::RemoveAdsSale2);
    if (!sale1 || !sale2)
        return;
    // The first sale has to start before the second can. At 120 ads with neither started, this
    // call starts the first; the second starts on a later call, once the first no longer shows.
    if (adCount >= 50 && !sale1->UserData().IsTrigger())
        sale1->UserData().timeTrigger = Progress::NowInSeconds();
    else if (adCount >= 100 && !sale1->CanShow() && !sale2->UserData().IsTrigger())
        sale2->UserData().timeTrigger = Progress::NowInSeconds();
}

BundleShopController* ShopController::GetRemoveAdsSaleCanShow() {
    for (const IAPPackageID id : {IAPPackageID::RemoveAdsSale1, IAPPackageID::RemoveAdsSale2})
        if (BundleShopController* sale = GetBundleShop(id); sale && sale->CanShow())
            return sale;
    return nullptr;
}

// The AdsRemoved test is needed as well, since a sale that has already started may still be
// showable when ads are removed.
bool ShopController::CanShowRemoveAdsSale() {
    return GetRemoveAdsSaleCanShow() && !UserData().AdsRemoved();
}

// Looks at item 0 alone, the one that takes the first slot of each draw.
bool ShopController::CanShowNotiDaily() {
    return GetDailyShop(0).CanBuy();
}

bool ShopController::CanShowNotiGacha() {
    return std::ranges::any_of(
        std::array{GachaType::SilverKey, GachaType::GoldKey, GachaType::CommonSummonSroll, GachaType::SummonSroll},
        [this](GachaType type) { return CanShowNotiGacha(type); });
}

// A red dot needs a free draw or a key in hand. SummonSroll has no free timer, so for it only the
// key counts. Types outside these four never light a dot here.
bool ShopController::CanShowNotiGacha(GachaType gachaType) {
    switch (gachaType) {
    case GachaType::SilverKey:
    case GachaType::GoldKey:
    case GachaType::SummonSroll:
    case GachaType::CommonSummonSroll: {
        GachaController& gacha = GetGachaShop(gachaType);
        return gacha.CanGachaFree(false) || gacha.CanGachaKey();
    }
    default: return false;
    }
}

// This dot and the three below follow the ad gate alone; the packs' own limits are not looked at.
bool ShopController::CanShowNotiDailySpecialPack() const {
    return CanWatch(AdsType::ShopDailySpecialPack);
}

bool ShopController::CanShowNotiWeeklySpecialPack() const {
    return CanWatch(AdsType::ShopWeeklySpecialPack);
}

bool ShopController::CanShowNotiMonthlySpecialPack() const {
    return CanWatch(AdsType::ShopMonthlySpecialPack);
}

bool ShopController::CanShowNotiRaw() const {
    return CanWatch(AdsType::ShopCoin);
}

// GetSpecialPack makes a controller when there is none yet, so packs that have not been opened in
// this session are reset too.
void ShopController::ResetSpecialPacks(BundleResetType type) {
    for (const SpecialPackConfig& config : Config().specialPack)
        if (config.bundleResetType == type)
            GetSpecialPack(config.iapPackageID).Reset();
}

// Clears the records directly and not through each controller's Reset, which would report a save
// change for each item. The callers report once, at their end.
void ShopController::ResetShopItems(OrderedMap<int, std::unique_ptr<DailyShopController>>& items,
                                    BundleResetType type) {
    for (auto& [id, item] : items)
        if (item->Config().bundleResetType == type)
            item->UserData().Reset();
}

void ShopController::NewDay() {
    // Back to zero, so the new day's first paid refresh costs the first price of the list again.
    UserData().countRefreshDailyShop = 0;
    ResetDailyShop();
    ResetSpecialPacks(BundleResetType::Day);
    StarterPack.NewDay();
    UserData().claimedPrivilegePackLoginReward = false;
    UserData().claimedDailyGemPack = false;
    MonthlyPack.NewDay();
    ResetShopItems(_vipShop, BundleResetType::Day);
    ResetShopItems(_heroShop, BundleResetType::Day);
    Progress::OnDataChanged(EventID::None);
}

// Clears the weekly counts and empties the daily slots, so the next CheckAndInitDailyShop draws a
// new set. The refresh count and the ad gate are not touched here.
void ShopController::NewWeek() {
    for (const DailyShopItemConfig& config : Config().dailyShops)
        if (config.bundleResetType == BundleResetType::Week)
            GetDailyShop(config.id).UserData().Reset();
    UserData().dailyShopIds.clear();
    ResetSpecialPacks(BundleResetType::Week);
    ResetShopItems(_vipShop, BundleResetType::Week);
    ResetShopItems(_heroShop, BundleResetType::Week);
    Progress::OnDataChanged(EventID::None);
}

// Day and week rows keep their counts, because NewDay, NewWeek and NewMonth do not call one
// another.
void ShopController::NewMonth() {
    ResetSpecialPacks(BundleResetType::Month);
    ResetShopItems(_vipShop, BundleResetType::Month);
    Progress::OnDataChanged(EventID::None);
}

} // namespace ostrabay
