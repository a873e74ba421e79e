/*
 * Builds the description of a battle for each mode. The factories choose the mode's island from
 * the level tables and, where no level is given, the next one from saved progress.
 */
#include "battle/field/BattleInfo.h"

#include "state/progress/ProgressData.h"

#include <utility>

namespace ostrabay {

BattleInfo::BattleInfo(const LevelsConfig& levels, int thChapter, int thLevel, LevelDifficulty difficulty)
    : _mode(ModeID::Story), _islandAR(levels.GetIslandAR(thChapter, thLevel)), _thChapter(thChapter), _thLevel(thLevel),
      _difficulty(difficulty) {}

BattleInfo::BattleInfo(std::string islandAR) : BattleInfo(ModeID::Onboard, std::move(islandAR), 0) {}

BattleInfo::BattleInfo(ModeID mode, std::string islandAR, int thLevel)
    : _mode(mode), _islandAR(std::move(islandAR)), _thLevel(thLevel) {}

BattleInfo BattleInfo::CreateTowerBattle(const LevelsConfig& levels, const ProgressData& progress) {
    // The saved index counts from 0 and levels from 1: a saved index of 4 makes this battle level
    // 5.
    return {ModeID::Tower, levels.TowerIslandAR(), progress.tower.CurrentLevelIndex() + 1};
}

BattleInfo BattleInfo::CreateDungeonBattle(const LevelsConfig& levels, ProgressData& progress, DungeonType dungeonType,
                                           int thLevel) {
    if (thLevel == -1)
        thLevel = progress.dungeon.GetDungeonData(dungeonType).CurrentLevelIndex() + 1;
    // The private constructor leaves the dungeon type at its default, Coin, so the real one is set
    // right after.
    BattleInfo info(ModeID::Dungeon, levels.DungeonIslandAR(dungeonType), thLevel);
    info._dungeonType = dungeonType;
    return info;
}

BattleInfo BattleInfo::CreateRoguelikeBattle(const LevelsConfig& levels, ProgressData& progress, int thLevel) {
    // ThFloor is used as it stands, without the +1 that the tower and dungeon indices get. It is
    // settled first because the island depends on it too.
    if (thLevel == -1)
        thLevel = progress.Roguelike().ThFloor();
    return {ModeID::Roguelike, levels.RoguelikeIslandAR(thLevel), thLevel};
}

} // namespace ostrabay
