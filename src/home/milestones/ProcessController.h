// One milestone track: points of one kind, and a reward chest at each milestone the points reach. It reads the live
// save and config at every call, so a reload never leaves it on a discarded record.
#pragma once

#include "data/ids/ProcessType.h"

#include <vector>

namespace ostrabay {

struct ProcessConfig;
struct ProcessProgress;

class ProcessController {
public:
    explicit ProcessController(ProcessType processType) : _processType(processType) {}

    ProcessType processType() const { return _processType; }
    int Point() const;
    // The thresholds, in milestone order.
    std::vector<int> Thresholds() const;
    bool IsPass(int id) const;
    bool IsClaimed(int id) const;
    bool CanClaim(int id) const;
    bool CanShowNoti() const;
    // Pays a claimable milestone, once, and saves.
    void Claim(int id);
    float GetAmountFull() const;
    static float GetAmountFull(float point, const std::vector<int>& configs);
    float GetAmountItem(int index) const;
    void Reset();
    // Null outside the table.
    const ProcessConfig* GetConfig(int id) const;
    const ProcessConfig* GetLastConfig() const;
    // The next milestone to reach; the last once all are reached.
    const ProcessConfig* GetCurrentConfig() const;

private:
    ProcessProgress* Record() const;

    ProcessType _processType;
};

} // namespace ostrabay
