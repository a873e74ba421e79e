// What commanders pay to level up and to gain stars, their level caps, and the levels that raise their skills.
#pragma once

#include "data/ids/SkillType.h"
#include "data/items/BaseItem.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

struct CommanderStarConfig {
    int rankStar = 0;
    int countStar = 0;
    int key = 0; // rankStar x 10 + countStar, as a commander's saved stars.
    int levelMax = 0;
    int heroShard = 0;      // Rarity shards that the next star costs.
    int heroClassShard = 0; // Class shards that the next star costs.

    FIELDS(CommanderStarConfig, rankStar, countStar, key, levelMax, heroShard, heroClassShard)
};

struct CommanderSkillConfig {
    SkillType skillType = SkillType::Active;
    int index = 0;
    int heroLevel = 0;

    FIELDS(CommanderSkillConfig, skillType, index, heroLevel)
};

struct CommanderLevelUpConfigCsv {
    int level = 0;
    int commanderCard = 0;
    int coin = 0;
    int token = 0;
};

// The price of raising a commander from `level` to the next.
struct CommanderLevelUpConfig {
    int level = 0;
    std::vector<BaseItem> rewards;

    FIELDS(CommanderLevelUpConfig, level, rewards)
};

struct CommanderConfig {
    std::vector<CommanderLevelUpConfigCsv> levelUpsCsv;
    OrderedMap<int, CommanderLevelUpConfig> levelUps;
    std::vector<CommanderSkillConfig> skillConfigs;
    OrderedMap<int, CommanderStarConfig> starConfigs;
    std::vector<CommanderStarConfig> starConfigsCsv;

    static int StarKey(int rankStar, int countStar) { return rankStar * 10 + countStar; }

    // A level without an entry gets an empty one, stored: a free level-up.
    CommanderLevelUpConfig& GetLevelUpConfig(int level);
    // Null for a star that was not authored.
    const CommanderStarConfig* GetStarConfig(int key) const { return starConfigs.Find(key); }
    // A missing star is stored with no cap and no price.
    CommanderStarConfig& GetStarConfig(int rankStar, int countStar);

    // Authoring folds of the import rows; the game never runs them.
    void Convert();
    void ConvertStarConfig();

    FIELDS(CommanderConfig, levelUps, skillConfigs, starConfigs)
};

} // namespace ostrabay
