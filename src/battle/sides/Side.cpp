/*
 * Keeps the books of one side during a battle. Teams enter through AddTeam and move between the
 * living and dead lists as deaths and revivals are reported; troops are listed at birth and moved
 * at death. Losing the last living team calls OnAllTeamDie, which the derived side defines.
 * PrepareBattle has to run first, since Config dereferences the pointer it sets.
 */
#include "battle/sides/Side.h"

#include "battle/BattleWorldHooks.h"
#include "battle/field/Battlefield.h"
#include "battle/hud/BattleWindow.h"
#include "battle/island/Island.h"
#include "battle/sides/Team.h"
#include "engine/core/Shared.h"
#include "state/shortcut/Shortcut.h"
#include "troops/troop/Troop.h"

#include <algorithm>

namespace ostrabay {

namespace {

template <class T>
bool EraseFirst(std::vector<T>& list, const auto& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

Side::~Side() = default;

void Side::PrepareBattle(Battlefield* battlefield, Island* island, SideID sideID, Side* opponent,
                         const GameConfig& config) {
    // The config is kept by address, so the caller's object must outlive its use here.
    _battlefield = battlefield;
    _island = island;
    _sideID = sideID;
    _opponentSide = opponent;
    _config = &config;
    _teams.clear();
    _deadTeams.clear();
    _troops.clear();
    _deadTroops.clear();
}

void Side::OnUpdate() {
    // An earlier team's tick can kill a later one still in this copy, hence the IsAlive check at
    // each step.
    for (Team* team : Teams())
        if (team->IsAlive())
            team->OnUpdate();
}

void Side::OnEndGame() {
    for (Team* team : Teams())
        team->OnEndGame();
}

Team& Side::AddTeam(std::unique_ptr<Team> team) {
    // The reference stays valid when the vector grows, because only the owning pointers move.
    Team& added = *_ownedTeams.emplace_back(std::move(team));
    _teams.push_back(&added);
    return added;
}

void Side::OnTroopBorn(Troop& troop) {
    _troops.emplace_back(&troop);
    if (BattleWindow* hud = Shortcut::BattleWindow())
        hud->SetupHealthBarForTroop(troop, troop.TroopHeight());
    onTroopBorn(troop);
}

void Side::OnTroopDie(Troop& troop) {
    // The lists change before the signals fire, so listeners already find this troop in
    // DeadTroopCount.
    EraseFirst(_troops, &troop);
    _deadTroops.emplace_back(&troop);
    onTroopDie();
    onTroopDied(troop);
}

void Side::OnTeamDie(Team& team) {
    // A repeated report stops here, so a team is not listed dead twice and OnAllTeamDie does not
    // run again.
    if (!EraseFirst(_teams, &team))
        return;
    _deadTeams.push_back(&team);
    if (_teams.empty())
        OnAllTeamDie();
}

void Side::OnTeamRevived(Team& team) {
    // A returning team goes to the end: with A, B, C, if A dies and revives, the order is B, C, A.
    if (std::find(_teams.begin(), _teams.end(), &team) == _teams.end())
        _teams.push_back(&team);
    EraseFirst(_deadTeams, &team);
}

std::vector<Troop*> Side::Troops() const {
    std::vector<Troop*> troops;
    troops.reserve(_troops.size());
    for (const Ref<Troop>& troop : _troops)
        if (troop)
            troops.push_back(troop.get());
    return troops;
}

TroopSide* Side::Opponent() const {
    return _opponentSide;
}

float Side::SeaLevel() const {
    return Shared<BattleWorldHooks>().seaLevel;
}

// Through the audio service like every other sound of the battle, so that a crowd striking at once is one blow.
void Side::PlaySound(const std::string& clip, Vec3 where) {
    if (const BattleWorldHooks& hooks = Shared<BattleWorldHooks>(); hooks.playSound && !clip.empty())
        hooks.playSound(clip, where);
}

Battlefield* Side::battlefield() const {
    return _battlefield;
}

Side* Side::OpponentSide() const {
    return _opponentSide;
}

Island* Side::island() const {
    return _island;
}

std::vector<Team*> Side::Teams() const {
    return LiveOnly(_teams);
}

std::vector<Team*> Side::DeadTeams() const {
    return LiveOnly(_deadTeams);
}

} // namespace ostrabay
