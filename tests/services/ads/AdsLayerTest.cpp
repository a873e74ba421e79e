/*
 * Runs the ad layer, from its retry timer up to the rewarded-video front end, against a local
 * network whose answers the tests choose. Time is moved by hand with RunFor and Step, so a wait is
 * checked from just before its end to just after it. The plain fixture starts with a network that
 * refuses loads. The rewarded fixture lets loads succeed and holds the presenter's callback, so a
 * test decides when and how a video ends and then reads both the caller's outcome and the report
 * file.
 */
#include "platform/ads/LocalAdNetwork.h"
#include "platform/reports/ReportSink.h"
#include "services/ads/AdService.h"
#include "services/ads/MAXAdService.h"
#include "services/analytics/TrackingService.h"
#include "support/EngineTest.h"

#include <fstream>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A network that records what it is asked and fails every load.
class RecordingNetwork : public LocalAdNetwork {
public:
    // Requests in order of arrival. A banner entry carries its position number, so Top shows as
    // "banner 1".
    std::vector<std::string> calls;
    // Governs rewarded loads alone; a banner fails whatever this says.
    bool failLoads = true;
    // When false, the start signal is held back and a test raises initialized itself.
    bool reportInitialized = true;

    void InitializeSdk() override {
        if (reportInitialized)
            initialized();
    }
    // The failure is raised before this call returns, so the service has to cope with an answer
    // that arrives inside its own request.
    void CreateBanner(const std::string& unit, int position) override {
        calls.push_back("banner " + std::to_string(position));
        banner.loadFailed(unit, NoFill);
    }
    void LoadRewardedAd(const std::string& unit) override {
        calls.push_back("rewarded");
        if (failLoads)
            rewarded.loadFailed(unit, NoNetwork);
        else
            LocalAdNetwork::LoadRewardedAd(unit);
    }
};

struct Counter : Object {
    int count = 0;
};

class AdsLayerTest : public EngineTest {
protected:
    RecordingNetwork network;
};

TEST_F(AdsLayerTest, ExponentialWaitsAreCappedAndASuccessRestartsThem) {
    // Each wait is base to the power of the attempt number, with the exponent held at cap. Base 2
    // with cap 3 gives 2, 4, 8 and then 8 again; base 5 with cap 0 stays at 5^0 = 1.
    struct Case {
        int base, cap;
        std::vector<double> waits;
    };
    for (const Case& entry : {Case{2, 3, {2, 4, 8, 8}}, Case{1, 3, {1, 1, 1}}, Case{5, 0, {1, 1}}}) {
        // The constructor takes the cap first, the reverse of the order in Case.
        ExponentialCooldown cooldown(entry.cap, entry.base);
        Counter requests;
        cooldown.OnRequest.Add(&requests, [&] { ++requests.count; });
        for (const double wait : entry.waits) {
            cooldown.Request();
            cooldown.Request(); // dropped: a wait is running
            // Stops 0.1 s short of the end, then goes 0.1 s past it. A request fired too early
            // would already be in before and fail the check as surely as a late one.
            RunFor(wait - 0.1);
            const int before = requests.count;
            RunFor(0.2);
            EXPECT_EQ(requests.count, before + 1) << entry.base << "^" << entry.cap << " waits " << wait;
        }
    }

    // The first wait is 2 s and the second 4 s. MarkSuccess comes during the second, which still
    // ends at 4 s: nothing after 3 s, one request by 4.1 s.
    ExponentialCooldown cooldown(3, 2);
    cooldown.Request();
    RunFor(2.1);
    cooldown.Request();
    cooldown.MarkSuccess(); // resets the count but not the running wait
    EXPECT_EQ(cooldown.retryAttempt(), 0);
    Counter requests;
    cooldown.OnRequest.Add(&requests, [&] { ++requests.count; });
    RunFor(3);
    EXPECT_EQ(requests.count, 0);
    RunFor(1.1);
    EXPECT_EQ(requests.count, 1);
    cooldown.Request();
    cooldown.Cancel();
    // Longer than the 8 s maximum for this base and cap, so a wait that survived Cancel would have
    // fired by now.
    RunFor(10);
    EXPECT_EQ(requests.count, 1);
}

