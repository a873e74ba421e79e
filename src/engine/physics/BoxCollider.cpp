/*
 * Builds a Bullet box from the stored size and the node's scale, and answers nearest-point queries
 * by its own arithmetic instead of asking Bullet.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/BulletMath.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <btBulletCollisionCommon.h>

namespace ostrabay {

REGISTER_COMPONENT(BoxCollider);

void BoxCollider::SetSize(Vec3 size) {
    _size = size;
    MarkChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(Vec3 scale) {
    auto shape = std::make_unique<btBoxShape>(ToBullet(glm::abs(_size) * scale * 0.5f));
    // The margin lies inside the box, so a thin box must not have a thicker one.
    shape->setMargin(
        std::min(0.04f, [](Vec3 v) { return std::min({v.x, v.y, v.z}); }(glm::abs(_size) * scale) * 0.25f));
    return shape;
}

Vec3 BoxCollider::ClosestPoint(Vec3 point) const {
    const Mat4 at = pose();
    const Vec3 half = glm::abs(_size) * glm::abs(node().worldScale()) * 0.5f;
    const Vec3 local = Vec3(glm::inverse(at) * Vec4(point, 1));
    // Clamping in the box's own axes leaves an inside point as it was: with a half size of 1, a
    // local x of 3 becomes 1 and 0.4 stays.
    return Vec3(at * Vec4(glm::clamp(local, -half, half), 1));
}

} // namespace ostrabay
