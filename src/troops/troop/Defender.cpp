/*
 * Adapts a troop to the defending teams: it picks commander or soldier stats, ties the skill meter
 * to the brain and hides the troop in houses by switching its node off. The node's active flag is
 * the shared state: IsTargetable and IsDamageable read it, so GetKilledByHouseDestroyed uses a
 * forced death, which does not ask them.
 */
#include "troops/troop/Defender.h"

#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "troops/brains/defender/DefenderBrain.h"
#include "troops/damage/AttackHelper.h"
#include "troops/fsm/Brain.h"
#include "troops/skills/SkillCaster.h"
#include "troops/stats/TeamStatV2.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/TroopTeam.h"

namespace ostrabay {

namespace {

constexpr float BuriedDepth = -10; // Where a troop killed in its house is put, out of sight.
constexpr float BuriedSpread = 5;

} // namespace

bool Defender::IsTargetable() const {
    return IsAlive() && node().activeInHierarchy();
}

bool Defender::IsDamageable() const {
    return IsAlive() && !brain().InState(EState::Skill) && node().activeInHierarchy();
}

void Defender::Setup(TroopTeam& defenseTeam, DefenderClassID classID, bool isCommander, TeamStatV2& teamStat,
                     std::unique_ptr<Brain> brain) {
    _classID = classID;
    _isCommander = isCommander;
    _commanderLevel = teamStat.Team().commanderLevel;
    // Soldiers take their animations from the commander's config too, through AnimationTroop.
    const TroopConfig& kind = defenseTeam.Side().Config().Troops().GetTroop(teamStat.Team().commanderID);
    if (isCommander)
        Troop::Setup(defenseTeam, teamStat.Commander(), teamStat.CommanderV2(), kind.Animation(), std::move(brain));
    else
        Troop::Setup(defenseTeam, teamStat.Troop(), teamStat.TroopV2(), kind.AnimationTroop(), std::move(brain));
}

// Troop::Setup calls this after SetupSkills, which makes a new caster or none. The lambda holds
// that caster as a plain pointer, so the brain must get a new callback, or an empty one, each
// life.
void Defender::OnSetupDone() {
    // A full meter casts when the commander goes for a raider, if the player lets skills cast by themselves.
    if (auto* defenderBrain = dynamic_cast<DefenderBrain*>(&brain())) {
        if (SkillCaster* caster = skillCaster())
            defenderBrain->SetSkillCaster(
                [caster](Attacker& target) { return caster->OnEnterAttackEnemyState(&target); });
        else
            defenderBrain->SetSkillCaster({});
    }
}

bool Defender::IsInHouse() const {
    // The node's own flag, not activeInHierarchy: a hidden parent does not mean a house.
    return !node().activeSelf();
}

bool Defender::IsInline() const {
    return brain().InState(EState::Idle);
}

bool Defender::FreeToCastSkillItem() const {
    return brain().InState({EState::Idle, EState::Run, EState::Attack});
}

void Defender::OnEnterHouse() {
    node().SetActive(false);
}

void Defender::OnLeaveHouse() {
    node().SetActive(true);
}

void Defender::OnBoardSetVisible(bool visible) {
    node().SetActive(visible);
}

void Defender::GetKilledByHouseDestroyed() {
    // Switched on first, so that the forced death does not pool the troop at once. Manual then
    // keeps agent and body from moving it off the spot. For x 0.4 and z -0.6 it lands at (2, -10,
    // -3).
    node().SetActive(true);
    RequestChangeMoveMethod(SelfKey(), MoveMethod::Manual);
    const Vec3 spot = Random::InsideUnitSphere();
    RequestSetPosition({BuriedSpread * spot.x, BuriedDepth, BuriedSpread * spot.z}, SelfKey(), false);
    TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
}

} // namespace ostrabay
