// The most energy that refills by itself: the account level's, raised while the monthly pack runs.
#pragma once

#include <cstdint>

namespace ostrabay {

class GameConfig;
class ProgressData;

int EnergyCap(ProgressData& data, const GameConfig& config, std::int64_t now);

} // namespace ostrabay
