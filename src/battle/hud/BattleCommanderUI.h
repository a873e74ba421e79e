// One commander card at the bottom of the battle HUD: the commander's still portrait and class on its rarity frame,
// health and rage, its skill button, the recover button while its team is selected, and the revive offer after the
// commander falls. Tapping the card selects its team.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <any>
#include <vector>

namespace ostrabay {

class BattleWindow;
class Button;
class CanvasGroup;
class CommanderIconPuppet;
class Defender;
class DefenseTeam;
class Image;
class Label;
class Node;
class RectTransform;

class BattleCommanderUI : public Component {
public:
    // Canvas units the selected card rises by, and seconds of real time it takes.
    static constexpr float RaiseHeight = 30;
    static constexpr float RaiseSeconds = 0.25f;
    static constexpr float RageSeconds = 0.2f;
    // The full meter's glow fades out and back in over this many seconds of real time.
    static constexpr float GlowFadeSeconds = 1;
    // A cast's flash: it grows from `CastFlashFrom` to its full size as it fades, in seconds of real time.
    static constexpr float CastFlashSeconds = 0.6f;
    static constexpr float CastFlashFrom = 0.4f;
    // A skill tapped before its meter is full.
    static constexpr float NotReadyAlpha = 0.55f;
    static constexpr float NotReadyShake = 14;
    static constexpr float NotReadySeconds = 0.35f;
    // Times the revive offer comes back on one card in one battle.
    static constexpr int ReviveOffers = 1;
    static constexpr int RoguelikeReviveOffers = 3;

    void Setup(BattleWindow& battleWindow, DefenseTeam& team);
    void ReSetupCommander();
    void OnSelectedTeamChanged(bool isSelected, const DefenseTeam* selectedTeam);
    void OnCommanderRevive() { ReSetupCommander(); }
    void OnAutoSkillChanged() {}

    void OnHealthChanged(float total, float remain, float scale, float originalChangeAmount, bool fromCriticalAttack,
                         bool fromRevive);
    void OnRagePointChanged(float total, float remain, float scale);
    void OnSkillCasted();
    void OnCommanderDead();
    void OnOwnBtnPressed();
    void OnSkillBtnPressed();
    void OnReviveBtnPressed();
    void OnRecoverBtnPressed();
    // The reaction to a skill tapped before its meter is full.
    void ShowNotReady();
    bool IsShowingNotReady() const { return _notReadyShake.isActive(); }

    DefenseTeam* defenseTeam() const { return _defenseTeam.get(); }
    Defender* commander() const;
    bool IsAutoSkillOn() const;
    bool IsSelected() const { return _isSelected; }
    Button& OwnButton() const { return *_ownButton; }
    Button& SkillButton() const { return *_skillButton; }
    Button& RecoverButton() const { return *_recoverButton; }
    Button& ReviveButton() const { return *_reviveButton; }
    float rageScale() const { return _rageScale; }
    int timesReviveShown() const { return _nTimeShowedRevive; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    void Unsubscribe();
    // In a roguelike battle, the team's run rank in its frame; hidden elsewhere.
    void ShowRank();
    void OnRankChange(const std::any& teamID);
    void ShowRage(float scale, float seconds);
    void ShowDead(bool isDead);
    void StopSkillVFX();
    void RefreshRecover();

    Ref<RectTransform> _body;
    Ref<Image> _classIconImg;
    Ref<Image> _classBackgroundImg;
    Ref<Image> _colorRing;
    Ref<Node> _selectFrame;
    Ref<Node> _bottomZone;
    Ref<Image> _healthBar;
    Ref<Image> _rageBar;
    Ref<CommanderIconPuppet> _commanderPuppet;
    Ref<Image> _skillIcon;
    Ref<Image> _skillGlow;
    Ref<Image> _skillVFX;
    std::vector<Ref<Node>> _deadShadows;
    Ref<Button> _ownButton;
    Ref<Button> _skillButton;
    Ref<Node> _recoverZone;
    Ref<Button> _recoverButton;
    Ref<Node> _reviveZone;
    Ref<Button> _reviveButton;
    Ref<Image> _rankFrame;
    Ref<Label> _rankText;

    Ref<BattleWindow> _battleWindow;
    Ref<DefenseTeam> _defenseTeam;
    Ref<Defender> _commander;
    float _rageScale = 0;
    int _nTimeShowedRevive = 0;
    bool _isSelected = false;
    Tween _raise;
    Tween _notReadyShake;
    Tween _notReadyPulse;

    FIELDS(BattleCommanderUI, _body, _classIconImg, _classBackgroundImg, _colorRing, _selectFrame, _bottomZone,
           _healthBar, _rageBar, _commanderPuppet, _skillIcon, _skillGlow, _skillVFX, _deadShadows, _ownButton,
           _skillButton, _recoverZone, _recoverButton, _reviveZone, _reviveButton, _rankFrame, _rankText)
};

} // namespace ostrabay
