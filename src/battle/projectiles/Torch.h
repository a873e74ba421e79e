// A raider's torch: it arcs high over a burn point of its house and sets that house alight; nothing else stops it.
#pragma once

#include "battle/island/House.h"
#include "battle/projectiles/Projectile.h"

namespace ostrabay {

class Torch : public Projectile {
public:
    static constexpr float ADDITION_HEIGHT = 7.5f;

    void SetupAndFire(BattleUnit& attacker, House& house);

protected:
    void OnHitTroop(BattleUnit*) override {}
    void OnHitMap(Collider& collider) override;
    void OnUpdated() override { Spin(_euler, _rotationSpeed); }

private:
    UnitRef _attacker;
    Ref<House> _house;
    Vec3 _burnPoint{0};
    float _projectileSpeed = 7.5f; // metres a second
    float _rotationSpeed = 1080;   // degrees a second
    Vec3 _euler{0};

    FIELDS(Torch, _projectileSpeed, _rotationSpeed)
};

} // namespace ostrabay
