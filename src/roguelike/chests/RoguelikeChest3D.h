// A chest's marker on the island: its picture drops with a bounce onto where the raider fell, then keeps facing the
// battle camera until the next wave start takes it down.
#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ostrabay {

class Camera;
class SpriteRenderer;

namespace Roguelike {

class RoguelikeChest3D : public Component {
public:
    static constexpr float DropHeight = 4; // Metres above its place that the picture starts.
    static constexpr float JumpHeight = 3; // Metres of the bounce.
    static constexpr float DropSeconds = 0.5f;
    static constexpr float StartScale = 0.5f;

    // Shows the picture of that chest type (Elite 0, InWave 1, Exchange 2) and drops it onto the position.
    void Setup(int chestType, Vec3 position, Camera* camera);

    Ref<SpriteRenderer> picture;

    FIELDS(RoguelikeChest3D, picture)

private:
    void OnUpdate() override;

    Ref<Camera> _camera;
    Vec3 _target{0, 0, 0};
    float _elapsed = DropSeconds;
};

} // namespace Roguelike

} // namespace ostrabay
