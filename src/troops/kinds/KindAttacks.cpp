/*
 * Builds knock effects, rolls accuracy and delivers a troop's hits, by projectile or directly
 * around a point. The shoot and throw functions follow one path: take a projectile by its template
 * key, wrap the hit record in a shared read-only copy and hand both to SetupAndFire. HitAround
 * needs no projectile and damages at once the enemies that ScanHelper finds. Nothing is remembered
 * here between calls, but a template has to be loaded before a shot can use it, which Preload
 * starts.
 */
#include "troops/kinds/KindAttacks.h"

#include "battle/projectiles/Arrow.h"
#include "battle/projectiles/Axe.h"
#include "battle/projectiles/Bomb.h"
#include "battle/projectiles/Spear.h"
#include "data/battle/EffectsConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/Troop.h"

#include <memory>

namespace ostrabay::KindAttacks {

namespace {

constexpr float YRange = 0.5f; // Height a blast reaches above and below its centre, in metres.
constexpr float NoStun = 0;

// Returns null, after logging the shooter's name and the key, when the pool has nothing to give,
// so callers must test the result before firing.
template <class P>
P* Take(const TemplateKey& key, const Troop& shooter) {
    P* projectile = PoolHelper::GetPoolableObject<P>(key);
    if (!projectile)
        Log::Error("{0} has no loaded projectile {1}", shooter.node().name(), key.key);
    return projectile;
}

} // namespace

// The fly angle is read from a default-constructed unit, so these knocks follow that type's
// default if it changes.
AttackEffectUnit PushBack(float force) {
    return AttackEffectUnit(AttackEffectType::PushBack, force, NoStun, AttackEffectUnit().flyAlpha());
}

AttackEffectUnit PushBackStun(float force, float stunDuration) {
    return AttackEffectUnit(AttackEffectType::PushBackStun, force, stunDuration, AttackEffectUnit().flyAlpha());
}

// With an Accuracy of 0.8, a roll of 0.79 passes and a roll of 0.8 does not, because the
// comparison is strict.
bool AccuracyRoll(const Troop& shooter) {
    return Random::Value() < shooter.StatV2()[StatID::Accuracy];
}

void Preload(const TemplateKey& key) {
    PoolHelper::Preload(key);
}

void ShootArrow(Troop& shooter, const TemplateKey& arrow, Troop& target, const AttackInfo& record, bool forceHit) {
    if (Arrow* shot = Take<Arrow>(arrow, shooter))
        shot->SetupAndFire(std::make_shared<const AttackInfo>(record), shooter, target, record.ArrowSpeed(), forceHit,
                           {});
}

// One roll is made per shot and travels as forceHit; when it fails, the arrow is still fired with
// the same record.
void ShootNormalArrow(Troop& shooter, const TemplateKey& arrow, Troop& target) {
    ShootArrow(shooter, arrow, target, AttackHelper::CreateNormalAttack(shooter, target), AccuracyRoll(shooter));
}

void ThrowSpear(Troop& shooter, const TemplateKey& spear, Troop& target, int maxTroopCanHit) {
    const AttackInfo record = AttackHelper::CreateNormalAttack(shooter, target);
    if (Spear* thrown = Take<Spear>(spear, shooter))
        thrown->SetupAndFire(std::make_shared<const AttackInfo>(record), shooter, target, record.ArrowSpeed(),
                             maxTroopCanHit, {});
}

void ThrowAxe(Troop& shooter, const TemplateKey& axe, Troop& target, int maxTroopCanHit) {
    const AttackInfo record = AttackHelper::CreateNormalAttack(shooter, target);
    if (Axe* thrown = Take<Axe>(axe, shooter))
        thrown->SetupAndFire(std::make_shared<const AttackInfo>(record), shooter, target, record.ArrowSpeed(),
                             maxTroopCanHit);
}

void ThrowBomb(Troop& shooter, const TemplateKey& bomb, Troop& target, const AttackInfo& record, float range,
               std::function<void(Vec3 at)> onExplosive) {
    Bomb* thrown = Take<Bomb>(bomb, shooter);
    if (!thrown)
        return;
    thrown->SetupAndFire(std::make_shared<const AttackInfo>(record), shooter, target, record.ArrowSpeed(),
                         AccuracyRoll(shooter), range, {});
    // The listener keeps a Ref and resolves it when the bomb explodes, so a bomb that is gone by
    // then causes no call. An empty callback registers nothing.
    if (onExplosive)
        thrown->ListenOnExplosive([thrown = Ref<Bomb>(thrown), onExplosive = std::move(onExplosive)] {
            if (Bomb* self = thrown.get())
                onExplosive(self->Position());
        });
}

std::vector<Troop*> HitAround(Troop& attacker, Vec3 at, float range,
                              const std::function<AttackInfo(Troop& victim)>& makeRecord) {
    std::vector<Troop*> hit;
    for (Troop* victim : ScanHelper::ScanEnemyInRange(attacker, at, range, YRange)) {
        // An earlier victim's counter or death may have changed this one.
        if (!victim->IsDamageable())
            continue;
        // Each record is made just before its hit, so makeRecord sees what the earlier hits have
        // changed.
        victim->TakeDamageFrom(makeRecord(*victim));
        hit.push_back(victim);
    }
    return hit;
}

const SkillEffectsConfig& SkillEffects(const Troop& troop) {
    return troop.Config().Effects().Skills();
}

} // namespace ostrabay::KindAttacks
