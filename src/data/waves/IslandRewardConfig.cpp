/*
 * Sums a list of island rewards by kind and writes the totals as one line: gems, coins, then the
 * keys of each chest.
 */
#include "data/waves/IslandRewardConfig.h"

#include "data/items/EmojiHelper.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <map>

namespace ostrabay {

std::string IslandRewardConfig::RewardsToString(std::span<const IslandRewardConfig> rewards) {
    int gems = 0;
    int coins = 0;
    std::map<ChestID, int> keys;
    for (const IslandRewardConfig& reward : rewards) {
        switch (reward._type) {
        case IslandRewardID::ChestKey: keys[reward._chestKey] += reward._chestKeyQuantity; break;
        case IslandRewardID::Gem: gems += reward._gemQuantity; break;
        case IslandRewardID::Coin: coins += reward._coinQuantity; break;
        default: Log::Error("Endless island should not have reward of type {0}!", reward._type);
        }
    }
    std::string text = Format("{0} {1}    {2} {3}", gems, EmojiHelper::Gem, coins, EmojiHelper::Coin);
    // Walks the enum and not the map, so a chest without any reward still prints, as 0: indexing
    // the map with a missing chest inserts a zero.
    for (const ChestID chest : EnumValues<ChestID>()) {
        text += Format("    {0} {1}", keys[chest], EmojiHelper::ChestKey(chest));
    }
    return text;
}

} // namespace ostrabay
