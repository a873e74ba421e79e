// A commander's card in battle: its portrait, a health fill, the rage fill of its skill with the button that casts it,
// a slide up while its team is selected, and a dark overlay once the commander has fallen.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <vector>

namespace ostrabay {

class Button;
class Image;
class Node;
class ProgressTeam;
class RectTransform;
class Troop;
class UIBaseItem;

class UIBattleCommander : public Component {
public:
    // Seconds of real time, but for the flash, which counts game time.
    static constexpr float SkillButtonSeconds = 0.25f;
    static constexpr float GlowPulseSeconds = 1;
    static constexpr float SkillFlashSeconds = 2;

    using OnClick = std::function<void(ProgressTeam&)>;

    // Follows the troop's health and rage until another troop is given or the card goes.
    void SetData(Troop& troop, ProgressTeam& team, OnClick onClick, bool isSelect);
    // Follows another life of the commander: its health only.
    void SetData(Troop& troop);
    void Select(bool isSelect);
    void RefreshSkillProcess();

    // The troop's events: total, remain, scale (remain / total), change, from a critical hit, from a revive.
    void OnHealthChanged(float total, float remain, float scale, float change, bool fromCritical, bool fromRevive);
    void OnRagePointChanged(float total, float remain, float scale);
    void OnClickButton();
    void OnClickButtonSkill();

    // The card's team as the live record holds it; null once the record has none of that id.
    ProgressTeam* Team() const;
    // Whether the skill button is, or is turning, on.
    bool IsSkillButtonOn() const { return _skillButtonOn; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void Follow(Troop& troop, bool withRage);
    void Unfollow();
    void ShowDead(bool isDead);
    void SwitchSkillButton(bool isOn);
    Routine FlashSkillButton();

    Ref<RectTransform> selectPosition;
    Ref<Node> goSelect;
    Ref<RectTransform> all;
    Ref<UIBaseItem> uiCommander;
    Ref<Image> imageHealth;
    Ref<Button> buttonClick;
    Ref<Image> skillProcess;
    Ref<Image> iconSkill;
    Ref<Image> iconSkillGlow;
    Ref<Button> buttonSkill;
    std::vector<Ref<Node>> goBlacks;
    Ref<Node> goName;
    float selectDuration = 0.15f;
    Ease selectEase = Ease::OutQuad;

    OnClick _onClick;
    Ref<Troop> _troop;
    int _teamID = 0;
    Tween _moveTween;
    Tween _skillButtonTween;
    Tween _glowTween;
    float _ragePoint = 0;
    float _maxRage = 0;
    float _lastFillAmount = 0;
    bool _skillButtonOn = false;
    Task<> _ieShowSkillBtn;

    FIELDS(UIBattleCommander, selectPosition, goSelect, all, uiCommander, imageHealth, buttonClick, skillProcess,
           iconSkill, iconSkillGlow, buttonSkill, goBlacks, goName, selectDuration, selectEase)
};

} // namespace ostrabay
