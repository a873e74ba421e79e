// Names the battle that is about to be played or was played last: its mode, island, chapter, level and difficulty.
#pragma once

#include "data/ids/ModeID.h"
#include "data/levels/LevelsConfig.h"

#include <string>

namespace ostrabay {

class ProgressData;

class BattleInfo {
public:
    BattleInfo() = default;
    // A campaign level; chapters and levels count from 1.
    BattleInfo(const LevelsConfig& levels, int thChapter, int thLevel, LevelDifficulty difficulty);
    // The onboarding battle on that island.
    explicit BattleInfo(std::string islandAR);

    // The saved next floor.
    static BattleInfo CreateTowerBattle(const LevelsConfig& levels, const ProgressData& progress);
    // A `thLevel` of -1 takes the saved next level of that dungeon.
    static BattleInfo CreateDungeonBattle(const LevelsConfig& levels, ProgressData& progress, DungeonType dungeonType,
                                          int thLevel);
    // A `thLevel` of -1 takes the saved floor of the run.
    static BattleInfo CreateRoguelikeBattle(const LevelsConfig& levels, ProgressData& progress, int thLevel);

    ModeID Mode() const { return _mode; }
    DungeonType dungeonType() const { return _dungeonType; }
    const std::string& IslandAR() const { return _islandAR; }
    int thChapter() const { return _thChapter; }
    int thLevel() const { return _thLevel; }
    LevelDifficulty Difficulty() const { return _difficulty; }
    bool IsOnboard() const { return _mode == ModeID::Onboard; }
    bool IsStory() const { return _mode == ModeID::Story; }
    bool IsTower() const { return _mode == ModeID::Tower; }
    bool IsDungeon() const { return _mode == ModeID::Dungeon; }
    bool IsRoguelike() const { return _mode == ModeID::Roguelike; }

    // What the level tables need to know of it.
    BattleDescriptor Descriptor() const { return {_mode, _thChapter, _thLevel, _difficulty}; }

private:
    BattleInfo(ModeID mode, std::string islandAR, int thLevel);

    ModeID _mode = ModeID::Story;
    DungeonType _dungeonType = DungeonType::Coin;
    std::string _islandAR;
    int _thChapter = 0;
    int _thLevel = 0;
    LevelDifficulty _difficulty = LevelDifficulty::Easy;

    FIELDS(BattleInfo, _mode, _dungeonType, _islandAR, _thChapter, _thLevel, _difficulty)
};

} // namespace ostrabay
