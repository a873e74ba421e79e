/*
 * Checks the helpers for rectangle overlap, visibility on a canvas, sizes, scrolling, layout
 * refresh and copies of a sample node. Each test finds rects by id in a canvas described in text,
 * and the expected numbers follow from the positions and sizes given there. Changes made by one
 * call carry over to the later checks of the same test, so their order matters.
 */
#include "foundation/ui/RectHelpers.h"
#include "foundation/ui/UIUtil.h"

#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ostrabay {
namespace {

using namespace PelsoExtensions;
using testing::ElementsAre;
using testing::HasSubstr;

// The canvas's units are the world's here; the screen shows half a pixel for each.
class RectHelpersTest : public CanvasFixture {
protected:
    Node& root = BuildCanvas(R"(
        <rect id="parent" anchor="bottomLeft" pivot="0 0" position="100 100" size="400 400"/>
        <rect id="half" anchor="bottomLeft" pivot="0 0" position="300 200" size="400 100"/>
        <rect id="touch" anchor="bottomLeft" pivot="0 0" position="500 100" size="100 100"/>
        <rect id="edge" anchor="bottomLeft" pivot="0 0" position="400 100" size="100 100"/>
        <rect id="right" anchor="bottomLeft" position="972 500" size="10 10"/>
        <rect id="offscreen" anchor="bottomLeft" pivot="0 0" position="1030 500" size="100 100"/>)");
    RectTransform& parent = Find(root, "parent");
};

TEST_F(RectHelpersTest, OverlapAndInsideTests) {
    // The rect spans x 300 to 700 and the parent 100 to 500, so 200 of its 400 units overlap. The
    // percentage refers to the first rect; measured against the parent it would be 12.5.
    EXPECT_FLOAT_EQ(GetOverlapPercent(Find(root, "half"), parent), 50);
    EXPECT_FLOAT_EQ(GetOverlapPercent(Find(root, "touch"), parent), 0);
    // The right side lies exactly on the parent's at 500, which counts as outside. One unit
    // further left it is inside, although its bottom still lies on the parent's lower border.
    EXPECT_FALSE(IsRectTransformInside(Find(root, "edge"), parent));
    Find(root, "edge").SetAnchoredPosition({399, 100});
    EXPECT_TRUE(IsRectTransformInside(Find(root, "edge"), parent));

    const Rect apart = RectIntersection({0, 0, 1, 1}, {2, 2, 1, 1});
    EXPECT_EQ(std::tuple(apart.x, apart.y, apart.width, apart.height), std::tuple(0.f, 0.f, 0.f, 0.f));
    // Rects that merely touch keep the position of the shared edge with a width of zero, while
    // separate ones give all zeros.
    const Rect touching = RectIntersection({0, 0, 1, 1}, {1, 0, 1, 1});
    EXPECT_EQ(std::tuple(touching.x, touching.width, touching.height), std::tuple(1.f, 0.f, 1.f));

    Node& a = Node::Create("a");
    Node& low = Node::Create("low");
    Node& high = Node::Create("high");
    high.SetPosition(Vec3(2, 2, 0));
    // The depth of 9 is far from both corners and must be ignored.
    a.SetPosition(Vec3(1, 1, 9));
    EXPECT_TRUE(IsPositionInsideArea(a, high, low));
    // An x equal to the high corner's is already outside.
    a.SetPosition(Vec3(2, 1, 0));
    EXPECT_FALSE(IsPositionInsideArea(a, high, low));
}

TEST_F(RectHelpersTest, VisibilityThroughTheCanvas) {
    const Canvas* canvas = &root.RequireComponent<Canvas>();
    EXPECT_TRUE(RectTransformExtension::IsTooCloseToTheRight(Find(root, "right"), canvas));
    EXPECT_FALSE(RectTransformExtension::IsTooCloseToTheRight(parent, canvas));
    // The rect reaches across the screen's border with two corners on either side, which makes it
    // visible but not fully visible.
    EXPECT_EQ(RectTransformExtension::CountCornersVisibleFrom(Find(root, "offscreen"), canvas), 2);
    EXPECT_TRUE(RectTransformExtension::IsVisibleFrom(Find(root, "offscreen"), canvas));
    EXPECT_FALSE(RectTransformExtension::IsFullyVisibleFrom(Find(root, "offscreen"), canvas));
    parent.node().SetActive(false);
    EXPECT_FALSE(RectTransformExtension::IsVisibleFrom(parent, canvas));

    // Drops earlier output, so the line found below must come from the call without a canvas.
    log.lines.clear();
    RectTransformExtension::CountCornersVisibleFrom(Find(root, "touch"), nullptr);
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("touch :: (500.00, 100.00, 0.00)")));
}

