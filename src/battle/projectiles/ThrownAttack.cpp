/*
 * Keeps the attack of one throw and applies it to single troops or to all in a blast. The side is
 * stored apart from the shooter, so telling foes from friends does not depend on the shooter
 * reference.
 */
#include "battle/projectiles/ThrownAttack.h"

#include "battle/BattleWorldHooks.h"
#include "battle/projectiles/Ballistics.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "foundation/geometry/GeoUtil.h"

namespace ostrabay {

void ThrownAttack::Set(SharedAttack attackRecord, BattleUnit& thrower) {
    attack = std::move(attackRecord);
    shooter = &thrower;
    shooterSide = thrower.unitSide();
}

void ThrownAttack::Damage(BattleUnit& troop, float scale, std::optional<Vec3> source) const {
    troop.TakeDamageFrom(attack, scale, source);
}

std::vector<BattleUnit*> ThrownAttack::Opponents() const {
    return Shared<BattleWorldHooks>().Troops(shooterSide == SideID::Defense ? SideID::Attack : SideID::Defense);
}

std::vector<BattleUnit*> ThrownAttack::Blast(const std::vector<BattleUnit*>& targets, Vec3 at, float range,
                                             std::optional<Vec3> source) const {
    std::vector<BattleUnit*> hit;
    for (BattleUnit* troop : targets) {
        // Troops that cannot be damaged are also left out of the returned list.
        if (!troop->IsDamageable())
            continue;
        const Vec3 position = troop->unitNode().position();
        // The edge counts as inside: with a range of 5 m, a troop at exactly 5 m is still hit.
        if (GeoUtil::DistanceCompare(position, at, range) > 0)
            continue;
        Damage(*troop, Ballistics::ExplosionFalloff(glm::distance(position, at), range), source);
        hit.push_back(troop);
    }
    return hit;
}

} // namespace ostrabay
