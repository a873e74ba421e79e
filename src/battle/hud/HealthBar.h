// One troop's floating health bar: it follows the troop on screen, pops a number on every change of health and hides
// two seconds of game time after the last one, fading out over the end of that time; a boss's bar always shows. A bar
// that its manager finds crowded by others fades out too, and back in once it has room.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"

#include <limits>

namespace ostrabay {

class Camera;
class CanvasGroup;
class HealthBarManager;
class Image;
class Label;
class Troop;

class HealthBar : public Component {
public:
    // Seconds of game time that a bar stays after a change.
    static constexpr float SHOW_DURATION = 2;
    // Seconds of game time in which the trailing fill follows.
    static constexpr float TrailSeconds = 0.8f;
    static constexpr float NumberJumpSeconds = 0.5f;
    // Seconds of game time over which a bar fades out before it hides.
    static constexpr float FadeOutSeconds = 0.5f;
    // Seconds of real time in which a crowded bar fades out, or one given room fades in.
    static constexpr float CrowdFadeSeconds = 0.15f;

    struct SpriteSetting {
        Sprite backBarSprite;
        Sprite fillBarBackSprite;
        Sprite fillBarFrontSprite;
        FIELDS(SpriteSetting, backBarSprite, fillBarBackSprite, fillBarFrontSprite)
    };

    void Setup(HealthBarManager& manager, Troop& troop, float troopHeight);
    void ApplySprite();
    void SetActive(bool active);
    void SetupForBoss();
    void OnHealthChanged(float total, float remain, float scale, float originalChangeAmount, bool fromCriticalAttack,
                         bool fromRevive);
    void OnDie();

    // Whether the manager found other bars in the way of this one; a crowded bar fades out but keeps its place.
    void SetCrowded(bool crowded) { _crowded = crowded; }
    bool crowded() const { return _crowded; }
    // How much of the bar shows, from 0 to 1: its fade out at the end of its time and its crowding together.
    float alpha() const;
    // The game time of the bar's last change.
    float shownAt() const { return _nextTimeHide - SHOW_DURATION; }

    Troop* troop() const;
    Label& damageText() const;
    Image& leadingFill() const;
    Image& trailingFill() const;

private:
    void OnUpdate() override;
    void UpdatePosition();
    void UpdateAlpha();
    void Unsubscribe();

    Ref<Image> _backBar;
    Ref<Image> _fillBarBack;
    Ref<Image> _fillBarFront;
    Ref<Label> _damageTxt;
    Ref<Image> _bossIcon;
    Ref<CanvasGroup> _group; // Fades the whole bar, its number with it.
    SpriteSetting _commanderSetting;
    SpriteSetting _defenderSetting;
    SpriteSetting _bossSetting;
    SpriteSetting _attackerSetting;
    Sprite _eliteSprite;
    Sprite _bossSprite;
    Color _normalDamageColor{1, 1, 1, 1};
    Color _criticalDamageColor{1, 0.8f, 0.2f, 1};
    Color _bonusHealthColor{0.5f, 1, 0.4f, 1};

    Ref<HealthBarManager> _healthBarManager;
    Ref<Troop> _troop;
    bool _troopIsBoss = false;
    float _nextTimeHide = std::numeric_limits<float>::max();
    float _healthHeight = 0;
    bool _crowded = false;
    float _crowdAlpha = 1;

    FIELDS(HealthBar, _backBar, _fillBarBack, _fillBarFront, _damageTxt, _bossIcon, _group, _commanderSetting,
           _defenderSetting, _bossSetting, _attackerSetting, _eliteSprite, _bossSprite, _normalDamageColor,
           _criticalDamageColor, _bonusHealthColor)
};

} // namespace ostrabay
