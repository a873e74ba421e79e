// What a defender's brain tells its defending team: the team implements this beside `TroopTeam`.
#pragma once

namespace ostrabay {

class House;
class Troop;

class DefenderTeamEvents {
public:
    virtual ~DefenderTeamEvents() = default;
    // The troop stands at its place in the team's gather area.
    virtual void OnMemberGatherDone(Troop& troop) = 0;
    // The troop reached the house the team retreats to.
    virtual void OnTroopReachedHouse(Troop& troop, House& house) = 0;
};

} // namespace ostrabay
