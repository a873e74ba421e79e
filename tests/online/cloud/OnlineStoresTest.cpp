/*
 * Runs the online side of the game against three kinds of realm: a local SQLite file, a store that
 * fails on demand, and a Postgres cluster with its own access rules. Calls return tasks that move
 * on while frames are stepped, so Finish steps the game until a task settles. SignIn swaps the
 * realm and gives the save the new user's id, without which uploads are refused. Saves, boards,
 * live settings and the operator flag are shared state, so tests restore the flag and empty the
 * error log where they expect errors. The server tests reuse the local helpers under different
 * roles.
 */
#include "data/setup/GameSetup.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "fixtures/HomeGameTest.h"
#include "home/noti/NotiWindow.h"
#include "online/cloud/CloudSaveController.h"
#include "online/cloud/Compress64.h"
#include "online/cloud/GameLogin.h"
#include "online/cloud/RoundTripTime.h"
#include "online/cloud/SaveLoadCloud.h"
#include "online/config/GameRemoteConfig.h"
#include "online/giftcode/GiftCodeController.h"
#include "online/leaderboard/BaseLeaderBoard.h"
#include "online/leaderboard/UserInfoWindow.h"
#include "online/moderation/ModerationBoards.h"
#include "online/server/ServerController.h"
#include "platform/documents/PostgresDocuments.h"
#include "platform/documents/SqliteDocuments.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "support/PostgresCluster.h"
#include "ui/manager/UIManager.h"
#include "ui/toast/UINotification.h"

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>

namespace ostrabay {
namespace {

// A server that cannot be reached for the first `failures` reads, and then knows the game as "ana".
class FlakyServer : public DocumentStore {
public:
    explicit FlakyServer(int failures) : _failures(failures) {}
    // Stops the store's thread while this class's overrides and counter still exist; left to the
    // base destructor, a read in progress could reach a part already destroyed.
    ~FlakyServer() override { StopThread(); }
    // The name becomes known with the first read that gets through: with one failure it is empty
    // after read one and "ana" after read two.
    std::string Identity() const override { return _reads > _failures ? "ana" : ""; }
    std::string_view Kind() const override { return "server"; }
    int reads() const { return _reads; }

protected:
    DocumentResult Read(const std::string&, const std::string&) override {
        // Counted before the comparison, so with _failures at 1 the first read gives 1 > 1 and
        // fails, and the second gives 2 > 1. Missing then means the server answered but holds no
        // such document.
        ++_reads;
        return {_reads > _failures ? DocumentResult::Status::Missing : DocumentResult::Status::Failed, "", "down"};
    }
    DocumentResult Store(const std::string&, const std::string&, const std::string&, Write) override {
        // Writes fail even after reads have recovered, so a test with this store cannot depend on
        // anything being saved.
        return {DocumentResult::Status::Failed, "", "down"};
    }

private:
    const int _failures;
    // Atomic because the store's thread may count while the test reads the number.
    std::atomic<int> _reads = 0;
};

class OnlineStoresTest : public HomeGameTest {
protected:
    // The start-up's sign-in on the local realm, in real time.
    void SetUp() override {
        HomeGameTest::SetUp();
        // Limited by the wall clock and not by game time, because the sign-in does its work
        // outside the frames. LocalProfileSignsInAtStartAndKeepsItsId asserts the outcome.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!Shared<GameLogin>().UserInfo() && std::chrono::steady_clock::now() < end)
            Step();
    }
    // Steps frames until the task leaves Pending; blocking here would stop the very frames it
    // needs to go on. The 20-second limit keeps a lost answer from hanging the run, and any end
    // other than Done is recorded as a failure before the result is asked for.
    template <class T>
    T Finish(const Task<T>& task) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (task.status() == TaskStatus::Pending && std::chrono::steady_clock::now() < end)
            Step();
        EXPECT_EQ(task.status(), TaskStatus::Done);
        return task.result();
    }
    // The same wait for tasks without a value; as a non-template it is the one picked for Task<>.
    void Finish(const Task<>& task) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (task.status() == TaskStatus::Pending && std::chrono::steady_clock::now() < end)
            Step();
        EXPECT_EQ(task.status(), TaskStatus::Done);
    }
    GameLogin& login() { return Shared<GameLogin>(); }
    ProgressData& data() { return *Progress::data(); }
    int Gems() { return data().inventory().GetQuantity(RewardID::Gem, 0); }
    // Lets the game's interval since its last upload pass.
    void PassSaveInterval() { data().account.timeSaveToCloud -= SaveLoadCloud::TimeSaveToCloud; }

