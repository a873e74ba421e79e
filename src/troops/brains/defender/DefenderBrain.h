// The state machine of every defender, commander and soldier alike: it gathers to its team's place, fights raiders
// that come near, retreats into houses when ordered and reacts to knocks and death.
#pragma once

#include "battle/sides/DefenderOrders.h"
#include "data/troops/AttackEffectUnit.h"
#include "data/troops/TroopExtraAI.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "troops/fsm/Brain.h"
#include "troops/fsm/Command.h"

#include <functional>
#include <optional>
#include <utility>

namespace ostrabay {

class Attacker;
class Defender;
class DefenderAttack;
class DefenderDie;
class DefenderIdle;
class DefenderItem;
class DefenderPassive;
class DefenderRun;
class DefenderSkill;
class GatherArea;
class House;

class DefenderBrain : public Brain, public DefenderOrders {
public:
    using GatherOrder = std::pair<Ref<GatherArea>, Vec3>; // The area and the anchor's offset from its position.

    // A raider within this squared distance of the zero vector stands for "no source given".
    static constexpr float NoSourceSquared = 1e-10f;
    // Standing this close to the gather point counts as being there, in metres.
    static constexpr float AtGatherPointDistance = 0.1f;

    // Orders of the defending team; each is carried out now when the brain is free, else at its next decision.
    void CommandGatherTo(GatherArea& gatherArea, Vec3 anchor) override;
    void SilentChangeCommandGatherAnchor(Vec3 newAnchor);
    void CommandRetreatTo(House& house) override;
    void CommandSuicide() override;

    void OnReachDestination();
    // The raider to fight; a zero source stands for the troop itself. A ranged troop looks out from its throwing
    // hand, and from a point of the ground at that hand's height above it.
    Attacker* ScanTarget(float range, Vec3 customSource, bool meleeScanOnBoat);
    // A defender holding its line does not step out to a raider with a longer weapon: a melee raider striking it is
    // within reach from wherever it strikes, or the two would stand there for ever.
    float AttackReach(const Troop& target) const override;
    // The nearest melee raider ashore that strikes this defender from within its own attack range.
    Attacker* NearestStriker() const;

    // The order to go after a raider that shoots this defender (`DefenderRun::Enemy`): neither a line held nor a
    // chase bounded by its area would ever take the defender there, and a team that only stood under the arrows would
    // be shot down and the battle never end.
    struct AnswerShooter {
        Ref<Attacker> shooter;
    };
    // Seconds of game time that a shot is remembered.
    static constexpr float ShotMemory = 3;
    // Metres beyond its own range from the area's centre within which a shooter still reaches some of the area.
    static constexpr float ShooterReachMargin = 3.5f;
    // The raider ashore that shot this defender within `ShotMemory` and still stands where it can shoot the area.
    Attacker* UnansweredShooter() const;
    bool ShootsAtArea(const Attacker& shooter) const;

    void OnDecisionFree();
    void OnGatherDone();
    void OnRetreatDone();
    void OnSuicideDone();

    Defender& defender() const { return *_defender; }
    GatherArea* gatherArea() const;
    Vec3 gatherPosition() const;
    Vec3 gatherAreaAnchor() const { return _gatherAreaAnchor; }
    bool completeGather() const { return _completeGather; }
    float completeGatherTime() const { return _completeGatherTime; }
    House* retreatHouse() const;
    DefenderSkill& Skill() const;
    bool isDecisionFree() const;
    const AttackEffectUnit& lastAttackEffect() const { return _lastAttackEffect; }
    bool gatherOrdered() const { return _commandGather.Active(); }
    bool retreatOrdered() const { return _commandRetreat.Active(); }

    // The `defender` section of the team's soldier config, which idling and gathering follow; the troop's own until
    // the team sets it. It must outlive this life.
    const TroopExtraAI::Defender& extraAIDefender() const;
    void SetTeamExtraAI(const TroopExtraAI::Defender* teamAI) {
        _teamAI = teamAI ? std::optional(*teamAI) : std::nullopt;
    }
    // The commander's skill caster: given the raider about to be attacked, true when it cast the skill instead.
    using AttackEnemyCast = std::function<bool(Attacker& target)>;
    void SetSkillCaster(AttackEnemyCast caster) { _skillCaster = std::move(caster); }
    bool CastOnAttackEnemy(Attacker& target) const;

    void OnStartDie() override;
    void OnTakeAttackEffect(const AttackEffectUnit& attackEffect, Troop* attacker) override;
    void OnTakeDamageAndEffectDone(const AttackInfo* attackInfo) override;
    void OnRigidbodyStop() override;
    void OnSkillStart() override;
    void OnSkillStop() override;

    // After a fight or a skill: chase a raider still near the area when the unit chases, else decide.
    void ChaseNearAreaOrDecide();
    // The gather area's centre, or the troop's own position without an area.
    Vec3 AreaCentre() const;

protected:
    void OnSetup() override;

private:
    Attacker* MeleeScanTarget(float range, Vec3 source, bool includeOnBoat);
    Attacker* RangeScanTarget(float range, Vec3 source);

    Owner<Defender> _defender = nullptr;
    bool _completeGather = false;
    float _completeGatherTime = 0; // Game time.
    Ref<GatherArea> _gatherArea;
    Vec3 _gatherAreaAnchor{0};
    Ref<House> _retreatHouse;
    AttackEffectUnit _lastAttackEffect;
    Ref<Attacker> _lastShooter;
    float _lastShotTime = 0; // Game time.
    Command<GatherOrder> _commandGather;
    Command<Ref<House>> _commandRetreat;
    Command<bool> _commandSuicide;
    std::optional<TroopExtraAI::Defender> _teamAI;
    AttackEnemyCast _skillCaster;
};

} // namespace ostrabay
