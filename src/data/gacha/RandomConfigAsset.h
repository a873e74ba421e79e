#pragma once

#include "data/ids/CommanderID.h"
#include "data/ids/GachaType.h"
#include "data/items/BaseItemConfig.h"

#include <deque>
#include <optional>
#include <vector>

namespace ostrabay {

// An entry of a random table: a kind and id, an amount from `quantity` to `quantityMax`, and a weight. For the kind
// RandomCommanderCard the id is a HeroRarityID.
struct RandomRewardItem : BaseItemConfig {
    float rate = 0;
    int quantityMax = 0;
    int divideBy = 0; // From 2 on, amounts above it are rounded down to a multiple of it.

    // Rolls the amount anew at each call.
    BaseItem ConvertBaseItem() const override;

    FIELDS(RandomRewardItem, rate, quantityMax, divideBy)
};

// Whether only the event summon may draw that commander.
bool IsEventCommander(CommanderID commanderID);

// A random amount from `least` to `most`, rounded down to a multiple of `divideBy` when it is above that.
int RollAmount(int least, int most, int divideBy);

struct RandomConfigCsv {
    int randomId = 0;
    RandomRewardItem reward;
};

// A numbered table of weighted entries.
struct RandomConfig {
    int randomId = 0;
    std::vector<RandomRewardItem> rewards;

    // The weights, read once.
    const std::vector<float>& GetTotalRate() const;
    // `count` distinct entries, each a weighted choice among the rest, in the order chosen.
    std::vector<const RandomRewardItem*> GetRandomRewards(int count) const;
    // Those entries' items, with cards of a random hero turned into cards of a hero the player owns.
    std::vector<BaseItem> GetRandomHeroReward(int count, GachaType gachaType) const;
    // Any entry, whatever its weight; none, logged, for an empty table.
    std::optional<BaseItem> RandomReward() const;

    void Convert(const RandomConfigCsv& row);

    FIELDS(RandomConfig, randomId, rewards)

private:
    mutable std::vector<float> _totalRate;
};

// The random reward tables, which an item of kind Random names by id.
struct RandomConfigAsset {
    std::deque<RandomConfig> randoms;
    std::vector<RandomConfigCsv> randomCsv;

    RandomConfig& GetRandom(int randomId);
    void Convert();

    FIELDS(RandomConfigAsset, randoms)
};

} // namespace ostrabay
