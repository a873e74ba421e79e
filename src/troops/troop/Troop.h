// The battle unit behind every raider and defender: it owns its parts (health, stats, events, brain) and carries out
// what its brain asks through requests that only holders of its key may make.
#pragma once

#include "battle/BattleUnit.h"
#include "data/troops/TroopStatConfig.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "foundation/agents/FrequencyAgent.h"
#include "troops/damage/AttackInfo.h"
#include "troops/damage/Health.h"
#include "troops/movement/AgentHandler.h"
#include "troops/movement/RigidbodyHandler.h"
#include "troops/skills/TroopActiveSkill.h"
#include "troops/skills/TroopPassiveSkill.h"
#include "troops/stats/TroopRealtimeStat.h"
#include "troops/stats/TroopStat.h"
#include "troops/status/TroopIntrinsic.h"
#include "troops/troop/Key.h"
#include "troops/troop/TroopEnums.h"
#include "troops/troop/TroopEvent.h"
#include "troops/troop/TroopTeam.h"
#include "troops/visual/TroopVisual.h"

#include <memory>
#include <optional>
#include <vector>

namespace ostrabay {

class Brain;
class ClassPassiveBonuses;
class Collider;
class GameConfig;
class NavMeshAgent;
class Node;
class Rigidbody;
class SkillCaster;
class TroopAnimator;
class TroopSide;
struct TroopAnimConfig;
struct TroopSoundConfig;
class TroopTeam;

class Troop : public Component, public BattleUnit {
public:
    // No hit and no direct damage takes less health than this.
    static constexpr float MinTakenDamage = 1;

    Troop();
    ~Troop() override;

    // May enemies choose this troop as a target; may hits damage it.
    virtual bool IsTargetable() const = 0;
    bool IsDamageable() const override = 0;

    // Called by the kinds' set-up for every life. The troop copies `runtimeStatV2` (which must outlive it or
    // outlive this life) and follows its recalculations; every life starts with a new key and no listener.
    void Setup(TroopTeam& team, const TroopStatConfig& runtimeStat, TroopStat& runtimeStatV2,
               const TroopAnimConfig& animConfig, std::unique_ptr<Brain> brain);

    // Key-guarded requests: each does nothing for a key that is not this life's.
    void RequestChangeMoveMethod(Key key, MoveMethod method);
    void RequestChangeAnim(AnimGroup animGroup, Key key);
    void RequestPerformAttack(Key key, Troop* target);
    void RequestSetPosition(Vec3 position, Key key, bool isLocalPosition);
    // Only in Manual mode: along the path at `customSpeed` (the agent's speed when 0), facing each next point.
    void RequestMoveManual(Key key, std::vector<Vec3> path, Callback<> onDone, float customSpeed);
    // Only in Manual mode: one jump to the point, `jumpForce` metres high.
    void RequestJumpTo(Key key, Vec3 jumpPoint, float jumpForce, float duration, Callback<> onDone);
    void RequestRotationTo(Vec3 forward, Key key);
    // Only in Agent mode. A stop range of 0 keeps the template's.
    void RequestMoveAgent(Key key, Vec3 destination, float stopRange);
    void RequestMoveAgent(Key key, Node& target, float stopRange);
    void RequestStopAgent(Key key);
    void RequestSetBackwardMode(Key key, bool isBackwarding, float backwardSpeed);
    void OnDieAnimEnd(Key key);

    // The active skill's cast, from the rage meter or a kind's own timer; `currentTarget` is null for the player's
    // tap. Refused, with false, without an active skill, while it casts, in a house, or while the brain is not free
    // to cast (knocked about, stunned, getting up, using an item, dying): the caller keeps its rage.
    bool StartCastSkill(Troop* currentTarget);
    // The active skill's cast is over.
    void StopCastSkill();
    // The player's skill button: nothing while auto-skill is on or the skill casts or buffs.
    void RequestManuallyCastSkill();

