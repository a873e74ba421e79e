// Scrolls a tiled background endlessly: a tile that leaves on one side is put back after the last one on the other.
#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace ostrabay {

class UILoopPatten : public Component {
protected:
    void OnStart() override;

private:
    void OnUpdate() override;
    // Puts the tile one step beyond the tile that lies furthest along `direction`.
    void MoveToEnd(RectTransform& tile, Vec2 direction, float step);

    std::vector<Ref<Image>> images;
    // Canvas units per second of game time.
    float _scrollSpeed = 100;
    Vec2 _direction{-1, 0};
    float _imageWidth = 0;
    float _imageHeight = 0;
    std::vector<Ref<RectTransform>> _rects;

    FIELDS(UILoopPatten, images, _scrollSpeed, _direction)
};

} // namespace ostrabay
