/*
 * Sets up the standing sub-states of a raider and decides on each heavy tick whether it leaves
 * them. OnSetup works out the torch period for this life and OnEnter turns it into a deadline in
 * stage time. OnUpdate then compares the deadline with the clock, or looks for defenders through
 * the brain's scan. The results go out as brain transitions that carry the house or the defender
 * as inject data.
 */
#include "troops/brains/raider/AttackerIdle.h"

#include "battle/field/BattleInfo.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/island/House.h"
#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Random.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "state/shortcut/Shortcut.h"
#include "troops/brains/raider/AttackerBrain.h"
#include "troops/fsm/TroopWorld.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/TroopTeam.h"
#include "tutorial/Tutorial.h"

#include <limits>

namespace ostrabay {

namespace {

constexpr float FirstThrowMin = 0.25f, FirstThrowMax = 0.5f; // Seconds.

// While a tutorial runs, the raiders of the first levels are slower to throw their torches.
float TutorialThrowScale() {
    const Tutorial* tutorial = Shortcut::Tutorial();
    const std::optional<BattleInfo>& info = Shared<BattleHudLink>().info;
    // Without a running tutorial or a known battle the scale is 1, so the configured delay stays
    // as it is.
    if (!tutorial || !tutorial->IsRunning() || !info)
        return 1;
    // A configured delay of 4 seconds becomes 10 on level 1, 8 on level 2 and 6 on level 3.
    switch (info->thLevel()) {
    case 1: return 2.5f;
    case 2: return 2;
    case 3: return 1.5f;
    default: return 1;
    }
}

} // namespace

void AttackerIdle::OnSetup() {
    _eState = EState::Idle;
    _subStateToAnims = {AnimGroup::Idle, AnimGroup::ReadyFight, AnimGroup::Idle};
    _subStateToMoveMethods = {MoveMethod::Manual, MoveMethod::Agent, MoveMethod::Agent};
    _throwPeriod = troop().Config().Common().HouseThrowDelay() * TutorialThrowScale();
    // The largest float keeps the deadline out of reach until OnEnter sets a real one.
    _throwTimestamp = std::numeric_limits<float>::max();
    _throwedOnce = false;
}

// The cast throws unless the data is exactly a Ref<House>, so a transition into the house wait
// must pass that type. The other sub-states leave the house untouched.
void AttackerIdle::OnApplyInjectData(const std::any& injectData) {
    if (subState() == AttackerBrain::IdleWaitAttackHouse)
        _targetHouse = std::any_cast<Ref<House>>(injectData);
}

void AttackerIdle::OnEnter() {
    if (subState() != AttackerBrain::IdleWaitAttackHouse || !_targetHouse)
        return;
    troop().RequestRotationTo(_targetHouse->center() - troop().Position(), troopKey());
    float wait = _throwPeriod;
    // Only OnSetup clears the flag, so coming back to the wait, even at another house, costs the
    // full period.
    if (!_throwedOnce) {
        wait = Random::Range(FirstThrowMin, FirstThrowMax);
        _throwedOnce = true;
    }
    // An absolute stage time: entering at 40 with a wait of 4 lets the torch go once the clock has
    // passed 44.
    _throwTimestamp = Time::stageTime() + wait;
}

bool AttackerIdle::DefenderInSight() const {
    const TroopSide* enemies = troop().Side().Opponent();
    if (!enemies)
        return false;
    const float sight = troop().RealtimeStat().rangeSight();
    for (Troop* enemy : enemies->Troops())
        if (enemy && enemy->IsTargetable() && glm::distance(enemy->Position(), troop().Position()) < sight)
            return true;
    return false;
}

bool AttackerIdle::EngageTarget(float scanRange) {
    Troop* target = raiderBrain().ScanTarget(scanRange);
    if (!target)
        return false;
    // The receiving states cast the data to Ref<Troop>, so a plain pointer would not do.
    Ref<Troop> held(target);
    if (glm::distance(target->Position(), troop().Position()) <= troop().RealtimeStat().rangeAttack())
        brain().TransitionTo(EState::Attack, AttackerBrain::AttackEnemy, false, held);
    else
        brain().TransitionTo(EState::Run, AttackerBrain::RunEnemy, false, held);
    return true;
}

void AttackerIdle::OnUpdate(bool allowHeavyTask) {
    if (!allowHeavyTask)
        return;
    AttackerBrain& self = raiderBrain();
    const auto allHousesDestroyed = [] {
        const auto& query = Shared<TroopWorld>().allHousesDestroyed;
        // An unset query counts as houses still standing.
        return query && query();
    };
    const float rangeAttack = troop().RealtimeStat().rangeAttack();
    // Each step looks at the sub-state as an earlier step may have left it.
    if (brain().InState(EState::Idle, AttackerBrain::IdleIdle) && self.OnBoat() && DefenderInSight())
        brain().TransitionTo(EState::Idle, AttackerBrain::IdleReadyFight);
    if (brain().InState(EState::Idle, AttackerBrain::IdleIdle) && !self.OnBoat() && allHousesDestroyed())
        EngageTarget(rangeAttack);
    // On the boat the raider attacks only when its scan type is Range; others hold their ready
    // pose while a defender is in sight.
    if (brain().InState(EState::Idle, AttackerBrain::IdleReadyFight) && self.OnBoat()) {
        Troop* target = self.ScanTarget(rangeAttack);
        if (target && troop().Stat().ExtraAI().scanType() == ScanType::Range)
            brain().TransitionTo(EState::Attack, AttackerBrain::AttackEnemy, false, Ref<Troop>(target));
        else if (!DefenderInSight())
            brain().TransitionTo(EState::Idle, AttackerBrain::IdleIdle);
    }
    // The order sets the priority: a due torch at a living house goes before the check for
    // destroyed houses, and defenders are sought only when neither applies.
    if (brain().InState(EState::Idle, AttackerBrain::IdleWaitAttackHouse)) {
        if (Time::stageTime() > _throwTimestamp && _targetHouse && _targetHouse->isAlive())
            brain().TransitionTo(EState::Attack, AttackerBrain::AttackHouse, false, _targetHouse);
        else if (allHousesDestroyed())
            brain().TransitionTo(EState::Idle, AttackerBrain::IdleIdle);
        else
            EngageTarget(troop().Stat().ExtraAI().scanType() == ScanType::Range ? rangeAttack
                                                                                : troop().RealtimeStat().rangeChase());
    }
}

} // namespace ostrabay
