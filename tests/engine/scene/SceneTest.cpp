/*
 * Builds small node trees from markup or by hand, drives them with Step and the engine's
 * notifications, and compares the results with exact expectations. Probe components append their
 * hooks to the shared s_trace, which TakeTrace drains, so an expected string covers what happened
 * since the previous call. Lamp and Room give the template tests something to bind: numbers,
 * references, lists and nested records. The fixture supplies the kit whose cell part most template
 * tests reuse, while errors that the engine survives are read from the log.
 */
#include "engine/scene/Scene.h"

#include "engine/core/Application.h"
#include "engine/core/Content.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string s_trace;

// An entry is the node's name, a dot, the hook and a space, as in "a.create ", hence the trailing
// space in the expected strings.
struct Probe : Component {
    void Note(const char* hook) { s_trace += node().name() + "." + hook + " "; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool hasFocus) override { Note(hasFocus ? "focus" : "blur"); }
    void OnApplicationPause(bool isPaused) override { Note(isPaused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};
// Registration lets markup name the component, as in component="Probe". Faulty, Broken and Late do
// without it because they are added through AddComponent.
REGISTER_COMPONENT(Probe);

struct Lamp : Component {
    int power = 0;
    FIELDS(Lamp, power)
};
REGISTER_COMPONENT(Lamp);
REGISTER_ELEMENT(lamp, "Lamp");

struct Room : Component {
    // Gives a list element fields of its own: <switches lamp="inner/light" delay="2"/> inside
    // <Room> appends one entry.
    struct Switch {
        Ref<Lamp> lamp;
        float delay = 0;
        FIELDS(Switch, lamp, delay)
    };

    // The leading underscore is dropped for binding, so this matches the id light and the
    // attribute light, yet the error for a missing lamp says _light. Unlike rug, it must be found
    // or the build fails.
    Ref<Lamp> _light;
    OptionalRef<Node> rug;
    std::vector<Ref<Lamp>> candles;
    std::vector<Switch> switches;
    TemplateKey guest;
    FIELDS(Room, _light, rug, candles, switches, guest)
};
REGISTER_COMPONENT(Room);

struct SceneTest : EngineTest {
    // s_trace outlives a single test, and hooks run during an earlier teardown may have left notes
    // in it, so it is emptied here.
    SceneTest() {
        s_trace.clear();
        Content::Put("rooms.kit.xml", R"(<kit>
            <style name="bright" power="100"/>
            <part name="cell" glow="" rug="false">
              <node component="Room">
                <lamp id="light" power="${glow}"/>
                <node id="rug" if="${rug}"/>
                <node id="inside"><children/></node>
              </node>
            </part></kit>)");
    }

    static std::string TakeTrace() { return std::exchange(s_trace, {}); }
};

// Nothing is created under an inactive parent. On activation the child is created before its
// parent, but enabling, starting and updating go from parent to child.
TEST_F(SceneTest, HooksRunInOrder) {
    Node& a = Build(R"(<node id="a" component="Probe" active="false"><node id="b" component="Probe"/></node>)");
    EXPECT_EQ(TakeTrace(), "");
    a.SetActive(true);
    EXPECT_EQ(TakeTrace(), "b.create a.create a.enable b.enable ");
    Step();
    EXPECT_EQ(TakeTrace(), "a.start b.start a.update b.update ");
    a.child(0).SetActive(false);
    // Destruction waits for the frame: a still gets its update in the next Step. By then b is
    // already disabled, so it gets no second disable.
    a.Destroy();
    Step();
    EXPECT_EQ(TakeTrace(), "b.disable a.update a.disable a.destroy b.destroy ");
}

// The inactive b is never created, so it hears no notification and has nothing to destroy.
TEST_F(SceneTest, FocusPauseAndQuitReachWhatRunsAndTheQuitComesOnceBeforeTheDisabling) {
    Build(R"(<node id="a" component="Probe"><node id="b" component="Probe" active="false"/></node>)");
    Step();
    TakeTrace();
    engine->NotifyFocus(false);
    engine->NotifyPause(true);
    engine->NotifyPause(false);
    engine->NotifyFocus(true);
    EXPECT_EQ(TakeTrace(), "a.blur a.pause a.resume a.focus ");
    engine->NotifyQuit();
    // Destroying the engine after NotifyQuit must not repeat the quit; it just disables and
    // destroys what is left.
    engine.reset();
    EXPECT_EQ(TakeTrace(), "a.quit a.disable a.destroy ");
}

TEST_F(SceneTest, SiblingsKeepTheirOrderAndActivityFollowsTheParents) {
    Node& root =
        Build(R"(<node id="root"><node id="a"/><node id="b" active="false"/><node id="c" component="Probe"/></node>)");
    const auto order = [&] {
        std::string names;
        for (const auto& child : root.children())
            names += child->name();
        return names;
    };
    Node& c = *root.Find("c");
    c.SetAsFirstSibling();
    EXPECT_EQ(order(), "cab");
    c.SetSiblingIndex(1);
    EXPECT_EQ(order(), "acb");
    // An index past the end is clamped: with three siblings, 99 puts c last, at index 2.
    c.SetSiblingIndex(99);
    EXPECT_EQ(order(), "abc");
    EXPECT_EQ(c.siblingIndex(), 2);

    TakeTrace();
    Node& b = *root.Find("b");
    // Moving c under the inactive b disables it although its own flag stays set. The later
    // switches toggle enable and disable without another create.
    c.SetParent(&b);
    EXPECT_TRUE(c.activeSelf());
    EXPECT_FALSE(c.activeInHierarchy());
    b.SetActive(true);
    EXPECT_TRUE(c.activeInHierarchy());
    root.SetActive(false);
    EXPECT_TRUE(b.activeSelf());
    EXPECT_FALSE(b.activeInHierarchy());
    c.SetParent(nullptr);
    EXPECT_TRUE(c.activeInHierarchy());
    EXPECT_EQ(TakeTrace(), "c.disable c.enable c.disable c.enable ");
}

TEST_F(SceneTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    struct Faulty : Component {
        // Following an empty Ref throws, which gives a hook that fails with an ordinary error.
        void OnUpdate() override { Ref<Node>()->Destroy(); }
    };
    Node::Create("faulty").AddComponent<Faulty>();
    Node::Create("next").AddComponent<Probe>();
    Step();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Faulty::OnUpdate | used a Node that is missing")));
    EXPECT_THAT(TakeTrace(), HasSubstr("next.update"));
}

// A ContentError, unlike other exceptions from a hook, stops the game. The first error is kept: a
// second Stop is logged but does not call the listener again.
TEST_F(SceneTest, ABrokenFileStopsTheFrameAndEndsTheGameInOrderOnce) {
    struct Broken : Component {
        void OnUpdate() override { throw ContentError("config/Common.json", 5, "expected ']'"); }
    };
    struct Late : Probe {
        void OnLateUpdate() override { Note("late"); }
    };
    std::vector<std::string> told;
    Application::onStopped().Add(Callback<const ContentError&>::Unowned([&](const ContentError& error) {
        told.push_back(error.what());
        Node::Create("shown").AddComponent<Late>();
    }));
    Node::Create("broken").AddComponent<Broken>();
    Node::Create("game").AddComponent<Late>();
    TakeTrace();
    Step();
    // The frame goes no further than the phase that broke; the game quits and goes as at the end of a run, and then
    // the listener builds what later frames run.
    EXPECT_EQ(TakeTrace(), "game.start game.quit game.disable game.destroy shown.create shown.enable ");
    EXPECT_THAT(told, ElementsAre("config/Common.json:5: expected ']'"));
    ASSERT_NE(Application::stoppedBy(), nullptr);
    EXPECT_EQ(Application::stoppedBy()->line, 5);
    Step();
    EXPECT_EQ(TakeTrace(), "shown.start shown.update shown.late ");
    Application::Stop(ContentError("ui/Other.xml", 1, "also broken"));
    Step();
    EXPECT_THAT(told, testing::SizeIs(1));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Broken::OnUpdate | config/Common.json:5"),
                                              HasSubstr("the game stops: config/Common.json:5"),
                                              HasSubstr("already stopped; this too is broken: ui/Other.xml:1")));
}

