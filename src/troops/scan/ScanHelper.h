// Geometric queries over a troop's enemies that skills and kinds use to pick victims: everyone in a radius, in a
// half-disc or a strip ahead, the nearest and the strongest. Only damageable troops count, in their side's order;
// no line of sight is tested. The area scans pick the gather areas that a fleeing or jumping raider can reach.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ostrabay {

class GatherArea;
class Troop;

class ScanHelper {
public:
    // Within `xzRange` on the ground plane and `yRange` in height of the scanner, or of `scanPosition`.
    static std::vector<Troop*> ScanEnemyInRange(const Troop& scanner, float xzRange, float yRange);
    static std::vector<Troop*> ScanEnemyInRange(const Troop& scanner, Vec3 scanPosition, float xzRange, float yRange);
    // In the half-disc ahead of the point 1 m in front of the scanner.
    static std::vector<Troop*> ScanForwardEnemy(const Troop& scanner, float xzRange, float yRange);
    // The same shape over the scanner's allies (itself excepted) and then its enemies.
    static std::vector<Troop*> ScanForwardTroop(const Troop& scanner, float xzRange, float yRange);
    // A rectangle `lineThick` wide on each side of the scanner's facing line and `lineLenght` deep.
    static std::vector<Troop*> ScanFowardLineEnemy(const Troop& scanner, float lineThick, float lineLenght);
    static Troop* ScanNearestEnemy(const Troop& scanner);
    // Of those strictly nearer than `xzRange` (in 3D), the one with the highest Attack; the earliest on a tie.
    static Troop* ScanHighestAttackEnemyInRange(const Troop& scanner, float xzRange);

    // Over the island's gather areas in their order: the one strictly within `xzRange` (3D) of `root` and at most
    // `yRange` above or below it that lies farthest from `furhestPoint`.
    static GatherArea* ScanFurhestAreaInRange(const std::vector<GatherArea*>& areas, Vec3 root, Vec3 furhestPoint,
                                              float xzRange, float yRange);
    // The first gather area strictly within 7.5 m of `root` and 3 to 8 m above or below it.
    static GatherArea* ScanJumpableArea(const std::vector<GatherArea*>& areas, Vec3 root);
};

} // namespace ostrabay
