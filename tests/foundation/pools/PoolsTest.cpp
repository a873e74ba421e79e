/*
 * Covers the generic pool, the pools of scene nodes built on it, the helper that finds templates
 * by key, and the singletons. A template carrying Poolable gets its pool on the first request, and
 * the PoolManager's node is the parent of the instances. Returning goes through the pool that the
 * instance's Poolable names, and a node without one is cloned and destroyed instead. Destroyed
 * nodes are checked after a Step, which is when their removal shows.
 */
#include "foundation/pools/PersistentSingleton.h"
#include "foundation/pools/PoolHelper.h"
#include "foundation/pools/PoolManager.h"

#include "engine/core/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "support/EngineTest.h"

namespace ostrabay {

class Keeper : public Singleton<Keeper> {};
class Lasting : public PersistentSingleton<Lasting> {};
class Spark : public Component {};
REGISTER_COMPONENT(Keeper);
REGISTER_COMPONENT(Lasting);
REGISTER_COMPONENT(Spark);

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(PoolTest, TakesTheLastReturnedAndRefusesStrangers) {
    int made = 0;
    Pool<int> pool([&] { return ++made; }, [](int& value) { value += 0; }, 2);
    // The factory counts up, so the capacity of 2 makes elements 1 and 2 in advance. The gets
    // below take 2, then 1, and with nothing idle the third makes 3.
    EXPECT_EQ(pool.idleCount(), 2);
    const int a = pool.Get(), b = pool.Get(), c = pool.Get();
    EXPECT_EQ(std::vector({a, b, c}), std::vector({2, 1, 3}));
    pool.Return(a);
    pool.Return(c);
    EXPECT_EQ(pool.Get(), c);
    // Element 2 is already idle, and a second return would let two callers hold it at once. The 99
    // below is refused because this pool never made it.
    EXPECT_THROW(pool.Return(a), std::invalid_argument);
    EXPECT_THROW(pool.Return(99), std::invalid_argument);
    EXPECT_TRUE(pool.Contains(b));

    std::vector<int> returned;
    // Elements 1 and 3 are the ones still out, so the callback sees just those. Element 2 was idle
    // already and joins them in the idle count of 3.
    pool.ReturnAll([&](int& value) { returned.push_back(value); });
    EXPECT_EQ(returned, std::vector({1, 3}));
    EXPECT_EQ(pool.idleCount(), 3);

    EXPECT_THROW(Pool<int>(nullptr), std::invalid_argument);
    Pool<int> empty([] { return 0; });
    struct Barren : Pool<int> {
        Barren() : Pool<int>([] { return 0; }) {}
        // Replaces the growth step with one that adds nothing to the pool, so Get still finds it
        // empty afterwards and has to throw.
        int AddNewElement() override { return 0; }
    } barren;
    EXPECT_THROW(barren.Get(), std::runtime_error);
}

class PoolsTest : public EngineTest {
protected:
    PoolsTest() {
        manager = &Node::Create("Pools").AddComponent<PoolManager>();
        Node& root = Node::Create("spark", nullptr, false);
        root.AddComponent<Spark>();
        Poolable& poolable = root.AddComponent<Poolable>();
        poolable.initialPoolCapacity = 3;
        sparkTemplate = &root;
    }

    // Counts the children of the manager's node. Instances in use are included until someone gives
    // them another parent, so this isn't the idle count.
    int CountParked() const { return manager->node().childCount(); }

