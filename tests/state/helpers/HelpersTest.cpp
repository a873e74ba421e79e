/*
 * Checks the general helpers of the game: random draws, the order of commanders, rewards for ads,
 * online checks and the timed closing of event windows. The helpers reach the outside through
 * HelperServices, a shared set of replaceable functions. A test fills in the functions it needs,
 * calls a helper and looks at the notices, rewards or hidden windows it recorded. Functions left
 * empty act as a service that is not there, which several tests use as their first case.
 */
#include "engine/core/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "foundation/events/EventDispatcher.h"
#include "state/helpers/CommanderSort.h"
#include "state/helpers/GameRandom.h"
#include "state/helpers/HelperServices.h"
#include "state/helpers/OnlineChecks.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class HelpersTest : public EngineTest {
protected:
    // The functions that tests install capture their local variables and the services are shared
    // by the process, so they are emptied before another test can call them.
    ~HelpersTest() override {
        services = {};
        Progress::Clear();
    }

    // A reference to the shared object, so an assignment through it changes what the helpers use.
    HelperServices& services = Shared<HelperServices>();
};

TEST_F(HelpersTest, PercentChancesRollFloatsOrWholeNumbers) {
    int wholeRolls = 0, floatRolls = 0;
    constexpr int draws = 200000;
    for (int draw = 0; draw < draws; ++draw) {
        // Both get a chance of 0.5 percent. RandomRate takes it as 1 percent and should hit about
        // 2000 times in 200000 draws, while Random keeps the fraction and should hit about 1000
        // times. The tolerances are some nine standard deviations wide, so chance will hardly fail
        // the test, yet the two accepted ranges do not overlap.
        wholeRolls += GameUtils::RandomRate(0.5f);
        floatRolls += GameUtils::Random(0.5f);
    }
    EXPECT_NEAR(wholeRolls / double(draws), 0.01, 0.002) << "a fraction counts as the next whole percent";
    EXPECT_NEAR(floatRolls / double(draws), 0.005, 0.0015);
    for (const float certain : {100.f, 150.f})
        EXPECT_TRUE(GameUtils::Random(certain) && GameUtils::RandomRate(certain));
    for (const float never : {0.f, -3.f})
        EXPECT_FALSE(GameUtils::Random(never) || GameUtils::RandomRate(never));
    // Equal bounds leave a single possible result.
    EXPECT_EQ(GameUtils::Random(4, 4), 4);
}

TEST_F(HelpersTest, DistinctDrawsTakeNoElementTwice) {
    std::vector<int> input{7, 8, 9};
    // Five are asked for but only three exist: the draw stops when the list is empty and does not
    // repeat an element.
    EXPECT_THAT(GameUtils::RandomInt(input, 5), UnorderedElementsAre(7, 8, 9));
    EXPECT_TRUE(input.empty()) << "the drawn elements leave the caller's list";

    // Draws two different values out of five that start at 10, so from 10 to 14.
    const std::vector<int> two = GameUtils::RandomInt(5, 2, 10);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NE(two[0], two[1]);
    for (const int value : two) {
        EXPECT_GE(value, 10);
        EXPECT_LE(value, 14);
    }
    // Nothing can be drawn from an empty list, and each form answers in its own way: -1, a null
    // pointer or a default value.
    EXPECT_EQ(GameUtils::RandomInt(std::vector<int>{}), -1);
    EXPECT_EQ(GameUtils::RandomOf(std::vector<int>{}), nullptr);
    EXPECT_EQ(GameUtils::RandomStruct(std::vector<CommanderID>{}), CommanderID{});
}

TEST_F(HelpersTest, CommandersSortByRarityKeepingTheOrderOfEquals) {
    // SwordB moves to the front, while SwordA and ShieldA stay in the order they were given, as a
    // stable sort leaves equals.
    EXPECT_THAT(GameUtils::SortCommanderID({CommanderID::SwordA, CommanderID::SwordB, CommanderID::ShieldA}),
                ElementsAre(CommanderID::SwordB, CommanderID::SwordA, CommanderID::ShieldA));
    EXPECT_EQ(GameUtils::GetIndexDefenderClassID(DefenderClassID::Bow), 3);
    // A class that is not known gives index 0 and no negative value, so the result can still be
    // used as an index.
    EXPECT_EQ(GameUtils::GetIndexDefenderClassID(DefenderClassID(7)), 0);
}

