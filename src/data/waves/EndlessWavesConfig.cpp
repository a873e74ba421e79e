/*
 * Maps the endless mode's ever-growing block number onto the finite authored list, steps from one
 * day to the next, and collects boat paths by gate letter.
 */
#include "data/waves/EndlessWavesConfig.h"

#include <algorithm>
#include <cmath>

namespace ostrabay {

std::pair<int, int> EndlessWavesConfig::GetConfigBlockIndex(int iBlock) const {
    const int blocks = static_cast<int>(_blocks.size());
    if (iBlock < blocks || blocks == 0) {
        return {iBlock, 0};
    }
    // Clamping keeps the repeating tail at least one block long, so the division never meets a
    // zero. With 5 blocks looping from 2 the tail is 3: block 5 gives pass 1 and authored block 2,
    // block 8 gives pass 2 and block 2 again.
    const int tail = blocks - std::clamp(_loopBlockIndex, 0, blocks - 1);
    const int passes = static_cast<int>(std::ceil(static_cast<double>(iBlock - blocks + 1) / tail));
    return {iBlock - tail * passes, passes};
}

std::pair<int, int> EndlessWavesConfig::GetNextDayIndex(int iBlock, int iDay) const {
    const int block = GetConfigBlockIndex(iBlock).first;
    const int days = block >= 0 && block < std::ssize(_blocks) ? static_cast<int>(_blocks[block]._days.size()) : 0;
    if (iDay >= days - 1) {
        return {iBlock + 1, 0};
    }
    return {iBlock, iDay + 1};
}

std::vector<EndlessBoatPathConfig> EndlessWavesConfig::GetAllBoatPathsInManyGates(std::string_view gates) const {
    std::vector<EndlessBoatPathConfig> paths;
    for (const EndlessGateConfig& gate : _gates) {
        if (!gate._name.empty() && gates.find(gate._name.front()) != std::string_view::npos) {
            paths.insert(paths.end(), gate._boatPaths.begin(), gate._boatPaths.end());
        }
    }
    return paths;
}

} // namespace ostrabay
