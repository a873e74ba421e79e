// Makes the hit records of normal attacks, skills, objects and forced deaths.
#pragma once

#include "troops/damage/AttackInfo.h"

namespace ostrabay {

namespace AttackHelper {

// The attacker's Attack, with its own critical roll.
AttackInfo CreateNormalAttack(Troop& attacker, Troop& victim);
AttackInfo CreateBuffedNormalAttack(Troop& attacker, float damage, std::optional<AttackEffectUnit> effect,
                                    bool isCritical);
AttackInfo CreateSkillAttack(Troop& attacker, float damage, std::optional<AttackEffectUnit> effect, bool isCritical);
AttackInfo CreateObjectAttack(Vec3 hitSource, float damage, std::optional<AttackEffectUnit> effect);
// Kills whatever it reaches: no dodge, immunity or shield stops it.
AttackInfo CreateForceDeadAttack();
bool IsForceDeadAttack(const AttackInfo& info);

} // namespace AttackHelper

} // namespace ostrabay
