// The numbered reward lists and reward steps that the feature configs share, each with its import row.
#pragma once

#include "data/items/BaseItemConfig.h"

#include <vector>

namespace ostrabay {

// The numbered reward lists that the feature configs share, each with its import row.

struct RewardConfigCsv {
    int id = 0;
    BaseItemConfig reward;
};

// The rewards of a login day, a choice box and the like.
struct RewardConfig {
    int id = 0;
    std::vector<BaseItem> rewards;

    void Convert(const RewardConfigCsv& csv);

    FIELDS(RewardConfig, id, rewards)
};

struct ProcessConfigCsv {
    int id = 0;
    int point = 0;
    BaseItemConfig reward;
};

// A step of a reward track, reached at `point`: points, a day count or a price, as its feature reads it.
struct ProcessConfig {
    int id = 0;
    int point = 0;
    std::vector<BaseItem> rewards;

    void Convert(const ProcessConfigCsv& csv);

    FIELDS(ProcessConfig, id, point, rewards)
};

struct ListBaseItemCsv {
    int id = 0;
    BaseItemConfig item;
};

// A cost of several items.
struct ListBaseItem {
    int id = 0;
    std::vector<BaseItem> items;

    void Convert(const ListBaseItemCsv& csv);

    FIELDS(ListBaseItem, id, items)
};

} // namespace ostrabay
