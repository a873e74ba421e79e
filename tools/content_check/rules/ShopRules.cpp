// The shop's content: every package in the catalogue with its title, a price and what it grants, in the counts that
// the shop's pages hold; the daily shop; the event bundles that their hooks read; no grant too large; the gacha's
// prices, exp, pity, odds, reward groups, gear tables, forced results and duplicates, and rates that show the draw's
// real odds; and the passes.

#include "content_check/ContentRule.h"
#include "data/battle/CommonConfig.h"
#include "data/commanders/CommanderExts.h"
#include "data/gacha/GachaConfig.h"
#include "data/gacha/RandomConfigAsset.h"
#include "data/home/QuestsConfig.h"
#include "data/shop/BattlePassConfig.h"
#include "data/shop/IAPPassConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Enum.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"
#include "engine/core/Shared.h"
#include "engine/text/Localization.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <set>
#include <tuple>
#include <utility>

namespace ostrabay {
namespace {

// Runs three independent groups of checks over the shop, gacha and pass configs, each loading its
// own copies and writing what it finds to one ContentReport. The catalogue check walks the package
// enum rather than the config, so a package that the config forgot is found too, and then looks at
// the lists that the pages draw. The gacha check follows references from the draws into the shop,
// random and common configs. Guard wraps each group, so a file that fails to load costs the rest
// of its own group and not the others.
const std::string ShopFile = "config/ShopConfig.json";
const std::string GachaFile = "config/GachaConfig.json";

// Gem packs and coin offers must match their counts exactly, while the daily slots are a minimum:
// a longer daily list passes.
constexpr int GemPacks = 6;
constexpr int CoinOffers = 4;
constexpr int DailyShopSlots = 9;
// The two limits apply to one item of a grant, not to its sum. 20000 gems pass and 20001 are
// reported, but two items of 15000 gems each pass.
constexpr int MaxGems = 20000;
constexpr int MaxCoins = 500000;
constexpr int MainPassLevels = 30;
constexpr int HeroPassLevels = 10;
// The pages' cells: daily, weekly and monthly special packs, chapter packs, journey packs, starter packs.
constexpr int SpecialPacks = 20;
// These three are upper limits, so a page with fewer offers than cells passes, whereas
// SpecialPacks must be matched exactly.
constexpr int ChapterPackCells = 4;
constexpr int VipShopCells = 6;
constexpr int HeroShopCells = 9;

// Gear ids start with 7 and the class's place among the classes, from 1: "74103" is a bow's.
std::string GearPrefix(DefenderClassID classID) {
    // The division drops the lower three digits of the class's value. A class of value 5000 gives
    // 70 + 5 - 1 = 74, the start of "74103".
    return std::to_string(70 + static_cast<int>(classID) / 1000 - 1);
}

std::string TermKeyOf(IAPPackageID id) {
    std::string key = "shop/" + EnumName(id) + "_title";
    // The whole key is lowered, not just the name: EventHero_01 becomes "shop/eventhero_01_title".
    // The lambda takes an unsigned char because std::tolower is undefined for negative values,
    // which a plain char may hold.
    std::ranges::transform(key, key.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return key;
}

template <class Each>
void Guard(ContentReport& report, Each each) {
    // The first ContentError ends the callable and becomes one report line with its own file and
    // line. What was reported before it stays in the report. Exceptions of other types pass
    // through.
    try {
        each();
    } catch (const ContentError& error) {
        report.Add(error.file, error.line, error.problem);
    }
}

bool InRange(IAPPackageID id, IAPPackageID first, IAPPackageID last) {
    // Both ends belong to the range. The test compares the enum's numbers, so it relies on a
    // family's packages being numbered together: an unrelated value placed between first and last
    // would count as one of them.
    return static_cast<int>(id) >= static_cast<int>(first) && static_cast<int>(id) <= static_cast<int>(last);
}

bool IsEventBundle(IAPPackageID id) {
    using P = IAPPackageID;
    // A family that grows past its last number here needs its range widened. Until then its new
    // packages miss the test in CheckCatalogue that they are EventBundleConfig entries.
    return InRange(id, P::EventHero_01, P::EventHero_09) || InRange(id, P::BossRaid_01, P::BossRaid_08) ||
           InRange(id, P::Halloween_01, P::Halloween_08) || InRange(id, P::EventHero2_01, P::EventHero2_09) ||
           InRange(id, P::Christmas_01, P::Christmas_08);
}

// Packages whose purchase is a track or a flag, not a list of items.
bool MayGrantNothing(IAPPackageID id) {
    using P = IAPPackageID;
    // This lifts just the demand for rewards. The price and title of these packages are still
    // checked, and so are the amounts of any rewards they do list.
    return id == P::BattlePassPremium1 || id == P::EventStaminaPassPremium_01 || id == P::RoguelikeBuffDamage ||
           InRange(id, P::EventHeroPass_01, P::EventHeroPass_10) ||
           InRange(id, P::EventHero2Pass_01, P::EventHero2Pass_10);
}

void CheckGrant(const std::vector<BaseItem>& items, const std::string& file, const std::string& owner,
                ContentReport& report) {
    for (const BaseItem& item : items) {
        if (item.Type == RewardID::Gem && item.Amount > MaxGems)
            report.Add(file, 0, Format("{0} grants {1} gems, more than {2}", owner, item.Amount, MaxGems));
        if (item.Type == RewardID::Coin && item.Amount > MaxCoins)
            report.Add(file, 0, Format("{0} grants {1} coins, more than {2}", owner, item.Amount, MaxCoins));
        // RewardID::Item is exempt, so an entry of that type may carry the amount 0. For the other
        // types, 0 and negative amounts are both reported.
        if (item.Amount <= 0 && item.Type != RewardID::Item)
            report.Add(file, 0, owner + " grants an item of no amount");
    }
}

void CheckCatalogue(ContentReport& report) {
    auto shop = LoadJson<ShopConfig>(ShopFile);
    shop.Init();
    Localization& terms = Shared<Localization>();
    // The Localization object is shared, so the language chosen here stays set for whoever uses it
    // after this check.
    terms.SetLanguage("English");
    for (const IAPPackageID id : EnumValues<IAPPackageID>()) {
        const std::string name = EnumName(id);
        const ShopItemConfig* config = shop.GetIAPConfig(id);
        if (!config) {
            report.Add(ShopFile, 0, name + " is in no section of the catalogue");
            // The rest of the loop dereferences config, so a package without an entry gets this
            // one report and nothing more.
            continue;
        }
        if (!terms.HasTerm(TermKeyOf(id)))
            report.Add("terms/en", 0, "no term " + TermKeyOf(id));
        // The casts find which kind of entry the base pointer leads to and give null for the other
        // kinds, so each use below tests the pointer before reading a field.
        const auto* special = dynamic_cast<const SpecialPackConfig*>(config);
        const auto* bundle = dynamic_cast<const EventBundleConfig*>(config);
        const bool free = bundle && bundle->shopItemType == ShopItemType::Free;
        // Two kinds may cost nothing: a special pack with a positive limit and an event bundle
        // marked Free. A special pack of price 0 and limit 1 passes; with limit 0 it is reported.
        if (config->price <= 0 && !(special && special->limit > 0) && !free)
            report.Add(ShopFile, 0, name + " has no price");
        if (config->rewards.empty() && !MayGrantNothing(id))
            report.Add(ShopFile, 0, name + " grants nothing");
        CheckGrant(config->rewards, ShopFile, name, report);
        // The id says what the package should be and the cast says what the entry is. An id from
        // the event ranges that was found as another kind of entry is caught here.
        if (IsEventBundle(id) && !bundle)
            report.Add(ShopFile, 0, name + " is an event bundle without its bundle number");
        // This bundle belongs to the if alone and hides the pointer of the same name above. It has
        // the type BundleShopConfig, so the limit is checked for every entry of that type, not
        // just for event bundles.
        if (const auto* bundle = dynamic_cast<const BundleShopConfig*>(config); bundle && bundle->limit <= 0)
            report.Add(ShopFile, 0, name + " can never be bought: its limit is 0");
    }
    if (std::ssize(shop.gems) != GemPacks)
        report.Add(ShopFile, 0, Format("the gem page shows {0} packs, not {1}", shop.gems.size(), GemPacks));
    if (std::ssize(shop.coins) != CoinOffers)
        report.Add(ShopFile, 0, Format("the gem page shows {0} coin offers, not {1}", shop.coins.size(), CoinOffers));
    if (std::ssize(shop.specialPack) != SpecialPacks)
        report.Add(ShopFile, 0,
                   Format("the limited offers hold {0} packs, not {1}", shop.specialPack.size(), SpecialPacks));
    // Coin offers are checked from their own list and named by their id, since the loop above
    // reaches entries through package ids.
    for (const ShopCoinConfig& coin : shop.coins)
        CheckGrant(coin.rewards, ShopFile, Format("coin offer {0}", coin.id), report);
    // The first element spells out std::tuple so that the braces after it convert to the same
    // type. std::cmp_greater compares the unsigned count with the signed cells by value, so 5
    // chapter packs for 4 cells are reported.
    for (const auto& [count, cells, page] : {std::tuple{shop.chapterPack.size(), ChapterPackCells, "chapter pack"},
                                             {shop.vipShops.size(), VipShopCells, "VIP shop"},
                                             {shop.heroShops.size(), HeroShopCells, "hero shop"}})
        if (std::cmp_greater(count, cells))
            report.Add(ShopFile, 0, Format("the {0} page has {1} cells for {2} offers", page, cells, count));
    // The gem page draws pack i from the shop atlas by its place.
    for (const auto& [count, name] : {std::pair{shop.gems.size(), "gem_in_shop"}, {shop.coins.size(), "coin_in_shop"}})
        for (size_t i = 1; i <= count; ++i)
            if (const std::string picture = Format("art/AtlasShop/{0}_{1}", name, i);
                !Content::Exists(picture + ".svg"))
                report.Add(picture, 0, "the gem page has no picture of its pack");

    if (std::ssize(shop.dailyShops) < DailyShopSlots)
        report.Add(ShopFile, 0,
                   Format("the daily shop has {0} items for its {1} slots", shop.dailyShops.size(), DailyShopSlots));
    for (size_t row = 0; row < shop.dailyShops.size(); ++row) {
        const DailyShopItemConfig& item = shop.dailyShops[row];
        // A row's id must be its index, counted from 0, so inserting or removing a row in the
        // middle means renumbering the ones after it.
        if (item.id != static_cast<int>(row))
            report.Add(ShopFile, 0, Format("daily shop row {0} has the id {1}", row, item.id));
        if (item.limit <= 0 || item.rewards.empty())
            report.Add(ShopFile, 0, Format("daily shop item {0} sells nothing", item.id));
        CheckGrant(item.rewards, ShopFile, Format("daily shop item {0}", item.id), report);
    }
    // front() is undefined on an empty list, so the test is skipped then; the slot count above has
    // already reported the shortage.
    if (!shop.dailyShops.empty()) {
        const BaseItem& spent = shop.dailyShops.front().spent;
        // All four fields must match: the type Item with id, value and amount 0. Any real price on
        // the first row is therefore reported.
        if (spent.Type != RewardID::Item || spent.Id != 0 || spent.Value != 0 || spent.Amount != 0)
            report.Add(ShopFile, 0, "the daily shop's first item is not the video item \"Item 0\"");
    }
    if (shop.spentRefreshDailyShop.empty())
        report.Add(ShopFile, 0, "the daily shop has no refresh price");

    for (const StarterPackConfig& pack : shop.starterPacks) {
        // dynamic_cast of a null pointer gives null, so a pack whose package is not in the
        // catalogue is reported here as well as one of the wrong type.
        if (!dynamic_cast<const BundleShopConfig*>(shop.GetIAPConfig(pack.iapPackageId)))
            report.Add(ShopFile, 0, EnumName(pack.iapPackageId) + " is a starter pack but not a bundle");
        for (const RewardConfig& day : pack.days)
            CheckGrant(day.rewards, ShopFile, EnumName(pack.iapPackageId), report);
    }
    // The starter window's headline rewards, one a pack.
    const std::vector<BaseItem> headlines = {BaseItem(RewardID::Gear, 1, 0, 0, "74103"),
                                             BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SpearA)),
                                             BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::MageSA))};
    if (shop.starterPacks.size() != headlines.size())
        report.Add(ShopFile, 0,
                   Format("{0} starter packs for the window's {1} tabs", shop.starterPacks.size(), headlines.size()));
    // The shorter of the two lists sets the end, so after a wrong count, reported above, the tabs
    // that have both a pack and a headline are still compared.
    for (size_t tab = 0; tab < std::min(headlines.size(), shop.starterPacks.size()); ++tab) {
        bool found = false;
        for (const RewardConfig& day : shop.starterPacks[tab].days)
            for (const BaseItem& item : day.rewards)
                found = found || (item.Type == headlines[tab].Type && item.Id == headlines[tab].Id &&
                                  item.IdString.value_or("") == headlines[tab].IdString.value_or(""));
        if (!found)
            report.Add(ShopFile, 0,
                       EnumName(shop.starterPacks[tab].iapPackageId) + " does not pay its headline reward");
    }
}

