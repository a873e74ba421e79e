/*
 * Reads back the JSON lines that the analytics and attribution services write, and checks what
 * each call turns into, what test mode holds back and what remains after a failed start. Some
 * tests call one service directly; others go through TrackingService, which passes a call on to
 * several. Within a test they write to one ReportFile, so lines stand in sending order and can be
 * picked by index. Progress is global state: a test that sets it up also clears it at its end.
 */
#include "battle/field/BattleInfo.h"
#include "data/levels/LevelsConfig.h"
#include "engine/core/Application.h"
#include "platform/reports/ReportSink.h"
#include "platform/update/UpdateCheck.h"
#include "services/analytics/AnalyticsGatherer.h"
#include "services/analytics/TrackingService.h"
#include "services/update/AppUpdateService.h"
#include "state/progress/AccountProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"

#include <fstream>
#include <string>
#include <vector>

namespace ostrabay {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ReportingTest : public EngineTest {
protected:
    // Reads the whole file again on each call, so a result is a snapshot that later reports do not
    // change. If the file cannot be opened, the list is empty.
    std::vector<std::string> Reports() const {
        std::vector<std::string> lines;
        std::ifstream stream(file->path());
        for (std::string line; std::getline(stream, line);)
            lines.push_back(line);
        return lines;
    }

    std::shared_ptr<ReportFile> file = std::make_shared<ReportFile>(dataDirectory.path() / "reports.jsonl");
};

TEST_F(ReportingTest, AnalyticsLeavesOutEmptyParametersAndSendsNothingInTestMode) {
    FirebaseService firebase(file);
    const Task<> setup = firebase.Setup(false);
    firebase.button_click("main_menu", "", 0);
    firebase.ad_revenue_sdk("Win", 0.25, "RewardedVideo", "Local");
    // Debug mode stops events but not user properties: the "shop" click leaves no line, while
    // ad_count still goes out.
    firebase.SetIsDebug(true);
    firebase.button_click("shop", "buy", 3);
    firebase.SetUserProperty("ad_count", "4");
    EXPECT_THAT(
        Reports(),
        ElementsAre(
            R"({"service":"analytics","kind":"event","name":"button_click","parameters":{"category":"main_menu","id":0}})",
            HasSubstr(R"("placement_type":"Win","currency":"USD","value":0.25)"),
            R"({"service":"analytics","kind":"user_property","key":"ad_count","value":"4"})"));
}

TEST_F(ReportingTest, AttributionNumbersEveryCompletedMap) {
    AppsflyerService appsflyer(file, "dev", "app", "device");
    SingularService singular(file);
    const Task<> a = appsflyer.Setup(false), b = singular.Setup(false);
    // The number is difficulty times 1,000,000 plus chapter times 1,000 plus level, with chapter
    // and level counted from 0: 1,000,000 + 1,000 + 2 = 1001002.
    appsflyer.CompleteCampaign(1, 2, 1); // chapter 2, level 3, normal
    // Chapter -1 goes through the same sum: 2,000,000 - 1,000 + 4 = 1999004.
    singular.CompleteCampaign(-1, 4, 2); // a tower floor on hard
    appsflyer.TotalResult(3, false);
    appsflyer.AdRevenue({AdPlatform::Mediation, "Local", "unit", AdFormat::RewardedVideo, "Win", "EUR", 0.5});
    singular.AdRevenue({AdPlatform::Mediation, "Local", "unit", AdFormat::RewardedVideo, "Win", "EUR", 0.5});
    singular.SetIsTest(true);
    singular.TotalPlay(9);
    singular.AdRevenue({});
    const std::vector<std::string> lines = Reports();
    // Two lines for each completed map, one for the total and one for each ad revenue make seven,
    // so the two calls made in test mode wrote nothing.
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_THAT(lines[0], HasSubstr(R"("name":"map_complete","number":"1001002")"));
    // Every completed map is sent twice, once with the number as a parameter and once with it in
    // the event name.
    EXPECT_THAT(lines[1], HasSubstr(R"("name":"map_complete_1001002")"));
    // Singular gets the number as a JSON number under "argument", where AppsFlyer gets it as text
    // under "number".
    EXPECT_THAT(lines[2], HasSubstr(R"("name":"map_complete","argument":1999004)"));
    EXPECT_THAT(lines[3], HasSubstr(R"("name":"map_complete_1999004")"));
    EXPECT_THAT(lines[4], HasSubstr(R"("name":"total_lose","number":"3")"));
    EXPECT_THAT(lines[5], HasSubstr(R"("currency":"EUR","revenue":0.5,"country":"USA")"));
    // The currency differs by service: AppsFlyer's line keeps the EUR it was given, while
    // Singular's carries USD.
    EXPECT_THAT(lines[6], HasSubstr(R"("currency":"USD")"));
}

TEST_F(ReportingTest, APurchaseThatCostSomethingGoesToBothAttributionServicesInTurn) {
    TrackingService tracking(file, {});
    const Task<> setup = tracking.Setup();
    tracking.IAPRevenue({"SG_03", "local-7", "USD", 4.99});
    tracking.IAPRevenue({"RevivePack", "local-8", "USD", 0}); // free: no revenue
    // Keeps only the purchase lines, so the counts below do not depend on other reports in the
    // file.
    const auto revenue = [this] {
        std::vector<std::string> lines = Reports();
        std::erase_if(lines, [](const std::string& line) { return line.find("iap_revenue") == std::string::npos; });
        return lines;
    };
    const std::vector<std::string> lines = revenue();
    // One line for each service from the 4.99 purchase, and none from the one that cost 0.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_THAT(lines[0], HasSubstr(R"("service":"singular","kind":"iap_revenue")"));
    EXPECT_THAT(lines[0], HasSubstr(R"("product_id":"SG_03","transaction_id":"local-7","currency":"USD")"));
    EXPECT_THAT(lines[0], HasSubstr(R"("restored":false)"));
    EXPECT_THAT(lines[1], HasSubstr(R"("service":"appsflyer","kind":"iap_revenue")"));
    EXPECT_THAT(lines[1], HasSubstr(R"("currency":"USD","af_content_id":"SG_03","af_quantity":"1")"));
    // One call on the tracker puts both attribution services in test mode: the count stays at two.
    tracking.SetIsTestTracking();
    tracking.IAPRevenue({"SG_03", "local-9", "USD", 4.99});
    EXPECT_EQ(revenue().size(), 2u) << "nothing goes out in test mode";
}

TEST_F(ReportingTest, TestModeAndAFailedStart) {
    EXPECT_FALSE(TrackingSettings{}.IsTestMode());
    EXPECT_TRUE((TrackingSettings{.accountIsTester = true}).IsTestMode());
    EXPECT_TRUE((TrackingSettings{.userId = "u1", .userIgnoreTracking = {"u0", "u1"}}).IsTestMode());
    // An empty user id matches nothing, not even an empty entry in the list. Otherwise a blank
    // entry would put each player without an id into test mode.
    EXPECT_FALSE((TrackingSettings{.userId = "", .userIgnoreTracking = {""}}).IsTestMode());

    // Analytics cannot start: it stays off, and the set-up goes on to attribution, which fails and ends it.
    file->SetFailing(true);
    TrackingService tracking(file, {});
    EXPECT_EQ(tracking.Setup().status(), TaskStatus::Failed);
    Step();
    // In order: analytics reports its own failure and lets the set-up continue, then the
    // attribution failure ends it.
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("Could not resolve all Firebase dependencies"), HasSubstr("unreachable")));
    ASSERT_TRUE(tracking.Firebase());
    EXPECT_FALSE(tracking.Firebase()->isCollecting());
    // Singular exists although its start failed, and that failure ends the set-up before AppsFlyer
    // is made. Callers must therefore expect a null service after a failed start.
    EXPECT_TRUE(tracking.Singular());
    EXPECT_FALSE(tracking.Appsflyer());
    // Reports to a service that never came are dropped.
    tracking.AdRevenue({});
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(ReportingTest, TheReportFileStopsAtItsCap) {
    ReportFile small(dataDirectory.path() / "small.jsonl", 100);
    // Each object takes about 42 characters, so ten of them come to over 400 bytes, well past the
    // cap of 100.
    for (int i = 0; i < 10; ++i)
        small.Send(Json::MakeObject({{"index", i}, {"text", "some words to fill it"}}));
    EXPECT_LE(std::filesystem::file_size(small.path()), 100u);
    // Rules out a file that keeps under its cap by writing nothing at all.
    EXPECT_GT(std::filesystem::file_size(small.path()), 0u);
}

