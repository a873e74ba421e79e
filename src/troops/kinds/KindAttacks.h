// What the troop kinds share to deliver one attack: the accuracy roll, projectiles taken from their pools and fired
// with a hit record, the knocks they carry and the battle grid's cell that sizes their blasts.
#pragma once

#include "data/Constant.h"
#include "data/troops/AttackEffectUnit.h"
#include "engine/scene/TemplateKey.h"
#include "troops/damage/AttackInfo.h"

#include <functional>

namespace ostrabay {

class EffectUnit;
class Troop;
struct EffectUnitConfig;
struct SkillEffectsConfig;

namespace KindAttacks {

// Half a gather cell, the unit of the ambushers' and the explosive brute's blasts.
inline constexpr float Cell = Constant::cellHalfSizeXZ;
// How many troops a thrown spear passes through at most, for the kinds that pierce.
inline constexpr int PiercingSpearHits = 3;

AttackEffectUnit PushBack(float force);
AttackEffectUnit PushBackStun(float force, float stunDuration);

// A uniform roll below the troop's Accuracy: the shot is forced to hit.
bool AccuracyRoll(const Troop& shooter);

// Starts loading a projectile's template so that the first shot finds it.
void Preload(const TemplateKey& key);

// Each takes its projectile from the template's pool and fires `record` with it; a template that is not loaded is
// logged and nothing is thrown. The projectile applies the damage.
void ShootArrow(Troop& shooter, const TemplateKey& arrow, Troop& target, const AttackInfo& record, bool forceHit);
// The ordinary shot of every archer: its normal attack, forced to hit by the accuracy roll.
void ShootNormalArrow(Troop& shooter, const TemplateKey& arrow, Troop& target);
void ThrowSpear(Troop& shooter, const TemplateKey& spear, Troop& target, int maxTroopCanHit);
void ThrowAxe(Troop& shooter, const TemplateKey& axe, Troop& target, int maxTroopCanHit);
void ThrowBomb(Troop& shooter, const TemplateKey& bomb, Troop& target, const AttackInfo& record, float range,
               std::function<void(Vec3 at)> onExplosive);

// Every enemy within `range` of `at` takes its own record from `makeRecord`, in the opponent list's order (a copy:
// hits may change the list); those hit.
std::vector<Troop*> HitAround(Troop& attacker, Vec3 at, float range,
                              const std::function<AttackInfo(Troop& victim)>& makeRecord);

const SkillEffectsConfig& SkillEffects(const Troop& troop);

} // namespace KindAttacks

} // namespace ostrabay
