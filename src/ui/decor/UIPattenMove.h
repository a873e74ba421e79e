// Scrolls a two-tile pattern of the home stage downwards, on every other frame; a tile below the lowest place goes
// back up above the other.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <vector>

namespace ostrabay {

class UIPattenMove : public Component {
protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    std::vector<Ref<Node>> items;
    // Units per second of the first frame; negative moves down.
    float _speed = 0;
    Vec3 _offset{0, 0, 0};
    float _yMin = 0;
    float _space = 0;

    FIELDS(UIPattenMove, items, _speed)
};

} // namespace ostrabay
