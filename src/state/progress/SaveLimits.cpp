#include "state/progress/SaveLimits.h"

#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "data/troops/UpgradesConfigV2.h"
#include "engine/core/Fields.h"
#include "state/progress/Progress.h"

#include <limits>
#include <vector>

namespace ostrabay {

namespace SaveLimits {

namespace {

// An empty table sets no bound.
double Bound(int highest) {
    return highest > 0 ? highest : NoLimit;
}

} // namespace

double AccountLevelIndex() {
    const GameConfig* config = Progress::config();
    if (!config || config->Account().account.empty())
        return NoLimit;
    // Past the table every level asks the last entry's experience: no more of those than the experience a record
    // holds can pay for.
    const std::vector<AccountData>& levels = config->Account().account;
    const int last = static_cast<int>(levels.size()) - 1;
    return levels.back().exp > 0 ? last + std::numeric_limits<int>::max() / levels.back().exp : last;
}

double CommanderLevel() {
    const GameConfig* config = Progress::config();
    return config ? Bound(config->UpgradesV2().HighestCommanderLevel()) : NoLimit;
}

double ModeLevelIndex() {
    const GameConfig* config = Progress::config();
    return config ? Bound(config->UpgradesV2().HighestAttackerLevel() - 1) : NoLimit;
}

} // namespace SaveLimits

} // namespace ostrabay
