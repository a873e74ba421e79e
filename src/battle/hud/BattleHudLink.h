// What the battle HUD and the input layer need of the battle on screen. The battlefield fills it when it prepares a
// battle and empties it when it clears one; a missing entry makes the control that needs it do nothing. The run's
// link is `Shared<BattleHudLink>()`.
#pragma once

#include "battle/field/BattleInfo.h"
#include "engine/core/Bounds.h"
#include "engine/core/Ref.h"

#include <functional>
#include <optional>

namespace ostrabay {

class AttackSide;
class CameraManager;
class DefenseSide;
class DefenseTeam;
class Island;
class StarRating;

struct BattleHudLink {
    // The battle on screen, as it was prepared; the sides, the island and the camera read as null once they are gone.
    std::optional<BattleInfo> info;
    Ref<DefenseSide> defenseSide;
    Ref<AttackSide> attackSide;
    Ref<StarRating> starRating;
    Ref<Island> island;
    Ref<CameraManager> camera;

    // A tap on a commander card: selects that team, or unselects it when it is selected already.
    std::function<void(DefenseTeam&)> selectTeam;
    // A tap on the battle map, as a ray from the camera through the point.
    std::function<void(const Ray&)> tap;
    // The selected team's recover button: the next tap on a free house sends the team into it.
    std::function<void()> tapRecover;
    // The whole team comes back at the main house.
    std::function<void(DefenseTeam&)> reviveTeam;
    void Clear() { *this = {}; }
};

} // namespace ostrabay