    // Signs in on a realm as a role of a server, or again on the local realm.
    void SignIn(std::unique_ptr<DocumentStore> realm) {
        // The realm is handed over for good, so a test that wants to look into it afterwards goes
        // through login().Realm().
        Finish(login().UseRealm(std::move(realm), dataDirectory.path()));
        // A fatal assertion in a helper leaves just the helper, so the calling test goes on after
        // it.
        ASSERT_TRUE(login().UserInfo());
        // The save has to carry the signed-in user's id, since an upload of a save with a
        // different one is answered with Forbidden.
        data().account.userId = login().UserInfo()->UserId;
    }
    // The name repeats the id, so tests need to tell entries apart by one value.
    UserServer Entry(std::string id, float power) {
        UserServer user;
        user.userId = std::move(id);
        user.userName = user.userId;
        user.power = power;
        return user;
    }

    // A report from a player's profile reaches the realm's list once, and each tap says it went, also one inside
    // the list's cache window.
    void ReportFromAProfile(const std::string& cheater) {
        UIManager* ui = game->UI();
        UserServer profile = Entry(cheater, 5000.f);
        profile.teams = {static_cast<int>(CommanderID(UserServer::DefaultAvatarId))};
        ui->Open<WindowID::UserInfo>(profile);
        Step();
        Window* window = ui->GetWindow(WindowID::UserInfo);
        ASSERT_TRUE(window && window->IsOpen());
        Node& report = *window->node().FindDescendant("uiReport");
        NotiWindow& noti = *Shortcut::Noti();
        // Yields an empty text while no toast is visible, which is what the loop below waits on.
        // An inactive front toast counts as none, so its old text is not taken for a new answer.
        const auto toast = [&noti]() -> std::string {
            if (noti.notifications().empty() || !noti.notifications().front()->node().activeInHierarchy())
                return "";
            return noti.notifications().front()->node().FindDescendant("toastText")->RequireComponent<Label>().text();
        };
        for (int tap = 0; tap < 2; ++tap) {
            // Waits until the toast of the previous tap has gone; otherwise the second tap would
            // be confirmed by the first one's message.
            RunFor(UINotification::ShowSeconds + 0.1);
            report.RequireComponent<Button>().onClick();
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (toast().empty() && std::chrono::steady_clock::now() < end)
                Step();
            EXPECT_EQ(toast(), "Thank you, the report has been sent") << "tap " << tap;
        }
        // Read back from the realm by force, past the cache. Two taps must have left exactly one
        // entry for this player.
        const std::shared_ptr<ReportHackData> stored = Finish(login().ReportHack().GetBoard(cheater, true));
        ASSERT_TRUE(stored);
        EXPECT_EQ(std::ranges::count(stored->Users, cheater, &ReportHackUserData::userId), 1);
        ui->RequestHideWindow(WindowID::UserInfo);
        Step();
    }

    // A cloud copy brings back what was spent; a damaged or another player's document is no copy.
    void CloudSaveRoundTrip() {
        const std::string id = login().UserInfo()->UserId;
        // Earned first, so the 300 spent further down are covered whatever the save began with.
        GameUtils::EarnData(BaseItem(RewardID::Gem, 500), "test", false);
        const int before = Gems();
        // Without this the upload could fall inside the interval and be answered with Conflict.
        PassSaveInterval();
        ASSERT_TRUE(Finish(login().SaveLoad().SaveToCloud(false)).IsSuccess());
        // A second upload inside the interval sends nothing.
        EXPECT_EQ(Finish(login().SaveLoad().SaveToCloud(false)).code, ServerResponseCode::Conflict);
        GameUtils::SpentData(BaseItem(RewardID::Gem, 300), "test");
        const std::shared_ptr<ProgressData> copy = Finish(login().SaveLoad().LoadFromCloud(id));
        ASSERT_TRUE(copy);
        EXPECT_EQ(copy->inventory().GetQuantity(RewardID::Gem, 0), before);
        // Loading hands back a separate copy and leaves the running save alone: the copy has the
        // old amount, the live one is still 300 short.
        EXPECT_EQ(Gems(), before - 300);

        DocumentStore& realm = *login().Realm();
        // Four kinds of damage, each caught at a different stage: text that is not Base64, a sound
        // package around JSON that breaks off, a package around nothing, and an empty document.
        for (const std::string& damaged : {std::string("not base64!"), Compress64::Compress("{\"_inventory\": 3"),
                                           Compress64::Compress(""), std::string()}) {
            Finish(realm.Set("users", id, damaged));
            EXPECT_FALSE(Finish(login().SaveLoad().LoadFromCloud(id))) << damaged;
        }
        // A valid save with nothing but its id changed, packed just as an upload would be, so the
        // refusal can only come from the owner check.
        ProgressData foreign = *copy;
        foreign.account.userId = "someone-else";
        Finish(realm.Set("users", id, Compress64::Compress(ToJson(foreign))));
        EXPECT_FALSE(Finish(login().SaveLoad().LoadFromCloud(id)));
        // The refused documents are expected to leave errors in the log.
        log.TakeErrors();
    }
};

