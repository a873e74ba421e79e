// The base of what a canvas draws: a picture, a text or a puppet in its node's rectangle.
#pragma once

#include "engine/core/Color.h"
#include "engine/draw/DrawList.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class RectTransform;

class Graphic : public Component {
public:
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }
    // Whether it catches pointers, for itself and the controls above it.
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    RectTransform& rectTransform() const;

    // `state` carries the transform from the node's own units to screen pixels, the clip, and the tint of groups.
    virtual void Draw(DrawList& list, const DrawState& state) const = 0;
    // In the node's own units.
    virtual bool Contains(Vec2 point) const;

private:
    Color _color = Color::White;
    bool _raycastTarget = true;

    FIELDS(Graphic, _color, _raycastTarget)
};

} // namespace ostrabay
