// A point of view on the world: what it sees, and how its view maps to the screen or to a texture of its own.
//
// Viewport points run from (0, 0) at the bottom left of the camera's rectangle to (1, 1); screen points are pixels of
// its target from the bottom left. The z of such a point is its distance in metres in front of the camera.
#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace ostrabay {

class Camera : public Component {
public:
    MEMBER_ENUM(Clear, Color, Depth, Nothing);

    // The enabled cameras, lowest `depth` first: the order in which they draw.
    static std::vector<Camera*> all();

    bool orthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    // Half the height that an orthographic camera sees, in metres.
    float orthographicSize() const { return _orthographicSize; }
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    // The vertical angle that a perspective camera sees, in degrees.
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    float nearClip() const { return _nearClip; }
    float farClip() const { return _farClip; }
    void SetClipPlanes(float nearClip, float farClip);

    // Bit n stands for node layer n.
    uint32_t cullingMask() const { return _cullingMask; }
    void SetCullingMask(uint32_t mask) { _cullingMask = mask; }
    bool Sees(int layer) const { return (_cullingMask >> layer & 1) != 0; }
    float depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    Clear clear() const { return _clear; }
    void SetClear(Clear clear) { _clear = clear; }
    const Color& background() const { return _background; }
    void SetBackground(const Color& color) { _background = color; }
    // x, y, width and height as shares of the target.
    Vec4 rect() const { return _rect; }
    void SetRect(Vec4 rect) { _rect = rect; }

    // With a size it draws into a texture of that many pixels instead of the screen; (0, 0) returns it to the screen.
    void SetTargetSize(Vec2i pixels) { _targetSize = pixels; }
    bool drawsToTexture() const { return _targetSize.x > 0 && _targetSize.y > 0; }
    // A sprite of `size` canvas units that shows what the camera drew last, for a view of the world inside a window.
    Sprite TargetSprite(Vec2 size);

    // Pixels of the whole target, and of the camera's rectangle in it.
    Vec2 targetSize() const;
    Vec4 pixelRect() const;
    float aspect() const;

    Mat4 viewMatrix() const;
    Mat4 projectionMatrix() const;

    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    // From the near plane, through the point.
    Ray ViewportPointToRay(Vec2 viewport) const;
    Ray ScreenPointToRay(Vec2 screen) const;

    // Whether any of the box lies in view.
    bool Sees(const Bounds& bounds) const;

    // The GL texture that the camera drew into last, 0 before that, and whether every pixel of it is opaque. Set by
    // the drawing.
    unsigned texture() const { return _texture; }
    bool isTextureOpaque() const { return _isTextureOpaque; }
    void SetTexture(unsigned texture, bool isOpaque = false) {
        _texture = texture;
        _isTextureOpaque = isOpaque;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    uint32_t _cullingMask = ~0u;
    float _depth = 0;
    Clear _clear = Clear::Color;
    Color _background = Color::Rgb(0x17608f);
    Vec4 _rect{0, 0, 1, 1};
    Vec2i _targetSize{0, 0};
    unsigned _texture = 0;
    bool _isTextureOpaque = false;

    FIELDS(Camera, _orthographic, _orthographicSize, _fieldOfView, _nearClip, _farClip, _cullingMask, _depth, _clear,
           _background, _rect, _targetSize)
};

} // namespace ostrabay
