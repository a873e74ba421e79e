/*
 * Folds import rows into configs one call at a time: each RewardConfig or ProcessConfig call
 * appends one converted reward, so the list keeps call order.
 */
#include "data/items/RewardConfig.h"

#include "data/Import.h"

namespace ostrabay {

void RewardConfig::Convert(const RewardConfigCsv& csv) {
    Import::TakeLarger(id, csv.id);
    rewards.push_back(csv.reward.ConvertBaseItem());
}

void ProcessConfig::Convert(const ProcessConfigCsv& csv) {
    Import::TakeLarger(point, csv.point);
    rewards.push_back(csv.reward.ConvertBaseItem());
}

void ListBaseItem::Convert(const ListBaseItemCsv& csv) {
    Import::AppendIfAny(items, csv.item);
}

} // namespace ostrabay
