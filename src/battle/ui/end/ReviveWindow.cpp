/*
 * Offers a revive against a countdown and turns the player's choice, or the lack of one, into a
 * single request to the game manager. Gems and a finished video lead to DoRevive; the ignore
 * button and the run-out timer lead to Decline. Both pass through Answer, which lets only the
 * first reply count, and OnHide treats a close without a reply as a decline. Since the battle can
 * move on while the window is up, OfferIsOpen is asked again before gems are taken or a revive is
 * requested.
 */
#include "battle/ui/end/ReviveWindow.h"

#include "battle/rating/TimescaleService.h"
#include "battle/ui/BattleWindows.h"
#include "battle/ui/BattleWindowsLink.h"
#include "data/Constant.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "home/quests/AllQuestController.h"
#include "services/analytics/AnalyticName.h"
#include "state/flow/GameManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/currency/UIAmountCurrency.h"
#include "ui/manager/UIManager.h"

#include <cmath>

namespace ostrabay {

namespace {

using Affect = TimescaleService::AffectID;

void HideRevive() {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestHideWindow(WindowID::Revive);
}

} // namespace

void ReviveWindow::OnCreate() {
    Window::OnCreate();
    buttonReviveGem->onClick.Add(this, &ReviveWindow::OnClickButtonReviveGem);
    buttonAds->onClick.Add(this, &ReviveWindow::OnClickButtonAds);
    buttonIgnore->onClick.Add(this, &ReviveWindow::OnClickButtonbuttonIgnore);
}

void ReviveWindow::OnSetup() {
    _itemRevive = BaseItem(RewardID::Gem, Constant::GemRevive);
}

void ReviveWindow::OnEnable() {
    Window::OnEnable();
    // Remembers whether this window was the one to turn the pause on. If it was on already,
    // OnDisable leaves it alone.
    _pauseByMe = Shared<TimescaleService>().TurnAffectOnIfOff(Affect::Pause);
}

void ReviveWindow::OnDisable() {
    Window::OnDisable();
    if (std::exchange(_pauseByMe, false))
        Shared<TimescaleService>().TurnAffect(Affect::Pause, false);
}

void ReviveWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    // The window can be shown more than once, so the timer and both flags start afresh each time.
    _time = Constant::TimeRevive;
    _adPlaying = false;
    _answered = false;
    textGemRevive->SetText(Format("{0} -{1}", BattleWindows::Term("ui/revive"), _itemRevive.Amount));
    amountCurrency->SetData(BaseItem(RewardID::Gem, 1));
    const BattleWindowsLink& battle = BattleWindows::Link();
    // The wave index counts from 0: index 2 of 10 reads as 3/10.
    textCurrentWave->SetText(
        Format("{0} {1}/{2}", BattleWindows::Term("ui/round"), battle.WaveIndex() + 1, battle.WaveCount()));
    textTime->SetText(Format("{0}", std::lround(_time)));
}

void ReviveWindow::OnUpdate() {
    // A running video holds the countdown, so the offer can't expire while the player watches.
    if (!IsOpen() || _adPlaying)
        return;
    if (_time > 0) {
        // Unscaled time, because this window pauses the battle's time scale. The last step can go
        // below zero, so the text is clamped; the decline follows on the next update.
        _time -= Time::unscaledDeltaTime();
        textTime->SetText(Format("{0}", std::max(std::lround(_time), 0L)));
        return;
    }
    textTime->SetText("0");
    Decline();
}

bool ReviveWindow::Answer() {
    // The exchange sets the flag and yields its old value, so a second reply gets false. Setting
    // it before the hide also keeps OnHide from taking that close for a decline.
    if (std::exchange(_answered, true))
        return false;
    HideRevive();
    return true;
}

void ReviveWindow::Decline() {
    if (!Answer())
        return;
    if (GameManager* game = GameManager::Ins())
        game->RequestEndBattle(false);
}

void ReviveWindow::OnHide() {
    Window::OnHide();
    // Reached with the flag unset only when something other than a reply closed the window.
    if (!std::exchange(_answered, true) && OfferIsOpen())
        DeclineOnceClosed();
}

// Static, taking nothing: the defeat opens once the window manager has finished closing this window.
Task<> ReviveWindow::DeclineOnceClosed() {
    co_await NextFrame();
    // Asked again after the frame's wait, as the battle may have ended or been revived meanwhile.
    if (OfferIsOpen())
        if (GameManager* game = GameManager::Ins())
            game->RequestEndBattle(false);
}

bool ReviveWindow::OfferIsOpen() {
    const GameManager* game = GameManager::Ins();
    return game && game->IsBattling() && game->IsAskingForRevive();
}

void ReviveWindow::OnClickButtonReviveGem() {
    // A click that lands after the offer closed must not take the gems for nothing.
    if (!OfferIsOpen() || !GameUtils::CanSpentCurrency(_itemRevive, true))
        return;
    GameUtils::SpentData(_itemRevive, std::string(AnalyticConstant::revive_campaign));
    DoRevive();
}

void ReviveWindow::OnClickButtonAds() {
    if (_adPlaying)
        return;
    _adPlaying = true;
    // The video may outlast the window, so the callbacks hold a reference and test it before use.
    // The second callback clears the flag, and the countdown goes on from where it stopped.
    const Ref<ReviveWindow> self(this);
    GameUtils::ShowAds(
        AdsType::Revive,
        [self] {
            if (ReviveWindow* window = self.get())
                window->OnShowAdsComplete();
        },
        [self] {
            if (ReviveWindow* window = self.get())
                window->_adPlaying = false;
        });
}

void ReviveWindow::OnShowAdsComplete() {
    if (!IsOpen() || !OfferIsOpen()) {
        Log::Info("ReviveWindow: the video ended after the offer closed; no revive");
        return;
    }
    DoRevive();
}

void ReviveWindow::DoRevive() {
    if (!OfferIsOpen()) {
        Log::Error("ReviveWindow DoRevive: the battle no longer waits for a revive");
        return;
    }
    // Marks the offer as answered before the revive is requested, so closing the window can't end
    // the battle as lost.
    Answer();
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    // Needs no null check: OfferIsOpen above is true only when the game manager exists.
    GameManager::Ins()->RequestRevive();
    if (AllQuestController* quests = Shortcut::Quest())
        quests->Trigger(QuestType::Revive, 1);
}

void ReviveWindow::OnClickButtonbuttonIgnore() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    Decline();
}

REGISTER_COMPONENT(ReviveWindow);

} // namespace ostrabay
