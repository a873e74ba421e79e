/*
 * Checks a component that turns game events into calls of its hooks: bundle offers, quest progress
 * and the ban check. The hooks are replaced by functions that write a line into one list, so a
 * single comparison covers both the kind and the order of the answers. Events are answered only
 * after Init and while the node is active.
 */
#include "state/hub/HandleEventDispatcher.h"

#include "engine/scene/Node.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"

#include <string>
#include <vector>

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HandleEventDispatcherTest : public EngineTest {
protected:
    HandleEventDispatcherTest() {
        Progress::Setup({});
        log.TakeErrors();
        // The quest gets the account level as its value, so this 7 must come back in the recorded
        // line.
        Progress::data()->account.level = 7;
        HandleEventDispatcher::Hooks& hooks = HandleEventDispatcher::hooks();
        hooks.triggerBundle = [this](BundleTriggerType type) { seen.push_back("bundle " + EnumName(type)); };
        hooks.triggerQuest = [this](QuestType type, int value) {
            seen.push_back("quest " + EnumName(type) + " " + std::to_string(value));
        };
        hooks.checkAutoBanUser = [this] { seen.push_back("ban check"); };
    }
    ~HandleEventDispatcherTest() override {
        // The hooks are shared and capture the fixture, so they are emptied before it is gone.
        HandleEventDispatcher::hooks() = {};
        Progress::Clear();
    }

    void PostAll() {
        // The order is fixed because the expected list follows it: two answers to the level, two
        // to the purchase, one to the remote config.
        for (const EventID event :
             {EventID::LevelAccountChange, EventID::IAPPurchaseDone, EventID::FireBaseRemoteComplete})
            EventDispatcher::PostEvent(event);
    }

    std::vector<std::string> seen;
};

TEST_F(HandleEventDispatcherTest, AnswersOnlyOnceInitialisedAndWhileEnabled) {
    Node& node = Build(R"(<rect component="HandleEventDispatcher"/>)");
    PostAll();
    EXPECT_THAT(seen, IsEmpty());

    node.RequireComponent<HandleEventDispatcher>().Init();
    PostAll();
    EXPECT_THAT(seen, ElementsAre("bundle LevelAccount", "quest LevelAccount 7", "bundle AfterBuy",
                                  "bundle TotalPriceBought", "ban check"));

    seen.clear();
    // Init is not undone here; the inactive node alone has to keep the component silent.
    node.SetActive(false);
    PostAll();
    EXPECT_THAT(seen, IsEmpty());
}

} // namespace
} // namespace ostrabay
