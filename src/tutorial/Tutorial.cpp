/*
 * Decides when each tutorial runner starts and ends, and lets one run at a time. Home and battle
 * hooks offer runners in a fixed order; the two CheckAndStart templates refuse when one is
 * running, tutorials are skipped, or the runner is done. A started runner is a component on this
 * node, held in _currentRunner with _isRunning set. It comes back through the done, lose or
 * abandoned calls, or is ended from outside by StopRunner. Completion is read from the saved
 * progress, while abandoned runners are remembered in this object.
 */
#include "tutorial/Tutorial.h"

#include "battle/hud/BattleHudLink.h"
#include "battle/hud/BattleWindow.h"
#include "battle/sides/AttackSide.h"
#include "data/config/GameConfig.h"
#include "data/config/TutorialConfig.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "home/unlock/FeaturedTypeExtension.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/TutorialFeatureRunners.h"
#include "tutorial/TutorialHomeRunners.h"
#include "tutorial/TutorialLevels.h"
#include "tutorial/TutorialSwitch.h"
#include "tutorial/TutorialWindow.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

// Without progress data there are no teams to count.
int FormationTeams() {
    ProgressData* data = Progress::data();
    return data ? static_cast<int>(data->formation().teams().size()) : 0;
}

bool IsUnlocked(FeatureType feature) {
    return FeaturedTypeExtension::IsUnlockFeature(feature, false);
}

// Null when no attack side is linked; the elite and boss conditions then fail.
const WavesConfigV2* BattleWaves() {
    const AttackSide* side = Shared<BattleHudLink>().attackSide.get();
    return side ? &side->StoryWaves() : nullptr;
}

} // namespace

// The window manager ignores the back key while a runner runs.
void Tutorial::Setup() {
    _currentRunner = {};
    _isRunning = false;
    // The tutorial is looked up at each call instead of capturing this one, so the answer is false
    // when there is none.
    Shared<UIServices>().isTutorialRunning = [] {
        const Tutorial* tutorial = Shortcut::Tutorial();
        return tutorial && tutorial->IsRunning();
    };
}

// Null when there is no UI or its tutorial window is of another type, so callers test it.
TutorialWindow* Tutorial::window() const {
    UIManager* ui = Shortcut::UI();
    return ui ? dynamic_cast<TutorialWindow*>(ui->tutorialWindow()) : nullptr;
}

// Reads the saved progress only; without progress data nothing counts as completed.
bool Tutorial::IsRunnerProgressComplete(const std::string& runnerID) {
    ProgressData* data = Progress::data();
    return data && data->Tutorial().IsRunnerCompleted(runnerID);
}

// Off for this run, or by the config's tester switch.
bool Tutorial::IsSkipping() const {
    if (!Shared<TutorialSwitch>().isOn)
        return true;
    const GameConfig* config = Shortcut::Config();
    return config && config->Tutorial()._skipTutorial;
}

template <class T>
T& Tutorial::StartTutorialRunner() {
    // The runner is made current and the flag is set before its script starts, so a call back
    // during SetupAndRun already finds it as the current one.
    T& runner = node().AddComponent<T>();
    _currentRunner = Ref<TutorialRunner>(&runner);
    _isRunning = true;
    Log::Info("Tutorial | StartTutorialRunner {0}", runner.RunnerID());
    runner.SetupAndRun();
    return runner;
}

// An abandoned runner counts as done, which keeps it from being offered again, though the progress
// does not record it as completed.
bool Tutorial::IsDone(const std::string& runnerID) const {
    return _abandoned.contains(runnerID) || IsRunnerProgressComplete(runnerID);
}

template <class T>
void Tutorial::CheckAndStartForceTut() {
    // While a runner is active this does nothing, so callers can list several candidates in a row
    // and the first that is due wins.
    if (_isRunning || IsSkipping() || IsDone(T::RUNNER_ID))
        return;
    StartTutorialRunner<T>();
}

template <class T>
void Tutorial::CheckAndStartSporadicTut(const char* lastRequireRunnerID, const std::function<bool()>& conditionFunc) {
    // The required runner must be completed in the saved progress; having abandoned it is not
    // enough. The condition is called last, only once the cheaper checks have passed.
    if (_isRunning || IsSkipping() || !IsRunnerProgressComplete(lastRequireRunnerID) || !conditionFunc())
        return;
    CheckAndStartForceTut<T>();
}

