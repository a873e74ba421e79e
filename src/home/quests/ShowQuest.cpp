/*
 * Groups a category's quests by type and picks one quest from each group for display. Init fills
 * and sorts the groups, and GetQuest then reads claim states afresh at each call, so its result
 * must be asked for again after a claim.
 */
#include "home/quests/ShowQuest.h"

#include "data/home/QuestsConfig.h"
#include "home/quests/QuestController.h"

namespace ostrabay {

void ShowQuest::Init(const std::vector<QuestController*>& quests) {
    // Adds to groups that already exist, so showQuests must be empty before a reload or each quest
    // would be listed twice.
    for (QuestController* quest : quests)
        GetShowQuestItem(quest->Config().questType).quests.push_back(quest);
    for (ShowQuestItem& item : showQuests)
        item.Sort();
}

ShowQuestItem& ShowQuest::GetShowQuestItem(QuestType questType) {
    for (ShowQuestItem& item : showQuests)
        if (item.QuestType == questType)
            return item;
    // The reference stays good when more groups are added, as a deque does not move its elements
    // on emplace_back.
    return showQuests.emplace_back(questType);
}

std::vector<QuestController*> ShowQuest::GetQuest(bool sortQuest) const {
    std::vector<QuestController*> result;
    for (const ShowQuestItem& item : showQuests)
        if (QuestController* quest = item.GetShowQuest())
            result.push_back(quest);
    if (sortQuest)
        SorQuest(result);
    return result;
}

// Reorders the caller's vector in place and returns that same vector. Claimed A, unfinished B,
// claimable C and unfinished D become C, B, D, A.
std::vector<QuestController*>& ShowQuest::SorQuest(std::vector<QuestController*>& result) {
    std::vector<QuestController*> claimable, inProgress, claimed;
    for (QuestController* quest : result) {
        if (quest->CanReceive())
            claimable.push_back(quest);
        else if (!quest->Received())
            inProgress.push_back(quest);
        else
            claimed.push_back(quest);
    }
    result.clear();
    result.insert(result.end(), claimable.begin(), claimable.end());
    result.insert(result.end(), inProgress.begin(), inProgress.end());
    result.insert(result.end(), claimed.begin(), claimed.end());
    return result;
}

} // namespace ostrabay
