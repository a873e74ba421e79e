/*
 * Turns a radius and a full height into a Bullet capsule and into nearest-point answers, both from
 * the same world measurements so that they agree.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <btBulletCollisionCommon.h>

namespace ostrabay {

REGISTER_COMPONENT(CapsuleCollider);

void CapsuleCollider::SetRadius(float radius) {
    _radius = radius;
    MarkChanged();
}

void CapsuleCollider::SetHeight(float height) {
    _height = height;
    MarkChanged();
}

std::pair<float, float> CapsuleCollider::WorldSize() const {
    const Vec3 scale = glm::abs(node().worldScale());
    const float radius = std::abs(_radius) * std::max(scale.x, scale.z);
    // Radius 0.5 and height 2 at scale 1 give 1 - 0.5 = 0.5; a height below twice the radius gives
    // 0, which leaves a sphere.
    const float half = std::max(std::abs(_height) * scale.y * 0.5f - radius, 0.f);
    return {radius, half};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(Vec3) {
    const auto [radius, half] = WorldSize();
    return std::make_unique<btCapsuleShape>(radius, half * 2);
}

Vec3 CapsuleCollider::ClosestPoint(Vec3 point) const {
    const auto [radius, half] = WorldSize();
    const Mat4 at = pose();
    const Vec3 local = Vec3(glm::inverse(at) * Vec4(point, 1));
    const Vec3 axis(0, Math::Clamp(local.y, -half, half), 0);
    const Vec3 out = local - axis;
    const float distance = glm::length(out);
    // An inside point is returned unchanged, which also keeps a point on the axis, at distance 0,
    // from being divided by.
    const Vec3 surface = distance <= radius ? local : axis + out * (radius / distance);
    return Vec3(at * Vec4(surface, 1));
}

} // namespace ostrabay
