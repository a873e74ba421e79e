// A window manager on a 540 x 960 canvas, with windows that record what happens to them, pressed through real input.
#pragma once

#include "engine/core/Content.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Label.h"
#include "ui/UIServices.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/WindowTab.h"
#include "ui/window/Group.h"
#include "ui/window/Window.h"

#include <any>
#include <string>
#include <vector>

namespace ostrabay {

// Records its hooks as "show:PARAM", "hide" and "close:NAME".
class ProbeWindow : public WindowTab {
public:
    std::vector<std::string> calls;
    int delayedRefreshes = 0;

protected:
    void OnShow(const std::any& showParam) override {
        WindowTab::OnShow(showParam);
        const auto* text = std::any_cast<std::string>(&showParam);
        calls.push_back("show:" + (text ? *text : std::string(showParam.has_value() ? "?" : "")));
    }
    void OnHide() override { calls.push_back("hide"); }
    void DelayRefreshComplete() override { ++delayedRefreshes; }

    FIELDS(ProbeWindow)
};

class WindowFixture : public CanvasFixture {
protected:
    // A full-screen window with its close button at the top left, and a popup with its close button in the middle.
    static constexpr const char* ScreenXml = R"(
        <image anchor="fill" sprite="kit/white" component="ProbeWindow">
          <button id="buttonClose" anchor="topLeft" position="100 -100" size="160"/>
        </image>)";
    static constexpr const char* PopupXml = R"(
        <image size="600 600" sprite="kit/white" component="ProbeWindow">
          <button id="buttonClose" size="160"/>
        </image>)";
    // The home window: three tabs, the last one locked.
    static constexpr const char* HomeXml = R"(
        <image anchor="fill" sprite="kit/white" component="ProbeWindow" buttonTabs="tab0 tab1 tab2 tab3"
               goTabs="page0 page1 page2 page3" canClickTabs="true, true, true, false">
          <rect id="page0" component="BaseTab"/><rect id="page1" component="BaseTab"/>
          <rect id="page2" component="BaseTab"/><rect id="page3" component="BaseTab"/>
          <row anchor="bottomStretch" size="0 200" controlWidth="false">
            <button id="tab0" component="UIButtonTab" size="200"/><button id="tab1" component="UIButtonTab" size="200"/>
            <button id="tab2" component="UIButtonTab" size="200"/><button id="tab3" component="UIButtonTab" size="200"/>
          </row>
        </image>)";

    static constexpr Vec2 ScreenClose{100, 1920 - 100};
    static constexpr Vec2 PopupClose{540, 960};

    WindowFixture() {
        Content::Put("ui/test/Screen.xml", ScreenXml);
        Content::Put("ui/test/Popup.xml", PopupXml);
        Content::Put("ui/test/Home.xml", HomeXml);
        Content::Put("ui/test/Plain.xml", R"(<rect anchor="fill" component="ProbeWindow"/>)");
        UIServices& services = Shared<UIServices>();
        services.sounds.popupCommon = "audio/ui/popup";
        services.playSound = [this](const std::string& clip) { sounds.push_back(clip); };
        services.isTutorialRunning = [this] { return isTutorialRunning; };
        services.isOnboardBattle = [this] { return isOnboard; };
        services.showYesNo = [this](const std::string& text, Callback<> onYes) {
            questions.push_back(text);
            answerYes = std::move(onYes);
        };
        services.quit = [this] { ++quits; };
    }

    // Home group: Home, Shop (screens), then the popups Rule and GiftCode; Battle group: Input, Battle, Pause, Win,
    // Lose, Revive, Roguelike; Overlay: Reward, Debug (built only once the debug right holds), Noti, Load, with
    // BuyItem and Tutorial listed but not built.
    static UISetting Setting() {
        UISetting setting;
        setting.groups[GroupID::Home] = {WindowID::Home, WindowID::Shop, WindowID::Rule, WindowID::GiftCode};
        setting.groups[GroupID::Battle] = {WindowID::Input, WindowID::Battle, WindowID::Pause,    WindowID::Win,
                                           WindowID::Lose,  WindowID::Revive, WindowID::Roguelike};
        setting.groups[GroupID::Overlay] = {WindowID::Reward, WindowID::BuyItem, WindowID::Tutorial,
                                            WindowID::Debug,  WindowID::Noti,    WindowID::Load};
        for (const WindowID id : {WindowID::Shop, WindowID::Battle})
            setting.windows[id] = "ui/test/Screen";
        for (const WindowID id : {WindowID::Rule, WindowID::GiftCode, WindowID::Pause, WindowID::Win, WindowID::Lose,
                                  WindowID::Revive, WindowID::Roguelike, WindowID::Reward})
            setting.windows[id] = "ui/test/Popup";
        // These stand over everything, and let presses through.
        for (const WindowID id : {WindowID::Input, WindowID::Debug, WindowID::Noti, WindowID::Load})
            setting.windows[id] = "ui/test/Plain";
        setting.windows[WindowID::Home] = "ui/test/Home";
        return setting;
    }

    // Runs the start-up and enters the home screen.
    UIManager& StartHome(UISetting setting = Setting()) {
        Node& canvas = BuildCanvas("");
        manager = &canvas.AddComponent<UIManager>();
        Task<> setup = manager->Setup(std::move(setting));
        Step();
        EXPECT_TRUE(setup.isDone());
        Task<> home = manager->PrepareHome();
        Step();
        EXPECT_TRUE(home.isDone());
        manager->OnEnterHome();
        Step();
        return *manager;
    }

    // A battle from home, or a restart.
    void StartBattle() {
        const Group* current = manager->frame()->currentGroup();
        Task<> battle = current->id() == GroupID::Battle ? manager->ReloadBattle() : manager->PrepareBattle();
        Step();
        manager->CloseAllWindow();
        manager->OnStartBattle();
        Step();
    }

    ProbeWindow& Probe(WindowID id) { return *manager->GetWindow<ProbeWindow>(id); }
    std::vector<std::string> TakeCalls(WindowID id) { return std::exchange(Probe(id).calls, {}); }

    void BackKey() {
        Shared<Input>().Queue({.type = InputEvent::Type::KeyDown, .key = KeyCode::Escape});
        Step();
        Shared<Input>().Queue({.type = InputEvent::Type::KeyUp, .key = KeyCode::Escape});
        Step();
    }

    using Stack = std::vector<WindowID>;

    Ref<UIManager> manager;
    std::vector<std::string> sounds;
    std::vector<std::string> questions;
    Callback<> answerYes;
    int quits = 0;
    bool isTutorialRunning = false;
    bool isOnboard = false;
};

} // namespace ostrabay
