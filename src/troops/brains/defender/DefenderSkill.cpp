/*
 * Sets the skill animation and manual movement and tells the visual when the state starts and
 * ends; it makes no transition of its own.
 */
#include "troops/brains/defender/DefenderSkill.h"

#include "troops/fsm/Brain.h"
#include "troops/troop/Troop.h"

namespace ostrabay {

void DefenderSkill::OnSetup() {
    _eState = EState::Skill;
    _subStateToAnims = {AnimGroup::Skill};
    _subStateToMoveMethods = {MoveMethod::Manual};
}

void DefenderSkill::OnEnter() {
    troop().Visual().OnEnterAttackOrSkillState();
}

void DefenderSkill::OnExit() {
    troop().Visual().OnLeaveAttackOrSkillState();
}

} // namespace ostrabay
