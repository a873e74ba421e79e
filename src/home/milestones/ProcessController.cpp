/*
 * Joins a track's configured rows with the player's saved points and claim marks, both looked up
 * through `Progress` on each call. The queries build on one another: a milestone can be claimed
 * when it is passed and not yet marked. The bar fractions give each milestone an equal share of
 * the length, however far apart the thresholds lie. Missing config or save data reads as no rows,
 * zero points and nothing claimed.
 */
#include "home/milestones/ProcessController.h"

#include "data/config/GameConfig.h"
#include "data/home/LoginConfig.h"
#include "engine/core/Enum.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

#include <algorithm>

namespace ostrabay {
namespace {

// Null when no config is loaded or the track has no group; callers treat both as an empty track.
const OrderedMap<int, ProcessConfig>* Table(ProcessType type) {
    const GameConfig* config = Progress::config();
    if (!config)
        return nullptr;
    const auto& groups = config->Get<LoginConfig>().groupProcess;
    const GroupProcessConfig* group = groups.Find(type);
    return group ? &group->processes : nullptr;
}

} // namespace

ProcessProgress* ProcessController::Record() const {
    ProgressData* data = Progress::data();
    return data ? &data->GetProgress(_processType) : nullptr;
}

int ProcessController::Point() const {
    const ProcessProgress* record = Record();
    return record ? record->point : 0;
}

std::vector<int> ProcessController::Thresholds() const {
    std::vector<int> thresholds;
    if (const auto* table = Table(_processType))
        for (const auto& [id, row] : *table)
            thresholds.push_back(row.point);
    return thresholds;
}

const ProcessConfig* ProcessController::GetConfig(int id) const {
    const auto* table = Table(_processType);
    return table ? table->Find(id) : nullptr;
}

bool ProcessController::IsPass(int id) const {
    const ProcessConfig* row = GetConfig(id);
    return row && Point() >= row->point;
}

bool ProcessController::IsClaimed(int id) const {
    ProcessProgress* record = Record();
    return record && record->GetClaimed(id).claimed;
}

bool ProcessController::CanClaim(int id) const {
    return !IsClaimed(id) && IsPass(id);
}

// Ids are taken to run from 0 to count - 1. An id without a row cannot pass, so a gap is merely
// skipped.
bool ProcessController::CanShowNoti() const {
    const int count = static_cast<int>(Thresholds().size());
    for (int id = 0; id < count; ++id)
        if (CanClaim(id))
            return true;
    return false;
}

void ProcessController::Claim(int id) {
    ProcessProgress* record = Record();
    const ProcessConfig* row = GetConfig(id);
    if (!record || !row || !CanClaim(id))
        return;
    // Marked before the payout, so a second claim made from within it would find the milestone
    // taken. The change notice comes last, to cover both the mark and the reward.
    record->GetClaimed(id).claimed = true;
    GameUtils::EarnData(row->rewards, EnumName(_processType), true);
    Progress::OnDataChanged();
}

float ProcessController::GetAmountFull() const {
    return GetAmountFull(static_cast<float>(Point()), Thresholds());
}

// Fill of the whole bar, from 0 to 1 for points that are not negative. With thresholds 10, 30 and
// 60, 5 points give 5/10/3, about 0.17, and 40 points give 2/3 for the two reached plus (40 -
// 30)/(60 - 30)/3, about 0.78.
float ProcessController::GetAmountFull(float point, const std::vector<int>& configs) {
    const auto n = static_cast<float>(configs.size());
    if (configs.empty())
        return 0;
    if (point < static_cast<float>(configs.front()))
        return configs.front() > 0 ? point / static_cast<float>(configs.front()) / n : 0;
    if (point >= static_cast<float>(configs.back()))
        return 1;
    size_t k = 0;
    // Stops at the last reached threshold before one that is not. The early returns above ensure
    // that `k + 1` exists and that `high` is greater than `low`, so the division below is sound.
    while (k + 1 < configs.size() && static_cast<float>(configs[k + 1]) <= point)
        ++k;
    const auto low = static_cast<float>(configs[k]);
    const auto high = static_cast<float>(configs[k + 1]);
    return (static_cast<float>(k) + 1) / n + (point - low) / (high - low) / n;
}

// Fill of one segment, measured from the threshold before it. With 10, 30 and 60 and 40 points,
// index 2 gives (40 - 30)/(60 - 30), about 0.33; index 1 is full.
float ProcessController::GetAmountItem(int index) const {
    const std::vector<int> thresholds = Thresholds();
    if (index < 0 || index >= static_cast<int>(thresholds.size()))
        return 0;
    auto point = static_cast<float>(Point());
    auto threshold = static_cast<float>(thresholds[index]);
    if (point >= threshold)
        return 1;
    if (index > 0) {
        point -= static_cast<float>(thresholds[index - 1]);
        threshold -= static_cast<float>(thresholds[index - 1]);
    }
    return threshold != 0 && point > 0 ? point / threshold : 0;
}

void ProcessController::Reset() {
    if (ProcessProgress* record = Record())
        record->Reset();
}

const ProcessConfig* ProcessController::GetLastConfig() const {
    return GetConfig(static_cast<int>(Thresholds().size()) - 1);
}

// The comparison is strict: with thresholds 10, 30 and 60, exactly 30 points already lead on to
// the row for 60.
const ProcessConfig* ProcessController::GetCurrentConfig() const {
    const int count = static_cast<int>(Thresholds().size());
    for (int id = 0; id < count; ++id)
        if (const ProcessConfig* row = GetConfig(id); row && row->point > Point())
            return row;
    return GetLastConfig();
}

} // namespace ostrabay
