/*
 * Shows one commander's state by listening to its troop's health and rage events, and casts its
 * skill on request. The full SetData fills the card from the troop's present values and then
 * subscribes to later changes; the short one only swaps the troop whose health is followed. Both
 * go through Follow, which drops the former troop first. Rage changes end in RefreshSkillProcess,
 * which decides from the fill and the auto-skill setting whether the skill button shows.
 */
#include "battle/ui/cards/UIBattleCommander.h"

#include "battle/hud/HudLooks.h"
#include "data/items/BaseItem.h"
#include "engine/core/Enum.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "state/progress/Formation.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "troops/skills/SkillCaster.h"
#include "troops/troop/Troop.h"
#include "ui/items/UIBaseItem.h"

#include <algorithm>

namespace ostrabay {

namespace {

bool IsAutoSkillOn() {
    // With no progress data, auto skill reads as off, so the button then follows the rage fill.
    ProgressData* data = Progress::data();
    return data && data->map().IsAutoSkillOn();
}

} // namespace

void UIBattleCommander::OnCreate() {
    // Hidden to agree with _skillButtonOn, which starts false; SwitchSkillButton relies on the two
    // matching.
    buttonSkill->node().SetActive(false);
    buttonClick->onClick.Add(this, &UIBattleCommander::OnClickButton);
    buttonSkill->onClick.Add(this, &UIBattleCommander::OnClickButtonSkill);
}

void UIBattleCommander::OnDestroy() {
    _moveTween.Kill();
    Unfollow();
}

void UIBattleCommander::SetData(Troop& troop, ProgressTeam& team, OnClick onClick, bool isSelect) {
    _teamID = team.ID();
    _onClick = std::move(onClick);
    Follow(troop, true);
    uiCommander->SetData(BaseItem(RewardID::Commander, 1, static_cast<int>(team.commanderID())), {}, false, false);
    uiCommander->SetActiveAmount(false);
    goName->SetActive(false);
    Select(isSelect);
    iconSkill->SetSprite(HudLooks::SkillIcon(team.commanderID()));
    // Events report only changes, so health and rage are read once here to make the card right
    // before the first event arrives.
    imageHealth->SetFillAmount(troop.health().HealthScale());
    const SkillCaster* caster = troop.skillCaster();
    // A troop without a caster leaves both values at 0, which shows an empty fill and blocks
    // manual casts.
    _ragePoint = caster ? static_cast<float>(caster->RagePoint()) : 0;
    _maxRage = caster ? static_cast<float>(caster->MaxRage()) : 0;
    RefreshSkillProcess();
    const bool isDead = troop.health().RemainHealth() <= 0;
    uiCommander->SetBlack(isDead);
    ShowDead(isDead);
}

void UIBattleCommander::SetData(Troop& troop) {
    Follow(troop, false);
}

void UIBattleCommander::Follow(Troop& troop, bool withRage) {
    // Unsubscribing first keeps the card from hearing two troops at once, or one troop twice.
    Unfollow();
    _troop = &troop;
    TroopEvent& events = troop.Event();
    events.onHealthChanged.Add(this, &UIBattleCommander::OnHealthChanged);
    if (withRage)
        events.onRagePointChanged.Add(this, &UIBattleCommander::OnRagePointChanged);
}

void UIBattleCommander::Unfollow() {
    // The reference can be empty by now, in which case there is nothing to unsubscribe from.
    if (Troop* troop = _troop.get()) {
        troop->Event().onHealthChanged.Remove(this, &UIBattleCommander::OnHealthChanged);
        troop->Event().onRagePointChanged.Remove(this, &UIBattleCommander::OnRagePointChanged);
    }
    _troop = nullptr;
}

void UIBattleCommander::Select(bool isSelect) {
    goSelect->SetActive(isSelect);
    // A deselected card slides back to anchored position zero. Killing the running slide first
    // keeps two tweens from pulling the card to different targets.
    const Vec2 target = isSelect ? selectPosition->anchoredPosition() : Vec2(0);
    _moveTween.Kill();
    _moveTween = UiTween::Move(*all, target, selectDuration).SetEase(selectEase).SetUnscaled();
}

void UIBattleCommander::OnHealthChanged(float /*total*/, float remain, float scale, float /*change*/,
                                        bool /*fromCritical*/, bool /*fromRevive*/) {
    imageHealth->SetFillAmount(scale);
    ShowDead(remain <= 0);
}

void UIBattleCommander::ShowDead(bool isDead) {
    for (const Ref<Node>& black : goBlacks)
        black->SetActive(isDead);
}

void UIBattleCommander::OnRagePointChanged(float total, float remain, float /*scale*/) {
    _maxRage = total;
    _ragePoint = remain;
    RefreshSkillProcess();
}

ProgressTeam* UIBattleCommander::Team() const {
    ProgressData* data = Progress::data();
    return data ? data->formation().GetTeam(_teamID) : nullptr;
}

void UIBattleCommander::OnClickButton() {
    if (ProgressTeam* team = _onClick ? Team() : nullptr)
        _onClick(*team);
}

void UIBattleCommander::OnClickButtonSkill() {
    // The check for a maximum above 0 matters: without it a troop with no rage would pass as 0 >=
    // 0.
    if (Troop* troop = _troop.get(); troop && _maxRage > 0 && _ragePoint >= _maxRage)
        troop->RequestManuallyCastSkill();
    RefreshSkillProcess();
}

void UIBattleCommander::RefreshSkillProcess() {
    // Rage 30 of 120 gives 0.25; a maximum of 0 gives 0 instead of a division by zero.
    const float fill = _maxRage > 0 ? _ragePoint / _maxRage : 0;
    skillProcess->SetFillAmount(fill);
    iconSkill->SetColor(Color{});
    // With manual casting the button is on exactly while the fill is full. With auto skill it
    // flashes only when the fill falls from full to empty between two refreshes, which is why the
    // last fill is kept.
    if (!IsAutoSkillOn())
        SwitchSkillButton(fill >= 1);
    else if (fill <= 0 && _lastFillAmount >= 1 && node().activeInHierarchy()) {
        // A cast happened: the button flashes to say so.
        _ieShowSkillBtn.Stop();
        _ieShowSkillBtn = FlashSkillButton();
    }
    _lastFillAmount = fill;
}

Routine UIBattleCommander::FlashSkillButton() {
    SwitchSkillButton(true);
    co_await Delay(SkillFlashSeconds);
    SwitchSkillButton(false);
}

void UIBattleCommander::SwitchSkillButton(bool isOn) {
    // Rage events can come often while the state stays the same; returning here keeps them from
    // restarting the animation.
    if (isOn == _skillButtonOn)
        return;
    _skillButtonOn = isOn;
    Node& button = buttonSkill->node();
    // Active in both directions, since the shrinking button must stay visible until its tween
    // ends; the completion callback then hides it.
    button.SetActive(true);
    button.SetLocalScale(Vec3(isOn ? 0.0f : 1.0f));
    _skillButtonTween.Kill();
    _skillButtonTween = Tween::Scale(button, isOn ? 1.0f : 0.0f, SkillButtonSeconds)
                            .SetEase(isOn ? Ease::OutBack : Ease::Linear)
                            .SetUnscaled()
                            .OnComplete(Callback<>(this, [this, isOn] { buttonSkill->node().SetActive(isOn); }));
    if (!isOn)
        return;
    // The pulse loops without end, so the former one is killed and the alpha put back to 0 before
    // the next begins.
    _glowTween.Kill();
    Color glow = iconSkillGlow->color();
    glow.a = 0;
    iconSkillGlow->SetColor(glow);
    glow.a = 1;
    _glowTween = UiTween::Tint(*iconSkillGlow, glow, GlowPulseSeconds)
                     .SetEase(Ease::InOutQuint)
                     .SetLoops(-1, LoopType::Yoyo)
                     .SetUnscaled();
}

REGISTER_COMPONENT(UIBattleCommander);

} // namespace ostrabay
