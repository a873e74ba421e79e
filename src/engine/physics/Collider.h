// A shape on a node that bodies, triggers and casts meet; it follows its node and leaves the world with it.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <vector>

class btCollisionObject;
class btCollisionShape;

namespace ostrabay {

class Rigidbody;

// On a node with a `Rigidbody` the collider is that body's shape; elsewhere it stays where its node puts it.
// A trigger lets everything pass, and tells of each collider (not a trigger) that it starts to touch, even one it
// passed through within a single step.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);
    // The shape's middle in the node's space, in metres before the node's scale.
    Vec3 center() const { return _center; }
    void SetCenter(Vec3 center);

    // The upright box around the shape in the world.
    Bounds bounds() const;
    // The point of the shape nearest to `point`, or the point itself when it lies inside a solid shape.
    virtual Vec3 ClosestPoint(Vec3 point) const = 0;

    // The body whose shape this is, or null.
    Rigidbody* attachedRigidbody() const;

    // Called for this collider and for the other one, from a list made after the physics step.
    Signal<Collider&> onTriggerEnter;

protected:
    void OnEnable() override;
    void OnDisable() override;

    // The shape must be built again, at the next step or query.
    void MarkChanged();
    // The shape in the node's space, scaled by the node's world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape(Vec3 scale) = 0;
    // The world's pose of the shape's middle, without scale.
    Mat4 pose() const;

private:
    friend class PhysicsWorld;

    bool _isTrigger = false;
    Vec3 _center{0};

    std::unique_ptr<btCollisionShape> _shape;
    std::unique_ptr<btCollisionObject> _object; // when no body holds the shape
    btCollisionObject* _live = nullptr;         // what is in the world: `_object` or the body's
    Rigidbody* _body = nullptr;                 // the body whose shape this is, while `_live` is its object
    Vec3 _shapeScale{0};
    uint32_t _syncedVersion = 0;
    int _syncedLayer = -1;
    bool _isChanged = false;
    bool _isRegistered = false;
    // Triggers: what touched at the end of the last step, and where the shape was then.
    std::vector<ObjectId> _touching;
    std::optional<Mat4> _lastPose;

    FIELDS(Collider, _isTrigger, _center)
};

} // namespace ostrabay
