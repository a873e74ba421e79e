// The root of a tree of controls: it fits a reference size into the screen and converts between screen pixels,
// canvas units and world units.
//
// The scale factor keeps the whole reference size on the screen, so a taller or wider screen gives a larger canvas and
// edges anchored to it reach out. Canvases are drawn, and hit, in their sorting order.
#pragma once

#include "engine/draw/Geometry2D.h"
#include "engine/scene/Component.h"

#include <vector>

namespace ostrabay {

class Canvas : public Component {
public:
    static constexpr Vec2 ReferenceSize{1080, 1920};

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // In canvas units.
    Vec2 size() const;
    // World units per canvas unit: the canvas node's scale.
    float unitScale() const { return _unitScale; }
    void SetUnitScale(float scale);

    // Canvas units are measured from the canvas's bottom-left corner; screen pixels from the screen's.
    Vec2 ScreenToCanvas(Vec2 pixel) const;
    Vec2 CanvasToScreen(Vec2 point) const;
    Vec3 ScreenToWorld(Vec2 pixel) const;
    Vec2 WorldToScreen(Vec3 point) const;
    Vec2 WorldToCanvas(Vec3 point) const;
    Vec3 CanvasToWorld(Vec2 point) const;
    // From the world's plane to screen pixels: the canvas's camera.
    Affine2 screenFromWorld() const;

    // The nearest canvas at or above the node.
    static Canvas* Of(const Node& node);
    // The enabled canvases, lowest order first.
    static std::vector<Canvas*> All();

    void OnBuilt() override { Fit(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Sizes the canvas to the screen.
    void Fit();

    int _sortingOrder = 0;
    float _unitScale = 1;

    FIELDS(Canvas, _sortingOrder, _unitScale)
};

} // namespace ostrabay
