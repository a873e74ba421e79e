#include "troops/scan/ScanHelper.h"

#include "battle/areas/GatherArea.h"
#include "foundation/geometry/GeoUtil.h"
#include "troops/troop/Troop.h"
#include "troops/troop/TroopTeam.h"

#include <algorithm>
#include <cmath>

namespace ostrabay::ScanHelper {

namespace {

constexpr float RightAngle = 90;
constexpr float JumpReachSquared = 7.5f * 7.5f;
constexpr float JumpLowest = 3, JumpHighest = 8; // Metres of height between the raider and the area.

std::vector<Troop*> Enemies(const Troop& scanner) {
    const TroopSide* opponent = scanner.Side().Opponent();
    return opponent ? opponent->Troops() : std::vector<Troop*>{};
}

bool OnGround(Vec3 a, Vec3 b, float xzRange, float yRange) {
    return GeoUtil::DistanceCompare(a, b, xzRange, yRange) <= 0;
}

float DistanceToLine(Vec3 point, Vec3 origin, Vec3 direction) {
    const float length = glm::length(direction);
    return length > 0 ? glm::length(glm::cross(point - origin, direction)) / length : glm::distance(point, origin);
}

template <class Keep>
std::vector<Troop*> Filter(const std::vector<Troop*>& troops, Keep keep) {
    std::vector<Troop*> found;
    for (Troop* troop : troops)
        if (troop && troop->IsDamageable() && keep(*troop))
            found.push_back(troop);
    return found;
}

std::vector<Troop*> ForwardOf(const Troop& scanner, const std::vector<Troop*>& troops, float xzRange, float yRange) {
    const Vec3 forward = scanner.Forward();
    const Vec3 origin = scanner.Position() + forward;
    return Filter(troops, [&](const Troop& troop) {
        return OnGround(origin, troop.Position(), xzRange, yRange) &&
               Angle(forward, troop.Position() - origin) <= RightAngle;
    });
}

} // namespace

float Angle(Vec3 from, Vec3 to) {
    const double lengths = static_cast<double>(glm::length(from)) * glm::length(to);
    if (lengths < 1e-15)
        return 0;
    const double cosine = std::clamp(static_cast<double>(glm::dot(from, to)) / lengths, -1.0, 1.0);
    return static_cast<float>(glm::degrees(std::acos(cosine)));
}

std::vector<Troop*> ScanEnemyInRange(const Troop& scanner, float xzRange, float yRange) {
    return ScanEnemyInRange(scanner, scanner.Position(), xzRange, yRange);
}

std::vector<Troop*> ScanEnemyInRange(const Troop& scanner, Vec3 scanPosition, float xzRange, float yRange) {
    return Filter(Enemies(scanner),
                  [&](const Troop& troop) { return OnGround(scanPosition, troop.Position(), xzRange, yRange); });
}

std::vector<Troop*> ScanForwardEnemy(const Troop& scanner, float xzRange, float yRange) {
    return ForwardOf(scanner, Enemies(scanner), xzRange, yRange);
}

std::vector<Troop*> ScanForwardTroop(const Troop& scanner, float xzRange, float yRange) {
    std::vector<Troop*> all = scanner.Side().Troops();
    const std::vector<Troop*> enemies = Enemies(scanner);
    all.insert(all.end(), enemies.begin(), enemies.end());
    return ForwardOf(scanner, all, xzRange, yRange);
}

std::vector<Troop*> ScanFowardLineEnemy(const Troop& scanner, float lineThick, float lineLength) {
    const Vec3 origin = scanner.Position();
    const Vec3 forward = scanner.Forward();
    const Vec3 right = scanner.Right();
    return Filter(Enemies(scanner), [&](const Troop& troop) {
        const Vec3 p = troop.Position();
        return DistanceToLine(p, origin, forward) < lineThick && Angle(forward, p - origin) <= RightAngle &&
               DistanceToLine(p, origin, right) < lineLength;
    });
}

Troop* ScanNearestEnemy(const Troop& scanner) {
    Troop* nearest = nullptr;
    float best = 0;
    for (Troop* troop : Filter(Enemies(scanner), [](const Troop&) { return true; })) {
        const float distance = glm::distance(troop->Position(), scanner.Position());
        if (!nearest || distance < best) {
            nearest = troop;
            best = distance;
        }
    }
    return nearest;
}

Troop* ScanHighestAttackEnemyInRange(const Troop& scanner, float range) {
    Troop* strongest = nullptr;
    float best = 0;
    for (Troop* troop : Filter(Enemies(scanner), [&](const Troop& t) {
             return glm::distance(t.Position(), scanner.Position()) < range;
         })) {
        const float attack = troop->StatV2()[StatID::Attack];
        if (!strongest || attack > best) {
            strongest = troop;
            best = attack;
        }
    }
    return strongest;
}

GatherArea* ScanFurhestAreaInRange(const std::vector<GatherArea*>& areas, Vec3 root, Vec3 furthestPoint, float xzRange,
                                   float yRange) {
    GatherArea* furthest = nullptr;
    float best = 0;
    for (GatherArea* area : areas) {
        const Vec3 at = area->position();
        if (glm::distance(at, root) >= xzRange || std::abs(at.y - root.y) > yRange)
            continue;
        const float distance = glm::distance(at, furthestPoint);
        if (!furthest || distance > best) {
            furthest = area;
            best = distance;
        }
    }
    return furthest;
}

GatherArea* ScanJumpableArea(const std::vector<GatherArea*>& areas, Vec3 root) {
    for (GatherArea* area : areas) {
        const Vec3 at = area->position();
        const Vec3 offset = at - root;
        const float height = std::abs(offset.y);
        if (glm::dot(offset, offset) < JumpReachSquared && height >= JumpLowest && height <= JumpHighest)
            return area;
    }
    return nullptr;
}

} // namespace ostrabay::ScanHelper
