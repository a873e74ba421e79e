// The values of each soldier class's passive tree, by key.
#pragma once

#include "data/ids/CommanderID.h"
#include "data/troops/TroopSkillCSV.h"

namespace ostrabay {

struct BattlePassiveSkillRowCSV : BaseRowCSV {
    DefenderClassID defenderClassID{};
    std::string Key;
    float Value = 0;
    bool IsPercent = false;

    FIELDS(BattlePassiveSkillRowCSV, defenderClassID, Key, Value, IsPercent)
    static constexpr CsvColumn CsvColumns[] = {{"defenderClassID", "Defender Class ID"}, {"IsPercent", "Is Percent"}};
};

class BattlePassiveSkillTreeCSV : public BaseCSV<BattlePassiveSkillRowCSV> {
public:
    // A missing key is logged and gives zero.
    SkillStat GetValuePecent(DefenderClassID classID, const std::string& key) const;
    float GetValue(DefenderClassID classID, const std::string& key) const;

private:
    const BattlePassiveSkillRowCSV* Find(DefenderClassID classID, const std::string& key) const;
};

} // namespace ostrabay
