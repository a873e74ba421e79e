/*
 * Sends pointer input through test canvases and checks which control hears which event, and in
 * what order. Listener and Clicker append each event they get to one shared string, and a test
 * takes and empties that string after every group of actions, so that an expectation covers just
 * the events since the last one. Other tests ask Raycast directly which node lies under a pixel,
 * or watch a real Button and the router's pinch event. Positions are written in canvas units and
 * pass through ToPixel where the input or the router is called directly.
 */
#include "engine/ui/PointerRouter.h"
#include "engine/core/Task.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasPainter.h"
#include "engine/ui/SortingOverride.h"

namespace ostrabay {
namespace {

// Shared by both components and the waiting task, which is what makes the order between them
// visible. It outlives a single test, so the fixture has to clear it.
std::string s_trace;

// Notes every pointer event that reaches it.
struct Listener : Component, PointerDownHandler, PointerUpHandler, PointerClickHandler, DragHandler, ScrollHandler {
    // Each entry ends in a space, which is why the expected strings end in one too.
    void Note(const char* what) { s_trace += node().name() + "." + what + " "; }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnDrag(const PointerEvent& event) override {
        Note("drag");
        // Adds up the deltas, so a test can compare the total with the way the finger went.
        dragged += event.delta;
    }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnScroll(const PointerEvent&) override { Note("scroll"); }

    Vec2 dragged{0, 0};
};
// Registration lets the markup name the component, as in component="Listener".
REGISTER_COMPONENT(Listener);

// Hears only clicks, so that a drag of its parent takes its press.
struct Clicker : Component, PointerClickHandler, PointerUpHandler {
    void OnPointerClick(const PointerEvent&) override { s_trace += node().name() + ".click "; }
    void OnPointerUp(const PointerEvent&) override { s_trace += node().name() + ".up "; }
};
REGISTER_COMPONENT(Clicker);

// Game code that waits for what the player did in this frame.
Task<> WaitForThePlayer() {
    co_await NextFrame();
    s_trace += "frame ";
    // The condition looks for the click in the shared trace itself. If a test emptied the trace
    // between the click and this check, the wait would go on.
    co_await WaitUntil([] { return s_trace.find("pad.click") != std::string::npos; });
    s_trace += "seen ";
}

struct PointerRouterTest : CanvasFixture {
    PointerRouterTest() { s_trace.clear(); }

