#pragma once

#include "data/gacha/RandomConfigAsset.h"
#include "data/ids/CommanderID.h"
#include "data/ids/GachaType.h"
#include "data/ids/RarityID.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace ostrabay {

class GameConfig;

// A rarity that a gear draw can give, with its weight.
struct GearGachaConfig {
    RarityID rarityId = RarityID::Common;
    int quantity = 0;
    float rate = 0;

    FIELDS(GearGachaConfig, rarityId, quantity, rate)
};

// An entry of a hero draw's table. An item of kind Random names a random table by its id.
struct HeroGachaConfig {
    int id = 0;
    BaseItemConfig item;
    int quantityMin = 0;
    int quantityMax = 0;
    float rate = 0;
    int divideBy = 0;

    // The item with a new random amount.
    BaseItem GetRandom() const;
    RandomRewardItem GetRandomRewardItem() const;

    FIELDS(HeroGachaConfig, id, item, quantityMin, quantityMax, rate, divideBy)
};

struct RateHeroGachaConfigCsv : HeroGachaConfig {
    GachaType gachaType = GachaType::SilverKey;
    int level = 0;
};

// The reward groups of one gacha level.
struct RateHeroGachaConfig {
    int level = 0;
    std::vector<HeroGachaConfig> configs;

    FIELDS(RateHeroGachaConfig, level, configs)
};

struct HeroGachaNewConfig {
    GachaType gachaType = GachaType::SilverKey;
    OrderedMap<int, RateHeroGachaConfig> levels;

    RateHeroGachaConfig& GetLevel(int level);
    void Convert(const RateHeroGachaConfigCsv& row) { GetLevel(row.level).configs.push_back(row); }

    FIELDS(HeroGachaNewConfig, gachaType, levels)
};

struct GachaHeroRarityConfigCsv {
    GachaType gachaType = GachaType::SilverKey;
    int level = 0;
    float rateCommon = 0;
    float rateEpic = 0;
    float rateLegendary = 0;
    float rateMythic = 0;
    float increaseMultiplier = 0;
    float newHero = 0;
    float random1 = 0;
    float random2 = 0;
};

// The odds of a hero draw at one gacha level.
struct GachaHeroRarityLevelConfig {
    int level = 0;
    std::vector<float> ratesRarity; // By HeroRarityID.
    float increaseMultiplier = 0;
    std::vector<float> rateHero; // Slot 0 is a new hero; slot n the level's reward group n.

    // None, logged, without odds.
    std::optional<HeroRarityID> GetRarity() const;
    // -1 without odds.
    int GetIndexRandomHero() const;

    void Convert(const GachaHeroRarityConfigCsv& row);

    FIELDS(GachaHeroRarityLevelConfig, level, ratesRarity, increaseMultiplier, rateHero)
};

// The odds of one hero draw kind, by gacha level: the list position is the level.
struct GachaHeroRarityConfig {
    GachaType gachaType = GachaType::SilverKey;
    std::vector<GachaHeroRarityLevelConfig> levels;

    void Convert(const GachaHeroRarityConfigCsv& row);

    FIELDS(GachaHeroRarityConfig, gachaType, levels)
};

struct LevelGachaConfig {
    int level = 0;
    int point = 0; // Experience that passes this level.

    FIELDS(LevelGachaConfig, level, point)
};

struct EarnExpGacha {
    GachaType gachaType = GachaType::SilverKey;
    int exp = 0; // For each draw.

    FIELDS(EarnExpGacha, gachaType, exp)
};

// A pity milestone: what the draws pay once there have been `gachaTime` of them.
struct PitySystemConfig {
    int gachaTime = 0;
    BaseItemConfig reward;

    FIELDS(PitySystemConfig, gachaTime, reward)
};

struct PitySystemConfigCsv : PitySystemConfig {
    GachaType gachaType = GachaType::SilverKey;
};

struct PitySystemGroupConfig {
    GachaType gachaType = GachaType::SilverKey;
    std::vector<PitySystemConfig> pitySystems; // In milestone order.

    // Past the end, the last milestone; null, logged, when there is none.
    const PitySystemConfig* GetConfig(int level) const;

    FIELDS(PitySystemGroupConfig, gachaType, pitySystems)
};

