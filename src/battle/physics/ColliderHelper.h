// Turns a collider that a cast, overlap or trigger met into the battle object it belongs to, cached for the battle.
#pragma once

#include "engine/core/Object.h"

#include <unordered_map>

namespace ostrabay {

class BattleUnit;
class Boat;
class Collider;
class GatherArea;
class House;
class Node;

class ColliderHelper {
public:
    // Drops the caches of the last battle and remembers this one's sea.
    static void OnPrepareBattle(Node* sea);
    // The troop on the collider's parent node.
    static BattleUnit* GetTroop(const Collider& collider);
    static GatherArea* GetGatherArea(const Collider& collider);
    static Boat* GetBoat(const Collider& collider);
    // The house on the collider's grandparent node.
    static House* GetHouse(const Collider& collider);
    static bool IsSea(const Collider& collider);
};

} // namespace ostrabay
