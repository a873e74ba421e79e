// The model of one campaign chapter: its levels at the three difficulties and its saved results.
#pragma once

#include "data/ids/ModeID.h"
#include "home/campaign/CampaignLevelController.h"
#include "home/mapchest/MapChestController.h"

#include <map>
#include <string>

namespace ostrabay {

class CampaignProgress;
class GameConfig;
struct CampaignChapterConfig;

class CampaignChapterController {
public:
    CampaignChapterController() = default;
    // Its map chests point back at it.
    CampaignChapterController(const CampaignChapterController&) = delete;
    CampaignChapterController& operator=(const CampaignChapterController&) = delete;

    // The model must stay where it is; its record is the live save's, read afresh. Chapter ids count from 0.
    void Init(int chapterId, const GameConfig& config);

    int ChapterId() const { return _chapterId; }
    CampaignProgress& UserData() const;
    const CampaignChapterConfig& Config() const { return *_config; }
    // The level count of every difficulty, from the Easy run.
    int MaxLevel() const { return _maxLevel; }
    std::string ChapterName() const;
    MapChestController& MapChest() { return _mapChest; }

    // Levels count by index plus 100 for each difficulty step, so a chapter holds fewer than 100.
    static int GetKey(LevelDifficulty difficulty, int level) { return level + static_cast<int>(difficulty) * 100; }
    // Null outside the chapter.
    CampaignLevelController* GetLevel(LevelDifficulty difficulty, int level);
    // 0 to 3 for each level.
    int CountStar(LevelDifficulty difficulty);
    // The highest level index passed at that difficulty or harder; 0 when none is.
    int GetLevelPassMax(LevelDifficulty difficulty);

private:
    int _chapterId = 0;
    const CampaignChapterConfig* _config = nullptr;
    int _maxLevel = 0;
    std::map<int, CampaignLevelController> _levels;
    MapChestController _mapChest;
};

} // namespace ostrabay