// Every gacha draw: the gear tables, the hero odds and groups, the event summons, the gacha levels, pity and
// duplicates. A draw whose data are missing yields nothing and logs why.
struct GachaConfig {
    std::vector<BaseItem> forceGachaGear; // The first gear draw ever gives item 0.
    std::int64_t timeGachaFreeSilver = 86400;
    std::vector<GearGachaConfig> silvers;
    std::int64_t timeGachaFreeGold = 172800;
    std::vector<GearGachaConfig> golds;
    int limitGachaEventSummonScroll = 20; // Gem draws a day.
    int countRewardEventHero = 3;         // Entries that one event summon rolls.
    std::vector<HeroGachaConfig> herosEvent;
    std::vector<HeroGachaConfig> herosEvent2;
    std::vector<RandomRewardItem> uiRateEventHero;
    std::vector<RandomRewardItem> uiRateEventHero2;
    OrderedMap<GachaType, ostrabay::PitySystemGroupConfig> groupPitySystems;
    std::vector<PitySystemConfigCsv> pitySystemCsv;
    std::vector<CommanderID> forceGachaHero;      // For the 1st, 10th and 20th hero draw.
    std::vector<BaseItem> rewardConvertHeroOwned; // By HeroRarityID.
    std::vector<LevelGachaConfig> levelGacha;     // By gacha level.
    OrderedMap<GachaType, EarnExpGacha> earnExpGachas;
    OrderedMap<GachaType, GachaHeroRarityConfig> heroRarity;
    std::vector<GachaHeroRarityConfigCsv> heroRarityCsv;
    std::vector<RateHeroGachaConfigCsv> heroGachaNewCsv;
    OrderedMap<GachaType, HeroGachaNewConfig> heroGachaNew;

    // The weights, read once.
    const std::vector<float>& GetTotalRateSilver() const;
    const std::vector<float>& GetTotalRateGolds() const;
    // Null, logged, for an empty table.
    const GearGachaConfig* GetRandomSilver() const;
    const GearGachaConfig* GetRandomGold() const;
    const GearGachaConfig* GetSilvers(RarityID rarity) const;
    const GearGachaConfig* GetGolds(RarityID rarity) const;
    std::span<const GearGachaConfig> GetGachaConfigs(GachaType type) const;

    GachaHeroRarityConfig& GetHeroRarity(GachaType type);
    // Null, logged, for a level without odds.
    const GachaHeroRarityLevelConfig* GetRarityLevelConfig(GachaType type, int level);
    HeroGachaNewConfig& GetHeroGachaNew(GachaType type);
    std::vector<HeroGachaConfig> GetHeroConfig(GachaType type, int level);

    std::vector<BaseItem> GetRandomHero(GachaType type, int level);
    std::vector<BaseItem> GetRandomHerosEvent(bool isEventHero2);
    // 0 when no commander of that rarity may be drawn.
    CommanderID GetRandomCommanderId(GachaType type, HeroRarityID rarity) const;
    static std::vector<CommanderID> GetCommanderId(HeroRarityID rarity);

    // Past the end, the last level; null when there are none.
    const LevelGachaConfig* GetLevelGacha(int level) const;
    const EarnExpGacha* GetEarnExpGacha(GachaType type) const;
    // What a duplicate of that commander turns into; none, logged, when its rarity has no conversion.
    std::optional<BaseItem> ConvertHeroOwned(CommanderID commanderID) const;
    ostrabay::PitySystemGroupConfig& PitySystemGroupConfig(GachaType type);

    void ConvertPitySystem();
    void ConvertHeroRarity();
    void ConvertHeroGachaNew();

    // The random tables that hero draws roll: the registry's, bound at start-up.
    RandomConfigAsset* random = nullptr;
    void BindRandomTables(const GameConfig& config);

    FIELDS(GachaConfig, forceGachaGear, timeGachaFreeSilver, silvers, timeGachaFreeGold, golds,
           limitGachaEventSummonScroll, countRewardEventHero, herosEvent, herosEvent2, uiRateEventHero,
           uiRateEventHero2, groupPitySystems, forceGachaHero, rewardConvertHeroOwned, levelGacha, earnExpGachas,
           heroRarity, heroGachaNew)

private:
    template <class Rows>
    static const std::vector<float>& RatesOf(const Rows& rows, std::vector<float>& cache);

    mutable std::vector<float> _totalRateSilver;
    mutable std::vector<float> _totalRateGolds;
    mutable std::vector<float> _totalRateHerosEvent;
    mutable std::vector<float> _totalRateHeros2Event;
};

} // namespace ostrabay
