/*
 * Holds the scripts of the short feature and battle introductions. The home-screen runners share
 * one IERun and differ only in what TabIndex, TargetId and Scrolls return: it opens the tab,
 * brings the entry into view and focuses it. The elite and boss runners let two speakers take
 * turns, with a short screen block between lines. Each script calls OnProgressCompleted last, so
 * one broken off earlier stays incomplete.
 */
#include "tutorial/TutorialFeatureRunners.h"

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "foundation/ui/UIUtil.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

constexpr float Beat = 0.5f;
constexpr float IntroductionDelay = 1.5f;

// A missing manager or window counts as closed, so the wait in IERun does not hang on a window
// that was never there.
bool IsWindowOpen(WindowID windowID) {
    const UIManager* ui = Shortcut::UI();
    const Window* window = ui ? ui->GetWindow(windowID) : nullptr;
    return window && window->IsOpen();
}

// The scroll view around the entry moves its content so that the entry is in view.
void ScrollIntoView(Node& entry) {
    // Starts at the parent and stops at the nearest scroll view; an entry with none above it stays
    // where it is.
    for (Node* up = entry.parent(); up; up = up->parent()) {
        if (const ScrollView* scroll = up->GetComponent<ScrollView>()) {
            UIUtil::SetScrollViewVerticalFocus(scroll->viewport(), scroll->viewport(), scroll->content(), entry);
            return;
        }
    }
}

} // namespace

Node* TutorialFeatureRunner::Entry(int tabIndex, std::string_view id) {
    Node* page = HomePage(tabIndex);
    return page ? page->FindDescendant(id) : nullptr;
}

Routine TutorialFeatureRunner::IERun() {
    co_await IEWaitHome();
    OpenWindow();
    co_await WaitUntil([] { return !IsWindowOpen(WindowID::Reward) && !IsWindowOpen(WindowID::UnlockedFeature); });
    co_await IEBlockScreenFor(Beat);
    co_await IEFocusHomeTab(TabIndex());
    co_await IEBlockScreenFor(Beat);
    // Looked up after the tab step, since the page may not hold the entry before. A missing entry
    // skips the scrolling and reaches IEFocus as an empty Ref.
    Node* entry = Entry(TabIndex(), TargetId());
    if (entry && Scrolls())
        ScrollIntoView(*entry);
    co_await IEFocus(Ref<Node>(entry));
    OnProgressCompleted();
}

Routine TutorialFirstElite::IERun() {
    OpenWindow();
    co_await IEBlockScreenFor(IntroductionDelay);
    co_await IEShowAssistant(TutorialCharID::E1_BruteA, {"tutorial/tut-first-elite-0"});
    co_await IEBlockScreenFor(Beat);
    co_await IEShowAssistant(TutorialCharID::SpearA, {"tutorial/tut-first-elite-1"});
    co_await IEBlockScreenFor(Beat);
    co_await IEShowAssistant(TutorialCharID::E1_BruteA, {"tutorial/tut-first-elite-2"});
    OnProgressCompleted();
}

Routine TutorialFirstBoss::IERun() {
    OpenWindow();
    co_await IEBlockScreenFor(IntroductionDelay);
    co_await IEShowAssistant(TutorialCharID::ShieldD, {"tutorial/tut-first-boss-0"});
    co_await IEBlockScreenFor(Beat);
    co_await IEShowAssistant(TutorialCharID::B1_DualWielderA, {"tutorial/tut-first-boss-1"});
    OnProgressCompleted();
}

REGISTER_COMPONENT(TutorialDungeon);
REGISTER_COMPONENT(TutorialTower);
REGISTER_COMPONENT(TutorialRoguelike);
REGISTER_COMPONENT(TutorialSkillTree);
REGISTER_COMPONENT(TutorialFirstElite);
REGISTER_COMPONENT(TutorialFirstBoss);

} // namespace ostrabay
