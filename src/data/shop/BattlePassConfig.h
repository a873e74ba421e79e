#pragma once

#include "data/ids/BattlePassType.h"
#include "data/ids/IAPPackageID.h"
#include "data/items/BaseItemConfig.h"

#include <deque>
#include <vector>

namespace ostrabay {

struct LevelBattlePassConfigCsv {
    int level = 0;
    int exp = 0;
    BaseItemConfig reward;
};

struct LevelBattlePassConfig {
    int level = 0;
    int exp = 0;                   // Needed to leave this level.
    std::vector<BaseItem> rewards; // Free, first premium tier, second premium tier.

    void Convert(const LevelBattlePassConfigCsv& row);

    FIELDS(LevelBattlePassConfig, level, exp, rewards)
};

// One pass: its levels from 0, in order, and the packages that open its premium tiers.
struct BaseBattlePassConfig {
    IAPPackageID iAPPremium1{};
    IAPPackageID iAPPremium2{};
    std::deque<LevelBattlePassConfig> levels;

    LevelBattlePassConfig& GetLevelConfig(int level);

    FIELDS(BaseBattlePassConfig, iAPPremium1, iAPPremium2, levels)
};

// The passes that advance by experience.
struct BattlePassConfig {
    BaseBattlePassConfig normal;
    std::vector<LevelBattlePassConfigCsv> normalCsv;
    BaseBattlePassConfig eventStamina;
    std::vector<LevelBattlePassConfigCsv> eventStaminaCsv;
    BaseBattlePassConfig eventHero;
    std::vector<LevelBattlePassConfigCsv> eventHeroCsv;

    // Null for the second hero event, which has no such pass.
    BaseBattlePassConfig* GetBattlePassConfig(BattlePassType type);

    void ConvertNormal();
    void ConvertEventStamina();
    void ConvertEventHero();

    FIELDS(BattlePassConfig, normal, eventStamina, eventHero)
};

} // namespace ostrabay
