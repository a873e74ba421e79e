// What the battle's world (projectiles, boats, houses) asks of a troop: the troop implements this.
#pragma once

#include "data/ids/SideID.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>

namespace ostrabay {

class AttackEffectUnit;
class AttackInfo;
class Node;

// Where a projectile that touched a troop sticks.
struct ProjectileStick {
    Ref<Node> parent; // The shield or the bone nearest to the projectile.
    Vec3 offset{0};   // From the parent's position, in world axes.
    bool caughtByShield = false;
};

// Implemented by a component (the troop), so that `UnitRef` can tell when it is gone.
class BattleUnit {
public:
    virtual ~BattleUnit() = default;

    virtual Node& unitNode() const = 0;
    virtual SideID unitSide() const = 0;
    virtual bool IsDamageable() const = 0;
    // Bones of the animated figure, in the world; the position of the unit when it has none.
    virtual Vec3 LeftHandPosition() const = 0;
    virtual Vec3 RightHandPosition() const = 0;
    // The raider's AttackHouse stat: what one torch takes off a house.
    virtual float AttackHouseDamage() const = 0;

    // A hit that a projectile or blast carries: the shooter's attack record with its damage multiplied by
    // `damageScale` and, when given, its hit source replaced (a knock pushes away from the source).
    virtual void TakeDamageFrom(const std::shared_ptr<const AttackInfo>& attack, float damageScale = 1,
                                std::optional<Vec3> hitSource = std::nullopt) = 0;
    // A blow by an object (a ramming boat): no attacker, only a source, damage and knock.
    virtual void TakeObjectHit(Vec3 source, float damage, const AttackEffectUnit& effect) = 0;

    virtual ProjectileStick GetProjectileStickInfo(Vec3 projectilePosition) = 0;
    // A forced shot of this unit landed on the map: its line of fire is blocked.
    virtual void OnForceProjectileHitMap() = 0;
};

// A unit held across frames: it reads as null once the troop's component is gone.
class UnitRef {
public:
    UnitRef() = default;
    UnitRef(BattleUnit* unit) : _component(dynamic_cast<Component*>(unit)) {}
    BattleUnit* get() const { return dynamic_cast<BattleUnit*>(_component.get()); }
    BattleUnit* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const BattleUnit* unit) const { return get() == unit; }

private:
    Ref<Component> _component;
};

// An attack record shared between a shooter and what it threw; the troops define `AttackInfo`.
using SharedAttack = std::shared_ptr<const AttackInfo>;

} // namespace ostrabay