void Tutorial::OnEnterHomeFromSplash() {
    Log::Info("Tutorial | OnEnterHomeFromSplash");
    if (const GameConfig* config = Shortcut::Config(); config && config->Tutorial()._skipTutorial)
        Log::Info("Tutorial | <color=red>Skip tutorial for testing!</color>");
    // The order is the order of play. With Level1 and Shop done, Level2 starts, and the calls
    // after it do nothing while it runs.
    CheckAndStartForceTut<TutorialLevel1>();
    CheckAndStartForceTut<TutorialShop>();
    CheckAndStartForceTut<TutorialLevel2>();
    CheckAndStartForceTut<TutorialUpgradeCommander>();
    CheckAndStartForceTut<TutorialLevel3>();
    CheckAndStartForceTut<TutorialEquipGear>();
}

// A mode runner starts only once the modes tab holds its entry.
void Tutorial::OnHomeCampaignTabEnable() {
    // These calls are in order of priority, as only one runner can start. The first needs nothing
    // beyond Level3 being completed, hence the condition that is always true.
    CheckAndStartSporadicTut<TutorialEquipGear>(TutorialLevel3::RUNNER_ID, [] { return true; });
    CheckAndStartSporadicTut<TutorialChangeFormation>(TutorialEquipGear::RUNNER_ID,
                                                      [] { return FormationTeams() >= N_COMMANDER_TRIGGER_FORMATION; });
    CheckAndStartSporadicTut<TutorialRoguelike>(TutorialChangeFormation::RUNNER_ID, [] {
        return IsUnlocked(FeatureType::Rougelike) && TutorialRoguelike::Target();
    });
    CheckAndStartSporadicTut<TutorialDungeon>(
        TutorialEquipGear::RUNNER_ID, [] { return IsUnlocked(FeatureType::DungeonCoin) && TutorialDungeon::Target(); });
    CheckAndStartSporadicTut<TutorialSkillTree>(
        TutorialEquipGear::RUNNER_ID, [] { return IsUnlocked(FeatureType::SkillTree) && TutorialSkillTree::Target(); });
    CheckAndStartSporadicTut<TutorialTower>(TutorialEquipGear::RUNNER_ID,
                                            [] { return IsUnlocked(FeatureType::Tower) && TutorialTower::Target(); });
}

void Tutorial::OnHomeFormationTabEnable() {
    // The same offer as on the campaign tab; whichever tab is enabled first with enough teams
    // starts it.
    CheckAndStartSporadicTut<TutorialChangeFormation>(TutorialEquipGear::RUNNER_ID,
                                                      [] { return FormationTeams() >= N_COMMANDER_TRIGGER_FORMATION; });
}

void Tutorial::OnBattleStarted() {
    // The elite is offered before the boss. In a battle whose waves hold both, the boss runner has
    // to wait for a later battle if the elite one starts.
    CheckAndStartSporadicTut<TutorialFirstElite>(TutorialEquipGear::RUNNER_ID, [] {
        const WavesConfigV2* waves = BattleWaves();
        return waves && waves->HasElite();
    });
    CheckAndStartSporadicTut<TutorialFirstBoss>(TutorialEquipGear::RUNNER_ID, [] {
        const WavesConfigV2* waves = BattleWaves();
        return waves && waves->HasBoss();
    });
}

bool Tutorial::CanShowAutoUIOnHome() const {
    // Skipping is tested first: no runner can start then, so there is nothing for automatic
    // windows to get in the way of.
    if (IsSkipping())
        return true;
    if (_isRunning)
        return false;
    return !OnHomeCanTutorialHappenNow();
}

// Only asks, and starts nothing. Until the gear runner is done the answer is true at once, which
// also covers the steps that lead up to it. After that, each remaining runner counts only if it is
// not done and its own conditions hold.
bool Tutorial::OnHomeCanTutorialHappenNow() const {
    const bool manyTeams = FormationTeams() >= N_COMMANDER_TRIGGER_FORMATION;
    if (!IsDone(TutorialEquipGear::RUNNER_ID))
        return true;
    if (!IsDone(TutorialChangeFormation::RUNNER_ID) && manyTeams)
        return true;
    if (!IsDone(TutorialRoguelike::RUNNER_ID) && IsUnlocked(FeatureType::Rougelike) &&
        FormationTeams() >= N_COMMANDER_TRIGGER_ROUGELIKE && TutorialRoguelike::Target())
        return true;
    if (!IsDone(TutorialDungeon::RUNNER_ID) && IsUnlocked(FeatureType::DungeonCoin) && TutorialDungeon::Target())
        return true;
    if (!IsDone(TutorialSkillTree::RUNNER_ID) && IsUnlocked(FeatureType::SkillTree) && TutorialSkillTree::Target())
        return true;
    return !IsDone(TutorialTower::RUNNER_ID) && IsUnlocked(FeatureType::Tower) && TutorialTower::Target();
}

