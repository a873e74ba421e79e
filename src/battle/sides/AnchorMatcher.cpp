/*
 * Pairs troops with anchors, by index in one method and by distance in the other. The distance
 * pairing fills a table of squared distances, gives the commander's anchor out first, then takes
 * the closest remaining pair round after round. The table and both flag arrays are members
 * overwritten by each such call, so one matcher serves one call at a time.
 */
#include "battle/sides/AnchorMatcher.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace ostrabay {

void AnchorMatcher::InOrder(TeamAnchors anchors, std::span<Vec3> troopAnchors) {
    const size_t n = std::min(anchors.offsets.size(), troopAnchors.size());
    std::copy_n(anchors.offsets.begin(), n, troopAnchors.begin());
}

void AnchorMatcher::Match(std::span<const Member> members, TeamAnchors anchors, std::span<Vec3> troopAnchors) {
    const int n = static_cast<int>(
        std::min({members.size(), anchors.offsets.size(), troopAnchors.size(), static_cast<size_t>(Size)}));
    if (n == 0)
        return;
    Vec3 centroid{0};
    for (int i = 0; i < n; ++i)
        centroid += members[i].position;
    centroid /= static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            // Anchor offsets start at the area's corner, so half the area's size is taken off to
            // measure them from its centre, as the troops are measured from their centroid.
            const Vec3 gap = (members[i].position - centroid) - (anchors.offsets[j] - Constant::areaHalfSize);
            _distanceMap[i][j] = glm::dot(gap, gap);
        }
    _troopFlag.fill(false);
    _anchorFlag.fill(false);

    const int commanderIndex = anchors.commanderIndex;
    for (int i = 0; i < n; ++i)
        if (members[i].isCommander && commanderIndex >= 0 && commanderIndex < n) {
            troopAnchors[i] = anchors.offsets[commanderIndex];
            _troopFlag[i] = true;
            _anchorFlag[commanderIndex] = true;
        }

    // `look` counts rounds and does not name the troop served: a round may place another troop.
    // Equal distances go to the lower troop index, then the lower anchor index, because the
    // comparison is strict.
    for (int look = 0; look < n; ++look) {
        if (members[look].isCommander)
            continue;
        int bestTroop = -1;
        int bestAnchor = -1;
        for (int i = 0; i < n; ++i) {
            if (_troopFlag[i])
                continue;
            for (int j = 0; j < n; ++j)
                if (!_anchorFlag[j] && (bestTroop < 0 || _distanceMap[i][j] < _distanceMap[bestTroop][bestAnchor])) {
                    bestTroop = i;
                    bestAnchor = j;
                }
        }
        if (bestTroop < 0) {
            Log::Error("Case iLook {0} not found!", look);
            troopAnchors[0] = anchors.offsets[0];
            continue;
        }
        troopAnchors[bestTroop] = anchors.offsets[bestAnchor];
        _troopFlag[bestTroop] = true;
        _anchorFlag[bestAnchor] = true;
    }
}

} // namespace ostrabay
