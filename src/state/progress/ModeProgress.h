// The results and positions of the tower, the dungeons and the roguelike mode.
#pragma once

#include "data/ids/ModeID.h"
#include "engine/core/Fields.h"
#include "state/progress/SaveLimits.h"
#include "state/progress/UserData.h"

#include <cstdint>
#include <deque>
#include <vector>

namespace ostrabay {

class TowerProgress {
public:
    int CurrentLevelIndex() const { return _currentLevelIndex; }
    int lastLevelIndexCleared() const { return _currentLevelIndex - 1; }
    // No save.
    void NewDay() { isDailyClaimed = false; }
    // Saves.
    void OnCurrentLevelWin(int iCurrentLevel);
    void CheatCurrentLevel(int iLevel);
    DailyShopProgress& GetDailyShop(int id) { return UserDataLookup::Get(_dailyShopDictionary, id); }

    ListValueUserData rewards;
    bool isDailyClaimed = false;
    int loseCount = 0;

private:
    int _currentLevelIndex = 0; // The level to play next, from 0.
    DailyShopDictionary _dailyShopDictionary;

    FIELDS(TowerProgress, WITHIN(_currentLevelIndex, 0, SaveLimits::ModeLevelIndex()), rewards, isDailyClaimed,
           WITHIN(loseCount, 0, NoLimit), _dailyShopDictionary)
};

class DungeonUserData {
public:
    DungeonUserData() = default;
    explicit DungeonUserData(DungeonType type) : dungeonType(type) {}

    int CurrentLevelIndex() const { return _currentLevelIndex; }
    DungeonType Type() const { return dungeonType; }
    // Restores the day's ad plays and tops the keys up to the day's number. No save.
    void NewDay();
    // The next level; the play costs a key, else an ad play, else nothing. Saves.
    void OnCurrentLevelWin(int iCurrentLevel);

    int slotplayads = 0;
    int loseCount = 0;

private:
    int _currentLevelIndex = 0;
    DungeonType dungeonType = DungeonType::Coin;

    FIELDS(DungeonUserData, WITHIN(_currentLevelIndex, 0, SaveLimits::ModeLevelIndex()), dungeonType,
           WITHIN(slotplayads, 0, NoLimit), WITHIN(loseCount, 0, NoLimit))
};

class DungeonProgress {
public:
    DungeonUserData& GetDungeonData(DungeonType type);
    // The furthest level of any dungeon.
    int GetDungeonMaxLevel() const;
    const std::deque<DungeonUserData>& Dungeons() const { return dungeons; }

private:
    std::deque<DungeonUserData> dungeons;

    FIELDS(DungeonProgress, dungeons)
};

class RoguelikeProgress {
public:
    // A floor or commander level of 0 becomes 1.
    void RuntimeSetup();

    int ThFloor() const { return _thFloor; }
    int ThCommanderLevel() const { return _thCommanderLevel; }
    // During a run, the streak the run started with.
    int WinStreak() const;
    // Each saves.
    void OnStartGame();
    void OnWin();
    void OnLose(bool keepWinstreak);
    DailyShopProgress& GetDailyShop(int id) { return UserDataLookup::Get(_dailyShopDictionary, id); }
    // Filled from the selected lineup when empty; callers edit the list itself.
    std::vector<int>& GetTeamPick();
    bool IsActiveBuffDamage() const;

    std::int64_t timeBoostAds = 0; // Seconds.
    bool isActiveIAPBuffDamage = false;

private:
    int _thFloor = 1;
    int _thCommanderLevel = 1;
    int _winStreak = 0;
    DailyShopDictionary _dailyShopDictionary;
    std::vector<int> teamPick;
    int _winStreakAtStartGame = 0; // Not saved: a run cut off by quitting loses its starting streak.

    FIELDS(RoguelikeProgress, WITHIN(_thFloor, 1, NoLimit), WITHIN(_thCommanderLevel, 0, NoLimit),
           WITHIN(_winStreak, 0, NoLimit), _dailyShopDictionary, teamPick, WITHIN(timeBoostAds, 0, NoLimit),
           isActiveIAPBuffDamage)
};

} // namespace ostrabay
