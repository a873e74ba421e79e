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

    FIELDS(AnalyticBattleMode, mode, chapterId, difficulty, countPlay)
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

    FIELDS(AnalyticProgress, onlineTime, dayPlaying, campaignCurrent, adCount, achieveCoin, spentCoin, achieveGem,
           spentGem, achieveHeroTicket, spentHeroTicket, achieveEquipmentKey, spentEquipmentKey, totalPlay, totalWin,
           totalLose, analyticBattleModeDic)
};

} // namespace ostrabay
