/*
 * Sets up the small battle that troop tests share, and the states of the brain its soldiers run
 * on. The constructor lays out the island, the pools and the two opposing sides; Spawn then takes
 * a soldier from the pool, gives it stats and a new TestBrain, and lists it with its side. The
 * brain's states do the least that a test needs: they choose an animation and a way of moving, and
 * only running and dying act on entry.
 */
#include "troops/TroopFixture.h"

#include "battle/effects/EffectUnit.h"
#include "data/troops/TroopStatCSV.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/agents/FrequencyUpdate.h"
#include "foundation/pools/PoolHelper.h"
#include "foundation/pools/PoolManager.h"
#include "troops/fsm/State.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {

// The template's XML names its component by class, so the class has to be registered.
REGISTER_COMPONENT(TestSoldier);

namespace {

class IdleState : public State {
    void OnSetup() override {
        _eState = EState::Idle;
        _subStateToAnims = {AnimGroup::Idle};
        _subStateToMoveMethods = {MoveMethod::Agent};
    }
};

class RunState : public State {
    void OnSetup() override {
        _eState = EState::Run;
        _subStateToAnims = {AnimGroup::Run};
        _subStateToMoveMethods = {MoveMethod::Agent};
    }
    // The data must hold a Vec3, or any_cast throws. OnEnter reads the stored value, so it has to
    // be injected before the state is entered.
    void OnApplyInjectData(const std::any& data) override { _destination = std::any_cast<Vec3>(data); }
    void OnEnter() override {
        Troop& self = troop();
        // An earlier handler is dropped first, and the new one is in place before the move is
        // requested, so an arrival reported at once is not missed.
        self.agentHandler().onReachDestination.Clear();
        self.agentHandler().onReachDestination.Add(&self, [this] { brain().TransitionTo(EState::Idle); });
        self.RequestMoveAgent(troopKey(), _destination, 0.2f);
    }
    // A handler left behind would send the brain to Idle from whatever state came next, such as
    // Passive.
    void OnExit() override { troop().agentHandler().onReachDestination.Clear(); }

    Vec3 _destination{};
};

// Does nothing by itself: the brain leaves it on OnSkillStop. While it lasts, TestSoldier reports
// itself as not damageable.
class SkillState : public State {
    void OnSetup() override {
        _eState = EState::Skill;
        _subStateToAnims = {AnimGroup::Skill};
        _subStateToMoveMethods = {MoveMethod::Manual};
    }
};

// The physics body moves the troop here, and the brain goes back to Idle on OnRigidbodyStop.
class PassiveState : public State {
    void OnSetup() override {
        _eState = EState::Passive;
        _subStateToAnims = {AnimGroup::PushBack};
        _subStateToMoveMethods = {MoveMethod::Rigidbody};
    }
};

class DieState : public State {
    void OnSetup() override {
        _eState = EState::Die;
        _subStateToAnims = {AnimGroup::DieStand};
        _subStateToMoveMethods = {MoveMethod::Manual};
    }
    // Ends the death on entry, without waiting for the animation.
    void OnEnter() override { troop().OnDieAnimEnd(troopKey()); }
};

} // namespace

void TestBrain::OnSetup() {
    AddState<IdleState>();
    AddState<RunState>();
    AddState<SkillState>();
    AddState<PassiveState>();
    AddState<DieState>();
    // Comes last, because a state has to be added before the brain can enter it.
    TransitionTo(EState::Idle);
}

TroopFixture::TroopFixture() : island(RampIsland::Build()) {
    Node::Create("Pools").AddComponent<PoolManager>();
    Node::Create("Frequency").AddComponent<FrequencyUpdate>();
    Step(); // The pool manager starts empty.
    soldierTemplate = &BuildSoldierTemplate("", "");
    // Linked here and not in TestSide's constructor, since both sides must exist first.
    defense.opponent = &attack;
    attack.opponent = &defense;
}

// `kind` is both the component's class and the prefix of its animator attribute. `rootAttributes`
// lands inside the root's tag and `components` among its children, so each must be valid XML at
// that place. The root is inactive, so the template itself does not take part in the scene.
Node& TroopFixture::BuildSoldierTemplate(const std::string& rootAttributes, const std::string& components,
                                         const std::string& kind) {
    return Build(R"(<node id="Soldier" active="false" component=")" + kind + R"(" navMeshAgent="."
                          rigidbody="." collider="hitbox" )" +
                 kind + R"(.animator="." )" + rootAttributes + R"(>
        <Poolable/>)" +
                 components + R"(
        <Animator/>
        <TroopAnimator animator="."/>
        <ModelRenderer model="models/troops/swordsman"/>
        <NavMeshAgent enabled="false" radius="0.4" speed="4" stoppingDistance="0.3"/>
        <CapsuleCollider radius="0.35" height="1.8" center="0 0.9 0"/>
        <Rigidbody mass="70" isKinematic="true" freezeRotation="true"/>
        <node id="hitbox"><CapsuleCollider radius="0.4" height="2.4" center="0 1.2 0" isTrigger="true"/></node>
      </node>)");
}

// Looks only at the direct children of the active scene; an effect parented to another node is not
// counted.
std::vector<Node*> TroopFixture::PlayingEffects() {
    std::vector<Node*> playing;
    for (const auto& child : Scene::active().children())
        if (child->activeSelf() && child->GetComponent<EffectUnit>())
            playing.push_back(child.get());
    return playing;
}

// The `next...` fields are read now, so a test sets them before the call, and they hold for later
// spawns until changed.
TestSoldier& TroopFixture::Spawn(TestTeam& team, Vec3 position, float attackValue, float health, float defenseValue,
                                 Node* fromTemplate) {
    TroopStatRowCSV row;
    row.Attack = attackValue;
    row.Health = health;
    row.Defense = defenseValue;
    row.MoveSpeed = 4;
    row.AttackSpeed = 1;
    row.RagePoint = nextRagePoint;
    TroopStatConfig unit;
    unit._classify._sideID = team.Side().sideID();
    unit._classify._commanderID = nextCommanderID;
    unit._classify._attackerID = nextAttackerID;
    unit._classify._isCommander = nextIsCommander;
    unit._classify._attackerClassID = nextAttackerClass;
    unit._extraAI = nextExtraAI;
    unit.attackNormalHitVFX = unit.troopAttackNormalHitVFX = nextHitVFX;
    // The fixture owns the stat through a pointer, so the soldier's reference to it stays valid
    // when the vector grows.
    auto& stat = stats.emplace_back(std::make_unique<TroopStat>());
    stat->Setup(row, unit);

    TestSoldier& soldier = *PoolHelper::GetPoolableObject<TestSoldier>(fromTemplate ? *fromTemplate : *soldierTemplate);
    soldier.node().SetPosition(position);
    soldier.Setup(team, unit, *stat, animations, std::make_unique<TestBrain>());
    // Listed with its side, whose Troops() returns this list.
    static_cast<TestSide&>(team.Side()).troops.push_back(&soldier);
    return soldier;
}

// Gives the soldier a new brain and the stat made by the latest Spawn. It is not listed again,
// since Spawn has already put it in its side's troops.
void TroopFixture::Revive(TestSoldier& soldier, TestTeam& team) {
    soldier.node().SetActive(true);
    soldier.Setup(team, soldier.Stat(), *stats.back(), animations, std::make_unique<TestBrain>());
}

} // namespace ostrabay
