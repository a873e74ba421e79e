/*
 * Checks a badge dot that asks registered rules whether it should show, and a label that counts
 * down by itself. Both widgets are built from markup and lean on shared state that a test fills
 * with lambdas: the gates and rules for the dot, the clock and format for the label. Rules have to
 * be registered before the dot is built, because building it already asks them. After that, an
 * event, new data or passing time makes a widget work out its state again.
 */
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasFixture.h"
#include "foundation/events/EventDispatcher.h"
#include "ui/badges/NotiRules.h"
#include "ui/badges/UINoti.h"
#include "ui/countdown/CountdownClock.h"
#include "ui/countdown/UITimeRemain.h"

#include <stdexcept>

namespace ostrabay {
namespace {

struct BadgeTest : CanvasFixture {
    BadgeTest() {
        // Features other than Shop count as unlocked. Shop follows the flag, which is read at each
        // call, so a test can unlock it midway.
        Shared<NotiRules::Gates>().isUnlocked = [this](FeatureType feature) {
            return feature != FeatureType::Shop || isShopOpen;
        };
    }
    ~BadgeTest() override {
        // The rules are not held by the fixture, and some of them capture it or a test's locals.
        // They are removed by kind, so a test that registers a further kind has to add it here.
        for (const NotiType type :
             {NotiType::Email, NotiType::ShopDaily, NotiType::GearCanMerge, NotiType::TowerReward})
            NotiRules::Unregister(type);
    }

    // The kinds are a comma-separated list, and its order is the order in which they are asked.
    UINoti& Dot(const std::string& kinds) {
        Node& root = BuildCanvas("<rect id='button' component='UINoti' notiTypes='" + kinds + "'><image/></rect>");
        return Find<UINoti>(root, "button");
    }

