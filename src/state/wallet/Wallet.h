// The only way to grant, take and test rewards and costs, each with the source tag that analytics report.
//
// A grant expands random and composite items, merges like ones, turns commanders already owned into their duplicate
// reward, applies the result to the save once, then shows the unlock and reward windows and reports analytics.
// Spending does not clamp at zero: callers test with `CanSpentCurrency` first.
#pragma once

#include "data/items/BaseItem.h"

#include <string>
#include <vector>

namespace ostrabay::GameUtils {

// The items granted, in order; battle-pass points and purchases are handed on and not listed.
std::vector<BaseItem> EarnData(const std::vector<BaseItem>& items, const std::string& source, bool showPopup = true);
std::vector<BaseItem> EarnData(const BaseItem& item, const std::string& source, bool showPopup = true);

void SpentData(const std::vector<BaseItem>& items, const std::string& source);
void SpentData(const BaseItem& item, const std::string& source);

// Stops at the first item that cannot be paid, which alone tells the player when `canShowPopup`.
bool CanSpentCurrency(const std::vector<BaseItem>& itemsSpent, bool canShowPopup = true,
                      bool canUserExpCommander = false);
bool CanSpentCurrency(const BaseItem& itemSpent, bool canShowPopup = true, bool canUserExpCommander = false);

// The steps of a grant, for features that show a reward before granting it.
std::vector<BaseItem> ConvertData(const std::vector<BaseItem>& items);
std::vector<BaseItem> ConvertData(const BaseItem& item);
// Like items merged into copies, each kind where it last occurs, walking backwards; gear and random items never merge.
std::vector<BaseItem> CombineBaseItem(const std::vector<BaseItem>& items);
// Commanders already owned, and repeats of one commander within the list, become their duplicate reward.
std::vector<BaseItem> CheckAndConvertItemOwen(const std::vector<BaseItem>& items);
BaseItem CheckAndConvertItemOwen(const BaseItem& item);
std::vector<BaseItem> Clone(const std::vector<BaseItem>& items);

} // namespace ostrabay::GameUtils
