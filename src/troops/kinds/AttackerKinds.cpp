/*
 * Gives the raider kinds their own attacks and skills, mostly by handing the target to shared
 * helpers for area strikes, arrows, spears, mines and bombs. OnSetupDone preloads the templates a
 * kind throws and resets what it remembers, and has to run before OnPerformAttack, because a
 * projectile that is not loaded is logged and the attack lost. Kinds that cast or guard do their
 * looking in OnTroopUpdate, on the ticks that allow heavier work. Macros write out the kinds that
 * differ only in name and a parameter or two. Blasts, second mines and bomb hits happen later, so
 * they hold references that are tested again on use.
 */
#include "troops/kinds/AttackerKinds.h"

#include "battle/effects/EffectHelper.h"
#include "battle/island/House.h"
#include "battle/physics/LayerHelper.h"
#include "battle/projectiles/Mine.h"
#include "battle/projectiles/StraightBomb.h"
#include "battle/projectiles/Torch.h"
#include "data/battle/TemplateHolder.h"
#include "data/config/GameConfig.h"
#include "data/ids/SkillKey.h"
#include "data/troops/SkillKeysRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Template.h"
#include "foundation/collections/RandomChoice.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/kinds/KindAttacks.h"
#include "troops/scan/ScanHelper.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopAnimator.h"

#include <limits>

