// The numbers behind the passive skills and the exchanges, and the boon texts that print them.
#pragma once

#include "foundation/csv/BaseCSV.h"
#include "roguelike/boons/Boon.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace ostrabay::Roguelike {

struct RoguelikeSkillStatRowCSV : BaseRowCSV {
    int SkillID = 0; // A passive skill or an exchange, by its number.
    float Stat0 = 0;
    float Stat1 = 0;

    FIELDS(RoguelikeSkillStatRowCSV, SkillID, Stat0, Stat1)
};

class RoguelikeSkillStatCSV : public BaseCSV<RoguelikeSkillStatRowCSV> {
public:
    // 0 for an index other than 0 or 1; 0, logged, for an id without a row.
    float GetStat(int id, int iStat) const;
    float GetStat(BoonPassiveSkillID id, int iStat) const { return GetStat(static_cast<int>(id), iStat); }

private:
    void OnAppliedCSV() override;

    std::map<int, std::pair<float, float>> _stats; // By id, from the first row of each.
};

// The text of a boon or an exchange: the translated `format` with {0} and {1} filled by the two stats as whole
// percents (halves to even), each in green; a percent sign right after a number is coloured with it. A broken
// placeholder shows the text as it stands, logged.
std::string FormatBoonText(std::string_view format, float stat0, float stat1);

} // namespace ostrabay::Roguelike
