/*
 * Announces an arriving boss or elite raider, then grows and fades the warning away. ShowBossNoti
 * resets the body, fills it in and starts the Show routine, which holds, plays the exit and
 * switches the node off. Waits and tweens use unscaled time, so battle speed does not alter them.
 */
#include "battle/hud/BattleBossNotiUI.h"

#include "battle/hud/HudSound.h"
#include "data/troops/Classify.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ostrabay {

void BattleBossNotiUI::OnShow() {
    _ieShow.Stop();
    node().SetActive(false);
}

// Killing the old endless loop and resetting the scale makes repeated calls start alike; 1.3 over
// 0.25 seconds swells and returns in half a second.
void BattleBossNotiUI::Pulse(Node& node, float scale, float seconds) {
    Tween::KillOf(node);
    node.SetLocalScale(Vec3(1));
    Tween::Scale(node, scale, seconds).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).SetUnscaled();
}

void BattleBossNotiUI::ShowBossNoti(AttackerID attackerID) {
    node().SetActive(true);
    Node& body = _bodyGroup->node();
    // A warning raised during the previous exit would otherwise keep growing and fading; scale and
    // alpha are tweened on different targets, so both are killed.
    Tween::KillOf(body);
    Tween::KillOf(*_bodyGroup);
    body.SetLocalScale(Vec3(1));
    _bodyGroup->SetAlpha(1);

    const bool elite = Classify::NVIsElite(attackerID);
    _bigWarningTxt->SetTerm(elite ? "noti/elite-incoming" : "noti/boss-incoming");
    _bossEliteImg->SetSprite(elite ? _eliteSprite : _bossSprite);
    Pulse(*_bossFrameGlowBG, 1.3f, 0.25f);
    Pulse(*_bossFrameBG, 1.2f, 0.1f);
    HudSound::PlayBattle(&BattleSoundConfig::BossWarning);

    // A routine still waiting from an earlier warning would switch the node off in the middle of
    // this one.
    _ieShow.Stop();
    _ieShow = Show();
}

Routine BattleBossNotiUI::Show() {
    co_await DelayRealtime(HoldSeconds);
    Tween::Scale(_bodyGroup->node(), 6, LeaveSeconds).SetEase(Ease::Linear).SetUnscaled();
    Tween::To<float>(
        _bodyGroup.get(), [group = _bodyGroup] { return group->alpha(); },
        [group = _bodyGroup](float alpha) { group->SetAlpha(alpha); }, 0.f, LeaveSeconds)
        .SetEase(Ease::OutQuart)
        .SetUnscaled();
    co_await DelayRealtime(LeaveSeconds);
    node().SetActive(false);
}

REGISTER_COMPONENT(BattleBossNotiUI);

} // namespace ostrabay
