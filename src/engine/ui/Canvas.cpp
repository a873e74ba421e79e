/*
 * Fits the canvas's rectangle to the screen and converts points in two steps: the scale factor
 * links pixels and canvas units, and the node's transform links canvas units and the world.
 * Enabling fits the rectangle first, then enters the canvas in the shared CanvasPainter and
 * listens for resizes; disabling takes back the last two.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace ostrabay {
REGISTER_COMPONENT(Canvas);

float Canvas::scaleFactor() const {
    const Vec2 screen = Shared<Screen>().size();
    // The smaller ratio wins, so the reference fits on both axes: a 1080 x 2400 screen gives
    // min(1, 1.25) = 1, and size() is then 1080 x 2400 units.
    return std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
}

Vec2 Canvas::size() const {
    return Shared<Screen>().size() / scaleFactor();
}

void Canvas::SetUnitScale(float scale) {
    _unitScale = scale;
    Fit();
}

Vec2 Canvas::ScreenToCanvas(Vec2 pixel) const {
    return pixel / scaleFactor();
}

Vec2 Canvas::CanvasToScreen(Vec2 point) const {
    return point * scaleFactor();
}

Vec3 Canvas::ScreenToWorld(Vec2 pixel) const {
    return CanvasToWorld(ScreenToCanvas(pixel));
}

Vec2 Canvas::WorldToScreen(Vec3 point) const {
    return CanvasToScreen(WorldToCanvas(point));
}

Vec2 Canvas::WorldToCanvas(Vec3 point) const {
    return Vec2(node().InverseTransformPoint(point));
}

Vec3 Canvas::CanvasToWorld(Vec2 point) const {
    return node().TransformPoint(Vec3(point, 0));
}

Affine2 Canvas::screenFromWorld() const {
    return Affine2::Scale(Vec2(scaleFactor())) * node().RequireComponent<RectTransform>().worldAffine().Inverse();
}

Canvas* Canvas::Of(const Node& node) {
    return node.GetComponentInParent<Canvas>();
}

std::vector<Canvas*> Canvas::All() {
    return Shared<CanvasPainter>().canvases();
}

void Canvas::OnEnable() {
    Fit();
    Shared<CanvasPainter>().Add(*this);
    Shared<PointerRouter>();
    Shared<Screen>().onResized.Add(this, &Canvas::Fit);
}

void Canvas::OnDisable() {
    Shared<Screen>().onResized.RemoveAll(this);
    Shared<CanvasPainter>().Remove(*this);
}

void Canvas::Fit() {
    auto& rect = node().GetOrAddComponent<RectTransform>();
    const Vec3 scale = node().localScale();
    if (scale != Vec3(_unitScale, _unitScale, scale.z))
        node().SetLocalScale(Vec3(_unitScale, _unitScale, scale.z));
    // With both anchors on one point the size delta is the whole size, and the bottom-left pivot
    // puts canvas point (0, 0) at the node's origin, as WorldToCanvas and CanvasToWorld expect.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetPivot({0, 0});
    rect.SetSizeDelta(size());
}

} // namespace ostrabay
