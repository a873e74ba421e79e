// The battle's world calls upwards through these: the battlefield and sides fill them when a battle is prepared.
// An empty hook does nothing (or finds nothing).
#pragma once

#include "data/ids/SideID.h"

#include <functional>
#include <vector>

namespace ostrabay {

class BattleUnit;
class DefenseTeamLink;
struct EffectsConfig;
class House;
struct MaterialsConfig;

struct BattleWorldHooks {
    // The troops of a side as the list stands now; callers walk this copy.
    std::function<std::vector<BattleUnit*>(SideID)> sideTroops;
    // The team that the player has selected, or null.
    std::function<DefenseTeamLink*()> selectedTeam;
    // A house has fallen (after the island has taken it out of its alive list).
    std::function<void(House&, bool isMainHouse)> houseDestroyed;

    // The battle's looks and effects; null until the start-up sets them.
    const MaterialsConfig* materials = nullptr;
    const EffectsConfig* effects = nullptr;

    // Where projectiles splash: the island's sea level.
    float seaLevel = -0.5f;

    // The run's hooks (`Shared<BattleWorldHooks>()`).
    static BattleWorldHooks& Current();
    std::vector<BattleUnit*> Troops(SideID side) const;
};

} // namespace ostrabay
