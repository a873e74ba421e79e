#include "home/quests/ShowQuestItem.h"

#include "data/home/QuestsConfig.h"
#include "home/quests/QuestController.h"

#include <utility>

namespace ostrabay {

// An exchange sort rather than a stable one: equal targets may change places, and the chains rely on this order.
void ShowQuestItem::Sort() {
    for (size_t i = 0; i < quests.size(); ++i)
        for (size_t j = i + 1; j < quests.size(); ++j)
            if (quests[j]->Config().count < quests[i]->Config().count)
                std::swap(quests[i], quests[j]);
}

QuestController* ShowQuestItem::GetShowQuest() const {
    if (quests.empty())
        return nullptr;
    for (size_t i = 0; i + 1 < quests.size(); ++i)
        if (!quests[i]->Received())
            return quests[i];
    return quests.back();
}

} // namespace ostrabay