    PoolManager* manager;
    Node* sparkTemplate;
};

TEST_F(PoolsTest, TheFirstRequestMakesThePoolAndTheLastReturnedComesBackFirst) {
    Node& first = Poolable::TryGetPoolable(*sparkTemplate);
    // The first request fills the pool to its initial capacity of 3 and hands one out, leaving two
    // idle. All three stay under the manager, with just the taken one active.
    EXPECT_EQ(CountParked(), 3);
    EXPECT_TRUE(first.activeSelf());
    EXPECT_EQ(first.GetComponent<Poolable>()->pool->idleCount(), 2);
    EXPECT_EQ(std::ranges::count_if(manager->node().children(), [](auto& n) { return n->activeSelf(); }), 1);

    Node& second = Poolable::TryGetPoolable(*sparkTemplate);
    Poolable::TryPool(first);
    Poolable::TryPool(second);
    EXPECT_FALSE(second.activeSelf());
    // A returned instance is switched off, moved to this parking position and put back under the
    // manager.
    EXPECT_EQ(second.position(), Vec3(0, -100, 0));
    EXPECT_EQ(second.parent(), &manager->node());
    EXPECT_EQ(&Poolable::TryGetPoolable(*sparkTemplate), &second);
    // The first instance is idle again at this point, so returning it once more must throw.
    EXPECT_THROW(PoolManager::ReturnPoolable(*first.GetComponent<Poolable>()), std::invalid_argument);
}

TEST_F(PoolsTest, EveryInstanceStartsAtTheFirstInstancesScale) {
    Node& first = Poolable::TryGetPoolable(*sparkTemplate);
    first.SetLocalScale(Vec3(2));
    Poolable::TryPool(first);
    Node& again = Poolable::TryGetPoolable(*sparkTemplate);
    EXPECT_EQ(&again, &first);
    // The scale that the user left on the instance doesn't survive: it goes out again at 1, as it
    // first did.
    EXPECT_EQ(again.localScale(), Vec3(1));
}

TEST_F(PoolsTest, WhatIsNotPooledIsClonedAndDestroyed) {
    Node& plain = Node::Create("plain");
    plain.AddComponent<Spark>();
    Node& copy = Poolable::TryGetPoolable(plain);
    // A template without Poolable is reported as an error, yet the caller still receives a working
    // clone.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Novik not found poolable at plain")));
    EXPECT_NE(copy.GetComponent<Spark>(), nullptr);
    Poolable::TryPool(copy);
    EXPECT_TRUE(copy.isBeingDestroyed());

    // Without a manager a poolable template is cloned too.
    manager->node().Destroy();
    // The manager has to be really gone before the next request, and its destruction is completed
    // by a step.
    Step();
    Node& loose = Poolable::TryGetPoolable(*sparkTemplate);
    EXPECT_EQ(loose.GetComponent<Poolable>()->pool, nullptr);
    Poolable::TryPool(loose);
    EXPECT_TRUE(loose.isBeingDestroyed());
}

TEST_F(PoolsTest, AResetDestroysWhatIsParkedAndSparesWhatWasMoved) {
    Step();
    // The Ref notices the destruction of its node, so it can be tested afterwards where a plain
    // reference would dangle.
    const Ref<Node> taken(&Poolable::TryGetPoolable(*sparkTemplate));
    Poolable::TryGetPoolable(*sparkTemplate);
    Node& moved = Poolable::TryGetPoolable(*sparkTemplate);
    moved.SetParent(nullptr);
    Spark* effect = &PoolHelper::GetFXFromPool<Spark>(*sparkTemplate);
    EXPECT_EQ(effect->node().GetComponents<Spark>().size(), 1u);
    // Four instances exist, three from the initial capacity and one made for the fourth request.
    // One was moved out from under the manager, which leaves three to destroy, including those in
    // use.
    EXPECT_EQ(manager->RequestReset(), 3);
    Step();
    EXPECT_FALSE(taken);
    // The moved one still names its dropped pool, which takes it back; the next reset destroys it.
    PoolHelper::TryPool(moved);
    EXPECT_EQ(moved.parent(), &manager->node());
    EXPECT_EQ(manager->RequestReset(), 1);
}

TEST_F(PoolsTest, TemplatesByKeyComeFromTheLoadedAssets) {
    Content::Put("fx/Spark.xml", R"(<node component="Spark Poolable" initialPoolCapacity="1"/>)");
    AssetLoader loader;
    PoolHelper::UseAssetLoader(&loader);
    // Asking by key doesn't wait for loading: until the asset is there the result is null.
    EXPECT_EQ(PoolHelper::GetPoolableObject<Spark>(TemplateKey("fx/Spark")), nullptr);
    loader.GetAsset("fx/Spark");
    Step(2);
    Spark* spark = PoolHelper::GetPoolableObject<Spark>(TemplateKey("fx/Spark"));
    ASSERT_NE(spark, nullptr);
    EXPECT_TRUE(spark->node().activeInHierarchy());
}

TEST_F(PoolsTest, APreloadedTemplateIsPoolableBeforeItIsFirstTaken) {
    Content::Put("fx/Plain.xml", R"(<node component="Spark"/>)");
    Content::Put("fx/Early.xml", R"(<node component="Spark"/>)");
    AssetLoader loader;
    PoolHelper::UseAssetLoader(&loader);
    // This request comes before the asset is loaded, so the template can become poolable only once
    // loading has finished.
    PoolHelper::Preload(TemplateKey("fx/Plain"));
    // One already loaded by other means is made poolable at once, and preloading again adds nothing.
    loader.GetAsset("fx/Early");
    Step(2);
    PoolHelper::Preload(TemplateKey("fx/Early"));
    PoolHelper::Preload(TemplateKey("fx/Plain"));
    for (const char* key : {"fx/Plain", "fx/Early"}) {
        Node* loaded = loader.GetInstantAsset(TemplateKey(key));
        ASSERT_NE(loaded, nullptr) << key;
        EXPECT_EQ(loaded->GetComponents<Poolable>().size(), 1u) << key;
    }
    // Taken and given back twice, it leaves every count as once did.
    Node& plain = *loader.GetInstantAsset(TemplateKey("fx/Plain"));
    // The first round creates the pool and its instances, so the baseline is counted after it. The
    // second round must reuse them and leave the number of live objects unchanged.
    PoolHelper::TryPool(PoolHelper::GetFXFromPool<Spark>(plain).node());
    Step();
    const int live = Object::liveCount();
    PoolHelper::TryPool(PoolHelper::GetFXFromPool<Spark>(plain).node());
    Step();
    EXPECT_EQ(Object::liveCount(), live);
    EXPECT_TRUE(log.TakeErrors().empty());
    PoolHelper::UseAssetLoader(nullptr);
}

TEST_F(PoolsTest, ASecondSingletonDestroysItself) {
    Keeper& first = Node::Create("a").AddComponent<Keeper>();
    Keeper& second = Node::Create("b").AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Ins(), &first);
    // The later singleton gives way by destroying its whole node, and the first one remains the
    // instance.
    EXPECT_TRUE(second.node().isBeingDestroyed());
    Step();
    EXPECT_EQ(Keeper::Ins(), &first);
    first.node().Destroy();
    Step();
    EXPECT_FALSE(Keeper::instanceExists());

    Node& scene = Scene::Create("level");
    Scene::SetActive(scene);
    Lasting& lasting = Node::Create("manager").AddComponent<Lasting>();
    // The node was created while the level was the active scene, but the component has moved it to
    // the persistent scene. It therefore outlives the destruction of the level.
    EXPECT_EQ(lasting.node().parent(), &Scene::persistent());
    scene.Destroy();
    Step();
    EXPECT_EQ(Lasting::Ins(), &lasting);
}

} // namespace
} // namespace ostrabay
