/*
 * Builds one commander skill slot from the tables and serves its name and level descriptions. The
 * constructor does the filtering: it copies the value rows and level rows of this skill, turns the
 * values of levels 1 to 4 into texts, and composes the icon and term keys. Name and GetDescription
 * later translate those keys, so a change of language needs no rebuild of the object.
 */
#include "commanders/commander/CommanderSkillController.h"

#include "commanders/commander/CommanderController.h"
#include "data/terms/TermHelper.h"
#include "engine/core/Enum.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "foundation/format/EnumText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ostrabay {

namespace {

constexpr double ShownDecimals = 1e4;

// A skill value as players read it: the shortest text of the value, without the float's error beyond the fourth
// decimal (a percent row of 0.3 shows 30, not 30.000002).
std::string ShortestText(double value) {
    char buffer[32];
    // Rounding comes first because to_chars writes the shortest digits that restore the double,
    // float error included: 30.0000012 becomes 300000 after scaling and rounding, then 30. No
    // terminator is written, so the end pointer bounds the string.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, std::round(value * ShownDecimals) / ShownDecimals);
    return std::string(buffer, result.ptr);
}

} // namespace

CommanderSkillController::CommanderSkillController(CommanderController& controller, SkillType type, int skillIndex,
                                                   const std::vector<TroopSkillRowCSV>& commanderRows)
    : SkillIndex(skillIndex), skillType(type), _controller(&controller) {
    for (const TroopSkillRowCSV& row : commanderRows)
        if (row.type == type && row.ThSkill == skillIndex)
            TroopSkillRowCsvs.push_back(row);
    // Without a matching row MaxLevel keeps its default of 1.
    if (!TroopSkillRowCsvs.empty())
        MaxLevel = TroopSkillRowCsvs.front().GetMaxLevel();
    for (const CommanderSkillConfig& row : controller.Config().skillConfigs)
        if (row.index == skillIndex && row.skillType == type)
            Config.push_back(row);
    // A row adds one text at each level, so _params ends up with four sets, or none when the skill
    // has no rows.
    for (int level = 1; level <= 4; ++level) {
        std::vector<std::string> texts;
        for (const TroopSkillRowCSV& row : TroopSkillRowCsvs) {
            const float value = row.GetValueAtLevel(level);
            texts.push_back(ShortestText(row.IsPercent ? static_cast<double>(value) * 100 : value));
        }
        if (!texts.empty())
            _params.push_back(std::move(texts));
    }
    const std::string id = EnumName(controller.commanderID());
    // Icon numbers of passive skills start one higher than their index: passive 0 uses "_1", while
    // active 1 also uses "_1". The text keys below use the plain index for both.
    _keyIcon = "icon_skill_" + PelsoExtensions::EnumToLowString(controller.commanderID()) + "_" +
               std::to_string(type == SkillType::Active ? skillIndex : skillIndex + 1);
    const std::string stem = "commander/" + id + "_skill_" + (type == SkillType::Active ? "active" : "passive") + "_" +
                             std::to_string(skillIndex);
    _keyName = stem + "_name";
    _keyDescription = stem + "_desc";
}

std::string CommanderSkillController::Name() const {
    return TermHelper::Translate(_keyName);
}

std::string CommanderSkillController::GetDescription(int level) const {
    if (_params.empty())
        return TermHelper::Translate(_keyDescription);
    // With four sets, level 0 gives the first and level 6 the fourth. The empty case must return
    // earlier, since the upper bound would be -1 here.
    const auto& texts = _params[static_cast<size_t>(std::clamp(level - 1, 0, static_cast<int>(_params.size()) - 1))];
    const std::vector<FormatArg> args(texts.begin(), texts.end());
    const std::string term = TermHelper::Translate(_keyDescription);
    if (std::optional<std::string> text = TryFormat(term, args))
        return *std::move(text);
    // When the term can't take these arguments, the player still sees the unfilled text instead of
    // nothing.
    Log::Error("[TermHelper] Translate fail! " + _keyDescription);
    return term;
}

} // namespace ostrabay
