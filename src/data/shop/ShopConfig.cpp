/*
 * Turns the shop's import rows into sections of things to buy or exchange, and finds rows in them
 * by key. Each Convert method rebuilds one section through Import::Rebuild; the keyed ones use the
 * matching Get method to find or create the entry of a row, so rows with the same key end up in
 * one entry. Init then stores pointers to the rows of the sections it lists in shopItemConfigs,
 * which GetIAPConfig reads. Because the index points into the sections, Init has to run again
 * after one of those sections is rebuilt.
 */
#include "data/shop/ShopConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

#include <cmath>

namespace ostrabay {

// Init is registered along with the config because the index is not among the FIELDS and has to be
// built from the sections.
REGISTER_CONFIG_STEP(ShopConfig, "ShopConfig", Shop, Init);

namespace {

// Adds the rows of one section to the index without copying them: the index holds their addresses
// and the section keeps ownership. try_emplace leaves an existing key alone, so of several rows
// with the same package, such as rows that still have the default one, only the first gets in.
template <class Section>
void Index(OrderedMap<IAPPackageID, ShopItemConfig*>& index, Section& section) {
    for (auto& entry : section) {
        // An OrderedMap yields pairs and a deque yields plain rows. The pair's own key is not
        // used, as bossRaid, for example, is keyed by bundle id and not by package.
        if constexpr (requires { entry.second; }) {
            index.try_emplace(entry.second.iapPackageID, &entry.second);
        } else {
            index.try_emplace(entry.iapPackageID, &entry);
        }
    }
}

// Rebuilds a section, letting each row find its entry and fold itself into it.
template <class Section, class Rows, class Find>
void Fold(Section& section, Rows& rows, Find find) {
    Import::Rebuild(section, rows, [&](const auto& row) { find(row).Convert(row); });
}

// A bundle carries the largest package of its rows.
template <class Section, class Find>
void FoldEventBundles(Section& section, std::vector<EventBundleConfigCsv>& rows, Find find) {
    Import::Rebuild(section, rows, [&](const EventBundleConfigCsv& row) {
        // These rows are grouped by bundle id, and EventBundleConfig::Convert does not set the
        // package, so it is taken here. If the rows of bundle 7 carry packages 0 and 12, the
        // bundle ends with 12, in whichever order they come.
        EventBundleConfig& bundle = find(row.bundleId);
        Import::TakeLarger(bundle.iapPackageID, row.iapPackageId);
        bundle.Convert(row);
    });
}

} // namespace

void ShopConfig::Init() {
    // Without this, try_emplace would keep the pointers of an earlier run, which may lead to rows
    // that a rebuild has destroyed.
    shopItemConfigs.clear();
    // The order of these calls is the priority: a package that is in both gems and bundle resolves
    // to its gems row.
    Index(shopItemConfigs, gems);
    Index(shopItemConfigs, chapterPack);
    Index(shopItemConfigs, specialPack);
    Index(shopItemConfigs, iapOther);
    Index(shopItemConfigs, eventHero);
    Index(shopItemConfigs, bundle);
    Index(shopItemConfigs, journeyPacks);
    Index(shopItemConfigs, bossRaid);
    Index(shopItemConfigs, halloween);
    Index(shopItemConfigs, loopOffer);
    Index(shopItemConfigs, eventHero2);
    Index(shopItemConfigs, christmas);
}

// Unlike the Get methods that return a reference, this never creates a row. Before Init has run,
// the index is empty and the result is null.
ShopItemConfig* ShopConfig::GetIAPConfig(IAPPackageID iapPackageID) {
    // The index stores pointers, so the look-up gives a pointer to a pointer, and a miss must be
    // caught before it is dereferenced.
    ShopItemConfig** found = Lookup::Find(shopItemConfigs, iapPackageID);
    return found ? *found : nullptr;
}

const GemConversion* ShopConfig::GetGemConversion(const BaseItem& itemInput) const {
    const auto found = std::ranges::find_if(
        gemConversion, [&](const GemConversion& conversion) { return conversion.itemInput.IsSameItem(itemInput); });
    return found == gemConversion.end() ? nullptr : &*found;
}

BaseItem ShopConfig::GetVipCoinConvert(float price) const {
    // Rounds up, so a fraction of a coin counts as a whole one: at 5 coins per unit, a price of
    // 4.99 gives 24.95 and so 25 coins. A price of 0 gives 0.
    return BaseItem(RewardID::VipCoin, static_cast<int>(std::ceil(vipCoinPerIAP * price)));
}

// Like the other Get methods below, this serves both the import and look-ups by key. A row created
// here after Init is in its section, but GetIAPConfig does not find it until Init runs again.
ShopItemConfig& ShopConfig::GetGem(IAPPackageID id) {
    return Lookup::GetOrCreate(gems, &ShopItemConfig::iapPackageID, id);
}

ShopCoinConfig& ShopConfig::GetCoin(int id) {
    return Lookup::GetOrCreate(coins, &ShopCoinConfig::id, id);
}

DailyShopItemConfig& ShopConfig::GetDailyShops(int id) {
    return Lookup::GetOrCreate(dailyShops, &DailyShopItemConfig::id, id);
}

SpecialPackConfig& ShopConfig::GetSpecialPack(IAPPackageID id) {
    return Lookup::GetOrCreate(specialPack, &SpecialPackConfig::iapPackageID, id);
}

BundleShopConfig& ShopConfig::GetChapterPack(IAPPackageID id) {
    return Lookup::GetOrCreate(chapterPack, &BundleShopConfig::iapPackageID, id);
}

// Event bundles are found by bundle id; to find one by its package, use GetIAPConfig.
EventBundleConfig& ShopConfig::GetEventHero(int bundleId) {
    return Lookup::GetOrCreate(eventHero, &EventBundleConfig::bundleId, bundleId);
}

// Serves iapOther, the section that ConvertIAPOther fills.
ShopItemConfig& ShopConfig::GetCommon(IAPPackageID id) {
    return Lookup::GetOrCreate(iapOther, &ShopItemConfig::iapPackageID, id);
}

BundleShopConfig& ShopConfig::GetBundle(IAPPackageID id) {
    return Lookup::GetOrCreate(bundle, &BundleShopConfig::iapPackageID, id);
}

StarterPackConfig& ShopConfig::GetStarterPack(IAPPackageID id) {
    return Lookup::GetOrCreate(starterPacks, &StarterPackConfig::iapPackageId, id);
}

BundleShopConfig& ShopConfig::GetJourneyPack(IAPPackageID id) {
    return Lookup::GetOrCreate(journeyPacks, &BundleShopConfig::iapPackageID, id);
}

DailyShopItemConfig& ShopConfig::GetVipShops(int id) {
    return Lookup::GetOrCreate(vipShops, &DailyShopItemConfig::id, id);
}

DailyShopItemConfig& ShopConfig::GetHeroShops(int id) {
    return Lookup::GetOrCreate(heroShops, &DailyShopItemConfig::id, id);
}

EventBundleConfig& ShopConfig::GetBossRaid(int bundleId) {
    return Lookup::GetOrCreate(bossRaid, &EventBundleConfig::bundleId, bundleId);
}

EventBundleConfig& ShopConfig::GetHalloween(int bundleId) {
    return Lookup::GetOrCreate(halloween, &EventBundleConfig::bundleId, bundleId);
}

// Init does not index the exchange shops, so their rows can be reached by id but not through
// GetIAPConfig.
DailyShopItemConfig& ShopConfig::GetHalloweenExchangeShop(int id) {
    return Lookup::GetOrCreate(halloweenExchangeShop, &DailyShopItemConfig::id, id);
}

SpecialPackConfig& ShopConfig::GetLoopOffer(IAPPackageID id) {
    return Lookup::GetOrCreate(loopOffer, &SpecialPackConfig::iapPackageID, id);
}

EventBundleConfig& ShopConfig::GetEventHero2(int bundleId) {
    return Lookup::GetOrCreate(eventHero2, &EventBundleConfig::bundleId, bundleId);
}

EventBundleConfig& ShopConfig::GetChristmas(int bundleId) {
    return Lookup::GetOrCreate(christmas, &EventBundleConfig::bundleId, bundleId);
}

DailyShopItemConfig& ShopConfig::GetChristmasExchangeShop(int id) {
    return Lookup::GetOrCreate(christmasExchangeShop, &DailyShopItemConfig::id, id);
}

void ShopConfig::ConvertGemConversion() {
    // Rows have no key to be merged by: each adds an entry of its own, even if two convert the
    // same item.
    Import::Rebuild(gemConversion, gemConversionCsv,
                    [this](const GemConversionCsv& row) { gemConversion.emplace_back().Convert(row); });
}

void ShopConfig::ConvertGem() {
    // The "auto&" return type matters in all these lambdas: with a plain auto, GetGem's row would
    // be copied and Convert would fill the copy, leaving the section blank.
    Fold(gems, gemsCSV, [this](const auto& row) -> auto& { return GetGem(row.iapPackageId); });
}

void ShopConfig::ConvertCoin() {
    Fold(coins, coinsCSV, [this](const auto& row) -> auto& { return GetCoin(row.id); });
}

void ShopConfig::ConvertDailyShops() {
    Fold(dailyShops, dailyShopsCSV, [this](const auto& row) -> auto& { return GetDailyShops(row.id); });
}

void ShopConfig::ConvertSpecialPack() {
    Fold(specialPack, specialPackCsv, [this](const auto& row) -> auto& { return GetSpecialPack(row.iapPackageId); });
}

void ShopConfig::ConvertChapterPack() {
    Fold(chapterPack, chapterPackCsv, [this](const auto& row) -> auto& { return GetChapterPack(row.iapPackageId); });
}

void ShopConfig::ConvertEventHero() {
    FoldEventBundles(eventHero, eventHeroCsv, [this](int id) -> auto& { return GetEventHero(id); });
}

void ShopConfig::ConvertIAPOther() {
    Fold(iapOther, iapOtherCsv, [this](const auto& row) -> auto& { return GetCommon(row.iapPackageId); });
}

void ShopConfig::ConvertBundle() {
    Fold(bundle, bundleCsv, [this](const auto& row) -> auto& { return GetBundle(row.iapPackageId); });
}

void ShopConfig::ConvertStarterPack() {
    Fold(starterPacks, starterPacksCsv, [this](const auto& row) -> auto& { return GetStarterPack(row.iapPackageId); });
}

void ShopConfig::ConvertJourneyPack() {
    Fold(journeyPacks, journeyPacksCsv, [this](const auto& row) -> auto& { return GetJourneyPack(row.iapPackageId); });
}

void ShopConfig::ConvertVipShops() {
    Fold(vipShops, vipShopsCsv, [this](const auto& row) -> auto& { return GetVipShops(row.id); });
}

void ShopConfig::ConvertHeroShops() {
    Fold(heroShops, heroShopsCsv, [this](const auto& row) -> auto& { return GetHeroShops(row.id); });
}

void ShopConfig::ConvertBossRaid() {
    FoldEventBundles(bossRaid, bossRaidCsv, [this](int id) -> auto& { return GetBossRaid(id); });
}

void ShopConfig::ConvertHalloween() {
    FoldEventBundles(halloween, halloweenCsv, [this](int id) -> auto& { return GetHalloween(id); });
}

void ShopConfig::ConvertHalloweenExchangeShop() {
    Fold(halloweenExchangeShop, halloweenExchangeShopCsv,
         [this](const auto& row) -> auto& { return GetHalloweenExchangeShop(row.id); });
}

void ShopConfig::ConvertLoopOffer() {
    Fold(loopOffer, loopOfferCsv, [this](const auto& row) -> auto& { return GetLoopOffer(row.iapPackageId); });
}

void ShopConfig::ConvertEventHero2() {
    FoldEventBundles(eventHero2, eventHero2Csv, [this](int id) -> auto& { return GetEventHero2(id); });
}

void ShopConfig::ConvertChristmas() {
    FoldEventBundles(christmas, christmasCsv, [this](int id) -> auto& { return GetChristmas(id); });
}

// The first row with an id creates the entry and later rows with that id find it again, so one
// exchange may be spread over several rows.
void ShopConfig::ConvertChristmasExchangeShop() {
    Fold(christmasExchangeShop, christmasExchangeShopCsv,
         [this](const auto& row) -> auto& { return GetChristmasExchangeShop(row.id); });
}

} // namespace ostrabay
