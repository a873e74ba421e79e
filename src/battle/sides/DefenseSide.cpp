/*
 * Brings the player's teams onto the island and decides when the side has lost. Preparation stores
 * the start teams and builds the skill tree, deployment places those teams on free areas, and the
 * start of the battle then checks that some team is standing. Teams added later go through the
 * same choice of area and the same list of joined teams, which the damage report follows. Each way
 * to lose ends in one request that picks between defeat and a revive offer.
 */
#include "battle/sides/DefenseSide.h"

#include "battle/areas/GatherArea.h"
#include "battle/hud/BattleWindow.h"
#include "battle/island/Island.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopsConfig.h"
#include "engine/core/Log.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"

#include <algorithm>
#include <limits>

namespace ostrabay {

void DefenseSide::PrepareBattle(Battlefield* battlefield, Island* island, Side* opponent, const GameConfig& config,
                                ModeID mode, std::vector<DefenseTeam::Spec> startTeams) {
    Side::PrepareBattle(battlefield, island, SideID::Defense, opponent, config);
    _mode = mode;
    _startTeams = std::move(startTeams);
    // One class goes in for each start team, so a class fielded twice is listed twice. Teams that
    // join later do not change the tree.
    std::vector<DefenderClassID> classes;
    for (const DefenseTeam::Spec& team : _startTeams)
        classes.push_back(team.classID);
    _skillTree.PrepareBattle(classes, config.Troops().PassiveSkillTreeCSV());
    _freeStartAreas.clear();
    _joinedTeamIDs.clear();
}

Task<> DefenseSide::Deploy() {
    // The list is rebuilt from the areas that are empty now, since preparation only clears it.
    _freeStartAreas.clear();
    if (Island* island = this->island())
        for (GatherArea* area : island->StartAreas())
            if (area->isEmpty())
                _freeStartAreas.push_back(area);
    std::vector<Task<>> setups;
    // While this is set, OnAllTeamDie does nothing. Otherwise the loss of the first team, before
    // the second has joined, would look like the loss of the whole side.
    _deploying = true;
    for (size_t i = 0; i < _startTeams.size(); ++i) {
        GatherArea* area = TakeStartArea();
        if (!area) {
            Log::Error("DefenseSide | no free area for team {0}; it stays out of the battle", _startTeams[i].teamID);
            continue;
        }
        auto& team = static_cast<DefenseTeam&>(AddTeam(std::make_unique<DefenseTeam>()));
        _joinedTeamIDs.push_back(_startTeams[i].teamID);
        // The setup is kept and not awaited here, so the teams set up side by side, each started a
        // frame after the one before. The last team needs no such frame.
        setups.push_back(team.Setup(*this, _startTeams[i], Ref<GatherArea>(area)));
        if (i + 1 < _startTeams.size())
            co_await NextFrame();
    }
    // Deployment is done only when every setup has finished, and the flag stays up until then.
    co_await WhenAll(setups);
    // A side left with no team is lost when the battle begins: before that, nothing can end it.
    _deploying = false;
}

// Teams on the field, or a roguelike run that has no start teams by design, mean there is nothing
// to judge. A roguelike run whose start teams all failed still counts as lost.
void DefenseSide::StartBattle() {
    if (!Teams().empty() || (_mode == ModeID::Roguelike && _startTeams.empty()))
        return;
    Log::Error("DefenseSide | none of the {0} start teams took the field; the battle is lost", _startTeams.size());
    // The request is ignored unless the game is already battling, so this method has to run after
    // the game enters that state.
    RequestLose();
}

Task<> DefenseSide::DeployNewTeamDuringBattle(DefenseTeam::Spec spec) {
    GatherArea* area = TakeStartArea();
    if (!area) {
        Log::Error("DefenseSide | no free area for team {0}; it stays out of the battle", spec.teamID);
        co_return;
    }
    // The side holds the team from the start, so that a troop lost while the team comes on has a team to tell.
    auto& team = static_cast<DefenseTeam&>(AddTeam(std::make_unique<DefenseTeam>()));
    _joinedTeamIDs.push_back(spec.teamID);
    co_await team.Setup(*this, std::move(spec), Ref<GatherArea>(area));
    // The window hears of the team only after its setup has finished, and a battle without a
    // window skips this.
    if (BattleWindow* hud = Shortcut::BattleWindow())
        hud->OnDeployNewTeamDuringBattle(team);
}

Task<> DefenseSide::ReviveBattle() {
    // Copies: a team may die, or come back, while an earlier one is revived.
    for (DefenseTeam* team : DefenseTeams())
        co_await team->ReviveWholeTeam();
    // The dead are read after the living have been revived, so a team that falls during the first
    // loop is picked up here.
    for (Team* team : DeadTeams())
        if (auto* defense = dynamic_cast<DefenseTeam*>(team))
            co_await defense->ReviveWholeTeam();
}

GatherArea* DefenseSide::TakeStartArea() {
    Island* island = this->island();
    GatherArea* chosen = nullptr;
    if (!_freeStartAreas.empty()) {
        GatherArea* first = _freeStartAreas.front();
        // A listed area may have been occupied since the list was made. The free area nearest to
        // it then stands in, and the occupied one stays at the front of the list.
        chosen = first->isEmpty() ? first : island ? island->GetNearestFreeArea(first->center(), nullptr) : nullptr;
    } else if (island && !island->StartAreas().empty()) {
        // More teams than start areas: the free area nearest to where the formation stands.
        chosen = island->GetNearestFreeArea(island->StartAreas().front()->center(), nullptr);
    }
    // The chosen area leaves the list even when it was found by distance, because it may be
    // another start area that would otherwise be handed out again.
    if (chosen)
        std::erase(_freeStartAreas, chosen);
    return chosen;
}

// Squared distances are enough to rank the teams. On a tie the earlier team in the list wins, and
// the result is null when no team of the class is in line.
DefenseTeam* DefenseSide::GetNearestInlineTeam(Vec3 source, DefenderClassID classID) const {
    DefenseTeam* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (DefenseTeam* team : DefenseTeams())
        if (team->classID() == classID && team->IsInline())
            if (const float distance = Math::SqrLength(team->GetCentroid() - source); distance < best) {
                best = distance;
                nearest = team;
            }
    return nearest;
}

// Looks only among the living teams, so a team that has fallen, or did not join, gives false.
bool DefenseSide::IsThisTeamSurvive(int teamID) const {
    const std::vector<DefenseTeam*> teams = DefenseTeams();
    return std::any_of(teams.begin(), teams.end(), [teamID](DefenseTeam* team) { return team->teamID() == teamID; });
}

std::vector<DefenseTeam*> DefenseSide::DefenseTeams() const {
    std::vector<DefenseTeam*> teams;
    for (Team* team : Teams())
        if (auto* defense = dynamic_cast<DefenseTeam*>(team))
            teams.push_back(defense);
    return teams;
}

// Living and fallen teams are searched together, so a commander's damage still counts after the
// team is dead. The outer loop over joined IDs sets the order; an ID found in neither list gives
// no entry.
std::vector<std::pair<CommanderID, float>> DefenseSide::GetTotalDamageCommanderDealt() const {
    std::vector<Team*> all = Teams();
    const std::vector<Team*> dead = DeadTeams();
    all.insert(all.end(), dead.begin(), dead.end());
    std::vector<std::pair<CommanderID, float>> result;
    for (const int teamID : _joinedTeamIDs)
        for (Team* team : all)
            if (auto* defense = dynamic_cast<DefenseTeam*>(team); defense && defense->teamID() == teamID) {
                result.emplace_back(defense->commanderID(), defense->TotalDamageCommanderDealt());
                break;
            }
    return result;
}

void DefenseSide::OnAllTeamDie() {
    if (!_deploying)
        RequestLose();
}

// Outside a battle nothing happens. Modes other than roguelike end in defeat at once, while a
// roguelike run opens the revive offer, unless one is already open, as when the main house and the
// last team fall close together.
void DefenseSide::RequestLose() {
    GameManager* game = GameManager::Ins();
    if (!game || !game->IsBattling())
        return;
    if (_mode != ModeID::Roguelike)
        game->RequestEndBattle(false);
    else if (!game->IsAskingForRevive())
        game->RequestAskForReviveWhenLost();
}

} // namespace ostrabay
