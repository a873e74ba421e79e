/*
 * Drives the moves between splash, home and battle as coroutine chains and keeps the game state
 * they pass through. Each chain but the start-up one first asks BeginSceneChange, and all mark
 * themselves with a SceneChange; the clouds close, the old side is cleared, scenes are swapped,
 * and reaching Home or Battle frees the way for the next change. Setup must finish before the
 * other chains run, since it installs the config, clock and services they read. Battle results and
 * revives are requests checked against the state and the running change, so a late one cannot end
 * a battle twice.
 */
#include "state/flow/GameManager.h"

#include "battle/field/BattleInfo.h"
#include "battle/hud/BattleWindow.h"
#include "data/audio/AudioConfig.h"
#include "data/battle/AssetHolder.h"
#include "data/config/GameConfig.h"
#include "data/services/QuickBuild.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"
#include "foundation/agents/FrequencyUpdate.h"
#include "foundation/audio/AudioService.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/pools/PoolManager.h"
#include "home/HomeServices.h"
#include "home/campaign/CampaignController.h"
#include "roguelike/menu/RoguelikeMenuServices.h"
#include "services/analytics/AnalyticsGatherer.h"
#include "services/analytics/TrackingService.h"
#include "shop/ShopServices.h"
#include "state/clock/CountdownFormats.h"
#include "state/clock/TimeManager.h"
#include "state/flow/BattleStage.h"
#include "state/flow/GameServices.h"
#include "state/flow/LoadWindow.h"
#include "state/flow/SceneHelper.h"
#include "state/flow/SplashWindow.h"
#include "state/flow/Vozizod.h"
#include "state/helpers/HelperServices.h"
#include "state/hub/GameController.h"
#include "state/hub/HandleEventDispatcher.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/Tutorial.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Group.h"
#include "ui/window/UISetting.h"
#include "ui/window/Window.h"

