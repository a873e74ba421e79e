// The display groups of a quest category: one chain for each quest type, in the order the types first appear.
#pragma once

#include "home/quests/ShowQuestItem.h"

#include <deque>
#include <vector>

namespace ostrabay {

class ShowQuest {
public:
    void Init(const std::vector<QuestController*>& quests);
    // Made and appended when the type has no group yet.
    ShowQuestItem& GetShowQuestItem(QuestType questType);
    // The shown quest of each group, in group order; sorted, claimable ones come first and claimed ones last.
    std::vector<QuestController*> GetQuest(bool sortQuest) const;
    // Claimable, then in progress, then claimed, each keeping its order.
    static std::vector<QuestController*>& SorQuest(std::vector<QuestController*>& result);

    std::deque<ShowQuestItem> showQuests;
};

} // namespace ostrabay
