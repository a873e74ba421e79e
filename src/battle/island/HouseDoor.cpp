/*
 * Measures a collider into a world-space box that tells whether a point is in the doorway and
 * where its inner side lies; Setup has to run before either question.
 */
#include "battle/island/HouseDoor.h"

#include "engine/scene/Node.h"

namespace ostrabay {

void HouseDoor::Setup() {
    if (!_collider)
        return;
    _collider->SetEnabled(true);
    const Vec3 size = _collider->size() * _collider->node().worldScale();
    const Vec3 center = _collider->node().TransformPoint(_collider->center());
    _minPoint = center - glm::abs(size) * 0.5f;
    _maxPoint = center + glm::abs(size) * 0.5f;
    _collider->SetEnabled(false);
}

Vec3 HouseDoor::Position() const {
    return node().position();
}

Vec3 HouseDoor::GetEntryPoint() const {
    const Vec3 p = Position();
    // A door at z 5 whose box is centred on z 4 gives 3.
    const Vec3 c = (_minPoint + _maxPoint) * 0.5f;
    return {2 * c.x - p.x, p.y, 2 * c.z - p.z};
}

bool HouseDoor::IsInside(Vec3 point) const {
    for (int axis = 0; axis < 3; ++axis)
        if ((_minPoint[axis] - point[axis]) * (_maxPoint[axis] - point[axis]) > 0)
            return false;
    return true;
}

} // namespace ostrabay