    bool isShopOpen = false;
    std::vector<NotiType> asked;
};

TEST_F(BadgeTest, TheKindsAreTestedInOrderUntilTheFirstThatHasSomething) {
    // The comma operator records the kind and then returns true, so asked lists the rules that
    // ran, in order.
    NotiRules::Register(NotiType::Email, [this](int) { return asked.push_back(NotiType::Email), true; });
    NotiRules::Register(NotiType::ShopDaily, [this](int) { return asked.push_back(NotiType::ShopDaily), true; });
    UINoti& dot = Dot("Email, ShopDaily");
    EXPECT_TRUE(dot.dot()->activeSelf());
    EXPECT_EQ(asked, std::vector<NotiType>{NotiType::Email});
}

TEST_F(BadgeTest, AGatedKindIsOffUntilItsFeatureUnlocksAndAnUnbuiltKindIsOff) {
    NotiRules::Register(NotiType::ShopDaily, [](int) { return true; });
    // GearCanMerge has no rule and counts as nothing. ShopDaily has a rule that says yes, but its
    // feature is still locked.
    UINoti& dot = Dot("GearCanMerge, ShopDaily");
    EXPECT_FALSE(dot.dot()->activeSelf());
    isShopOpen = true;
    // Setting the flag doesn't reach the dot; the event is what makes it ask again.
    EventDispatcher::PostEvent(EventID::RefreshNoti);
    EXPECT_TRUE(dot.dot()->activeSelf());
    // With no kinds left the dot goes off, although the rule for ShopDaily would still say yes.
    dot.SetData(std::vector<NotiType>{});
    EXPECT_FALSE(dot.dot()->activeSelf());
}

TEST_F(BadgeTest, AFailingTestIsLoggedAndCountsAsNothing) {
    NotiRules::Register(NotiType::TowerReward, [](int) -> bool { throw std::runtime_error("no tower"); });
    NotiRules::Register(NotiType::Email, [](int id) { return id == 7; });
    UINoti& dot = Dot("TowerReward, Email");
    EXPECT_FALSE(dot.dot()->activeSelf());
    // The number reaches the rules as their argument, so Email now says yes. It stands after the
    // rule that throws, which shows that the search goes on past a failure.
    dot.SetData(7);
    EXPECT_TRUE(dot.dot()->activeSelf());
    // The rule throws again whenever the dot refreshes, so the text of the messages is checked and
    // not their number.
    EXPECT_THAT(log.TakeErrors(), testing::Each(testing::Eq("Error at Noti Checking: TowerReward")));
}

TEST_F(BadgeTest, ADisabledDotStopsListening) {
    int asks = 0;
    NotiRules::Register(NotiType::Email, [&](int) { return ++asks, false; });
    UINoti& dot = Dot("Email");
    // Switching off and on again would leave two listeners if the first were not removed, and the
    // event below would then run the rule twice.
    dot.node().SetActive(false);
    dot.node().SetActive(true);
    // Switching the dot on may ask the rule too, so the count restarts here and covers the event
    // alone.
    asks = 0;
    EventDispatcher::PostEvent(EventID::CurrencyChange);
    EXPECT_EQ(asks, 1);
}

struct CountdownTest : CanvasFixture {
    UITimeRemain& Label() {
        Node& root = BuildCanvas(R"(<text id="timer" component="UITimeRemain" timeLbMesPro="." size="600 100"/>)");
        return Find<UITimeRemain>(root, "timer");
    }
    // The type is qualified because the method Label above hides the engine's class of that name.
    static std::string Text(UITimeRemain& timer) { return timer.node().RequireComponent<ostrabay::Label>().text(); }
};

TEST_F(CountdownTest, ItCountsDownInRealTimeWithOneLoopOnly) {
    Shared<CountdownClock>().format = [](TimeRemainFormatType type, int64_t seconds) {
        return EnumName(type) + ":" + std::to_string(seconds);
    };
    UITimeRemain& timer = Label();
    Time::SetTimeScale(0);
    timer.SetTimeRemain(90, TimeRemainFormatType::MMSS, true);
    // The second start has to replace the first loop. After 3.01 s one loop has taken 3 from 90,
    // which leaves 87; two would have taken about twice that.
    timer.SetTimeRemain(90, TimeRemainFormatType::MMSS, true);
    EXPECT_EQ(Text(timer), "MMSS:90");
    RunFor(1.01);
    EXPECT_EQ(Text(timer), "MMSS:89");
    RunFor(2);
    EXPECT_EQ(Text(timer), "MMSS:87") << "one loop, not two";

    // The text is "45s" and not "SS:45", so this call doesn't go through the format set above. A
    // time below zero is shown as 0.
    timer.SetTimeRemain(45, TimeRemainFormatType::SS, false);
    EXPECT_EQ(Text(timer), "45s");
    timer.SetTimeRemain(-5, TimeRemainFormatType::SS, false);
    EXPECT_EQ(Text(timer), "0s");
}

TEST_F(CountdownTest, ASentenceColoursOnlyTheTimeAndResumingRecountsFromTheEnd) {
    int64_t now = 1000;
    CountdownClock& clock = Shared<CountdownClock>();
    clock.nowInSeconds = [&] { return now; };
    clock.format = [](TimeRemainFormatType type, int64_t seconds) {
        return EnumName(type) + ":" + std::to_string(seconds);
    };
    UITimeRemain& timer = Label();
    timer.SetTimeRemain(100, "Ends in {0}", TimeRemainFormatType::Auto2, "ff0000");
    EXPECT_EQ(Text(timer), "Ends in <color=#ff0000>Auto2:100</color>");
    // The countdown ends at 1000 + 100 = 1100. On resuming at 1040 the label works out 1100 - 1040
    // = 60 from that end, and its format type changes from Auto2 to AutoFullLong.
    engine->NotifyPause(true);
    now += 40;
    engine->NotifyPause(false);
    EXPECT_EQ(Text(timer), "Ends in <color=#ff0000>AutoFullLong:60</color>");
}

} // namespace
} // namespace ostrabay