TEST(Compress64Test, RoundTripsAndRefusesDamage) {
    // Covers no text, plain text, characters of more than one byte, and 70000 bytes, which is
    // beyond 64 KiB and so beyond a single small buffer.
    for (const std::string& text : std::vector<std::string>{"", "{}", "{\"a\":\"ümlaut\"}", std::string(70000, 'x')}) {
        const std::string packed = Compress64::Compress(text);
        // Base64 writes three bytes as four characters and pads the rest, so the length is a
        // multiple of four.
        EXPECT_EQ(packed.size() % 4, 0u);
        EXPECT_EQ(Compress64::Decompress(packed), text);
    }
    // Two bytes are 16 bits, which fill three characters of six bits each; the fourth place is
    // padding.
    EXPECT_EQ(Compress64::EncodeBase64("ab"), "YWI=");
    EXPECT_FALSE(Compress64::Decompress("YWI="));  // Base64, not GZip
    EXPECT_FALSE(Compress64::Decompress("Y WI=")); // not Base64
    const std::string packed = Compress64::Compress("{\"x\":1}");
    // GZip ends with a checksum and the length of the text. Replacing the last eight characters
    // puts zero bytes at the end of that trailer: still proper Base64, but no longer a match for
    // the seven bytes of text.
    EXPECT_FALSE(Compress64::Decompress(packed.substr(0, packed.size() - 8) + "AAAAAAA="));
}

TEST_F(OnlineStoresTest, LocalProfileSignsInAtStartAndKeepsItsId) {
    ASSERT_TRUE(login().UserInfo());
    const std::string id = login().UserInfo()->UserId;
    EXPECT_EQ(data().account.userId, id);
    // The id lives in this file and not in the realm, so signing in again with the same directory
    // must find the same player.
    EXPECT_TRUE(std::filesystem::exists(dataDirectory.path() / GameLogin::ProfileFile));
    SignIn(std::make_unique<SqliteDocuments>(dataDirectory.path() / "realm.sqlite"));
    EXPECT_EQ(login().UserInfo()->UserId, id);
    // The local realm was seeded with the boards that the game never creates.
    EXPECT_TRUE(Finish(login().BanUser().GetBoard(id, true)));
    EXPECT_TRUE(Finish(login().Power().GetLeaderBoard(id, true)));
}

TEST_F(OnlineStoresTest, ADamagedProfileIsKeptAsideBeforeANewIdIsMade) {
    const std::filesystem::path file = dataDirectory.path() / GameLogin::ProfileFile;
    // Breaks off inside the string, so it cannot be parsed, though a person might still recover
    // the id from it; hence the check that its text survives unchanged.
    const std::string damaged = "{\"id\": \"p00000000000000000000";
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the sign-in reads it.
    std::ofstream(file) << damaged;
    SignIn(std::make_unique<SqliteDocuments>(dataDirectory.path() / "realm.sqlite"));
    std::ifstream kept(file.string() + ".damaged");
    std::stringstream text;
    text << kept.rdbuf();
    EXPECT_EQ(text.str(), damaged);
    // A missing file and an empty one both give end-of-file here, so this asks for actual content.
    EXPECT_NE(std::ifstream(file).peek(), std::ifstream::traits_type::eof()) << "a new profile is written";
    EXPECT_FALSE(log.TakeErrors().empty());
}

TEST_F(OnlineStoresTest, AFailedSignInIsTriedOnceMore) {
    auto lucky = std::make_unique<FlakyServer>(1);
    // Moving the pointer does not move the store, so this reference stays good for as long as the
    // login keeps the realm, that is until the next UseRealm.
    const FlakyServer& second = *lucky;
    Finish(login().UseRealm(std::move(lucky), dataDirectory.path()));
    ASSERT_TRUE(login().UserInfo());
    EXPECT_EQ(login().UserInfo()->UserId, "ana");
    // One failed read and the repeat that succeeded.
    EXPECT_EQ(second.reads(), 2);
    // A realm down for good is asked twice, no more.
    auto down = std::make_unique<FlakyServer>(1000);
    // With 1000 failures the store stays down throughout, so the count shows how often the login
    // tries before it reports the realm as unreachable.
    const FlakyServer& never = *down;
    Finish(login().UseRealm(std::move(down), dataDirectory.path()));
    EXPECT_EQ(never.reads(), 2);
    EXPECT_TRUE(login().IsUnreachableReported());
    log.TakeErrors();
}