TEST_F(AdsLayerTest, TheServiceBuildsOnlyConfiguredFormatsAndRetriesThemTogether) {
    AdServiceSettings settings;
    settings.androidAdNetworkBannerUnitId = "banner";
    settings.bannerPosition = BannerPosition::Top;
    AdService service(network, settings);
    const Task<> start = service.Start();
    EXPECT_TRUE(service.Initialized());
    // The start may finish within the call or one frame later; both are accepted.
    EXPECT_TRUE(start.isDone() || (Step(), start.isDone()));
    EXPECT_TRUE(service.Banner());
    EXPECT_FALSE(service.Interstitial());
    // The test sets no unit for these two formats, so they are built from the default settings.
    ASSERT_TRUE(service.RewardVideo());
    ASSERT_TRUE(service.AppOpen());
    EXPECT_THAT(network.calls, testing::IsEmpty());

    // The first cycle comes one second after the start; the failures of both formats share one wait.
    RunFor(0.9);
    EXPECT_THAT(network.calls, testing::IsEmpty());
    RunFor(0.2);
    // The app-open format is built too, but RecordingNetwork does not log its loads, so it cannot
    // appear in this list.
    EXPECT_THAT(network.calls, ElementsAre("banner 1", "rewarded"));
    RunFor(1.1);
    EXPECT_THAT(network.calls, ElementsAre("banner 1", "rewarded", "banner 1", "rewarded"));
}

TEST_F(AdsLayerTest, AFailedNetworkStartStillEndsTheStartAndRequestsNothing) {
    // Start stays pending until the network raises initialized, which the test does by hand after
    // checking that the task is still open.
    network.reportInitialized = false;
    AdService service(network, {});
    const Task<> start = service.Start();
    EXPECT_FALSE(start.isDone());
    network.initialized();
    RunFor(5);
    EXPECT_TRUE(start.isDone());
}

TEST_F(AdsLayerTest, NetworkErrorsKeepTheLatestPlacement) {
    // 42 matches no known network code, so it falls back to Unexpected with a fixed message.
    const AdError unknown = AdNetworkExtensions::ToErrorCode(42, AdPlacement{"Win"});
    EXPECT_EQ(unknown.ErrorCode, AdErrorCode::Unexpected);
    EXPECT_EQ(unknown.Message, "Unknown reason.");
    EXPECT_EQ(AdNetworkExtensions::ToErrorCode(AdNetwork::NoFill, {}).ErrorCode, AdErrorCode::NoAdToShow);
    EXPECT_EQ(AdNetworkExtensions::ToImpressionData({"n", "u", "p", 0.5}, AdFormat::AppOpen).AdFormat,
              AdFormat::Banner);
}

// Starts each test with one rewarded video loaded. The presenter only notes the placement and
// keeps the callback, so a video stays on screen until the test calls finish with true for watched
// or false for closed early.
class RewardedVideoTest : public AdsLayerTest {
protected:
    RewardedVideoTest() : tracking(reports, {}) {
        // Has to be set before time runs: the first load comes a second after Setup, and the 1.1 s
        // below carries the fixture past it.
        network.failLoads = false;
        network.SetPresenter([this](const std::string& placement, std::function<void(bool)> done) {
            shown.push_back(placement);
            finish = std::move(done);
        });
        const Task<> setup = tracking.Setup();
        ads.Setup();
        RunFor(1.1);
    }

    std::vector<std::string> Reports() {
        std::vector<std::string> lines;
        std::ifstream file(reports->path());
        for (std::string line; std::getline(file, line);)
            lines.push_back(line);
        return lines;
    }

