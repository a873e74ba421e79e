/*
 * Folds import rows into level-up prices and star records, through getters that create whatever
 * entry is missing.
 */
#include "data/commanders/CommanderConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(CommanderConfig, "Commander");

CommanderLevelUpConfig& CommanderConfig::GetLevelUpConfig(int level) {
    return Lookup::GetOrCreate(levelUps, &CommanderLevelUpConfig::level, level);
}

CommanderStarConfig& CommanderConfig::GetStarConfig(int rankStar, int countStar) {
    // Rank 2 with count 3 gives 23. The count must stay within 0 to 9, since rank 1 with count 10
    // would share key 20 with rank 2, count 0.
    const int key = StarKey(rankStar, countStar);
    if (CommanderStarConfig* found = starConfigs.Find(key))
        return *found;
    CommanderStarConfig& star = starConfigs[key];
    star.rankStar = rankStar;
    star.countStar = countStar;
    star.key = key;
    return star;
}

void CommanderConfig::Convert() {
    Import::Rebuild(levelUps, levelUpsCsv, [this](const CommanderLevelUpConfigCsv& row) {
        std::vector<BaseItem>& price = GetLevelUpConfig(row.level).rewards;
        // Zero amounts add no entry: 0 cards, 500 coins and 0 tokens make a price of one item.
        for (const auto& [type, amount] : {std::pair{RewardID::CommanderCard, row.commanderCard},
                                           {RewardID::Coin, row.coin},
                                           {RewardID::Token, row.token}})
            if (amount > 0)
                price.emplace_back(type, amount);
    });
}

void CommanderConfig::ConvertStarConfig() {
    for (const CommanderStarConfig& row : starConfigsCsv) {
        CommanderStarConfig& star = GetStarConfig(row.rankStar, row.countStar);
        // Values are overwritten, so the last row for a star wins, and stars without a row keep
        // what they had.
        star.levelMax = row.levelMax;
        star.heroShard = row.heroShard;
        star.heroClassShard = row.heroClassShard;
    }
    starConfigsCsv.clear();
}

} // namespace ostrabay