namespace ostrabay {

// These kinds are registered with no method of their own in this source.
REGISTER_COMPONENT(AttackerB1_DualWielderA);
REGISTER_COMPONENT(AttackerS1_InfantryB);
REGISTER_COMPONENT(AttackerS1_MilitiaA);
REGISTER_COMPONENT(AttackerS1_MilitiaB);
REGISTER_COMPONENT(AttackerS2_InfantryA);
REGISTER_COMPONENT(AttackerS2_InfantryB);
REGISTER_COMPONENT(AttackerS2_InfantryC);
REGISTER_COMPONENT(AttackerS2_MilitiaA);
REGISTER_COMPONENT(AttackerS2_MilitiaB);
REGISTER_COMPONENT(AttackerS3_InfantryA);
REGISTER_COMPONENT(AttackerSD_InfantryA);
REGISTER_COMPONENT(AttackerSD_InfantryB);

using namespace KindAttacks;

namespace {

constexpr float ScanYRange = 0.5f;      // Metres of height a kind's own scans reach above and below.
constexpr float CastSkipChance = 0.25f; // A one-time caster lets this share of its looks pass.
constexpr float RayRise = 1;            // The caster's line of sight starts this far above its feet.
// Below this length the direction is left at zero instead of dividing by almost nothing.
constexpr float ShortestRay = 0.00001f;

// What the boss brute reads of its skill's rows.
[[maybe_unused]] const bool registeredKeys =
    SkillKeysRead::Register({{{}, AttackerID::B3_BruteA, SkillType::Active, 0, SkillKey::push_back_force}});

// Relies on the integer Range leaving out its upper bound: for three troops the index has to be 0,
// 1 or 2. An empty list gives null, which callers must test.
Troop* PickOne(const std::vector<Troop*>& troops) {
    return troops.empty() ? nullptr : troops[Random::Range(0, static_cast<int>(troops.size()))];
}

// With no query set the battle counts as running.
bool IsBattling() {
    const auto& battling = Shared<TroopWorld>().battling;
    return !battling || battling();
}

void PlaceMine(Attacker& thrower, const TemplateKey& key, const EffectUnitConfig& rangeVFX, const EffectUnitConfig& vfx,
               Troop& target) {
    // The mine comes from the pool by key, so the thrower must have preloaded that key in its
    // set-up.
    Mine* mine = PoolHelper::GetPoolableObject<Mine>(key);
    if (!mine) {
        Log::Error("{0} has no loaded mine {1}", thrower.node().name(), key.key);
        return;
    }
    // The damage is fixed at the throw: MineScale times the Attack the thrower has now. Later
    // changes to its stats do not reach this mine.
    const AttackInfo record = AttackHelper::CreateBuffedNormalAttack(
        thrower, AttackerS4_AmbusherA::MineScale * thrower.StatV2().Used(StatID::Attack),
        PushBack(AttackerS4_AmbusherA::MineForce), false);
    // The record is shared and const, so it can outlive this call. MineCells is multiplied by Cell
    // to turn a count of cells into a distance.
    mine->SetupAndFire(std::make_shared<const AttackInfo>(record), thrower, target, record.ArrowSpeed(), false,
                       AttackerS4_AmbusherA::MineCells * Cell, rangeVFX, vfx);
}

// Blows up where the brute died; it runs on after the brute is pooled, and its record was made before.
Task<> DelayedBlast(Ref<Attacker> brute, Vec3 at, AttackInfo record) {
    co_await Delay(AttackerS4_BruteA::ExplosionDelay);
    // The brute may be pooled by now, but its side stays; only a closed battle takes it away.
    const Attacker* self = brute.get();
    // The opposing side is looked up only after the wait, and a brute without a brain has no side
    // to ask.
    const TroopSide* opponents = self && self->HasBrain() ? self->Side().Opponent() : nullptr;
    if (!IsBattling() || !opponents)
        co_return;
    const float range = AttackerS4_BruteA::ExplosionCells * Cell;
    for (Troop* troop : opponents->Troops()) {
        if (!troop->IsDamageable())
            continue;
        // Distances are taken at the moment of the blast, so troops that walked away during the
        // delay are spared and those that walked in are hit.
        const float distance = glm::distance(troop->Position(), at);
        // Damage falls off evenly from the centre: with a range of 4, a troop at distance 1 takes
        // 0.75 of the record, one at 3 takes 0.25 and one at exactly 4 takes nothing.
        if (distance <= range)
            troop->TakeDamageFrom(record * (1 - distance / range));
    }
}

} // namespace

// Area brutes.
#define OSTRABAY_AREA_ATTACK(Name)                                                                                     \
    REGISTER_COMPONENT(Attacker##Name);                                                                                \
    void Attacker##Name::OnPerformAttack(Troop* target) {                                                              \
        if (target)                                                                                                    \
            DoNormalAttackWithAOE(*target);                                                                            \
    }
// For these kinds an attack is one area strike around the target; without a target nothing
// happens.
OSTRABAY_AREA_ATTACK(E1_BruteA)
OSTRABAY_AREA_ATTACK(E3_BruteA)
OSTRABAY_AREA_ATTACK(S1_BruteA)
OSTRABAY_AREA_ATTACK(S3_BruteA)
OSTRABAY_AREA_ATTACK(SD_BruteA)
OSTRABAY_AREA_ATTACK(BD_BruteA)
OSTRABAY_AREA_ATTACK(BD_BruteB)
OSTRABAY_AREA_ATTACK(BD_BruteC)
#undef OSTRABAY_AREA_ATTACK

// Archers.
#define OSTRABAY_ARROW_ATTACK(Name)                                                                                    \
    REGISTER_COMPONENT(Attacker##Name);                                                                                \
    void Attacker##Name::OnSetupDone() {                                                                               \
        Preload(_arrowTemplate);                                                                                       \
    }                                                                                                                  \
    void Attacker##Name::OnPerformAttack(Troop* target) {                                                              \
        if (target)                                                                                                    \
            ShootNormalArrow(*this, _arrowTemplate, *target);                                                          \
    }
OSTRABAY_ARROW_ATTACK(S1_ArcherA)
OSTRABAY_ARROW_ATTACK(S1_ArcherB)
OSTRABAY_ARROW_ATTACK(S2_ArcherB)
OSTRABAY_ARROW_ATTACK(S3_ArcherB)
OSTRABAY_ARROW_ATTACK(S3_ArcherC)
OSTRABAY_ARROW_ATTACK(SD_ArcherA)
OSTRABAY_ARROW_ATTACK(SD_ArcherB)
OSTRABAY_ARROW_ATTACK(SD_ArcherC)
OSTRABAY_ARROW_ATTACK(SD_ArcherD)
#undef OSTRABAY_ARROW_ATTACK

// Spear throwers.
#define OSTRABAY_SPEAR_ATTACK(Name, hits)                                                                              \
    REGISTER_COMPONENT(Attacker##Name);                                                                                \
    void Attacker##Name::OnSetupDone() {                                                                               \
        Preload(_spearTemplate);                                                                                       \
    }                                                                                                                  \
    void Attacker##Name::OnPerformAttack(Troop* target) {                                                              \
        if (target)                                                                                                    \
            ThrowSpear(*this, _spearTemplate, *target, hits);                                                          \
    }