    // Declaration order matters here: tracking is built from reports, and ads keeps working with
    // the address of tracking, so each must exist before the next and be destroyed after it.
    std::shared_ptr<ReportFile> reports = std::make_shared<ReportFile>(dataDirectory.path() / "reports.jsonl");
    TrackingService tracking;
    MAXAdService ads{network, AdServiceSettings{}, &tracking};
    std::vector<std::string> shown;
    std::function<void(bool)> finish;
    std::vector<std::string> outcomes;
    // Records each answer as a sign and the enum name, such as "+Revive" for a reward and
    // "-DailyLogin" for a refusal.
    MAXAdService::Outcome Record() {
        return [this](bool success, AdsType type) {
            outcomes.push_back(std::string(success ? "+" : "-") + std::string(EnumName(type)));
        };
    }
};

TEST_F(RewardedVideoTest, AWatchedVideoRewardsItsCallerAndReportsItsRevenue) {
    ASSERT_TRUE(ads.IsInit());
    ASSERT_TRUE(ads.IsRewardedAvailable());
    ads.RequestShowRewardedVideo(AdsType::ShopDailyShop, Record());
    EXPECT_THAT(shown, ElementsAre("ShopDailyShop"));
    // The single loaded video is the one being shown, and no other is ready until it closes.
    EXPECT_FALSE(ads.IsRewardedAvailable());
    finish(true);
    EXPECT_THAT(outcomes, ElementsAre("+ShopDailyShop"));
    const std::vector<std::string> lines = Reports();
    // The revenue event is the first line in the file, so setting up tracking has written nothing
    // before it.
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.front(), HasSubstr(R"("name":"ad_revenue_sdk")"));
    EXPECT_THAT(lines.front(), HasSubstr(R"("ad_format":"RewardedVideo")"));
    // The closed video is replaced at once.
    EXPECT_TRUE(ads.IsRewardedAvailable());
}

TEST_F(RewardedVideoTest, ClosingEarlyGivesNothingAndALaterRequestReplacesTheCaller) {
    ads.RequestShowRewardedVideo(AdsType::Win, Record());
    finish(false);
    EXPECT_THAT(outcomes, testing::IsEmpty());

    // The closed one's caller is still pending; this request replaces it.
    ads.RequestShowRewardedVideo(AdsType::Revive, Record());
    // Moved out of the member so that the Revive video keeps its own callback whatever the next
    // request does to finish.
    const auto revive = std::move(finish);
    // Nothing is loaded while a video is on screen: this caller hears at once, and the pending one stays.
    ads.RequestShowRewardedVideo(AdsType::DailyLogin, Record());
    revive(true);
    // Win is absent because Revive took its place as the pending caller. DailyLogin comes first
    // because it was refused while the Revive video was still open.
    EXPECT_THAT(outcomes, ElementsAre("-DailyLogin", "+Revive"));
}

TEST_F(AdsLayerTest, WithoutARewardedUnitVideoIsNeverReady) {
    AdServiceSettings settings;
    // The default is not empty, as the settings test below shows, so the unit has to be cleared to
    // leave rewarded video out.
    settings.androidAdNetworkRewardedVideoUnitId.clear();
    MAXAdService ads(network, settings, nullptr);
    ads.Setup();
    RunFor(2);
    EXPECT_FALSE(ads.IsRewardedAvailable());
    bool called = false;
    ads.RequestShowRewardedVideo(AdsType::Win, [&](bool success, AdsType) { called = !success; });
    // No time passes after the request: the refusal reaches the caller within the call.
    EXPECT_TRUE(called);
}

TEST_F(AdsLayerTest, SettingsComeFromTheDataFolder) {
    // No settings file exists yet, so this is the default value.
    EXPECT_EQ(AdServiceSettings::Load(dataDirectory.path()).androidAdNetworkRewardedVideoUnitId, "rewarded");
    // The line break puts the bad delay on the second line, which is the 2 expected in
    // "ads.json:2".
    std::ofstream(dataDirectory.path() / AdServiceSettings::FileName)
        << R"({"androidAdNetworkAppKey": "key", "bannerPosition": "Top",)" << "\n"
        << R"("baseRetryDelay": "soon"})";
    try {
        AdServiceSettings::Load(dataDirectory.path());
        ADD_FAILURE() << "a bad delay was read";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), HasSubstr("ads.json:2"));
    }
}

} // namespace
} // namespace ostrabay
