#pragma once

#include "data/ids/ModeID.h"
#include "data/items/BaseItemConfig.h"
#include "engine/core/OrderedMap.h"

#include <deque>
#include <vector>

namespace ostrabay {

// A reward that is paid by chance.
struct RateRewardItem {
    BaseItem reward;
    float rate = 0; // Percent.

    FIELDS(RateRewardItem, reward, rate)
};

struct RateWinRewardConfig {
    static constexpr char rewardColumnFormat[] = "first_win_rate_{0}";

    BaseItemConfig reward;
    float firstWinRate = 0;

    RateRewardItem GetRateReward() const { return {reward.ConvertBaseItem(), firstWinRate}; }
};

struct CampaignChapterConfigCsv {
    // How a sheet names the columns of each nested item.
    static constexpr char firstRewardWinColumnFormat[] = "first_win_{0}";
    static constexpr char rewardWinColumnFormat[] = "win_{0}";
    static constexpr char rewardLostColumnFormat[] = "lost_{0}";
    static constexpr char rewardRequipmentColumnFormat[] = "star_{0}";

    int chapter = 0;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int level = 0;
    std::string levelId;
    int firstWinCommanderCard = 0;
    int winCommanderCard = 0;
    BaseItemConfig firstRewardWin;
    BaseItemConfig rewardWin;
    BaseItemConfig rewardLost;
    BaseItemConfig rewardRequipment;
    RateWinRewardConfig RateReward;
};

// What one level pays at one difficulty. Chapter and level count from 0.
struct CampaignLevelConfig {
    int chapter = 0;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    int level = 0;
    std::string levelId;
    std::vector<BaseItem> firstRewardWin;
    std::vector<BaseItem> rewardWin;
    std::vector<BaseItem> rewardLost;
    int firstWinCommanderCard = 0; // For each commander of the lineup.
    int winCommanderCard = 0;
    RateRewardItem RateReward;              // Rolled on the first win only.
    std::vector<BaseItem> rewardRequipment; // One for each star, in order.

    void Convert(const CampaignChapterConfigCsv& row);

    FIELDS(CampaignLevelConfig, chapter, difficulty, level, levelId, firstRewardWin, rewardWin, rewardLost,
           firstWinCommanderCard, winCommanderCard, RateReward, rewardRequipment)
};

// The levels of a chapter. The length of `easyLevel` is the level count of all three difficulties.
struct CampaignChapterConfig {
    int chapterId = 0;
    std::deque<CampaignLevelConfig> easyLevel;
    std::deque<CampaignLevelConfig> normalLevel;
    std::deque<CampaignLevelConfig> hardLevel;

    CampaignLevelConfig& GetLevel(LevelDifficulty difficulty, int level);
    // Null for a value that is no difficulty.
    std::deque<CampaignLevelConfig>* GetDifficulty(LevelDifficulty difficulty);

    void Convert(const CampaignChapterConfigCsv& row);

    FIELDS(CampaignChapterConfig, chapterId, easyLevel, normalLevel, hardLevel)
};

struct MapChestConfigCsv {
    int chapterId = 0;
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    BaseItemConfig reward;
};

struct MapChestDifficultyConfig {
    LevelDifficulty difficulty = LevelDifficulty::Easy;
    std::vector<BaseItem> rewards; // One for each star chest, in order.

    FIELDS(MapChestDifficultyConfig, difficulty, rewards)
};

// The star chests on a chapter's map.
struct MapChestConfig {
    int chapterId = 0;
    OrderedMap<LevelDifficulty, MapChestDifficultyConfig> difficultys;

    MapChestDifficultyConfig& GetDifficulty(LevelDifficulty difficulty);
    // Null for a difficulty without chests.
    const MapChestDifficultyConfig* FindDifficulty(LevelDifficulty difficulty) const;

    FIELDS(MapChestConfig, chapterId, difficultys)
};

// The rewards of the campaign; its waves and islands are in LevelsConfig. What was not authored pays nothing.
struct CampaignConfig {
    std::vector<CampaignChapterConfigCsv> chapterCsv;
    std::deque<CampaignChapterConfig> chapters;
    std::vector<MapChestConfigCsv> mapChestCsv;
    OrderedMap<int, MapChestConfig> mapChest;

    CampaignChapterConfig& GetChapter(int chapterId);
    MapChestConfig& GetMapChest(int chapterId);
    static int GetKey(int chapterId, LevelDifficulty difficulty, int level);

    void ConvertChapter();
    void ConvertMapChest();

    FIELDS(CampaignConfig, chapters, mapChest)
};

} // namespace ostrabay