OSTRABAY_SPEAR_ATTACK(B2_BruteArcherA, PiercingSpearHits)
OSTRABAY_SPEAR_ATTACK(E2_BruteArcherA, PiercingSpearHits)
OSTRABAY_SPEAR_ATTACK(S2_BruteArcherA, PiercingSpearHits)
OSTRABAY_SPEAR_ATTACK(SD_BruteArcherA, PiercingSpearHits)
OSTRABAY_SPEAR_ATTACK(S2_ArcherA, 1)
#undef OSTRABAY_SPEAR_ATTACK

REGISTER_COMPONENT(AttackerS3_BruteArcherA);

// This spear is read from the shared config and not from a field of the kind. The throw below asks
// for the same entry, so the two must change together.
void AttackerS3_BruteArcherA::OnSetupDone() {
    Preload(Config().Templates().S1BruteArcherSpearTemplate());
}

void AttackerS3_BruteArcherA::OnPerformAttack(Troop* target) {
    if (target)
        ThrowSpear(*this, Config().Templates().S1BruteArcherSpearTemplate(), *target, PiercingSpearHits);
}

REGISTER_COMPONENT(AttackerS3_ArcherA);

void AttackerS3_ArcherA::OnSetupDone() {
    Preload(_axeTemplate);
}

void AttackerS3_ArcherA::OnPerformAttack(Troop* target) {
    if (target)
        ThrowAxe(*this, _axeTemplate, *target, 1);
}

// One-time casters.
#define OSTRABAY_ONCE_CAST(Name)                                                                                       \
    REGISTER_COMPONENT(Attacker##Name);                                                                                \
    void Attacker##Name::OnSetupDone() {                                                                               \
        _skillCasted = false;                                                                                          \
        _ray.reset();                                                                                                  \
    }                                                                                                                  \
    void Attacker##Name::OnTroopUpdate(bool frequencyAllow) {                                                          \
        if (frequencyAllow && !_skillCasted && !IsOnBoat())                                                            \
            _skillCasted = TryCastOnce(*this, _ray);                                                                   \
    }

namespace {

// One look for a target in sight with a clear line to it; true when the cast began.
bool TryCastOnce(Attacker& caster, std::optional<Ray>& ray) {
    const float sight = caster.RealtimeStat().rangeSight();
    // The enemy is drawn at random among those in sight, not the nearest, so casters standing
    // together tend to spread their targets.
    Troop* enemy = PickOne(ScanHelper::ScanEnemyInRange(caster, sight, ScanYRange));
    // A roll of 0.1 ends this look and 0.6 goes on. The caller's flag stays false either way until
    // a cast begins, so a lost look is only a delay.
    if (!enemy || Random::Value() < CastSkipChance)
        return false;
    const Vec3 toEnemy = enemy->Position() - caster.Position();
    const float length = glm::length(toEnemy);
    // The direction runs from feet to feet while the start is raised, so the ray is parallel to
    // the ground line and one metre above it. It is written into the caster's own field and stays
    // there after a failed look.
    ray = Ray{caster.Position() + Math::Up * RayRise, length < ShortestRay ? Vec3(0) : toEnemy / length};
    // Only the map layer can block the line; other troops in the way do not.
    if (Physics::Raycast(*ray, sight, LayerHelper::mapMask))
        return false;
    // A refused cast returns false too, and the caster looks again on a later tick.
    return caster.StartCastCustomSkill(*enemy);
}

} // namespace

// Set-up clears the flag and the ray, so a raider that is set up again gets its one cast back.
// Until the cast begins it looks on each tick that allows heavy work, but not while on the boat.
OSTRABAY_ONCE_CAST(S1_InfantryA)
OSTRABAY_ONCE_CAST(S3_InfantryB)
OSTRABAY_ONCE_CAST(S3_HuscarlA)
#undef OSTRABAY_ONCE_CAST

REGISTER_COMPONENT(AttackerS1_DualWielderA);

void AttackerS1_DualWielderA::OnSetupDone() {
    // The largest float keeps the skill shut until OnRunDepartSuccessed sets a real time.
    _nextTimeCastSkill = std::numeric_limits<float>::max();
}

