// Which crew each of the autoplayer's teams goes to meet.
#pragma once

#include "engine/core/Math.h"

#include <map>
#include <vector>

namespace ostrabay {

// Where a crew, or one of its raiders, is to be met.
struct Front {
    const void* what; // the crew, raider or house, which names the front from one look to the next
    Vec3 at;
    bool first = false; // a crew that makes for the main house
};

// A team free to be sent somewhere: out of the houses and alive.
struct Meeter {
    int team;
    Vec3 at;
};

using Meetings = std::map<int, const void*>; // by team, the front that it meets

// A team keeps the front that it met before while that front lasts; the others take the front that the fewest teams
// meet, a crew that makes for the main house first, the nearest among equals. A front that no team meets then takes a
// team from one that two or more meet, the nearest of them. Every front is met before any is met twice.
Meetings AssignFronts(const std::vector<Meeter>& teams, const std::vector<Front>& fronts, const Meetings& before);

} // namespace ostrabay
