// The way into a house: a box, set only while the house is prepared, that a defender passes to enter.
#pragma once

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class HouseDoor : public Component {
public:
    void SetCollider(BoxCollider* collider) { _collider = collider; }
    void Setup();
    Vec3 Position() const;
    // The door mirrored through the middle of its box: the point just inside, at the door's height.
    Vec3 GetEntryPoint() const;
    // In the box, faces included.
    bool IsInside(Vec3 point) const;

private:
    Ref<BoxCollider> _collider;
    Vec3 _minPoint{0};
    Vec3 _maxPoint{0};

    FIELDS(HouseDoor, _collider)
};

} // namespace ostrabay
