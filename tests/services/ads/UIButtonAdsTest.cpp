/*
 * Clicks an ad button bound to a real AdsController and checks that its label gives way to a
 * countdown once the day's only view is spent. The fixture sets the clock to 22:00, lets Progress
 * read that same clock, and marks ads as removed so a click pays without a video.
 */
#include "services/ads/UIButtonAds.h"

#include "data/services/AdsConfigAsset.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "services/ads/AdsController.h"
#include "state/clock/CountdownFormats.h"
#include "state/clock/TimeManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ShopProgress.h"
#include "support/EngineTest.h"
#include "ui/countdown/UITimeRemain.h"

namespace ostrabay {
namespace {

class UIButtonAdsTest : public EngineTest {
protected:
    UIButtonAdsTest() {
        time.Setup(DateTime::FromDate(2024, 6, 9, 22), true);
        CountdownFormats::Register(time);
        Progress::Setup({});
        log.TakeErrors();
        // Both lambdas capture this fixture, so the shared clock is usable only while the fixture
        // lives.
        Shared<Progress::Clock>() = {[this] { return time.NowInSeconds(); },
                                     [this] { return time.IsSyncedTimeWithServer(); }};
        // Granted at once, as after a video watched to the end.
        Progress::data()->shop().isAdsRemoved = true;
        gate.Init(&row, AdsType::IdleReward);
    }
    // Empties the shared clock while time still exists; members are destroyed only after this body
    // has run.
    ~UIButtonAdsTest() override {
        CountdownFormats::Unregister();
        Shared<Progress::Clock>() = {};
        Progress::Clear();
    }

    UIButtonAds& Button() {
        Node& root = Build(R"(
            <canvas>
              <button id="ad" component="UIButtonAds" size="300 100">
                <text id="text" text="Watch"/>
                <text id="uiTimeRemain" component="UITimeRemain" timeLbMesPro="."/>
              </button>
            </canvas>)");
        return *root.FindDescendant("ad")->GetComponent<UIButtonAds>();
    }
    // Looks at the whole chain of parents, so a component under a hidden node counts as hidden.
    static bool Shown(const Component& component) { return component.node().activeInHierarchy(); }

    TimeManager time;
    // One view a day, so a single click uses up the gate. It is declared before gate, which is
    // given its address, and therefore outlives it.
    AdsConfig row{AdsType::IdleReward, TimeRemainType::Day, 1, 0};
    AdsController gate;
};

TEST_F(UIButtonAdsTest, ShowsItsLabelWhileAViewIsLeftAndThenTheTimeToTheReset) {
    UIButtonAds& button = Button();
    int rewards = 0;
    button.SetController(gate, [&] { ++rewards; });
    ASSERT_TRUE(button.text());
    Label& label = *button.text();
    UITimeRemain& countdown = *button.node().FindDescendant("uiTimeRemain")->GetComponent<UITimeRemain>();
    EXPECT_TRUE(Shown(label));
    EXPECT_FALSE(Shown(countdown));

    button.HandleOnClick();
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Shown(label)) << "redrawn before the reward";
    EXPECT_TRUE(Shown(countdown));
    // The period ends at 23:59:59, so 22:00:00 leaves 1 h 59 min 59 s and not a full two hours.
    EXPECT_EQ(countdown.node().GetComponent<ostrabay::Label>()->text(), "01h:59m:59s") << "to 23:59:59";

    // A spent gate refuses silently.
    button.HandleOnClick();
    EXPECT_EQ(rewards, 1);
}

} // namespace
} // namespace ostrabay
