/*
 * Checks where columns, rows, grids and size fitters put their children, by building small
 * canvases from markup and comparing the resulting rectangles with sums written out term by term.
 * A layout happens in one of two ways here: Step runs a frame, at whose end changed groups are
 * laid out, while Layout::Rebuild does it on the spot. Rectangles are therefore read after one of
 * these, or on purpose before it, to show that nothing has moved yet. Box and ExpectBox carry the
 * comparisons, with y counted upwards from the bottom of the canvas.
 */
#include "engine/ui/Layout.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LinearLayout.h"

namespace ostrabay {
namespace {

struct LayoutTest : CanvasFixture {
    // The rectangle of a node in canvas units, as left, bottom, width, height.
    static Rect Box(Node& root, std::string_view path) {
        // Corner 0 is the bottom left and corner 2 the top right, so these two span the rectangle
        // as long as the node is neither turned nor mirrored.
        const auto corners = Find(root, path).worldCorners();
        return Rect::FromCorners(Vec2(corners[0]), Vec2(corners[2]));
    }
};

// The tolerance absorbs float rounding in the layout sums. EXPECT instead of ASSERT lets one
// failure show all the sides that are off.
void ExpectBox(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
    EXPECT_NEAR(actual.width, expected.width, 0.01f);
    EXPECT_NEAR(actual.height, expected.height, 0.01f);
}

TEST_F(LayoutTest, AColumnStacksItsChildrenInsideItsPaddingAndAligns) {
    Node& root = BuildCanvas(R"(
        <column id="list" anchor="bottomLeft" pivot="0 0" size="500 1000" padding="10 20 30 40" gap="5"
                alignment="TopLeft">
          <rect id="a" size="100 50"/>
          <rect id="b" size="200 60"/>
          <rect id="hidden" size="200 60" active="false"/>
          <rect id="c" size="300 70" component="LayoutElement" ignoreLayout="true" anchor="bottomLeft"/>
        </column>)");
    Step();
    // The padding reads left, top, right, bottom: a starts 10 from the left, and its bottom is at
    // 1000 - 20 - 50 = 930.
    ExpectBox(Box(root, "list/a"), {10, 1000 - 20 - 50, 100, 50});
    ExpectBox(Box(root, "list/b"), {10, 1000 - 20 - 50 - 5 - 60, 200, 60});
    // With ignoreLayout the column neither moves c nor keeps room for it, so c stays at the corner
    // its own anchor gives.
    ExpectBox(Box(root, "list/c"), {0, 0, 300, 70});

    // Turning a child on lays the column out again at the end of the frame.
    root.Find("list/hidden")->SetActive(true);
    Find<Column>(root, "list").SetAlignment(Alignment::Bottom);
    Step();
    // Hidden comes after b, so with bottom alignment it is the lowest and rests on the padding of
    // 40. The room across is 500 - 10 - 30 = 460, and centring puts its left side at 10 + 130 =
    // 140.
    ExpectBox(Box(root, "list/hidden"), {10 + (460 - 200) / 2.f, 40, 200, 60});
    // Counted from the bottom up: padding, hidden, gap, b, gap, which makes 170. The ignored c
    // adds neither height nor gap.
    ExpectBox(Box(root, "list/a"), {10 + (460 - 100) / 2.f, 40 + 60 + 5 + 60 + 5, 100, 50});
}

TEST_F(LayoutTest, AGroupIsLaidOutAgainOnlyWhenSomethingChangedOrOnDemand) {
    Node& root = BuildCanvas(R"(
        <column id="list" anchor="bottomLeft" pivot="0 0" size="500 1000" alignment="TopLeft">
          <rect id="a" size="100 50"/>
          <rect id="b" size="200 60"/>
        </column>)");
    Step();
    const Rect placed = Box(root, "list/a");
    // A move by hand is no change that the column hears of.
    Find(root, "list/a").SetAnchoredPosition({7, 7});
    // Two whole frames pass, so a layout merely put off to the next frame would show up here as
    // well.
    Step(2);
    const Rect moved = Box(root, "list/a");
    EXPECT_NE(moved.x, placed.x);
    Layout::Rebuild(root);
    ExpectBox(Box(root, "list/a"), placed);

    // The size change is what makes the column lay out again, and that layout also overwrites the
    // position set by hand here.
    Find(root, "list/a").SetAnchoredPosition({7, 7});
    Find(root, "list/a").SetSize({100, 80});
    // Laid out late in the frame, not at once.
    ExpectBox(Box(root, "list/b"), {0, 1000 - 50 - 60, 200, 60});
    Step();
    ExpectBox(Box(root, "list/a"), {0, 1000 - 80, 100, 80});
    // The taller a pushes b down by 30, from 890 to 860, although b itself was not touched.
    ExpectBox(Box(root, "list/b"), {0, 1000 - 80 - 60, 200, 60});
}

TEST_F(LayoutTest, ARowSharesSpareRoomByFlexibleShares) {
    Node& root = BuildCanvas(R"(
        <row id="bar" anchor="bottomLeft" pivot="0 0" size="1000 100" gap="10" expandHeight="true">
          <rect id="icon" size="100 40"/>
          <rect id="grow" size="100 40" component="LayoutElement" flexibleWidth="1"/>
          <rect id="grow3" size="100 40" component="LayoutElement" flexibleWidth="3"/>
        </row>)");
    Layout::Rebuild(root);
    // 1000 - 300 - 20 leaves 680, split 1 : 3.
    ExpectBox(Box(root, "bar/icon"), {0, 0, 100, 100});
    // Grow gets 680 / 4 = 170 on top of its own 100. It starts at 110, after the icon and one gap.
    ExpectBox(Box(root, "bar/grow"), {110, 0, 270, 100});
    // 100 + 510 = 610, and 390 + 610 ends exactly at the row's width of 1000. The height of 100
    // instead of 40 comes from expandHeight.
    ExpectBox(Box(root, "bar/grow3"), {390, 0, 610, 100});
}

TEST_F(LayoutTest, EqualCellsGiveEveryChildOneShareWhateverItsOwnSizeAndFlexibleShares) {
    Node& root = BuildCanvas(R"(
        <column id="panel" anchor="bottomLeft" pivot="0 0" size="904 300" controlWidth="false"
                controlHeight="false" alignment="Top">
          <row id="three" size="904 100" gap="14" cells="3" controlHeight="false">
            <rect id="a" size="10 96"/>
            <rect id="b" size="700 100" component="LayoutElement" flexibleWidth="5"/>
            <rect id="c" size="0 96"/>
          </row>
          <row id="one" size="904 96" gap="14" cells="2">
            <rect id="only" size="10 96"/>
          </row>
          <row id="fitted" gap="10" cells="3" component="SizeFitter">
            <rect size="50 20"/><rect size="80 30"/>
          </row>
        </column>)");
    // The column controls neither width nor height, so the first two rows keep their authored
    // sizes and stack from the top: three covers 200 to 300, and one covers 104 to 200.
    Layout::Rebuild(root);
    // (904 - 2 x 14) / 3 = 292 each; a child of another height is centred across the row.
    ExpectBox(Box(root, "panel/three/a"), {0, 202, 292, 96});
    // Neither the width of 700 nor the flexible share of 5 counts when cells are set. The second
    // cell starts at 292 + 14 = 306.
    ExpectBox(Box(root, "panel/three/b"), {306, 200, 292, 100});
    ExpectBox(Box(root, "panel/three/c"), {612, 202, 292, 96});
    // One child takes one of two cells, in the middle of the row.
    ExpectBox(Box(root, "panel/one/only"), {(904 - 445) / 2.f, 104, 445, 96});
    // A row that fits its children wants a cell as long as its longest child for each cell.
    EXPECT_FLOAT_EQ(Box(root, "panel/fitted").width, 3 * 80 + 2 * 10);
}

TEST_F(LayoutTest, AGridFillsRowsAndAFitterWrapsNestedGroups) {
    Node& root = BuildCanvas(R"(
        <column id="panel" anchor="bottomLeft" pivot="0 0" component="SizeFitter" padding="20" gap="10">
          <grid id="slots" cellSize="100 120" gap="10" columns="3" component="SizeFitter">
            <rect id="s1"/><rect id="s2"/><rect id="s3"/><rect id="s4"/>
          </grid>
          <rect id="footer" size="50 30"/>
        </column>)");
    // The panel's size depends on the grid's, which depends on its cells, so a single rebuild has
    // to settle the inner group before the outer one.
    Layout::Rebuild(root);
    // Three columns make 3 x 100 + 2 x 10 = 320 across, and four slots need two rows, 2 x 120 + 10
    // = 250 high.
    ExpectBox(Box(root, "panel"), {0, 0, 20 + 320 + 20, 20 + 250 + 10 + 30 + 20});
    ExpectBox(Box(root, "panel/slots/s1"), {20, 330 - 20 - 120, 100, 120});
    // The fourth slot opens the second row, directly above the footer: bottom padding, footer and
    // gap put it at 60.
    ExpectBox(Box(root, "panel/slots/s4"), {20, 20 + 30 + 10, 100, 120});
    ExpectBox(Box(root, "panel/slots/s3"), {240, 330 - 20 - 120, 100, 120});
}

TEST_F(LayoutTest, ATextSizesItsBoxAndWrapsAtTheColumnsWidth) {
    Node& root = BuildCanvas(R"(
        <column id="box" anchor="bottomLeft" pivot="0 0" size="400 2000" alignment="TopLeft">
          <text id="long" fontSize="40" text="one two three four five six seven eight nine ten"/>
          <text id="short" fontSize="40" text="Hi"/>
        </column>
        <text id="pill" component="SizeFitter" fontSize="40" text="Victory" wrap="false"/>)");
    Step();
    const Rect longBox = Box(root, "box/long");
    const Rect shortBox = Box(root, "box/short");
    // The long text would be wider than the column, so it is held at the column's 400 and grows in
    // height instead. The short one below keeps its natural width.
    EXPECT_EQ(longBox.width, 400);
    EXPECT_GT(longBox.height, 100) << "wrapped onto several lines";
    EXPECT_LT(shortBox.width, 100);
    // The column has no gap, so the bottom of the first text meets the top of the second.
    EXPECT_NEAR(longBox.y - shortBox.max().y, 0, 0.01f);
    const Rect pill = Box(root, "pill");
    EXPECT_GT(pill.width, 100);
    EXPECT_LT(pill.height, 80);

    // Only a change lays it out again.
    Find(root, "pill").SetSizeDelta({10, 10});
    // Read before any frame has run, the box still has the size given by hand. The new text below
    // then makes the fitter measure again and replace it.
    EXPECT_EQ(Box(root, "pill").width, 10);
    Find<Label>(root, "pill").SetText("Victory!");
    Step();
    EXPECT_GT(Box(root, "pill").width, pill.width);
}

} // namespace
} // namespace ostrabay