void AttackerS1_DualWielderA::OnRunDepartSuccessed() {
    // The random wait of up to half a second keeps raiders that arrive together from casting in
    // the same moment.
    _nextTimeCastSkill = Time::stageTime() + Random::Range(0.f, 0.5f);
}

// Works by a single deadline: a cast that began moves it by CAST_SKILL_PERIOD, while a wrong
// state, no enemy in range or a refused cast moves it by CAST_SKILL_RETRY. The retry also limits
// how often the scan runs.
void AttackerS1_DualWielderA::OnTroopUpdate(bool frequencyAllow) {
    if (!frequencyAllow || Time::stageTime() <= _nextTimeCastSkill)
        return;
    if (brain().InState({EState::Run, EState::Attack}))
        if (Troop* enemy = PickOne(ScanHelper::ScanEnemyInRange(*this, CastRange, ScanYRange));
            enemy && StartCastCustomSkill(*enemy)) {
            _nextTimeCastSkill = Time::stageTime() + CAST_SKILL_PERIOD;
            return;
        }
    _nextTimeCastSkill = Time::stageTime() + CAST_SKILL_RETRY;
}

REGISTER_COMPONENT(AttackerB3_BruteA);

void AttackerB3_BruteA::OnPerformAttack(Troop* target) {
    if (!target)
        return;
    DoNormalAttackWithAOE(*target);
    if (!IsActiveSkillBuffing()) {
        DoNormalAttackWithAOE(*target);
        return;
    }
    // Reached only while the active skill is buffing, which is when its push force applies.
    const float attack = StatV2().Used(StatID::Attack);
    const float force = ActiveSkill()->GetStat(SkillKey::push_back_force);
    // The maker ignores which troop it is handed, so attack and push force do not vary with the
    // victim. Both are read once before the strike.
    HitAround(*this, target->Position(), Stat().AttackNormalAoeRange(),
              [&](Troop&) { return AttackHelper::CreateBuffedNormalAttack(*this, attack, PushBack(force), false); });
    EffectHelper::PlayVFXAtTroop(Stat().AttackNormalAoeVFX(), target);
}

REGISTER_COMPONENT(AttackerS4_BruteA);

void AttackerS4_BruteA::OnSetupDone() {
    if (TroopAnimator* animator = Animator()) {
        // Removing the old handler first keeps a brute that is set up twice from holding two,
        // which would set off two blasts at one death.
        animator->events.dieEnd.RemoveAll(this);
        animator->events.dieEnd.Add(this, [this] { OnDieAnimEnd(); });
    }
}

void AttackerS4_BruteA::OnPerformAttack(Troop* target) {
    if (target)
        DoNormalAttackWithAOE(*target);
}

// Called when the death animation ends. The effect plays at once, and the damage follows in
// DelayedBlast after ExplosionDelay.
void AttackerS4_BruteA::OnDieAnimEnd() {
    if (Position().y < Side().SeaLevel())
        return; // Drowned: the powder is wet.
    // Place and record are taken now and passed by value, because the brute may already be pooled
    // when the damage is dealt.
    const Vec3 at = Position();
    EffectHelper::PlayVFX(_explosiveVFX, at);
    const AttackInfo record =
        AttackHelper::CreateObjectAttack(at, ExplosionScale * StatV2().Used(StatID::Attack), PushBack(ExplosionForce));
    // The task is started and not waited for. It gets a Ref, not a plain pointer, so that it can
    // find out whether the brute is still there.
    DelayedBlast(Ref<Attacker>(this), at, record);
}

REGISTER_COMPONENT(AttackerS4_CyclopMeleeA);

void AttackerS4_CyclopMeleeA::OnPerformAttack(Troop* target) {
    if (target)
        DoNormalAttackWithAOE(*target);
}

// Hits the house directly at a random burnable point, with no projectile. A request with a key
// other than its own is ignored.
void AttackerS4_CyclopMeleeA::RequestAttack(Key key, House& targetHouse) {
    if (key == SelfKey())
        targetHouse.OnAttacked(*this, targetHouse.GetRandomBurnablePoint());
}

REGISTER_COMPONENT(AttackerS4_CyclopRangeA);

void AttackerS4_CyclopRangeA::OnSetupDone() {
    Preload(_torchTemplate);
}

