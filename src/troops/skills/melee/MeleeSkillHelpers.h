// What the shield, spear and sword commanders' skills share: a passive's own hit, heals, the living troops of a
// side, and the raiders' wave-end notice.
#pragma once

#include "data/troops/AttackEffectUnit.h"
#include "engine/core/Signal.h"

#include <initializer_list>

#include <optional>
#include <vector>

namespace ostrabay {

class Troop;
struct EffectUnitConfig;

namespace MeleeSkill {

// A skill hit of the owner's Attack x `attackScale`, never critical; returns the damage taken.
float Hit(Troop& owner, Troop& victim, float attackScale, std::optional<AttackEffectUnit> effect = std::nullopt);
// The stun that deals the damage pipeline's least damage.
AttackEffectUnit Stun(float duration);
// The living troops of the owner's side, as a copy: a heal or a hit may change the side's list.
std::vector<Troop*> LivingAllies(const Troop& owner);
// The notice of the raiders' side that its current wave has ended; null when there is none.
Signal<>* WaveEndNotice(const Troop& owner);
// Effects play from loaded templates: a skill starts loading its own when it is set up.
void Preload(std::initializer_list<const EffectUnitConfig*> configs);
// A roll that succeeds with this chance.
bool Roll(float chance);

} // namespace MeleeSkill

} // namespace ostrabay
