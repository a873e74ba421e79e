// Decides when a tutorial runner starts: at most one runs at a time. The forced beginner chain starts when the player
// first reaches home and goes on from one runner's end to the next; the later runners start from the home tabs and
// the battle start once their feature matters; a lost guided battle starts again. It also tells the home screen
// whether its automatic popups may show.
//
// A component of the game manager's node for the whole run, reached through `Shortcut::Tutorial()`. Only each
// runner's completion is saved; an interrupted runner starts again from its first step at its next trigger.
#pragma once

#include "engine/scene/Component.h"
#include "tutorial/TutorialRunner.h"

#include <functional>
#include <set>
#include <string>

namespace ostrabay {

class TutorialWindow;
struct TutorialConfig;

class Tutorial : public Component {
public:
    // From this many formation teams, the formation and roguelike runners are due.
    static constexpr int N_COMMANDER_TRIGGER_FORMATION = 6;
    static constexpr int N_COMMANDER_TRIGGER_ROUGELIKE = 6;

    void Setup();
    void OnEnterHomeFromSplash();
    void OnHomeCampaignTabEnable();
    void OnHomeFormationTabEnable();
    void OnBattleStarted();
    bool CanShowAutoUIOnHome() const;
    bool IsRunning() const { return _isRunning; }

    // From the runner base, once a runner's script has ended with its id complete: the chain goes on.
    void OnTutorialRunnerDone(TutorialRunner& runner);
    // From a guided battle's runner after its lose message: a fresh runner of that level replays it.
    void OnTutorialLevelLose(TutorialRunner& runner);
    // A runner that cannot go on (a control it needs is missing) ends without completing; nothing chains, and it
    // does not start again in this run.
    void OnTutorialRunnerAbandoned(TutorialRunner& runner);
    // Stops the runner in hand, if any, and gives back everything it held: the overlays, the pause, the screen block,
    // a lifted control and the back key. Its completion is not touched.
    void StopRunner();

    TutorialRunner* currentRunner() const { return _currentRunner.get(); }
    // The cached overlay window; null before the window manager has built it.
    TutorialWindow* window() const;
    static bool IsRunnerProgressComplete(const std::string& runnerID);

    // Whether a tutorial is still due on the home screen.
    bool OnHomeCanTutorialHappenNow() const;

private:
    template <class T>
    void CheckAndStartForceTut();
    template <class T>
    void CheckAndStartSporadicTut(const char* lastRequireRunnerID, const std::function<bool()>& conditionFunc);
    template <class T>
    T& StartTutorialRunner();
    bool IsSkipping() const;
    // Complete, or given up in this run.
    bool IsDone(const std::string& runnerID) const;
    void Release(TutorialRunner& runner);

    Ref<TutorialRunner> _currentRunner;
    bool _isRunning = false;
    std::set<std::string> _abandoned;
};

} // namespace ostrabay
