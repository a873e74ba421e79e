/*
 * Keeps one card in step with a team and with the commander that leads it at the moment. Setup
 * binds the team and has to come first; ReSetupCommander then moves the event handlers to the
 * current commander, and does so again after a revive. Those events drive the health bar, the rage
 * meter, the cast flash and the fallen look. Presses go out through BattleHudLink, BattleWindow or
 * the commander itself. The recover button depends on selection, life and house together, so it is
 * worked out anew on each update. The tweens run unscaled, so a paused battle does not freeze
 * them.
 */
#include "battle/hud/BattleCommanderUI.h"

#include "battle/field/BattleInfo.h"
#include "battle/hud/BattleAutoSkillButton.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/hud/BattleWindow.h"
#include "battle/hud/HudLooks.h"
#include "battle/sides/DefenseTeam.h"
#include "commanders/views/CommanderIconPuppet.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTween.h"
#include "foundation/events/EventDispatcher.h"
#include "troops/skills/SkillCaster.h"
#include "troops/stats/TeamsStatV2.h"
#include "troops/troop/Defender.h"

namespace ostrabay {

namespace {

// False while the link holds no battle info: the card then hides its rank and uses the ordinary
// number of revive offers.
bool IsRoguelike() {
    const std::optional<BattleInfo>& info = Shared<BattleHudLink>().info;
    return info && info->IsRoguelike();
}

} // namespace

void BattleCommanderUI::OnCreate() {
    _ownButton->onClick.Add(this, &BattleCommanderUI::OnOwnBtnPressed);
    _skillButton->onClick.Add(this, &BattleCommanderUI::OnSkillBtnPressed);
    _reviveButton->onClick.Add(this, &BattleCommanderUI::OnReviveBtnPressed);
    _recoverButton->onClick.Add(this, &BattleCommanderUI::OnRecoverBtnPressed);
    EventDispatcher::RegisterListener(EventID::RoguelikeCommanderRankChange, this, &BattleCommanderUI::OnRankChange);
}

void BattleCommanderUI::OnDestroy() {
    Unsubscribe();
    EventDispatcher::RemoveListener(EventID::RoguelikeCommanderRankChange, this, &BattleCommanderUI::OnRankChange);
}

void BattleCommanderUI::Setup(BattleWindow& battleWindow, DefenseTeam& team) {
    _battleWindow = &battleWindow;
    _defenseTeam = &team;
    // Starts over here and not in ReSetupCommander, so a revive does not hand the card a fresh set
    // of offers.
    _nTimeShowedRevive = 0;
    _isSelected = false;
    _selectFrame->SetActive(false);
    _body->SetAnchoredPosition(Vec2(0));
    // Needs the team and the cleared selection from above: it asks the team for its commander and
    // ends by refreshing the recover button.
    ReSetupCommander();
    _classIconImg->SetSprite(HudLooks::ClassIcon(team.classID()));
    _classBackgroundImg->SetSprite(HudLooks::RarityFrame(team.commanderID()));
    _colorRing->SetColor(team.CommanderColor());
    _healthBar->SetColor(team.CommanderColor());
    _commanderPuppet->SetData(team.commanderID(), true);
    _commanderPuppet->SetPlayAnimation(false);
    _skillIcon->SetSprite(HudLooks::SkillIcon(team.commanderID()));
    StopSkillVFX();
    ShowRank();
}

// The frame stays hidden without a team, outside a roguelike battle, or when the team has no
// runtime stat.
void BattleCommanderUI::ShowRank() {
    const DefenseTeam* team = _defenseTeam.get();
    const TeamStatV2* stat = team && IsRoguelike() ? TeamsStatV2::GetRuntimeStat(team->teamID()) : nullptr;
    _rankFrame->node().SetActive(stat != nullptr);
    if (!stat)
        return;
    const int rank = stat->RoguelikeCommanderRank();
    // The frame number is held to 1 to 8 while the text shows the true rank: rank 11 gets
    // rank_frame_8 with "11" in it, rank 0 gets rank_frame_1.
    _rankFrame->SetSprite(Sprite::Find(Format("AtlasRoguelike/rank_frame_{0}", std::clamp(rank, 1, 8))));
    _rankText->SetText(Format("{0}", rank));
}

// The event reaches every card that listens, so each compares the team id with its own. The
// pointer form of any_cast gives null for a payload that is not an int, and such an event is
// ignored.
void BattleCommanderUI::OnRankChange(const std::any& teamID) {
    const int* id = std::any_cast<int>(&teamID);
    if (const DefenseTeam* team = _defenseTeam.get(); id && team && *id == team->teamID())
        ShowRank();
}

Defender* BattleCommanderUI::commander() const {
    return _commander.get();
}

bool BattleCommanderUI::IsAutoSkillOn() const {
    return BattleAutoSkillButton::IsAutoSkillOn();
}

void BattleCommanderUI::ReSetupCommander() {
    // Has to come before _commander is replaced, since it finds the handlers through that
    // reference. It also keeps them from being added twice when the team returns the same
    // commander.
    Unsubscribe();
    _reviveZone->SetActive(false);
    _commander = _defenseTeam ? _defenseTeam->Commander() : nullptr;
    if (Defender* commander = _commander.get()) {
        TroopEvent& events = commander->Event();
        events.onHealthChanged.Add(this, &BattleCommanderUI::OnHealthChanged);
        events.onRagePointChanged.Add(this, &BattleCommanderUI::OnRagePointChanged);
        events.onSkillCasted.Add(this, &BattleCommanderUI::OnSkillCasted);
        events.onDie.Add(this, &BattleCommanderUI::OnCommanderDead);
    }
    _healthBar->SetFillAmount(1);
    const SkillCaster* caster = _commander ? _commander->skillCaster() : nullptr;
    // Zero seconds sets the meter at once, with no sweep from the former commander's value.
    // Without a caster it stands empty.
    ShowRage(caster ? caster->Scale() : 0, 0);
    ShowDead(_commander == nullptr);
    // A revived commander's card shows its bars again.
    _bottomZone->SetActive(_commander != nullptr);
    RefreshRecover();
}

// Works on whatever _commander refers to now, so call it before that reference is changed or
// cleared. With no commander it does nothing.
void BattleCommanderUI::Unsubscribe() {
    if (Defender* commander = _commander.get()) {
        TroopEvent& events = commander->Event();
        events.onHealthChanged.RemoveAll(this);
        events.onRagePointChanged.RemoveAll(this);
        events.onSkillCasted.RemoveAll(this);
        events.onDie.RemoveAll(this);
    }
}

// The flag is ignored and the pointer decides: null, or another team, lowers this card.
void BattleCommanderUI::OnSelectedTeamChanged(bool, const DefenseTeam* selectedTeam) {
    _isSelected = selectedTeam && selectedTeam == _defenseTeam.get();
    _selectFrame->SetActive(_isSelected);
    // A quick second tap can come while the card still moves; the old tween would pull the body
    // towards the wrong height.
    _raise.Kill();
    _raise = UiTween::Move(*_body, Vec2(0, _isSelected ? RaiseHeight : 0), RaiseSeconds)
                 .SetEase(Ease::OutBack)
                 .SetUnscaled();
    RefreshRecover();
}

void BattleCommanderUI::RefreshRecover() {
    const Defender* alive = _commander.get();
    const DefenseTeam* team = _defenseTeam.get();
    _recoverZone->SetActive(_isSelected && alive && alive->IsAlive() && team && team->retreatHouse() == nullptr);
}

void BattleCommanderUI::OnUpdate() {
    // The team takes and leaves its house between two selections.
    RefreshRecover();
}

void BattleCommanderUI::OnHealthChanged(float, float, float scale, float, bool, bool) {
    _healthBar->SetFillAmount(scale);
}

// Moves the meter to `scale`, at once when `seconds` is zero or less. The button, icon and glow
// follow the target value straight away, not the bar's progress towards it.
void BattleCommanderUI::ShowRage(float scale, float seconds) {
    _rageScale = scale;
    // A fill still under way would go on writing its own values over the new one.
    Tween::KillOf(*_rageBar);
    if (seconds <= 0)
        _rageBar->SetFillAmount(scale);
    else
        UiTween::Fill(*_rageBar, scale, seconds).SetUnscaled();
    const bool full = scale >= 1;
    // The skill button lights up with a full meter; before that the button and its icon stand grey and dim.
    _skillButton->node().RequireComponent<Image>().SetGrey(!full);
    _skillIcon->SetGrey(!full);
    _skillIcon->SetColor(_skillIcon->color().WithAlpha(full ? 1 : NotReadyAlpha));
    Image& glow = *_skillGlow;
    // The glow changes only when the meter crosses the full mark. Going from 0.9 to 1 starts it, a
    // further event at 1 leaves the loop running undisturbed, and a drop to 0 ends and hides it.
    if (full == glow.node().activeSelf())
        return;
    Tween::KillOf(glow);
    glow.node().SetActive(full);
    if (full) {
        Color color = glow.color();
        // A glow that was stopped in mid-fade keeps its last alpha, so the loop is given its
        // bright end again before it starts.
        color.a = 1;
        glow.SetColor(color);
        color.a = 0;
        UiTween::Tint(glow, color, GlowFadeSeconds)
            .SetEase(Ease::InOutQuint)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUnscaled();
    }
}

void BattleCommanderUI::OnRagePointChanged(float, float, float scale) {
    ShowRage(scale, RageSeconds);
}

// The flash has two tweens with different targets, the tint on the image and the scale on its
// node, so both have to be killed.
void BattleCommanderUI::StopSkillVFX() {
    Image& flash = *_skillVFX;
    Tween::KillOf(flash);
    Tween::KillOf(flash.node());
    flash.node().SetActive(false);
}

void BattleCommanderUI::OnSkillCasted() {
    // A second cast within CastFlashSeconds starts the flash afresh. Otherwise the first tint
    // would finish during the second flash and hide it.
    StopSkillVFX();
    Image& flash = *_skillVFX;
    Node& node = flash.node();
    node.SetActive(true);
    node.SetLocalScale(Vec3(CastFlashFrom));
    Color color = flash.color();
    color.a = 1;
    flash.SetColor(color);
    color.a = 0;
    Tween::Scale(node, 1, CastFlashSeconds).SetEase(Ease::OutQuad).SetUnscaled();
    UiTween::Tint(flash, color, CastFlashSeconds)
        .SetEase(Ease::InQuad)
        .SetUnscaled()
        .OnComplete({this, [this] { _skillVFX->node().SetActive(false); }});
}

// Also used for a team that has no commander when the card is set up.
void BattleCommanderUI::ShowDead(bool isDead) {
    for (const Ref<Node>& shadow : _deadShadows)
        shadow->SetActive(isDead);
    _classIconImg->SetGrey(isDead);
    // A fallen commander casts nothing.
    _skillButton->node().SetActive(!isDead);
}

void BattleCommanderUI::OnCommanderDead() {
    // Comes before the reference is cleared, because afterwards the handlers could no longer be
    // found.
    Unsubscribe();
    _commander = nullptr;
    ShowDead(true);
    _bottomZone->SetActive(false);
    // Empties the meter and with it puts out the glow of a skill that was ready.
    ShowRage(0, 0);
    RefreshRecover();
    // Counts offers shown, whether or not they are taken. With ReviveOffers at 1 the first fall
    // passes 0 < 1 and the second fails 1 < 1; a roguelike battle offers on the first three falls.
    if (_nTimeShowedRevive < (IsRoguelike() ? RoguelikeReviveOffers : ReviveOffers)) {
        ++_nTimeShowedRevive;
        _reviveZone->SetActive(true);
    }
}

void BattleCommanderUI::OnOwnBtnPressed() {
    Defender* commander = _commander.get();
    const BattleHudLink& link = Shared<BattleHudLink>();
    // A fallen commander's card does not select its team. The same call unselects a team that is
    // selected already.
    if (commander && commander->IsAlive() && _defenseTeam && link.selectTeam)
        link.selectTeam(*_defenseTeam);
}

void BattleCommanderUI::OnSkillBtnPressed() {
    Defender* commander = _commander.get();
    // While auto skill is on, a tap does nothing, not even the not-ready reaction.
    if (IsAutoSkillOn() || !commander || !commander->IsAlive())
        return;
    // A commander without a caster counts as not ready. The test reads the caster's own points,
    // since the bar may still be moving.
    if (const SkillCaster* caster = commander->skillCaster(); caster && caster->RagePoint() >= caster->MaxRage())
        commander->RequestManuallyCastSkill();
    else
        ShowNotReady();
}

void BattleCommanderUI::ShowNotReady() {
    // The button shakes its head and the meter that it waits for swells: it fills as the team fights.
    // A tap during the last reaction first puts both back where they stood.
    _notReadyShake.Complete();
    _notReadyPulse.Complete();
    _notReadyShake =
        Tween::PunchPosition(_skillButton->node(), Vec3(NotReadyShake, 0, 0), NotReadySeconds, 8).SetUnscaled();
    _notReadyPulse = Tween::PunchScale(_rageBar->node(), Vec3(0.15f, 0.5f, 0), NotReadySeconds, 4).SetUnscaled();
}

void BattleCommanderUI::OnReviveBtnPressed() {
    if (BattleWindow* window = _battleWindow.get(); window && _defenseTeam)
        window->OnReviveButtonPressed(*_defenseTeam);
}

void BattleCommanderUI::OnRecoverBtnPressed() {
    if (const BattleHudLink& link = Shared<BattleHudLink>(); link.tapRecover)
        link.tapRecover();
    _recoverZone->SetActive(false);
}

REGISTER_COMPONENT(BattleCommanderUI);

} // namespace ostrabay
