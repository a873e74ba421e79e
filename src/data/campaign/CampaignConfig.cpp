/*
 * Folds flat import rows into nested reward tables: chapter, difficulty and level for the level
 * rewards, chapter and difficulty for the star chests. Each row finds or creates its place on the
 * way down, then merges into it, so several rows can describe one level or one set of chests.
 */
#include "data/campaign/CampaignConfig.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"
#include "engine/core/Format.h"

#include <stdexcept>

namespace ostrabay {

REGISTER_CONFIG(CampaignConfig, "CampaignConfig");

void CampaignLevelConfig::Convert(const CampaignChapterConfigCsv& row) {
    Import::TakeLarger(chapter, row.chapter);
    Import::TakeLarger(difficulty, row.difficulty);
    Import::TakeLarger(level, row.level);
    Import::TakeIfSet(levelId, row.levelId);
    Import::AppendIfAny(firstRewardWin, row.firstRewardWin);
    Import::AppendIfAny(rewardWin, row.rewardWin);
    Import::AppendIfAny(rewardLost, row.rewardLost);
    Import::AppendIfAny(rewardRequipment, row.rewardRequipment);
    Import::TakeLarger(firstWinCommanderCard, row.firstWinCommanderCard);
    Import::TakeLarger(winCommanderCard, row.winCommanderCard);
    // A row with a rate of 0 leaves an earlier row's rate reward in place; among rows with a
    // positive rate, the last one wins.
    if (row.RateReward.firstWinRate > 0) {
        RateReward = row.RateReward.GetRateReward();
    }
}

CampaignLevelConfig& CampaignChapterConfig::GetLevel(LevelDifficulty difficulty, int level) {
    auto* levels = GetDifficulty(difficulty);
    if (!levels) {
        throw std::invalid_argument(Format("CampaignChapterConfig | {0} is no difficulty", difficulty));
    }
    // Matches the stored level number, not the position: rows for levels 2 and 0 leave the deque
    // in that order.
    if (auto* found = Lookup::Find(*levels, &CampaignLevelConfig::level, level)) {
        return *found;
    }
    // Growing a deque at its end keeps references to earlier levels valid.
    CampaignLevelConfig& added = levels->emplace_back();
    added.chapter = chapterId;
    added.difficulty = difficulty;
    added.level = level;
    return added;
}

std::deque<CampaignLevelConfig>* CampaignChapterConfig::GetDifficulty(LevelDifficulty difficulty) {
    switch (difficulty) {
    case LevelDifficulty::Easy: return &easyLevel;
    case LevelDifficulty::Normal: return &normalLevel;
    case LevelDifficulty::Hard: return &hardLevel;
    }
    return nullptr;
}

void CampaignChapterConfig::Convert(const CampaignChapterConfigCsv& row) {
    GetLevel(row.difficulty, row.level).Convert(row);
}

MapChestDifficultyConfig& MapChestConfig::GetDifficulty(LevelDifficulty difficulty) {
    return Lookup::GetOrCreate(difficultys, &MapChestDifficultyConfig::difficulty, difficulty);
}

const MapChestDifficultyConfig* MapChestConfig::FindDifficulty(LevelDifficulty difficulty) const {
    // Compares the difficulty inside each record, not the map key, and creates nothing, unlike
    // GetDifficulty.
    for (const auto& [key, chests] : difficultys)
        if (chests.difficulty == difficulty)
            return &chests;
    return nullptr;
}

CampaignChapterConfig& CampaignConfig::GetChapter(int chapterId) {
    return Lookup::GetOrCreate(chapters, &CampaignChapterConfig::chapterId, chapterId);
}

MapChestConfig& CampaignConfig::GetMapChest(int chapterId) {
    return Lookup::GetOrCreate(mapChest, &MapChestConfig::chapterId, chapterId);
}

int CampaignConfig::GetKey(int chapterId, LevelDifficulty difficulty, int level) {
    // Chapter 2, a difficulty of value 1 and level 5 give 2105. Keys stay distinct only while
    // levels are 0 to 99 and difficulty values 0 to 9.
    return chapterId * 1000 + static_cast<int>(difficulty) * 100 + level;
}

void CampaignConfig::ConvertChapter() {
    Import::Rebuild(chapters, chapterCsv, [this](const auto& row) { GetChapter(row.chapter).Convert(row); });
}

void CampaignConfig::ConvertMapChest() {
    // Rewards are appended below, so without this a second run would double every chest.
    mapChest.clear();
    for (const MapChestConfigCsv& row : mapChestCsv) {
        // Row order decides which star chest gets which reward.
        GetMapChest(row.chapterId).GetDifficulty(row.difficulty).rewards.push_back(row.reward.ConvertBaseItem());
    }
}

} // namespace ostrabay
