// The model of one campaign level at one difficulty: its rewards, its saved results and what attacks it.
#pragma once

#include "data/ids/AttackerID.h"
#include "data/ids/ModeID.h"
#include "data/items/BaseItem.h"
#include "data/levels/WavesConfigV2.h"
#include "engine/draw/Sprite.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrabay {

class CampaignProgress;
class IslandProgress;
struct LevelsConfig;
struct CampaignChapterConfig;
struct CampaignLevelConfig;
struct ChapterRequipment;

class CampaignLevelController {
public:
    // Chapter and level count from 0.
    CampaignLevelController(int chapter, LevelDifficulty difficulty, int level);

    // The record is the live save's, read afresh at each use.
    void Initialize(CampaignChapterConfig& chapterConfig, const LevelsConfig& levels);
    // The chapter's records in the live save, made on first ask.
    static CampaignProgress& Records(int chapter);

    int Chapter() const { return _chapter; }
    LevelDifficulty Difficulty() const { return _difficulty; }
    int Level() const { return _level; }
    const CampaignLevelConfig& Config() const { return *_config; }
    // Shared by the three difficulties of this level.
    IslandProgress& UserData() const;
    const std::vector<AttackerID>& AttackerIDs() const { return _attackerIDs; }
    bool HasBoss() const { return _hasBoss; }
    bool HasElite() const { return _hasElite; }
    // The island's name, which is also the name of its picture; empty for a level without an island.
    const std::string& LevelId() const { return _levelId; }
    // The island's picture in the campaign atlas; the empty sprite when it has none.
    Sprite GetIcon() const;
    // The level's waves at its difficulty, made afresh on the boat lanes of the island loaded now; none, logged,
    // while no island with lanes is loaded.
    std::optional<WavesConfigV2> WavesConfig() const;

    // Won at this difficulty or a harder one.
    bool IsPass(LevelDifficulty difficulty) const;
    // Counts the result at this level's difficulty and saves.
    void OnBattleEnd(bool isWin);
    // Claims every star chest at `difficulty` that is earned and not yet claimed, grants them merged without a popup,
    // and gives them.
    std::vector<BaseItem> CheckAndClaimReward(LevelDifficulty difficulty);
    bool IsUnlockSame(const ChapterRequipment& requipment) const;

private:
    int _chapter;
    LevelDifficulty _difficulty;
    int _level;
    const CampaignLevelConfig* _config = nullptr;
    std::vector<AttackerID> _attackerIDs;
    bool _hasBoss = false;
    bool _hasElite = false;
    std::string _levelId;
    const LevelsConfig* _levels = nullptr;
};

} // namespace ostrabay
