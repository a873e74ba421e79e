// Keeps its node at another node's place, plus an offset, until that node is gone: an effect that rides on a troop.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class NodeFollower : public Component {
public:
    // Null stops the following.
    void Follow(Node* target, Vec3 offset = Vec3(0));
    bool isFollowing() const { return static_cast<bool>(_target); }

private:
    void OnLateUpdate() override;

    Ref<Node> _target;
    Vec3 _offset{0};
};

} // namespace ostrabay
