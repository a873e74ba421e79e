// A points track of quests or events, with the steps claimed, and the chosen entries of selectable rewards.
#pragma once

#include "data/ids/ProcessType.h"
#include "engine/core/Fields.h"
#include "state/progress/UserData.h"

#include <deque>

namespace ostrabay {

struct ClaimedProgress {
    int id = 0;
    bool claimed = false;

    ClaimedProgress() = default;
    explicit ClaimedProgress(int id) : id(id) {}

    FIELDS(ClaimedProgress, id, claimed)
};

struct ProcessProgress {
    ProcessType processType{};
    int point = 0;
    std::deque<ClaimedProgress> claimeds;

    ProcessProgress() = default;
    explicit ProcessProgress(ProcessType processType) : processType(processType) {}

    // No save.
    void Reset() {
        point = 0;
        claimeds.clear();
    }
    ClaimedProgress& GetClaimed(int id) { return UserDataLookup::Get(claimeds, &ClaimedProgress::id, id); }

    FIELDS(ProcessProgress, processType, WITHIN(point, 0, NoLimit), claimeds)
};

struct ItemSelectProgress {
    ValueUserDataDic itemSelects; // The index of the chosen entry, by selectable-reward id.

    ValueUserData& GetItemSelect(int id) { return UserDataLookup::Get(itemSelects, id); }

    FIELDS(ItemSelectProgress, itemSelects)
};

} // namespace ostrabay
