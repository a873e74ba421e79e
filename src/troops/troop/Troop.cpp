#include "troops/troop/Troop.h"

#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "foundation/geometry/NavMeshUtil.h"
#include "foundation/pools/PoolHelper.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/Brain.h"
#include "troops/troop/TroopTeam.h"

#include <algorithm>
#include <limits>

namespace ostrabay {

namespace {

constexpr float DisappearDelay = 1;           // Seconds of game time between the death animation's end and the pool.
constexpr float HittableHeight = 2;           // Metres above the feet.
constexpr float DefenseWeight = 5;            // How much each point of Defense counts against a hit.
constexpr float WalkableSearchDistance = 100; // Metres.
constexpr float WalkableLandingDistance = 0.5f;

int s_counter = 0;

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

void Troop::Setup(TroopTeam& team, const TroopStatConfig& runtimeStat, TroopStat& runtimeStatV2,
                  std::unique_ptr<Brain> brain) {
    node().SetName(Format("{0}-{1}", BaseName(node().name()), ++s_counter));

    // Every life starts clean: a new key, so that nothing of the last life can make requests, and no listener.
    _selfKey = Key::New();
    _team = &team;
    _stat = runtimeStat;
    _statSource = &runtimeStatV2;
    _statV2 = TroopStat::CloneOf(runtimeStatV2);
    _brain = std::move(brain);
    _hunters.clear();
    _lastAttackReceived.reset();
    _isDying = false;
    _animGroup = AnimGroup::None;
    onAnimChanged.Clear();

    _event.Setup(*this, _selfKey);
    _realtimeStat.Setup(*this);
    if (NavMeshAgent* agent = navMeshAgent())
        _agentHandler.Setup(*this, *agent, _selfKey);
    if (Rigidbody* body = rigidbody())
        _rigidbodyHandler.Setup(*this, *body, _selfKey, Side().SeaLevel());
    _health.Setup(*this, _selfKey);

    _moveMethod = MoveMethod::None;
    RequestChangeMoveMethod(_selfKey, MoveMethod::Manual);
    _brain->Setup(*this, _selfKey);

    _frequencyAgent.StartListen();
    team.OnTroopBorn(*this);
    if (Collider* collider = _collider.get())
        collider->SetEnabled(true);
    OnSetupDone();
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

bool Troop::IsAlive() const {
    return _brain && !_brain->InState(EState::Die) && !_isDying;
}

void Troop::OnUpdate() {
    if (!_brain)
        return;
    const bool frequencyAllow = _frequencyAgent.Allow();
    if (navMeshAgent())
        _agentHandler.OnUpdate(frequencyAllow);
    if (rigidbody())
        _rigidbodyHandler.OnUpdate(frequencyAllow);
    _brain->OnUpdate(frequencyAllow);
    _statV2->OnUpdate(frequencyAllow);
    OnTroopUpdate(frequencyAllow);
}

void Troop::RequestChangeMoveMethod(Key key, MoveMethod method) {
    if (key != _selfKey || method == _moveMethod)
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
    onAnimChanged(animGroup);
}

void Troop::RequestPerformAttack(Key key, Troop* target) {
    if (key != _selfKey || !target || !target->IsDamageable())
        return;
    OnPerformAttack(target);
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

void Troop::RequestRotationTo(Vec3 forward, Key key) {
    if (key != _selfKey)
        return;
    if (navMeshAgent())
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

void Troop::SetAsTargetNotify(Troop& hunter) {
    _hunters.emplace_back(&hunter);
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
    _lastAttackReceived = info;
    Troop* attacker = info.Attacker();
    const float taken = OnAttacked(info);
    if (!attacker)
        return taken;
    _event.OnGotAttacked(_selfKey, attacker, info.IsCritical());
    attacker->_event.OnAttackEnemy(attacker->_selfKey, this, taken);
    return taken;
}

float Troop::OnAttacked(const AttackInfo& info) {
    if (AttackHelper::IsForceDeadAttack(info)) {
        // Nothing stops a forced death, which a wave may wait on; a troop hidden in a house dies unseen.
        if (IsDead())
            return 0;
        const float remain = _health.RemainHealth();
        _health.ReduceHealth(_selfKey, remain, false);
        OnStartDie();
        if (!node().activeInHierarchy())
            PoolHelper::TryPool(node());
        return remain;
    }
    if (!IsDamageable())
        return 0;
    const float active = info.ActiveAttackDamage();
    const float taken = GetPassiveTakenDamage(active);
    const float damage = std::min(std::max(taken, MinTakenDamage), std::numeric_limits<float>::max());
    if (Troop* attacker = info.Attacker(); attacker && attacker->IsCommander())
        attacker->Team().OnCommanderDealtDamage(damage);
    _health.ReduceHealth(_selfKey, damage, info.IsCritical());

    // A hit during a knock-back only takes health: the death check waits for the body to rest.
    if (_rigidbodyHandler.IsSimulating())
        return damage;
    const std::optional<AttackEffectUnit> effect = rigidbody() ? info.GetEffect(*this) : std::nullopt;
    if (effect)
        ApplyEffect(*effect, info);
    else
        OnTakeDamageAndEffectDone(false);
    return damage;
}

void Troop::ApplyEffect(const AttackEffectUnit& effect, const AttackInfo& info) {
    _brain->OnTakeAttackEffect(effect, info.Attacker());
    Vec3 source = info.HitSource();
    if (glm::dot(source, source) < 1e-10f)
        if (Troop* attacker = info.Attacker())
            source = attacker->Position();
    const float extraAlpha = effect.type() == AttackEffectType::FlyBack ? effect.flyAlpha() : 0;
    _rigidbodyHandler.TakeForce(_selfKey, source, effect.force(), extraAlpha);
}

void Troop::OnRigidbodyStop() {
    if (_isDying)
        return;
    if (Position().y + _troopHeight <= Side().SeaLevel()) {
        OnStartDie(); // Drowned.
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
    if (glm::distance(ground, Position()) <= WalkableLandingDistance &&
        NavMeshUtil::IsWalkable(Position(), WalkableSearchDistance)) {
        CommandWarpToPosition(ground);
        _brain->OnRigidbodyStop();
    } else {
        OnStartDie(); // Landed off the walkable ground.
    }
}

float Troop::GetPassiveTakenDamage(float activeAttack) {
    float d = activeAttack;
    if (_statV2->GetStat(StatID::DamageResistanceRate).Final() > Random::Value())
        d *= 1 - std::clamp(_statV2->GetStat(StatID::DamageResistance).Final(), 0.f, 1.f);
    const float guard = d + DefenseWeight * _statV2->Used(StatID::Defense);
    // No damage against no defence is the least hit, not a division by zero.
    return guard > 0 ? d * d / guard : MinTakenDamage;
}

void Troop::TakeDirectlyDamage(float damage) {
    _lastAttackReceived.reset();
    _health.ReduceHealth(_selfKey, std::max(damage, MinTakenDamage), false);
    OnTakeDamageAndEffectDone(false);
}

void Troop::BonusHealth(float amount) {
    _health.BonusHealth(_selfKey, amount);
}

void Troop::OnTakeDamageAndEffectDone(bool inCriticalCondition) {
    if (inCriticalCondition || _health.IsRunout())
        OnStartDie();
    else if (_brain && !_isDying)
        _brain->OnTakeDamageAndEffectDone(_lastAttackReceived ? &*_lastAttackReceived : nullptr);
}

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
}

void Troop::OnEnemyDieByMe(Troop& victim) {
    _event.OnKillEmeny(_selfKey, &victim);
}

void Troop::ResetAfterRevive() {
    _health.ResetWhenRevive();
}

void Troop::OnDieAnimEnd(Key key) {
    if (key == _selfKey)
        DisappearAfterDeath();
}

Routine Troop::DisappearAfterDeath() {
    co_await Delay(DisappearDelay);
    PoolHelper::TryPool(node());
}

} // namespace ostrabay
