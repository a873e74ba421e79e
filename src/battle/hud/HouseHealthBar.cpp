/*
 * Drives one house's floating bar from the house's health signal and a hide deadline. Setup binds
 * the house, fills the bar and subscribes OnHealthChanged; a later change in battle moves the
 * fills, picks the sprite and sets a new deadline through SetActive. OnUpdate keeps the bar placed
 * through the parent manager's ToHolder and switches the node off once the deadline has passed.
 * Setup has to come first, since without a house SetActive does nothing but log.
 */
#include "battle/hud/HouseHealthBar.h"

#include "battle/hud/HealthBarManager.h"
#include "battle/island/House.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "state/flow/GameManager.h"

#include <limits>

namespace ostrabay {

Image& HouseHealthBar::leadingFill() const {
    return *_fillBarFront;
}

House* HouseHealthBar::house() const {
    return _house.get();
}

void HouseHealthBar::Setup(House& house, Vec3 topPoint) {
    _house = &house;
    // Kept in world space, one unit above the given point, and projected again on each update, so
    // the bar stays over the house while the camera moves.
    _healthWP = topPoint + Vec3(0, 1, 0);
    _fillBarFront->SetSprite(_fullHealthSprite);
    _fillBarFront->SetFillAmount(1);
    _fillBarBack->SetFillAmount(1);
    SetActive(true, SHOW_DURATION);
    // Dropping the earlier subscription first keeps a second Setup for the same house from
    // handling each change twice.
    house.healthChanged.RemoveAll(this);
    house.healthChanged.Add(this, &HouseHealthBar::OnHealthChanged);
}

void HouseHealthBar::SetActive(bool active, float duration) {
    if (!_house) {
        Log::Error("Something wrong!");
        return;
    }
    node().SetActive(active);
    if (active) {
        _nextTimeHide = Time::time() + duration;
        UpdatePosition();
    }
}

void HouseHealthBar::OnHealthChanged(float remain, float totalHealth) {
    if (const GameManager* game = GameManager::Ins(); game && !game->IsBattling())
        return;
    // A total of zero gives an empty bar instead of a division by zero.
    const float share = totalHealth > 0 ? Math::Clamp01(remain / totalHealth) : 0;
    // The front fill jumps to the new share at once while the back one glides there, so the lost
    // part shows for a moment. A glide still running is killed first, or two would drive the same
    // fill.
    Tween::KillOf(*_fillBarBack);
    UiTween::Fill(*_fillBarBack, share, ANIM_DURATION);
    // Rounded before the comparison: 2.4 counts as 2 and looks low, 2.6 counts as 3 and looks
    // full.
    _fillBarFront->SetSprite(Math::RoundToInt(remain) < LowHealth ? _lowHealthSprite : _fullHealthSprite);
    _fillBarFront->SetFillAmount(share);
    // A fallen house's bar goes shortly after its last change.
    SetActive(true, remain > std::numeric_limits<float>::min() ? SHOW_DURATION : ANIM_DURATION);
}

void HouseHealthBar::UpdatePosition() {
    const HealthBarManager* manager = node().GetComponentInParent<HealthBarManager>();
    // Without a manager above it or a projected point, the bar keeps its last place.
    if (const std::optional<Vec2> at = manager ? manager->ToHolder(_healthWP) : std::nullopt)
        node().RequireComponent<RectTransform>().SetAnchoredPosition(*at);
}

void HouseHealthBar::OnUpdate() {
    if (!_house) {
        if (const GameManager* game = GameManager::Ins(); !game || game->IsBattling())
            Log::Error("Something wrong!");
        return;
    }
    UpdatePosition();
    if (Time::time() > _nextTimeHide)
        node().SetActive(false);
}

REGISTER_COMPONENT(HouseHealthBar);

} // namespace ostrabay
