// What the battle tells the troops' brains: how a throw arcs, and for raiders the island's houses and gather areas and
// the defending teams in line. The battlefield fills it as it prepares a battle and empties it as it clears one; an
// empty entry knows nothing (no arc, so every target counts as blocked; no house destroyed, hit or standing; no area;
// the battle still runs). The run's table is `Shared<TroopWorld>()`.
#pragma once

#include "data/ids/CommanderID.h"
#include "engine/core/Math.h"

#include <functional>
#include <optional>
#include <vector>

namespace ostrabay {

class Attacker;
class GatherArea;
class House;
class Troop;

struct TroopWorld {
    // A throw's arc from a point to a troop: whether one exists, its top and where it ends.
    struct Arc {
        bool reachable = false;
        Vec3 top{};
        Vec3 end{};
    };
    std::function<Arc(Vec3 start, Troop& target)> arc;

    // Whether every house of the island is down, and how a raider hits a house (the torch throw).
    std::function<bool()> allHousesDestroyed;
    std::function<void(Attacker&, House&)> attackHouse;
    // Whether the battle still runs. Delayed blasts of the dead stop when it ends.
    std::function<bool()> battling;
    // The island's gather areas, where fleeing and jumping raiders go.
    std::function<std::vector<GatherArea*>()> gatherAreas;
    // The centroid of the defending team of that class nearest to a point among those standing in line.
    std::function<std::optional<Vec3>(Vec3 from, DefenderClassID classID)> nearestInlineTeam;
    // The houses still standing.
    std::function<std::vector<House*>()> aliveHouses;
};

} // namespace ostrabay
