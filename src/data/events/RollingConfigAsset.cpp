/*
 * Registers the rolling offer and builds its chains and point milestones from CSV rows. A chain
 * row passes down two levels, first to its group by groupId, then to its slot by slotId.
 */
#include "data/events/RollingConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(RollingConfigAsset, "RollingConfigAsset");

// Each row appends one reward, so a slot with three rewards takes three rows with the same groupId
// and slotId.
void RollingConfig::Convert(const GroupRollingConfigCsv& row) {
    Import::TakeIfSet(buyType, row.buyType);
    Import::TakeIfSet(iapPackageId, row.iapPackageId);
    Import::TakeIfSet(point, row.point);
    rewards.push_back(row.reward.ConvertBaseItem());
}

const RollingConfig* GroupRollingConfig::GetRollingConfig(int slotId) const {
    return Lookup::Find(rollings, slotId);
}

void GroupRollingConfig::Convert(const GroupRollingConfigCsv& row) {
    Lookup::GetOrCreate(rollings, &RollingConfig::slotId, row.slotId).Convert(row);
}

GroupRollingConfig& RollingConfigAsset::GetGroupRollingConfig(int groupId) {
    return Lookup::GetOrCreate(groups, &GroupRollingConfig::groupId, groupId);
}

ProcessConfig& RollingConfigAsset::GetProcessConfig(int processId) {
    return Lookup::GetOrCreate(processes, &ProcessConfig::id, processId);
}

void RollingConfigAsset::ConvertRolling() {
    Import::Rebuild(groups, groupsCsv, [this](const auto& row) { GetGroupRollingConfig(row.groupId).Convert(row); });
}

void RollingConfigAsset::ConvertProcesses() {
    // Emptied first, because GetProcessConfig would otherwise find the old entries and convert the
    // rows on top of them.
    processes.clear();
    for (const ProcessConfigCsv& row : processesCsv) {
        GetProcessConfig(row.id).Convert(row);
    }
}

} // namespace ostrabay
