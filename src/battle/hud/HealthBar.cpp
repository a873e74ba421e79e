/*
 * Drives one reusable bar from the events of the troop it is bound to. Setup binds the troop and
 * subscribes, OnHealthChanged moves the fills and shows the bar through SetActive, and OnUpdate
 * follows the troop until the bar's time is up. OnDie unsubscribes and hands the bar back to its
 * manager. The opacity is the lower of two fades, one from the time left and one from the crowding
 * that the manager reports.
 */
#include "battle/hud/HealthBar.h"

#include "battle/hud/HealthBarManager.h"
#include "data/troops/Classify.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "state/flow/GameManager.h"
#include "troops/troop/Troop.h"
#include "troops/visual/TroopVisual.h"

#include <algorithm>
#include <limits>

namespace ostrabay {

namespace {

// Health changes are shown only while a battle runs; without a game manager (a bare battle scene) they always are.
bool IsBattling() {
    const GameManager* game = GameManager::Ins();
    return !game || game->IsBattling();
}

} // namespace

Troop* HealthBar::troop() const {
    return _troop.get();
}

Label& HealthBar::damageText() const {
    return *_damageTxt;
}

Image& HealthBar::leadingFill() const {
    return *_fillBarFront;
}

Image& HealthBar::trailingFill() const {
    return *_fillBarBack;
}

void HealthBar::Setup(HealthBarManager& manager, Troop& troop, float troopHeight) {
    // Has to run while _troop still points at the previous troop, or a reused bar would go on
    // hearing that one's events.
    Unsubscribe();
    _healthBarManager = &manager;
    _troop = &troop;
    _troopIsBoss = troop.IsBoss();
    // Stands for no hide time yet; SetActive sets a real one when the bar is shown.
    _nextTimeHide = std::numeric_limits<float>::max();
    _healthHeight = troopHeight + 1;
    ApplySprite();
    // Comes after the troop and the height are stored, since showing the bar also places it. Any
    // bar but a boss's stays hidden until the first change of health.
    SetActive(_troopIsBoss);
    if (_troopIsBoss)
        SetupForBoss();
    else
        _fillBarFront->SetFillAmount(troop.health().HealthScale());
    // Both fills start level, so the first hit trails from the troop's present health and not from
    // what an earlier troop left.
    _fillBarBack->SetFillAmount(_fillBarFront->fillAmount());
    _damageTxt->node().SetActive(false);
    troop.Event().onHealthChanged.Add(this, &HealthBar::OnHealthChanged);
    troop.Event().onDie.Add(this, &HealthBar::OnDie);
}

void HealthBar::ApplySprite() {
    const Classify& kind = _troop->classify();
    // The first match wins: a commander gets its own sprites even when it also counts as a
    // defender, and the boss sprites go only to a troop that is neither.
    const SpriteSetting& setting = kind.IsCommander() ? _commanderSetting
                                   : kind.IsDefense() ? _defenderSetting
                                   : _troopIsBoss     ? _bossSetting
                                                      : _attackerSetting;
    _backBar->SetSprite(setting.backBarSprite);
    _fillBarBack->SetSprite(setting.fillBarBackSprite);
    _fillBarFront->SetSprite(setting.fillBarFrontSprite);
    // A defender's bar is in its team's colour, the commander's; the raiders' bars keep their own red.
    _fillBarFront->SetColor(kind.IsDefense() ? TeamColor(*_troop) : Color::White);
    _bossIcon->node().SetActive(_troopIsBoss);
    if (_troopIsBoss)
        _bossIcon->SetSprite(Classify::NVIsElite(kind._attackerID) ? _eliteSprite : _bossSprite);
}

void HealthBar::SetActive(bool active) {
    if (!_troop) {
        Log::Error("Something wrong!");
        return;
    }
    // Only a bar that was off starts its crowd fade anew; one already showing keeps its opacity,
    // so repeated hits don't make it blink.
    if (active && !node().activeSelf()) {
        // A bar that comes up among others fades in, so that crowding it out at once never flashes it.
        _crowded = false;
        _crowdAlpha = _troopIsBoss ? 1 : 0;
    }
    node().SetActive(active);
    if (active) {
        _nextTimeHide = Time::time() + SHOW_DURATION;
        UpdatePosition();
        UpdateAlpha();
    }
}

float HealthBar::alpha() const {
    // With 0.2 of the 0.5 fade seconds left this gives 0.4, and a crowd fade of 0.7 then leaves
    // 0.4. A bar shown for 2 seconds is thus at full strength for the first 1.5.
    const float fade = _troopIsBoss ? 1 : Math::Clamp01((_nextTimeHide - Time::time()) / FadeOutSeconds);
    return std::min(fade, _crowdAlpha);
}

void HealthBar::UpdateAlpha() {
    // Measured in real time, so double speed doesn't hurry this fade. A frame of 0.03 seconds
    // moves it by 0.03 / 0.15 = 0.2.
    const float step = Time::unscaledDeltaTime() / CrowdFadeSeconds;
    _crowdAlpha = _crowded ? std::max(_crowdAlpha - step, 0.f) : std::min(_crowdAlpha + step, 1.f);
    _group->SetAlpha(alpha());
}

void HealthBar::SetupForBoss() {
    _damageTxt->node().SetActive(false);
    _fillBarFront->SetFillAmount(1);
}

void HealthBar::OnHealthChanged(float, float, float scale, float originalChangeAmount, bool fromCriticalAttack,
                                bool fromRevive) {
    if (!_fillBarFront || !IsBattling())
        return;
    const int amount = Math::RoundToInt(originalChangeAmount);
    // A change that comes from a revive ends here, before the fills, the number and the hide time
    // are touched.
    if (fromRevive)
        return;
    // The front fill jumps to the new share while the back one glides there from wherever it
    // stands, so the gap between them shows what was just lost.
    Tween::KillOf(*_fillBarBack);
    UiTween::Fill(*_fillBarBack, scale, TrailSeconds);
    _fillBarFront->SetFillAmount(scale);

    Label& number = *_damageTxt;
    // The amount is rounded first: a change of 0.3 becomes 0 and pops no number, yet the fills
    // move and the bar still shows.
    number.node().SetActive(amount != 0);
    if (amount < 0) {
        number.SetText(std::to_string(-amount));
        number.SetColor(fromCriticalAttack ? _criticalDamageColor : _normalDamageColor);
    } else if (amount > 0) {
        number.SetText("+" + std::to_string(amount));
        number.SetColor(_bonusHealthColor);
    }
    const float size = amount >= 0 && fromCriticalAttack ? 1.25f : 1;
    number.node().SetLocalScale(Vec3(size, size, 1));
    RectTransform& rect = number.node().RequireComponent<RectTransform>();
    // A jump still under way would fight the new one for the position, so it is stopped and the
    // number put back at its start.
    Tween::KillOf(rect);
    rect.SetAnchoredPosition(Vec2(0));
    const Vec3 end(size * Random::Range(-15.f, 15.f), 30 * size, 0);
    Tween::Jump(
        &rect, [&rect] { return Vec3(rect.anchoredPosition(), 0); },
        [&rect](Vec3 at) { rect.SetAnchoredPosition(Vec2(at)); }, end, 45 * size, 1, NumberJumpSeconds);
    // Called even when the bar already shows, because this is what restarts its hide time.
    SetActive(true);
}

void HealthBar::Unsubscribe() {
    if (Troop* troop = _troop.get()) {
        troop->Event().onHealthChanged.RemoveAll(this);
        troop->Event().onDie.RemoveAll(this);
    }
}

void HealthBar::OnDie() {
    // A pooled bar still points at its troop, so without this a later health change of that troop
    // would bring it back on screen.
    Unsubscribe();
    if (HealthBarManager* manager = _healthBarManager.get())
        manager->PoolHealthBar(*this);
}

void HealthBar::UpdatePosition() {
    const std::optional<Vec2> at =
        _healthBarManager ? _healthBarManager->ToHolder(_troop->Position() + Vec3(0, _healthHeight, 0)) : std::nullopt;
    // With no screen position to be had, the bar stays where it last was.
    if (at)
        node().RequireComponent<RectTransform>().SetAnchoredPosition(*at);
}

void HealthBar::OnUpdate() {
    // A missing troop is an error only while a battle runs; outside one the bar quietly does
    // nothing.
    if (!_troop) {
        if (IsBattling())
            Log::Error("Something wrong!");
        return;
    }
    UpdatePosition();
    // By this time the fade has reached 0, so switching the node off causes no visible jump.
    if (Time::time() > _nextTimeHide && !_troopIsBoss)
        node().SetActive(false);
    else
        UpdateAlpha();
}

REGISTER_COMPONENT(HealthBar);

} // namespace ostrabay
