// The player's side of a battle: it deploys the formation's teams onto the island's start areas, adds teams during a
// battle, and loses the battle, or offers a revive, when its last team falls.
#pragma once

#include "battle/sides/DefenseTeam.h"
#include "battle/sides/Side.h"
#include "data/ids/ModeID.h"
#include "engine/core/Ref.h"
#include "troops/skills/BattlePassiveSkillTree.h"

namespace ostrabay {

class DefenseSide : public Side {
public:
    void PrepareBattle(Battlefield* battlefield, Island* island, Side* opponent, const GameConfig& config, ModeID mode,
                       std::vector<DefenseTeam::Spec> startTeams);
    // Each start team takes a free start area, one a frame.
    Task<> Deploy();
    Task<> DeployNewTeamDuringBattle(DefenseTeam::Spec spec);
    // A battle that begins with no team on the field, its start teams all failed, is lost at once; a roguelike floor,
    // which begins empty, waits for the teams that the run brings on.
    void StartBattle();
    // Every team back to full strength, the living first, then the dead in the order they fell; one at a time.
    Task<> ReviveBattle();
    Task<> ClearBattle() override { co_return; }

    // A free start area, else the free gather area nearest to the first start area; none when nothing is free.
    GatherArea* TakeStartArea();
    // The nearest living team of that class whose members all stand in their formation.
    DefenseTeam* GetNearestInlineTeam(Vec3 source, DefenderClassID classID) const;
    bool IsThisTeamSurvive(int teamID) const;
    std::vector<DefenseTeam*> DefenseTeams() const;
    // One entry a team that took the field, in the order they came: its commander and the damage that commander dealt.
    std::vector<std::pair<CommanderID, float>> GetTotalDamageCommanderDealt() const;
    // The skill tree's class bonuses, fixed for the battle by its start teams.
    const ClassPassiveBonuses* SkillTree() const override { return &_skillTree; }

    // The main house fell: the battle is lost, or the revive offer opens.
    void RequestLoseBattle() { RequestLose(); }

    // A team's commander came back: the battle window shows its card again.
    Signal<DefenseTeam*> onCommanderRevived;

protected:
    void OnAllTeamDie() override;
    // The battle is lost, or, in a run that allows it, the revive offer opens.
    virtual void RequestLose();

private:
    ModeID _mode = ModeID::Story;
    std::vector<DefenseTeam::Spec> _startTeams;
    std::vector<int> _joinedTeamIDs; // Every team that took the field, in the order they came.
    std::vector<Ref<GatherArea>> _freeStartAreas;
    BattlePassiveSkillTree _skillTree;
    // While the start teams come on, one that could not be made is not yet the last; `StartBattle` judges.
    bool _deploying = false;
};

} // namespace ostrabay
