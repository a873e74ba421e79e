#include "battle/projectiles/Torch.h"

#include "battle/physics/ColliderHelper.h"

#include <cmath>

namespace ostrabay {

void Torch::SetupAndFire(BattleUnit& attacker, House& house) {
    _attacker = &attacker;
    _house = &house;
    _burnPoint = house.GetRandomBurnablePoint();
    const Vec3 hand = attacker.RightHandPosition();
    const float distance = glm::length(Vec2(_burnPoint.x - hand.x, _burnPoint.z - hand.z));
    // Over a point halfway across and well above the burn point. Straight above it, the arc has nowhere to go and
    // the throw is refused.
    const float angle =
        distance > 0 ? std::atan((_burnPoint.y - hand.y + ADDITION_HEIGHT) / (distance / 2)) * Math::RadToDeg : 90;
    Projectile::SetupAndFire(hand, _burnPoint, angle, _projectileSpeed);
    SetForward(_burnPoint - hand);
    _euler = node().eulerAngles();
}

void Torch::OnHitMap(Collider& collider) {
    House* house = ColliderHelper::GetHouse(collider);
    if (!house || house != _house.get())
        return;
    if (BattleUnit* attacker = _attacker.get())
        house->OnAttacked(*attacker, _burnPoint);
    PoolThis();
}

} // namespace ostrabay
