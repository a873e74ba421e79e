/*
 * Keeps a handle for each buff it puts on the stat, so that the whole stack can be taken off at
 * one shared reset time. Add moves that time forward and OnUpdate compares it with the clock, so
 * without OnUpdate calls the stack stays until Clear.
 */
#include "troops/skills/StackingBuff.h"

#include "engine/core/Time.h"
#include "troops/stats/TroopStat.h"

#include <cmath>

namespace ostrabay {

int StackingBuff::CapOf(float ceiling, float perStack) {
    if (perStack == 0)
        return 0;
    const float stacks = ceiling / perStack;
    // 5 over 2 is 2.5 and gives 2; 7 over 2 is 3.5 and gives 4.
    return static_cast<int>(std::nearbyint(stacks));
}

void StackingBuff::Setup(TroopStat& stat, StatID statID, float perStack, int cap, float stackDuration) {
    _stacks.clear();
    _stat = &stat;
    _statID = statID;
    _perStack = perStack;
    _cap = cap;
    _stackDuration = stackDuration;
    _resetTime = std::numeric_limits<float>::max();
}

bool StackingBuff::Add(bool pushAtCap) {
    if (!_stat)
        return false;
    if (Count() >= _cap) {
        // With a cap of 0 there is no stack to keep alive, so the reset time stays untouched.
        if (pushAtCap && Count() > 0)
            _resetTime = Time::stageTime() + _stackDuration;
        return false;
    }
    _stacks.push_back(_stat->ApplyRuntimeBuffPercent(_statID, _perStack, Stat::Indefinitely));
    _resetTime = Time::stageTime() + _stackDuration;
    return true;
}

void StackingBuff::OnUpdate(bool atOrPast) {
    if (_stacks.empty())
        return;
    const float now = Time::stageTime();
    if (atOrPast ? now >= _resetTime : now > _resetTime)
        Clear();
}

void StackingBuff::Clear() {
    if (_stat)
        for (const Stat::RuntimeBuff& stack : _stacks)
            _stat->RemoveIndefinitelyRuntimeBuff(_statID, stack);
    _stacks.clear();
    _resetTime = std::numeric_limits<float>::max();
}

} // namespace ostrabay
