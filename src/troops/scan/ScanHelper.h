// Geometric target queries for skills, troop kinds and the raider brain: troops in a radius, in a half-disc or a
// strip ahead, the nearest or strongest enemy, and gather areas to flee or jump to. None tests line of sight.
//
// Enemies are the scanner's opponent side's troops in that list's order, and results keep it; only damageable troops
// count. The ground test passes within `xzRange` on the ground plane and `yRange` in height.
#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace ostrabay {

class GatherArea;
class Troop;

namespace ScanHelper {

std::vector<Troop*> ScanEnemyInRange(const Troop& scanner, float xzRange, float yRange);
std::vector<Troop*> ScanEnemyInRange(const Troop& scanner, Vec3 scanPosition, float xzRange, float yRange);
// In the half-disc in front of the point 1 m ahead of the scanner.
std::vector<Troop*> ScanForwardEnemy(const Troop& scanner, float xzRange, float yRange);
// The same shape over the scanner's own side, then the opponent's.
std::vector<Troop*> ScanForwardTroop(const Troop& scanner, float xzRange, float yRange);
// In the strip `lineThick` wide on each side of the scanner's facing line and `lineLength` deep.
std::vector<Troop*> ScanFowardLineEnemy(const Troop& scanner, float lineThick, float lineLength);
Troop* ScanNearestEnemy(const Troop& scanner);
// The enemy with the highest Attack strictly within `range` (3D); the earlier one wins a tie.
Troop* ScanHighestAttackEnemyInRange(const Troop& scanner, float range);

// Over the island's gather areas in their order: the one strictly within `xzRange` (3D) of `root` and at most
// `yRange` above or below it that lies farthest from `furthestPoint`.
GatherArea* ScanFurhestAreaInRange(const std::vector<GatherArea*>& areas, Vec3 root, Vec3 furthestPoint, float xzRange,
                                   float yRange);
// The first gather area strictly within 7.5 m of `root` and 3 to 8 m above or below it.
GatherArea* ScanJumpableArea(const std::vector<GatherArea*>& areas, Vec3 root);

// The unsigned angle between two directions in degrees; 0 when either is (nearly) zero.
float Angle(Vec3 from, Vec3 to);

} // namespace ScanHelper

} // namespace ostrabay
