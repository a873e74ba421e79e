/*
 * Holds a troop's stats in an array ordered by StatID and links an original to the clones made
 * from it. An original is built by Setup, then modified, after which
 * OnOriginalInstanceRecalculated pushes its permanent numbers to the clones. Runtime buffs belong
 * to the single Stat they were applied to, so a clone keeps its own through a push, and OnUpdate
 * lets the timed ones lapse. The links run both ways, and the destructor of either side cuts them.
 */
#include "troops/stats/TroopStat.h"

#include "data/stats/AffectUnit.h"
#include "data/troops/TroopStatCSV.h"
#include "data/troops/TroopStatConfig.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

namespace {

constexpr float MinSpeedFraction = 0.1f; // Of the unbuffed speed, however many slows are stacked.

} // namespace

// Copies the numbers but not the links: a plain copy follows no original until SetAsCloneInstance
// is called.
TroopStat::TroopStat(const TroopStat& other) : _stats(other._stats) {}

TroopStat::~TroopStat() {
    Unlink();
}

void TroopStat::Unlink() {
    // Takes this object off its original's list, and sweeps out entries whose clone is already
    // gone.
    if (TroopStat* original = _original.get())
        std::erase_if(original->_clones, [this](const Ref<TroopStat>& clone) { return !clone || clone.get() == this; });
    _original = nullptr;
    // Clones left behind keep their present numbers but receive no more pushes.
    for (TroopStat* clone : Clones())
        clone->_original = nullptr;
    _clones.clear();
}

std::unique_ptr<TroopStat> TroopStat::CloneOf(TroopStat& original) {
    auto clone = std::make_unique<TroopStat>(original);
    clone->SetAsCloneInstance(original);
    return clone;
}

void TroopStat::Setup(const TroopStatRowCSV& row, const TroopStatConfig& statV1) {
    // The values must stand in StatID order, since the loop below assigns them by index. The
    // attack range is the one value taken from the unit config instead of the row.
    const float values[StatCount] = {row.Factor,
                                     row.Attack,
                                     row.Health,
                                     row.Defense,
                                     row.CritRate,
                                     row.CritDamage,
                                     row.DamageResistanceRate,
                                     row.DamageResistance,
                                     row.MoveSpeed,
                                     row.AttackSpeed,
                                     statV1.range().attack(),
                                     row.Accuracy,
                                     row.RagePoint,
                                     row.AttackHouse};
    // Fresh Stats wipe the modifiers of the last computation, so those applied next do not pile
    // up.
    for (int i = 0; i < StatCount; ++i)
        _stats[i] = Stat(values[i]);
}

// The limits apply only to the value returned. The Stat keeps its unlimited Final, so stacked
// debuffs still count in full when one of them ends.
float TroopStat::Used(StatID id) const {
    const Stat& stat = GetStat(id);
    switch (id) {
    case StatID::Attack:
    case StatID::Defense: return std::max(stat.Final(), 0.f);
    // With an unbuffed speed of 4 and slows that bring Final to -1, the result is max(-1, 0.4) =
    // 0.4, so the troop still moves.
    case StatID::MoveSpeed:
    case StatID::AttackSpeed: return std::max(stat.Final(), stat.Unbuffed() * MinSpeedFraction);
    default: return stat.Final();
    }
}

void TroopStat::ApplyAffects(const std::vector<AffectUnit>& affects) {
    for (const AffectUnit& affect : affects)
        GetStat(affect.AffectID()).ApplyAffect(affect);
}

// Only the stats in `factorStats` come from the commander; the others keep the values of the
// soldiers' own row.
void TroopStat::ApplyBaseStatFromCommanderToTroop(const TroopStat& commanderStat) {
    for (StatID id : factorStats)
        GetStat(id).ApplyBaseStatFromCommanderToTroop(commanderStat.GetStat(id));
}

void TroopStat::ApplyFactorFromCommanderToTroop() {
    const float factor = GetStat(StatID::Factor).Final();
    for (StatID id : factorStats)
        GetStat(id).ApplyFactorFromCommanderToTroop(factor);
}

void TroopStat::SetAsCloneInstance(TroopStat& originalInstance) {
    // Leaves any earlier original first, so that two originals never push to the same clone. This
    // also releases clones of this object.
    Unlink();
    _original = &originalInstance;
    originalInstance._clones.emplace_back(this);
}

void TroopStat::OnOriginalInstanceRecalculated() {
    // A copy's recalculation cannot add or remove copies, but walk a snapshot all the same.
    for (TroopStat* clone : Clones())
        clone->OnOriginalRecalculated(*this);
}

void TroopStat::OnOriginalRecalculated(const TroopStat& originalInstance) {
    Log::Info("TroopStat | OnOriginalRecalculated");
    for (int i = 0; i < StatCount; ++i)
        _stats[i].OnOriginalRecalculated(originalInstance._stats[i]);
}

Stat::RuntimeBuff TroopStat::ApplyRuntimeBuffPercent(StatID id, float amount, float duration) {
    // `amount` is a fraction here: -0.3 on an unbuffed value of 10 takes 3 off.
    return GetStat(id).ApplyRuntimeBuff(amount, false, duration);
}

Stat::RuntimeBuff TroopStat::ApplyRuntimeBuffFlat(StatID id, float amount, float duration) {
    return GetStat(id).ApplyRuntimeBuff(amount, true, duration);
}

void TroopStat::RemoveIndefinitelyRuntimeBuff(StatID id, const Stat::RuntimeBuff& runtimeBuff) {
    GetStat(id).RemoveRuntimeBuff(runtimeBuff);
}

// Buffs lapse only on permitted ticks, at most one per stat each time, so three that end together
// on one stat need three such ticks.
void TroopStat::OnUpdate(bool frequencyAllow) {
    if (!frequencyAllow)
        return;
    for (Stat& stat : _stats)
        stat.OnFrequencyUpdate();
}

std::string TroopStat::ToString() const {
    std::string text;
    for (int i = 0; i < StatCount; ++i)
        text += EnumName(static_cast<StatID>(i)) + std::string(": ") + _stats[i].ToString() + "\n";
    return text;
}

} // namespace ostrabay
