/*
 * Drives the ready-made controls as a player would, with taps, drags, keys and the wheel, and
 * checks their values, their looks and what their events report. The fixture adds helpers for
 * drags and typing, which queue or send input and let frames run so that it is handled. Controls
 * are built from markup, in which attributes such as fill, handle or caption name the child nodes
 * they work with. Scrolling tests also let time pass, because coasting and springing back take
 * many frames.
 */
#include "engine/core/Shared.h"
#include "engine/host/Clipboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

#include <array>

namespace ostrabay {
namespace {

using Type = InputEvent::Type;

struct WidgetsTest : CanvasFixture {
    // Drags in steps of one frame each, as a finger does.
    void DragBy(Vec2 from, Vec2 by, int steps = 10) {
        // The last step lands exactly on the end point, where the finger is then lifted without a
        // pause, so a scrolling list still has speed and coasts on.
        Down(from);
        // Each step aims from the start and not from the previous point, so rounding does not add
        // up. The cast avoids an integer division, which would give 0 until the last step.
        for (int step = 1; step <= steps; ++step)
            MoveTo(from + by * (float(step) / steps));
        Up(from + by);
    }

    void Key(KeyCode key) {
        Shared<Input>().Queue({.type = Type::KeyDown, .key = key});
        Step();
    }

