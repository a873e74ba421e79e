/*
 * Builds the paid event passes from import rows and looks up a pass by type, or a level by number
 * or by progress.
 */
#include "data/shop/IAPPassConfigAsset.h"

#include "data/Import.h"
#include "data/Lookup.h"
#include "data/config/ConfigMember.h"

namespace ostrabay {

REGISTER_CONFIG(IAPPassConfigAsset, "IAPPassConfigAsset");

void IAPPassLevelConfig::Convert(const IAPPassLevelConfigCsv& row) {
    // A level can span several rows; one without a positive exp or package leaves the values
    // already taken in place.
    Import::TakeIfPositive(exp, row.exp);
    Import::TakeIfPositive(iapPackageID, row.iapPackageId);
    // Rewards are told apart by position, free before premium, so the rows of a level have to come
    // in that order.
    Import::AppendIfAny(rewards, row.reward);
}

IAPPassLevelConfig& IAPPassConfig::GetLevelConfig(int level) {
    return Lookup::GetOrCreate(levels, &IAPPassLevelConfig::level, level);
}

const IAPPassLevelConfig* IAPPassConfig::GetLevelConfigByExp(int exp) const {
    for (const auto& [key, level] : levels) {
        if (level.exp <= exp) {
            return &level;
        }
    }
    return Lookup::Find(levels, 0);
}

IAPPassConfig& IAPPassConfigAsset::GetIAPPassConfig(IAPPassType type) {
    return Lookup::GetOrCreate(iapPass, &IAPPassConfig::iapPassType, type);
}

void IAPPassConfigAsset::ConvertIAPPass() {
    Import::Rebuild(iapPass, iapPassCsv, [this](const auto& row) {
        // Two look-ups place the row, first by pass type and then by level, so a second row for
        // the same pair adds to the entry that the first one made.
        GetIAPPassConfig(row.iapPassType).GetLevelConfig(row.level).Convert(row);
    });
}

} // namespace ostrabay
