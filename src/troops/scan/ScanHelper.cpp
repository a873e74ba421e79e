/*
 * Answers which troops or gather areas lie inside a given shape around a point. The enemy scans
 * start from the opposing side's list, pass it through Filter with a test for the shape, and
 * return a new list or the single best match. The area scans walk the list they are given and
 * apply their own distance and height limits. No state is kept, so each answer reflects positions
 * at the moment of the call.
 */
#include "troops/scan/ScanHelper.h"

#include "battle/areas/GatherArea.h"
#include "foundation/geometry/GeoUtil.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"

#include <limits>

namespace ostrabay {

namespace {

constexpr float ForwardOriginDistance = 1; // Metres ahead of the scanner where half-disc scans start.
constexpr float HalfTurn = 90;             // Degrees.
constexpr float JumpReachSquared = 7.5f * 7.5f;
constexpr float JumpLowest = 3, JumpHighest = 8; // Metres of height between the raider and the area.

// A side without an opponent yields an empty list, so the scans find nothing instead of failing.
// The list is a copy and stays valid while callers change the side's own.
std::vector<Troop*> Enemies(const Troop& scanner) {
    const TroopSide* opponent = scanner.Side().Opponent();
    return opponent ? opponent->Troops() : std::vector<Troop*>{};
}

bool InGroundRange(Vec3 from, Vec3 to, float xzRange, float yRange) {
    return GeoUtil::DistanceCompare(from, to, xzRange, yRange) <= 0;
}

// Null entries and troops that can't be damaged are dropped before accept runs, so the shape tests
// may use the troop freely. The input order is kept, and the tie rules of the scans rely on it.
template <class Accept>
std::vector<Troop*> Filter(const std::vector<Troop*>& troops, Accept accept) {
    std::vector<Troop*> found;
    for (Troop* troop : troops)
        if (troop && troop->IsDamageable() && accept(*troop))
            found.push_back(troop);
    return found;
}

// Both range and angle are measured from the point ahead, not from the scanner. Facing +z at the
// origin, a troop at z = 3 is 2 m ahead of that point and passes, but one at z = 0.5 lies behind
// it and is rejected.
std::vector<Troop*> ForwardOf(const Troop& scanner, const std::vector<Troop*>& troops, float xzRange, float yRange) {
    const Vec3 forward = scanner.Forward();
    const Vec3 origin = scanner.Position() + forward * ForwardOriginDistance;
    return Filter(troops, [&](const Troop& troop) {
        return InGroundRange(origin, troop.Position(), xzRange, yRange) &&
               Math::Angle(forward, troop.Position() - origin) <= HalfTurn;
    });
}

} // namespace

std::vector<Troop*> ScanHelper::ScanEnemyInRange(const Troop& scanner, float xzRange, float yRange) {
    return ScanEnemyInRange(scanner, scanner.Position(), xzRange, yRange);
}

std::vector<Troop*> ScanHelper::ScanEnemyInRange(const Troop& scanner, Vec3 scanPosition, float xzRange, float yRange) {
    return Filter(Enemies(scanner),
                  [&](const Troop& troop) { return InGroundRange(scanPosition, troop.Position(), xzRange, yRange); });
}

std::vector<Troop*> ScanHelper::ScanForwardEnemy(const Troop& scanner, float xzRange, float yRange) {
    return ForwardOf(scanner, Enemies(scanner), xzRange, yRange);
}

// The scanner may be in its own side's list, but it stands 1 m behind the scan point, at 180
// degrees to the facing direction, so the angle test removes it.
std::vector<Troop*> ScanHelper::ScanForwardTroop(const Troop& scanner, float xzRange, float yRange) {
    std::vector<Troop*> troops = scanner.Side().Troops();
    const std::vector<Troop*> enemies = Enemies(scanner);
    troops.insert(troops.end(), enemies.begin(), enemies.end());
    return ForwardOf(scanner, troops, xzRange, yRange);
}

std::vector<Troop*> ScanHelper::ScanFowardLineEnemy(const Troop& scanner, float lineThick, float lineLenght) {
    const Vec3 s = scanner.Position();
    const Vec3 f = scanner.Forward();
    const Vec3 r = scanner.Right();
    return Filter(Enemies(scanner), [&](const Troop& troop) {
        const Vec3 p = troop.Position();
        // Distance to the facing line limits the width, and distance to the sideways line measures
        // the depth. Facing +z with thickness 1 and length 5, a troop at (0.5, 0, 4) passes. One
        // at (0.5, 0, -4) has the same distances, so only the angle test keeps it out.
        return GeoUtil::DistancePointToLine(p, s, s + f) < lineThick && Math::Angle(f, p - s) <= HalfTurn &&
               GeoUtil::DistancePointToLine(p, s, s + r) < lineLenght;
    });
}

// Has no range limit. The strict comparison keeps the earlier troop on a tie, and null means there
// is no damageable enemy.
Troop* ScanHelper::ScanNearestEnemy(const Troop& scanner) {
    Troop* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (Troop* troop : Filter(Enemies(scanner), [](const Troop&) { return true; }))
        if (const float distance = glm::distance(troop->Position(), scanner.Position()); distance < bestDistance) {
            best = troop;
            bestDistance = distance;
        }
    return best;
}

Troop* ScanHelper::ScanHighestAttackEnemyInRange(const Troop& scanner, float xzRange) {
    Troop* best = nullptr;
    // Starting from the lowest float lets an enemy with zero or negative Attack still be chosen.
    float bestAttack = std::numeric_limits<float>::lowest();
    for (Troop* troop : Filter(Enemies(scanner), [&](const Troop& troop) {
             return glm::distance(troop.Position(), scanner.Position()) < xzRange;
         }))
        if (const float attack = troop->StatV2()[StatID::Attack]; attack > bestAttack) {
            best = troop;
            bestAttack = attack;
        }
    return best;
}

GatherArea* ScanHelper::ScanFurhestAreaInRange(const std::vector<GatherArea*>& areas, Vec3 root, Vec3 furhestPoint,
                                               float xzRange, float yRange) {
    GatherArea* best = nullptr;
    float bestDistance = 0;
    for (GatherArea* area : areas) {
        const Vec3 at = area->position();
        if (glm::distance(at, root) >= xzRange || std::abs(at.y - root.y) > yRange)
            continue;
        // The first area in range is accepted whatever its distance, so one lying exactly on the
        // far point, at distance 0, can still be returned. Null means that no area was in range.
        if (const float distance = glm::distance(at, furhestPoint); !best || distance > bestDistance) {
            best = area;
            bestDistance = distance;
        }
    }
    return best;
}

GatherArea* ScanHelper::ScanJumpableArea(const std::vector<GatherArea*>& areas, Vec3 root) {
    for (GatherArea* area : areas) {
        const Vec3 offset = area->position() - root;
        const float height = std::abs(offset.y);
        // The reach is measured in 3D, so height uses up part of it: 5 m across and 4 m up gives
        // 41, under 56.25, while 6 m across and 5 m up gives 61 and fails.
        if (glm::dot(offset, offset) < JumpReachSquared && height >= JumpLowest && height <= JumpHighest)
            return area;
    }
    return nullptr;
}

} // namespace ostrabay
