/*
 * Rolls the numbered reward tables: entries are picked by weight, and each one's amount is rolled
 * as it becomes an item. Import gathers the flat rows into tables by id, and the draws read those.
 * In a hero draw, an entry for a random commander card is then settled against the commanders the
 * player owns. A table's weights are cached at its first weighted roll, so its entries must be
 * complete by then.
 */
#include "data/gacha/RandomConfigAsset.h"

#include "data/Constant.h"
#include "data/Import.h"
#include "data/Lookup.h"
#include "data/commanders/CommanderExts.h"
#include "data/config/ConfigMember.h"
#include "data/gacha/RandomRate.h"
#include "data/services/ConfigQueries.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"

#include <algorithm>

namespace ostrabay {

REGISTER_CONFIG(RandomConfigAsset, "RandomConfigAsset");

namespace {

// A card of a random owned hero of that rarity, else of a lower one; none when the player owns neither.
std::optional<CommanderID> OwnedHeroOf(HeroRarityID rarity, GachaType gachaType, std::vector<CommanderID> candidates) {
    // Event commanders leave before the rarity check, so other draws cannot give them as the
    // lower-rarity fallback either.
    if (gachaType != GachaType::EventSummonSroll) {
        std::erase_if(candidates, IsEventCommander);
    }
    std::vector<CommanderID> sameRarity;
    // Runs backwards because an erase shifts only the entries already checked. Higher rarities are
    // erased, so if none matches, what remains is all of lower rarity.
    for (int i = static_cast<int>(candidates.size()) - 1; i >= 0; --i) {
        const HeroRarityID own = CommanderExts::ToRarityID(candidates[i]);
        if (own == rarity) {
            sameRarity.push_back(candidates[i]);
        } else if (own > rarity) {
            candidates.erase(candidates.begin() + i);
        }
    }
    if (sameRarity.empty() && candidates.empty()) {
        return std::nullopt;
    }
    return GameUtils::RandomStruct(sameRarity.empty() ? candidates : sameRarity);
}

} // namespace

bool IsEventCommander(CommanderID commanderID) {
    return std::ranges::find(Constant::CommanderEvent, commanderID) != Constant::CommanderEvent.end();
}

// The two bounds may come in either order. With a `divideBy` of 10, a roll of 27 gives 20, while 7
// stays 7 and is not rounded down to 0.
int RollAmount(int least, int most, int divideBy) {
    int amount = Random::Range(std::min(least, most), std::max(least, most) + 1);
    if (divideBy >= 2 && amount > divideBy) {
        amount -= amount % divideBy;
    }
    return amount;
}

BaseItem RandomRewardItem::ConvertBaseItem() const {
    BaseItem item = BaseItemConfig::ConvertBaseItem();
    item.Amount = RollAmount(quantity, quantityMax, divideBy);
    return item;
}

const std::vector<float>& RandomConfig::GetTotalRate() const {
    if (_totalRate.empty()) {
        std::ranges::transform(rewards, std::back_inserter(_totalRate), &RandomRewardItem::rate);
    }
    return _totalRate;
}

std::vector<const RandomRewardItem*> RandomConfig::GetRandomRewards(int count) const {
    std::vector<const RandomRewardItem*> picked;
    // The weights are in entry order, so a position among them is also the entry's place in
    // `rewards`.
    for (const int position : GameUtils::RandomRate(GetTotalRate(), count)) {
        picked.push_back(&rewards[position]);
    }
    return picked;
}

std::vector<BaseItem> RandomConfig::GetRandomHeroReward(int count, GachaType gachaType) const {
    const std::vector<CommanderID> owned = Shared<ConfigQueries>().CommandersOwned();
    std::vector<BaseItem> items;
    for (const RandomRewardItem* entry : GetRandomRewards(count)) {
        BaseItem item = entry->ConvertBaseItem();
        if (item.Type == RewardID::RandomCommanderCard) {
            // The id still holds a rarity here. `owned` is passed by value, so what one entry
            // strikes out is there again for the next.
            const std::optional<CommanderID> hero = OwnedHeroOf(static_cast<HeroRarityID>(item.Id), gachaType, owned);
            // The entry is dropped without a substitute, so the result can be shorter than
            // `count`.
            if (!hero) {
                continue;
            }
            item.Id = static_cast<int>(*hero);
            item.Type = RewardID::CommanderCard;
        }
        items.push_back(std::move(item));
    }
    return items;
}

std::optional<BaseItem> RandomConfig::RandomReward() const {
    if (rewards.empty()) {
        Log::Error("RandomConfig | table {0} has no entries", randomId);
        return std::nullopt;
    }
    return rewards[Random::Range(0, static_cast<int>(rewards.size()))].ConvertBaseItem();
}

void RandomConfig::Convert(const RandomConfigCsv& row) {
    Import::TakeLarger(randomId, row.randomId);
    rewards.push_back(row.reward);
}

RandomConfig& RandomConfigAsset::GetRandom(int randomId) {
    return Lookup::GetOrCreate(randoms, &RandomConfig::randomId, randomId);
}

void RandomConfigAsset::Convert() {
    // Rows that share an id add their entries to the same table.
    Import::Rebuild(randoms, randomCsv, [this](const auto& row) { GetRandom(row.randomId).Convert(row); });
}

} // namespace ostrabay
