/*
 * Supplies the default hit test, the node's rectangle with its edges included, and needs a
 * RectTransform on the same node.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Node.h"
#include "engine/ui/RectTransform.h"

namespace ostrabay {

RectTransform& Graphic::rectTransform() const {
    return node().RequireComponent<RectTransform>();
}

bool Graphic::Contains(Vec2 point) const {
    const Rect rect = rectTransform().rect();
    return point.x >= rect.x && point.x <= rect.max().x && point.y >= rect.y && point.y <= rect.max().y;
}

} // namespace ostrabay
