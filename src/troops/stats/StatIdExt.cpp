/*
 * Builds a stat's translation key from its enum name and tells which stats are shown as
 * percentages.
 */
#include "troops/stats/StatIdExt.h"

#include "data/terms/TermHelper.h"
#include "engine/core/Format.h"

#include <algorithm>
#include <cctype>

namespace ostrabay {

std::string StatIdExt::GetLocalizeStat(StatID id) {
    std::string name = EnumName(id);
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return TermHelper::Translate(Format(statFormat, name));
}

bool StatIdExt::IsPercent(StatID id) {
    // The range test relies on the enum's order: a stat inserted between these two becomes a
    // percentage.
    return (id >= StatID::CritRate && id <= StatID::DamageResistance) || id == StatID::Accuracy;
}

} // namespace ostrabay