TEST_F(OnlineStoresTest, CloudSaveOnTheLocalRealm) {
    CloudSaveRoundTrip();
}

// The copy comes down behind the cloud's transition, by which time the player may have closed the settings window
// that asked for it: the load closes it only where it still stands open, and logs no fault either way.
TEST_F(OnlineStoresTest, ACloudLoadClosesTheSettingsWindowWhereItStandsOpen) {
    PassSaveInterval();
    // Puts a copy in the cloud for both passes to load.
    ASSERT_TRUE(Finish(login().SaveLoad().SaveToCloud(false)).IsSuccess());
    // The second pass begins with the window as the first one left it, closed by the load, and so
    // covers a load that has nothing to close.
    for (const bool open : {true, false}) {
        if (open) {
            Shortcut::UI()->RequestOpenWindow(WindowID::SettingsWindow);
            // A second of frames lets the window finish opening before its state is asserted; the
            // one after the load does the same for closing.
            RunFor(1);
            const Window* settings = Shortcut::UI()->GetWindow(WindowID::SettingsWindow);
            ASSERT_TRUE(settings && settings->IsOpen());
        }
        CloudSaveController controller;
        EXPECT_TRUE(Finish(controller.LoadFlow())) << open;
        RunFor(1);
        const Window* settings = Shortcut::UI()->GetWindow(WindowID::SettingsWindow);
        EXPECT_FALSE(settings && settings->IsOpen()) << open;
        EXPECT_EQ(log.TakeErrors(), std::vector<std::string>{}) << open;
    }
}

TEST_F(OnlineStoresTest, UploadRefusedForAnotherPlayersSave) {
    data().account.userId = "another-player";
    PassSaveInterval();
    // Taken after the interval has been passed, so the refusal cannot be due to the interval. An
    // unchanged stamp shows that a refused upload does not start a new one.
    const std::int64_t stamp = data().account.timeSaveToCloud;
    EXPECT_EQ(Finish(login().SaveLoad().SaveToCloud(false)).code, ServerResponseCode::Forbidden);
    EXPECT_EQ(data().account.timeSaveToCloud, stamp);
    // Missing, unlike Failed, proves that the realm answered and that nothing was written under
    // the other id.
    EXPECT_EQ(Finish(login().Realm()->Get("users", "another-player")).status, DocumentResult::Status::Missing);
}

TEST_F(OnlineStoresTest, UnreachableRealmPlaysOnAndSaysSoOnce) {
    // The connection string names a local port where no database is expected to answer, so this is
    // a real connection failure, not a simulated one.
    Finish(login().UseRealm(std::make_unique<PostgresDocuments>("host=127.0.0.1 port=1 dbname=x user=y"),
                            dataDirectory.path()));
    EXPECT_TRUE(login().IsUnreachableReported());
    // The load fails with a code, so a spinner or the clouds are taken down; nothing throws.
    const CloudResponse response = Finish(login().Power().LoadFromCloud("me", "power"));
    EXPECT_EQ(response.code, ServerResponseCode::ServerError);
    // A board that cannot be read comes back as null, which callers have to check for.
    EXPECT_FALSE(Finish(login().Power().GetLeaderBoard("me", true)));
    log.TakeErrors();
}

