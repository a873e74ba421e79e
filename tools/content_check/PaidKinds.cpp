/*
 * Builds the map by reading the reward configs one after another and passing every reward through
 * a shared helper. The map keeps the first place entered for a kind, so the order of the blocks
 * decides which place is named when several pay the same kind.
 */
#include "content_check/PaidKinds.h"

#include "data/campaign/CampaignConfig.h"
#include "data/home/ActiveRewardConfigAsset.h"
#include "data/home/IdleRewardConfigAsset.h"
#include "data/home/LoginConfig.h"
#include "data/home/QuestsConfig.h"
#include "data/levels/LevelsConfig.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"

namespace ostrabay {

std::map<RewardID, std::string> PaidKinds() {
    std::map<RewardID, std::string> paid;
    const auto add = [&](const BaseItem& item, const std::string& where) {
        // An entry with no amount pays nothing, so it must not make its kind count as earned.
        if (item.Amount <= 0)
            return;
        paid.emplace(item.Type, where);
        // Random cards and random gear open into the kind that they stand for.
        if (item.Type == RewardID::RandomCommanderCard)
            paid.emplace(RewardID::CommanderCard, where);
        if (item.Type == RewardID::RandomEquipment)
            paid.emplace(RewardID::Gear, where);
    };
    const auto addAll = [&](const std::vector<BaseItem>& items, const std::string& where) {
        for (const BaseItem& item : items)
            add(item, where);
    };
    // The loop runs over a data member of the loaded config, which keeps the temporary config
    // alive until the loop ends.
    for (const IdleRewardConfig& tier : LoadJson<IdleRewardConfigAsset>("config/IdleRewardConfigAsset.json").IdleReward)
        for (const IdleRewardItemConfig& step : tier.rewards)
            add(step.reward, "the idle chest");
    for (const ActiveRewardConfig& step :
         LoadJson<ActiveRewardConfigAsset>("config/ActiveRewardConfigAsset.json").activeRewards)
        add(step.reward, "the play-time chain");
    for (const RewardConfig& day : LoadJson<LoginConfig>("config/LoginConfig.json").dailyLogins)
        addAll(day.rewards, "the login week");
    // Kept in a variable because the loop below takes the addresses of its tables.
    const auto quests = LoadJson<QuestsConfig>("config/QuestsConfig.json");
    for (const QuestsConfig::Table* table : {&quests.dailys, &quests.weeklys, &quests.achievements})
        for (const auto& [id, quest] : *table)
            addAll(quest.rewards, "the quests");
    const auto levels = LoadJson<LevelsConfig>("config/Levels.json");
    auto campaign = LoadJson<CampaignConfig>("config/CampaignConfig.json");
    for (int chapterId = 0; chapterId < levels.ChapterCount(); ++chapterId)
        for (const LevelDifficulty difficulty : EnumValues<LevelDifficulty>()) {
            // Chapters are numbered from 0 in the configs and from 1 in the text, so chapterId 0
            // reads "chapter 1".
            const std::string where = Format("the campaign's chapter {0}", chapterId + 1);
            if (const auto* list = campaign.GetChapter(chapterId).GetDifficulty(difficulty))
                for (const CampaignLevelConfig& level : *list) {
                    addAll(level.firstRewardWin, where);
                    addAll(level.rewardWin, where);
                }
            // Stands outside the test for a level list, so a chest counts even for a difficulty
            // that has no levels.
            addAll(campaign.GetMapChest(chapterId).GetDifficulty(difficulty).rewards, where);
        }
    return paid;
}

} // namespace ostrabay
