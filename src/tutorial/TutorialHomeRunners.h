// The runners that guide the player through the home screen: a free commander summon and on to the second battle,
// a commander's level-up and on to the third, a free gear summon equipped, and a commander swapped in the formation.
// Each is a strict sequence of focus steps, where the tap performs the lifted control's own action, between short
// screen blocks; two end with a soft pointer on the way to the next battle that blocks nothing.
#pragma once

#include "data/ids/WindowID.h"
#include "tutorial/TutorialRunner.h"

#include <memory>
#include <string_view>

namespace ostrabay {

class WindowTab;

class TutorialHomeRunner : public TutorialRunner {
public:
    // The home window's tab buttons and pages, in this order.
    enum HomeTab { Summon = 0, Commanders = 1, MainMenu = 2, SkillTree = 3, Modes = 4 };

    // The node of that id inside an open or cached window, or null.
    static Node* FindInWindow(WindowID windowID, std::string_view id);
    static WindowTab* HomeWindow();
    static Node* HomeTabButton(int index);
    static Node* HomePage(int index);

protected:
    Routine IEWaitHome();
    // Focuses a node, with the button that it carries (or one under it) as the click.
    Routine IEFocus(Ref<Node> target, std::string messageKey = {});
    Routine IEFocusHomeTab(int index, std::string messageKey = {});
    // Waits while the window's node is active; one that never opened counts as closed.
    static Task<> WaitInactive(WindowID windowID);
    // Points at the way to the next battle until the player starts one through the pointed buttons.
    Routine IESoftTut();
    Routine IESoftFocus(Ref<Node> target, std::shared_ptr<bool> clicked);
};

class TutorialShop : public TutorialHomeRunner {
public:
    static constexpr char RUNNER_ID[] = "shop";
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    Routine IERun() override;
};

class TutorialUpgradeCommander : public TutorialHomeRunner {
public:
    static constexpr char RUNNER_ID[] = "upgrade_commander";
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    Routine IERun() override;
};

class TutorialEquipGear : public TutorialHomeRunner {
public:
    static constexpr char RUNNER_ID[] = "equip_gear";
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    Routine IERun() override;
};

class TutorialChangeFormation : public TutorialHomeRunner {
public:
    static constexpr char RUNNER_ID[] = "change_formation";
    const char* RunnerID() const override { return RUNNER_ID; }

protected:
    Routine IERun() override;
};

} // namespace ostrabay
