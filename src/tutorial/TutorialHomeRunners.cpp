/*
 * Scripts the guided lessons on the home screen: the shop, the commander upgrade, gear and the
 * formation. Each IERun waits for home, then goes from control to control by node id, with short
 * screen blocks between steps. Nodes are looked up close to their use, because earlier steps open
 * the pages and windows that hold them. Three of the scripts record completion before their
 * closing steps, which only lead the player back to a battle, so a break there leaves the lesson
 * complete.
 */
#include "tutorial/TutorialHomeRunners.h"

#include "commanders/views/SlotCommanders.h"
#include "data/items/BaseItem.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/TutorialWindow.h"
#include "ui/items/UIBaseItem.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/BaseTab.h"
#include "ui/widgets/WindowTab.h"

#include <memory>

namespace ostrabay {
namespace {

constexpr float Beat = 0.5f;
// Real seconds between two asks for the time while the clock waits for one.
constexpr double SyncAskSeconds = 5;

// The button that a node carries, or the first under it.
Button* ClickOf(Node* node) {
    if (!node)
        return nullptr;
    if (Button* button = node->GetComponent<Button>())
        return button;
    return node->GetComponentInChildren<Button>();
}

// The first active node under `root`, in the order of the tree, that carries a T.
template <class T>
T* FirstShown(Node* root) {
    if (!root)
        return nullptr;
    // Hidden components are passed over, so the gear step does not point at an item the player
    // cannot see.
    for (T* found : root->GetComponentsInChildren<T>())
        if (found->node().activeInHierarchy())
            return found;
    return nullptr;
}

bool IsShown(const Node* node) {
    return node && node->activeInHierarchy();
}

bool IsWindowOpen(WindowID windowID) {
    const UIManager* ui = Shortcut::UI();
    const Window* window = ui ? ui->GetWindow(windowID) : nullptr;
    return window && window->IsOpen();
}

// Reads the node's state instead of IsOpen, so WaitInactive lasts until the window has really left
// the screen. A missing window counts as inactive, and the wait then passes at once.
bool IsWindowActive(WindowID windowID) {
    const UIManager* ui = Shortcut::UI();
    const Window* window = ui ? ui->GetWindow(windowID) : nullptr;
    return window && window->node().activeInHierarchy();
}

} // namespace

Node* TutorialHomeRunner::FindInWindow(WindowID windowID, std::string_view id) {
    const UIManager* ui = Shortcut::UI();
    const Window* window = ui ? ui->GetWindow(windowID) : nullptr;
    return window ? window->node().FindDescendant(id) : nullptr;
}

WindowTab* TutorialHomeRunner::HomeWindow() {
    UIManager* ui = Shortcut::UI();
    return ui ? ui->GetWindow<WindowTab>(WindowID::Home) : nullptr;
}

Node* TutorialHomeRunner::HomeTabButton(int index) {
    // Tab buttons and pages share their numbering: index 2 gives "tab2" here and "page2" in
    // HomePage.
    return FindInWindow(WindowID::Home, "tab" + std::to_string(index));
}

Node* TutorialHomeRunner::HomePage(int index) {
    return FindInWindow(WindowID::Home, "page" + std::to_string(index));
}

Routine TutorialHomeRunner::IEWaitHome() {
    co_await WaitUntil([] {
        const GameManager* game = GameManager::Ins();
        return game && game->IsInHome();
    });
}

Routine TutorialHomeRunner::IEFocus(Ref<Node> target, std::string messageKey) {
    // The target and its button are passed separately, since the button may sit on a child of the
    // node pointed at. A null target gives an empty button too.
    co_await IEShowFocusOnUI(target, Ref<Button>(ClickOf(target.get())), TutorialCharID::Mimir, std::move(messageKey));
}

Routine TutorialHomeRunner::IEFocusHomeTab(int index, std::string messageKey) {
    co_await IEFocus(Ref<Node>(HomeTabButton(index)), std::move(messageKey));
}

Task<> TutorialHomeRunner::WaitInactive(WindowID windowID) {
    co_await WaitUntil([windowID] { return !IsWindowActive(windowID); });
}

Routine TutorialHomeRunner::IESoftFocus(Ref<Node> target, std::shared_ptr<bool> clicked) {
    // Without a target this returns at once and *clicked keeps its earlier value.
    if (!target)
        co_return;
    const Completion<> done;
    ShowFocusSoftOnUI(*target, ClickOf(target.get()), [done, clicked](bool isClicked) {
        *clicked = isClicked;
        // Comes after the result is written, so the caller finds *clicked set when it resumes.
        done.Complete();
    });
    co_await done.task();
}

// Ends only once the player starts a campaign battle through the pointed buttons.
Routine TutorialHomeRunner::IESoftTut() {
    co_await WaitUntil([] { return IsWindowOpen(WindowID::Home); });
    const auto clicked = std::make_shared<bool>(false);
    co_await IESoftFocus(Ref<Node>(HomeTabButton(MainMenu)), clicked);
    // Each pass points at the battle button and, once that is clicked, at the start button.
    // Clicking both ends the loop; turning down the start button begins a new pass.
    for (;;) {
        co_await WaitUntil([] {
            const Node* battle = FindInWindow(WindowID::Home, "buttonBattle");
            // A missing button also ends the wait, so the script can finish below instead of
            // waiting for good.
            return !battle || IsShown(battle);
        });
        Node* battle = FindInWindow(WindowID::Home, "buttonBattle");
        if (!battle)
            co_return;
        co_await IESoftFocus(Ref<Node>(battle), clicked);
        if (*clicked) {
            OpenWindow();
            co_await WaitUntil([] { return IsShown(FindInWindow(WindowID::CampaignWindow, "buttonStart")); });
            co_await IESoftFocus(Ref<Node>(FindInWindow(WindowID::CampaignWindow, "buttonStart")), clicked);
            if (*clicked)
                co_return;
        } else {
            // Without this wait the next pass would find the button still shown and point at it
            // again at once. The pointer comes back only after the player has left that view and
            // returned.
            co_await WaitUntil([] { return !IsShown(FindInWindow(WindowID::Home, "buttonBattle")); });
        }
    }
}

// The free summon's button shows only while the draw is there to take: a clock that is not yet synchronised is
// asked to be, again every few seconds while no answer comes, and waited for without blocking anything; a draw
// already taken (before a restart) is not taken again.
static Task<Ref<Node>> FreeSummonButton() {
    // No time manager counts as synchronised, which is also why the loop below can call SyncTime
    // without a null check.
    const auto isSynced = [] {
        const TimeManager* time = Shortcut::Time();
        return !time || time->IsSyncedTimeWithServer();
    };
    while (!isSynced()) {
        Shortcut::Time()->SyncTime();
        // With no answer, requests go out at 0, 5 and 10 seconds; an answer at 7 ends the wait
        // then, not at 10.
        const double askAgain = Time::preciseUnscaledTime() + SyncAskSeconds;
        co_await WaitUntil([isSynced, askAgain] { return isSynced() || Time::preciseUnscaledTime() >= askAgain; });
    }
    // Gives the panel a frame to show or hide its button for the new time before that state is
    // read.
    co_await NextFrame();
    Node* panel = TutorialHomeRunner::FindInWindow(WindowID::Home, "gachaCommanderCommon");
    Node* button = panel ? panel->FindDescendant("buttonFree") : nullptr;
    // A hidden button comes back as an empty Ref, on which the callers skip their draw steps.
    co_return Ref<Node>(IsShown(button) ? button : nullptr);
}

// The summon page, once it is part of the home window.
static bool HasSummonPage() {
    const Node* page = TutorialHomeRunner::HomePage(TutorialHomeRunner::Summon);
    // The panel is checked as well as the page. Without them the shop and gear scripts leave out
    // their summon steps but still go on.
    return page && page->FindDescendant("gachaCommanderCommon");
}

Routine TutorialShop::IERun() {
    co_await IEWaitHome();
    OpenWindow();
    co_await IEBlockScreenFor(Beat);
    if (HasSummonPage()) {
        co_await IEFocusHomeTab(Summon);
        co_await IEBlockScreenFor(Beat);
        const Ref<Node> free = co_await FreeSummonButton();
        if (free) {
            co_await IEFocus(free);
            co_await IEBlockScreenFor(Beat);
            // The small box speaks while the script goes on to the waits below; without an overlay
            // the line is left out.
            if (TutorialWindow* overlay = window())
                overlay->ShowAssistantMini(nullptr, TutorialCharID::BowA, "tutorial/tut-shop-0");
            co_await WaitInactive(WindowID::UnlockCommander);
            // Gives a window that follows the unlock screen time to appear, since the next waits
            // pass at once while theirs is not up.
            co_await IEBlockScreenFor(Beat);
            co_await WaitInactive(WindowID::Reward);
            co_await WaitInactive(WindowID::OpenChest);
        }
    }
    // Saved as soon as the summon part is over, or skipped because there was nothing to draw. The
    // steps that follow must still end before the chain goes on to the next runner.
    OnProgressCompleted();
    co_await IEBlockScreenFor(Beat);
    co_await IEFocusHomeTab(MainMenu);
    co_await IEBlockScreenFor(Beat);
    co_await IEFocus(Ref<Node>(FindInWindow(WindowID::Home, "buttonBattle")));
    co_await IEBlockScreenFor(Beat);
    OpenWindow();
    co_await IEFocus(Ref<Node>(FindInWindow(WindowID::CampaignWindow, "buttonStart")));
}

Routine TutorialUpgradeCommander::IERun() {
    co_await IEWaitHome();
    OpenWindow();
    co_await IEBlockScreenFor(Beat);
    co_await IEFocusHomeTab(Commanders);
    co_await IEBlockScreenFor(Beat);
    Node* page = HomePage(Commanders);
    co_await IEFocus(Ref<Node>(page ? page->FindDescendant("lineup0") : nullptr), "tutorial/tut-upgrade-hero-0");
    co_await IEBlockScreenFor(Beat);
    OpenWindow();
    co_await IEFocus(Ref<Node>(FindInWindow(WindowID::CommanderDetail, "buttonLevelUp")));
    // Comes before IESoftTut, which can last as long as the player puts off a battle; saving after
    // it would lose the lesson on a restart in between.
    OnProgressCompleted();
    co_await IESoftTut();
}

Routine TutorialEquipGear::IERun() {
    co_await IEWaitHome();
    OpenWindow();
    co_await NextFrame();
    // Unlock windows may follow one another: after each closes, the next gets a frame to open
    // before the check is repeated. Two in a row take two passes, and none takes no pass.
    while (IsWindowOpen(WindowID::UnlockedFeature)) {
        co_await WaitUntil([] { return !IsWindowOpen(WindowID::UnlockedFeature); });
        co_await NextFrame();
    }
    co_await IEBlockScreenFor(Beat);
    if (HasSummonPage()) {
        co_await IEFocusHomeTab(Summon);
        co_await IEBlockScreenFor(Beat);
        co_await IEFocus(Ref<Node>(FindInWindow(WindowID::Home, "buttonGearGacha")));
        co_await IEBlockScreenFor(Beat);
        if (const Ref<Node> free = co_await FreeSummonButton()) {
            co_await IEFocus(free, "tutorial/tut-equip-gear-0");
            co_await IEBlockScreenFor(Beat);
            co_await WaitInactive(WindowID::Reward);
            co_await WaitInactive(WindowID::OpenChest);
            co_await IEBlockScreenFor(Beat);
        }
    }
    // Reached with or without the draw, since the gear may already be in the bag from one taken
    // before a restart.
    co_await IEFocusHomeTab(Commanders, "tutorial/tut-equip-gear-1");
    co_await IEBlockScreenFor(Beat);
    Node* page = HomePage(Commanders);
    co_await IEFocus(Ref<Node>(page ? page->FindDescendant("lineup0") : nullptr));
    co_await IEBlockScreenFor(1);
    OpenWindow();
    // Ids are looked up within one window, so this "tab2" is the detail window's and not the home
    // tab of the same name.
    co_await IEFocus(Ref<Node>(FindInWindow(WindowID::CommanderDetail, "tab2")));
    co_await IEBlockScreenFor(Beat);
    const UIBaseItem* first = FirstShown<UIBaseItem>(FindInWindow(WindowID::CommanderDetail, "gearBag"));
    co_await IEFocus(Ref<Node>(first ? &first->node() : nullptr));
    co_await IEBlockScreenFor(Beat);
    co_await IEFocus(Ref<Node>(FindInWindow(WindowID::GearDetail, "buttonEquip")));
    OnProgressCompleted();
    co_await IESoftTut();
}

Routine TutorialChangeFormation::IERun() {
    co_await IEWaitHome();
    OpenWindow();
    co_await WaitInactive(WindowID::Reward);
    co_await IEBlockScreenFor(Beat);
    co_await IEShowAssistant(TutorialCharID::Mimir, {"tutorial/tut-formation-0"});
    co_await IEBlockScreenFor(Beat);
    Node* page = HomePage(Commanders);
    // The tab step is left out when the page is already showing. Otherwise the page is looked up
    // again after it, as it may not have existed before.
    if (!IsShown(page)) {
        co_await IEFocusHomeTab(Commanders);
        co_await IEBlockScreenFor(Beat);
        page = HomePage(Commanders);
    }
    co_await IEFocus(Ref<Node>(page ? page->FindDescendant("buttonTeam") : nullptr));
    co_await IEBlockScreenFor(Beat);

    Node* pick = FindInWindow(WindowID::PickCommander, "listSlotCommander");
    UISlotCommanderLong* chosen = nullptr;
    // There is no break, so the last filled slot wins: with teams in the first three of five
    // slots, it is the third.
    if (pick)
        for (UISlotCommanderLong* slot : pick->GetComponentsInChildren<UISlotCommanderLong>())
            if (slot->progressTeam())
                chosen = slot;
    // Kept as a number so that the search after the focus step does not depend on the slot still
    // holding the same team; 0 stands for no filled slot.
    const int chosenCommander = chosen ? static_cast<int>(chosen->progressTeam()->commanderID()) : 0;
    co_await IEFocus(Ref<Node>(chosen ? &chosen->node() : nullptr));
    co_await IEBlockScreenFor(Beat);

    Node* inventory = FindInWindow(WindowID::PickCommander, "inventory");
    UIBaseItem* target = nullptr;
    UIBaseItem* firstItem = nullptr;
    if (inventory)
        for (UIBaseItem* item : inventory->GetComponentsInChildren<UIBaseItem>()) {
            if (!item->data())
                continue;
            firstItem = firstItem ? firstItem : item;
            // Looks for a commander other than the one in the slot, so that the pick changes
            // something. With 3 in the slot and 3, 5, 7 in the inventory, firstItem is 3 and
            // target is 5.
            if (item->data()->Id != chosenCommander) {
                target = item;
                break;
            }
        }
    // When the inventory holds only the commander already in the slot, that item is used, so the
    // step still has something to point at.
    target = target ? target : firstItem;
    co_await IEFocus(Ref<Node>(target ? &target->node() : nullptr));
    co_await IEBlockScreenFor(Beat);
    const UIManager* ui = Shortcut::UI();
    const Window* pickWindow = ui ? ui->GetWindow(WindowID::PickCommander) : nullptr;
    co_await IEFocus(Ref<Node>(pickWindow && pickWindow->closeButton() ? &pickWindow->closeButton()->node() : nullptr));
    // Comes after the closing step, so a break at an earlier point replays the whole lesson.
    OnProgressCompleted();
}

REGISTER_COMPONENT(TutorialShop);
REGISTER_COMPONENT(TutorialUpgradeCommander);
REGISTER_COMPONENT(TutorialEquipGear);
REGISTER_COMPONENT(TutorialChangeFormation);

} // namespace ostrabay
