/*
 * Records battle results by chapter, island and difficulty, and answers what was won and which
 * chests were claimed. A lookup goes from MapProgress to a campaign, then to an island, then to
 * its difficulty record, each found by key and returned by reference for changes in place. Chapter
 * and island keys count from 0, while IsLevelPassed takes numbers that count from 1. Only
 * OnBattleEnd and SwitchAutoSkill report a change to Progress; after other changes the caller has
 * to do so.
 */
#include "state/progress/MapProgress.h"

#include "data/Constant.h"
#include "engine/core/Log.h"
#include "state/progress/Progress.h"
#include "state/progress/UserData.h"

#include <algorithm>

namespace ostrabay {

namespace {

constexpr size_t starChests = 3;

} // namespace

void IslandDificultyProgress::Win(bool win, bool allHousesStanding, bool inTime) {
    // Each mark is only ever raised, so a worse replay cannot take away a star; the three may also
    // be earned in different battles.
    isWin = isWin || win;
    allHouseSurvive = allHouseSurvive || allHousesStanding;
    battleAllowPlayTime = battleAllowPlayTime || inTime;
}

bool IslandDificultyProgress::CanClaim(int requipmentIndex) const {
    switch (requipmentIndex) {
    case 1: return allHouseSurvive;
    case 2: return battleAllowPlayTime;
    // Index 0, and any index other than 1 and 2, depends on the win.
    default: return isWin;
    }
}

// Gives a new record three unclaimed marks; a list that already has three or more is left alone.
// IsClaimed and Claim call it before they index.
void IslandDificultyProgress::EnsureClaimList() {
    if (claimed.size() < starChests)
        claimed.assign(starChests, false);
}

bool IslandDificultyProgress::IsClaimed(int index) {
    EnsureClaimList();
    return index >= 0 && static_cast<size_t>(index) < claimed.size() && claimed[static_cast<size_t>(index)];
}

void IslandDificultyProgress::Claim(int index) {
    EnsureClaimList();
    if (index >= 0 && static_cast<size_t>(index) < claimed.size())
        claimed[static_cast<size_t>(index)] = true;
}

int IslandDificultyProgress::CountStar() const {
    return int(isWin) + int(allHouseSurvive) + int(battleAllowPlayTime);
}

float IslandProgress::WinRate() const {
    const int played = _winCount + _loseCount;
    // No battles give 0 instead of a division by zero. The casts keep the fraction: 3 wins and 1
    // loss give 0.75, where integers would give 0.
    return played == 0 ? 0.f : static_cast<float>(_winCount) / static_cast<float>(played);
}

void IslandProgress::OnBattleEnd(bool isWin, LevelDifficulty levelDifficulty) {
    if (isWin) {
        ++_winCount;
        GetOrCreateDificultyProgress(levelDifficulty).isWin = true;
        // difficulty keeps the highest difficulty won, so winning an easier one later does not
        // lower it. This relies on the enumerators being in rising order.
        if (levelDifficulty > difficulty)
            difficulty = levelDifficulty;
    } else {
        ++_loseCount;
    }
    Progress::OnDataChanged();
}

IslandDificultyProgress& IslandProgress::GetOrCreateDificultyProgress(LevelDifficulty levelDifficulty) {
    return UserDataLookup::Get(dificultyProgress, &IslandDificultyProgress::difficulty, levelDifficulty);
}

std::vector<bool>& MapChestUserData::ClaimedMapChest() {
    if (claimedMapChest.size() < starChests)
        claimedMapChest.resize(claimedMapChest.size() + starChests, false);
    return claimedMapChest;
}

IslandProgress& CampaignProgress::GetIsland(int index) {
    return UserDataLookup::Get(_islands, &IslandProgress::Index, index);
}

MapChestUserData& CampaignProgress::GetMapChest(LevelDifficulty difficulty) {
    if (MapChestUserData* found = mapchests.Find(difficulty))
        return *found;
    // The first argument is the key; the second goes to the constructor of the new record, which
    // then knows its own difficulty.
    return mapchests.try_emplace(difficulty, difficulty).first->second;
}

void MapProgress::RuntimeSetup() {
    for (int chapter = 0; chapter < Constant::maxCampaign; ++chapter)
        GetCampaignProgress(chapter);
    if (chapterSelect < 0 || chapterSelect >= Constant::maxCampaign) {
        Log::Error("MapProgress | chapter {0} out of range, chapter 0 selected", chapterSelect);
        chapterSelect = 0;
    }
    if (!IsDeclared(chapterDifficulty)) {
        Log::Error("MapProgress | difficulty {0} out of range, Easy selected", static_cast<int>(chapterDifficulty));
        chapterDifficulty = LevelDifficulty::Easy;
    }
}

CampaignProgress& MapProgress::GetCampaignProgress(int chapterId) {
    return UserDataLookup::Get(_campaigns, &CampaignProgress::Id, chapterId);
}

bool MapProgress::IsLevelPassed(int thChapter, int thLevel, LevelDifficulty difficulty) {
    // Both numbers are turned into zero-based keys: chapter 1, level 3 reads campaign 0, island 2.
    return GetCampaignProgress(thChapter - 1).GetIsland(thLevel - 1).GetOrCreateDificultyProgress(difficulty).isWin;
}

void MapProgress::SwitchAutoSkill(bool isOn) {
    // Setting the same value again returns early and reports no change.
    if (isAutoSkillOn == isOn)
        return;
    isAutoSkillOn = isOn;
    Progress::OnDataChanged();
}

bool MapProgress::IsAllWin() const {
    for (const CampaignProgress& chapter : _campaigns)
        for (const IslandProgress& island : chapter.Islands())
            if (island.IsPassed() && island.WinRate() < 1)
                return false;
    return true;
}

} // namespace ostrabay
