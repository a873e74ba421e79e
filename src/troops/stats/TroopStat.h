// Every stat of one unit, and the per-troop copies that follow it when it is recalculated.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "troops/stats/Stat.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace ostrabay {

class TroopStatConfig;
struct TroopStatRowCSV;

// An object, so that a copy and the stat it follows hold one another by `Ref`.
class TroopStat : public Object {
public:
    static constexpr int StatCount = 14;
    // The stats a soldier takes from its commander, times its Factor.
    static constexpr std::array factorStats{StatID::Attack, StatID::Health, StatID::Defense};

    TroopStat() = default;
    // A copy takes the stats with their buffs; it follows no one and has no copies of its own.
    TroopStat(const TroopStat& other);
    TroopStat& operator=(const TroopStat&) = delete;
    ~TroopStat();

    // A new per-troop copy of `original`, registered to follow it.
    static std::unique_ptr<TroopStat> CloneOf(TroopStat& original);

    // Every stat anew from the row; Range from the unit config's attack range.
    void Setup(const TroopStatRowCSV& troopStatRow, const TroopStatConfig& statV1);

    float operator[](StatID id) const { return GetStat(id).Final(); }
    Stat& GetStat(StatID id) { return _stats[Index(id)]; }
    const Stat& GetStat(StatID id) const { return _stats[Index(id)]; }
    // The value a rule should use: buffs cannot take Attack or Defense below 0, nor a speed below a tenth of its
    // unbuffed value.
    float Used(StatID id) const;

    void ApplyAffects(const std::vector<AffectUnit>& affects);
    void ApplyBaseStatFromCommanderToTroop(const TroopStat& commanderStat);
    void ApplyFactorFromCommanderToTroop();

    // Makes this instance follow `originalInstance`, leaving any it followed before and dropping its own copies.
    void SetAsCloneInstance(TroopStat& originalInstance);
    std::vector<TroopStat*> Clones() const { return LiveOnly(_clones); }
    void OnOriginalInstanceRecalculated();
    void OnOriginalRecalculated(const TroopStat& originalInstance);

    Stat::RuntimeBuff ApplyRuntimeBuffPercent(StatID id, float amount, float duration);
    Stat::RuntimeBuff ApplyRuntimeBuffFlat(StatID id, float amount, float duration);
    void RemoveIndefinitelyRuntimeBuff(StatID id, const Stat::RuntimeBuff& runtimeBuff);
    // Lets lapsed timed buffs go, only in the frames the troop's slot comes up.
    void OnUpdate(bool frequencyAllow);

    std::string ToString() const;

private:
    static int Index(StatID id) { return static_cast<int>(id); }
    void Unlink();

    std::array<Stat, StatCount> _stats;
    Ref<TroopStat> _original;
    std::vector<Ref<TroopStat>> _clones;
};

} // namespace ostrabay
