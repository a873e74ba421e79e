// Hands each troop of a team an anchor in its new gather area, keeping the formation's shape close to how the troops
// stand now, so that nobody crosses the whole team to reach its place.
#pragma once

#include "battle/areas/GatherAreaAnchor.h"
#include "data/Constant.h"
#include "engine/core/Math.h"

#include <array>
#include <span>

namespace ostrabay {

class AnchorMatcher {
public:
    struct Member {
        Vec3 position{0};
        bool isCommander = false;
    };

    // Anchor i of `anchors` goes to troop i.
    static void InOrder(TeamAnchors anchors, std::span<Vec3> troopAnchors);
    // Commanders take the commander's anchor; the others are paired greedily, nearest pair first, comparing each
    // troop's offset from the team's centroid with each anchor's offset from the area's centre. `troopAnchors` holds
    // one slot a member; members beyond the anchors or `Constant::maxTeamTroop` keep theirs.
    void Match(std::span<const Member> members, TeamAnchors anchors, std::span<Vec3> troopAnchors);

private:
    static constexpr int Size = Constant::maxTeamTroop;

    std::array<std::array<float, Size>, Size> _distanceMap{}; // Squared metres.
    std::array<bool, Size> _troopFlag{};
    std::array<bool, Size> _anchorFlag{};
};

} // namespace ostrabay
