/*
 * Turns the middle of the animation into one normal attack on the chosen target, carried by an axe
 * from the pool.
 */
#include "troops/skills/raiders/ActiveSkillS1_InfantryA.h"

#include "battle/projectiles/Axe.h"
#include "engine/scene/Template.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Troop.h"

#include <memory>

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillS1_InfantryA);

void ActiveSkillS1_InfantryA::OnAnimMid() {
    Troop& self = troop();
    Troop* target = CurrentTarget();
    if (!target)
        return;
    auto* axe = PoolHelper::GetPoolableObject<Axe>(_axeTemplate);
    if (!axe)
        return;
    AttackInfo hit = AttackHelper::CreateNormalAttack(self, *target);
    // Set before the copy into the shared attack, which is const; the launch reads its speed back
    // from there.
    hit.SetCustomArrowSpeed(_axeFlySpeed);
    const auto attack = std::make_shared<const AttackInfo>(hit);
    axe->SetupAndFire(attack, self, *target, attack->ArrowSpeed(), AXE_MAX_TROOP_CAN_HIT);
}

} // namespace ostrabay
