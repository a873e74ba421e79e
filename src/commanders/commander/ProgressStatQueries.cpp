/*
 * Answers the stat registry's questions by reading the save and the current roguelike run anew at
 * every call, keeping no state of its own. Where the source is absent, the answer is neutral: an
 * empty list, level 0, false or a bonus of 0, so callers need no check for a loaded save or a
 * running battle. Boons of the run go through Run(), which ties them to the battlefield in hand;
 * those that depend on a troop also require it to be a defender.
 */
#include "commanders/commander/ProgressStatQueries.h"

#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "engine/scene/Node.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "state/shortcut/Shortcut.h"
#include "troops/troop/Defender.h"

#include "commanders/gear/GearHelper.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <algorithm>

namespace ostrabay {

// The result is a snapshot in formation order; later changes of gear or level show up only in a
// new call.
std::vector<TeamStatInput> ProgressStatQueries::FormationTeams() const {
    std::vector<TeamStatInput> teams;
    ProgressData* data = Progress::data();
    if (!data)
        return teams;
    for (const ProgressTeam& team : data->formation().teams()) {
        TeamStatInput& input = teams.emplace_back();
        input.teamID = team.ID();
        input.commanderID = team.commanderID();
        // A stored 0 means level 1.
        input.commanderLevel = std::max(team.commanderLevel(), 1);
        // The level passed to GetAffects belongs to the team's class and the slot, not to the
        // gear, so a swapped-in gear gets the level already bought there. An empty slot leaves its
        // entry as it was created.
        for (size_t slot = 0; slot < input.gears.size(); ++slot)
            if (const std::shared_ptr<GearProgress> gear = team.GetGear(static_cast<int>(slot)))
                input.gears[slot] = WornGear{
                    gear->GearID(), GearHelper::GetAffects(
                                        *gear, GearHelper::GetGearSlotLevel(team.classID(), static_cast<int>(slot)))};
    }
    return teams;
}

// The tree is looked up by class, so commanders of one class share its levels.
int ProgressStatQueries::SkillTreeBranchLevel(DefenderClassID classID, int branch) const {
    ProgressData* data = Progress::data();
    return data ? data->skillTree.GetSkillTree(classID).GetBranchLevel(branch) : 0;
}

int ProgressStatQueries::SkillTreePassiveLevel(DefenderClassID classID) const {
    ProgressData* data = Progress::data();
    return data ? data->skillTree.GetSkillTree(classID).GetPassiveSkillLevel() : 0;
}

bool ProgressStatQueries::AutoSkillOn() const {
    ProgressData* data = Progress::data();
    return data && data->map().IsAutoSkillOn();
}

namespace {

// The run of the roguelike battle in hand; none in any other battle, so that no boon outlives its floor.
Roguelike::RoguelikeBattle* Run() {
    // Both checks are needed: there may be no battlefield at all, or one of another battle type.
    // Either way callers get null and answer with no bonus.
    const Battlefield* battlefield = Shortcut::Battlefield();
    return battlefield && battlefield->Info().IsRoguelike() ? battlefield->RoguelikeBattle() : nullptr;
}

// The pointer form of dynamic_cast gives null for a troop that is not a defender, where the
// reference form would throw.
const Defender* AsDefender(const Troop& troop) {
    return dynamic_cast<const Defender*>(&troop);
}

} // namespace

// This flag is read from the save, not from the run, so it does not depend on a battlefield.
bool ProgressStatQueries::RoguelikeAttackBoost() const {
    ProgressData* data = Progress::data();
    return data && data->Roguelike().IsActiveBuffDamage();
}

float ProgressStatQueries::RoguelikeCommanderRankBonus(int rank) const {
    // The run comes straight from the shortcut here, without the battlefield check that Run()
    // makes.
    const Roguelike::RoguelikeBattle* run = Shortcut::RoguelikeBattle();
    return run ? run->CommanderRankBonus(rank) : 0.f;
}

float ProgressStatQueries::RoguelikeWaveBonus(int wave) const {
    const Roguelike::RoguelikeBattle* run = Run();
    return run ? run->RaiderWaveBonus(wave) : 0.f;
}

std::vector<std::pair<StatID, float>> ProgressStatQueries::RoguelikeRaiderBonus(AttackerID attackerID) const {
    const Roguelike::RoguelikeBattle* run = Run();
    return run ? run->RaiderBonus(attackerID) : std::vector<std::pair<StatID, float>>();
}

float ProgressStatQueries::RoguelikeSkillRangeBonus(const Troop& troop) const {
    const Roguelike::RoguelikeBattle* run = Run();
    const Defender* defender = AsDefender(troop);
    return run && defender ? run->SkillRangeBonus(*defender) : 0.f;
}

// The bonus hangs on the attacker being a defender; the victim may be any troop and is handed to
// the run unchanged.
float ProgressStatQueries::RoguelikeHitBonus(const Troop& attacker, const Troop& victim, bool isNormalAttack) const {
    Roguelike::RoguelikeBattle* run = Run();
    const Defender* defender = AsDefender(attacker);
    return run && defender ? run->BonusActiveAttackDamage(*defender, victim, isNormalAttack) : 0.f;
}

float ProgressStatQueries::RoguelikeIgnoreDefenceRate(const Troop& attacker) const {
    const Roguelike::RoguelikeBattle* run = Run();
    const Defender* defender = AsDefender(attacker);
    return run && defender ? run->IgnoreDefRate(*defender) : 0.f;
}

float ProgressStatQueries::RoguelikeAdverseEffectBonus(const Troop& caster) const {
    const Roguelike::RoguelikeBattle* run = Run();
    const Defender* defender = AsDefender(caster);
    return run && defender ? run->AdverseEffectBonus(*defender) : 0.f;
}

} // namespace ostrabay