TEST_F(OnlineStoresTest, FullBoardRefreshesTheOwnEntryAndEvictsOnlyForANewcomer) {
    BaseLeaderBoard& board = login().Power();
    auto full = std::make_shared<UserServerData>();
    // Fills the board to its limit of 100 in descending order: p0 has 1000, p50 has 950 and p99,
    // the last, has 901.
    for (int rank = 0; rank < BaseLeaderBoard::MaxUserLeaderBoard; ++rank)
        full->users.push_back(Entry("p" + std::to_string(rank), 1000.f - rank));
    const std::string id = login().UserInfo()->UserId;
    ASSERT_TRUE(Finish(board.SaveLeaderBoard(id, full, true)).IsSuccess());
    Finish(board.GetLeaderBoard(id, true));

    // p50 grows past p10: its own entry moves, nobody leaves.
    EXPECT_TRUE(Finish(board.CheckAndAddLeaderBoard(Entry("p50", 995.5f))));
    std::shared_ptr<UserServerData> stored = Finish(board.GetLeaderBoard(id, true));
    ASSERT_EQ(stored->users.size(), 100u);
    // p0 to p4 hold 1000 down to 996 and p5 holds 995, so 995.5 belongs at index 5.
    EXPECT_EQ(stored->users[5].userId, "p50");
    // The old p50 entry is taken out as the new one goes in. Were it counted as an addition, the
    // board would overflow and p99 would drop off.
    EXPECT_EQ(stored->users.back().userId, "p99");
    // A newcomer equal to the last stays out; one above it takes the last place.
    EXPECT_TRUE(Finish(board.CheckAndAddLeaderBoard(Entry("new", 901.f))));
    EXPECT_EQ(board.Data()->users.back().userId, "p99");
    EXPECT_TRUE(Finish(board.CheckAndAddLeaderBoard(Entry("new", 901.5f))));
    stored = Finish(board.GetLeaderBoard(id, true));
    EXPECT_EQ(stored->users.size(), 100u);
    EXPECT_EQ(stored->users.back().userId, "new");
    // Repeats and banned entries go on the next update; equal powers keep their order.
    stored->users.push_back(Entry("p1", 1.f));
    stored->users[3].isBan = true;
    const std::string third = stored->users[2].userId;
    EXPECT_TRUE(Finish(board.CheckAndAddLeaderBoard(Entry("p0", 1000.f))));
    stored = Finish(board.GetLeaderBoard(id, true));
    // 100 entries and the repeated p1 make 101; dropping the repeat and the banned fourth entry
    // leaves 99. Refreshing p0 adds none.
    EXPECT_EQ(stored->users.size(), 99u);
    EXPECT_EQ(stored->users[2].userId, third);
    EXPECT_EQ(std::ranges::count(stored->users, std::string("p1"), &UserServer::userId), 1);
}

TEST_F(OnlineStoresTest, ListWritesInsideTheCacheWindowAreReportedWhenForced) {
    const std::string id = login().UserInfo()->UserId;
    ReportHackBoard& reports = login().ReportHack();
    EXPECT_TRUE(Finish(reports.AddUser("cheater", id, true)));
    // Forcing gets past the cache window but not past the check for a player who is already
    // listed.
    EXPECT_FALSE(Finish(reports.AddUser("cheater", id, true))); // already reported
    // Unforced inside the window: kept in memory, not written, and not reported as done.
    EXPECT_FALSE(Finish(reports.AddUser("second", id, false)));
    // Finds "second" although it was held in memory alone, and being forced it writes at once, so
    // the stored list ends with just "cheater".
    EXPECT_TRUE(Finish(reports.RemoveUser("second", id, true)));
    const std::shared_ptr<ReportHackData> stored = Finish(reports.GetBoard(id, true));
    ASSERT_EQ(stored->Users.size(), 1u);
    EXPECT_EQ(stored->Users[0].userId, "cheater");
    // The time is kept as text, so it has to be in the form that RoundTripTime can read back.
    EXPECT_TRUE(RoundTripTime::Parse(stored->Users[0].time));
}

TEST_F(OnlineStoresTest, APlayerReportedFromTheProfileIsListedOnce) {
    ReportFromAProfile("cheater");
}

TEST_F(OnlineStoresTest, TheMainMenuBansAHoardBeyondTheDaysLimitOnlyWhileAutomaticBansAreOn) {
    ProgressData& save = data();
    // The day indexes the limit table on the next line, so the test stops here if it is not below
    // 3.
    ASSERT_LT(save.analytic.dayPlaying, 3);
    const int limit = ServerController::MaxTotalGemPerDay[save.analytic.dayPlaying];
    // Tops the balance up to exactly the limit. That is already enough for a ban, and it is why
    // the log line further down shows the same number on both sides.
    GameUtils::EarnData(BaseItem(RewardID::Gem, limit - Gems()), "test", false);
    // Opening a window over the main menu and hiding it again makes the menu show itself anew,
    // which is when the hoard is checked.
    const auto showHome = [this] {
        game->UI()->RequestOpenWindow(WindowID::CampaignWindow);
        Step();
        game->UI()->RequestHideWindow(WindowID::CampaignWindow);
        Step();
    };
    showHome();
    // The hoard is already at the limit here, so it is the setting alone that prevents the ban.
    EXPECT_FALSE(save.account.isBan) << "the shipped live settings ban nobody";
    // Written and closed within this statement; the file has no effect until the fetch below reads
    // it.
    std::ofstream(dataDirectory.path() / GameRemoteConfig::LiveFile) << R"({"auto_ban": true})";
    Finish(login().RemoteConfig().FetchRemoteConfig());
    showHome();
    // Fatal, because the next lines read the last ban entry, and back() on an empty list is
    // undefined.
    ASSERT_TRUE(save.account.isBan);
    EXPECT_EQ(save.account.banInfos.back().operatorId, ServerController::AutoBanLimitPerDay);
    EXPECT_EQ(save.account.banInfos.back().logBan, Format("Gem ({0}>{0})", limit));
    log.TakeErrors();
}

