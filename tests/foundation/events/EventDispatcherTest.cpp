/*
 * Pins down how events reach their listeners: order, payload, removal, and what happens when the
 * list changes or a listener fails during a post. Listeners append to one shared list of calls, so
 * a single comparison checks both who was called and in what order. Registrations live in static
 * dispatcher state, and each test keeps to event ids that no other test here uses.
 */
#include "foundation/events/EventDispatcher.h"

#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Records "a=3" for a payload of 3, "a" for an empty payload and "a!" for the method without one.
// A payload that is not an int would make any_cast throw.
struct Listener : Object {
    std::vector<std::string>* calls;
    std::string name;
    Listener(std::vector<std::string>& calls, std::string name) : calls(&calls), name(std::move(name)) {}
    void OnEvent(const std::any& payload) {
        calls->push_back(name + (payload.has_value() ? "=" + std::to_string(std::any_cast<int>(payload)) : ""));
    }
    void OnOther() { calls->push_back(name + "!"); }
};

class EventDispatcherTest : public EngineTest {
protected:
    // Declared ahead of the listeners, which keep a pointer to it; members are built in this order
    // and destroyed in reverse.
    std::vector<std::string> calls;
    Listener a{calls, "a"}, b{calls, "b"};
};

TEST_F(EventDispatcherTest, CallsListenersInOrderWithPayloadAndRemovesTheLaterCopy) {
    EventDispatcher::RegisterListener(EventID::NextWave, &a, &Listener::OnEvent);
    EventDispatcher::RegisterListener(EventID::NextWave, &b, &Listener::OnEvent);
    EventDispatcher::RegisterListener(EventID::NextWave, &a, &Listener::OnEvent);
    EventDispatcher::PostEvent(EventID::NextWave, 3);
    EXPECT_THAT(calls, ElementsAre("a=3", "b=3", "a=3"));

    // A callback made anew for the same method and object is equal to the registered one.
    calls.clear();
    // Listener a holds the first and third places. Removing the later copy leaves "a", "b";
    // removing the earlier one would have left "b", "a".
    EventDispatcher::RemoveListener(EventID::NextWave, &a, &Listener::OnEvent);
    EventDispatcher::PostEvent(EventID::NextWave);
    EXPECT_THAT(calls, ElementsAre("a", "b"));
}

TEST_F(EventDispatcherTest, AnEmptiedKeyIsDroppedByThePostThatFindsIt) {
    EventDispatcher::RegisterListener(EventID::NewWeek, &a, &Listener::OnOther);
    EventDispatcher::RemoveListener(EventID::NewWeek, &a, &Listener::OnOther);
    // Removing the last listener leaves the key with an empty list, so HasKey still says true.
    EXPECT_TRUE(EventDispatcher::HasKey(EventID::NewWeek));

    log.lines.clear();
    EventDispatcher::PostEvent(EventID::NewWeek);
    EventDispatcher::PostEvent(EventID::NewWeek);
    // The first post finds the empty list and drops the key; the second finds no key, hence two
    // different messages.
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("PostEvent NewWeek, but no listener remain, Remove this key"),
                                       testing::HasSubstr("No listeners for this event : NewWeek")));
    // With the key gone, removal logs an error and carries on without throwing.
    EventDispatcher::RemoveListener(EventID::NewWeek, &a, &Listener::OnOther);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("RemoveListener, not found key : NewWeek")));
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(EventDispatcherTest, APostCallsTheListAsItStoodWhenItBegan) {
    Listener late{calls, "late"};
    // Kept in a variable because the same callback has to be handed over again for removal further
    // down.
    const EventDispatcher::Listener removeB(&a, [&] {
        calls.push_back("a");
        EventDispatcher::RemoveListener(EventID::RefreshNoti, &b, &Listener::OnOther);
        EventDispatcher::RegisterListener(EventID::RefreshNoti, &late, &Listener::OnOther);
    });
    EventDispatcher::RegisterListener(EventID::RefreshNoti, removeB);
    EventDispatcher::RegisterListener(EventID::RefreshNoti, &b, &Listener::OnOther);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    // Listener b is called although it was removed earlier in the same post, and late is not
    // called although it was added.
    EXPECT_THAT(calls, ElementsAre("a", "b!"));

    calls.clear();
    EventDispatcher::RemoveListener(EventID::RefreshNoti, removeB);
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    // The changes made during the first post now show: b is gone and late has its turn.
    EXPECT_THAT(calls, ElementsAre("late!"));
}

TEST_F(EventDispatcherTest, AListenerWhoseOwnerIsGoneIsSkipped) {
    auto gone = std::make_unique<Listener>(calls, "gone");
    EventDispatcher::RegisterListener(EventID::GearChange, gone.get(), &Listener::OnOther);
    EventDispatcher::RegisterListener(EventID::GearChange, &a, &Listener::OnOther);
    // The owner dies while still registered, and ahead of a, so skipping it must not stop the rest
    // of the list.
    gone.reset();
    EventDispatcher::PostEvent(EventID::GearChange);
    EXPECT_THAT(calls, ElementsAre("a!"));
}

TEST_F(EventDispatcherTest, NullCallbacksAndTheNoneIdAreLoggedButTheOperationGoesOn) {
    EventDispatcher::RegisterListener(EventID::CurrencyChange, nullptr);
    EventDispatcher::RegisterListener(EventID::None, &a, &Listener::OnOther);
    // Both registrations log an error and still take effect: a post to None reaches a, and the
    // null callback leaves its key behind.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(testing::HasSubstr("AddListener, event CurrencyChange, callback = null !!"),
                            testing::HasSubstr("RegisterListener, event = None !!")));
    EventDispatcher::PostEvent(EventID::None);
    EXPECT_THAT(calls, ElementsAre("a!"));
    EXPECT_TRUE(EventDispatcher::HasKey(EventID::CurrencyChange));
}

TEST_F(EventDispatcherTest, AFailingListenerEndsThePostAndReachesThePoster) {
    EventDispatcher::RegisterListener(EventID::NewDay,
                                      EventDispatcher::Listener(&a, [] { throw std::runtime_error("x"); }));
    EventDispatcher::RegisterListener(EventID::NewDay, &b, &Listener::OnOther);
    // The exception leaves PostEvent uncaught, so b, registered second, is never reached.
    EXPECT_THROW(EventDispatcher::PostEvent(EventID::NewDay), std::runtime_error);
    EXPECT_THAT(calls, IsEmpty());
}

} // namespace
} // namespace ostrabay
