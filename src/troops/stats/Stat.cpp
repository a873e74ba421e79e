/*
 * Computes a stat in two layers: a permanent part from the base, flat and increase values, and
 * runtime buffs on top of it. The result is cached in _final, so a change to any input has to be
 * followed by UpdateFinal. Adding, removing or lapsing a buff also notifies onRuntimeChanged;
 * changes to the permanent part do not.
 */
#include "troops/stats/Stat.h"

#include "data/stats/AffectUnit.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace ostrabay {

namespace {

std::uint64_t NextBuffId() {
    static std::uint64_t s_last = 0;
    return ++s_last;
}

} // namespace

Stat::Stat(float baseValue) : _original(baseValue), _base(baseValue) {
    UpdateFinal();
}

// Leaves out onRuntimeChanged: a copy takes the values and the buffs running now, but not the
// listeners of the source.
Stat::Stat(const Stat& other)
    : _original(other._original), _base(other._base), _flat(other._flat), _increase(other._increase),
      _runtimeBuffs(other._runtimeBuffs), _final(other._final) {}

Stat& Stat::operator=(const Stat& other) {
    if (this != &other) {
        _original = other._original;
        _base = other._base;
        _flat = other._flat;
        _increase = other._increase;
        _runtimeBuffs = other._runtimeBuffs;
        _final = other._final;
    }
    return *this;
}

float Stat::Unbuffed() const {
    return _flat + _base * (1 + _increase);
}

void Stat::UpdateFinal() {
    const float pre = Unbuffed();
    float buffs = 0;
    // Percent buffs each take their share of the unbuffed value, so they do not compound: base
    // 100, flat 10 and increase 0.2 give 130, and buffs of 5 flat and 0.1 percent make it 130 + 5
    // + 13 = 148.
    for (const RuntimeBuff& buff : _runtimeBuffs)
        buffs += buff._flatOrPercent ? buff._amount : pre * buff._amount;
    _final = pre + buffs;
}

void Stat::OnRuntimeChanged() {
    UpdateFinal();
    onRuntimeChanged();
}

void Stat::ApplyAffect(const AffectUnit& affect) {
    switch (affect.addType()) {
    case AddType::DirectAdd: _base += affect.Amount(); break;
    // Taken from _original, not _base, so repeated percents add up: two of 0.1 on 100 give 120,
    // not 121.
    case AddType::DirectPercent: _base += affect.Amount() * _original; break;
    case AddType::IndirectAdd: _flat += affect.Amount(); break;
    case AddType::IndirectPercent: _increase += affect.Amount(); break;
    }
    UpdateFinal();
}

void Stat::ApplyBaseStatFromCommanderToTroop(const Stat& commanderStat) {
    _base = commanderStat._base;
    UpdateFinal();
}

void Stat::ApplyFactorFromCommanderToTroop(float factor) {
    // Multiplies the current base, so order matters: from 100, a factor of 0.5 and then a direct
    // 20 gives 70, the reverse 60.
    _base *= factor;
    UpdateFinal();
}

void Stat::OnOriginalRecalculated(const Stat& originalStat) {
    _original = originalStat._original;
    _base = originalStat._base;
    _flat = originalStat._flat;
    _increase = originalStat._increase;
    UpdateFinal();
}

Stat::RuntimeBuff Stat::ApplyRuntimeBuff(float amount, bool flatOrPercent, float duration) {
    RuntimeBuff buff;
    buff._id = NextBuffId();
    buff._amount = amount;
    buff._flatOrPercent = flatOrPercent;
    // A duration of Indefinitely or more makes a buff without an end, the one kind
    // RemoveRuntimeBuff accepts; a timed one lapses through OnFrequencyUpdate.
    buff._limitedTime = duration < Indefinitely;
    buff._availableUntil = buff._limitedTime ? Time::stageTime() + duration : Indefinitely;
    _runtimeBuffs.push_back(buff);
    OnRuntimeChanged();
    return buff;
}

void Stat::RemoveRuntimeBuff(const RuntimeBuff& runtimeBuff) {
    const auto found = std::ranges::find(_runtimeBuffs, runtimeBuff);
    if (found == _runtimeBuffs.end()) {
        Log::Error("RemoveRuntimeBuff fail! Not have in list!");
        return;
    }
    if (found->_limitedTime) {
        Log::Error("RemoveRuntimeBuff fail! Not Indefinitely type");
        return;
    }
    _runtimeBuffs.erase(found);
    OnRuntimeChanged();
}

void Stat::OnFrequencyUpdate() {
    const float now = Time::stageTime();
    const auto lapsed = std::ranges::find_if(
        _runtimeBuffs, [now](const RuntimeBuff& b) { return b._limitedTime && now > b._availableUntil; });
    if (lapsed == _runtimeBuffs.end())
        return;
    _runtimeBuffs.erase(lapsed);
    OnRuntimeChanged();
}

void Stat::ClearRuntime() {
    // The listeners go first, and the buffs are then dropped without a notification.
    onRuntimeChanged.Clear();
    _runtimeBuffs.clear();
    UpdateFinal();
}

std::string Stat::ToString() const {
    return Format("{0},       original {1}, base {2}, flat {3}, increase {4}", _final, _original, _base, _flat,
                  _increase);
}

} // namespace ostrabay