TEST_F(SceneTest, UnloadingASceneSparesWhatWasMovedToThePersistentOne) {
    Node& scene = Scene::Create("Home");
    Scene::SetActive(scene);
    // New nodes land in the active scene, here Home, so lost goes with it while kept is moved out
    // in time. The references turn empty once their node is gone.
    const Ref<Node> lost = &Node::Create("lost"), kept = &Node::Create("kept");
    kept->SetParent(&Scene::persistent());
    scene.Destroy();
    Step();
    EXPECT_FALSE(lost);
    EXPECT_TRUE(kept);
    EXPECT_EQ(&Scene::active(), &Scene::persistent());
}

TEST_F(SceneTest, TransformsComposeAndReparentingCanKeepTheWorldPlace) {
    Node& parent = Build(R"(<node position="10 0 0" rotation="0 90 0" scale="2"><node position="0 0 1"/></node>)");
    Node& child = parent.child(0);
    // The local (0, 0, 1) is scaled to (0, 0, 2), turned 90 degrees about y to (2, 0, 0), then
    // shifted by 10 to (12, 0, 0).
    EXPECT_LT(glm::distance(child.position(), Vec3(12, 0, 0)), 1e-5f);
    child.SetParentKeepingWorld(nullptr);
    // Without a parent, local and world values coincide, so the local ones must now hold the
    // former world place.
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(12, 0, 0)), 1e-5f);
    EXPECT_NEAR(child.eulerAngles().y, 90, 1e-3f);
    EXPECT_EQ(child.localScale(), Vec3(2));
}