namespace ostrabay {
namespace {

// Seconds of game time.
constexpr double ReloadRefreshDelay = 2;

} // namespace

GameManager::GameManager() : _timeManager(std::make_unique<TimeManager>()) {
    // Counts as 0 until there is a progress record, because the clock exists before any record is
    // loaded.
    _timeManager->SetDeveloperOffset([] { return Progress::data() ? Progress::data()->timeChestNextDay : 0; });
    // Whichever hub is current when a sync lands is the one to refresh.
    _timeManager->SetOnSynced([] {
        // The manager is looked up at the moment of the sync instead of being captured, and a sync
        // that lands before the first hub exists refreshes nothing.
        if (const GameManager* game = Ins(); game && game->_controller)
            game->_controller->Refresh();
    });
}

// Defined here because the header only forward-declares TimeManager and GameConfig, and a
// unique_ptr needs the full type to delete its object.
GameManager::~GameManager() = default;

const QuickBuild& GameManager::BuildInfo() {
    if (const GameManager* manager = Ins(); manager && manager->_config)
        return manager->_config->BuildInfo();
    // Stands in until OnCreate has made the config. It is static, so the returned reference stays
    // valid.
    static const QuickBuild defaults;
    return defaults;
}

// A second instance stops after the base call: it gets no config and must not replace the clock
// that the first one registered.
void GameManager::OnCreate() {
    Singleton::OnCreate();
    if (Ins() != this)
        return;
    LoadWindow::Register();
    BattleWindow::Register();
    CountdownFormats::Register(*_timeManager);
    _config = std::make_unique<GameConfig>();
}

// Nothing may reach this clock or config once the manager is gone.
void GameManager::OnDestroy() {
    // Only the registered instance clears the shared hooks; a duplicate going away would otherwise
    // cut off the running game.
    if (Ins() != this)
        return;
    Shared<HelperServices>().startClockSync = nullptr;
    CountdownFormats::Unregister();
    GameServices::Unregister();
    // The clock's functions hold a bare pointer to the time manager, so they are emptied here,
    // before the members are destroyed.
    Shared<Progress::Clock>() = {};
    if (Progress::config() == _config.get())
        Progress::SetConfig(nullptr);
    Singleton::OnDestroy();
}

// Looked up on the manager's own node at each call, and null when the component is absent, so
// callers that may run without it test the result.
UIManager* GameManager::UI() const {
    return node().GetComponent<UIManager>();
}
Vozizod* GameManager::Services() const {
    return node().GetComponent<Vozizod>();
}
AudioService* GameManager::Audio() const {
    return node().GetComponent<AudioService>();
}
Node* GameManager::currentScene() const {
    return _scene.get();
}

// The order matters: the old hub's pending refresh is cancelled before the hub is retired, and the
// old record is retired before LoadData puts the new one in its place. The progress models are set
// up next, and the hub built on them comes last. DelayRefresh is started but not waited for.
void GameManager::Reload(std::shared_ptr<ProgressData> data) {
    if (_controller) {
        _controller->CancelDelayRefresh();
        Scene::Retire(_controller);
    }
    Scene::Retire(Progress::shared());
    Progress::LoadData(std::move(data));
    Vozizod::SetupProgressModels(*_config);
    _controller = std::make_shared<GameController>(*_config, *_timeManager);
    _controller->Init();
    _controller->Refresh();
    DelayRefresh();
}

// Touches no member after the wait, only the event dispatcher, so it does not depend on which hub
// is current by then.
Routine GameManager::DelayRefresh() {
    co_await Delay(ReloadRefreshDelay);
    EventDispatcher::PostEvent(EventID::CurrencyChange);
    EventDispatcher::PostEvent(EventID::RefreshMainMenu);
}

// The running change is released even when the state is unchanged. Loading and End leave it in
// place, as those states occur in the middle of a chain.
void GameManager::ChangeState(State newState) {
    if (_state != newState)
        _state = newState;
    if (newState == State::Home || newState == State::Battle)
        _sceneChange = 0;
}

// Ids start at 1 and go up, so 0 can mean that no change is running.
GameManager::SceneChange::SceneChange(GameManager& game) : _game(&game), _id(++game._lastSceneChange) {
    game._sceneChange = _id;
}

// Clears the mark only if it is still its own. Say change 1 reaches Home and so frees the mark,
// and the page opened next starts change 2: when the frame of change 1 ends, it finds 2 and leaves
// it alone.
GameManager::SceneChange::~SceneChange() {
    if (GameManager* game = _game.get(); game && game->_sceneChange == _id)
        game->_sceneChange = 0;
}

// Only checks and logs; the caller creates its SceneChange straight afterwards, with no wait
// between, so no second chain can slip in.
bool GameManager::BeginSceneChange(const char* what) const {
    if (!CanChangeScene()) {
        Log::Error("GameManager {0} refused: another scene change is running", what);
        return false;
    }
    // Going home is the one change allowed without a battlefield, as its steps test for the stage
    // themselves. The string_view makes this a comparison of text, not of pointers.
    if (!_battleStage && std::string_view(what) != "LoadHomeFromBattle") {
        Log::Error("GameManager {0} refused: no battlefield is registered", what);
        return false;
    }
    return true;
}

void GameManager::PlayMusic(const std::string& clip) const {
    if (AudioService* audio = Audio())
        audio->PlayMusic(clip);
}

// The new scene is loaded and made active before the old one goes, so that there is always an active scene.
Task<> GameManager::SwapScene(std::string name, std::string templateKey) {
    // Copied before the member is overwritten, or the old scene could no longer be found to
    // unload.
    const Ref<Node> old = _scene;
    _scene = co_await SceneHelper::LoadScene(std::move(name), std::move(templateKey));
    co_await SceneHelper::UnloadScene(old);
}

Task<> GameManager::LoadBattleFromHome(std::optional<std::vector<ProgressTeam*>> customFormation) {
    if (!BeginSceneChange("LoadBattleFromHome"))
        co_return;
    const SceneChange change(*this);
    const Ref<GameManager> self(this);
    ChangeState(State::Loading);
    UIManager* ui = UI();
    co_await ui->LoadWindowPlayCloudIn();
    co_await self->ClearHome();
    co_await self->SwapScene("Island", self->_battleStage->IslandScene());
    co_await self->UI()->PrepareBattle();
    // The current formation is read only now, behind the clouds, so it is the one in force after
    // the home has been cleared.
    std::vector<ProgressTeam*> teams =
        customFormation ? std::move(*customFormation) : Progress::data()->formation().GetCurrentFomation();
    co_await self->_battleStage->PrepareBattle(std::move(teams));
    co_await self->_battleStage->Deploy();
    // Not waited for: the clouds part while the music changes and the battle starts.
    self->UI()->LoadWindowPlayCloudOut();
    self->PlayMusic(self->_config->Audio().Music().Battle());
    self->UI()->CloseAllWindow();
    self->StartBattle();
}

Task<> GameManager::LoadHomeFromBattle(GotoWindowType gotoWindowType) {
    if (!BeginSceneChange("LoadHomeFromBattle"))
        co_return;
    const SceneChange change(*this);
    const Ref<GameManager> self(this);
    co_await UI()->LoadWindowPlayCloudIn();
    // A battle that already ended by a result is in End and keeps it; one left midway is stopped
    // here without recording a result.
    if (!self->IsEnding())
        self->ForceEndBattle();
    co_await self->ClearBattle();
    co_await self->SwapScene("Home", self->_config->Assets().HomeScene());
    // Set only after the swap. Until then the state stays Battle or End, which is what lets
    // IsLeavingBattle turn away late requests during the clearing.
    self->ChangeState(State::Loading);
    co_await self->UI()->PrepareHome();
    UIManager* ui = self->UI();
    ui->LoadWindowPlayCloudOut();
    self->PlayMusic(self->_config->Audio().Music().Menu());
    ui->OnEnterHome();
    // Frees the scene change, so the window opened below may begin a new one.
    self->ChangeState(State::Home);
    if (gotoWindowType != GotoWindowType::None)
        if (const auto& gotoWindow = Shared<UIServices>().gotoWindow)
            gotoWindow(gotoWindowType);
}

// Through the empty scene, so that two islands are never loaded together.
Task<> GameManager::LoadBattleFromBattle() {
    if (!BeginSceneChange("LoadBattleFromBattle"))
        co_return;
    const SceneChange change(*this);
    const Ref<GameManager> self(this);
    co_await UI()->LoadWindowPlayCloudIn();
    if (!self->IsEnding())
        self->ForceEndBattle();
    co_await self->ClearBattle();
    co_await self->SwapScene("Empty", self->_config->Assets().EmptyScene());
    co_await self->SwapScene("Island", self->_battleStage->IslandScene());
    self->ChangeState(State::Loading);
    co_await self->UI()->ReloadBattle();
    co_await self->_battleStage->PrepareBattle(Progress::data()->formation().GetCurrentFomation());
    co_await self->_battleStage->Deploy();
    self->UI()->LoadWindowPlayCloudOut();
    self->PlayMusic(self->_config->Audio().Music().Battle());
    self->UI()->CloseAllWindow();
    self->StartBattle();
}

Task<> GameManager::LoadCustomBattleFromBattle(BattleInfo battleInfo) {
    // Checked before the stage's battle is replaced, so a refused request leaves that choice
    // untouched. No SceneChange is made here, because LoadBattleFromBattle makes its own and would
    // be refused while another is marked.
    if (!BeginSceneChange("LoadCustomBattleFromBattle"))
        co_return;
    _battleStage->SetBattleInfo(std::move(battleInfo));
    co_await LoadBattleFromBattle();
}

// The state is Battle before the stage starts, so that a plan with nothing to launch can end the battle at once.
void GameManager::StartBattle() {
    if (UIManager* ui = UI())
        ui->OnStartBattle();
    ChangeState(State::Battle);
    // Each battle, a restarted one included, gets its own single revive offer.
    _reviveState = ReviveState::NotReviveYet;
    if (!_battleStage)
        return;
    _battleStage->StartBattle();
    if (Tutorial* tutorial = node().GetComponent<Tutorial>())
        tutorial->OnBattleStarted();
    const BattleInfo& info = _battleStage->Info();
    if ((info.IsStory() || info.IsOnboard()) && _controller)
        _controller->Campaign().StartBattle(info.thChapter(), info.thLevel(), info.Difficulty());
    if (TrackingService* tracking = Shortcut::Tracking()) {
        tracking->stage_start(info);
        tracking->battle_info(info);
    }
}

void GameManager::RequestEndBattle(bool isWin) {
    // Tested before the battling check: a battle being left may already be in End, and that is
    // expected, not an error.
    if (IsLeavingBattle()) {
        Log::Info("GameManager RequestEndBattle isWin {0} ignored: the battle is being left", isWin ? "True" : "False");
        return;
    }
    if (!IsBattling()) {
        Log::Error("GameManager RequestEndBattle isWin {0} fail!", isWin ? "True" : "False");
        return;
    }
    // Moves the state to End first, so a second request for the same battle fails the check above
    // and brings no second result. Stage and windows then get the same delay of 1.3 seconds.
    ForceEndBattle();
    if (_battleStage)
        _battleStage->OnBattleEnd(isWin, EndWindowDelay);
    if (UIManager* ui = UI())
        ui->OnBattleEnd(isWin, EndWindowDelay);
}

// Time goes back to normal speed, so a paused or sped-up battle does not pass its speed on. End is
// set before the stage is told, so a result requested from within OnEndGame is turned away.
void GameManager::ForceEndBattle() {
    Time::SetTimeScale(1);
    ChangeState(State::End);
    if (_battleStage)
        _battleStage->OnEndGame();
}

void GameManager::RequestAskForReviveWhenLost() {
    if (IsLeavingBattle()) {
        Log::Info("GameManager RequestAskForReviveWhenLost ignored: the battle is being left");
        return;
    }
    if (!IsBattling()) {
        Log::Error("GameManager RequestAskForReviveWhenLost fail!");
        return;
    }
    // On the first loss the state is NotReviveYet and the window opens. After RequestRevive it is
    // RevivedOnce, so the next loss lands here and ends the battle. The game state stays Battle
    // during the offer, which RequestEndBattle requires.
    if (_reviveState != ReviveState::NotReviveYet) {
        RequestEndBattle(false);
        return;
    }
    _reviveState = ReviveState::AskForRevive;
    if (UIManager* ui = UI())
        ui->RequestOpenWindow(WindowID::Revive);
}

void GameManager::RequestRevive() {
    _reviveState = ReviveState::RevivedOnce;
    if (_battleStage)
        _battleStage->ReviveBattle();
}

Task<> GameManager::ClearHome() {
    if (UIManager* ui = UI())
        co_await ui->ClearHome();
    if (PoolManager* pools = PoolManager::Ins())
        pools->RequestReset();
}

Task<> GameManager::ClearBattle() {
    const Ref<GameManager> self(this);
    // The stage clears first and is waited for; the pools, tweens and agents are swept afterwards.
    // An absent owner counts as 0 in the log.
    if (_battleStage)
        co_await _battleStage->ClearBattle();
    PoolManager* pools = PoolManager::Ins();
    const int pooled = pools ? pools->RequestReset() : 0;
    const int tweens = Tween::KillAll();
    FrequencyUpdate* agents = FrequencyUpdate::Ins();
    const int frequency = agents ? agents->ClearAll() : 0;
    Log::Info("Clear Battle: Clear {0} pool object, {1} tween, {2} frequency agent", pooled, tweens, frequency);
}

Task<> GameManager::Setup() {
    _state = State::None;
    // Started now and waited for only at the end, together with the windows, so both load while
    // the rest is set up.
    const Task<> atlases = _config->Init();
    _config->RuntimeInit();
    Progress::SetConfig(_config.get());
    GameServices::Register(*_config, Audio());
    Shared<Progress::Clock>() = {[time = _timeManager.get()] { return time->NowInSeconds(); },
                                 [time = _timeManager.get()] { return time->IsSyncedTimeWithServer(); }};
    Shared<HelperServices>().startClockSync = [time = _timeManager.get()] { time->SyncTime(); };
    if (Vozizod* services = Services())
        services->Setup();
    // Comes after GameServices::Register, which fills in the functions through which settings take
    // effect.
    if (ProgressData* data = Progress::data())
        data->setting().SetupDoneApplyOnStart();
    HomeServices::Register();
    ShopServices::Register();
    RoguelikeMenuServices::Register();
    _controller = std::make_shared<GameController>(*_config, *_timeManager);
    // Not refreshed yet: LoadHomeFromSplash does that once the clock has its starting time.
    _controller->Init();
    Task<> windows;
    if (UIManager* ui = UI())
        windows = ui->Setup(UISetting::Load());
    if (Tutorial* tutorial = node().GetComponent<Tutorial>())
        tutorial->Setup();
    co_await WhenAll(atlases, windows);
}

Task<> GameManager::LoadHomeFromSplash(Ref<SplashWindow> splashWindow) {
    // Runs alongside the set-up and is awaited later, so the splash lasts as long as the slower of
    // the two. With a fill of 3 seconds and 5 of preparation, the later wait costs nothing.
    const Task<> fill = splashWindow->StartFill();
    GameManager* manager = Ins();
    if (!manager) {
        Log::Error("GameManager | no game manager to start the game");
        co_return;
    }
    const Ref<GameManager> game(manager);
    const SceneChange change(*manager);
    co_await game->Setup();
    game->ChangeState(State::Loading);
    TimeManager& time = game->Time();
    // Local time comes first so that the refresh below has a clock to read; when the sync lands,
    // the constructor's callback refreshes the hub again.
    time.Setup(time.NowLocal(), false);
    time.SyncTime();
    game->Controller()->Refresh();
    if (UIManager* ui = game->UI())
        co_await ui->PrepareHome();
    co_await fill;
    game->_scene = co_await SceneHelper::LoadScene("Home", game->_config->Assets().HomeScene());
    // Removed only once the home scene is active, so the screen is not left bare between them.
    splashWindow->node().Destroy();
    game->PlayMusic(game->_config->Audio().Music().Menu());
    game->ChangeState(State::Home);
    if (UIManager* ui = game->UI())
        ui->OnEnterHome();
    if (Tutorial* tutorial = game->node().GetComponent<Tutorial>())
        tutorial->OnEnterHomeFromSplash();
    if (HandleEventDispatcher* events = game->node().GetComponent<HandleEventDispatcher>())
        events->Init();
    if (Vozizod* services = game->Services(); services && services->Gatherer())
        services->Gatherer()->Init();
}

REGISTER_COMPONENT(GameManager);

} // namespace ostrabay
