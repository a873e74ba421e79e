/*
 * Exercises list stepping, weighted random picks, recursive layer changes, averages over
 * components and interface references held through a host component. The stepping checks need no
 * engine, while the rest run on fixtures derived from EngineTest, most of them building small node
 * trees. Random results are checked by what may or may not appear over many draws, so no test
 * depends on a particular sequence.
 */
#include "foundation/lists/IListExtensions.h"
#include "foundation/lists/SceneObjectExtensions.h"
#include "foundation/lists/SerializableInterface.h"
#include "foundation/lists/VectorHelper.h"

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

using namespace IListExtensions;

TEST(IListExtensionsTest, StepsWithAndWithoutWrap) {
    const std::vector<int> three = {1, 2, 3};
    int index = 2;
    EXPECT_FALSE(Next(three, index, false));
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(Next(three, index, true));
    EXPECT_EQ(index, 0);
    EXPECT_TRUE(Prev(three, index, true));
    EXPECT_EQ(index, 2);
    index = 0;
    EXPECT_FALSE(Prev(three, index, false));
    EXPECT_EQ(index, 0);
    index = 4;
    // An empty list fails even with wrapping on, since there is nowhere to wrap to, and the index
    // keeps its out-of-range value.
    EXPECT_FALSE(Prev(std::vector<int>{}, index, true));
    EXPECT_EQ(index, 4);
}

class WeightedSelectionTest : public EngineTest {};

TEST_F(WeightedSelectionTest, WeightsDecideAndABadSumFails) {
    const std::vector<int> weights = {1, 0, 3};
    const auto weight = [](const int& w) { return w; };
    std::set<int> chosen;
    // The weights add up to the 4 that is passed in. Index 1 has weight 0 and must not turn up,
    // while 200 draws make it practically certain that index 0, with one part in four, does.
    for (int i = 0; i < 200; ++i)
        chosen.insert(WeightedSelectionIndex(weights, 4, weight));
    EXPECT_EQ(chosen, (std::set<int>{0, 2}));

    EXPECT_THROW(WeightedSelectionIndex(weights, 0, weight), std::invalid_argument);
    EXPECT_THROW(WeightedSelectionIndex(std::vector<int>{}, 2, weight), std::invalid_argument);
    // A sum above the total runs past the last element on some draws.
    const std::vector<int> short_ = {1, 3};
    int failures = 0;
    // The weights cover 4 of the claimed 5, so a draw either finds an index or throws. Which draws
    // throw is random, hence the test asks for at least one failure and not for a count.
    for (int i = 0; i < 200; ++i)
        try {
            WeightedSelectionIndex(short_, 5, weight);
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("exceeded indexable range"));
            ++failures;
        }
    EXPECT_GT(failures, 0);

    const std::vector<float> floats = {0.5f, 0, 0.5f};
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(WeightedSelection(floats, 1.f, [](const float& w) { return w; }), 0.f);

    std::vector<int> shuffled = Shuffle(std::vector<int>{1, 2, 3, 4, 5});
    // The shuffled order is unpredictable, so sorting first reduces the check to no element being
    // lost or repeated.
    std::ranges::sort(shuffled);
    EXPECT_EQ(shuffled, (std::vector<int>{1, 2, 3, 4, 5}));
}

struct Marker : Component {};

class HierarchyTest : public EngineTest {};

TEST_F(HierarchyTest, SetsTheLayerOfEveryDescendantOnce) {
    Node& root = Node::Create("root");
    // Collects 16 nodes: the root, and for each of three children the child itself, two
    // grandchildren and one node below each of those.
    std::vector<Node*> all = {&root};
    for (int i = 0; i < 3; ++i) {
        Node& child = Node::Create("c", &root);
        all.push_back(&child);
        for (int j = 0; j < 2; ++j) {
            Node& grandchild = Node::Create("g", &child, j == 0);
            all.push_back(&grandchild);
            all.push_back(&Node::Create("gg", &grandchild));
        }
    }
    SceneObjectExtensions::SetLayerRecursively(root, 5);
    for (Node* node : all)
        EXPECT_EQ(node->layer(), 5) << node->path();

    Node& leaf = Node::Create("leaf");
    // The walking function refuses a node without children, whereas SetLayerRecursively must
    // accept one and still set its layer.
    EXPECT_THROW(SceneObjectExtensions::WalkHeirarchyAndSetLayer(leaf, 1), std::invalid_argument);
    SceneObjectExtensions::SetLayerRecursively(leaf, 2);
    EXPECT_EQ(leaf.layer(), 2);
}

TEST_F(HierarchyTest, AveragesCountMissingEntries) {
    Marker& a = Node::Create("a").AddComponent<Marker>();
    a.node().SetPosition(Vec3(2, 0, 0));
    Marker& b = Node::Create("b").AddComponent<Marker>();
    b.node().SetPosition(Vec3(2, 0, 0));
    const std::vector<Marker*> markers = {&a, nullptr, &b};
    const Vec3 average = VectorHelper::FindAveragePosition<Marker>(markers);
    // The null entry adds nothing to the sum but counts in the divisor: (2 + 0 + 2) / 3.
    EXPECT_FLOAT_EQ(average.x, 4.f / 3);

    a.node().AddComponent<BoxCollider>();
    Rigidbody& body = a.node().AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    body.SetVelocity(Vec3(0, 3, 0));
    // Only one of three entries has a velocity, which gives 3 / 3 = 1.
    EXPECT_FLOAT_EQ(VectorHelper::FindAverageVelocity<Marker>(markers).y, 1) << "b has no body";
}

struct Speaker {
    virtual ~Speaker() = default;
    virtual int Speak() = 0;
};

struct Talker : Component, ISerializableInterface, Speaker {
    int Speak() override { return 7; }
};

struct Listener : Component {
    SerializableInterface<Speaker> speaker;
    FIELDS(Listener, speaker)
};
REGISTER_COMPONENT(Talker);
REGISTER_COMPONENT(Listener);

TEST_F(HierarchyTest, ATemplateSetsTheHostOfAnInterfaceReference) {
    // The reference names its host by id, and that node comes after the listener in the text, so
    // it can't be resolved while the listener's own element is being read.
    Node& root = Build(R"(<node>
        <Listener><speaker hostObjectReference="talker"/></Listener>
        <node id="talker" component="Talker"/>
    </node>)");
    Listener& listener = root.RequireComponent<Listener>();
    ASSERT_NE(listener.speaker.GetInterface(), nullptr);
    EXPECT_EQ(listener.speaker.GetInterface()->Speak(), 7);
}

TEST_F(HierarchyTest, AnInterfaceReferenceCastsItsHost) {
    Talker& talker = Node::Create("t").AddComponent<Talker>();
    SerializableInterface<Speaker> reference(&talker);
    EXPECT_EQ(reference.GetInterface()->Speak(), 7);
    EXPECT_EQ(SerializableInterface<Speaker>().GetInterface(), nullptr);
    // A host that doesn't implement the interface throws on access, unlike a reference without a
    // host, which yields null.
    SerializableInterface<Speaker> unmarked(&Node::Create("m").AddComponent<Marker>());
    EXPECT_THROW(unmarked.GetInterface(), std::bad_cast);
}

} // namespace
} // namespace ostrabay
