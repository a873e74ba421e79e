/*
 * Keeps the list of enabled cameras and converts points between world, viewport and screen. The
 * screen conversions go through viewport space and pixelRect, and the matrices are worked out on
 * each call, so changes to the node, rectangle or target take effect at once. View space is
 * left-handed with z forward, which lets a point's distance pass through the conversions unchanged
 * and lets ViewportToWorldPoint do without inverting a matrix.
 */
#include "engine/render/Camera.h"

#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/render/WorldDrawing.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ostrabay {

REGISTER_COMPONENT(Camera);

namespace {

struct Cameras {
    std::vector<Ref<Camera>> enabled;
};

} // namespace

std::vector<Camera*> Camera::all() {
    std::vector<Camera*> cameras;
    for (const Ref<Camera>& each : Shared<Cameras>().enabled)
        if (Camera* camera = each.get())
            cameras.push_back(camera);
    // Equal depths keep the order in which the cameras were enabled.
    std::vector<std::pair<float, size_t>> order;
    // Pairs compare by depth and then by index, which settles ties: depths 0, -1, 0 come out as
    // cameras 1, 0, 2.
    for (size_t i = 0; i < cameras.size(); ++i)
        order.emplace_back(cameras[i]->depth(), i);
    std::sort(order.begin(), order.end());
    std::vector<Camera*> sorted;
    for (const auto& [depth, index] : order)
        sorted.push_back(cameras[index]);
    return sorted;
}

void Camera::OnEnable() {
    Shared<WorldDrawing>(); // draws whenever a frame is drawn, from now on
    Shared<Cameras>().enabled.push_back(this);
}

void Camera::OnDisable() {
    // References whose camera is gone are cleared out along the way; all() merely skips them.
    std::erase_if(Shared<Cameras>().enabled, [this](const Ref<Camera>& each) { return !each || each.get() == this; });
}

void Camera::SetClipPlanes(float nearClip, float farClip) {
    _nearClip = nearClip;
    _farClip = farClip;
}

Sprite Camera::TargetSprite(Vec2 size) {
    // The sprite may outlive the camera, so its callbacks hold a Ref instead of `this`. They read
    // the texture when called, and give 0 once the camera is gone.
    const Ref<Camera> self(this);
    return Sprite::FromTexture(
        "camera/" + node().name(), size, [self] { return self ? self->_texture : 0u; },
        [self] { return self && self->_texture && self->_isTextureOpaque; });
}

Vec2 Camera::targetSize() const {
    return drawsToTexture() ? Vec2(_targetSize) : Shared<Screen>().size();
}

Vec4 Camera::pixelRect() const {
    const Vec2 target = targetSize();
    return {_rect.x * target.x, _rect.y * target.y, _rect.z * target.x, _rect.w * target.y};
}

float Camera::aspect() const {
    const Vec4 pixels = pixelRect();
    // A rectangle without height counts as square, which avoids a division by zero.
    return pixels.w > 0 ? pixels.z / pixels.w : 1;
}

Mat4 Camera::viewMatrix() const {
    // Only position and rotation go in, so the node's own scale does not stretch the view.
    return glm::inverse(glm::translate(Mat4(1), node().position()) * glm::mat4_cast(node().rotation()));
}

// Both forms are left-handed with depth from -w to w in clip space. Sees relies on that range for
// its near and far planes.
Mat4 Camera::projectionMatrix() const {
    if (_orthographic) {
        const float halfWidth = _orthographicSize * aspect();
        return glm::orthoLH_NO(-halfWidth, halfWidth, -_orthographicSize, _orthographicSize, _nearClip, _farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect(), _nearClip, _farClip);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 view(viewMatrix() * Vec4(world, 1));
    const Vec4 clip = projectionMatrix() * Vec4(view, 1);
    // In perspective w is the distance in front of the camera. For a point level with the camera
    // it is 0, and the result falls back to the middle of the viewport, (0.5, 0.5).
    const Vec2 ndc = std::abs(clip.w) > 1e-12f ? Vec2(clip) / clip.w : Vec2(0);
    return {(ndc + 1.f) / 2.f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec2 centred = Vec2(viewport) * 2.f - 1.f;
    // Half the width and height of the view at that distance. In perspective it grows with z: at
    // 60 degrees and z 10 the half height is tan(30) * 10, about 5.77. An orthographic view has
    // the same size at every z.
    const Vec2 half = _orthographic ? Vec2(_orthographicSize * aspect(), _orthographicSize)
                                    : Vec2(aspect(), 1) * std::tan(glm::radians(_fieldOfView) / 2) * viewport.z;
    const Vec3 view(centred * half, viewport.z);
    return node().position() + node().rotation() * view;
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const {
    const Vec4 pixels = pixelRect();
    return Vec2(pixels) + viewport * Vec2(pixels.z, pixels.w);
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const {
    const Vec4 pixels = pixelRect();
    // The lower limit keeps an empty rectangle from dividing by zero.
    return (screen - Vec2(pixels)) / glm::max(Vec2(pixels.z, pixels.w), Vec2(1e-6f));
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 viewport = WorldToViewportPoint(world);
    return {ViewportToScreenPoint(Vec2(viewport)), viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    return ViewportToWorldPoint({ScreenToViewportPoint(Vec2(screen)), screen.z});
}

// Orthographic rays are all parallel to the node's forward, while perspective rays spread out from
// its position. The latter need a near plane above 0, or the near point would coincide with the
// node and leave no direction.
Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    const Vec3 nearPoint = ViewportToWorldPoint({viewport, _nearClip});
    if (_orthographic)
        return {nearPoint, node().forward()};
    return {nearPoint, Math::Normalized(nearPoint - node().position())};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

bool Camera::Sees(const Bounds& bounds) const {
    // The corners are tested in clip space without dividing by w, so those behind the camera,
    // where w is negative in perspective, are still judged correctly. A box outside the view can
    // pass when no single plane has all its corners beyond it, but a box in view is never refused.
    const Mat4 clip = projectionMatrix() * viewMatrix();
    // A box is out of view when all its corners lie beyond one of the six planes.
    for (int plane = 0; plane < 6; ++plane) {
        // Planes 0 and 1 are the right and left, 2 and 3 the top and bottom, 4 and 5 the far and
        // near. For plane 1 the test reads -x > w.
        const int axis = plane / 2;
        const float sign = plane % 2 == 0 ? 1.f : -1.f;
        bool allOutside = true;
        for (int corner = 0; corner < 8 && allOutside; ++corner) {
            const Vec3 offset((corner & 1) ? 1 : -1, (corner & 2) ? 1 : -1, (corner & 4) ? 1 : -1);
            const Vec4 point = clip * Vec4(bounds.center + bounds.extents * offset, 1);
            allOutside = sign * point[axis] > point.w;
        }
        if (allOutside)
            return false;
    }
    return true;
}

} // namespace ostrabay
