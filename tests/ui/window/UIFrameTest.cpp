/*
 * Tests how windows are built, opened, hidden and rebuilt by the UI manager and its frame, and
 * whether the game's own window setting is sound. The UIFrameTest cases mostly start the manager
 * on the Home group, send requests and read back the window stack, the logged errors and what the
 * probe windows recorded. The UISettingTest cases start no manager: they load a setting and check
 * its groups, their order and its templates. Order within a group matters throughout, since later
 * windows stand above earlier ones.
 */
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/scene/Template.h"

#include "ui/WindowFixture.h"
#include "ui/window/Pane.h"
#include <set>

namespace ostrabay {
namespace {

using UIFrameTest = WindowFixture;

TEST_F(UIFrameTest, ATemplateWithoutAWindowCostsOnlyThatWindow) {
    Content::Put("ui/test/Bare.xml", "<rect/>");
    UISetting setting = Setting();
    // The setting has to be changed before StartHome, which builds the windows from it.
    setting.windows[WindowID::Rule] = "ui/test/Bare";
    UIManager& ui = StartHome(setting);
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Windows setup fail. ui/test/Bare dont have Window component!"));
    EXPECT_EQ(ui.frame()->currentGroup()->state(), Group::State::Active);
    ui.RequestOpenWindow(WindowID::Rule);
    EXPECT_EQ(ui.stack(), Stack{WindowID::Home});
    EXPECT_TRUE(log.TakeErrors().empty()) << "a listed window that is not built is a warning";
}

TEST_F(UIFrameTest, RequestsInTheWrongStateAreRefusedWithTheirMessages) {
    UIManager& ui = StartHome();
    UIFrame& frame = *ui.frame();
    // Drops the calls that Home recorded while starting, so that the empty list expected below
    // speaks only of the refused ShowWindow.
    TakeCalls(WindowID::Home);
    frame.ShowWindow(WindowID::Home, std::string("again"), {});
    frame.HideWindow(WindowID::Rule);
    // Home is already the active group, Overlay is not one to activate by request, and Battle is
    // not current, so all three calls are refused. The errors are compared in the order of the
    // calls.
    Task<> again = frame.ActivateGroup(GroupID::Home);
    Task<> overlay = frame.ActivateGroup(GroupID::Overlay);
    Task<> other = frame.ReActiveGroup(GroupID::Battle);
    EXPECT_THAT(log.TakeErrors(),
                testing::ElementsAre("Show window Home fail because it already open!",
                                     "Hide window Rule fail because it already hide!", "Activate group Home fail!",
                                     "Activate group Overlay fail!", "ReActiveGroup group Battle fail!"));
    EXPECT_TRUE(TakeCalls(WindowID::Home).empty());
    EXPECT_TRUE(Probe(WindowID::Home).IsOpen());
}

TEST_F(UIFrameTest, RebuildingAGroupDestroysItsWindowsWithoutClosingThem) {
    UIManager& ui = StartHome();
    int closed = 0;
    ui.RequestOpenWindow(WindowID::Rule, {}, Callback<>::Unowned([&] { ++closed; }));
    // The Ref turns false once its window is destroyed, which tells the old window from the new
    // one built under the same id.
    const Ref<Window> before = ui.GetWindow(WindowID::Rule);
    Task<> rebuild = ui.frame()->ReActiveGroup(GroupID::Home);
    Step();
    EXPECT_TRUE(rebuild.isDone());
    EXPECT_FALSE(before);
    EXPECT_EQ(closed, 0);
    // An assertion, because the next line dereferences the pointer. The rebuilt window exists but
    // is closed, although the old one was open.
    ASSERT_NE(ui.GetWindow(WindowID::Rule), nullptr);
    EXPECT_FALSE(ui.GetWindow(WindowID::Rule)->IsOpen());
}

TEST_F(UIFrameTest, TheContentGroupServesAWindowThatTheOverlayListsToo) {
    UISetting setting = Setting();
    // Rule now belongs to both Home and the overlay; the lookup has to prefer the group that is
    // current.
    setting.groups[GroupID::Overlay].push_back(WindowID::Rule);
    UIManager& ui = StartHome(setting);
    ui.RequestOpenWindow(WindowID::Rule);
    EXPECT_EQ(ui.GetWindow(WindowID::Rule)->owner(), ui.frame()->currentGroup());
}

TEST_F(UIFrameTest, EveryWindowButTheToastAndDebugWindowsMakesThePopupSound) {
    UIManager& ui = StartHome();
    EXPECT_EQ(sounds, std::vector<std::string>{"audio/ui/popup"}) << "Home, not Debug or Noti";
    ui.RequestOpenWindow(WindowID::Rule);
    ui.RequestHideWindow(WindowID::Rule);
    ui.RequestOpenWindow(WindowID::Rule);
    // One sound for Home at the start and one for each of the two openings make 3; the hide
    // between them adds none.
    EXPECT_EQ(sounds.size(), 3u);
}

TEST_F(UIFrameTest, ADelayedRefreshRunsOnceForTheLastCallUnlessTheWindowHides) {
    UIManager& ui = StartHome();
    ui.RequestOpenWindow(WindowID::Rule);
    ProbeWindow& rule = Probe(WindowID::Rule);
    // A delay has to be above 0 and no longer than a day: 86401 is one second past 24 hours.
    // Refused delays come back as finished tasks and, as the count of 1 below shows, refresh
    // nothing.
    for (const float outOfRange : {0.f, -1.f, 86401.f})
        EXPECT_TRUE(rule.DelayRefresh(outOfRange).isDone()) << outOfRange;
    Task<> first = rule.DelayRefresh(0.5f);
    // The second call replaces the first. If both stayed alive, one would fire at 0.5 and the
    // other at 1 second, and the count would be 2.
    Task<> second = rule.DelayRefresh(1);
    RunFor(1.1);
    EXPECT_EQ(rule.delayedRefreshes, 1);

    Task<> hidden = rule.DelayRefresh(1);
    // Hiding drops the pending refresh, so the count stays at 1 after its second has passed.
    ui.RequestHideWindow(WindowID::Rule);
    RunFor(1.1);
    EXPECT_EQ(rule.delayedRefreshes, 1);
}

// A window with two panes.
struct PanedWindow : Window {
    FIELDS(PanedWindow)
};
// The template in the next test names this type as text, so the type has to be registered before
// that markup is built.
REGISTER_COMPONENT(PanedWindow);

TEST_F(UIFrameTest, AWindowShowsOnePaneAtATime) {
    Content::Put("ui/test/Paned.xml", R"(
        <rect component="PanedWindow"><rect id="panes" component="Pane"/><rect id="panes" component="Pane"/></rect>)");
    UISetting setting = Setting();
    setting.windows[WindowID::Rule] = "ui/test/Paned";
    UIManager& ui = StartHome(setting);
    ui.RequestOpenWindow(WindowID::Rule);
    Window& window = *ui.GetWindow(WindowID::Rule);
    const auto panes = window.node().GetComponentsInChildren<Pane>(true);
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_FALSE(panes[0]->IsOpen());
    window.ShowPane(1);
    EXPECT_TRUE(panes[1]->IsOpen());
    EXPECT_TRUE(panes[1]->node().activeSelf());
    window.ShowPane(0);
    EXPECT_TRUE(panes[0]->IsOpen());
    EXPECT_FALSE(panes[1]->IsOpen());
    // An index of -1 selects no pane and closes the one that is open.
    window.ShowPane(-1);
    EXPECT_FALSE(panes[0]->IsOpen());
}

using UISettingTest = EngineTest;

TEST_F(UISettingTest, TheGameSettingGroupsEveryWindowOnceAndKeepsTheSharedOnesInTheOverlay) {
    const UISetting setting = UISetting::Load();
    setting.CheckDuplicates();
    // The set folds repeats together, so equal sizes prove that every window id is listed
    // somewhere; repeats within a group are left to CheckDuplicates.
    std::set<WindowID> listed;
    for (const auto& [group, ids] : setting.groups)
        listed.insert(ids.begin(), ids.end());
    EXPECT_EQ(listed.size(), EnumTableOf<WindowID>().entries().size());
    // The debug window stands above the tutorial's overlays, so that its cheats stay in reach while a lesson holds
    // the screen, and below the toasts and the loading cover.
    EXPECT_EQ(setting.groups.at(GroupID::Overlay),
              (std::vector<WindowID>{WindowID::Reward, WindowID::BuyItem, WindowID::Tutorial, WindowID::Debug,
                                     WindowID::Noti, WindowID::Load}));
    for (const GroupID group : {GroupID::Home, GroupID::Battle})
        for (const WindowID shared : {WindowID::BuyEnergyWindow, WindowID::NoticeYes})
            EXPECT_TRUE(std::ranges::count(setting.groups.at(group), shared)) << EnumName(group);
    const auto& battle = setting.groups.at(GroupID::Battle);
    // Input has to come earlier in the list and so lie below Battle. If Input were absent, find
    // would return the end and the comparison would fail.
    EXPECT_LT(std::ranges::find(battle, WindowID::Input), std::ranges::find(battle, WindowID::Battle));
    for (const auto& [id, key] : setting.windows)
        EXPECT_TRUE(TemplateExists(key)) << key;
}

// A reward slot of any home window opens the choice box, and the festivals and the expedition open the rules: both
// stand above every home window but the one-button notice, so that they never open behind the window that asked.
TEST_F(UISettingTest, TheChoiceBoxAndTheRulesOpenAboveEveryHomeWindow) {
    const UISetting setting = UISetting::Load();
    const std::vector<WindowID>& home = setting.groups.at(GroupID::Home);
    const std::set<WindowID> popups{WindowID::ItemSelect, WindowID::Rule};
    // Everything from the lower of the two popups up to the end of the list is collected. A home
    // window listed after either of them would turn up in the set and break the match, while the
    // order among the three is left open.
    const auto first = std::ranges::find_if(home, [&](WindowID id) { return popups.contains(id); });
    std::set<WindowID> above(first, home.end());
    EXPECT_EQ(above, (std::set<WindowID>{WindowID::ItemSelect, WindowID::Rule, WindowID::NoticeYes}));
}

TEST_F(UISettingTest, AWindowWhoseTemplateIsMissingIsAnErrorAtItsLine) {
    // The entry for Shop sits on the fourth line of this text, after the opening brace, the groups
    // and the windows key, and the expected message points there.
    Content::Put("ui/test/Setting.json", "{\n  \"groups\": {\"Home\": [\"Shop\"]},\n  \"windows\": {\n"
                                         "    \"Shop\": \"ui/windows/Shopp\"\n  }\n}");
    EXPECT_THAT([] { UISetting::Load("ui/test/Setting.json"); },
                testing::ThrowsMessage<ContentError>(
                    testing::StrEq("ui/test/Setting.json:4: the window Shop has no template ui/windows/Shopp")));
}

TEST_F(UIFrameTest, TheDuplicateCheckReportsEachRepeatedEntry) {
    UISetting setting;
    setting.groups[GroupID::Home] = {WindowID::Shop, WindowID::Rule, WindowID::Shop};
    setting.groups[GroupID::Battle] = {WindowID::Rule};
    setting.CheckDuplicates();
    // Both entries of Shop in Home are reported, one message each. Rule stands once in each of two
    // groups, which is allowed and gives no message.
    EXPECT_THAT(log.TakeErrors(), testing::ElementsAre("Shop duplicated!", "Shop duplicated!"));
}

} // namespace
} // namespace ostrabay