    // The underscore keeps the name apart from the alias Type, which the body needs.
    void Type_(const std::string& text) {
        Shared<Input>().Queue({.type = Type::Text, .text = text});
        Step();
    }
};

TEST_F(WidgetsTest, ASliderFollowsTheFingerWithinItsRange) {
    Node& root = BuildCanvas(R"(
        <image id="track" component="Slider" anchor="bottomLeft" pivot="0 0" position="100 100" size="800 60"
               fill="fill" knob="knob" minValue="0" maxValue="10" wholeNumbers="true">
          <image id="fill"/><image id="knob" size="60"/>
        </image>)");
    Slider& slider = Find<Slider>(root, "track");
    std::vector<float> heard;
    slider.onValueChanged.Add(&slider, [&](float value) { heard.push_back(value); });

    // A tap at 34 % of the track is 3.4 on a range of 0 to 10, and wholeNumbers rounds it to 3.
    // Fill and knob follow the rounded value, at 0.3, and not the finger.
    Tap({100 + 800 * 0.34f, 130});
    EXPECT_EQ(slider.value(), 3);
    EXPECT_EQ(Find(root, "track/fill").anchorMax().x, 0.3f);
    EXPECT_EQ(Find(root, "track/knob").anchorMin().x, 0.3f);

    // The finger ends far to the right of the track. The slider goes on following it but stops at
    // 10.
    DragBy({340, 130}, {2000, 0});
    EXPECT_EQ(slider.value(), 10) << "held at the maximum";
    slider.SetValue(-4);
    EXPECT_EQ(slider.value(), 0);
    // A value set by code is reported as well, and after it has been brought into the range: 0,
    // not -4.
    EXPECT_EQ(heard.back(), 0);
}

TEST_F(WidgetsTest, AToggleSwitchesItsLookOnEachClick) {
    Node& root = BuildCanvas(R"(
        <image id="switch" component="Toggle" size="200 100" on="on" off="off"><rect id="on"/><rect id="off"/></image>)");
    Toggle& toggle = Find<Toggle>(root, "switch");
    EXPECT_FALSE(root.Find("switch/on")->activeSelf());
    // The switch has no anchor and sits in the middle of the canvas, at 540, 960.
    Tap({540, 960});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(root.Find("switch/on")->activeSelf());
    EXPECT_FALSE(root.Find("switch/off")->activeSelf());
}

// The content is 3000 high in a view of 1000, so the offset runs from 0 to 2000. It hangs from the
// view's top edge and starts at the first button.
constexpr const char* ScrollList = R"(
    <image id="view" component="ScrollView RectMask" anchor="bottomLeft" pivot="0 0" size="1000 1000"
           content="content" scrollbar="bar">
      <column id="content" anchor="topStretch" pivot="0.5 1" size="0 3000" controlHeight="false" alignment="Top">
        <button id="first" size="1000 300"/>
      </column>
      <image id="bar" component="Scrollbar" anchor="rightStretch" size="20 0" handle="handle"><image id="handle"/></image>
    </image>)";

TEST_F(WidgetsTest, AScrollViewFollowsTheFingerCoastsAndSpringsBackFromItsEnds) {
    Node& root = BuildCanvas(ScrollList);
    ScrollView& view = Find<ScrollView>(root, "view");
    const Scrollbar& bar = Find<Scrollbar>(root, "view/bar");
    Step();
    EXPECT_FLOAT_EQ(bar.size(), 1 / 3.f);

    // The finger moves 600, and the check below asks only for more than 500, as the move that
    // starts a drag does not count towards it.
    DragBy({500, 200}, {0, 600});
    EXPECT_GT(view.offset().y, 500) << "content follows the finger up";
    const float released = view.offset().y;
    RunFor(0.5);
    EXPECT_GT(view.offset().y, released) << "and coasts on";
    // Long enough for the coasting to die out, so the checks below see a resting list within its
    // range.
    RunFor(5);
    EXPECT_FALSE(view.isMoving());
    EXPECT_LE(view.offset().y, 2000);
    EXPECT_NEAR(bar.value(), view.offset().y / 2000, 1e-5);

    // The offset is at most 2000 here, so a pull of 2900 gets past the start from wherever the
    // coasting ended.
    DragBy({500, 900}, {0, -2900}, 20);
    EXPECT_LT(view.offset().y, 0) << "pulled beyond its start";
    RunFor(2);
    EXPECT_EQ(view.offset().y, 0) << "and back";

    // A negative wheel moves on through the list. From exactly 0 it gives exactly two steps, with
    // no coasting to wait for.
    Shared<Input>().Queue({.type = Type::Wheel, .position = ToPixel({500, 500}), .wheel = -2});
    Step();
    EXPECT_EQ(view.offset().y, 2 * ScrollView::WheelStep);
    EXPECT_TRUE(bar.node().activeSelf());

    // 800 fits into the view's 1000, so nothing is left to scroll.
    view.content().SetSizeDelta({0, 800});
    RunFor(2);
    EXPECT_FALSE(bar.node().activeSelf()) << "a list that shows whole has no bar";
    view.content().SetSizeDelta({0, 3000});
    RunFor(2);
    EXPECT_TRUE(bar.node().activeSelf()) << "and has it again when it grows";
}

TEST_F(WidgetsTest, AButtonInAScrollViewClicksOnATapButNotOnADrag) {
    Node& root = BuildCanvas(ScrollList);
    int clicks = 0;
    Button& first = Find<Button>(root, "view/content/first");
    first.onClick.Add(&first, [&] { ++clicks; });
    Step();
    // The button fills 700 to 1000 at the top of the view, so 900 hits it.
    Tap({500, 900});
    EXPECT_EQ(clicks, 1);
    // Starts on the button, but the scroll view takes over the press as soon as the drag begins,
    // and the count stays at one.
    DragBy({500, 900}, {0, -300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetsTest, ATextFieldEditsByCharacterAndUsesTheClipboard) {
    Node& root = BuildCanvas(R"(
        <image id="field" component="TextField" size="800 120" label="text" placeholder="hint" caretMark="caret"
               selectionMark="selection" characterLimit="12">
          <text id="text" anchor="fill" align="Left"><image id="caret"/><image id="selection"/></text>
          <text id="hint" anchor="fill" text="Your name"/>
        </image>)");
    TextField& field = Find<TextField>(root, "field");
    std::string ended;
    field.onEndEdit.Add(&field, [&](const std::string& text) { ended = text; });

    Tap({540, 960});
    ASSERT_TRUE(field.isEditing());
    EXPECT_TRUE(Shared<Input>().wantsText);
    // The accent is a combining mark: two code points that the player sees as one letter. The text
    // has nine characters in this count.
    Type_("Ha\u0301kon <b>");
    EXPECT_EQ(field.text(), "Ha\u0301kon <b>");
    EXPECT_EQ(Find<Label>(root, "field/text").text(), "Ha\u0301kon <b>") << "typed tags stay as they are";
    EXPECT_FALSE(root.Find("field/hint")->activeSelf());

    // Takes off the four characters " <b>" and leaves the accented name.
    for (int i = 0; i < 4; ++i)
        Key(KeyCode::Backspace);
    Key(KeyCode::Home);
    Key(KeyCode::Right);
    // Two steps from the start bring the caret behind the accented letter, so the one Backspace
    // below has to remove letter and accent together.
    Key(KeyCode::Right);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field.text(), "Hkon") << "the accented letter is one character";

    Key(KeyCode::SelectAll);
    Key(KeyCode::Copy);
    EXPECT_EQ(Shared<Clipboard>().text(), "Hkon");
    // Drops the selection and puts the caret at the end, so that pasting appends and does not
    // replace the text.
    Key(KeyCode::End);
    Key(KeyCode::Paste);
    Key(KeyCode::Paste);
    EXPECT_EQ(field.text(), "HkonHkonHkon") << "cut at the limit of twelve";
    Shared<Clipboard>().SetText("x\ny");
    Key(KeyCode::Home);
    // Removes the first H and makes room for one of the twelve characters. Of the three in the
    // clipboard just the x goes in, and the line break never gets that far.
    Key(KeyCode::Delete);
    Key(KeyCode::Paste);
    EXPECT_EQ(field.text(), "xkonHkonHkon") << "one character had room";

    Key(KeyCode::Enter);
    EXPECT_FALSE(field.isEditing());
    EXPECT_FALSE(Shared<Input>().wantsText);
    EXPECT_EQ(ended, "xkonHkonHkon");
}

TEST_F(WidgetsTest, ADropdownListsItsOptionsAboveAllAndClosesOnAChoiceOrOutside) {
    Node& root = BuildCanvas(R"(
        <button id="pick" component="Dropdown" size="600 120" caption="caption" list="list" item="item"
                blocker="blocker" options="English, Deutsch, Suomi">
          <text id="caption" anchor="fill"/>
          <rect id="list" component="SortingOverride" order="100" anchor="bottom" pivot="0.5 1" size="600 400">
            <button id="blocker" size="4000 4000" color="#00000000"/>
            <column id="rows" anchor="fill" controlHeight="false" alignment="Top">
              <button id="item" size="600 120"><text id="itemText" anchor="fill"/></button>
            </column>
          </rect>
        </button>)");
    Dropdown& dropdown = Find<Dropdown>(root, "pick");
    EXPECT_EQ(Find<Label>(root, "pick/caption").text(), "English");
    Tap({540, 960});
    ASSERT_TRUE(dropdown.isOpen());
    // Gives the opened list a frame to lay out its rows before one of them is tapped.
    Step();
    // The rows hang below the button, 120 units each: the second is 180 below its centre.
    Tap({540, 960 - 60 - 180});
    EXPECT_FALSE(dropdown.isOpen());
    // Values count from zero, so the second option is 1. The space after each comma in the options
    // is not part of the name, as the caption shows.
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(Find<Label>(root, "pick/caption").text(), "Deutsch");

    Tap({540, 960});
    // This point lies away from the rows, on the blocker. The blocker is large enough to cover the
    // canvas and comes before the rows, so it lies beneath them and catches only presses beside
    // them.
    Tap({100, 1800});
    EXPECT_FALSE(dropdown.isOpen()) << "a press outside closes it";
    EXPECT_EQ(dropdown.value(), 1);
}

TEST_F(WidgetsTest, AnOpenDropdownListThatWouldReachPastAnEdgeIsMovedBackOntoTheCanvas) {
    // A button at the bottom-left corner whose list, wider than the button and hanging below it, would leave the
    // canvas on the left and at the bottom.
    Node& root = BuildCanvas(R"(
        <button id="pick" component="Dropdown" anchor="bottomLeft" pivot="0 0" position="20 20" size="300 100"
                caption="caption" list="list" item="item" blocker="blocker" options="a, b, c, d">
          <text id="caption" anchor="fill"/>
          <rect id="list" component="SortingOverride" order="100" anchor="bottom" pivot="0.5 1" size="900 0">
            <button id="blocker" size="4000 4000" color="#00000000"/>
            <column id="rows" anchor="top" pivot="0.5 1" size="900 480" controlHeight="false" alignment="Top">
              <button id="item" size="900 120"><text id="itemText" anchor="fill"/></button>
            </column>
          </rect>
        </button>)");
    Dropdown& dropdown = Find<Dropdown>(root, "pick");
    const auto corners = [&] { return root.FindDescendant("rows")->RequireComponent<RectTransform>().worldCorners(); };
    const std::array<Vec3, 4> canvas = root.RequireComponent<RectTransform>().worldCorners();
    // Unmoved, the rows would be centred on the button's middle at 170 and reach from -280 to 620,
    // and from -460 to 20 in height. They have to go right by 280 and up by 460.
    dropdown.Open();
    std::array<Vec3, 4> rows = corners();
    EXPECT_NEAR(rows[0].x, canvas[0].x, 0.01f) << "moved right to the left edge";
    EXPECT_NEAR(rows[0].y, canvas[0].y, 0.01f) << "moved up to the bottom edge";
    // Above the moved rows, which now end at a height of 480, so the press counts as outside.
    Tap({170, 70 + 1000});
    EXPECT_FALSE(dropdown.isOpen());

    // Opened again it starts from where it was authored, not from the last shift.
    root.FindDescendant("pick")->RequireComponent<RectTransform>().SetAnchoredPosition({400, 1400});
    // The button's middle is now at 550, so the rows reach from 100 to 1000 and fit without a
    // shift. A shift kept from the first opening would put them 280 off centre.
    dropdown.Open();
    rows = corners();
    const float middle = (rows[0].x + rows[2].x) / 2;
    const std::array<Vec3, 4> button = root.FindDescendant("pick")->RequireComponent<RectTransform>().worldCorners();
    EXPECT_NEAR(middle, (button[0].x + button[2].x) / 2, 0.01f) << "inside the canvas, it stays centred on its button";
}

TEST_F(WidgetsTest, ARecyclingListPlacesAMillionRowsOfDifferentSizesExactlyDownOrAcross) {
    struct Case {
        // Each case runs the same checks along one axis. The fields after this one hold what
        // differs, so the test needs no branches.
        const char* axis;
        const char* size; // 1000 along the list, 800 across
        int along;        // the coordinate that the list scrolls
        float sign;       // of a row's position along, from the view's start
        Vec2 back;        // a drag that moves the list back toward its start
    };
    for (const Case& each :
         {Case{"Vertical", "800 1000", 1, -1, {0, -400}}, Case{"Horizontal", "1000 800", 0, 1, {400, 0}}}) {
        SCOPED_TRACE(each.axis);
        const int across = 1 - each.along;
        Node& root = BuildCanvas(fmt::format(R"(
            <rect id="list" component="RecyclingList RectMask" anchor="bottomLeft" pivot="0 0" size="{}" axis="{}"
                  patterns="row" gap="10" paddingStart="20" lane="24">
              <image id="row" size="100"><text id="label"/></image>
            </rect>)",
                                             each.size, each.axis));
        RecyclingList& list = Find<RecyclingList>(root, "list");
        const RectTransform& view = list.node().RequireComponent<RectTransform>();
        // The view starts at the canvas's bottom left corner, so half its size is also the canvas
        // point at its centre.
        const Vec2 middle = view.size() / 2.f;
        // Nodes are used again for other rows, so each entry holds the row its node was last bound
        // to.
        std::map<const Node*, int> bound;
        list.onBind.Add(&list, [&](Node& row, int index) { bound[&row] = index; });
        const auto size = [](int index) { return 100.f + (index % 3) * 25; };
        constexpr int Rows = 1'000'000;
        list.SetRows(Rows, size);
        // Works only for rows that have a node at the moment, since it uses the result of NodeOf
        // unchecked.
        const auto along = [&](int index) {
            return list.NodeOf(index)->RequireComponent<RectTransform>().anchoredPosition()[each.along];
        };

        const auto [first, last] = list.shownRange();
        EXPECT_EQ(first, 0);
        // With padding, sizes and gaps, row 7 starts at 940, still inside the view of 1000, and
        // row 8 at 1075. The range includes both its ends.
        EXPECT_EQ(last, 7);
        // 20 of padding, 100 for row 0 and a gap of 10. On the vertical axis rows go down from the
        // top, hence the negative sign.
        EXPECT_EQ(along(1), each.sign * 130);
        const RectTransform& row = list.NodeOf(1)->RequireComponent<RectTransform>();
        EXPECT_FLOAT_EQ(row.rect().size()[across], 776) << "the rows stop short of the scrollbar's lane";
        EXPECT_FLOAT_EQ(row.worldCorners()[1][across], view.worldCorners()[1][across]) << "from the view's top left";

        // Rows repeat in threes of 100, 125 and 150, with a gap of 10 after each.
        list.ScrollTo(Rows - 1, 1);
        // Row 999,999 follows 333,333 full groups of 100 + 125 + 150 + 3 x 10 = 405, which puts it
        // at 134,999,885. A float can only step by 16 at that height, so the sum is done in
        // double.
        const double lastStart = 20 + (Rows - 1) / 3 * 405.0;
        EXPECT_EQ(list.RowStart(Rows - 1), lastStart);
        Node* end = list.NodeOf(Rows - 1);
        ASSERT_NE(end, nullptr);
        EXPECT_EQ(bound[end], Rows - 1);
        // The last row is 100 long and ends with the view. Node positions are measured from the
        // view's start and not from row 0, so they stay small and exact even this far down.
        EXPECT_EQ(along(Rows - 1), each.sign * 900) << "its start 100 short of the view's end";
        EXPECT_LE(root.Find("list")->childCount(), 12) << "only the rows in view have nodes";

        const double atEnd = list.offset();
        Vec2 sideways{0, 0};
        sideways[across] = 300;
        DragBy(middle, sideways);
        RunFor(1);
        EXPECT_EQ(list.offset(), atEnd) << "a drag across the list leaves it";
        // Half of the view's 1000 is left on either side of the middle, so the finger stays inside
        // for all of its 400 units.
        DragBy(middle, each.back);
        RunFor(3);
        EXPECT_LT(list.offset(), atEnd - 300) << "the rows follow the finger back, and coast on";
        const auto [top, bottom] = list.shownRange();
        for (int index = top; index <= bottom; ++index)
            EXPECT_FLOAT_EQ(along(index), each.sign * static_cast<float>(list.RowStart(index) - list.offset()))
                << index;
        // The nodes came back from the spares in any order; they stand among the children in the order they are seen.
        std::vector<int> inTree;
        // Spare nodes are inactive and the pattern was never bound, so both drop out and only the
        // shown rows remain.
        for (const Node* child : root.Find("list")->ChildrenCopy())
            if (child->activeSelf() && bound.contains(child))
                inTree.push_back(bound[child]);
        EXPECT_EQ(inTree.size(), static_cast<size_t>(bottom - top + 1));
        EXPECT_TRUE(std::ranges::is_sorted(inTree)) << testing::PrintToString(inTree);

        const double before = list.offset();
        Shared<Input>().Queue({.type = Type::Wheel, .position = ToPixel(middle), .wheel = 2});
        Step();
        // A positive wheel goes back toward the start, by exactly two steps, as the coasting has
        // ended by now.
        EXPECT_EQ(list.offset(), before - 2 * ScrollView::WheelStep) << "the wheel scrolls along the list";
        // The list's handler refers to the map of this pass, so the list has to go while that map
        // still exists. The next case also builds its view in the same corner.
        root.Destroy();
        Step();
    }
}

} // namespace
} // namespace ostrabay