TEST_F(SceneTest, TemplatesBindIdsThroughPartsButNotIntoNestedWidgets) {
    Node& root = Build(R"(<cell glow="5">
        <Room><switches lamp="inner/light" delay="2"/></Room>
        <cell id="inner" rug="true"/>
        <lamp id="candles" style="bright"/><lamp id="candles" style="bright" power="2"/></cell>)");
    const Room& room = root.RequireComponent<Room>();
    EXPECT_EQ(room._light->power, 5);
    // The inner cell does have a rug node, but ids inside a nested widget stay out of the outer
    // Room's reach unless a path such as inner/light names them.
    EXPECT_FALSE(room.rug);
    ASSERT_EQ(room.candles.size(), 2u);
    // Lamps sharing the id candles fill the list in document order. The style gives 100, and an
    // attribute on the element itself, as in the second lamp, overrides it.
    EXPECT_EQ(room.candles[0]->power, 100);
    EXPECT_EQ(room.candles[1]->power, 2);
    EXPECT_EQ(&room.switches.at(0).lamp->node(), root.Find("inside/inner/light"));
}

// Items are split at commas and their words go to the names in as. The index counts from 0 and is
// called i unless named, so row1 comes from the second item and has glow 2.
TEST_F(SceneTest, ARepeatWritesItsChildrenForEachItemWithNumberedIds) {
    Node& root = Build(R"(<node component="Room" light="row1/light">
        <repeat each="1 kit/a x, 2 kit/b y, 3 kit/c z" as="glow sprite letter" index="row">
          <node id="row${row}"><repeat count="2"><cell id="cell${row}_${i}" glow="${glow}"/></repeat></node>
        </repeat>
        <repeat each="7, " as="power"><lamp id="candles" power="${power}"/></repeat></node>)");
    const Room& room = root.RequireComponent<Room>();
    EXPECT_EQ(room._light->power, 2);
    // Three rows and two lamps: a repeat adds no node of its own.
    ASSERT_EQ(root.childCount(), 5);
    EXPECT_EQ(root.Find("row2/cell2_1/light")->RequireComponent<Lamp>().power, 3);
    ASSERT_EQ(room.candles.size(), 2u);
    EXPECT_EQ(room.candles[0]->power, 7);
    EXPECT_EQ(room.candles[1]->power, 0);
}

TEST_F(SceneTest, ACloneRefersToItsOwnInsidesAndSharesTheOutside) {
    Room& room = Build(R"(<cell glow="5"/>)").RequireComponent<Room>();
    room.rug = &Node::Create("outside");
    const Room& copy = Clone(room);
    EXPECT_EQ(copy._light->node().parent(), &copy.node());
    EXPECT_EQ(copy._light->power, 5);
    EXPECT_EQ(copy.rug.get(), room.rug.get());
}

TEST_F(SceneTest, ABrokenTemplateNamesItsPlaceAndLeavesNothing) {
    Content::Put("loop.xml", R"(<node><use src="loop"/></node>)");
    const std::pair<std::string, std::string> cases[] = {
        {"<lampe/>", "test.xml:2: unknown element <lampe>"},
        {"<lamp colour='red'/>", "test.xml:2: <lamp> has no attribute colour"},
        {"<cell glow='much'/>", "test.xml:2: power=\"much\" is not a valid int"},
        {"<lamp style='dim'/>", "test.xml:2: unknown style dim"},
        {"<node component='Attic'/>", "test.xml:2: unknown component Attic"},
        {"<node component='Room'/>", "test.xml:2: Room needs a Lamp with the id _light"},
        {"<cell guest='nobody'/>", "test.xml:2: unknown template nobody"},
        {"<use src='loop'/>", "loop.xml:1: <use> contains itself"},
        {"<repeat count='two'><lamp/></repeat>", "test.xml:2: count=\"two\" is not a number of times"},
        {"<repeat each='1 2, 3' as='a b'><lamp/></repeat>", "test.xml:2: the item \"3\" of each does not give 2"},
        {"<repeat count='2' each='a'/>", "test.xml:2: <repeat> needs either count or each"},
        {"<repeat count='2'><lamp id='a${j}'/></repeat>", "test.xml:2: id=\"a${j}\" names an unknown parameter"},
        {"<lamp", "test.xml:2: "},
        // An element left open is reported where it opens, not where the parser gave up.
        {"<lamp>\n<lamp/>", "test.xml:2: <lamp> is never closed"},
        {"<!-- an old <lamp> -->\n<lamp power='>'>\n", "test.xml:3: <lamp> is never closed"},
        {"<lamp/></lampe>", "test.xml:2: </lampe> does not close <node> of line 1"},
    };
    for (const auto& [xml, message] : cases)
        EXPECT_THAT([&] { Build("<node>\n" + xml + "</node>"); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(message)));
    // Zero bytes after the first bracket, which another encoding than UTF-8 would read as text of its own.
    const std::string zeros = std::string("<\0\0/>\0/", 8) + std::string(24, '\\') + std::string(")\0\0\0", 4);
    EXPECT_THAT([&] { Build(zeros); }, testing::ThrowsMessage<ContentError>(HasSubstr("test.xml:1: ")));
    // A frame must pass before counting, since destroyed nodes are removed during Step.
    Step();
    EXPECT_EQ(Scene::persistent().childCount(), 0);
}

} // namespace
} // namespace ostrabay
