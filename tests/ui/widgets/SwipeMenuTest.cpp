/*
 * Checks the swipe menu and the scroll focus with real layouts and pointer input. The menu tests
 * share one canvas of four item views, feed it lists of different lengths or drag across it, and
 * read back the snap positions, the selected index and the reported changes. The focus test needs
 * only a plain scroll view and compares normalised positions.
 */
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/ScrollView.h"
#include "ui/swipe/ScrollViewFocus.h"
#include "ui/swipe/UISwipeMenu.h"

namespace ostrabay {
namespace {

struct SwipeMenuTest : CanvasFixture {
    // The four item views carry the same id, which the items attribute names, so the menu has four
    // views to spread its data over.
    UISwipeMenu& Menu() {
        Node& root = BuildCanvas(R"(
            <image id="menu" sprite="kit/white" size="1080 600" component="UISwipeMenu" scrollBar="bar" items="item">
              <image id="bar" component="Scrollbar" anchor="bottomStretch" size="0 20" handle="handle">
                <image id="handle"/>
              </image>
              <rect id="item" component="UISwipeMenuItem" size="200"><rect/></rect>
              <rect id="item" component="UISwipeMenuItem" size="200"><rect/></rect>
              <rect id="item" component="UISwipeMenuItem" size="200"><rect/></rect>
              <rect id="item" component="UISwipeMenuItem" size="200"><rect/></rect>
            </image>)");
        return Find<UISwipeMenu>(root, "menu");
    }
};

TEST_F(SwipeMenuTest, ItemsSnapEvenlyAndAShortListLeavesNoViewOffForALongerOne) {
    UISwipeMenu& menu = Menu();
    menu.SetData(4);
    // Item i of n stands at i / (n - 1), so four items are a third apart; a single item would
    // divide by zero and has its own case.
    EXPECT_EQ(menu.positions(), (std::vector<float>{0, 1 / 3.f, 2 / 3.f, 1}));
    menu.SetData(1);
    EXPECT_EQ(menu.positions(), std::vector<float>{0}) << "one item stands at 0";
    menu.SetData(3);
    int shown = 0;
    // The scroll bar is a child of the menu too, so only active children with the item component
    // count. Going from 1 to 3 has to switch two views back on and keep the fourth off.
    for (Node* item : menu.node().ChildrenCopy())
        shown += item->GetComponent<UISwipeMenuItem>() && item->activeSelf();
    EXPECT_EQ(shown, 3);
}

TEST_F(SwipeMenuTest, AFlickStepsOnceAndReportsItAndTheLastItemHolds) {
    UISwipeMenu& menu = Menu();
    std::vector<int> heard;
    menu.OnChangeIndexSelect = [&](int index) { heard.push_back(index); };
    // Placing the menu from code must not reach the listener; only the flick to the left below
    // may, with index 3.
    menu.SetPosition(2, 4);
    EXPECT_TRUE(heard.empty());
    Down({700, 960});
    MoveTo({600, 960});
    Up({600, 960});
    EXPECT_EQ(menu.indexSelect(), 3);
    RunFor(0.3);
    Down({700, 960});
    MoveTo({600, 960});
    Up({600, 960});
    EXPECT_EQ(menu.indexSelect(), 3) << "no item beyond the last";
    EXPECT_EQ(heard, std::vector<int>{3});
}

TEST_F(SwipeMenuTest, FocusingKeepsAnAxisWhoseContentFits) {
    Node& root = BuildCanvas(R"(
        <image id="view" component="ScrollView RectMask" size="1000 1000" content="content" horizontal="true">
          <rect id="content" anchor="topLeft" pivot="0 1" size="3000 500"/>
        </image>)");
    auto& view = Find<ScrollView>(root, "view");
    Step();
    // The content is 2000 wider than the view, so centring 1500 gives (1500 - 500) / 2000 = 0.5.
    // Its height of 500 fits in 1000, which leaves nothing to scroll, and y is handed back
    // unchanged.
    const Vec2 focused = ScrollViewFocus::CalculateFocusedScrollPosition(view, Vec2{1500, 250});
    EXPECT_NEAR(focused.x, 0.5f, 1e-4);
    EXPECT_EQ(focused.y, view.normalizedPosition().y);
}

} // namespace
} // namespace ostrabay