    // The only way a hit reaches a troop; returns the damage taken (0 when undamageable or dodged).
    float TakeDamageFrom(const AttackInfo& info);
    // What the battle's world asks of a troop: a thrown hit or a blast, an object's blow, its node and side.
    void TakeDamageFrom(const std::shared_ptr<const AttackInfo>& attack, float damageScale = 1,
                        std::optional<Vec3> hitSource = std::nullopt) override;
    void TakeObjectHit(Vec3 source, float damage, const AttackEffectUnit& effect) override;
    Node& unitNode() const override { return node(); }
    SideID unitSide() const override;
    // Where the hands would be on a figure drawn at life size: the battle's figures are drawn larger than the rules
    // measure them (the `stature` node over the figure), and shots and sight lines keep to the rules.
    Vec3 LeftHandPosition() const override;
    Vec3 RightHandPosition() const override;
    float AttackHouseDamage() const override;
    // Damage past every defence (bleeding, burning, reflected): it credits no killer.
    void TakeDirectlyDamage(float damage);
    void BonusHealth(float amount);
    // What is left of `activeAttack` after the victim's resistance and defence.
    float GetPassiveTakenDamage(float activeAttack);
    // End of a hit: dies when health has run out or `inCriticalCondition`, else tells the brain.
    void OnTakeDamageAndEffectDone(bool inCriticalCondition);
    void OnEnemyDieByMe(Troop& victim);
    void ResetAfterRevive();
    // The knock-back has come to rest: the troop walks on, or dies in the sea or off the walkable ground.
    void OnRigidbodyStop();

    // Where a projectile that reached this troop sticks: on its raised shield when it came from the front, else on
    // the nearest bone. The offset is from that node.
    ProjectileStick GetProjectileStickInfo(Vec3 projectilePosition) override;
    // The battle ended: a manual move stops.
    void OnEndGame();
    void CommandWarpToPosition(Vec3 position);
    void CommandWarpToRotation(Vec3 forward);
    // A raider still seated on its boat.
    virtual bool IsOnBoat() const { return false; }

    // Hunters are the troops whose current target this is.
    void SetAsTargetNotify(Troop& hunter);
    void RemoveAsTargetNotify(Troop& hunter);
    int HunterCount() const { return static_cast<int>(_hunters.size()); }
    std::vector<Troop*> Hunters() const;
    bool IsHuntedBy(const Troop& hunter) const;
    virtual void OnCurrentTargetDie() {}
    void OnForceProjectileHitMap() override;

    TroopTeam& Team() const { return *_team; }
    TroopSide& Side() const;
    const GameConfig& Config() const;
    Vec3 Position() const;
    Vec3 Forward() const;
    Vec3 Right() const;
    // The point melee scans aim at: 2 m above the feet.
    Vec3 ColliderHittable() const;
    const TroopStatConfig& Stat() const { return _stat; }
    TroopStat& StatV2() { return *_statV2; }
    const TroopStat& StatV2() const { return *_statV2; }
    TroopRealtimeStat& RealtimeStat() { return _realtimeStat; }
    const TroopRealtimeStat& RealtimeStat() const { return _realtimeStat; }
    Health& health() { return _health; }
    TroopIntrinsic& Intrinsic() { return _intrinsic; }
    AgentHandler& agentHandler() { return _agentHandler; }
    RigidbodyHandler& rigidbodyHandler() { return _rigidbodyHandler; }
    const Health& health() const { return _health; }
    TroopEvent& Event() { return _event; }
    Brain& brain() const { return *_brain; }
    bool HasBrain() const { return _brain != nullptr; }
    const Classify& classify() const { return _stat.classify(); }
    // The side's class bonuses: only for defenders.
    const ClassPassiveBonuses* SkillTree() const;
    // Commanders and bosses have a rage meter.
    SkillCaster* skillCaster() const { return _skillCaster.get(); }
    TroopActiveSkill* ActiveSkill() const;
    TroopPassiveSkill* PassiveSkill() const;
    bool IsActiveSkillCasting() const;
    bool IsActiveSkillBuffing() const;
    // 0 without an active skill.
    int ActiveSkillLevel() const;
    // The level of the team's commander, which sets a defender's skill levels.
    virtual int CommanderLevel() const { return 1; }
    bool IsCommander() const { return classify().IsCommander(); }
    bool IsBoss() const { return classify().IsBoss(); }
    bool IsAlive() const;
    bool IsDead() const { return !IsAlive(); }
    MoveMethod moveMethod() const { return _moveMethod; }
    // The animation group the brain asked for last.
    AnimGroup animGroup() const { return _animGroup; }
    // Null for a troop without a model.
    TroopAnimator* Animator() const;
    TroopVisual& Visual() { return _visual; }
    Node* Chest() const;
    const std::optional<AttackInfo>& LastAttackReceived() const { return _lastAttackReceived; }
    float TroopHeight() const { return _troopHeight; }
    // The life's own key, for the troop's parts.
    const Key& SelfKey() const { return _selfKey; }

protected:
    void OnCreate() override;
    // At the end of `Setup`.
    virtual void OnSetupDone() {}
    // At the end of every frame's tick.
    virtual void OnTroopUpdate(bool /*frequencyAllow*/) {}
    // One normal attack: the target takes the troop's normal hit.
    virtual void OnPerformAttack(Troop* target);

