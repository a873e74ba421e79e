/*
 * Opens and hides windows through the frame and keeps the ids of the stacked ones in opening
 * order, the last being the one on top. A window covered by a screen window is hidden but keeps
 * its id, which is how it can be shown again when the cover goes. Hiding a window takes its id off
 * and brings back the new top, or home when nothing is left outside battle. Setup has to run
 * before the scene steps, which use the frame it makes. While a window group is being changed, a
 * flag makes the back key do nothing.
 */
#include "ui/manager/UIManager.h"

#include "commanders/commander/CommanderController.h"
#include "data/setup/GameSetup.h"
#include "data/terms/TermHelper.h"
#include "data/terms/TermKey.h"
#include "engine/core/Application.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "home/stage/HomeStage.h"
#include "state/shortcut/LiveOwners.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/manager/NoticeYesWindowData.h"
#include "ui/widgets/WindowTab.h"
#include "ui/window/Group.h"
#include "ui/window/Window.h"

#include <algorithm>
#include <array>

namespace ostrabay {
namespace {

// Opening one of these hides the open windows at the top of the stack; a window not listed here
// opens over what is showing.
constexpr std::array ScreenWindows = {
    WindowID::CampaignWindow,  WindowID::Home,          WindowID::BattlePassWindow, WindowID::MergeGear,
    WindowID::CommanderDetail, WindowID::EventNewbie,   WindowID::CommanderInfo,    WindowID::EventHero,
    WindowID::EventHero2,      WindowID::PrivilegePack, WindowID::UnlockCommander,  WindowID::Tower,
    WindowID::MapChest,        WindowID::Shop,          WindowID::LeaderBoard,      WindowID::Halloween,
};

// These get no stack entry, so the back key does not close them and they are not brought back when
// another window goes. A window missing from this list becomes a step of the back stack.
constexpr std::array UnstackedWindows = {WindowID::Input, WindowID::Noti, WindowID::Tutorial, WindowID::Load,
                                         WindowID::Debug};

template <class T>
Ref<T> Cache(UIFrame& frame, WindowID windowID) {
    return frame.GetWindow<T>(windowID);
}

} // namespace

void UIManager::OnCreate() {
    LiveOwners::Enter(&LiveOwners::ui, this);
}

void UIManager::OnDestroy() {
    LiveOwners::Leave(&LiveOwners::ui, this);
}

bool UIManager::IsScreenWindow(WindowID windowID) {
    return std::ranges::find(ScreenWindows, windowID) != ScreenWindows.end();
}

bool UIManager::IsStacked(WindowID windowID) {
    return std::ranges::find(UnstackedWindows, windowID) == UnstackedWindows.end();
}

Task<> UIManager::Setup(UISetting setting) {
    Log::Info("UIManager Setup");
    _frame = &node().GetOrAddComponent<UIFrame>();
    // In a plain run nothing of the debug window exists: not built, not hit, not listed among the open windows.
    if (const auto debug = setting.windows.find(WindowID::Debug); debug != setting.windows.end()) {
        _debugTemplate = TemplateKey(debug->second);
        // The template key is taken before this erase, which ends the entry that `debug` points
        // to.
        setting.windows.erase(debug);
    }
    // The hook sits in the shared setup and may be called after this manager is gone, so it holds
    // a Ref and asks for the live object instead of capturing `this`.
    Shared<GameSetup>().hooks.openDebugWindow = [manager = Ref<UIManager>(this)] {
        if (UIManager* live = manager.get())
            live->OpenDebugWindow();
    };
    co_await _frame->Setup(std::move(setting));
    // Has to follow the frame's setup, since the debug window is built into the overlay group.
    OpenDebugWindow();
    RequestOpenWindow(WindowID::Noti);
    _notiWindow = Cache<Window>(*_frame, WindowID::Noti);
    _tutorialWindow = Cache<Window>(*_frame, WindowID::Tutorial);
    _rewardWindow = Cache<Window>(*_frame, WindowID::Reward);
    _buyItem = Cache<Window>(*_frame, WindowID::BuyItem);
}

void UIManager::OpenDebugWindow() {
    // `_debugWindow` is set once the window has been built and opened, so calls from both Setup
    // and the hook build it a single time.
    if (!Shared<GameSetup>().IsDebug() || !_frame || _debugWindow || !_debugTemplate)
        return;
    Group* overlay = _frame->overlayGroup();
    if (!overlay || !overlay->Build(WindowID::Debug, _debugTemplate))
        return;
    RequestOpenWindow(WindowID::Debug);
    _debugWindow = Cache<Window>(*_frame, WindowID::Debug);
}

Task<> UIManager::PrepareHome() {
    // HandleBackKey drops the key while this is set. It covers the group change only and is
    // lowered before the home service is awaited.
    _isChangingScene = true;
    co_await _frame->ActivateGroup(GroupID::Home);
    _homeWindow = Cache<WindowTab>(*_frame, WindowID::Home);
    _isChangingScene = false;
    const UIServices& services = Shared<UIServices>();
    if (WindowTab* home = _homeWindow.get(); home && services.prepareHome)
        co_await services.prepareHome(*home);
}

Task<> UIManager::PrepareBattle() {
    _isChangingScene = true;
    co_await _frame->ActivateGroup(GroupID::Battle);
    _isChangingScene = false;
    _battleWindow = Cache<Window>(*_frame, WindowID::Battle);
    if (Window* battle = _battleWindow.get(); battle && Shared<UIServices>().prepareBattle)
        Shared<UIServices>().prepareBattle(*battle);
}

Task<> UIManager::ReloadBattle() {
    _isChangingScene = true;
    co_await _frame->ReActiveGroup(GroupID::Battle);
    _isChangingScene = false;
    // Looked up again after the group has been reactivated, instead of relying on the reference
    // taken before.
    _battleWindow = Cache<Window>(*_frame, WindowID::Battle);
    if (Window* battle = _battleWindow.get(); battle && Shared<UIServices>().prepareBattle)
        Shared<UIServices>().prepareBattle(*battle);
}

// Hides through the frame and not by RequestHideWindow, which would bring up the window below, or
// home, after each one.
void UIManager::CloseAll() {
    for (auto entry = _stackWindows.rbegin(); entry != _stackWindows.rend(); ++entry)
        if (Window* window = GetWindow(*entry); window && window->IsOpen())
            _frame->HideWindow(*entry);
    _stackWindows.clear();
    _onClosedOnce.clear();
}

void UIManager::CloseAllWindow() {
    CloseAll();
}

void UIManager::OnEnterHome() {
    CloseAll();
    // Opened after the stack is emptied, so the stack becomes exactly [Home], the state in which
    // the back key may ask to quit.
    RequestOpenWindow(WindowID::Home);
}

void UIManager::OnStartBattle() {
    _stackWindows.clear();
    _onClosedOnce.clear();
    // Input is not stacked, so after the next line the stack is [Battle].
    RequestOpenWindow(WindowID::Input);
    RequestOpenWindow(WindowID::Battle);
    _inputWindow = Cache<Window>(*_frame, WindowID::Input);
}

Routine UIManager::OnBattleEnd(bool isWin, float showDelay) {
    // While the battle group is current, emptying the stack does not bring up home, which leaves
    // the screen to the end window.
    RequestHideWindow(WindowID::Battle);
    RequestHideWindow(WindowID::Input);
    _endWindowWait.Renew();
    if (isWin)
        co_await DelayRealtime(showDelay, _endWindowWait.token());
    const UIServices& services = Shared<UIServices>();
    if (!(services.isOnboardBattle && services.isOnboardBattle()))
        RequestOpenWindow(isWin ? WindowID::Win : WindowID::Lose);
}

bool UIManager::isLoading() const {
    const Window* load = GetWindow(WindowID::Load);
    return load && load->IsOpen();
}

Task<> UIManager::LoadWindowPlayCloudIn() {
    _endWindowWait.Cancel();
    RequestOpenWindow(WindowID::Load);
    const UIServices& services = Shared<UIServices>();
    if (Window* load = GetWindow(WindowID::Load); load && services.playCloudIn)
        co_await services.playCloudIn(*load);
}

void UIManager::LoadWindowPlayCloudOut() {
    Window* load = GetWindow(WindowID::Load);
    if (!load)
        return;
    // The open check matters: RequestHideWindow brings up the top of the stack, or home, even when
    // the window it is given was not open.
    if (const UIServices& services = Shared<UIServices>(); services.playCloudOut)
        services.playCloudOut(*load);
    else if (load->IsOpen())
        RequestHideWindow(WindowID::Load);
}

void UIManager::RequestOpenWindow(WindowID windowID, std::any showParam, Callback<> onClose) {
    Window* window = GetWindow(windowID);
    if (!window) {
        if (!_frame || !_frame->GetActiveGroupContainWindow(windowID)) {
            const Group* current = _frame ? _frame->currentGroup() : nullptr;
            Log::Error("UIManager | RequestOpenWindow {0} fail! Current group: {1}", windowID,
                       current ? EnumName(current->id()) : std::string("none"));
        } else {
            Log::Warning("UIManager | RequestOpenWindow {0}: the window is listed but not built", windowID);
        }
        return;
    }
    // Tested before the open check, so a parameter of the wrong type is reported even when the
    // window is already showing.
    if (!window->Adopt(showParam)) {
        Log::Error("UIManager | RequestOpenWindow {0}: it takes a {1}, not a {2}", windowID,
                   TypeName(window->paramType()), TypeName(showParam.type()));
        return;
    }
    // A window that is open gets no second stack entry, and the `onClose` of this request is
    // dropped without running.
    if (window->IsOpen())
        return;
    // Runs before the new id is pushed, so the walk cannot meet this request's own entry. With
    // [Home, NoticeYes] both open, asking for Shop hides NoticeYes, then Home, and leaves [Home,
    // NoticeYes, Shop].
    CheckAndHideCurrentWindow(windowID);
    _frame->ShowWindow(windowID, std::move(showParam), std::move(onClose));
    windowOpened.insert(windowID);
    if (IsStacked(windowID))
        _stackWindows.push_back(windowID);
}

void UIManager::RequestOpenWindowOnce(WindowID windowID, std::any showParam, Callback<> onClosed) {
    const Window* window = GetWindow(windowID);
    const bool wasOpen = window && window->IsOpen();
    RequestOpenWindow(windowID, std::move(showParam));
    // Kept only if this very request opened the window; when it was refused, or the window was
    // open before, the callback is dropped unrun.
    if (window && !wasOpen && window->IsOpen() && onClosed)
        _onClosedOnce[windowID] = std::move(onClosed);
}

void UIManager::CheckAndHideCurrentWindow(WindowID windowRequestOpen) {
    if (_stackWindows.empty() || !IsScreenWindow(windowRequestOpen))
        return;
    // By index, since each hide runs a close callback that may change the stack.
    for (size_t index = _stackWindows.size(); index-- > 0;) {
        // If the stack had 5 entries and a callback cut it to 2, the next index, 3, would lie past
        // the end.
        if (index >= _stackWindows.size())
            break;
        const WindowID id = _stackWindows[index];
        Window* window = GetWindow(id);
        // The walk stops at the first entry that is already hidden; the ids stay on the stack.
        if (!window || !window->IsOpen())
            break;
        _frame->HideWindow(id);
    }
}

void UIManager::RequestHideWindow(WindowID windowID, bool) {
    if (!_frame)
        return;
    _frame->HideWindow(windowID);
    // Searched after the hide, since a close callback may have changed the stack by then. A window
    // without an entry is simply not found.
    if (const auto found = std::ranges::find(_stackWindows, windowID); found != _stackWindows.end())
        _stackWindows.erase(found);
    const Group* current = _frame->currentGroup();
    // Hiding Home as the last entry outside battle therefore asks for Home again.
    if (!_stackWindows.empty() || (current && current->id() == GroupID::Battle))
        CheckAndOpenCurrentWindow();
    else
        RequestOpenWindow(WindowID::Home);
    // Runs last, when the window below is back, so a window opened by the callback goes on top.
    // The entry is erased before the call, so the callback may register a new one for the same id.
    // Empty callbacks are not stored, hence no check here.
    if (const auto once = _onClosedOnce.find(windowID); once != _onClosedOnce.end()) {
        const Callback<> onClosed = std::move(once->second);
        _onClosedOnce.erase(once);
        onClosed();
    }
}

void UIManager::CheckAndOpenCurrentWindow() {
    if (_stackWindows.empty())
        return;
    const WindowID top = _stackWindows.back();
    // Shown through the frame, because RequestOpenWindow would push the id a second time. The
    // window gets an empty parameter and no close callback.
    if (Window* window = GetWindow(top); window && !window->IsOpen())
        _frame->ShowWindow(top, {}, {});
}

void UIManager::CloseTopWindow() {
    if (_stackWindows.empty())
        return;
    const WindowID top = _stackWindows.back();
    // Battle is not closed here: [Battle] becomes [Battle, Pause], and the next call hides Pause.
    if (top == WindowID::Battle)
        RequestOpenWindow(WindowID::Pause);
    else
        RequestHideWindow(top);
}

// The number of rounds is fixed at the start because CloseTopWindow does not always shrink the
// stack. With Battle on top it adds Pause, then removes it, and a loop without a count would
// repeat that forever.
void UIManager::BackToHome() {
    // A close callback may take further windows off the stack; the loop stops at the bottom all the same.
    for (size_t guard = _stackWindows.size(); guard > 0 && !_stackWindows.empty(); --guard) {
        if (_stackWindows.back() == WindowID::Home)
            break;
        CloseTopWindow();
    }
}

Window* UIManager::GetWindow(WindowID windowID) const {
    return _frame ? _frame->GetWindow(windowID) : nullptr;
}

WindowID UIManager::GetTopWindowID() const {
    return _stackWindows.empty() ? WindowID::Home : _stackWindows.back();
}

Window* UIManager::GetTopWindow() const {
    return GetWindow(GetTopWindowID());
}

void UIManager::ShowMessage(const std::string& message, Callback<> onClose) {
    // The callback travels inside the data, as the no button's action, and not as the close
    // callback of the open request.
    Open<WindowID::NoticeYes>(NoticeYesWindowData{.content = message, .onClose = std::move(onClose)});
}

void UIManager::ShowNoticeLimit() {
    ShowMessage(TermHelper::PurchaseLimit());
}

Task<> UIManager::SetActiveCommander3D(CommanderController& controller, Node& commanderPosMarker,
                                       TeamChangeFrom teamChangeFrom, bool smallOrBigModel) {
    HomeStage* stage = HomeStage::Ensure();
    if (!stage)
        return {};
    // This method is not a coroutine, so the stage is made visible during the call itself, and the
    // caller is handed the stage's own task.
    stage->SetVisible(true);
    return stage->ChangeTeam(controller.UserData(), teamChangeFrom, commanderPosMarker, smallOrBigModel);
}

void UIManager::SetInactiveCommander3D() {
    if (HomeStage* stage = Shortcut::HomeStage())
        stage->SetVisible(false);
}

void UIManager::RequestBlockScreen(bool isBlock) {
    if (!_frame)
        return;
    if (isBlock)
        _frame->RequestBlockScreen();
    else
        _frame->RequestUnblockScreen();
}

void UIManager::OnUpdate() {
    if (Shared<Input>().WasKeyReleased(KeyCode::Escape))
        HandleBackKey();
}

bool UIManager::IgnoresBackKey(WindowID top) {
    return top == WindowID::Win || top == WindowID::Lose || top == WindowID::Roguelike;
}

void UIManager::HandleBackKey() {
    const UIServices& services = Shared<UIServices>();
    if (services.isTutorialRunning && services.isTutorialRunning())
        return;
    if (_isChangingScene || isLoading() || !_frame)
        return;
    // Comes after the blocking checks because it acts as well as asks: true means a tooltip was
    // closed, and that uses up the key press.
    if (services.closeToolTip && services.closeToolTip())
        return;
    // With two or more entries the key press ends here, even when the top window ignores it.
    if (_stackWindows.size() > 1) {
        if (!IgnoresBackKey(_stackWindows.back()))
            CloseTopWindow();
        return;
    }
    // Only a stack of exactly [Home] goes on to the tab and the quit question.
    if (_stackWindows.size() != 1 || _stackWindows.front() != WindowID::Home)
        return;
    WindowTab* home = _homeWindow.get();
    if (!home || !home->IsOpen())
        return;
    // On tab 0 the press goes to tab 2; only a press that finds tab 2 already showing asks to
    // quit.
    if (home->tabIndex() != HomeDefaultTab)
        home->SetTab(HomeDefaultTab);
    else if (services.showYesNo)
        services.showYesNo(TermHelper::Translate(TermKey::Noti::AskQuit), Callback<>::Unowned([] {
                               // Looked up when the answer is given, not when the question is
                               // asked; without the service the application is quit directly.
                               if (const auto& quit = Shared<UIServices>().quit)
                                   quit();
                               else
                                   Application::Quit();
                           }));
}

REGISTER_COMPONENT(UIManager);

} // namespace ostrabay
