/*
 * Keeps one shared registry of computed stats by team id, along with the config, two event
 * listeners and two id counters. Setup fills it from the formation, after which team and
 * skill-tree events lead to recomputing the teams concerned. Preview and roguelike teams are added
 * under ids counted up from their own starting values and leave through Forget. Setup must come
 * before any team is registered, since Config() throws until then.
 */
#include "troops/stats/TeamsStatV2.h"

#include "data/Lookup.h"
#include "data/commanders/CommanderExts.h"
#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Shared.h"
#include "foundation/events/EventDispatcher.h"

#include <algorithm>
#include <any>
#include <memory>

namespace ostrabay {

namespace {

struct Registry {
    const GameConfig* config = nullptr;
    OrderedMap<int, std::unique_ptr<TeamStatV2>> teams;
    std::optional<EventDispatcher::Listener> onTeamProgressChange;
    std::optional<EventDispatcher::Listener> onSkillTreeChange;
    // One below the first id, because creation increments before use: the first preview gets
    // 100000, the next 100001.
    int temporaryTeamID = TeamsStatV2::FirstTemporaryTeamID - 1;
    int roguelikeTemporaryTeamID = TeamsStatV2::FirstRoguelikeTemporaryTeamID - 1;
};

Registry& State() {
    return Shared<Registry>();
}

const GameConfig& Config() {
    if (!State().config)
        throw std::logic_error("TeamsStatV2 is used before its Setup");
    return *State().config;
}

// Registering an id again replaces its entry and destroys the old TeamStatV2, so pointers to it
// must not be kept. Clones of its stats live on, unlinked.
TeamStatV2& Register(TeamStatV2::Type type, TeamStatInput team) {
    auto& slot = State().teams[team.teamID];
    slot = std::make_unique<TeamStatV2>(Config(), type, std::move(team));
    return *slot;
}

std::optional<TeamStatInput> FormationTeam(int teamID) {
    // FormationTeams returns its vector by value, so a team can be moved out of it without
    // touching the source.
    for (TeamStatInput& team : Shared<StatAnswers>()->FormationTeams())
        if (team.teamID == teamID)
            return std::move(team);
    return std::nullopt;
}

void Listen() {
    Registry& state = State();
    // Setup runs again on each Reload; this keeps the listeners from being registered twice. Both
    // are set together, so testing one is enough.
    if (state.onTeamProgressChange)
        return;
    state.onTeamProgressChange = EventDispatcher::Listener::Unowned([](const std::any& payload) {
        // The pointer form of any_cast gives null for a payload of another type, and such an event
        // is ignored.
        if (const int* teamID = std::any_cast<int>(&payload))
            TeamsStatV2::OnTeamProgressChange(*teamID);
    });
    state.onSkillTreeChange = EventDispatcher::Listener::Unowned([](const std::any& payload) {
        if (const auto* classID = std::any_cast<DefenderClassID>(&payload))
            TeamsStatV2::OnSkillTreeChange(*classID);
    });
    EventDispatcher::RegisterListener(EventID::TeamStatChange, *state.onTeamProgressChange);
    EventDispatcher::RegisterListener(EventID::SkillTreeChange, *state.onSkillTreeChange);
}

} // namespace

void TeamsStatV2::Setup(const GameConfig& config) {
    State().config = &config;
    // Drops the temporary teams as well, so their pointers die here too. The id counters run on,
    // so a reload does not hand out an earlier id again.
    State().teams = {};
    for (TeamStatInput& team : Shared<StatAnswers>()->FormationTeams())
        Register(TeamStatV2::Type::Normal, std::move(team)).ReCalculateStat();
    Listen();
}

void TeamsStatV2::Reload() {
    Setup(Config());
}

TeamStatV2* TeamsStatV2::GetRuntimeStat(int teamID) {
    auto* found = Lookup::Find(State().teams, teamID);
    return found ? found->get() : nullptr;
}

void TeamsStatV2::OnTeamProgressChange(int teamID) {
    std::optional<TeamStatInput> saved = FormationTeam(teamID);
    if (TeamStatV2* stat = GetRuntimeStat(teamID)) {
        // A formation team takes its record's new values; previews keep their own.
        if (saved && stat->type() == TeamStatV2::Type::Normal)
            stat->SetTeam(std::move(*saved));
        else
            stat->ReCalculateStat();
    } else if (saved) {
        // A team that joined the formation after Setup is registered at its first progress event.
        Register(TeamStatV2::Type::Normal, std::move(*saved)).ReCalculateStat();
    } else {
        Log::Error("Not found team teamID {0}", teamID);
    }
}

void TeamsStatV2::OnSkillTreeChange(DefenderClassID classID) {
    // Walks the formation only, so temporary teams are not recomputed here.
    for (const TeamStatInput& team : Shared<StatAnswers>()->FormationTeams())
        if (CommanderExts::ToClassID(team.commanderID) == classID)
            OnTeamProgressChange(team.teamID);
}

TeamStatInput TeamsStatV2::CreateTemporaryTeam(CommanderID commanderID, int commanderLevel) {
    TeamStatInput team;
    team.teamID = ++State().temporaryTeamID;
    team.commanderID = commanderID;
    team.commanderLevel = commanderLevel;
    Register(TeamStatV2::Type::Temporary, team).ReCalculateStat();
    return team;
}

std::pair<TeamStatInput, TeamStatV2*> TeamsStatV2::CreateRoguelikeTemporaryTeam(CommanderID commanderID, int heroRank,
                                                                                float floorDamageBonusPecent) {
    TeamStatInput team;
    team.commanderID = commanderID;
    // The loop does not stop at a match, so the last formation team with this commander would win.
    // The copy brings its formation id along; the new id given below keeps it from replacing the
    // owned team's entry.
    for (TeamStatInput& owned : Shared<StatAnswers>()->FormationTeams())
        if (owned.commanderID == commanderID)
            team = std::move(owned);
    team.teamID = ++State().roguelikeTemporaryTeamID;
    TeamStatV2& stat = Register(TeamStatV2::Type::RoguelikeTemporary, team);
    // Set before the first computation, so that no change is posted.
    stat.SetRoguelikeCommanderInfo(heroRank, floorDamageBonusPecent, Shared<StatAnswers>()->RoguelikeAttackBoost());
    stat.ReCalculateStat();
    return {team, &stat};
}

void TeamsStatV2::Forget(int teamID) {
    // A preview may end as the run does, once the registry is gone.
    Registry* state = FindShared<Registry>();
    if (!state)
        return;
    // Erasing destroys the TeamStatV2, so the pointer handed out by CreateRoguelikeTemporaryTeam
    // must not be used afterwards.
    if (const auto* stat = Lookup::Find(state->teams, teamID); stat && (*stat)->type() != TeamStatV2::Type::Normal)
        state->teams.erase(teamID);
}

void TeamsStatV2::Clear() {
    Registry& state = State();
    // Must precede the reset below, which destroys the listener objects needed to unregister.
    if (state.onTeamProgressChange) {
        EventDispatcher::RemoveListener(EventID::TeamStatChange, *state.onTeamProgressChange);
        EventDispatcher::RemoveListener(EventID::SkillTreeChange, *state.onSkillTreeChange);
    }
    // The config pointer becomes null again, so the next use has to begin with Setup.
    state = Registry{};
}

} // namespace ostrabay