void AttackerS4_CyclopRangeA::OnPerformAttack(Troop* target) {
    if (target)
        DoNormalAttackWithAOE(*target);
}

// Answers the same request with a thrown torch. The key is tested before the pool is asked, so a
// foreign request does not take a torch out of it.
void AttackerS4_CyclopRangeA::RequestAttack(Key key, House& targetHouse) {
    if (key != SelfKey())
        return;
    if (Torch* torch = PoolHelper::GetPoolableObject<Torch>(_torchTemplate))
        torch->SetupAndFire(*this, targetHouse);
    else
        Log::Error("{0} has no loaded torch {1}", node().name(), _torchTemplate.key);
}

REGISTER_COMPONENT(AttackerS4_CyclopGuardianA);

void AttackerS4_CyclopGuardianA::OnSetupDone() {
    // Forgets the cyclop of an earlier set-up. Sight is copied here, so later changes to the stat
    // do not alter how far this guardian scans.
    _currentCyclopProtect = nullptr;
    _sight = RealtimeStat().rangeSight();
    _protectRange = ProtectRange;
}

void AttackerS4_CyclopGuardianA::OnRunDepartSuccessed() {
    // Passing true scans at once instead of waiting for the next allowed tick; the checks in
    // OnTroopUpdate still apply.
    OnTroopUpdate(true);
}

void AttackerS4_CyclopGuardianA::OnTroopUpdate(bool frequencyAllow) {
    // A guardian already running to a cyclop is left alone, since a new scan could send it off
    // again halfway.
    if (!frequencyAllow || IsOnBoat() || !brain().InState({EState::Idle, EState::Run, EState::Attack}) ||
        brain().InState(EState::Run, AttackerBrain::RunProtect))
        return;
    // The present cyclop is kept while it lives and stands within the protect range, so a nearer
    // one does not draw the guardian away. If it dies, is gone or moves too far, a scan follows.
    if (Attacker* cyclop = _currentCyclopProtect.get();
        cyclop && cyclop->IsAlive() && glm::distance(cyclop->Position(), Position()) <= _protectRange)
        return;
    ScanForCyclop();
}

void AttackerS4_CyclopGuardianA::ScanForCyclop() {
    Log::Info("{0} ScanForCyclop", node().name());
    Attacker* nearest = nullptr;
    // Starting from the sight range makes one comparison serve as both limit and search: with a
    // sight of 8 and cyclops at 9, 6 and 5, the one at 5 is chosen. One at exactly 8 is not seen.
    float best = _sight;
    for (Troop* troop : Side().Troops()) {
        auto* cyclop = dynamic_cast<Attacker*>(troop);
        // A cyclop whose HunterCount is zero needs no guard here and is passed over, as are the
        // dead and the guardian itself.
        if (!cyclop || cyclop == this || !cyclop->IsAlive() || !cyclop->classify().IsCyclop() ||
            cyclop->HunterCount() <= 0)
            continue;
        const float distance = glm::distance(cyclop->Position(), Position());
        if (distance < best) {
            nearest = cyclop;
            best = distance;
        }
    }
    // The old cyclop stays noted when none is found. As it has already failed the test in
    // OnTroopUpdate, the next allowed tick scans again.
    if (!nearest)
        return;
    _currentCyclopProtect = nearest;
    if (auto* raiderBrain = dynamic_cast<AttackerBrain*>(&brain()))
        raiderBrain->RunToProtectCyclop(*nearest);
}

REGISTER_COMPONENT(AttackerS4_AmbusherA);

void AttackerS4_AmbusherA::OnSetupDone() {
    Preload(_mineTemplate);
}

void AttackerS4_AmbusherA::OnPerformAttack(Troop* target) {
    if (target)
        PlaceMine(*this, _mineTemplate, _explosiveRangeVFX, _explosiveVFX, *target);
}

REGISTER_COMPONENT(AttackerS4_AmbusherB);

void AttackerS4_AmbusherB::OnSetupDone() {
    // A routine left over from before this set-up would otherwise still place its second mine.
    _iePerformAttack.Stop();
    Preload(_mineTemplate);
}

void AttackerS4_AmbusherB::OnPerformAttack(Troop* target) {
    // A new attack cancels the second mine still pending from the last one, even when it comes
    // without a target.
    _iePerformAttack.Stop();
    if (target)
        _iePerformAttack = PerformAttack(Ref<Troop>(target));
}

