/*
 * Runs the pause menu of a battle. Showing it switches on the pause of the time scale service and
 * hiding it switches that off again, so the button handlers only request the closing and leave the
 * release to OnHide. _pauseByMe links the two, recording whether this window was the one to start
 * the pause. Leaving passes through a yes/no question, then through a static task that loads home
 * and opens the page of the battle's mode.
 */
#include "battle/ui/pause/PauseWindow.h"

#include "battle/field/BattleInfo.h"
#include "battle/rating/TimescaleService.h"
#include "battle/ui/BattleWindows.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "home/campaign/CampaignController.h"
#include "home/unlock/GotoWindowTypeExt.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "services/analytics/AnalyticName.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

#include <utility>

namespace ostrabay {

void PauseWindow::OnCreate() {
    Window::OnCreate();
    buttonResume->onClick.Add(this, &PauseWindow::ResumeBtnPressed);
    buttonQuit->onClick.Add(this, &PauseWindow::ExitBtnPressed);
    buttonRestart->onClick.Add(this, &PauseWindow::RestartBtnPressed);
    buttonRestartTowerDungeon->onClick.Add(this, &PauseWindow::RestartTowerDungeonBtnPressed);
}

void PauseWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    _pauseByMe = Shared<TimescaleService>().TurnAffectOnIfOff(TimescaleService::AffectID::Pause);
    const BattleInfo& battle = BattleWindows::Battle();
    buttonRestart->node().SetActive(battle.IsStory());
    buttonRestartTowerDungeon->node().SetActive(battle.IsTower() || battle.IsDungeon());
}

void PauseWindow::OnHide() {
    // The exchange clears the flag as it reads it, so a second hide cannot lift a pause that
    // something else has taken since.
    Window::OnHide();
    // The revive strip may hold the pause beneath this window.
    if (std::exchange(_pauseByMe, false))
        Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);
}

void PauseWindow::ResumeBtnPressed() {
    if (UIManager* ui = Shortcut::UI())
        ui->RequestHideWindow(WindowID::Pause);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

void PauseWindow::RestartBtnPressed() {
    const CampaignController* campaign = Shortcut::Campaign();
    // A player who cannot pay stays in the open window with the battle still paused; nothing is
    // spent or reloaded.
    if (!campaign || !GameUtils::CanSpentCurrency(campaign->SpentEnergy, true))
        return;
    GameUtils::SpentData(campaign->SpentEnergy, AnalyticConstant::PlayGameMode(ModeID::Story));
    RestartIsland();
}

void PauseWindow::RestartTowerDungeonBtnPressed() {
    RestartIsland();
}

void PauseWindow::RestartIsland() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_restartBtn);
    if (UIManager* ui = Shortcut::UI())
        ui->RequestHideWindow(WindowID::Pause);
    // The game manager owns the reload: it outlives this window.
    if (GameManager* game = GameManager::Ins())
        game->ReloadCurrentBattle();
}

void PauseWindow::ExitBtnPressed() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
    if (const auto& ask = Shared<UIServices>().showYesNo)
        ask(BattleWindows::Term("noti/ask-exit"), Callback<>(this, &PauseWindow::LeaveBattle));
}

void PauseWindow::LeaveBattle() {
    // The back key may have closed this window beneath its question.
    if (UIManager* ui = Shortcut::UI(); ui && IsOpen())
        ui->RequestHideWindow(WindowID::Pause);
    // Copied, because the callback and the task below still need it when the window and the battle
    // may be gone.
    const BattleInfo battle = BattleWindows::Battle();
    // Leaving a floor loses it: with a win streak, the question whether to keep it comes first.
    if (Roguelike::RoguelikeBattle* run = Shortcut::RoguelikeBattle(); run && battle.IsRoguelike()) {
        // The way home is handed over as a callback and runs when LeaveFloor calls it. The return
        // keeps the player from being sent home a second time by the call below.
        run->LeaveFloor([battle] { OnLoadHomeFromBattle(battle); });
        return;
    }
    OnLoadHomeFromBattle(battle);
}

// Takes the battle by value: the coroutine reads it again after the scene change, when a reference
// could dangle.
Task<> PauseWindow::OnLoadHomeFromBattle(BattleInfo battle) {
    GameManager* game = GameManager::Ins();
    if (!game)
        co_return;
    BattleWindows::TrackStageLeft(battle);
    if (battle.IsRoguelike()) {
        // A roguelike run goes home by ReturnHome and ends here, without the page selection that
        // the ladders get below.
        co_await BattleWindows::ReturnHome(ModeID::Roguelike);
        co_return;
    }
    // The page is chosen only once home has loaded, and the UI manager is asked for afresh then
    // instead of being carried across the wait.
    co_await game->LoadHomeFromBattle(GotoWindowType::None);
    if (battle.IsTower()) {
        if (UIManager* ui = Shortcut::UI())
            ui->gotoWindowType = GotoWindowType::GameMode;
        GotoWindowTypeExt::Goto(GotoWindowType::Tower);
    } else if (battle.IsDungeon()) {
        if (UIManager* ui = Shortcut::UI())
            ui->gotoWindowType = GotoWindowType::GameMode;
        GotoWindowTypeExt::Goto(GotoWindowType::DungeonType, battle.dungeonType());
    }
}

REGISTER_COMPONENT(PauseWindow);

} // namespace ostrabay
