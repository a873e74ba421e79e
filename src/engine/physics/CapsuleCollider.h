// An upright capsule collider: a cylinder along the node's y axis with half spheres at both ends.
#pragma once

#include "engine/physics/Collider.h"

namespace ostrabay {

class CapsuleCollider : public Collider {
public:
    // In metres before the node's scale; the height counts the end caps and is at least twice the radius.
    float radius() const { return _radius; }
    float height() const { return _height; }
    void SetRadius(float radius);
    void SetHeight(float height);

    Vec3 ClosestPoint(Vec3 point) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) override;

private:
    // The radius and the distance from the middle to each cap's centre, in the world.
    std::pair<float, float> WorldSize() const;

    float _radius = 0.5f;
    float _height = 2;

    FIELDS(CapsuleCollider, _radius, _height)
};

} // namespace ostrabay
