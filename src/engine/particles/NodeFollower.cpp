/*
 * Sets the position as soon as following starts and again at each late update; without a target
 * the node stays where it last was.
 */
#include "engine/particles/NodeFollower.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace ostrabay {

REGISTER_COMPONENT(NodeFollower);

void NodeFollower::Follow(Node* target, Vec3 offset) {
    _target = target;
    _offset = offset;
    if (target)
        node().SetPosition(target->position() + offset);
}

void NodeFollower::OnLateUpdate() {
    if (Node* target = _target.get())
        node().SetPosition(target->position() + _offset);
}

} // namespace ostrabay
