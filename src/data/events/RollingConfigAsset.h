#pragma once

#include "data/ids/IAPPackageID.h"
#include "data/ids/ShopTypes.h"
#include "data/items/RewardConfig.h"
#include "engine/core/OrderedMap.h"

#include <vector>

namespace ostrabay {

struct GroupRollingConfigCsv {
    int groupId = 0;
    int slotId = 0;
    BuyType buyType = BuyType::Free;
    IAPPackageID iapPackageId{};
    int point = 0;
    BaseItemConfig reward;
};

// One slot of a chain of offers.
struct RollingConfig {
    int slotId = 0;
    BuyType buyType = BuyType::Free;
    IAPPackageID iapPackageId{}; // For a slot that is paid with money.
    int point = 0;               // Offer points that the slot adds.
    std::vector<BaseItem> rewards;

    void Convert(const GroupRollingConfigCsv& row);

    FIELDS(RollingConfig, slotId, buyType, iapPackageId, point, rewards)
};

// A chain of offers, slot 0 first.
struct GroupRollingConfig {
    int groupId = 0;
    OrderedMap<int, RollingConfig> rollings;

    // Null past the end of the chain.
    const RollingConfig* GetRollingConfig(int slotId) const;
    void Convert(const GroupRollingConfigCsv& row);

    FIELDS(GroupRollingConfig, groupId, rollings)
};

// The rolling offer: its chains, of which each season takes one in turn, and the milestones of its points.
struct RollingConfigAsset {
    OrderedMap<int, GroupRollingConfig> groups; // Ids from 0.
    std::vector<GroupRollingConfigCsv> groupsCsv;
    OrderedMap<int, ProcessConfig> processes;
    std::vector<ProcessConfigCsv> processesCsv;

    GroupRollingConfig& GetGroupRollingConfig(int groupId);
    ProcessConfig& GetProcessConfig(int processId);

    void ConvertRolling();
    void ConvertProcesses();

    FIELDS(RollingConfigAsset, groups, processes)
};

} // namespace ostrabay