TEST_F(OnlineStoresTest, GiftCodeRedeemsOnceAndRefusesASecondClaimInFlight) {
    const std::string id = login().UserInfo()->UserId;
    GiftCodeController& codes = login().GiftCode();
    // Starts with no uses out of an allowed two and runs until tomorrow.
    GiftCode code{
        "spring", {BaseItem(RewardID::Gem, 100)}, 0, 2, DateTime::FromSeconds(Progress::NowInSeconds()).AddDays(1), id};
    EXPECT_EQ(Finish(codes.CreateGiftCode(code)).code, ServerResponseCode::Forbidden); // not an operator
    // The flag is shared by the whole game, so it is lowered again at the end of the test.
    Shared<GameSetup>().IsOperator = true;
    ASSERT_TRUE(Finish(codes.CreateGiftCode(code)).IsSuccess());
    const int before = Gems();
    // Begun but not waited for, so the next claim meets it in flight. The different spellings show
    // that case does not matter: "SPRING" is refused as the same code.
    const Task<GiftCodeResponse> first = codes.Redeem("Spring");
    EXPECT_EQ(Finish(codes.Redeem("SPRING")).response.code, ServerResponseCode::Conflict);
    EXPECT_TRUE(Finish(first).response.IsSuccess());
    // The refused claim neither pays out nor disturbs the first: the reward of 100 arrives once.
    EXPECT_EQ(Gems(), before + 100);
    // Here the refusal comes from the save's own list of used codes, since the code itself still
    // has one use left.
    EXPECT_EQ(Finish(codes.Redeem("spring")).response.code, ServerResponseCode::AlreadyUsed);
    EXPECT_FALSE(codes.IsRedeeming());
    // Another profile that has not used it finds the count at the limit after its own use.
    data().account.giftCodes.clear();
    // The second of two uses. After it the save's list is cleared again, so the next refusal can
    // only come from the code's count having reached its limit.
    EXPECT_TRUE(Finish(codes.Redeem("SPRING")).response.IsSuccess());
    data().account.giftCodes.clear();
    EXPECT_EQ(Finish(codes.Redeem("SPRING")).response.code, ServerResponseCode::AlreadyUsed);
    // An unknown code has its own answer, distinct from one that is used up.
    EXPECT_EQ(Finish(codes.Redeem("NOSUCH")).response.code, ServerResponseCode::NotFound);
    // Expired a tick before now; still good at now.
    code.Code = "LATE";
    code.ExpireTime = DateTime::FromSeconds(Progress::NowInSeconds()).AddSeconds(-1);
    Finish(codes.CreateGiftCode(code));
    EXPECT_EQ(Finish(codes.Redeem("LATE")).response.code, ServerResponseCode::ExpiredCode);
    // Asking for five codes must give five, so a collision may not shorten the result.
    EXPECT_EQ(GiftCodeController::GenerateUniqueCodes(5, 6).size(), 5u);
    // The characters I, O, 0 and 1, which are easily mistaken for each other, are left out of
    // generated codes.
    EXPECT_EQ(GiftCodeController::GenerateCode(8).find_first_of("IO01"), std::string::npos);
    Shared<GameSetup>().IsOperator = false;
}

