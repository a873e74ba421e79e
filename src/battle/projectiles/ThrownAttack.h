// What a thrown projectile carries from its shooter: the attack record, the shooter and its side, and the blast that
// bombs and mines share.
#pragma once

#include "battle/BattleUnit.h"
#include "data/battle/EffectUnitConfig.h"

#include <vector>

namespace ostrabay {

struct ThrownAttack {
    SharedAttack attack;
    UnitRef shooter;
    SideID shooterSide = SideID::Attack;

    void Set(SharedAttack attackRecord, BattleUnit& thrower);
    // A troop of the other side than the shooter's.
    bool IsOpposing(const BattleUnit* troop) const { return troop && troop->unitSide() != shooterSide; }
    void Damage(BattleUnit& troop, float scale = 1, std::optional<Vec3> source = std::nullopt) const;
    // The troops of the other side, as the list stands now.
    std::vector<BattleUnit*> Opponents() const;
    // Every damageable target within `range` takes the attack, weakened with distance; those hit, in order.
    std::vector<BattleUnit*> Blast(const std::vector<BattleUnit*>& targets, Vec3 at, float range,
                                   std::optional<Vec3> source) const;
};

} // namespace ostrabay