TEST_F(ReportingTest, EachForegroundPeriodCountsOnce) {
    FirebaseService firebase(file);
    const Task<> setup = firebase.Setup(false);
    int64_t onlineTime = 0;
    bool loaded = false;
    // Built while the getter still returns null, as before progress is loaded. The getter is asked
    // again later, so the counter is found once loaded turns true.
    AnalyticsGatherer gatherer([&]() { return loaded ? &onlineTime : nullptr; }, [&] { return &firebase; });
    loaded = true;
    Application::SkipTime(100);
    // Losing focus, pausing and quitting can all follow one another for a single departure. The
    // first closes the period, and the other two must not add the 100 seconds again.
    Application::onFocus()(false);
    Application::onPause()(true);
    Application::onQuit()();
    EXPECT_EQ(onlineTime, 100);
    // Spent in the background, so these 50 seconds are left out: 100 + 20 = 120.
    Application::SkipTime(50);
    Application::onPause()(false);
    Application::SkipTime(20);
    Application::onPause()(true);
    EXPECT_EQ(onlineTime, 120);
    // The property carries the running total, not the length of the last period.
    EXPECT_THAT(Reports().back(), HasSubstr(R"("key":"online_time","value":"120")"));
}

TEST_F(ReportingTest, HomeEntryPushesThePlayersStandingAsUserProperties) {
    FirebaseService firebase(file);
    const Task<> setup = firebase.Setup(true); // test mode still sets properties
    Progress::Setup({});
    log.TakeErrors();
    Progress::data()->analytic.adCount = 4;
    Progress::data()->analytic.spentGem = 250;
    Progress::data()->account.level = 7;
    // The online-time getter returns null throughout, and the other properties are still sent.
    AnalyticsGatherer gatherer([] { return nullptr; }, [&] { return &firebase; });
    gatherer.Init();
    const std::vector<std::string> lines = Reports();
    EXPECT_THAT(lines, testing::Contains(HasSubstr(R"("key":"ad_count","value":"4")")));
    EXPECT_THAT(lines, testing::Contains(HasSubstr(R"("key":"spent_gem","value":"250")")));
    EXPECT_THAT(lines, testing::Contains(HasSubstr(R"("key":"account_level","value":"7")")));
    EXPECT_THAT(lines, testing::Not(testing::Contains(HasSubstr(R"("kind":"user_id")")))) << "no user id yet";
    Progress::Clear();
}

