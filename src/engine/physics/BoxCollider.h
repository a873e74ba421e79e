// A box collider.
#pragma once

#include "engine/physics/Collider.h"

namespace ostrabay {

class BoxCollider : public Collider {
public:
    // In metres before the node's scale.
    Vec3 size() const { return _size; }
    void SetSize(Vec3 size);

    Vec3 ClosestPoint(Vec3 point) const override;

protected:
    std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) override;

private:
    Vec3 _size{1};

    FIELDS(BoxCollider, _size)
};

} // namespace ostrabay
