// The battle content of every mode: the campaign chapters with their islands, the onboarding battle, the tower and
// the dungeons, and the wave plan of the battle being prepared.
#pragma once

#include "data/ids/ModeID.h"
#include "data/levels/ChapterCSV.h"
#include "data/levels/TowerDungeonCSV.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ostrabay {

class GameConfig;
struct IslandsOutsideConfig;

// Which battle is being prepared or played. Chapters and levels count from 1.
struct BattleDescriptor {
    ModeID mode = ModeID::Story;
    int thChapter = 1;
    int thLevel = 1;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
};

struct ChapterARs {
    std::vector<std::string> _islandARs; // One island scene per level.

    const std::vector<std::string>& IslandARs() const { return _islandARs; }

    FIELDS(ChapterARs, _islandARs)
};

struct LevelsConfig {
    // What the tables ask of the battle in hand, kept apart from the read-only config as the run's
    // `Shared<LevelsConfig::CurrentBattle>()`; the battlefield fills it. Plans are asked for once the battle's island
    // is loaded, because boats copy its lanes.
    struct CurrentBattle {
        std::function<std::optional<BattleDescriptor>()> info;
        std::function<const BoatPathsConfig*()> boatPaths;
        // The roguelike mode builds the plans of its floors itself.
        std::function<std::optional<WavesConfigV2>()> roguelikeWaves;
    };

    std::vector<ChapterARs> _chapterIslandARs;  // By chapter, from chapter 1.
    std::vector<TextAsset> _chaptersTextAssets; // The same.
    TextAsset _onboardTextAssets;
    std::string _towerIslandAR;
    TextAsset _towerTextAsset;
    std::vector<std::string> _dungeonIslandARs; // In the declared order of DungeonType.
    TextAsset _dungeonTextAsset;
    std::vector<std::string> _roguelikeIslandARs; // The floors go round them.

    // Finds the island names among the other configs, then runs RuntimeInit.
    void Prepare(const GameConfig& config);
    void RuntimeInit();

    // None for a mode outside the five, and, logged, when the plan cannot be made: no battle, no island or lanes,
    // or no pool of the level's kind. Start no battle on none.
    std::optional<WavesConfigV2> GetCurrentBattleWavesConfig() const;
    std::optional<WavesConfigV2> GetStoryWavesConfig(int thChapter, int thLevel, LevelDifficulty difficulty) const;
    const ChapterCSV* GetCurrentChapterCSV() const;
    // Onboard: the onboarding table; Story: the chapter's; null otherwise, and for a chapter that is not there.
    const ChapterCSV* GetChapterCSV(ModeID mode, int chapterId) const;
    // 0 outside the campaign.
    float GetCurrentBattleAllowPlayTime() const;
    float GetBattleAllowPlayTime(int chapterId, LevelDifficulty difficulty, int level) const;
    std::set<AttackerID> GetAllAttackerIDs(int thChapter, int thLevel, LevelDifficulty difficulty) const;
    // Empty, logged, outside the lists.
    std::string GetIslandAR(int thChapter, int thLevel) const;
    // Empty when no island has that scene.
    std::string GetIslandName(const std::string& islandAR) const;
    int GetLevelsCount(int thChapter) const;
    int ChapterCount() const { return static_cast<int>(_chapterIslandARs.size()); }
    const std::string& TowerIslandAR() const { return _towerIslandAR; }
    std::string DungeonIslandAR(DungeonType dungeonType) const;
    std::string RoguelikeIslandAR(int thFloor) const;
    int OnboardGetNumberBoatAtFirst() const { return _onboardCSV.OnboardGetNumberBoatAtFirst(); }

    FIELDS(LevelsConfig, _chapterIslandARs, _chaptersTextAssets, _onboardTextAssets, _towerIslandAR, _towerTextAsset,
           _dungeonIslandARs, _dungeonTextAsset, _roguelikeIslandARs)

    const IslandsOutsideConfig* _islandsOutsideConfig = nullptr;

private:
    std::vector<BoatPathConfig> CurrentPaths() const;
    const ChapterCSV* Chapter(int thChapter) const;

    std::vector<ChapterCSV> _chaptersCSV;
    ChapterCSV _onboardCSV;
    TowerDungeonCSV _towerCSV;
    TowerDungeonCSV _dungeonCSV;
};

} // namespace ostrabay
