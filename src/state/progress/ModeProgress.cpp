/*
 * Records results of the tower, the dungeons and the roguelike mode, and asks `Progress` for a
 * save after each. Dungeon keys live in the inventory, not in the dungeon's record, so a dungeon
 * win changes both. A roguelike run goes through `OnStartGame` and then `OnWin` or `OnLose`, which
 * settle the streak put aside at the start.
 */
#include "state/progress/ModeProgress.h"

#include "data/Constant.h"
#include "state/progress/Formation.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>

namespace ostrabay {

namespace {

// Null while no progress is live, so callers check before they touch a key count.
ValueUserData* DungeonKeys(DungeonType type) {
    ProgressData* data = Progress::data();
    return data ? &data->inventory().GetInventoryUserData(RewardID::DungeonKey).GetItems(static_cast<int>(type))
                : nullptr;
}

} // namespace

void TowerProgress::OnCurrentLevelWin(int iCurrentLevel) {
    _currentLevelIndex = iCurrentLevel + 1;
    Progress::OnDataChanged();
}

void TowerProgress::CheatCurrentLevel(int iLevel) {
    _currentLevelIndex = iLevel;
    Progress::OnDataChanged();
}

void DungeonUserData::NewDay() {
    slotplayads = Constant::DungeonAdsRewardPerDay;
    // Tops up without adding: were the day's number 2, then 0 keys would become 2 and 5 would stay
    // 5.
    if (ValueUserData* keys = DungeonKeys(dungeonType))
        keys->value = std::max(keys->value, Constant::DungeonKeyRewardPerDay);
}

void DungeonUserData::OnCurrentLevelWin(int iCurrentLevel) {
    // A replayed lower level pays but never moves the dungeon back.
    _currentLevelIndex = std::max(_currentLevelIndex, iCurrentLevel + 1);
    ValueUserData* keys = DungeonKeys(dungeonType);
    if (keys && keys->value > 0)
        --keys->value;
    else if (slotplayads > 0)
        --slotplayads;
    Progress::OnDataChanged();
}

DungeonUserData& DungeonProgress::GetDungeonData(DungeonType type) {
    return UserDataLookup::Get(dungeons, &DungeonUserData::Type, type);
}

int DungeonProgress::GetDungeonMaxLevel() const {
    int furthest = 0;
    for (const DungeonUserData& dungeon : dungeons)
        furthest = std::max(furthest, dungeon.CurrentLevelIndex());
    return furthest;
}

void RoguelikeProgress::RuntimeSetup() {
    if (_thFloor == 0)
        _thFloor = 1;
    if (_thCommanderLevel == 0)
        _thCommanderLevel = 1;
}

int RoguelikeProgress::WinStreak() const {
    return std::max(_winStreak, _winStreakAtStartGame);
}

void RoguelikeProgress::OnStartGame() {
    // The saved streak is 0 during the run. From a streak of 4, a win gives 5, a kept loss 4 and
    // any other loss 0.
    _winStreakAtStartGame = _winStreak;
    _winStreak = 0;
    Progress::OnDataChanged();
}

void RoguelikeProgress::OnWin() {
    ++_thFloor;
    _winStreak = _winStreakAtStartGame + 1;
    Progress::OnDataChanged();
}

void RoguelikeProgress::OnLose(bool keepWinstreak) {
    _winStreak = keepWinstreak ? _winStreakAtStartGame : 0;
    // `WinStreak` takes the larger of the two values, so a starting streak left here would hide
    // the loss.
    _winStreakAtStartGame = 0;
    Progress::OnDataChanged();
}

std::vector<int>& RoguelikeProgress::GetTeamPick() {
    ProgressData* data = Progress::data();
    if (teamPick.empty() && data)
        teamPick = data->formation().RecentPlayTeams();
    return teamPick;
}

bool RoguelikeProgress::IsActiveBuffDamage() const {
    // `timeBoostAds` is the second at which the boost ends, and that second itself no longer
    // counts.
    return isActiveIAPBuffDamage || Progress::NowInSeconds() < timeBoostAds;
}

} // namespace ostrabay