    NavMeshAgent* navMeshAgent() const;
    Rigidbody* rigidbody() const;

    OptionalRef<NavMeshAgent> _navMeshAgent;
    OptionalRef<Rigidbody> _rigidbody;
    OptionalRef<Collider> _collider;
    OptionalRef<TroopActiveSkill> _activeSkill;
    OptionalRef<TroopPassiveSkill> _passiveSkill;
    OptionalRef<TroopAnimator> _animator;
    float _troopHeight = 2;
    OptionalRef<Node> _shieldVisual;
    float _shieldVisualRadius = 0.5f;
    OptionalRef<Node> _weaponTrail;

    FIELDS(Troop, _navMeshAgent, _rigidbody, _collider, _activeSkill, _passiveSkill, _animator, _troopHeight,
           _shieldVisual, _shieldVisualRadius, _weaponTrail)

private:
    void OnUpdate() override;
    float OnAttacked(const AttackInfo& info);
    void OnStartDie();
    void ApplyEffect(const AttackEffectUnit& effect, const AttackInfo& info);
    void PlayHitEffects(const AttackInfo& info);
    void PreloadEffects() const;
    void FindBones();
    const TroopSoundConfig& Sounds() const;
    Routine ComboAttack(Ref<Troop> target);
    Routine DisappearAfterDeath();
    void SetupSkills();
    void GiveRage(Troop& attacker);

    Ref<TroopTeam> _team;
    TroopStatConfig _stat;
    std::unique_ptr<TroopStat> _statV2;
    std::unique_ptr<Brain> _brain;
    std::unique_ptr<SkillCaster> _skillCaster;
    Health _health;
    AgentHandler _agentHandler;
    RigidbodyHandler _rigidbodyHandler;
    TroopRealtimeStat _realtimeStat;
    TroopIntrinsic _intrinsic;
    TroopVisual _visual;
    std::vector<Ref<Node>> _bones; // The rig's, in its order.
    Ref<Node> _chest;
    float _stature = 1; // How much larger than life the figure is drawn.
    Tween _manualMoveTween;
    TroopEvent _event;
    Key _selfKey;
    FrequencyAgent _frequencyAgent;
    std::vector<Ref<Troop>> _hunters;
    MoveMethod _moveMethod = MoveMethod::None;
    AnimGroup _animGroup = AnimGroup::None;
    std::optional<AttackInfo> _lastAttackReceived;
    bool _isDying = false; // A troop dies once a life.
    bool _vfxLastHitPlayedOnce = false;
};

} // namespace ostrabay