TEST_F(OnlineStoresTest, BanListsAndPurgesAndUnbanLeavesThePowerToThePlayer) {
    const std::string id = login().UserInfo()->UserId;
    auto board = std::make_shared<UserServerData>();
    // The own entry is there to show that the purge removes the banned player and nobody else.
    board->users = {Entry("victim", 50), Entry(id, 10)};
    Finish(login().Power().SaveLeaderBoard(id, board, true));
    // A copy of the running save under another id, so marking it as banned leaves the player's own
    // save untouched.
    auto victim = std::make_shared<ProgressData>(data());
    victim->account.userId = "victim";
    // Not waited for yet: the check that follows needs the state right after the call.
    const Task<ServerController::Outcome> ban = login().Server().BanUser(victim, id, "cheating");
    // Marked before the first wait.
    EXPECT_TRUE(victim->account.isBan);
    const ServerController::Outcome banned = Finish(ban);
    // The outcome tells whether the player reached the ban list, separately from the mark on the
    // save.
    EXPECT_TRUE(banned.listed);
    EXPECT_TRUE(Finish(login().BanUser().GetBoard(id, true))->Contains("victim"));
    const std::shared_ptr<UserServerData> purged = Finish(login().Power().GetLeaderBoard(id, true));
    ASSERT_EQ(purged->users.size(), 1u);
    EXPECT_EQ(purged->users[0].userId, id);
    ASSERT_EQ(victim->account.banInfos.size(), 1u);

    // Lifting the ban clears the mark and the list entry, so both are checked again.
    EXPECT_TRUE(Finish(login().Server().UnbanUser(victim, id, "")).listed);
    EXPECT_FALSE(victim->account.isBan);
    EXPECT_FALSE(Finish(login().BanUser().GetBoard(id, true))->Contains("victim"));
    EXPECT_EQ(Finish(login().Power().GetLeaderBoard(id, true))->users.size(), 1u);
    // The two boards differ after an unban: the tower board has the victim again, while the power
    // board still holds the own entry alone.
    EXPECT_TRUE(std::ranges::any_of(Finish(login().Tower().GetLeaderBoard(id, true))->users,
                                    [](const UserServer& user) { return user.userId == "victim"; }));
}

TEST_F(OnlineStoresTest, RemoteConfigDefaultsAndLiveValues) {
    GameRemoteConfig& config = login().RemoteConfig();
    // Read before any live file is written, so these are the built-in defaults.
    EXPECT_TRUE(config.IsSyncData());
    EXPECT_TRUE(config.GetEnableRanking());
    EXPECT_TRUE(config.GetEnableGiftCode().second);
    EXPECT_FALSE(config.TurnOnAutoBan());
    EXPECT_EQ(config.GetNewVersion().second.VersionCode, 10000);
    std::string events;
    config.onEvents = [&events](bool, const std::string& text) { events = text; };
    // One good switch, one value that is not the JSON it should be, and one list. A bad value must
    // not keep the others in the same file from taking effect.
    std::ofstream(dataDirectory.path() / GameRemoteConfig::LiveFile)
        << R"({"auto_ban": true, "new_version": "not json", "events": []})";
    Finish(config.FetchRemoteConfig());
    EXPECT_TRUE(config.TurnOnAutoBan());
    // The list is passed on as its JSON text; reading it is left to the receiver.
    EXPECT_EQ(events, "[]");
    // The unreadable value falls back to the default seen before the fetch, and no version is
    // announced.
    EXPECT_EQ(config.GetNewVersion().second.VersionCode, 10000);
    EXPECT_FALSE(config.GetNewVersion().first);
    log.TakeErrors();
}

class ServerStoresTest : public OnlineStoresTest {
protected:
    // One database cluster serves the whole suite, so documents written by one test are still
    // there for the next, and none may count on an empty realm.
    static void SetUpTestSuite() { cluster = PostgresCluster::WithTwoPlayersAndAnOperator(); }
    static void TearDownTestSuite() { cluster.reset(); }
    void SetUp() override {
        // Checked before the game starts, so a cluster that did not come up is reported with its
        // own error and not as a failed sign-in.
        ASSERT_TRUE(cluster->ready()) << cluster->error();
        OnlineStoresTest::SetUp();
    }
    // The role decides both the player's id and what the database lets that player do.
    void SignInAs(const std::string& role) { SignIn(std::make_unique<PostgresDocuments>(cluster->Connection(role))); }

    static std::unique_ptr<PostgresCluster> cluster;
};

// The declaration in the class reserves no storage for a static member; this does.
std::unique_ptr<PostgresCluster> ServerStoresTest::cluster;

TEST_F(ServerStoresTest, CloudSaveOnAServerRealm) {
    SignInAs("ana");
    // On a server the id comes from the database role, not from the local profile file.
    EXPECT_EQ(login().UserInfo()->UserId, "ana");
    CloudSaveRoundTrip();
}

TEST_F(ServerStoresTest, APlayerReportedFromTheProfileIsListedOnce) {
    SignInAs("ana");
    // "ben" is a real player of this cluster, and the report is filed by someone other than him.
    ReportFromAProfile("ben");
}