// The runner goes at the end of the frame: this is called from inside its own script.
void Tutorial::Release(TutorialRunner& runner) {
    // Only the current runner may clear the state; releasing any other leaves the active one
    // untouched.
    if (_currentRunner.get() == &runner) {
        _currentRunner = {};
        _isRunning = false;
    }
    runner.DestroyComponent();
}

void Tutorial::OnTutorialRunnerDone(TutorialRunner& runner) {
    Log::Info("Tutorial | OnTutorialRunnerDone {0}", runner.RunnerID());
    // Released before the next start, because CheckAndStartForceTut refuses while _isRunning is
    // set. The runner lives until the end of the frame, so its ID can still be read below.
    Release(runner);
    const std::string_view id = runner.RunnerID();
    // Each finished step offers the next: Level1, Shop, Level2, UpgradeCommander, Level3. Nothing
    // follows Level3 here; the gear runner is offered by the home hooks.
    if (id == TutorialLevel1::RUNNER_ID)
        CheckAndStartForceTut<TutorialShop>();
    else if (id == TutorialShop::RUNNER_ID)
        CheckAndStartForceTut<TutorialLevel2>();
    else if (id == TutorialLevel2::RUNNER_ID)
        CheckAndStartForceTut<TutorialUpgradeCommander>();
    else if (id == TutorialUpgradeCommander::RUNNER_ID)
        CheckAndStartForceTut<TutorialLevel3>();
}

// The lost runner goes too; the fresh one becomes current and the controller stays running throughout.
void Tutorial::OnTutorialLevelLose(TutorialRunner& runner) {
    const std::string_view id = runner.RunnerID();
    // Only the three level runners start over after a loss; a call from any other is ignored.
    if (id != TutorialLevel1::RUNNER_ID && id != TutorialLevel2::RUNNER_ID && id != TutorialLevel3::RUNNER_ID)
        return;
    runner.DestroyComponent();
    // Started directly, since the checked start would refuse while _isRunning is still set.
    if (id == TutorialLevel1::RUNNER_ID)
        StartTutorialRunner<TutorialLevel1>();
    else if (id == TutorialLevel2::RUNNER_ID)
        StartTutorialRunner<TutorialLevel2>();
    else
        StartTutorialRunner<TutorialLevel3>();
}

void Tutorial::OnTutorialRunnerAbandoned(TutorialRunner& runner) {
    // Noted before the release, so a later check in this object's lifetime does not start it
    // again.
    _abandoned.insert(runner.RunnerID());
    if (TutorialWindow* overlay = window())
        overlay->SkipTututorial();
    // The overlay is closed and the screen unblocked here, as the player must be able to go on
    // without the runner.
    if (UIManager* ui = Shortcut::UI())
        ui->RequestBlockScreen(false);
    Release(runner);
}

// Ends the current runner from outside. It is not marked as abandoned, so a later hook may start
// it again.
void Tutorial::StopRunner() {
    if (TutorialRunner* runner = _currentRunner.get()) {
        Log::Info("Tutorial | StopRunner {0}", runner->RunnerID());
        const GameManager* game = GameManager::Ins();
        // A level runner stopped during a battle or its ending has the battle window show its
        // hidden elements again.
        if (dynamic_cast<TutorialLevelRunner*>(runner) && game && (game->IsBattling() || game->IsEnding()))
            if (BattleWindow* hud = Shortcut::BattleWindow())
                hud->TutLv123ShowHiddenElements();
        // The component goes only at the end of the frame, so its script is stopped first and
        // cannot run on until then.
        runner->StopScript();
        runner->DestroyComponent();
    }
    // Done even when no runner was found, so a reference that has gone null cannot leave the flag
    // set and block later runners.
    _currentRunner = {};
    _isRunning = false;
    if (TutorialWindow* overlay = window())
        overlay->SkipTututorial();
    if (UIManager* ui = Shortcut::UI())
        ui->RequestBlockScreen(false);
}

REGISTER_COMPONENT(Tutorial);

} // namespace ostrabay
