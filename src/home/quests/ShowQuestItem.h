// A chain of quests of one type, shown one at a time from the smallest target up.
#pragma once

#include "data/ids/QuestType.h"
#include "engine/core/Ref.h"

#include <vector>

namespace ostrabay {

class QuestController;

class ShowQuestItem {
public:
    explicit ShowQuestItem(QuestType questType) : QuestType(questType) {}

    // Orders the chain by target, smallest first.
    void Sort();
    // The first unclaimed quest but the last; once those are all claimed, the last one, claimed or not.
    QuestController* GetShowQuest() const;

    QuestType QuestType;
    // Those of the category that still stand; a quest gone with its category reads as null.
    std::vector<Ref<QuestController>> quests;
};

} // namespace ostrabay