TEST_F(RectHelpersTest, SettersChangeOnlyWhatTheyName) {
    // A negative width means that the width stays as it is, so only the height changes.
    SetSize(parent, -1, 50);
    EXPECT_EQ(parent.size(), Vec2(400, 50));
    SetWidth(parent.node(), 80);
    EXPECT_EQ(parent.size(), Vec2(80, 50));

    RectTransform& half = Find(root, "half");
    GetUpdatePositionRight(half, Find(root, "touch"));
    EXPECT_EQ(half.size(), Vec2(50, 100));
    EXPECT_EQ(half.node().localPosition(), Vec3(25, 0, 0));

    Node& made = CreateRect("made", parent.node(), 5);
    EXPECT_EQ(made.layer(), 5);
    EXPECT_EQ(made.parent(), &parent.node());
    // The new rect takes the parent's size as it is now, 80 by 50 after the calls above.
    EXPECT_EQ(made.RequireComponent<RectTransform>().size(), parent.size());

    Node& text = Build("<canvas><text id='t' text='x'><text id='u' active='false' text='y'/></text></canvas>");
    Label& label = Find<Label>(text, "t");
    NovikExtensions::NVSetAlpha(label, 0.5f);
    EXPECT_EQ(label.color(), Color::White.WithAlpha(0.5f));
    NovikExtensions::NVSetLayerRecursive(label.node(), 3);
    // The layer must reach the child as well, even though it is inactive.
    EXPECT_EQ(Find<Label>(text, "t/u").node().layer(), 3);

    // A null target has to be accepted without effect.
    SetActive(nullptr, false);
    UIUtil::SetActive(&label, false);
    EXPECT_FALSE(label.node().activeSelf());
}

TEST_F(RectHelpersTest, ScrollFocusStaysWithinTheContent) {
    Node& view = BuildCanvas(R"(
        <rect id="view" anchor="bottomLeft" pivot="0 0" position="0 0" size="200 400">
          <rect id="content" anchor="topLeft" pivot="0 1" size="200 1000">
            <rect id="a" anchor="topLeft" pivot="0 1" position="0 -100" size="10 10"/>
            <rect id="b" anchor="topLeft" pivot="0 1" position="0 -990" size="10 10"/>
            <rect id="c" anchor="topLeft" pivot="0 1" position="0 -1500" size="10 10"/>
          </rect>
        </rect>)");
    RectTransform& scroll = Find(view, "view");
    RectTransform& content = Find(view, "view/content");
    // The content is 1000 high in a view of 400, so its offset may run from 0 to 600. Focusing on
    // "b", at 990 down, would go past the end without a limit, and the second "a" scrolls back up.
    for (const char* focus : {"view/content/a", "view/content/b", "view/content/a"}) {
        UIUtil::SetScrollViewVerticalFocus(scroll, scroll, content, Find(view, focus).node());
        EXPECT_GE(content.anchoredPosition().y, 0) << focus;
        EXPECT_LE(content.anchoredPosition().y, 600) << focus;
    }
    // This target lies below the end of the content, so the offset must stop exactly at 600.
    UIUtil::SetScrollViewVerticalFocus(scroll, scroll, content, Find(view, "view/content/c").node());
    EXPECT_EQ(content.anchoredPosition().y, 600);
}

TEST_F(RectHelpersTest, LayoutsRefreshAtOnce) {
    UIUtil::RefreshContentFitters(nullptr);
    UIUtil::RefreshContentFitter(nullptr);
    // Two calls with null leave a single error, so one of them is silent.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("RefreshContentFitters fail, transform is null")));

    Node& list = BuildCanvas(R"(<column id="list" component="SizeFitter"><rect size="50 50"/></column>)");
    RectTransform& column = Find(list, "list");
    // Lets the layout settle first, so the size taken next is a valid starting point.
    Step();
    const float before = column.size().y;
    Node::Create("more", &column.node()).AddComponent<RectTransform>().SetSize({50, 50});
    UIUtil::RefreshContentFitter(&column.node());
    // No step has run since the child was added, so the growth by 50 comes from the refresh
    // itself.
    EXPECT_EQ(column.size().y, before + 50);

    column.node().SetActive(false);
    UIUtil::RefreshContentFitters(&column.node());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("RefreshContentFitters fail, list is not active")));
}

TEST_F(RectHelpersTest, SpawnSampleLeavesOnlyTheSampleAndItsCopies) {
    Node& holder = BuildCanvas(R"(<rect id="holder"><image id="sample"/><rect id="old"/></rect>)");
    Node& box = Find(holder, "holder").node();
    Node& sample = Find(holder, "holder/sample").node();
    const std::vector<Image*> copies = UIUtil::SpawnSample<Image>(box, sample, 3);
    EXPECT_EQ(copies.size(), 3u);
    EXPECT_TRUE(std::ranges::all_of(copies, [](Image* image) { return image && image->node().activeSelf(); }));
    EXPECT_FALSE(sample.activeSelf());
    Step();
    // The step completes the removal of "old", which leaves the sample and its three copies.
    EXPECT_EQ(box.childCount(), 4);

    // A count of zero still clears the earlier copies, and only the switched-off sample remains.
    EXPECT_TRUE(UIUtil::SpawnSample<Image>(box, sample, 0).empty());
    Step();
    EXPECT_EQ(box.childCount(), 1);
}

} // namespace
} // namespace ostrabay