void CheckGacha(ContentReport& report) {
    auto gacha = LoadJson<GachaConfig>(GachaFile);
    auto shop = LoadJson<ShopConfig>(ShopFile);
    auto random = LoadJson<RandomConfigAsset>("config/RandomConfigAsset.json");
    // Every gacha type is asked for the price of a single key, so a new enum value needs its
    // conversion in the shop config.
    for (const GachaType type : EnumValues<GachaType>())
        if (!shop.GetGemConversion(BaseItem(RewardID::GachaKey, 1, static_cast<int>(type))))
            report.Add(ShopFile, 0, "no gem price of a " + EnumName(type) + " key");
    // The list is written out, not taken from the enum, so a new type joins the exp and pity
    // checks when it is added here.
    for (const GachaType type : {GachaType::SilverKey, GachaType::GoldKey, GachaType::SummonSroll,
                                 GachaType::CommonSummonSroll, GachaType::EventSummonSroll}) {
        if (!gacha.GetEarnExpGacha(type))
            report.Add(GachaFile, 0, EnumName(type) + " draws earn no gacha exp");
        const auto* pity = gacha.groupPitySystems.Find(type);
        // The null test must come before the read of pitySystems. Every milestone needs a positive
        // draw count; 0 or less is reported.
        if (!pity || pity->pitySystems.empty())
            report.Add(GachaFile, 0, EnumName(type) + " has no pity milestones");
        else
            for (const PitySystemConfig& milestone : pity->pitySystems)
                if (milestone.gachaTime <= 0)
                    report.Add(GachaFile, 0, EnumName(type) + " has a pity milestone of no draws");
    }
    // The number of gacha levels drives the odds loops below. With none, those loops do not run
    // and this one report stands for them.
    const int levels = static_cast<int>(gacha.levelGacha.size());
    if (levels == 0)
        report.Add(GachaFile, 0, "the gacha has no levels");
    for (const GachaType type : {GachaType::SummonSroll, GachaType::CommonSummonSroll}) {
        const auto* odds = gacha.heroRarity.Find(type);
        for (int level = 0; level < levels; ++level) {
            const std::string where = Format("{0} at gacha level {1}", type, level);
            // Levels count from 0 and index the odds list directly. The row stays null when the
            // type has no odds or its list is shorter than the levels: with 10 levels and 8 rows,
            // levels 8 and 9 are reported.
            const GachaHeroRarityLevelConfig* row =
                odds && level < std::ssize(odds->levels) ? &odds->levels[static_cast<size_t>(level)] : nullptr;
            if (!row || row->ratesRarity.size() != 4 || row->rateHero.size() != 3) {
                report.Add(GachaFile, 0, where + " has no odds of four rarities and three slots");
                // A level without proper odds is not examined further, so a fault in its reward
                // groups shows up once the odds are right.
                continue;
            }
            const auto* groups = gacha.heroGachaNew.Find(type);
            // Here the level is a key looked up with Find, not an index, so a gap in the numbering
            // gives null and is reported for that level.
            const RateHeroGachaConfig* group = groups ? groups->levels.Find(level) : nullptr;
            if (!group || group->configs.size() != 2) {
                report.Add(GachaFile, 0, where + " has not two reward groups");
                continue;
            }
            for (const HeroGachaConfig& each : group->configs) {
                // Each group must point to a random table by id, and the table found must hold at
                // least one reward. An entry of another reward type fails too, with the same
                // message.
                const bool table = each.item.rewardType == RewardID::Random &&
                                   std::ranges::any_of(random.randoms, [&](const RandomConfig& candidate) {
                                       return candidate.randomId == each.item.rewardId && !candidate.rewards.empty();
                                   });
                if (!table)
                    report.Add(
                        GachaFile, 0,
                        where + Format(" names the random table {0}, which is empty or missing", each.item.rewardId));
            }
        }
    }
    for (const auto* table : {&gacha.silvers, &gacha.golds}) {
        // The loop has just the two addresses, so comparing with the first is enough to choose the
        // name for the messages.
        const std::string name = table == &gacha.silvers ? "silvers" : "golds";
        if (table->size() != 6)
            report.Add(GachaFile, 0, name + " does not hold the six rarities");
        // The rarity's number must equal its row, so the right six rarities in another order are
        // reported at each row out of place.
        for (size_t row = 0; row < table->size(); ++row)
            if (static_cast<size_t>((*table)[row].rarityId) != row)
                report.Add(GachaFile, 0, Format("{0} row {1} is not in rarity order", name, row));
    }
    // The first hero is read in the else branch, where the list is known to have three entries.
    if (gacha.forceGachaHero.size() != 3)
        report.Add(GachaFile, 0, "the 1st, 10th and 20th hero draws want three forced heroes");
    else if (gacha.forceGachaHero[0] != CommanderID::BowA)
        report.Add(GachaFile, 0, "the first forced hero is not BowA, the tutorial's first summon");
    // Common.json is loaded only after the list proved to hold one gear. If the first start
    // commander's class gives the prefix 74, "74103" passes and "73103" does not; a missing string
    // id counts as empty and is reported.
    if (gacha.forceGachaGear.size() != 1 || gacha.forceGachaGear[0].Type != RewardID::Gear)
        report.Add(GachaFile, 0, "the first gear draw wants one forced gear");
    else if (const auto common = LoadJson<CommonConfig>("config/Common.json");
             !common.StartCommanders().empty() && !gacha.forceGachaGear[0].IdString.value_or("").starts_with(GearPrefix(
                                                      CommanderExts::ToClassID(common.StartCommanders().front()))))
        // The tutorial equips it on the first commander of the lineup.
        report.Add(GachaFile, 0, "the forced gear is not of the first start commander's class");
    if (gacha.rewardConvertHeroOwned.size() != 4)
        report.Add(GachaFile, 0, "a duplicate of each of the four hero rarities wants its conversion");
    // The two event summons follow the same rules, so one body serves both and the flag picks the
    // draw list, the shown list and the name.
    for (const bool second : {false, true}) {
        const auto& draws = second ? gacha.herosEvent2 : gacha.herosEvent;
        const auto& shown = second ? gacha.uiRateEventHero2 : gacha.uiRateEventHero;
        float total = 0;
        for (const HeroGachaConfig& entry : draws)
            total += entry.rate;
        const std::string name = second ? "uiRateEventHero2" : "uiRateEventHero";
        // The lists are compared place by place below, so they must have the same length. An empty
        // list is refused here as well, since a share needs a total to divide by.
        if (draws.empty() || draws.size() != shown.size()) {
            report.Add(GachaFile, 0, name + " does not show the event summon's entries one for one");
            continue;
        }
        for (size_t i = 0; i < draws.size(); ++i) {
            // Draw rates are weights that need not add up to 100: weights 1 and 3 have the total 4
            // and must be shown as 25 and 75.
            const float share = draws[i].rate * 100 / total;
            // The tolerance lets a shown rate be rounded: a third may be shown as 33.33. The
            // reward type and both ends of the quantity must match exactly.
            if (std::abs(shown[i].rate - share) > 0.01f || shown[i].rewardType != draws[i].item.rewardType ||
                shown[i].quantity != draws[i].quantityMin || shown[i].quantityMax != draws[i].quantityMax)
                report.Add(GachaFile, 0, Format("{0} entry {1} shows other odds or amounts than the draw's", name, i));
        }
    }
}

