// Date-times as the cloud records keep them: "2024-05-01T10:00:00.0000000", seven fractional digits, no zone; read
// as game-clock time (UTC). A zone that a text carries is honoured.
#pragma once

#include "state/clock/DateTime.h"

#include <optional>
#include <string>

namespace ostrabay::RoundTripTime {

std::string Format(DateTime time);
std::optional<DateTime> Parse(const std::string& text);

} // namespace ostrabay::RoundTripTime
