// The registry of every defending team's stats: the formation's, the previews' and the roguelike run's.
#pragma once

#include "troops/stats/TeamStatV2.h"

#include <utility>

namespace ostrabay {

class TeamsStatV2 {
public:
    static constexpr int FirstTemporaryTeamID = 100000;
    static constexpr int FirstRoguelikeTemporaryTeamID = 1000000;

    // Registers a new stat for every formation team, in formation order, and listens for team and skill-tree
    // changes. `config` must outlive the registry's use.
    static void Setup(const GameConfig& config);
    static void Reload();

    // Null for an id that is not registered.
    static TeamStatV2* GetRuntimeStat(int teamID);

    static void OnTeamProgressChange(int teamID);
    static void OnSkillTreeChange(DefenderClassID classID);

    // A preview team of that commander and level, without gear. It stays registered until `Forget` lets it go, as its
    // preview ends.
    static TeamStatInput CreateTemporaryTeam(CommanderID commanderID, int commanderLevel);
    // A team for a roguelike run: a copy of the owned formation team of that commander, or a new level-1 team. It
    // stays registered until `Forget` lets it go, as its floor ends.
    static std::pair<TeamStatInput, TeamStatV2*> CreateRoguelikeTemporaryTeam(CommanderID commanderID, int heroRank,
                                                                              float floorDamageBonusPecent);
    // Lets a temporary team go; the troops that copied its stats keep their copies. A formation team stays.
    static void Forget(int teamID);

    // Forgets every team, both listeners and the id counters, for a fresh start.
    static void Clear();
};

} // namespace ostrabay