void CheckPasses(ContentReport& report) {
    const std::string passFile = "config/BattlePassConfig.json";
    auto passes = LoadJson<BattlePassConfig>(passFile);
    if (std::ssize(passes.normal.levels) != MainPassLevels)
        report.Add(passFile, 0,
                   Format("the battle pass has {0} levels, not {1}", passes.normal.levels.size(), MainPassLevels));
    for (const LevelBattlePassConfig& level : passes.normal.levels) {
        // Every level needs exactly three rewards and an exp above 0. The amounts are then checked
        // even when the count is wrong.
        if (level.rewards.size() != 3 || level.exp <= 0)
            report.Add(passFile, 0, Format("battle pass level {0} wants an exp and three rewards", level.level));
        CheckGrant(level.rewards, passFile, Format("battle pass level {0}", level.level), report);
    }
    const std::string heroFile = "config/IAPPassConfigAsset.json";
    auto hero = LoadJson<IAPPassConfigAsset>(heroFile);
    for (const IAPPassType type : EnumValues<IAPPassType>()) {
        // Find gives null for a pass type that the config lacks; that and a wrong number of levels
        // end the checks of this type.
        const IAPPassConfig* pass = hero.iapPass.Find(type);
        if (!pass || std::ssize(pass->levels) != HeroPassLevels) {
            report.Add(heroFile, 0, Format("the {0} pass wants {1} levels", type, HeroPassLevels));
            continue;
        }
        // Starting at -1 lets the first level ask for 0 exp. From there each level must ask for
        // more than the last: 0, 100, 100 is reported at the third.
        int previous = -1;
        // The set is made anew for each pass type, so it finds a package sold twice within one
        // pass, not one shared between two passes.
        std::set<IAPPackageID> packages;
        for (const auto& [number, level] : pass->levels) {
            if (level.rewards.size() != 2)
                report.Add(heroFile, 0, Format("{0} pass level {1} wants a free and a premium reward", type, number));
            if (level.exp <= previous)
                report.Add(heroFile, 0,
                           Format("{0} pass level {1} needs no more exp than the one before", type, number));
            previous = level.exp;
            if (!packages.insert(level.iapPackageID).second)
                report.Add(heroFile, 0, Format("{0} pass level {1} sells a package of another level", type, number));
        }
    }
    auto quests = LoadJson<QuestsConfig>("config/QuestsConfig.json");
    // One daily quest with a positive amount of points is enough. The flag gathers over all quests
    // and is read after the loops.
    bool paysPoints = false;
    for (const auto& [id, quest] : quests.dailys)
        for (const BaseItem& item : quest.rewards)
            paysPoints = paysPoints || (item.Type == RewardID::BattlePassPoint && item.Amount > 0);
    if (!paysPoints)
        report.Add("config/QuestsConfig.json", 0, "no daily quest pays battle pass points");
}

void CheckShop(ContentReport& report) {
    // Each check has its own Guard, because one Guard around all three would drop the gacha and
    // the passes when the catalogue's file fails to load.
    Guard(report, [&] { CheckCatalogue(report); });
    Guard(report, [&] { CheckGacha(report); });
    Guard(report, [&] { CheckPasses(report); });
}

} // namespace

REGISTER_CONTENT_RULE("shop", CheckShop);

} // namespace ostrabay
