/*
 * Stateless helpers for skills that deal hits or look up troops without going through an active
 * skill's own methods.
 */
#include "troops/skills/melee/MeleeSkillHelpers.h"

#include "data/battle/EffectUnitConfig.h"
#include "engine/core/Random.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"

namespace ostrabay::MeleeSkill {

float Hit(Troop& owner, Troop& victim, float attackScale, std::optional<AttackEffectUnit> effect) {
    return victim.TakeDamageFrom(
        AttackHelper::CreateSkillAttack(owner, owner.StatV2().Used(StatID::Attack) * attackScale, effect, false));
}

AttackEffectUnit Stun(float duration) {
    return AttackEffectUnit(AttackEffectType::PushBackStun, 0, duration, 0);
}

std::vector<Troop*> LivingAllies(const Troop& owner) {
    std::vector<Troop*> allies = owner.Side().Troops();
    // The side's list may hold null entries, so the null test must come before IsAlive.
    std::erase_if(allies, [](const Troop* ally) { return !ally || !ally->IsAlive(); });
    return allies;
}

Signal<>* WaveEndNotice(const Troop& owner) {
    TroopSide& own = owner.Side();
    // The raiders are the side marked Attack; a troop of the other side reaches their notice
    // through its opponent, which may be null.
    if (own.sideID() == SideID::Attack)
        return own.CurrentWaveEndNotice();
    TroopSide* opponent = own.Opponent();
    return opponent ? opponent->CurrentWaveEndNotice() : nullptr;
}

void Preload(std::initializer_list<const EffectUnitConfig*> configs) {
    // Unset configs are skipped, so a skill can list effects that it may not have. The pointers
    // themselves must not be null.
    for (const EffectUnitConfig* config : configs)
        if (*config)
            PoolHelper::Preload(config->_template);
}

bool Roll(float chance) {
    // A chance of 0.25 succeeds when the value drawn is below 0.25.
    return Random::Value() < chance;
}

} // namespace ostrabay::MeleeSkill