TEST_F(ServerStoresTest, TheServerRefusesWhatTheGameMustNotDo) {
    SignInAs("ben");
    PassSaveInterval();
    // Stores Ben's save, which the operator reads back near the end.
    ASSERT_TRUE(Finish(login().SaveLoad().SaveToCloud(false)).IsSuccess());
    // Ben's game, even one that believes itself an operator, cannot make codes or write Ana's save.
    Shared<GameSetup>().IsOperator = true;
    const GiftCode code{"FREE", {BaseItem(RewardID::Gem, 9999)}, 0, 99, DateTime::FromSeconds(Progress::NowInSeconds()),
                        "ben"};
    // With the flag raised the game's own operator check no longer stands in the way, so this
    // refusal comes from the server.
    EXPECT_EQ(Finish(login().GiftCode().CreateGiftCode(code)).code, ServerResponseCode::Forbidden);
    // Names the sender and the target document separately, which lets Ben try to write under Ana's
    // id.
    EXPECT_EQ(Finish(login().SaveLoad().SaveToCloud("ben", "ana", data())).code, ServerResponseCode::Forbidden);
    // The operator reads Ben's save and makes the code.
    SignInAs("olga");
    EXPECT_TRUE(Finish(login().SaveLoad().LoadFromCloud("ben")));
    // The same code that was refused to Ben goes through for the operator's role, so the role
    // makes the difference and not the contents.
    EXPECT_TRUE(Finish(login().GiftCode().CreateGiftCode(code)).IsSuccess());
    Shared<GameSetup>().IsOperator = false;
    log.TakeErrors();
}

TEST_F(ServerStoresTest, APlayerChangesNothingOfTheSharedListsButItsOwnPart) {
    // The operator prepares one entry in each shared list, so that every write tried later has
    // something to change or delete.
    SignInAs("olga");
    Shared<GameSetup>().IsOperator = true;
    const GiftCode code{
        "SHARED", {BaseItem(RewardID::Gem, 5)}, 0, 1, DateTime::FromSeconds(Progress::NowInSeconds()).AddDays(1),
        "olga"};
    ASSERT_TRUE(Finish(login().GiftCode().CreateGiftCode(code)).IsSuccess());
    Shared<GameSetup>().IsOperator = false;
    ASSERT_TRUE(Finish(login().ReportHack().AddUser("cheater", "olga", true)));
    ASSERT_TRUE(Finish(login().BanUser().BanUser("carl", "olga", true)));
    ASSERT_TRUE(Finish(login().Power().CheckAndAddLeaderBoard(Entry("ana", 50))));

    SignInAs("ben");
    // Each variant is a copy of what is stored with one thing altered, so the server's answer can
    // be put down to that one change.
    GiftCode moreUses = code;
    moreUses.Limit = 1000;
    GiftCode counted = code;
    counted.Count = 1;
    // A copy, from which both board variants are made; neither edit shows up in the other.
    const UserServerData board = *Finish(login().Power().GetLeaderBoard("ben", true));
    UserServerData othersChanged = board;
    for (UserServer& user : othersChanged.users)
        user.power = 9999;
    UserServerData ownAdded = board;
    ownAdded.users.push_back(Entry("ben", 10));
    struct Case {
        const char* write;
        // A function and not a started task, so that the writes go out one at a time, as the loop
        // reaches them.
        std::function<Task<CloudResponse>()> send;
        bool allowed;
    };
    // These go through SaveToCloud directly and pass by the checks in calls such as AddUser or
    // Redeem, leaving the decision to the server. Ben may count his use of a code and add his own
    // entry; raising a limit, emptying a list or changing others' power is refused. The refused
    // board write changes nothing, so the last case still differs from the stored board by one
    // entry.
    const std::vector<Case> cases = {
        {"a gift code's limit", [&] { return login().GiftCode().SaveToCloud("ben", "SHARED", moreUses.ToJson()); },
         false},
        {"a gift code's count", [&] { return login().GiftCode().SaveToCloud("ben", "SHARED", counted.ToJson()); },
         true},
        {"a deleted report", [&] { return login().ReportHack().SaveToCloud("ben", "report_hack", ReportHackData()); },
         false},
        {"an unban", [&] { return login().BanUser().SaveToCloud("ben", "ban_users", BanUserData()); }, false},
        {"another's entry", [&] { return login().Power().SaveToCloud("ben", "power", othersChanged); }, false},
        {"the own entry", [&] { return login().Power().SaveToCloud("ben", "power", ownAdded); }, true},
    };
    for (const Case& entry : cases) {
        const CloudResponse response = Finish(entry.send());
        EXPECT_EQ(response.IsSuccess(), entry.allowed) << entry.write;
        // The code is checked too, since a lost connection would also be no success but says
        // nothing about permissions.
        if (!entry.allowed)
            EXPECT_EQ(response.code, ServerResponseCode::Forbidden) << entry.write;
    }
    log.TakeErrors();
}

} // namespace
} // namespace ostrabay
