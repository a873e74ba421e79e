// Turns an indicator over the battlefield to face the screen.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace ostrabay {

// Turns the node to look the way the first camera looks.
inline void FaceCamera(Node& node) {
    const std::vector<Camera*> cameras = Camera::all();
    if (!cameras.empty())
        node.SetForward(cameras.front()->node().forward());
}

} // namespace ostrabay