TEST_F(HelpersTest, AnAdIsRewardedOnlyWhenWatchedOrWhenAdsAreRemoved) {
    Progress::Setup({});
    log.TakeErrors();
    std::vector<std::string> notices;
    services.showNotification = [&](const std::string& text) { notices.push_back(text); };
    int rewards = 0;

    GameUtils::ShowAds(AdsType::Win, [&] { ++rewards; });
    EXPECT_THAT(notices, ElementsAre("noti/ads_not_ready")) << "no video service, no reward";

    // Holds the completion of the requested video, so the test decides when it ends and whether it
    // was watched to the end.
    std::function<void(bool, AdsType)> report;
    services.isRewardedAvailable = [] { return true; };
    services.requestRewardedVideo = [&](AdsType type, auto done) {
        report = [done, type](bool success, AdsType) { done(success, type); };
    };
    GameUtils::ShowAds(AdsType::Revive, [&] { ++rewards; });
    report(false, AdsType::Revive);
    EXPECT_EQ(rewards, 0) << "closed early";
    GameUtils::ShowAds(AdsType::Revive, [&] { ++rewards; });
    report(true, AdsType::Revive);
    EXPECT_EQ(rewards, 1);

    Progress::data()->shop().isAdsRemoved = true;
    GameUtils::ShowAds(AdsType::Revive, [&] { ++rewards; });
    EXPECT_EQ(rewards, 2) << "at once, before it returns";
    // Only rewarded ads are counted. The ad that was not ready and the one closed early add
    // nothing; the watched one and the one granted without a video add one each.
    EXPECT_EQ(Progress::data()->analytic.adCount, 2);
}

TEST_F(HelpersTest, SignInAndSyncChecksStartWhatTheyCanAndSayWhy) {
    Progress::Setup({});
    log.TakeErrors();
    int syncs = 0;
    std::vector<std::string> notices;
    services.showNotification = [&](const std::string& text) { notices.push_back(text); };
    // No service is installed yet, so there is neither a network nor a user. Passing true asks for
    // a notice that gives the reason.
    EXPECT_FALSE(GameUtils::IsConnectInternet(true));
    EXPECT_FALSE(GameUtils::IsUserLoggedIn(true));
    EXPECT_THAT(notices, ElementsAre("noti/connect_internet", "noti/require_login"));

    services.hasNetwork = [] { return true; };
    services.startClockSync = [&] { ++syncs; };
    services.signedInUser = [] { return HelperServices::SignedInUser{"u7", "Ana"}; };
    EXPECT_TRUE(GameUtils::IsConnectInternet(false));
    EXPECT_FALSE(GameUtils::IsSyncTime(false)) << "a sync started is not yet a synced clock";
    // The connection check and the clock check have started one sync each by now, or two between
    // them; neither waits for the result.
    EXPECT_EQ(syncs, 2);
    EXPECT_TRUE(GameUtils::IsUserLoggedIn(false));
    // A successful login check also copies the user's name into the saved account.
    EXPECT_EQ(Progress::data()->account.UserName(), "Ana");
}

// Has no behaviour of its own; it gives the wait a component that can be enabled or disabled.
class EventWindow : public Component {};

TEST_F(HelpersTest, AnEventWindowClosesWhenItsEventEndsUnlessThatIsADayAway) {
    std::vector<WindowID> hidden;
    services.hideWindow = [&](WindowID id) { hidden.push_back(id); };
    Node& node = Build("<node/>");
    EventWindow& window = node.AddComponent<EventWindow>();
    Step();

    // 90000 seconds are more than the 86400 of a day, so no wait is started and the task is done
    // at once. A negative time, as in the next call, closes the window immediately.
    const Task<> far = GameUtils::CheckAndCloseEventWindow(&window, WindowID::EventHero, 90000);
    EXPECT_TRUE(far.isDone());
    (void)GameUtils::CheckAndCloseEventWindow(&window, WindowID::EventNewbie, -5);
    EXPECT_THAT(hidden, ElementsAre(WindowID::EventNewbie));

    (void)GameUtils::CheckAndCloseEventWindow(&window, WindowID::IdleReward, 2);
    // The event ends in 2 seconds: the window is still open after 1 and closed after 2.5.
    RunFor(1);
    EXPECT_EQ(hidden.size(), 1u);
    RunFor(1.5);
    EXPECT_THAT(hidden, ElementsAre(WindowID::EventNewbie, WindowID::IdleReward));

    (void)GameUtils::CheckAndCloseEventWindow(&window, WindowID::EventHero, 1);
    window.SetEnabled(false);
    RunFor(2);
    EXPECT_EQ(hidden.size(), 2u) << "a disabled window's wait ends with nothing";
}

} // namespace
} // namespace ostrabay
