/*
 * Runs the leap from the start of the cast to the blow at its end, with no animation event in
 * between. The numbers are read once into a Strike, which travels by value through the jump's
 * callback to Land. Land is the one place here that deals the blow and ends the cast, whether the
 * raider has leapt or strikes from where it stands.
 */
#include "troops/skills/raiders/RaiderJumpSkills.h"

#include "data/battle/EffectsConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Random.h"
#include "engine/scene/Template.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillB1_DualWielderA);
REGISTER_COMPONENT(ActiveSkillS1_DualWielderA);

namespace {

constexpr float LandingSearchDistance = 100; // Metres.
constexpr float JumpSeconds = 0.5f;
constexpr float JumpMinHeight = 3; // Metres.
constexpr float JumpMaxHeight = 5;
constexpr float StrikeHeightTolerance = 0.5f;

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {{}, AttackerID::B1_DualWielderA, SkillType::Active, 0, SkillKey::scan_range},
    {{}, AttackerID::B1_DualWielderA, SkillType::Active, 0, SkillKey::number_cell},
    {{}, AttackerID::B1_DualWielderA, SkillType::Active, 0, SkillKey::stun_duration},
    {{}, AttackerID::B1_DualWielderA, SkillType::Active, 0, SkillKey::attack_scale},
    {{}, AttackerID::B1_DualWielderA, SkillType::Active, 0, SkillKey::push_back_force},
});

} // namespace

void JumpStrikeSkill::OnSetup() {
    Preload(HitVFX());
    Preload(ExplosiveVFX());
}

void JumpStrikeSkill::OnStartCast() {
    const Strike strike = ReadStrike();
    Troop& self = troop();
    Troop* target = ScanHelper::ScanHighestAttackEnemyInRange(self, strike.scanRange);
    if (!target)
        target = GetCurrentOrNearestTarget();
    // Nobody to leap at, or a raider that cannot leap from where it stands: only the leap is skipped, and the
    // strike lands where it stands.
    if (!target || self.moveMethod() != MoveMethod::Manual) {
        Land(strike);
        return;
    }
    // The target may stand where the raider cannot walk, so the leap aims at the nearest walkable
    // point within the search distance.
    const Vec3 landing = NavMeshUtil::GetNearestWalkable(target->Position(), LandingSearchDistance);
    self.RequestRotationTo(NovikExtensions::NVGround(landing - self.Position()), _troopKey);
    // By the time the callback runs, the cast may have stopped or the troop may carry another key;
    // either one cancels the strike. The key is copied at take-off so that there is an old value
    // to compare with.
    self.RequestJumpTo(_troopKey, landing, Random::Range(JumpMinHeight, JumpMaxHeight), JumpSeconds,
                       Callback<>(this, [this, strike, key = _troopKey] {
                           if (IsCasting() && troop().SelfKey() == key)
                               Land(strike);
                       }));
}

// The strike takes whoever stands around the landing point now, not where they stood at the leap.
void JumpStrikeSkill::Land(Strike strike) {
    Troop& self = troop();
    const AttackEffectUnit knock(AttackEffectType::PushBackStun, strike.pushBackForce, strike.stunDuration, 0);
    // The scan is made around the raider itself, so after a leap Land must wait until the jump has
    // moved it.
    for (Troop* victim : ScanHelper::ScanEnemyInRange(self, strike.area, StrikeHeightTolerance)) {
        if (!victim->IsDamageable())
            continue;
        SkillHit(*victim, strike.attackScale, knock);
        PlayVFXAtTroop(HitVFX(), *victim);
    }
    PlayVFXAtTroop(ExplosiveVFX(), self);
    StopCastSkill();
}

JumpStrikeSkill::Strike ActiveSkillB1_DualWielderA::ReadStrike() const {
    // The order follows the fields of Strike, with the stun before the scale; all five are floats,
    // so a swap would compile unnoticed.
    return {GetStat(SkillKey::scan_range), GetXZRange(), GetStat(SkillKey::stun_duration),
            GetStat(SkillKey::attack_scale), GetStat(SkillKey::push_back_force)};
}

const EffectUnitConfig& ActiveSkillB1_DualWielderA::HitVFX() const {
    return SkillVFXs().B1_DualWielderAHit();
}

const EffectUnitConfig& ActiveSkillB1_DualWielderA::ExplosiveVFX() const {
    return SkillVFXs().B1_DualWielderAExplosive();
}

} // namespace ostrabay
