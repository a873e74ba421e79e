// A house's floating health bar: it stays over the house from the start of the battle until shortly after it falls,
// and turns to its low-health look under three points of health.
#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <limits>

namespace ostrabay {

class House;
class Image;

class HouseHealthBar : public Component {
public:
    // Seconds of game time.
    static constexpr float SHOW_DURATION = 9999;
    static constexpr float ANIM_DURATION = 0.8f;
    // Whole points of health below which the bar looks low.
    static constexpr int LowHealth = 3;

    void Setup(House& house, Vec3 topPoint);
    void SetActive(bool active, float duration);
    void OnHealthChanged(float remain, float totalHealth);

    Image& leadingFill() const;
    House* house() const;

private:
    void OnUpdate() override;
    void UpdatePosition();

    Ref<Image> _fillBarBack;
    Ref<Image> _fillBarFront;
    Sprite _fullHealthSprite;
    Sprite _lowHealthSprite;

    Ref<House> _house;
    Vec3 _healthWP{0};
    float _nextTimeHide = std::numeric_limits<float>::max();

    FIELDS(HouseHealthBar, _fillBarBack, _fillBarFront, _fullHealthSprite, _lowHealthSprite)
};

} // namespace ostrabay
