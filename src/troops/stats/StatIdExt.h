// How stats are named and shown on screen.
#pragma once

#include "data/ids/StatID.h"

#include <string>

namespace ostrabay {

namespace StatIdExt {

inline constexpr char statFormat[] = "stat/{0}";

// The translated label: the term "stat/" and the stat's name in lower case.
std::string GetLocalizeStat(StatID id);
// The chances and fractions, shown as percentages: critical chance and damage, resistance chance and share, and
// accuracy (the chance that a shot hits).
bool IsPercent(StatID id);

} // namespace StatIdExt

} // namespace ostrabay
