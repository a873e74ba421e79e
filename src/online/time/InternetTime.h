// A trusted current time for the game clock: a network time server first, a web time service as the fallback. With
// the network off (the default) both answer from the device's clock, without leaving the machine.
#pragma once

#include "engine/core/Task.h"
#include "online/ServerResponse.h"
#include "platform/time/NetworkTimeSettings.h"
#include "state/clock/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ostrabay {

class InternetTime {
public:
    static void Configure(NetworkTimeSettings settings);
    static const NetworkTimeSettings& settings();

    static Task<ServerResponse<DateTime>> GetNetworkTimeAsync();
    static Task<ServerResponse<DateTime>> GetTimeFromAPI();

    static uint32_t SwapEndianness(uint32_t value);
    // The web service's answer: a JSON object whose "datetime" is an ISO 8601 text with its zone.
    static std::optional<DateTime> ReadTimeData(const std::string& body);
};

} // namespace ostrabay
