/*
 * Indexes the stat rows by skill id and prints two stats into a translated boon text. Lookups read
 * only the index, which OnAppliedCSV builds, so before that each id counts as missing. The text is
 * formatted first with both numbers in green tags, and a second pass then pulls percent signs into
 * them.
 */
#include "roguelike/boons/SkillStats.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"

#include <cmath>
#include <optional>

namespace ostrabay::Roguelike {

float RoguelikeSkillStatCSV::GetStat(int id, int iStat) const {
    const auto found = _stats.find(id);
    if (found == _stats.end()) {
        Log::Error("RoguelikeSkillStatCSV not found skill {0}", id);
        return 0;
    }
    return iStat == 0 ? found->second.first : iStat == 1 ? found->second.second : 0.f;
}

void RoguelikeSkillStatCSV::OnAppliedCSV() {
    // try_emplace keeps a key it already has, so without this the values of an earlier load would
    // survive the next.
    _stats.clear();
    for (const RoguelikeSkillStatRowCSV& row : _rows)
        _stats.try_emplace(row.SkillID, row.Stat0, row.Stat1);
}

namespace {

// For example, 0.125 becomes 12.5 and prints 12, while 0.375 becomes 37.5 and prints 38.
std::string GreenPercent(float stat) {
    // Rounded in float, the current mode rounding halves to even.
    const float percent = std::nearbyint(stat * 100.f);
    return "<color=green>" + std::to_string(static_cast<long long>(percent)) + "</color>";
}

} // namespace

std::string FormatBoonText(std::string_view format, float stat0, float stat1) {
    const FormatArg args[] = {GreenPercent(stat0), GreenPercent(stat1)};
    std::optional<std::string> formatted = TryFormat(format, args);
    if (!formatted) {
        Log::Error("Boon text has a broken placeholder: {0}", format);
        return std::string(format);
    }
    std::string text = std::move(*formatted);
    constexpr std::string_view from = "</color>%";
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + from.size()))
        text.replace(at, from.size(), "%</color>");
    return text;
}

} // namespace ostrabay::Roguelike
