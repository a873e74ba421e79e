/*
 * Fills the defeat window for the kind of battle just lost and carries out the player's choice of
 * what to do next. OnShow splits into a story path, which reads the campaign level for rewards,
 * waves and energy price, and a path for the other modes, which shows a caption and the wave
 * reached; both then report the loss to quests and analytics. The replay button charges the energy
 * price that the story path stored. The ways home are coroutines that touch no member once the
 * scene load has begun.
 */
#include "battle/ui/end/LoseWindow.h"

#include "battle/field/BattleInfo.h"
#include "battle/ui/BattleWindows.h"
#include "battle/ui/BattleWindowsLink.h"
#include "battle/ui/end/UIBattleListStatHero.h"
#include "data/campaign/CampaignConfig.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "events/ModeEndings.h"
#include "home/autoshow/AutoShowPopupController.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignLevelController.h"
#include "home/quests/AllQuestController.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "services/analytics/AnalyticName.h"
#include "state/energy/UIAmountEnergy.h"
#include "state/flow/GameManager.h"
#include "state/helpers/OnlineChecks.h"
#include "state/hub/GameController.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "ui/UIServices.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <algorithm>

namespace ostrabay {

void LoseWindow::OnCreate() {
    Window::OnCreate();
    buttonReplay->AddListener(Callback<>(this, &LoseWindow::OnClickButtonReplay));
    // Both return buttons share one handler. The lambda drops the task that the handler returns,
    // so the click doesn't wait for the scene load.
    for (Button* button : {buttonReturn.get(), buttonReturnMode.get()})
        button->onClick.Add(this, [this] { OnClickButtonReturn(); });
    buttonInfo->onClick.Add(this, &LoseWindow::OnClickButtonInfo);
    buttonBlacksmth->onClick.Add(this, &LoseWindow::OnClickButtonBlacksmith);
    buttonTeam->onClick.Add(this, &LoseWindow::OnClickButtonTeam);
    buttonStatsHero->onClick.Add(this, &LoseWindow::OnClickButtonStatsHero);
    buttonReplayMode->AddListener(Callback<>(this, &LoseWindow::OnClickButtonReplayMode));
}

void LoseWindow::OnEnable() {
    Window::OnEnable();
    // Hidden on each enable, so the statistics list stays closed until its button is clicked.
    battleListStatHero->node().SetActive(false);
}

void LoseWindow::OnShow(const std::any& showParam) {
    Window::OnShow(showParam);
    const BattleInfo& battle = BattleWindows::Battle();
    storyZone->SetActive(battle.IsStory());
    modeZone->SetActive(!battle.IsStory());
    // Tower and dungeon losses are recorded and captioned by ModeEndings; a roguelike loss shows
    // its floor instead, and only if progress data exists.
    const bool ladder = battle.IsTower() || battle.IsDungeon();
    textMode->node().SetActive(!battle.IsStory());
    // The tower's next try starts from its window, as every tower battle does.
    buttonReplayMode->node().SetActive(battle.IsDungeon());
    if (battle.IsStory()) {
        StoryShow();
    } else {
        if (ladder) {
            ModeEndings::RecordLoss(battle);
            textMode->SetText(ModeEndings::Caption(battle));
        } else if (ProgressData* data = Progress::data(); data && battle.Mode() == ModeID::Roguelike) {
            textMode->SetText(TermHelper::Translate(TermKey::UI::Floor, {data->Roguelike().ThFloor()}));
        }
        const BattleWindowsLink& link = BattleWindows::Link();
        ShowWaveReached(link.WaveIndex(), link.WaveCount());
    }
    if (AllQuestController* quests = Shortcut::Quest())
        quests->LoseBattle(battle.Mode());
    BattleWindows::TrackStageEnd(battle, false);
    Shared<UIServices>().PlaySound(&UISoundConfig::_defeatShow);
}

// The wave the raiders were held to, out of the battle's waves where it counts them.
void LoseWindow::ShowWaveReached(int index, int count) {
    // The index counts from 0 and the display from 1. Index 3 of 10 shows "4/10", index 10 of 10
    // is held at "10/10", and index 3 with a count of 0 shows just "4".
    textWave->SetText(count > 0 ? Format("{0}/{1}", std::min(index + 1, count), count) : Format("{0}", index + 1));
}

void LoseWindow::OnClickButtonReplayMode() {
    const BattleWindowsLink& link = BattleWindows::Link();
    // Calling an empty std::function would throw, so without a linked loader the click does
    // nothing.
    if (!link.loadBattleFromBattle)
        return;
    Shared<UIServices>().PlaySound(&UISoundConfig::_restartBtn);
    // The linked function is handed on, and ModeEndings decides how to use it to start the battle.
    ModeEndings::Play(BattleWindows::Battle(), false, link.loadBattleFromBattle);
}

void LoseWindow::StoryShow() {
    const BattleInfo& battle = BattleWindows::Battle();
    CampaignLevelController* level = BattleWindows::CampaignLevel(battle);
    const CampaignController* campaign = Shortcut::Campaign();
    // Without a level or campaign the rest of the story zone is left as it stands, and the level
    // isn't told of the loss.
    if (!level || !campaign)
        return;
    // Copied into the window, so that the price shown here is the one OnClickButtonReplay checks
    // and charges.
    _spentEnergy = campaign->SpentEnergy;
    // Shown only: a loss grants nothing.
    _rewards = GameUtils::Clone(level->Config().rewardLost);
    rewardList->SetData(_rewards);
    rewardList->node().SetActive(!_rewards.empty());
    rewardTitle->SetActive(!_rewards.empty());
    // The level's own plan counts its waves; the battle's plan stands in when none can be made.
    const BattleWindowsLink& link = BattleWindows::Link();
    const std::optional<WavesConfigV2> waves = level->WavesConfig();
    // A level plan with 8 waves gives 8, whatever the link says; only a missing plan falls back to
    // the link's count.
    const int waveCount = waves ? static_cast<int>(waves->Waves().size()) : link.WaveCount();
    ShowWaveReached(link.WaveIndex(), waveCount);
    textEnergyReplay->SetText(Format("-{0}", _spentEnergy.Amount));
    amountEnergy->Refresh();
    const GameController* hub = GameManager::Ins() ? GameManager::Ins()->Controller() : nullptr;
    // Replay stays active without enough energy as long as more can be had through an ad or gems.
    // The click still checks the energy itself, so an active button doesn't promise a replay.
    const bool canReplay = GameUtils::CanSpentCurrency(_spentEnergy, false) ||
                           (hub && (hub->BuyEnergy.CanBuyEnergyByAds() || hub->BuyEnergy.CanBuyEnergyByGem()));
    buttonReplay->SetActiveButton(canReplay);
    level->OnBattleEnd(false);
    AutoShowPopupController::ResetLoopOfferWindow();
}

void LoseWindow::OnClickButtonReplay() {
    const BattleInfo& battle = BattleWindows::Battle();
    if (battle.IsStory()) {
        // Checked again at the click, since the wallet may have changed after the window was
        // filled. Battles outside the story skip the charge and simply reload.
        if (!GameUtils::CanSpentCurrency(_spentEnergy, true))
            return;
        GameUtils::SpentData(_spentEnergy, std::string(AnalyticConstant::lost_campaign));
    }
    Shared<UIServices>().PlaySound(&UISoundConfig::_restartBtn);
    if (GameManager* game = GameManager::Ins())
        game->ReloadCurrentBattle();
}

Task<> LoseWindow::OnClickButtonReturn() {
    Shared<UIServices>().PlaySound(&UISoundConfig::_continueBtn);
    // The mode is taken by value before any wait, because the window and its battle may be gone
    // once the scene changes.
    const ModeID mode = BattleWindows::Battle().Mode();
    // A lost floor asks first whether to keep the win streak.
    if (Roguelike::RoguelikeBattle* run = Shortcut::RoguelikeBattle(); run && mode == ModeID::Roguelike) {
        // The callback captures nothing, so it can run after this window is destroyed. Going home
        // is left to it, hence the return without a load here.
        run->LeaveFloor([] { BattleWindows::ReturnHome(ModeID::Roguelike); });
        co_return;
    }
    co_await BattleWindows::ReturnHome(mode);
}

void LoseWindow::OnClickButtonInfo() {
    GotoHomeThenClick(GotoWindowType::Commander);
}

void LoseWindow::OnClickButtonBlacksmith() {
    GotoHomeThenClick(GotoWindowType::GearMerge);
}

void LoseWindow::OnClickButtonTeam() {
    ProgressData* data = Progress::data();
    // Exactly 5 teams still counts as locked and 6 opens it. Missing progress data gets the same
    // notice.
    if (!data || static_cast<int>(data->formation().teams().size()) <= TeamButtonTeams) {
        GameUtils::ShowNotification("noti/lock_button_team");
        return;
    }
    ClicButtonTeam();
}

void LoseWindow::OnClickButtonStatsHero() {
    battleListStatHero->node().SetActive(true);
}

Task<> LoseWindow::GotoHome(GotoWindowType gotoWindowType) {
    Shared<UIServices>().PlaySound(&UISoundConfig::_continueBtn);
    GameManager* game = GameManager::Ins();
    if (!game)
        co_return;
    // The page is stored for the UI manager and also passed to the load below; without a UI
    // manager the load still goes ahead.
    if (UIManager* ui = game->UI())
        ui->gotoWindowType = gotoWindowType;
    co_await game->LoadHomeFromBattle(gotoWindowType);
}

Task<> LoseWindow::GotoHomeThenClick(GotoWindowType gotoWindowType) {
    // The sound waits for the load to finish. This runs even when GotoHome returned early for want
    // of a game manager.
    co_await GotoHome(gotoWindowType);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

Task<> LoseWindow::ClicButtonTeam() {
    co_await GotoHome(GotoWindowType::Commander);
    // Looked up after the wait, not carried across it, because the load replaces the scene in
    // between. The window request must follow the load for the same reason: it is meant for home.
    if (UIManager* ui = Shortcut::UI())
        ui->RequestOpenWindow(WindowID::PickCommander);
    Shared<UIServices>().PlaySound(&UISoundConfig::_commonBtn);
}

REGISTER_COMPONENT(LoseWindow);

} // namespace ostrabay
