// The running totals that analytics report as user properties, and the play counts of each battle mode.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <string>

namespace ostrabay {

class BattleInfo;

struct AnalyticBattleMode {
    ModeID mode = ModeID::Onboard;
    int chapterId = 0;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int countPlay = 0; // Battles started in this mode, chapter and difficulty.

    AnalyticBattleMode() = default;
    AnalyticBattleMode(ModeID mode, int chapterId, LevelDifficulty difficulty)
        : mode(mode), chapterId(chapterId), difficulty(difficulty) {}

    std::string GetBattleId() const;
    std::string GetBattleOrder() const { return GetBattleId(); }
    // Counts one more battle and saves.
    void StartMode();

    FIELDS(AnalyticBattleMode, mode, WITHIN(chapterId, 0, NoLimit), difficulty, WITHIN(countPlay, 0, NoLimit))
};

using AnalyticBattleModeDic = OrderedMap<int, AnalyticBattleMode>;

struct AnalyticProgress {
    std::int64_t onlineTime = 0;
    int dayPlaying = 0;
    int campaignCurrent = 0;
    int adCount = 0;
    int achieveCoin = 0;
    int spentCoin = 0;
    int achieveGem = 0;
    int spentGem = 0;
    int achieveHeroTicket = 0;
    int spentHeroTicket = 0;
    int achieveEquipmentKey = 0;
    int spentEquipmentKey = 0;
    int totalPlay = 0;
    int totalWin = 0;
    int totalLose = 0;
    AnalyticBattleModeDic analyticBattleModeDic;

    // Made on first use, under difficulty + mode x 1000000 + chapter x 1000.
    AnalyticBattleMode& GetBattleMode(ModeID modeID, LevelDifficulty difficulty, int chapterId);
    // The campaign keeps its records under the chapter from 0; every other mode under the battle's own chapter.
    AnalyticBattleMode& GetBattleMode(const BattleInfo& battleInfo);

    FIELDS(AnalyticProgress, WITHIN(onlineTime, 0, NoLimit), WITHIN(dayPlaying, 0, NoLimit), campaignCurrent,
           WITHIN(adCount, 0, NoLimit), WITHIN(achieveCoin, 0, NoLimit), WITHIN(spentCoin, 0, NoLimit),
           WITHIN(achieveGem, 0, NoLimit), WITHIN(spentGem, 0, NoLimit), WITHIN(achieveHeroTicket, 0, NoLimit),
           WITHIN(spentHeroTicket, 0, NoLimit), WITHIN(achieveEquipmentKey, 0, NoLimit),
           WITHIN(spentEquipmentKey, 0, NoLimit), WITHIN(totalPlay, 0, NoLimit), WITHIN(totalWin, 0, NoLimit),
           WITHIN(totalLose, 0, NoLimit), analyticBattleModeDic)
};

} // namespace ostrabay
