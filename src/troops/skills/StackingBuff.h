// A passive's stacking buff: each trigger adds one open-ended percent buff to a stat, up to a cap, and the whole
// stack falls off together once no stack has been added for a while.
#pragma once

#include "engine/core/Ref.h"

#include "data/ids/StatID.h"
#include "troops/stats/Stat.h"

#include <limits>
#include <vector>

namespace ostrabay {

class TroopStat;

class StackingBuff {
public:
    // The ceiling over the amount of one stack, in single precision, rounded half to even; 0 for an amount of 0.
    static int CapOf(float ceiling, float perStack);

    // For each life of the owner, on its own stat copy; drops what an earlier life stacked.
    void Setup(TroopStat& stat, StatID statID, float perStack, int cap, float stackDuration);

    // One more stack while below the cap, pushing the fall-off back; `pushAtCap` pushes it back at the cap too.
    // True when a stack was added.
    bool Add(bool pushAtCap = false);
    // Every frame: the stack falls off once the game time is past its reset time (or at it, with `atOrPast`).
    void OnUpdate(bool atOrPast = false);
    void Clear();

    int Count() const { return static_cast<int>(_stacks.size()); }
    int Cap() const { return _cap; }

private:
    Ref<TroopStat> _stat;
    StatID _statID{};
    float _perStack = 0;
    int _cap = 0;
    float _stackDuration = 0;
    std::vector<Stat::RuntimeBuff> _stacks;
    float _resetTime = std::numeric_limits<float>::max();
};

} // namespace ostrabay
