#include "state/flow/GameManager.h"

#include "data/config/GameConfig.h"
#include "data/services/QuickBuild.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "home/HomeServices.h"
#include "services/analytics/AnalyticsGatherer.h"
#include "state/clock/CountdownFormats.h"
#include "state/clock/TimeManager.h"
#include "state/flow/SplashWindow.h"
#include "state/flow/Vozizod.h"
#include "state/helpers/HelperServices.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "ui/manager/UIManager.h"
#include "ui/window/Group.h"
#include "ui/window/UISetting.h"
#include "ui/window/Window.h"

namespace ostrabay {
namespace {

struct LiveGameManager {
    Ref<GameManager> manager;
};

} // namespace

GameManager::GameManager() : _timeManager(std::make_unique<TimeManager>()) {
    _timeManager->SetDeveloperOffset([] { return Progress::data() ? Progress::data()->timeChestNextDay : 0; });
    // Whichever hub is current when a sync lands is the one to refresh.
    _timeManager->SetOnSynced([] {
        if (const GameManager* game = Find(); game && game->_controller)
            game->_controller->Refresh();
    });
}

GameManager::~GameManager() = default;

GameManager* GameManager::Find() {
    const LiveGameManager* live = FindShared<LiveGameManager>();
    return live ? live->manager.get() : nullptr;
}

const QuickBuild& GameManager::BuildInfo() {
    if (const GameManager* manager = Find(); manager && manager->_config)
        return manager->_config->BuildInfo();
    static const QuickBuild defaults;
    return defaults;
}

void GameManager::OnCreate() {
    Shared<LiveGameManager>().manager = this;
    CountdownFormats::Register(*_timeManager);
    _config = std::make_unique<GameConfig>();
}

// Nothing may reach this clock or config once the manager is gone.
void GameManager::OnDestroy() {
    HelperServices::Get().startClockSync = nullptr;
    CountdownFormats::Unregister();
    Progress::SetClock({}, {});
    if (Progress::config() == _config.get())
        Progress::SetConfig(nullptr);
    if (LiveGameManager* live = FindShared<LiveGameManager>(); live && live->manager.get() == this)
        live->manager = nullptr;
}

UIManager* GameManager::UI() const {
    return node().GetComponent<UIManager>();
}
Vozizod* GameManager::Services() const {
    return node().GetComponent<Vozizod>();
}

void GameManager::Reload(std::shared_ptr<ProgressData> data) {
    if (_controller) {
        _controller->CancelDelayRefresh();
        Scene::Retire(_controller);
    }
    Scene::Retire(Progress::shared());
    Progress::LoadData(std::move(data));
    _controller = std::make_shared<GameController>(*_config, *_timeManager);
    _controller->Init();
    _controller->Refresh();
}

void GameManager::ChangeState(State newState) {
    if (_state != newState)
        _state = newState;
}

Task<> GameManager::Setup() {
    _state = State::None;
    const Task<> atlases = _config->Init();
    _config->RuntimeInit();
    Progress::SetConfig(_config.get());
    Progress::SetClock([time = _timeManager.get()] { return time->NowInSeconds(); },
                       [time = _timeManager.get()] { return time->IsSyncedTimeWithServer(); });
    HelperServices::Get().startClockSync = [time = _timeManager.get()] { time->SyncTime(); };
    if (Vozizod* services = Services())
        services->Setup();
    HomeServices::Register();
    _controller = std::make_shared<GameController>(*_config, *_timeManager);
    _controller->Init();
    Task<> windows;
    if (UIManager* ui = UI())
        windows = ui->Setup(UISetting::Load());
    co_await WhenAll(atlases, windows);
}

Task<> GameManager::LoadHomeFromSplash(Ref<SplashWindow> splashWindow) {
    const Task<> fill = splashWindow->StartFill();
    GameManager* manager = Find();
    if (!manager) {
        Log::Error("GameManager | no game manager to start the game");
        co_return;
    }
    const Ref<GameManager> game(manager);
    co_await game->Setup();
    game->ChangeState(State::Loading);
    TimeManager& time = game->Time();
    time.Setup(time.NowLocal(), false);
    time.SyncTime();
    game->Controller()->Refresh();
    if (UIManager* ui = game->UI())
        co_await ui->PrepareHome();
    co_await fill;
    splashWindow->node().Destroy();
    game->ChangeState(State::Home);
    if (UIManager* ui = game->UI())
        ui->OnEnterHome();
    if (Vozizod* services = game->Services(); services && services->Gatherer())
        services->Gatherer()->Init();
}

REGISTER_COMPONENT(GameManager);

} // namespace ostrabay
