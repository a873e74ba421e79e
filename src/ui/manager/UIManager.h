// The one way to open and close windows: a back stack of window ids, the screen windows that cover it, the back key,
// and the window work of each scene change. Reached through `Shortcut::UI()`.
#pragma once

#include "data/ids/GotoWindowType.h"
#include "data/ids/TeamChangeFrom.h"
#include "data/ids/WindowID.h"
#include "engine/core/Cancel.h"
#include "engine/core/Signal.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"
#include "ui/window/UIFrame.h"
#include "ui/window/WindowOf.h"

#include <any>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace ostrabay {

class CommanderController;
class Node;
class WindowTab;

class UIManager : public Component {
public:
    // The home window's default tab, to which the back key returns it first.
    static constexpr int HomeDefaultTab = 2;

    // Builds the frame and its Overlay group, and opens the toast window. The debug window is built and opened only
    // in a run with the debug right; tester mode switched on later (`GameSetup::TurnOnDebug`) builds and opens it then.
    Task<> Setup(UISetting setting);
    // Builds and opens the debug window once the debug right holds; nothing otherwise, or when it is open already.
    void OpenDebugWindow();
    Task<> PrepareHome();
    Task<> ClearHome() { co_return; }
    Task<> PrepareBattle();
    Task<> ReloadBattle();
    void OnEnterHome();
    void CloseAllWindow();
    void OnStartBattle();
    // Hides the battle windows, then opens the win window after `showDelay` seconds of real time, or the lose window
    // at once; neither in the onboarding battle.
    Routine OnBattleEnd(bool isWin, float showDelay);
    // Begins a scene change: an end window still waiting to open belongs to the battle being left and never opens.
    Task<> LoadWindowPlayCloudIn();
    void LoadWindowPlayCloudOut();

    void RequestOpenWindow(WindowID windowID, std::any showParam = {}, Callback<> onClose = {});
    // The same for a window that says what it takes (WindowOf.h): another type does not compile.
    template <WindowID Id>
    void Open(typename WindowParam<Id>::Type showParam, Callback<> onClose = {}) {
        RequestOpenWindow(Id, std::move(showParam), std::move(onClose));
    }
    // Opens the window with a callback that runs once, when the window is closed, and is then let go: a screen that
    // covers the window does not run it, and a later opening of the same window does not inherit it. A scene change
    // drops it unrun. For windows that open by themselves one after another.
    void RequestOpenWindowOnce(WindowID windowID, std::any showParam, Callback<> onClosed);
    // `isBackKey` has no effect.
    void RequestHideWindow(WindowID windowID, bool isBackKey = false);
    void CloseTopWindow();
    void BackToHome();

    Window* GetWindow(WindowID windowID) const;
    template <class TWindow>
    TWindow* GetWindow(WindowID windowID) const {
        return _frame ? _frame->GetWindow<TWindow>(windowID) : nullptr;
    }
    // `Home` when the stack is empty.
    WindowID GetTopWindowID() const;
    Window* GetTopWindow() const;

    void CheckAndHideCurrentWindow(WindowID windowRequestOpen);
    void CheckAndOpenCurrentWindow();

    // Opens the yes/no notice with that message and only a no button.
    void ShowMessage(const std::string& message, Callback<> onClose = {});
    void ShowNoticeLimit();
    void RequestBlockScreen(bool isBlock);

    // Shows the home stage with the commander's model standing at the marker, sliding in as `teamChangeFrom` says;
    // `smallOrBigModel` true gives the smaller model. Callers need not wait for it.
    Task<> SetActiveCommander3D(CommanderController& controller, Node& commanderPosMarker,
                                TeamChangeFrom teamChangeFrom, bool smallOrBigModel);
    void SetInactiveCommander3D();

    static bool IsScreenWindow(WindowID windowID);
    static bool IsStacked(WindowID windowID);

    UIFrame* frame() const { return _frame.get(); }
    const std::vector<WindowID>& stack() const { return _stackWindows; }
    // Whether the loading cover is up.
    bool isLoading() const;

    // A go-to request that the battle's end leaves for the home screen, which reads and resets it.
    GotoWindowType gotoWindowType = GotoWindowType::None;
    WindowID gotoWindowId = WindowID{};
    // Every window opened since start-up; the home screen's automatic popups read it and remove single ids.
    std::set<WindowID> windowOpened;

    Window* notiWindow() const { return _notiWindow.get(); }
    Window* debugWindow() const { return _debugWindow.get(); }
    Window* battleWindow() const { return _battleWindow.get(); }
    Window* inputWindow() const { return _inputWindow.get(); }
    Window* tutorialWindow() const { return _tutorialWindow.get(); }
    Window* rewardWindow() const { return _rewardWindow.get(); }
    Window* buyItem() const { return _buyItem.get(); }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnUpdate() override;
    // Closes the tooltip on top first; then the top window, or brings home to its default tab, or asks to quit.
    void HandleBackKey();
    void CloseAll();
    // Neither the battle's end nor a scene change may be left by the back key.
    static bool IgnoresBackKey(WindowID top);

    Ref<UIFrame> _frame;
    Ref<Window> _notiWindow, _debugWindow, _battleWindow, _inputWindow, _tutorialWindow, _rewardWindow, _buyItem;
    Ref<WindowTab> _homeWindow;
    TemplateKey _debugTemplate; // Held back from the frame until the debug right holds.
    std::vector<WindowID> _stackWindows;
    std::map<WindowID, Callback<>> _onClosedOnce;
    bool _isChangingScene = false;
    CancelSource _endWindowWait;

    FIELDS(UIManager)
};

} // namespace ostrabay