    // Returns the events so far and leaves the trace empty in one step.
    std::string TakeTrace() { return std::exchange(s_trace, {}); }
};

TEST_F(PointerRouterTest, APressGoesUpThenClicksThenEndsItsDrag) {
    BuildCanvas(R"(<image id="pad" component="Listener" anchor="bottomLeft" pivot="0 0" size="400 400"/>)");
    Tap({100, 100});
    EXPECT_EQ(TakeTrace(), "pad.down pad.up pad.click ");

    Down({100, 100});
    // Ten units are too few to start a drag. The next move, to 200, crosses the threshold and
    // brings both begin and drag in the same step.
    MoveTo({110, 100});
    EXPECT_EQ(TakeTrace(), "pad.down ") << "a move below the threshold is no drag";
    MoveTo({200, 100});
    MoveTo({250, 150});
    Up({250, 150});
    // The pad handles the drag itself, so it keeps its press and still gets a click when released
    // over itself. The end of the drag comes last, after up and click.
    EXPECT_EQ(TakeTrace(), "pad.begin pad.drag pad.drag pad.up pad.click pad.end ");

    Down({100, 100});
    // 600 lies outside the pad's width of 400. The pressed control still hears the release, but no
    // drag begins, as no move came in between.
    Up({600, 100});
    EXPECT_EQ(TakeTrace(), "pad.down pad.up ") << "released elsewhere: no click";
}

TEST_F(PointerRouterTest, WaitsResumeAfterTheFramesInputHasBeenHandled) {
    BuildCanvas(R"(<image id="pad" component="Listener" anchor="bottomLeft" pivot="0 0" size="400 400"/>)");
    const Task<> waiting = WaitForThePlayer();
    Down({100, 100});
    // The task resumes in the same frame as the press but after it, so "frame" stands behind
    // "pad.down".
    EXPECT_EQ(TakeTrace(), "pad.down frame ");
    Up({100, 100});
    // The click and the end of the wait fall into one frame: game code sees what the player did
    // without a frame of delay.
    EXPECT_EQ(TakeTrace(), "pad.up pad.click seen ");
    EXPECT_FALSE(waiting.isRunning());
}

TEST_F(PointerRouterTest, ADragOfTheListAroundAControlTakesItsPress) {
    Node& root = BuildCanvas(R"(
        <image id="list" component="Listener" anchor="bottomLeft" pivot="0 0" size="400 800">
          <image id="row" component="Clicker" anchor="bottomLeft" pivot="0 0" size="400 100"/>
        </image>)");
    Tap({50, 50});
    // Clicker has no down handler, so none is noted, and the list does not hear the press in its
    // place although it has one.
    EXPECT_EQ(TakeTrace(), "row.up row.click ");

    Down({50, 50});
    MoveTo({50, 150});
    MoveTo({50, 250});
    Up({50, 250});
    // Clicker cannot drag, so the drag goes to the list around it. The row gets its up first,
    // which ends the press, and the later release brings it no click.
    EXPECT_EQ(TakeTrace(), "row.up list.begin list.drag list.drag list.end ");
    // The finger went 200 units but the drags add up to 100, the length of the second move: the
    // move that starts the drag is not counted.
    EXPECT_EQ(Find<Listener>(root, "list").dragged, Vec2(0, 100));
}

TEST_F(PointerRouterTest, HitsRespectMasksGroupsAndTheTopmostGraphic) {
    Node& root = BuildCanvas(R"(
        <rect id="mask" component="RectMask" anchor="bottomLeft" pivot="0 0" size="200 200">
          <image id="clipped" component="Listener" anchor="bottomLeft" pivot="0 0" size="600 200"/>
        </rect>
        <image id="under" component="Listener" anchor="bottomLeft" pivot="0 0" position="0 400" size="200 200"/>
        <image id="over" component="Listener" anchor="bottomLeft" pivot="0 0" position="100 400" size="200 200"/>
        <rect id="ghost" component="CanvasGroup" blocksRaycasts="false">
          <image id="glass" component="Listener" anchor="bottomLeft" pivot="0 0" position="0 800" size="600 200"/>
        </rect>
        <image id="back" component="Listener" anchor="bottomLeft" pivot="0 0" position="0 800" size="600 200"
               raycastTarget="true"/>)");
    // The cut-off part of a clipped control lets the pointer through.
    const PointerRouter& router = Shared<PointerRouter>();
    EXPECT_EQ(router.Raycast(ToPixel({100, 100})), root.Find("mask/clipped"));
    // 400 lies within the image's width of 600 but beyond the mask's 200.
    EXPECT_EQ(router.Raycast(ToPixel({400, 100})), nullptr);
    // Both images cover x = 150, and the later sibling lies on top. At x = 50 there is only the
    // lower one.
    EXPECT_EQ(router.Raycast(ToPixel({150, 500})), root.Find("over"));
    EXPECT_EQ(router.Raycast(ToPixel({50, 500})), root.Find("under"));
    EXPECT_EQ(router.Raycast(ToPixel({50, 900})), root.Find("back"));
    root.Find("back")->SetActive(false);
    EXPECT_EQ(router.Raycast(ToPixel({50, 900})), nullptr);
}

TEST_F(PointerRouterTest, ALiftedControlRisesAboveAnOverlayAndOutOfItsClippedList) {
    Node& low = BuildCanvas(R"(
        <rect id="list" component="RectMask" anchor="bottomLeft" pivot="0 0" size="400 100">
          <image id="row" component="Listener SortingOverride" order="10" anchor="bottomLeft" pivot="0 0"
                 size="400 300"/>
        </rect>)");
    // Order 5 puts this canvas over the first one, but below the row's own order of 10.
    Node& overlay = BuildCanvas(R"(<image id="dim" component="Listener" anchor="fill"/>)", 5);
    const PointerRouter& router = Shared<PointerRouter>();
    // The list is only 100 high, so a hit at 250 shows two things: the row stands above the
    // overlay, and the mask around it no longer cuts it.
    EXPECT_EQ(router.Raycast(ToPixel({100, 250})), low.Find("list/row"));
    EXPECT_EQ(router.Raycast(ToPixel({100, 500})), overlay.Find("dim"));

    // Without the override the row falls back to its canvas's order, and the overlay covers it
    // even inside the mask.
    Find<SortingOverride>(low, "list/row").SetEnabled(false);
    EXPECT_EQ(router.Raycast(ToPixel({100, 50})), overlay.Find("dim"));
}

TEST_F(PointerRouterTest, ACanvasInsideAnotherIsDrawnAndHitOnceAtItsOwnOrder) {
    Node& root = BuildCanvas(R"(
        <canvas id="inner" sortingOrder="3">
          <image id="top" anchor="bottomLeft" pivot="0 0" size="200 200"/>
        </canvas>
        <image id="below" anchor="bottomLeft" pivot="0 0" size="200 200"/>)");
    // Two images, two entries: the inner canvas is not gathered a second time through the outer
    // one.
    EXPECT_EQ(Shared<CanvasPainter>().Collect().size(), 2u);
    // Below comes later in the markup, but the inner canvas's order of 3 outweighs its place among
    // the siblings.
    EXPECT_EQ(Shared<PointerRouter>().Raycast(ToPixel({100, 100})), root.Find("inner/top"));
}

TEST_F(PointerRouterTest, TheWheelScrollsAControlOrElsePinches) {
    BuildCanvas(R"(<image id="list" component="Listener" anchor="bottomLeft" pivot="0 0" size="400 400"/>)");
    std::vector<float> pinches;
    Object owner;
    // The handler writes into a local vector by reference, with owner as the object the
    // subscription is made for.
    Shared<PointerRouter>().onPinch.Add(&owner, [&](const PinchEvent& pinch) { pinches.push_back(pinch.scale); });
    const auto wheel = [&](Vec2 point, float notches) {
        Shared<Input>().Queue({.type = InputEvent::Type::Wheel, .position = ToPixel(point), .wheel = notches});
        Step();
    };
    wheel({100, 100}, 1);
    // Nothing lies under this point, so the wheel turns into a pinch. Each notch multiplies the
    // scale by 1.1, and two give 1.21.
    wheel({800, 800}, 2);
    EXPECT_EQ(TakeTrace(), "list.scroll ");
    ASSERT_EQ(pinches.size(), 1u);
    EXPECT_NEAR(pinches[0], 1.21f, 1e-4);

    Down({800, 800}, 0);
    Down({900, 800}, 1);
    // The distance between the two fingers grows from 100 to 200, hence a scale of 2. Putting them
    // down raised no pinch, as the count shows.
    MoveTo({1000, 800}, 1);
    ASSERT_EQ(pinches.size(), 2u);
    EXPECT_NEAR(pinches[1], 2, 1e-4);
}

TEST_F(PointerRouterTest, AButtonClicksPressesAndGoesGreyWhenNotInteractable) {
    Node& root = BuildCanvas(R"(
        <rect id="group" component="CanvasGroup" anchor="fill">
          <button id="ok" anchor="bottomLeft" pivot="0.5 0.5" position="200 200" size="200 100"/>
        </rect>)");
    auto& button = Find<Button>(root, "group/ok");
    int clicks = 0;
    button.onClick.Add(&button, [&] { ++clicks; });

    Down({200, 200});
    // Gives the press animation time to reach its end scale before it is read.
    RunFor(0.2);
    EXPECT_TRUE(button.isPressed());
    EXPECT_NEAR(button.node().localScale().x, 0.92f, 1e-4);
    Up({200, 200});
    RunFor(0.2);
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button.node().localScale().x, 1, 1e-4);

