/*
 * Draws heroes, gear and items from weighted tables, and builds the hero tables from CSV rows. A
 * hero draw first splits by type: the event scroll rolls on its own table, while other types roll
 * a slot from the odds of their gacha level, which leads either to a new hero or to a reward
 * group. Groups are resolved through the random tables that BindRandomTables stores, so that step
 * must run before such draws. Failed lookups are logged and give an empty or null result.
 */
#include "data/gacha/GachaConfig.h"

#include "data/Constant.h"
#include "data/Import.h"
#include "data/Lookup.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/ConfigMember.h"
#include "data/config/GameConfig.h"
#include "data/gacha/RandomRate.h"
#include "data/services/ConfigQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"

#include <algorithm>

namespace ostrabay {

// The pointer that this step stores leads to another member of the same GameConfig, so it stays
// valid as long as the registry lives.
REGISTER_CONFIG_STEP(GachaConfig, "GachaConfig", Shop, BindRandomTables);

namespace {

// The weights must match the rows by position, as the rolled position indexes the rows directly.
// The result points into the table and is valid only while the table is unchanged.
template <class Rows>
const auto* RandomRow(const Rows& rows, const std::vector<float>& weights, const char* table) {
    const int position = GameUtils::RandomRate(weights);
    if (position < 0) {
        Log::Error("GachaConfig | the {0} table is empty", table);
        // The cast gives this null the same type as the other return, which the deduced return
        // type requires.
        return static_cast<const typename Rows::value_type*>(nullptr);
    }
    return &rows[position];
}

const GearGachaConfig* OfRarity(const std::vector<GearGachaConfig>& rows, RarityID rarity) {
    return Lookup::Find(rows, &GearGachaConfig::rarityId, rarity);
}

} // namespace

BaseItem HeroGachaConfig::GetRandom() const {
    BaseItem reward = item.ConvertBaseItem();
    reward.Amount = RollAmount(quantityMin, quantityMax, divideBy);
    return reward;
}

RandomRewardItem HeroGachaConfig::GetRandomRewardItem() const {
    RandomRewardItem entry;
    // Copies the whole item description through its base type; the fields after it belong to the
    // roll.
    static_cast<BaseItemConfig&>(entry) = item;
    entry.quantityMax = quantityMax;
    entry.rate = rate;
    entry.divideBy = divideBy;
    return entry;
}

RateHeroGachaConfig& HeroGachaNewConfig::GetLevel(int level) {
    return Lookup::GetOrCreate(levels, &RateHeroGachaConfig::level, level);
}

// The rolled position is itself the rarity, so the odds must stand in the order of HeroRarityID:
// position 2, the legendary rate, becomes the rarity of value 2.
std::optional<HeroRarityID> GachaHeroRarityLevelConfig::GetRarity() const {
    const int rarity = GameUtils::RandomRate(ratesRarity);
    if (rarity < 0) {
        Log::Error("GachaConfig | gacha level {0} has no rarity odds", level);
        return std::nullopt;
    }
    return static_cast<HeroRarityID>(rarity);
}

// Position 0 means a new hero, 1 and 2 the two reward groups, in the order in which Convert adds
// the rates. Negative when nothing could be rolled.
int GachaHeroRarityLevelConfig::GetIndexRandomHero() const {
    return GameUtils::RandomRate(rateHero);
}

// Appends to both lists, so it must run only once on an entry: a second call would leave eight
// rarity rates, and positions 4 to 7 would stand for no listed rarity.
void GachaHeroRarityLevelConfig::Convert(const GachaHeroRarityConfigCsv& row) {
    ratesRarity.insert(ratesRarity.end(), {row.rateCommon, row.rateEpic, row.rateLegendary, row.rateMythic});
    increaseMultiplier = row.increaseMultiplier;
    rateHero.insert(rateHero.end(), {row.newHero, row.random1, row.random2});
}

// Adds a level for each row without looking for an existing one, which gives Convert the fresh
// entry it needs.
void GachaHeroRarityConfig::Convert(const GachaHeroRarityConfigCsv& row) {
    GachaHeroRarityLevelConfig& added = levels.emplace_back();
    added.level = row.level;
    added.Convert(row);
}

const PitySystemConfig* PitySystemGroupConfig::GetConfig(int level) const {
    const PitySystemConfig* milestone = Lookup::Nearest(pitySystems, level);
    if (!milestone) {
        Log::Error("GachaConfig | the draw {0} has no pity milestones", gachaType);
    }
    return milestone;
}

// The weights are gathered on first use and then kept, so the rows must be final before the first
// draw: a rate changed later would not reach the cache.
template <class Rows>
const std::vector<float>& GachaConfig::RatesOf(const Rows& rows, std::vector<float>& cache) {
    if (cache.empty()) {
        std::ranges::transform(rows, std::back_inserter(cache), [](const auto& row) { return row.rate; });
    }
    return cache;
}

const std::vector<float>& GachaConfig::GetTotalRateSilver() const {
    return RatesOf(silvers, _totalRateSilver);
}

const std::vector<float>& GachaConfig::GetTotalRateGolds() const {
    return RatesOf(golds, _totalRateGolds);
}

const GearGachaConfig* GachaConfig::GetRandomSilver() const {
    return RandomRow(silvers, GetTotalRateSilver(), "silver key");
}

const GearGachaConfig* GachaConfig::GetRandomGold() const {
    return RandomRow(golds, GetTotalRateGolds(), "gold key");
}

const GearGachaConfig* GachaConfig::GetSilvers(RarityID rarity) const {
    return OfRarity(silvers, rarity);
}

const GearGachaConfig* GachaConfig::GetGolds(RarityID rarity) const {
    return OfRarity(golds, rarity);
}

std::span<const GearGachaConfig> GachaConfig::GetGachaConfigs(GachaType type) const {
    // Every type but GoldKey gets the silver table. The span only views the member's rows and owns
    // nothing.
    return type == GachaType::GoldKey ? golds : silvers;
}

// Asking for an unknown type adds an entry for it, which is why the lookups built on this are not
// const.
GachaHeroRarityConfig& GachaConfig::GetHeroRarity(GachaType type) {
    return Lookup::GetOrCreate(heroRarity, &GachaHeroRarityConfig::gachaType, type);
}

const GachaHeroRarityLevelConfig* GachaConfig::GetRarityLevelConfig(GachaType type, int level) {
    const GachaHeroRarityLevelConfig* odds = Lookup::At(GetHeroRarity(type).levels, level);
    if (!odds) {
        Log::Error("GachaConfig | the draw {0} has no odds at gacha level {1}", type, level);
    }
    return odds;
}

HeroGachaNewConfig& GachaConfig::GetHeroGachaNew(GachaType type) {
    return Lookup::GetOrCreate(heroGachaNew, &HeroGachaNewConfig::gachaType, type);
}

// Returns a copy. The event scroll has one table for all levels, so the level is ignored there.
std::vector<HeroGachaConfig> GachaConfig::GetHeroConfig(GachaType type, int level) {
    if (type == GachaType::EventSummonSroll) {
        return Shared<ConfigQueries>().IsEventHero2Shown() ? herosEvent2 : herosEvent;
    }
    return GetHeroGachaNew(type).GetLevel(level).configs;
}

void GachaConfig::BindRandomTables(const GameConfig& config) {
    random = &config.RandomRewards();
}

std::vector<BaseItem> GachaConfig::GetRandomHero(GachaType type, int level) {
    if (type == GachaType::EventSummonSroll) {
        return GetRandomHerosEvent(Shared<ConfigQueries>().IsEventHero2Shown());
    }
    const GachaHeroRarityLevelConfig* odds = GetRarityLevelConfig(type, level);
    if (!odds) {
        return {};
    }
    // One roll picks the slot; only slot 0 needs a second roll, for the rarity.
    const int slot = odds->GetIndexRandomHero();
    if (slot < 0) {
        Log::Error("GachaConfig | the draw {0} has no slot odds at gacha level {1}", type, level);
        return {};
    }
    if (slot == 0) {
        const std::optional<HeroRarityID> rarity = odds->GetRarity();
        if (!rarity) {
            return {};
        }
        return {BaseItem(RewardID::Commander, 1, static_cast<int>(GetRandomCommanderId(type, *rarity)))};
    }
    // Slot 0 was the new hero, so the groups count from one lower: slot 1 asks for group 0 and
    // slot 2 for group 1.
    const HeroGachaConfig* group = Lookup::Nearest(GetHeroGachaNew(type).GetLevel(level).configs, slot - 1);
    if (!group || !random) {
        Log::Error("GachaConfig | the draw {0} has no reward group at gacha level {1}", type, level);
        return {};
    }
    // The group's item names a random table by its rewardId; the item itself is not paid out.
    const RandomConfig& table = random->GetRandom(group->item.rewardId);
    return table.GetRandomHeroReward(static_cast<int>(table.rewards.size()), type);
}

std::vector<BaseItem> GachaConfig::GetRandomHerosEvent(bool isEventHero2) {
    const std::vector<HeroGachaConfig>& table = isEventHero2 ? herosEvent2 : herosEvent;
    // Table and cache are chosen by the same flag, since each cache holds the weights of one table
    // only.
    const std::vector<float>& weights = RatesOf(table, isEventHero2 ? _totalRateHeros2Event : _totalRateHerosEvent);
    if (table.empty()) {
        Log::Error("GachaConfig | the event summon table is empty");
        return {};
    }
    std::vector<BaseItem> items;
    // The rolled positions are walked in order until one holds a direct reward. If they are 4, 0,
    // 2 and only entry 0 is direct, the result is what table 4 gives, then entry 0, and position 2
    // is dropped.
    for (const int position : GameUtils::RandomRate(weights, countRewardEventHero)) {
        const HeroGachaConfig& entry = table[position];
        // An entry of type Random is a reference to another table, so it adds that table's reward
        // and lets the walk go on.
        if (entry.item.rewardType != RewardID::Random) {
            items.push_back(entry.GetRandom());
            break;
        }
        if (!random) {
            Log::Error("GachaConfig | the random tables are not set");
            break;
        }
        std::ranges::move(random->GetRandom(entry.item.rewardId).GetRandomHeroReward(1, GachaType::EventSummonSroll),
                          std::back_inserter(items));
    }
    return items;
}

CommanderID GachaConfig::GetRandomCommanderId(GachaType type, HeroRarityID rarity) const {
    // A copy of the rarity's pool, so the heroes erased below are missing from this draw only.
    std::vector<CommanderID> pool = GetCommanderId(rarity);
    const ConfigQueries& game = Shared<ConfigQueries>();
    // The newbie event's hero is drawable only once that event is over.
    if (!game.IsFeatureUnlocked(FeatureType::EventNewbie) || game.IsEventNewbieShown()) {
        std::erase(pool, CommanderID::MageA);
    }
    // Event commanders come only from the event scroll; other draws leave them out of the pool.
    if (type != GachaType::EventSummonSroll) {
        std::erase_if(pool, IsEventCommander);
    }
    return GameUtils::RandomStruct(pool);
}

std::vector<CommanderID> GachaConfig::GetCommanderId(HeroRarityID rarity) {
    // Copies each constant pool into a vector, so that every case returns the same type. A rarity
    // without a pool gives an empty list.
    const auto list = [](const auto& pool) { return std::vector<CommanderID>(pool.begin(), pool.end()); };
    switch (rarity) {
    case HeroRarityID::Common: return list(Constant::CommanderCommon);
    case HeroRarityID::Epic: return list(Constant::CommanderEpic);
    case HeroRarityID::Legendary: return list(Constant::CommanderLegendary);
    case HeroRarityID::Mythic: return list(Constant::CommanderMythic);
    default: return {};
    }
}

const LevelGachaConfig* GachaConfig::GetLevelGacha(int level) const {
    return Lookup::Nearest(levelGacha, level);
}

const EarnExpGacha* GachaConfig::GetEarnExpGacha(GachaType type) const {
    return Lookup::Find(earnExpGachas, type);
}

std::optional<BaseItem> GachaConfig::ConvertHeroOwned(CommanderID commanderID) const {
    const HeroRarityID rarity = CommanderExts::ToRarityID(commanderID);
    // The table is read by position, so its entries must follow the order of HeroRarityID.
    const BaseItem* conversion = Lookup::At(rewardConvertHeroOwned, static_cast<int>(rarity));
    if (!conversion) {
        Log::Error("GachaConfig | no conversion of an owned {0} hero", rarity);
        return std::nullopt;
    }
    // A common hero turns into an item of its own class: type and amount come from the table, but
    // the id is replaced by the commander's class. Other rarities take the table's item as it is.
    if (rarity != HeroRarityID::Common) {
        return *conversion;
    }
    return BaseItem(conversion->Type, conversion->Amount, static_cast<int>(CommanderExts::ToClassID(commanderID)));
}

PitySystemGroupConfig& GachaConfig::PitySystemGroupConfig(GachaType type) {
    // The method hides the struct of the same name inside this class, so the struct has to be
    // named through its namespace.
    return Lookup::GetOrCreate(groupPitySystems, &ostrabay::PitySystemGroupConfig::gachaType, type);
}

void GachaConfig::ConvertPitySystem() {
    // Pity rows need no conversion: each is stored as a milestone in the group of its draw type.
    Import::Rebuild(groupPitySystems, pitySystemCsv,
                    [this](const auto& row) { PitySystemGroupConfig(row.gachaType).pitySystems.push_back(row); });
}

void GachaConfig::ConvertHeroRarity() {
    // Each row adds a level, so the list must start empty: on top of old entries, every level
    // would appear twice.
    Import::Rebuild(heroRarity, heroRarityCsv, [this](const auto& row) { GetHeroRarity(row.gachaType).Convert(row); });
}

void GachaConfig::ConvertHeroGachaNew() {
    Import::Rebuild(heroGachaNew, heroGachaNewCsv,
                    [this](const auto& row) { GetHeroGachaNew(row.gachaType).Convert(row); });
}

} // namespace ostrabay
