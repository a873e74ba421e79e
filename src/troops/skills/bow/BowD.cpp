/*
 * Fires one arrow at the middle of the cast and does the area work when it lands. The listener on
 * the arrow gathers the troops around the one struck, passes the same attack on to the neighbours,
 * and burns the whole group. The passive keeps a stack of critical chance that grows with kills
 * and is driven by the skill's update, and it also answers with a damage bonus against weakened
 * victims.
 */
#include "troops/skills/bow/BowD.h"

#include "battle/projectiles/Arrow.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"

#include <cmath>
#include <memory>

namespace ostrabay {

REGISTER_COMPONENT(ActiveSkillBowD);
REGISTER_COMPONENT(PassiveSkillBowD);

namespace {

// Greatest height difference, up or down, that the burst bridges: troops well above or below the
// one struck are spared.
constexpr float BurstYRange = 0.5f;

[[maybe_unused]] const bool registeredKeys = SkillKeysRead::Register({
    {CommanderID::BowD, {}, SkillType::Active, 0, SkillKey::attack_scale},
    {CommanderID::BowD, {}, SkillType::Active, 0, SkillKey::number_cell},
    {CommanderID::BowD, {}, SkillType::Active, 0, SkillKey::burn_duration},
    {CommanderID::BowD, {}, SkillType::Passive, 1, SkillKey::crit_rate_bonus},
    {CommanderID::BowD, {}, SkillType::Passive, 1, SkillKey::crit_bonus_max},
    {CommanderID::BowD, {}, SkillType::Passive, 1, SkillKey::duration},
    {CommanderID::BowD, {}, SkillType::Passive, 2, SkillKey::attack_scale},
    {CommanderID::BowD, {}, SkillType::Passive, 2, SkillKey::health_bellow},
});

// The living enemies of the shooter's side around the troop hit, itself first, found through the hit troop's own
// side: the burst may come after the shooter is gone.
std::vector<Troop*> BurstArea(Troop& hitTroop, float xzRange) {
    // The struck troop goes in untested, so the area is never empty. With a range of 3 and the
    // centre at the origin, a troop at (2, 0.4, 2) is 2.83 away on the ground and 0.4 in height,
    // so it is in; at a height of 0.6 it is out.
    std::vector<Troop*> area{&hitTroop};
    const Vec3 centre = hitTroop.Position();
    for (Troop* troop : hitTroop.Side().Troops()) {
        if (!troop || troop == &hitTroop || !troop->IsDamageable())
            continue;
        const Vec3 at = troop->Position();
        if (glm::distance(Vec2(at.x, at.z), Vec2(centre.x, centre.z)) <= xzRange &&
            std::abs(at.y - centre.y) <= BurstYRange)
            area.push_back(troop);
    }
    return area;
}

} // namespace

void ActiveSkillBowD::OnSetup() {
    Preload(_fireworkTemplate);
    Preload(_hitVFX);
}

void ActiveSkillBowD::OnAnimMid() {
    Troop& self = troop();
    Troop* target = GetCurrentOrNearestTarget();
    // The limit here is the sight range, not the attack range that BowA and BowC use for their
    // shots.
    if (!target || !(glm::distance(target->Position(), self.Position()) < self.RealtimeStat().rangeSight()))
        return;
    auto* arrow = PoolHelper::GetPoolableObject<Arrow>(_fireworkTemplate);
    if (!arrow)
        return;
    const auto attack = std::make_shared<const AttackInfo>(AttackHelper::CreateSkillAttack(
        self, self.StatV2().Used(StatID::Attack) * GetStat(SkillKey::attack_scale), std::nullopt, false));
    // The true stands where BowA and BowC pass an accuracy roll. The arrow gets an empty effect,
    // as the burst plays its own on each troop.
    arrow->SetupAndFire(attack, self, *target, attack->ArrowSpeed(), true, {});
    // The arrow may land after the shooter is gone: the burst keeps what it needs.
    arrow->ListenOnHitTroop(
        [attack, range = GetXZRange(), burn = GetStat(SkillKey::burn_duration), hitVFX = _hitVFX](BattleUnit& unit) {
            auto* hitTroop = dynamic_cast<Troop*>(&unit);
            if (!hitTroop)
                return;
            // The area is a list of its own, so a change to the side's list while the damage is
            // dealt does not disturb the walk below.
            const std::vector<Troop*> area = BurstArea(*hitTroop, range);
            Log::Info("BowD DoFirework hittedTroop {0} xzRange {1} targets {2}", hitTroop->node().name(), range,
                      area.size());
            for (Troop* enemy : area) {
                Log::Info("BowD DoFirework target {0}", enemy->node().name());
                // The arrow has already dealt its hit to the troop it struck.
                if (enemy != hitTroop)
                    enemy->TakeDamageFrom(*attack);
                enemy->Intrinsic().AddBurn(burn);
                PlayVFXAtTroop(hitVFX, *enemy);
            }
        });
}

void PassiveSkillBowD::OnSetup() {
    // While the first tier is locked the stack is still set up, with zeros, because OnUpdate runs
    // it whatever the tier. perStack is read first since the cap, a number of stacks, is worked
    // out from it.
    const float perStack = CanCastSkill(1) ? GetStat(1, SkillKey::crit_rate_bonus) : 0;
    const int cap = CanCastSkill(1) ? StackingBuff::CapOf(GetStat(1, SkillKey::crit_bonus_max), perStack) : 0;
    _buffs.Setup(troop().StatV2(), StatID::CritRate, perStack, cap,
                 CanCastSkill(1) ? GetStat(1, SkillKey::duration) : 0);
}

void PassiveSkillBowD::OnKillEnemyEvent(Troop* /*victim*/) {
    if (CanCastSkill(1))
        _buffs.Add();
}

float PassiveSkillBowD::GetBonusActiveDamagePercent(Troop& victim) {
    if (!CanCastSkill(2))
        return 0;
    // The limit itself counts: with health_bellow at 0.3, a victim at a HealthScale of 0.3 earns
    // the bonus and one at 0.31 does not.
    return victim.health().HealthScale() <= GetStat(2, SkillKey::health_bellow) ? GetStat(2, SkillKey::attack_scale)
                                                                                : 0;
}

} // namespace ostrabay
