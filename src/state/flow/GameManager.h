// The one owner of the game state (none, home, loading, battle, end), of the game clock and of the references to the
// other long-lived owners; it runs the start-up chain from the splash to the home screen. Reached through `Find()`.
#pragma once

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

#include <memory>

namespace ostrabay {

class GameConfig;
class GameController;
class ProgressData;
class SplashWindow;
class TimeManager;
class UIManager;
class Vozizod;
struct QuickBuild;

class GameManager : public Component {
public:
    enum class State { None = 0, Home = 1, Loading = 2, Battle = 3, End = 4 };
    enum class ReviveState { NotReviveYet = 0, AskForRevive = 1, RevivedOnce = 2 };

    // The live one, or null.
    static GameManager* Find();
    // The build's own description, from the packaged config.
    static const QuickBuild& BuildInfo();

    GameManager();
    ~GameManager() override;

    // Reads the configs, sets up the services and the windows; done when all three are.
    Task<> Setup();
    // The start-up chain: set up, start the clock and its sync, prepare the home windows, keep the splash up for its
    // whole fill, then show home.
    static Task<> LoadHomeFromSplash(Ref<SplashWindow> splashWindow);

    // Adopts another copy of the progress (one restored from the cloud) and a new hub for it. The old record and hub
    // live on to the end of the frame, for whoever is still running in them.
    void Reload(std::shared_ptr<ProgressData> data);

    // Stores the state when it differs; nothing else.
    void ChangeState(State newState);
    State state() const { return _state; }
    bool IsLoading() const { return _state == State::Loading; }
    bool IsBattling() const { return _state == State::Battle; }
    bool IsInHome() const { return _state == State::Home; }
    bool IsEnding() const { return _state == State::End; }
    bool IsAskingForRevive() const { return _reviveState == ReviveState::AskForRevive; }
    bool IsRevivedOnce() const { return _reviveState == ReviveState::RevivedOnce; }

    TimeManager& Time() const { return *_timeManager; }
    // The current hub; null before `Setup`.
    GameController* Controller() const { return _controller.get(); }
    GameConfig* Config() const { return _config.get(); }
    UIManager* UI() const;
    Vozizod* Services() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    State _state = State::None;
    ReviveState _reviveState = ReviveState::NotReviveYet;
    std::unique_ptr<TimeManager> _timeManager;
    std::unique_ptr<GameConfig> _config;
    std::shared_ptr<GameController> _controller;

    FIELDS(GameManager)
};

} // namespace ostrabay
