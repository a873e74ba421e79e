// The one owner of the game state (none, home, loading, battle, end), of the game clock and of the references to the
// other long-lived owners; it runs the start-up chain from the splash to the home screen. Reached through `Ins()`.
#pragma once

#include "data/ids/GotoWindowType.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "foundation/pools/Singleton.h"
#include "state/flow/BattleStage.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ostrabay {

class AudioService;
class BattleInfo;
class GameConfig;
class Node;
class ProgressTeam;
class GameController;
class ProgressData;
class SplashWindow;
class TimeManager;
class UIManager;
class Vozizod;
struct QuickBuild;

class GameManager : public Singleton<GameManager> {
public:
    enum class State { None = 0, Home = 1, Loading = 2, Battle = 3, End = 4 };
    enum class ReviveState { NotReviveYet = 0, AskForRevive = 1, RevivedOnce = 2 };

    // Seconds from a battle's end to its end window.
    static constexpr float EndWindowDelay = 1.3f;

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
    // Two seconds of game time after a reload, tells the currency counters and the main menu to show the new progress.
    Routine DelayRefresh();

    // Whether a scene change may begin now: only one runs at a time. Ask before charging for a battle. A change is
    // over once the state becomes Home or Battle, or once it fails.
    bool CanChangeScene() const { return _sceneChange == 0; }

    // Home to battle, covered by the clouds; the battle stage's current battle, with these teams or the current
    // formation. Refused, with an error logged, while another change runs.
    Task<> LoadBattleFromHome(std::optional<std::vector<ProgressTeam*>> customFormation = std::nullopt);
    // Battle to home, then on to that page.
    Task<> LoadHomeFromBattle(GotoWindowType gotoWindowType);
    // Battle to the stage's current battle through the empty scene, with the current formation.
    Task<> LoadBattleFromBattle();
    Task<> ReloadCurrentBattle() { return LoadBattleFromBattle(); }
    // Battle to another battle (the next campaign level, dungeon level or tower floor), chosen now.
    Task<> LoadCustomBattleFromBattle(BattleInfo battleInfo);
    void StartBattle();
    // Ends a running battle as won or lost; outside a battle only logs. Once a scene change has begun to leave or
    // restart the battle, which unpauses it behind the clouds, the request is ignored: no result is recorded then.
    void RequestEndBattle(bool isWin);
    void ForceEndBattle();
    // A lost battle offers its one revive; a second loss, or one while the offer is open, ends it.
    void RequestAskForReviveWhenLost();
    void RequestRevive();
    Task<> ClearHome();
    Task<> ClearBattle();

    // The battlefield's side of the flow; null once it is gone.
    void SetBattleStage(BattleStage* stage) { _battleStage = stage; }
    BattleStage* battleStage() const { return _battleStage.get(); }
    // The scene that home or the battle stands in; null before the first.
    Node* currentScene() const;

    // Stores the state when it differs; nothing else.
    void ChangeState(State newState);
    State state() const { return _state; }
    bool IsLoading() const { return _state == State::Loading; }
    bool IsBattling() const { return _state == State::Battle; }
    bool IsInHome() const { return _state == State::Home; }
    bool IsEnding() const { return _state == State::End; }
    bool IsAskingForRevive() const { return _reviveState == ReviveState::AskForRevive; }
    bool IsRevivedOnce() const { return _reviveState == ReviveState::RevivedOnce; }
    // A battle that a scene change is taking the game out of.
    bool IsLeavingBattle() const { return !CanChangeScene() && (IsBattling() || IsEnding()); }
    ReviveState reviveState() const { return _reviveState; }

    TimeManager& Time() const { return *_timeManager; }
    // The current hub; null before `Setup`.
    GameController* Controller() const { return _controller.get(); }
    GameConfig* Config() const { return _config.get(); }
    UIManager* UI() const;
    Vozizod* Services() const;
    AudioService* Audio() const;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // Marks the scene change in hand until the state reaches Home or Battle, or the chain's frame goes.
    class SceneChange {
    public:
        explicit SceneChange(GameManager& game);
        SceneChange(const SceneChange&) = delete;
        SceneChange& operator=(const SceneChange&) = delete;
        ~SceneChange();

    private:
        Ref<GameManager> _game;
        uint64_t _id;
    };

    bool BeginSceneChange(const char* what) const;
    void PlayMusic(const std::string& clip) const;
    Task<> SwapScene(std::string name, std::string templateKey);

    Ref<BattleStage> _battleStage;
    uint64_t _sceneChange = 0;
    uint64_t _lastSceneChange = 0;
    Ref<Node> _scene;
    State _state = State::None;
    ReviveState _reviveState = ReviveState::NotReviveYet;
    std::unique_ptr<TimeManager> _timeManager;
    std::unique_ptr<GameConfig> _config;
    std::shared_ptr<GameController> _controller;

    FIELDS(GameManager)
};

} // namespace ostrabay
