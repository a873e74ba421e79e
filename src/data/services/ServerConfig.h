#pragma once

#include "data/items/BaseItemConfig.h"

#include <vector>

namespace ostrabay {

// The item ceilings of the automatic ban: a player who holds that much of one of these is banned.
struct ServerConfig {
    std::vector<BaseItemConfig> ban;

    FIELDS(ServerConfig, ban)
};

} // namespace ostrabay