// A campaign battle's stage carries its chapter from 0 plus the difficulty in thousands, and the id of the n-th start
// of that chapter and difficulty; leaving from the pause window reports the stage end alone.
TEST_F(ReportingTest, StagesCarryTheirBattleAndOnlyResultsMoveTheTotals) {
    Progress::Setup({});
    log.TakeErrors();
    TrackingSettings settings;
    TrackingService tracking(file, settings);
    const Task<> setup = tracking.Setup();
    ProgressData& data = *Progress::data();
    const LevelsConfig levels;
    // Chapter 3 and level 5 count from 1 here and from 0 in the reports: chapter 2 plus 2 times
    // 1,000 for hard gives "2002", and the stage is "4".
    const BattleInfo story(levels, 3, 5, LevelDifficulty::Hard);
    log.TakeErrors(); // no island is authored for this level in an empty config
    // Three starts on record for this chapter and difficulty give the 003 at the end of battle_id
    // 10022003.
    for (int start = 0; start < 3; ++start)
        data.analytic.GetBattleMode(ModeID::Story, LevelDifficulty::Hard, 2).StartMode();
    // Set-up may have written reports already. Cutting that many lines off later makes index 0 the
    // first report of this battle.
    const size_t before = Reports().size();

    tracking.stage_start(story);
    // Leaving writes one stage_end with result "2" and touches neither the win nor the loss total.
    tracking.TrackingStageFireBase(story, "2", false);
    EXPECT_EQ(data.analytic.totalPlay, 1);
    EXPECT_EQ(data.analytic.totalWin + data.analytic.totalLose, 0) << "leaving is no result";
    tracking.TrackingStageEnd(story, true, true);
    // Counts as the second play. Chapter -1 is reported as "0", and the dungeon type is joined to
    // the mode as Dungeon_Sigil.
    tracking.stage_start(ModeID::Dungeon, LevelDifficulty::Easy, -1, 2, DungeonType::Sigil);

    std::vector<std::string> lines = Reports();
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_GE(lines.size(), 8u);
    EXPECT_THAT(
        lines[0],
        HasSubstr(
            R"("name":"stage_start","parameters":{"game_mode":"Story","chapter_id":"2002","stage_id":"4","battle_id":"10022003"})"));
    EXPECT_THAT(lines[1], HasSubstr(R"("name":"total_play")"));
    // The stage start takes up the first three lines, so the two end reports are at 3 and 4: first
    // the leave, then the win.
    EXPECT_THAT(lines[3], HasSubstr(R"("name":"stage_end")"));
    EXPECT_THAT(lines[3], HasSubstr(R"("result":"2","is_revived":"0","is_first_time":"0")"));
    EXPECT_THAT(lines[4], HasSubstr(R"("result":"1","is_revived":"1","is_first_time":"1","lose_number":"0")"));
    // The same sum as for any map: 2 × 1,000,000 + 2 × 1,000 + 4.
    EXPECT_THAT(lines, testing::Contains(HasSubstr(R"("name":"map_complete","number":"2002004")")));
    EXPECT_THAT(lines, testing::Contains(HasSubstr(R"("name":"total_win","number":"1")")));
    EXPECT_THAT(lines.back(), HasSubstr(R"("name":"total_play","number":"2")"));
    EXPECT_THAT(lines, testing::Contains(HasSubstr(R"("game_mode":"Dungeon_Sigil","chapter_id":"0","stage_id":"2")")));
    Progress::Clear();
}

TEST_F(ReportingTest, TheUpdateCheckLogsWhatItFinds) {
    LocalUpdateCheck check;
    AppUpdateService service(check);
    service.Start();
    EXPECT_THAT(log.lines, testing::Contains(HasSubstr("Update not found, continue to load app!")));

    // A failed check is logged as an error, unlike a check that finds nothing, yet its message
    // says that loading continues.
    check.SetFailure(UpdateErrorCode::ErrorApiNotAvailable);
    AppUpdateService failing(check);
    failing.Start();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre(HasSubstr("IECheckForUpdate fail! | ErrorApiNotAvailable, continue to load app")));
}

} // namespace
} // namespace ostrabay
