// Geometric queries over a troop's enemies that skills and kinds use to pick victims: everyone in a radius, in a
// half-disc or a strip ahead, the nearest and the strongest. Only damageable troops count, in their side's order;
// no line of sight is tested.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ostrabay {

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
};

} // namespace ostrabay
