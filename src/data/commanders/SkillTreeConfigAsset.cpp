/*
 * Registers the skill tree's costs as a member config and turns its CSV rows into upgrades, each
 * row going to the entry of its own id.
 */
#include "data/commanders/SkillTreeConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(SkillTreeConfigAsset, "SkillTreeConfigAsset");

ListBaseItem& SkillTreeConfigAsset::GetOrCreateUpgrade(int id) {
    return Lookup::GetOrCreate(upgrades, &ListBaseItem::id, id);
}

void SkillTreeConfigAsset::ConvertUpgrades() {
    Import::Rebuild(upgrades, upgradesCsv, [this](const auto& row) { GetOrCreateUpgrade(row.id).Convert(row); });
}

} // namespace ostrabay
