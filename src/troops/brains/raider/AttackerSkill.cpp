/*
 * Holds a casting raider under manual movement and tells its visual when the state is entered and
 * left, keeping both calls paired.
 */
#include "troops/brains/raider/AttackerSkill.h"

#include "troops/troop/Troop.h"

namespace ostrabay {

void AttackerSkill::OnSetup() {
    _eState = EState::Skill;
    _subStateToAnims = {AnimGroup::Skill};
    _subStateToMoveMethods = {MoveMethod::Manual};
}

void AttackerSkill::OnEnter() {
    troop().Visual().OnEnterAttackOrSkillState();
}

void AttackerSkill::OnExit() {
    troop().Visual().OnLeaveAttackOrSkillState();
}

} // namespace ostrabay
