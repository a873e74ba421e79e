// The campaign's results: per chapter, each level's wins, losses and stars, and the map chests claimed.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Fields.h"
#include "engine/core/OrderedMap.h"

#include <deque>
#include <vector>

namespace ostrabay {

// One difficulty of one level. A star once won stays.
struct IslandDificultyProgress {
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    bool isWin = false;
    bool allHouseSurvive = false;
    bool battleAllowPlayTime = false;
    std::vector<bool> claimed; // The three star chests.

    IslandDificultyProgress() = default;
    explicit IslandDificultyProgress(LevelDifficulty difficulty) : difficulty(difficulty) {}

    // Sets each star that is true; none is cleared. No save.
    void Win(bool win, bool allHousesStanding, bool inTime);
    // 1 asks for every house standing, 2 for the time; any other index for the win.
    bool CanClaim(int requipmentIndex) const;
    bool IsClaimed(int index);
    void Claim(int index);
    int CountStar() const;

    FIELDS(IslandDificultyProgress, difficulty, isWin, allHouseSurvive, battleAllowPlayTime, claimed)

private:
    void EnsureClaimList();
};

// One level of a chapter, from 0.
class IslandProgress {
public:
    IslandProgress() = default;
    explicit IslandProgress(int index) : _index(index) {}

    int WinCount() const { return _winCount; }
    void SetWinCount(int value) { _winCount = value; }
    int LoseCount() const { return _loseCount; }
    void SetLoseCount(int value) { _loseCount = value; }
    LevelDifficulty Difficulty() const { return difficulty; }
    void SetDifficulty(LevelDifficulty value) { difficulty = value; }
    int Index() const { return _index; }
    bool IsPassed() const { return _winCount > 0; }
    float WinRate() const;
    // Counts the result, keeps the highest difficulty won, saves.
    void OnBattleEnd(bool isWin, LevelDifficulty levelDifficulty);
    IslandDificultyProgress& GetOrCreateDificultyProgress(LevelDifficulty levelDifficulty);

private:
    int _winCount = 0;
    int _loseCount = 0;
    int _index = 0;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    std::deque<IslandDificultyProgress> dificultyProgress;

    FIELDS(IslandProgress, WITHIN(_winCount, 0, NoLimit), WITHIN(_loseCount, 0, NoLimit), WITHIN(_index, 0, NoLimit),
           difficulty, dificultyProgress)
};

struct MapChestUserData {
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    std::vector<bool> claimedMapChest;

    MapChestUserData() = default;
    explicit MapChestUserData(LevelDifficulty difficulty) : difficulty(difficulty) {}

    // At least three entries.
    std::vector<bool>& ClaimedMapChest();

    FIELDS(MapChestUserData, difficulty, claimedMapChest)
};

using MapChestDic = OrderedMap<LevelDifficulty, MapChestUserData>;

class CampaignProgress {
public:
    CampaignProgress() = default;
    explicit CampaignProgress(int id) : id(id) {}

    int Id() const { return id; }
    IslandProgress& GetIsland(int index);
    MapChestUserData& GetMapChest(LevelDifficulty difficulty);
    const std::deque<IslandProgress>& Islands() const { return _islands; }

private:
    int id = 0;
    std::deque<IslandProgress> _islands;
    MapChestDic mapchests;

    FIELDS(CampaignProgress, id, _islands, mapchests)
};

class MapProgress {
public:
    // Chapters 0 to 3 exist; an out-of-range chapter or difficulty selection is set back, logged.
    void RuntimeSetup();

    CampaignProgress& GetCampaignProgress(int chapterId);
    // Chapter and level from 1.
    bool IsLevelPassed(int thChapter, int thLevel, LevelDifficulty difficulty);
    bool IsAutoSkillOn() const { return isAutoSkillOn; }
    // Saves when the value changes.
    void SwitchAutoSkill(bool isOn);
    // False once a level that was won has also been lost.
    bool IsAllWin() const;

    int chapterSelect = 0;
    LevelDifficulty chapterDifficulty = LevelDifficulty::Easy;
    bool isX2SpeedOn = false;

private:
    std::deque<CampaignProgress> _campaigns;
    bool isAutoSkillOn = false;

    FIELDS(MapProgress, _campaigns, WITHIN(chapterSelect, 0, NoLimit), chapterDifficulty, isX2SpeedOn, isAutoSkillOn)
};

} // namespace ostrabay
