/*
 * Runs one troop's life, from Setup through movement, attacks, hits and skills to death and the
 * pool. Setup rebuilds the state and makes a new `_selfKey`; requests that carry another key are
 * ignored. One of agent, rigidbody and tween moves the node at a time, as `_moveMethod` says. A
 * hit goes through TakeDamageFrom and OnAttacked, may push the body, and ends in
 * OnTakeDamageAndEffectDone or OnRigidbodyStop, which decide whether OnStartDie runs. OnUpdate
 * drives the handlers, brain, effects and stats.
 */
#include "troops/troop/Troop.h"

#include "battle/effects/EffectHelper.h"
#include "data/audio/AudioConfig.h"
#include "data/battle/CommonConfig.h"
#include "data/battle/EffectsConfig.h"
#include "data/config/GameConfig.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/geometry/GeoUtil.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "foundation/pools/PoolHelper.h"
#include "home/quests/AllQuestController.h"
#include "state/shortcut/Shortcut.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/Brain.h"
#include "troops/skills/SkillCaster.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"
#include "troops/stats/StatQueries.h"
#include "troops/troop/ClassPassiveBonuses.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopAnimator.h"

#include <algorithm>
#include <limits>

namespace ostrabay {

namespace {

constexpr float DisappearDelay = 1;           // Seconds of game time between the death animation's end and the pool.
constexpr float HittableHeight = 2;           // Metres above the feet.
constexpr float DefenseWeight = 5;            // How much each point of Defense counts against a hit.
constexpr float WalkableSearchDistance = 100; // Metres.
constexpr float WalkableLandingDistance = 0.5f;

constexpr float ComboDelay = 0.25f;       // Seconds of game time before a sword strikes again.
constexpr int ReadyFightSubState = 1;     // Of Idle: a shield-bearer stands with its shield up.
constexpr float ShieldFacingDegrees = 60; // A shot from within this angle of the front meets the shield.

// Numbers the troops' node names; each run of the game counts from the start.
struct TroopNumbers {
    int last = 0;
};

// Cuts "(Clone)" with what follows it, then a trailing dash and digits, so that a reused node's
// name does not grow: "Archer(Clone)" becomes "Archer-7", and in its next life "Archer-12" rather
// than "Archer-7-12". A name such as "Guard-" keeps its dash.
std::string BaseName(std::string name) {
    if (const auto clone = name.find("(Clone)"); clone != std::string::npos)
        name.erase(clone);
    if (const auto suffix = name.rfind('-'); suffix != std::string::npos && suffix + 1 < name.size() &&
                                             std::all_of(name.begin() + suffix + 1, name.end(), ::isdigit))
        name.erase(suffix);
    return name;
}

} // namespace

Troop::Troop() = default;

TroopAnimator* Troop::Animator() const {
    return _animator.get();
}
Node* Troop::Chest() const {
    return _chest.get();
}

void Troop::FindBones() {
    _bones.clear();
    _chest = nullptr;
    const Node* stature = node().Find("stature");
    // Later a divisor in the hand positions, so a missing node or a scale of 0 or less counts as
    // 1.
    _stature = stature && stature->localScale().y > 0 ? stature->localScale().y : 1;
    if (TroopAnimator* animator = Animator()) {
        for (const Rig::Bone& bone : Rig::bones())
            _bones.emplace_back(animator->GetBone(bone.name));
        _chest = animator->GetBone("Chest");
    }
    if (!_chest)
        Log::Error("Not found chest on {0}", node().name());
}
Troop::~Troop() = default;

NavMeshAgent* Troop::navMeshAgent() const {
    return _navMeshAgent.get();
}
Rigidbody* Troop::rigidbody() const {
    return _rigidbody.get();
}

void Troop::OnCreate() {
    if (NavMeshAgent* agent = navMeshAgent(); agent && agent->enabled())
        Log::Error("_navMeshAgent enabled");
}

// Order matters: key, stats and brain come first because the later steps use them; the move method
// is set before the brain starts; the team hears of the troop once these are ready; and
// OnSetupDone comes last, when the skills exist.
void Troop::Setup(TroopTeam& team, const TroopStatConfig& runtimeStat, TroopStat& runtimeStatV2,
                  const TroopAnimConfig& animConfig, std::unique_ptr<Brain> brain) {
    node().SetName(Format("{0}-{1}", BaseName(node().name()), ++Shared<TroopNumbers>().last));

    // Every life starts clean: a new key, so that nothing of the last life can make requests, and no listener.
    _selfKey = Key::New();
    _team = &team;
    _stat = runtimeStat;
    // The troop's own copy, so its buffs stay off the team's stats while a recalculation of those
    // still reaches it.
    _statV2 = TroopStat::CloneOf(runtimeStatV2);
    _brain = std::move(brain);
    _hunters.clear();
    _lastAttackReceived.reset();
    _isDying = false;
    _vfxLastHitPlayedOnce = false;
    _animGroup = AnimGroup::None;
    _manualMoveTween.Kill();

    _event.Setup(*this, _selfKey);
    _realtimeStat.Setup(*this);
    if (NavMeshAgent* agent = navMeshAgent())
        _agentHandler.Setup(*this, *agent, _selfKey);
    if (Rigidbody* body = rigidbody()) {
        _rigidbodyHandler.Setup(*this, *body, _selfKey, Side().SeaLevel());
        _rigidbodyHandler.onWaterSplash.Add(
            this, [this](Vec3 surface) { EffectHelper::PlayVFX(Config().Effects().WaterSplashLarge(), surface); });
    }
    _health.Setup(*this, _selfKey);
    if (TroopAnimator* animator = Animator())
        animator->Setup(*this, animConfig);

    // None differs from Manual, so the request below is carried out instead of returning early,
    // and agent and body are switched off.
    _moveMethod = MoveMethod::None;
    _visual.Setup(*this, _weaponTrail.get());
    // Needs `_statV2`: burn and poison fix their damage from its Health here.
    _intrinsic.Setup(*this);
    SetupSkills();
    RequestChangeMoveMethod(_selfKey, MoveMethod::Manual);
    _brain->Setup(*this, _selfKey);

    _frequencyAgent.StartListen();
    team.OnTroopBorn(*this);
    if (Collider* collider = _collider.get())
        collider->SetEnabled(true);
    FindBones();
    PreloadEffects();
    OnSetupDone();
}

// What the troop's blows, its last hit and its fall into the sea show.
void Troop::PreloadEffects() const {
    const EffectsConfig& effects = Config().Effects();
    for (const EffectUnitConfig* effect :
         {&_stat.AttackNormalHitVFX(), &_stat.AttackNormalAoeVFX(), &effects.LastHitBleeding(),
          &effects.LastHitBleedingGround(), &effects.WaterSplashLarge()})
        PoolHelper::Preload(effect->_template);
}

void Troop::SetupSkills() {
    // Only a commander or boss gets a caster, and one whose Setup fails is dropped, so users of
    // `_skillCaster` must allow for null. The active and passive skills are set up for any troop
    // that has them.
    _skillCaster.reset();
    if (IsCommander() || IsBoss()) {
        auto caster = std::make_unique<SkillCaster>();
        if (caster->Setup(*this, _selfKey))
            _skillCaster = std::move(caster);
    }
    if (TroopActiveSkill* skill = ActiveSkill())
        skill->Setup(*this, _selfKey);
    if (TroopPassiveSkill* skill = PassiveSkill())
        skill->Setup(*this, _selfKey);
}

TroopActiveSkill* Troop::ActiveSkill() const {
    return _activeSkill.get();
}

TroopPassiveSkill* Troop::PassiveSkill() const {
    return _passiveSkill.get();
}

bool Troop::IsActiveSkillCasting() const {
    return ActiveSkill() && ActiveSkill()->IsCasting();
}

bool Troop::IsActiveSkillBuffing() const {
    return ActiveSkill() && ActiveSkill()->IsBuffing();
}

int Troop::ActiveSkillLevel() const {
    return ActiveSkill() ? ActiveSkill()->SkillLevel() : 0;
}

// Returns false and changes nothing when there is no skill, a cast is running, or the troop is
// dead, hidden or busy. Otherwise the troop turns to the target, the brain is told, and the skill
// starts; a null target just skips the turn.
bool Troop::StartCastSkill(Troop* currentTarget) {
    TroopActiveSkill* skill = ActiveSkill();
    // A cast that no skill animation would end would lock the skill for the rest of this life.
    if (!skill || skill->IsCasting() || !IsAlive() || !node().activeInHierarchy() || !_brain->IsFreeToCastSkill())
        return false;
    Log::Info("{0} start cast skill at level {1}!", node().name(), skill->SkillLevel());
    Side().PlaySound(Sounds().Skill(), Position());
    if (currentTarget)
        RequestRotationTo(currentTarget->Position() - Position(), _selfKey);
    _brain->OnSkillStart();
    skill->StartCastSkill(currentTarget);
    _event.OnSkillCasted(_selfKey);
    return true;
}

void Troop::StopCastSkill() {
    Log::Info("{0} stop cast skill!", node().name());
    if (_skillCaster)
        _skillCaster->OnStopCastSkill();
    // A troop that died meanwhile has left its Skill state for good.
    if (_brain && _brain->InState(EState::Skill))
        _brain->OnSkillStop();
}

void Troop::RequestManuallyCastSkill() {
    if (Shared<StatAnswers>()->AutoSkillOn() || IsActiveSkillCasting() || IsActiveSkillBuffing())
        return;
    if (_skillCaster)
        _skillCaster->CommandCastKill(_selfKey);
}

TroopSide& Troop::Side() const {
    return _team->Side();
}

const GameConfig& Troop::Config() const {
    return Side().Config();
}

Vec3 Troop::Position() const {
    return node().position();
}
Vec3 Troop::Forward() const {
    return node().forward();
}
Vec3 Troop::Right() const {
    return node().right();
}
Vec3 Troop::ColliderHittable() const {
    return Position() + Math::Up * HittableHeight;
}

// `_isDying` covers the time between the start of OnStartDie and the brain's Die state, when
// hunters are already being told. A troop without a brain, before its first Setup, is not alive.
bool Troop::IsAlive() const {
    return _brain && !_brain->InState(EState::Die) && !_isDying;
}

void Troop::OnUpdate() {
    if (!_brain)
        return;
    // Asked once a frame and shared, so the parts do their rarer work in the same frames.
    const bool frequencyAllow = _frequencyAgent.Allow();
    if (navMeshAgent())
        _agentHandler.OnUpdate(frequencyAllow);
    if (rigidbody())
        _rigidbodyHandler.OnUpdate(frequencyAllow);
    _brain->OnUpdate(frequencyAllow);
    _intrinsic.OnUpdate(frequencyAllow);
    _statV2->OnUpdate(frequencyAllow);
    OnTroopUpdate(frequencyAllow);
}

// Hands the node to one mover: agent, rigidbody or tween. A refused change to Agent on a boat
// keeps the old method.
void Troop::RequestChangeMoveMethod(Key key, MoveMethod method) {
    if (key != _selfKey)
        return;
    // Comes before the comparison, so asking for Manual again also stops a running path or jump.
    _manualMoveTween.Kill();
    if (method == _moveMethod)
        return;
    if (method == MoveMethod::Agent && IsOnBoat()) {
        Log::Error("Cannot set move method to Agent when attacker is onboat");
        return;
    }
    _moveMethod = method;
    if (NavMeshAgent* agent = navMeshAgent()) {
        agent->SetEnabled(method == MoveMethod::Agent);
        if (agent->isOnNavMesh())
            agent->SetStopped(method != MoveMethod::Agent);
    }
    if (rigidbody())
        _rigidbodyHandler.SetRigidbodyActive(_selfKey, method == MoveMethod::Rigidbody);
}

void Troop::RequestChangeAnim(AnimGroup animGroup, Key key) {
    if (key != _selfKey)
        return;
    _animGroup = animGroup;
    if (TroopAnimator* animator = Animator())
        animator->SetAnimation(animGroup);
}

// The blow lands first, through OnPerformAttack. The skill tree, which only defenders have, may
// then add a second strike and a Defense cut, each on its own roll.
void Troop::RequestPerformAttack(Key key, Troop* target) {
    if (key != _selfKey || !target || !target->IsDamageable())
        return;
    OnPerformAttack(target);
    if (const ClassPassiveBonuses* tree = SkillTree()) {
        if (Random::Value() < tree->SwordComboRate(*this))
            ComboAttack(target);
        // The cut weakens the one who was struck.
        if (const auto cut = tree->SpearReduceDef(*this); cut.chance > Random::Value() && target->IsAlive())
            target->StatV2().ApplyRuntimeBuffPercent(StatID::Defense, -cut.percent, cut.duration);
    }
    Side().PlaySound(Sounds().Attack(), Position());
}

const ClassPassiveBonuses* Troop::SkillTree() const {
    return classify().IsDefense() && _team ? Side().SkillTree() : nullptr;
}

// Holds a Ref because the target may be gone after the wait. It calls OnPerformAttack directly, so
// the second strike cannot roll for a third or for the Defense cut, and makes no attack sound.
Routine Troop::ComboAttack(Ref<Troop> target) {
    co_await Delay(ComboDelay);
    if (Troop* again = target.get(); again && again->IsDamageable())
        OnPerformAttack(again);
}

const TroopSoundConfig& Troop::Sounds() const {
    return Config().Audio().Sound().Troops().GetTroop(classify());
}

void Troop::OnPerformAttack(Troop* target) {
    if (target)
        target->TakeDamageFrom(AttackHelper::CreateNormalAttack(*this, *target));
}

void Troop::RequestSetPosition(Vec3 position, Key key, bool isLocalPosition) {
    if (key != _selfKey)
        return;
    if (isLocalPosition)
        node().SetLocalPosition(position);
    else
        node().SetPosition(position);
}

// Walks the path at even speed: the time is the whole length, from where the troop stands, over
// the speed. From (0, 0, 0) through (3, 0, 0) to (3, 0, 4) is 3 + 4 = 7 metres, so speed 3.5 takes
// 2 seconds. A custom speed of 0 means the agent's speed. When the request is refused, `onDone` is
// not called.
void Troop::RequestMoveManual(Key key, std::vector<Vec3> path, Callback<> onDone, float customSpeed) {
    if (key != _selfKey)
        return;
    if (_moveMethod != MoveMethod::Manual || path.empty()) {
        Log::Info("RequestMoveManual fail!");
        return;
    }
    float length = glm::distance(Position(), path.front());
    for (size_t i = 1; i < path.size(); ++i)
        length += glm::distance(path[i - 1], path[i]);
    const float speed = customSpeed != 0 ? customSpeed : navMeshAgent() ? navMeshAgent()->speed() : 0;
    _manualMoveTween.Kill();
    const std::vector<Vec3> points = path;
    // No speed means a duration of 0 rather than a division by zero.
    _manualMoveTween = Tween::Path(node(), std::move(path), speed > 0 ? length / speed : 0)
                           .SetEase(Ease::Linear)
                           .OnWaypoint(Callback<int>(this,
                                                     [this, points](int i) {
                                                         if (i < std::ssize(points))
                                                             RequestRotationTo(points[i] - Position(), _selfKey);
                                                     }))
                           .OnComplete(std::move(onDone));
}

void Troop::RequestJumpTo(Key key, Vec3 jumpPoint, float jumpForce, float duration, Callback<> onDone) {
    if (key != _selfKey || _moveMethod != MoveMethod::Manual)
        return;
    RequestRotationTo(jumpPoint - Position(), key);
    _manualMoveTween.Kill();
    _manualMoveTween =
        Tween::Jump(node(), jumpPoint, jumpForce, 1, duration).SetEase(Ease::Linear).OnComplete(std::move(onDone));
}

void Troop::OnEndGame() {
    _manualMoveTween.Kill();
}

// Tells a projectile what to stick to. A raised shield facing it wins, at a random point flattened
// onto the shield's plane; otherwise the nearest bone is the parent.
ProjectileStick Troop::GetProjectileStickInfo(Vec3 projectilePosition) {
    const auto flat = [](Vec3 v) { return Vec3{v.x, 0, v.z}; };
    if (Node* shield = _shieldVisual.get(); shield && _brain && _brain->InState(EState::Idle, ReadyFightSubState)) {
        const Vec3 forward = flat(Forward());
        const Vec3 toProjectile = flat(projectilePosition - Position());
        // Height is left out of the angle. Facing z, a projectile 1 to the side and 1 ahead is at
        // 45 degrees and may meet the shield; 2 to the side and 1 ahead is about 63 and goes to
        // the bones. A length of 0 counts as straight ahead, and the clamp keeps rounding from
        // pushing acos out of its range.
        const float lengths = glm::length(forward) * glm::length(toProjectile);
        const float angle =
            lengths > 0 ? glm::degrees(std::acos(std::clamp(glm::dot(forward, toProjectile) / lengths, -1.f, 1.f))) : 0;
        Vec3 onPlane;
        const Vec3 around = shield->position() + Random::InsideUnitSphere() * _shieldVisualRadius;
        if (angle <= ShieldFacingDegrees &&
            GeoUtil::PointShadowOnPlane(around, shield->position(), shield->forward(), onPlane))
            return {shield, onPlane - shield->position(), true};
    }
    ProjectileStick nearest;
    float best = std::numeric_limits<float>::max();
    for (const Ref<Node>& ref : _bones)
        if (Node* bone = ref.get()) {
            const float distance = glm::distance(bone->position(), projectilePosition);
            if (distance < best) {
                best = distance;
                nearest.parent = bone;
            }
        }
    return nearest;
}

void Troop::RequestRotationTo(Vec3 forward, Key key) {
    if (key != _selfKey)
        return;
    // The agent turns a troop only while it walks on it; a troop standing in another mode turns at once.
    if (navMeshAgent() && _moveMethod == MoveMethod::Agent)
        _agentHandler.SetForward(forward, key);
    else if (glm::dot(forward, forward) > 0)
        node().SetForward(Vec3{forward.x, 0, forward.z});
}

void Troop::RequestMoveAgent(Key key, Vec3 destination, float stopRange) {
    if (key == _selfKey && _moveMethod == MoveMethod::Agent)
        _agentHandler.MoveToPosition(key, destination, stopRange);
}

void Troop::RequestMoveAgent(Key key, Node& target, float stopRange) {
    if (key == _selfKey && _moveMethod == MoveMethod::Agent)
        _agentHandler.MoveToTarget(key, target, stopRange);
}

void Troop::RequestStopAgent(Key key) {
    if (key == _selfKey && _moveMethod == MoveMethod::Agent)
        _agentHandler.Stop(key);
}

void Troop::RequestSetBackwardMode(Key key, bool isBackwarding, float backwardSpeed) {
    if (key == _selfKey && _moveMethod == MoveMethod::Agent)
        _agentHandler.SetMoveBackward(key, isBackwarding, backwardSpeed);
}

void Troop::CommandWarpToPosition(Vec3 position) {
    if (navMeshAgent())
        _agentHandler.WarpToPosition(_selfKey, position);
    else
        node().SetPosition(position);
}

void Troop::CommandWarpToRotation(Vec3 forward) {
    if (navMeshAgent())
        _agentHandler.WarpToRotation(_selfKey, forward);
    else if (glm::dot(forward, forward) > 0)
        node().SetForward(Vec3{forward.x, 0, forward.z});
}

// Adds an entry per call without looking for an earlier one, so each call needs its own
// RemoveAsTargetNotify.
void Troop::SetAsTargetNotify(Troop& hunter) {
    _hunters.emplace_back(&hunter);
}

std::vector<Troop*> Troop::Hunters() const {
    std::vector<Troop*> hunters;
    for (const Ref<Troop>& hunter : _hunters)
        if (Troop* living = hunter.get())
            hunters.push_back(living);
    return hunters;
}

bool Troop::IsHuntedBy(const Troop& hunter) const {
    return std::ranges::any_of(_hunters, [&](const Ref<Troop>& h) { return h.get() == &hunter; });
}

void Troop::RemoveAsTargetNotify(Troop& hunter) {
    const auto found = std::ranges::find_if(_hunters, [&](const Ref<Troop>& h) { return h.get() == &hunter; });
    if (found != _hunters.end())
        _hunters.erase(found);
}

void Troop::OnForceProjectileHitMap() {
    if (_brain)
        _brain->OnForceProjectileHitMap();
}

float Troop::TakeDamageFrom(const AttackInfo& info) {
    // Stored before OnAttacked, because the hit may kill and OnStartDie looks here for the killer.
    _lastAttackReceived = info;
    Troop* attacker = info.Attacker();
    const float taken = OnAttacked(info);
    if (!attacker)
        return taken;
    GiveRage(*attacker);
    _event.OnGotAttacked(_selfKey, attacker, info.IsCritical());
    attacker->_event.OnAttackEnemy(attacker->_selfKey, this, taken);
    return taken;
}

// Every hit with an attacker feeds the meters, even one that was dodged or did nothing.
void Troop::GiveRage(Troop& attacker) {
    if (SkillCaster* caster = attacker.skillCaster())
        caster->OnAttackEnemy();
    if (SkillCaster* caster = skillCaster())
        caster->OnEnemyHitMe();
    // A soldier's hit also feeds its team's commander; a commander's own hit was counted above.
    if (attacker.classify().IsDefense() && !attacker.IsCommander())
        if (Troop* commander = attacker.Team().TeamCommander(); commander && commander->skillCaster())
            commander->skillCaster()->OnTroopAttackEnemy();
}

void Troop::TakeDamageFrom(const std::shared_ptr<const AttackInfo>& attack, float damageScale,
                           std::optional<Vec3> hitSource) {
    if (!attack)
        return;
    // A scaled copy, since the shared attack is const and may hit others with another scale.
    AttackInfo scaled = *attack * damageScale;
    if (hitSource)
        scaled.SetCustomHitSource(*hitSource);
    TakeDamageFrom(scaled);
}

void Troop::TakeObjectHit(Vec3 source, float damage, const AttackEffectUnit& effect) {
    TakeDamageFrom(AttackHelper::CreateObjectAttack(source, damage, effect));
}

SideID Troop::unitSide() const {
    return classify().IsDefense() ? SideID::Defense : SideID::Attack;
}

Vec3 Troop::LeftHandPosition() const {
    const TroopAnimator* animator = Animator();
    const Node* hand = animator ? animator->GetBone("LeftHand") : nullptr;
    // The offset is divided by the model's scale: at 1.5, a hand 0.9 metres out counts as 0.6.
    // Without the bone the answer is the troop's own position.
    return hand ? Position() + (hand->position() - Position()) / _stature : Position();
}

Vec3 Troop::RightHandPosition() const {
    const TroopAnimator* animator = Animator();
    const Node* hand = animator ? animator->GetBone("RightHand") : nullptr;
    return hand ? Position() + (hand->position() - Position()) / _stature : Position();
}

float Troop::AttackHouseDamage() const {
    return _statV2 ? _statV2->GetStat(StatID::AttackHouse).Final() : 0;
}

// Works out one hit and returns the damage taken, 0 when it is refused or dodged. Order matters:
// bonuses raise the attack, then resistance, defence and shields cut it, then the passive and the
// skill tree, and the floor comes last, before health is reduced. The result may exceed the health
// that was left.
float Troop::OnAttacked(const AttackInfo& info) {
    if (AttackHelper::IsForceDeadAttack(info)) {
        // Nothing stops a forced death, which a wave may wait on; a troop hidden in a house dies unseen.
        if (IsDead())
            return 0;
        const float remain = _health.RemainHealth();
        _health.ReduceHealth(_selfKey, remain, false);
        OnStartDie();
        // An inactive troop would play no death animation to bring it to the pool through
        // OnDieAnimEnd, so it goes at once.
        if (!node().activeInHierarchy())
            PoolHelper::TryPool(node());
        return remain;
    }
    if (!IsDamageable())
        return 0;
    if (_intrinsic.Dodge().CanDodge()) {
        _event.OnDodged(_selfKey);
        return 0;
    }
    float active = info.ActiveAttackDamage();
    float bonus = 0;
    bool ignoreDefence = false;
    if (Troop* attacker = info.Attacker()) {
        if (TroopPassiveSkill* passive = attacker->PassiveSkill(); passive && info.IsNormalAttack())
            bonus += passive->GetBonusActiveDamagePercent(*this);
        if (attacker->classify().IsDefense()) {
            const StatQueries& run = *Shared<StatAnswers>();
            bonus += run.RoguelikeHitBonus(*attacker, *this, info.IsNormalAttack());
            const float through = run.RoguelikeIgnoreDefenceRate(*attacker);
            ignoreDefence = through > 0 && Random::Value() < through;
        }
    }
    // Bonuses add up, then burning multiplies a critical hit: 100 with bonuses 0.2 and 0.1 is 130,
    // and 130 * 1.3 = 169 on a burning troop.
    active *= 1 + bonus;
    if (info.IsCritical())
        active *= 1 + _intrinsic.CritDamageBonusRate();
    // A hit through defence is taken as it comes, less resistance and shields.
    const auto throughDefence = [this](float d) {
        // DamageResistanceRate is the chance that resistance works on this hit, and
        // DamageResistance the share it takes off, held to 0 to 1 so that it neither adds damage
        // nor turns it negative.
        if (_statV2->GetStat(StatID::DamageResistanceRate).Final() > Random::Value())
            d *= 1 - std::clamp(_statV2->GetStat(StatID::DamageResistance).Final(), 0.f, 1.f);
        return d * (1 - _intrinsic.Shield().UseShields(d));
    };
    // One branch runs, so resistance is rolled and shields are spent once per hit.
    float taken = ignoreDefence ? throughDefence(active) : GetPassiveTakenDamage(active);
    if (TroopPassiveSkill* passive = PassiveSkill())
        taken *= 1 - passive->GetReduceTakenDamagePercent();
    if (const ClassPassiveBonuses* tree = SkillTree();
        tree && info.Attacker() && info.Attacker()->classify().IsArcher())
        if (const float kept = tree->ShieldReduceRangeAttack(*this); kept > 0)
            taken *= 1 - kept;
    // Shields may add up to more than 1 and turn the damage negative; the floor makes the least
    // hit MinTakenDamage. The upper bound replaces infinity by the largest float.
    const float damage = std::min(std::max(taken, MinTakenDamage), std::numeric_limits<float>::max());
    if (Troop* attacker = info.Attacker(); attacker && attacker->IsCommander())
        attacker->Team().OnCommanderDealtDamage(damage);
    _health.ReduceHealth(_selfKey, damage, info.IsCritical());
    _visual.OnGotDamaged();
    // The share sent back is taken from the final damage, and a killing hit is still deflected.
    if (Troop* attacker = info.Attacker())
        _intrinsic.Deflect().OnAttacked(attacker, damage);
    PlayHitEffects(info);

    // A hit during a knock-back only takes health: the death check waits for the body to rest.
    if (_rigidbodyHandler.IsSimulating())
        return damage;
    std::optional<AttackEffectUnit> effect = rigidbody() ? info.GetEffect(*this) : std::nullopt;
    if (TroopPassiveSkill* passive = PassiveSkill(); effect && passive && passive->GetIgnoreAttackAffect())
        effect.reset();
    // With an effect the death check is left to OnRigidbodyStop, so a troop with no health left is
    // still pushed before it dies.
    if (effect)
        ApplyEffect(*effect, info);
    else
        OnTakeDamageAndEffectDone(false);
    return damage;
}

// The flash of a normal blow at the chest, and once a life the bleeding and the cry of the blow that empties health.
void Troop::PlayHitEffects(const AttackInfo& info) {
    const Node* chest = Chest();
    if (Troop* attacker = info.Attacker(); attacker && info.IsNormalAttack() && chest)
        EffectHelper::PlayVFX(attacker->Stat().AttackNormalHitVFX(), chest->position());
    // IsRunout is tested first, so `_vfxLastHitPlayedOnce` is spent only by a hit that leaves no
    // health.
    if (!_health.IsRunout() || std::exchange(_vfxLastHitPlayedOnce, true))
        return;
    const EffectsConfig& effects = Config().Effects();
    if (chest)
        EffectHelper::PlayVFX(effects.LastHitBleeding(), chest->position(), Forward());
    EffectHelper::PlayVFX(effects.LastHitBleedingGround(), Position(), Forward());
    Side().PlaySound(Config().Audio().Sound().Battle().LastHit(), Position());
}

void Troop::ApplyEffect(const AttackEffectUnit& effect, const AttackInfo& info) {
    // A copy, as the longer duration is for this hit alone; force and flight still come from
    // `effect`.
    AttackEffectUnit lasting = effect;
    if (const Troop* attacker = info.Attacker(); attacker && attacker->classify().IsDefense())
        lasting.BuffDuration(Shared<StatAnswers>()->RoguelikeAdverseEffectBonus(*attacker));
    _brain->OnTakeAttackEffect(lasting, info.Attacker());
    Vec3 source = info.HitSource();
    // A source this close to the origin counts as not given: 1e-10 is the squared length, so
    // 0.00001 metres. The attacker's place then sets the push.
    if (glm::dot(source, source) < 1e-10f)
        if (Troop* attacker = info.Attacker())
            source = attacker->Position();
    const float extraAlpha = effect.type() == AttackEffectType::FlyBack ? effect.flyAlpha() : 0;
    _rigidbodyHandler.TakeForce(_selfKey, source, effect.force(), extraAlpha);
}

// Settles a troop whose body has come to rest, by the first case that fits: dying, drowned, out of
// health, on a boat, on walkable ground, or off it. Health is checked here because OnAttacked left
// it open. The boat comes before the ground test, so a troop on board is not killed for being off
// walkable ground.
void Troop::OnRigidbodyStop() {
    if (_isDying)
        return;
    // The whole height must be under: with the sea at 0 and a height of 1.8, feet at -2 drown and
    // feet at -1.5 do not.
    if (Position().y + _troopHeight <= Side().SeaLevel()) {
        Log::Info("Troop {0} drowned", node().name());
        OnStartDie();
        return;
    }
    if (_health.IsRunout()) {
        OnTakeDamageAndEffectDone(false);
        return;
    }
    if (IsOnBoat()) {
        _brain->OnRigidbodyStop();
        return;
    }
    const Vec3 ground = NavMeshUtil::GetNearestWalkable(Position(), WalkableSearchDistance);
    // Both tests must pass: ground lies within half a metre and the spot itself counts as
    // walkable. The troop is then moved onto the ground before the brain is told.
    if (glm::distance(ground, Position()) <= WalkableLandingDistance &&
        NavMeshUtil::IsWalkable(Position(), WalkableSearchDistance)) {
        CommandWarpToPosition(ground);
        _brain->OnRigidbodyStop();
    } else {
        Log::Info("Troop {0} landed off the walkable ground", node().name());
        OnStartDie();
    }
}

// Defence turns d into d * d / (d + 5 * Defense), so it weakens big hits less: 100 against Defense
// 20 is 10000 / 200 = 50, while 20 is 400 / 120, about 3.3. Defense 0 lets all through. Shields
// then work on the reduced hit: a cut of 0.3 leaves 35 of the 50.
float Troop::GetPassiveTakenDamage(float activeAttack) {
    float d = activeAttack;
    if (_statV2->GetStat(StatID::DamageResistanceRate).Final() > Random::Value())
        d *= 1 - std::clamp(_statV2->GetStat(StatID::DamageResistance).Final(), 0.f, 1.f);
    const float guard = d + DefenseWeight * _statV2->Used(StatID::Defense);
    // No damage against no defence is the least hit, not a division by zero.
    const float t = guard > 0 ? d * d / guard : MinTakenDamage;
    return t * (1 - _intrinsic.Shield().UseShields(t));
}

// Takes bleeding, burning, poison and deflected damage: no dodge, resistance, defence or shield
// applies, and nothing is deflected. IsDamageable is not asked here; the status effects ask it
// before they call. With the last attack cleared, a death has no killer.
void Troop::TakeDirectlyDamage(float damage) {
    _lastAttackReceived.reset();
    _health.ReduceHealth(_selfKey, std::max(damage, MinTakenDamage), false);
    _visual.OnGotDamaged();
    if (!_rigidbodyHandler.IsSimulating())
        OnTakeDamageAndEffectDone(false);
}

// A bleeding troop keeps 1 - 0.3 of a heal: 100 becomes 70.
void Troop::BonusHealth(float amount) {
    _health.BonusHealth(_selfKey, amount * (1 - _intrinsic.Bleed().HealthBonusNerf()));
}

// Dies on a critical condition or empty health; otherwise the brain goes on, with null in place of
// the attack after direct damage.
void Troop::OnTakeDamageAndEffectDone(bool inCriticalCondition) {
    if (inCriticalCondition || _health.IsRunout())
        OnStartDie();
    else if (_brain && !_isDying)
        _brain->OnTakeDamageAndEffectDone(_lastAttackReceived ? &*_lastAttackReceived : nullptr);
}

// Ends the life once; a second call returns at the first line. `_isDying` is set before others are
// told, so hunters that ask IsAlive get false. The killer is told next, then updates stop, the
// team hears, the collider goes off and the brain starts its death.
void Troop::OnStartDie() {
    if (std::exchange(_isDying, true))
        return;
    // Hunters may drop their target, and so change the list, while it is walked.
    const std::vector<Ref<Troop>> hunters = _hunters;
    for (const Ref<Troop>& hunter : hunters)
        if (Troop* h = hunter.get())
            h->OnCurrentTargetDie();
    if (_lastAttackReceived)
        if (Troop* killer = _lastAttackReceived->Attacker())
            killer->OnEnemyDieByMe(*this);
    _frequencyAgent.StopListen();
    _team->OnTroopDie(*this);
    if (Collider* collider = _collider.get())
        collider->SetEnabled(false);
    _brain->OnStartDie();
    _event.OnDie(_selfKey);
    Side().PlaySound(Sounds().Dead(), Position());
    // Quests count fallen raiders and bosses, not defenders, and are skipped when there is no
    // quest controller.
    if (unitSide() != SideID::Defense)
        if (AllQuestController* quests = Shortcut::Quest())
            quests->Trigger(IsBoss() ? QuestType::KillBoss : QuestType::KillEnemy, 1, {}, false, 0);
}

void Troop::OnEnemyDieByMe(Troop& victim) {
    _event.OnKillEmeny(_selfKey, &victim);
}

void Troop::ResetAfterRevive() {
    _health.ResetWhenRevive();
}

void Troop::OnDieAnimEnd(Key key) {
    // An animation end carrying an old life's key is ignored, so it cannot pool the new life.
    if (key == _selfKey)
        DisappearAfterDeath();
}

Routine Troop::DisappearAfterDeath() {
    co_await Delay(DisappearDelay);
    PoolHelper::TryPool(node());
}

} // namespace ostrabay