Routine AttackerS4_AmbusherB::PerformAttack(Ref<Troop> target) {
    if (Troop* first = target.get())
        PlaceMine(*this, _mineTemplate, _explosiveRangeVFX, _explosiveVFX, *first);
    // The target may die or be pooled during the wait, which is why the routine holds a Ref and
    // fetches it anew. The second mine also demands that it can still be damaged; if not, it is
    // left out.
    co_await Delay(SecondMineDelay);
    if (Troop* second = target.get(); second && second->IsDamageable())
        PlaceMine(*this, _mineTemplate, _explosiveRangeVFX, _explosiveVFX, *second);
}

namespace {

// An Attack of 100 gives a bomb of 110.
constexpr float BombScale = 1.1f; // Of the bomber's Attack.
constexpr float BombCells = 7;
constexpr float BombAfflictionDuration = 3; // Seconds of burning or poison, or of the stun.

// The three take two roads: the stun travels inside the attack record, while burn and poison are
// added to each victim once the bomb has hit.
enum class BombAffliction { Burn, Poison, Stun };

void ThrowStraightBomb(Attacker& thrower, const TemplateKey& key, const EffectUnitConfig& explosiveVFX,
                       const EffectUnitConfig& hitVFX, Troop& target, BombAffliction affliction) {
    StraightBomb* bomb = PoolHelper::GetPoolableObject<StraightBomb>(key);
    if (!bomb) {
        Log::Error("{0} has no loaded bomb {1}", thrower.node().name(), key.key);
        return;
    }
    // Stays empty for burn and poison, so their record carries no effect and the callback below
    // does the work.
    std::optional<AttackEffectUnit> effect;
    if (affliction == BombAffliction::Stun)
        effect = PushBackStun(0, BombAfflictionDuration);
    const AttackInfo record = AttackHelper::CreateBuffedNormalAttack(
        thrower, BombScale * thrower.StatV2().Used(StatID::Attack), effect, false);
    bomb->SetupAndFire(
        std::make_shared<const AttackInfo>(record), thrower, target, record.ArrowSpeed(), BombCells * Cell, {},
        [bomb = Ref<StraightBomb>(bomb), explosiveVFX, hitVFX, affliction](const std::vector<BattleUnit*>& victims) {
            if (StraightBomb* self = bomb.get())
                EffectHelper::PlayVFX(explosiveVFX, self->Position());
            for (BattleUnit* victim : victims) {
                // The hit effect plays for every victim, before the tests that drop those that are
                // not troops or are already dead.
                EffectHelper::PlayVFXAtTroop(hitVFX, victim);
                auto* troop = dynamic_cast<Troop*>(victim);
                if (!troop || troop->IsDead())
                    continue;
                // A stun matches neither branch, as it came with the attack itself.
                if (affliction == BombAffliction::Burn)
                    troop->Intrinsic().AddBurn(BombAfflictionDuration);
                else if (affliction == BombAffliction::Poison)
                    troop->Intrinsic().AddPoision(BombAfflictionDuration);
            }
        });
}

} // namespace

// Each use makes a kind that preloads its bomb at set-up and throws it at the target. The kinds
// differ only in the affliction passed on and in their own template and effect fields.
#define OSTRABAY_BOMB_ATTACK(Name, affliction)                                                                         \
    REGISTER_COMPONENT(Attacker##Name);                                                                                \
    void Attacker##Name::OnSetupDone() {                                                                               \
        Preload(_straightBomb);                                                                                        \
    }                                                                                                                  \
    void Attacker##Name::OnPerformAttack(Troop* target) {                                                              \
        if (target)                                                                                                    \
            ThrowStraightBomb(*this, _straightBomb, _explosiveVFX, _hitVFX, *target, affliction);                      \
    }
OSTRABAY_BOMB_ATTACK(S4_AmbusherC, BombAffliction::Burn)
OSTRABAY_BOMB_ATTACK(S4_AmbusherD, BombAffliction::Poison)
OSTRABAY_BOMB_ATTACK(S4_AmbusherE, BombAffliction::Stun)
#undef OSTRABAY_BOMB_ATTACK

} // namespace ostrabay