    // Sliding off lets the button spring back, and no click comes of it.
    Down({200, 200});
    MoveTo({600, 600});
    RunFor(0.2);
    EXPECT_FALSE(button.isPressed());
    Up({600, 600});
    EXPECT_EQ(clicks, 1);

    Find<CanvasGroup>(root, "group").SetInteractable(false);
    Tap({200, 200});
    // The button is switched off before its group is switched on again, so each of the two taps is
    // stopped by one switch alone.
    button.SetInteractable(false);
    Find<CanvasGroup>(root, "group").SetInteractable(true);
    Tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_NEAR(button.node().localScale().x, 1, 1e-4);
}

TEST_F(PointerRouterTest, AHandlerMayDestroyWhatWasPressed) {
    Node& root = BuildCanvas(R"(<button id="close" anchor="bottomLeft" pivot="0 0" size="200 200"/>)");
    auto& button = Find<Button>(root, "close");
    // The click handler destroys the whole canvas, button included, while the router is still
    // handling the release.
    button.onClick.Add(&button, [&] { root.Destroy(); });
    Down({100, 100});
    MoveTo({120, 100});
    Up({100, 100});
    // One more frame makes the router work on after the pressed node is gone. The raycast then
    // finds nothing left at that point.
    Step();
    EXPECT_EQ(Shared<PointerRouter>().Raycast(ToPixel({100, 100})), nullptr);
}

} // namespace
} // namespace ostrabay
