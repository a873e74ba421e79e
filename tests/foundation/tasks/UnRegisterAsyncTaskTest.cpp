/*
 * Checks waits tied to a component's node, which a guard component on that node cancels. One
 * variant cancels when the node is switched off, the other only when it is destroyed. Cancelling
 * also ends the coroutine that awaits the wait, so the counters in Notice show which waits ran to
 * their end.
 */
#include "foundation/tasks/UnRegisterAsyncTask.h"

#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class Notice : public Component {
public:
    Task<> ShowLater(double seconds) {
        co_await UnRegisterAsyncTaskExtention::UnRegister(Delay(seconds), this);
        // Reached only if the wait runs out; a cancelled wait ends the coroutine at the co_await.
        ++shown;
    }

    Task<> HideLater(double seconds) {
        co_await UnRegisterDestroyAsyncTaskExtention::UnRegisterDestroy(Delay(seconds), this);
        ++hidden;
    }

    int shown = 0;
    int hidden = 0;
};

Task<> Await(Task<> wait) {
    co_await wait;
}

class UnRegisterTest : public EngineTest {
protected:
    Notice& notice = Node::Create("notice").AddComponent<Notice>();
};

TEST_F(UnRegisterTest, SwitchingTheNodeOffCancelsTheWaitForGood) {
    notice.ShowLater(3);
    notice.ShowLater(3);
    // Both waits share one guard on the node.
    EXPECT_EQ(notice.node().GetComponents<UnRegisterAsyncTask>().size(), 1u);
    RunFor(1);
    notice.node().SetActive(false);
    notice.node().SetActive(true);
    // Goes past the 3 seconds of the waits, to show that switching the node on again doesn't
    // revive them.
    RunFor(3);
    EXPECT_EQ(notice.shown, 0);

    // A wait that ended before the switch is not touched, and a new one after it runs.
    notice.ShowLater(0.5);
    RunFor(1);
    notice.node().SetActive(false);
    notice.node().SetActive(true);
    EXPECT_EQ(notice.shown, 1);
    notice.ShowLater(0.5);
    RunFor(1);
    EXPECT_EQ(notice.shown, 2);
}

TEST_F(UnRegisterTest, TheDestroyVariantIgnoresSwitchingOff) {
    notice.HideLater(1);
    notice.node().SetActive(false);
    notice.node().SetActive(true);
    RunFor(2);
    EXPECT_EQ(notice.hidden, 1);

    // The cancelled wait ends the task that awaits it, even one that does not belong to the node.
    const Task<> inner = Delay(5);
    const Task<> awaiting = Await(UnRegisterDestroyAsyncTaskExtention::UnRegisterDestroy(inner, &notice));
    const Task<> plain = Await(UnRegisterAsyncTaskExtention::UnRegister(Delay(5), static_cast<Component*>(nullptr)));
    notice.node().Destroy();
    RunFor(1);
    EXPECT_EQ(awaiting.status(), TaskStatus::Cancelled);
    // Cancellation hits the guarded wait and the task awaiting it, but not the delay wrapped
    // inside. The wait given a null component has no node to follow and runs on too.
    EXPECT_TRUE(inner.isRunning());
    EXPECT_TRUE(plain.isRunning());
}

TEST_F(UnRegisterTest, EachVariantKeepsOneGuardPerNode) {
    notice.HideLater(5);
    notice.ShowLater(5);
    notice.ShowLater(5);
    notice.HideLater(5);
    int disableGuards = 0, destroyGuards = 0;
    for (const auto& component : notice.node().components()) {
        // typeid gives the run-time type only for the object itself, not for a pointer to it, and
        // an exact match keeps the two variants apart.
        const Component& each = *component;
        disableGuards += typeid(each) == typeid(UnRegisterAsyncTask);
        destroyGuards += typeid(each) == typeid(UnRegisterDestroyAsyncTask);
    }
    EXPECT_EQ(disableGuards, 1);
    EXPECT_EQ(destroyGuards, 1);
}

} // namespace
} // namespace ostrabay
