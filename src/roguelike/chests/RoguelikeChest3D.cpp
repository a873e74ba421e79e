/*
 * Sets a chest picture above its landing point, then drops it there frame by frame while it grows
 * to full size. After the landing only the rotation is updated.
 */
#include "roguelike/chests/RoguelikeChest3D.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/draw/Sprite.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

#include <algorithm>

namespace ostrabay::Roguelike {

REGISTER_COMPONENT(RoguelikeChest3D);

void RoguelikeChest3D::Setup(int chestType, Vec3 position, Camera* camera) {
    constexpr std::string_view names[] = {"elite", "in_wave", "exchange"};
    // A type out of range takes the nearest name, so 5 shows the exchange picture.
    const std::string_view name = names[std::clamp(chestType, 0, 2)];
    if (SpriteRenderer* sprite = picture.get())
        sprite->SetSprite(Sprite::Find(Format("AtlasRoguelike/chest_{0}", name)));
    _camera = camera;
    _target = position;
    // This starts the drop; the field defaults to DropSeconds, so a chest that was not set up
    // stays where it is.
    _elapsed = 0;
    node().SetPosition(position + Math::Up * DropHeight);
    node().SetLocalScale(Vec3(StartScale));
}

void RoguelikeChest3D::OnUpdate() {
    if (_elapsed < DropSeconds) {
        // The cap makes the last step end at t = 1 exactly, with height 0 and scale 1, however
        // long the frame was.
        _elapsed = std::min(_elapsed + Time::deltaTime(), DropSeconds);
        const float t = _elapsed / DropSeconds;
        // One jump: from above its place, up by the bounce and down onto it.
        const float height = DropHeight * (1 - t) + JumpHeight * 4 * t * (1 - t);
        node().SetPosition(_target + Math::Up * height);
        node().SetLocalScale(Vec3(StartScale + (1 - StartScale) * t));
    }
    if (const Camera* camera = _camera.get()) {
        const Vec3 towards = camera->node().position() - node().position();
        // A camera almost on the chest gives no usable direction, so the last rotation stays.
        if (Math::SqrLength(towards) > 1e-10f)
            node().SetRotation(Math::LookRotation(towards));
    }
}

} // namespace ostrabay::Roguelike
