/*
 * Puts the document store through the same checks in its SQLite and PostgreSQL forms, then tests
 * what each form does alone. The shared fixture turns the asynchronous calls into plain results by
 * stepping frames, and `ChecksCommonToEveryRealm` takes two stores on one realm to see that one
 * reads what the other wrote. The server tests connect as the players ana and ben and as the
 * operator olga, and check which writes the realm refuses to whom. They share one database cluster
 * for the whole suite, so documents written by one test are still there in the next.
 */
#include "platform/documents/PostgresDocuments.h"
#include "platform/documents/RealmSettings.h"
#include "platform/documents/SqliteDocuments.h"
#include "support/EngineTest.h"
#include "support/PostgresCluster.h"

#include <chrono>
#include <fstream>

namespace ostrabay {
namespace {

using Status = DocumentResult::Status;

class DocumentsTest : public EngineTest {
protected:
    // A task that is still pending after 20 real seconds fails the expectation and yields an empty
    // result, so the caller's own checks can still run.
    DocumentResult Finish(const Task<DocumentResult>& task) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (task.status() == TaskStatus::Pending && std::chrono::steady_clock::now() < end)
            Step();
        EXPECT_EQ(task.status(), TaskStatus::Done);
        return task.isDone() ? task.result() : DocumentResult{};
    }
    DocumentResult Get(DocumentStore& store, std::string collection, std::string id) {
        return Finish(store.Get(std::move(collection), std::move(id)));
    }
    DocumentResult Set(DocumentStore& store, std::string collection, std::string id, std::string text) {
        return Finish(store.Set(std::move(collection), std::move(id), std::move(text)));
    }

    // What every form of the store does alike.
    void ChecksCommonToEveryRealm(DocumentStore& store, DocumentStore& other) {
        // A document that does not exist is Missing, which is an answer and not a failure; the
        // error text is printed in case the store itself failed.
        const DocumentResult first = Get(store, "users", "nobody");
        EXPECT_EQ(first.status, Status::Missing) << first.error;
        ASSERT_EQ(Set(store, "giftcodes", "SPRING", R"({"users":[1]})").status, Status::Found);
        ASSERT_EQ(Set(store, "giftcodes", "SPRING", R"({"users":[2]})").status, Status::Found);
        // The second write replaced the whole text; nothing of the first list is merged in.
        EXPECT_EQ(Get(store, "giftcodes", "SPRING").text, R"({"users":[2]})");
        // Another id of the same collection, and another game on the same realm.
        EXPECT_EQ(Get(store, "giftcodes", "SUMMER").status, Status::Missing);
        EXPECT_EQ(Get(other, "giftcodes", "SPRING").text, R"({"users":[2]})");
        // A seed never writes over a document that is there.
        EXPECT_EQ(Finish(store.Seed("giftcodes", "SPRING", "{}")).status, Status::Found);
        // `Seed` answers Found although its "{}" was not stored, so the text has to be read back
        // to tell.
        EXPECT_EQ(Get(store, "giftcodes", "SPRING").text, R"({"users":[2]})");
        // Typed text never names another document.
        for (const std::string& id :
             std::vector<std::string>{"", ".", "..", "a/b", "../power", std::string(129, 'A'), "a\nb"})
            EXPECT_EQ(Get(store, "leaderboards", id).status, Status::Refused) << id;
        // Writes check the name as reads do.
        EXPECT_EQ(Set(store, "leaderboards", "../users", "{}").status, Status::Refused);
        // 128 characters is the longest name allowed. Missing shows that the name passed and was
        // looked up, while 129 characters are refused above.
        EXPECT_EQ(Get(store, "leaderboards", std::string(128, 'A')).status, Status::Missing);
    }
};

TEST(DocumentNameTest, OneBoundedSegment) {
    EXPECT_TRUE(IsDocumentName("ABCD2345"));
    EXPECT_TRUE(IsDocumentName("player one"));
    EXPECT_FALSE(IsDocumentName("a\\b"));
    // The length is given because a plain literal would end at the zero byte and leave "a", which
    // is a valid name.
    EXPECT_FALSE(IsDocumentName(std::string("a\0b", 3)));
}

TEST_F(DocumentsTest, LocalRealmKeepsDocumentsAndSharesItsFile) {
    // Both stores have the same file open at once, so the second must see the first one's writes
    // without reopening it.
    SqliteDocuments store(dataDirectory.path() / "realm.sqlite");
    SqliteDocuments other(dataDirectory.path() / "realm.sqlite");
    ChecksCommonToEveryRealm(store, other);
    EXPECT_TRUE(store.Identity().empty());
}

TEST_F(DocumentsTest, LocalRealmThatCannotOpenFailsEveryCall) {
    // A regular file stands where the path needs a folder, so the database cannot be opened. The
    // constructor does not throw; the reason comes with the calls' results, and the message names
    // the file.
    std::ofstream(dataDirectory.path() / "blocker") << "a file where a folder should be";
    SqliteDocuments store(dataDirectory.path() / "blocker" / "realm.sqlite");
    const DocumentResult read = Get(store, "users", "a");
    EXPECT_EQ(read.status, Status::Failed);
    EXPECT_THAT(read.error, testing::HasSubstr("realm.sqlite"));
    EXPECT_EQ(Set(store, "users", "a", "{}").status, Status::Failed);
}

TEST_F(DocumentsTest, SettingsChooseTheRealm) {
    // With no settings file the realm is the local one.
    EXPECT_EQ(RealmSettings::Load(dataDirectory.path()).file, RealmSettings::LocalFile);
    // Each of these streams truncates the file and closes at the end of its statement, so every
    // load sees the newest text alone.
    std::ofstream(dataDirectory.path() / RealmSettings::FileName) << R"({"file": "/shared/realm.sqlite"})";
    EXPECT_EQ(RealmSettings::Load(dataDirectory.path()).file, "/shared/realm.sqlite");
    std::ofstream(dataDirectory.path() / RealmSettings::FileName) << R"({"server": "host=realm dbname=game"})";
    const RealmSettings server = RealmSettings::Load(dataDirectory.path());
    EXPECT_EQ(server.server, "host=realm dbname=game");
    // A number where the connection text belongs must throw rather than fall back to the local
    // realm.
    std::ofstream(dataDirectory.path() / RealmSettings::FileName) << "{\n\"server\": 5}";
    EXPECT_THROW(RealmSettings::Load(dataDirectory.path()), std::exception);
}

TEST_F(DocumentsTest, UnreachableServerFailsWithoutBlocking) {
    // Nothing is expected to listen on port 1. The failure arrives through the task while frames
    // go on, and the identity stays empty because no login took place.
    PostgresDocuments store("host=127.0.0.1 port=1 dbname=none user=nobody");
    const DocumentResult read = Get(store, "users", "a");
    EXPECT_EQ(read.status, Status::Failed);
    EXPECT_THAT(read.error, testing::HasSubstr("cannot reach the realm"));
    EXPECT_TRUE(store.Identity().empty());
}

class ServerRealmTest : public DocumentsTest {
protected:
    // Started once for the suite and not for each test, so the tests must not count on an empty
    // realm.
    static void SetUpTestSuite() { cluster = PostgresCluster::WithTwoPlayersAndAnOperator(); }
    static void TearDownTestSuite() { cluster.reset(); }
    // A fatal failure here keeps the test body from running against a cluster that did not start.
    void SetUp() override { ASSERT_TRUE(cluster->ready()) << cluster->error(); }

    static std::unique_ptr<PostgresCluster> cluster;
};

std::unique_ptr<PostgresCluster> ServerRealmTest::cluster;

TEST_F(ServerRealmTest, KeepsDocumentsLikeTheLocalRealm) {
    // The operator does the writing because the common checks create a gift code, which players
    // may not. The player's connection only reads.
    PostgresDocuments store(cluster->Connection("olga"));
    PostgresDocuments other(cluster->Connection("ana"));
    ChecksCommonToEveryRealm(store, other);
    EXPECT_EQ(store.Identity(), "olga");
    // The realm script seeded the boards that the game never creates.
    EXPECT_EQ(Get(other, "ban_users", "ban_users").text, R"({"users":[]})");
}

TEST_F(ServerRealmTest, SavesBelongToTheirOwnerAndTheOperators) {
    PostgresDocuments ana(cluster->Connection("ana"));
    // Two players and an operator, each on a connection of their own: the realm tells them apart
    // by the database user.
    PostgresDocuments ben(cluster->Connection("ben"));
    PostgresDocuments olga(cluster->Connection("olga"));
    ASSERT_EQ(Set(ana, "users", "ana", "ana's save").status, Status::Found);
    EXPECT_EQ(Get(ana, "users", "ana").text, "ana's save");
    // Another player neither reads nor writes it, nor makes a save in another's name.
    EXPECT_EQ(Get(ben, "users", "ana").status, Status::Missing);
    // Reading another's save looks as if there were none, while writing it is refused outright.
    EXPECT_EQ(Set(ben, "users", "ana", "ben's").status, Status::Refused);
    // There is no save for carl yet, so this shows that creating one is bound to the writer's own
    // name as well.
    EXPECT_EQ(Set(ben, "users", "carl", "ben's").status, Status::Refused);
    EXPECT_EQ(Get(ana, "users", "ana").text, "ana's save");
    // An operator does both.
    EXPECT_EQ(Get(olga, "users", "ana").text, "ana's save");
    EXPECT_EQ(Set(olga, "users", "ana", "reset").status, Status::Found);
    EXPECT_EQ(Get(ana, "users", "ana").text, "reset");
}

TEST_F(ServerRealmTest, OnlyOperatorsMakeGiftCodesAndPlayersChangeOnlyTheCount) {
    PostgresDocuments ana(cluster->Connection("ana"));
    PostgresDocuments olga(cluster->Connection("olga"));
    EXPECT_EQ(Set(ana, "giftcodes", "FREE", R"({"Code":"FREE","Count":0,"Limit":9})").status, Status::Refused);
    ASSERT_EQ(Set(olga, "giftcodes", "GIFT", R"({"Code":"GIFT","Count":0,"Limit":1})").status, Status::Found);
    // The stored code has Count 0 and Limit 1. Raising Limit to 99 is refused, while moving Count
    // from 0 to 1 with the rest unchanged is accepted.
    EXPECT_EQ(Set(ana, "giftcodes", "GIFT", R"({"Code":"GIFT","Count":0,"Limit":99})").status, Status::Refused);
    EXPECT_EQ(Set(ana, "giftcodes", "GIFT", R"({"Code":"GIFT","Count":1,"Limit":1})").status, Status::Found);
    EXPECT_EQ(Get(ana, "giftcodes", "GIFT").text, R"({"Code":"GIFT","Count":1,"Limit":1})");
    // The operators' list itself is the operators'.
    EXPECT_EQ(Set(ana, "operators", "operator", R"({"userPermisions":[{"userId":"ana","permission":2}]})").status,
              Status::Refused);
}

TEST_F(ServerRealmTest, PlayersChangeOnlyTheirOwnEntriesOfTheBoards) {
    PostgresDocuments ana(cluster->Connection("ana"));
    PostgresDocuments ben(cluster->Connection("ben"));
    PostgresDocuments olga(cluster->Connection("olga"));
    const std::string anaEntry = R"({"userId":"ana","power":5.5,"isBan":false})";
    const std::string benEntry = R"({"userId":"ben","power":3,"isBan":false})";
    ASSERT_EQ(Set(ana, "leaderboards", "roguelike", R"({"users":[)" + anaEntry + "]}").status, Status::Found);
    // A board is written as one whole document, so Ben has to send Ana's entry back unchanged
    // beside his own.
    ASSERT_EQ(Set(ben, "leaderboards", "roguelike", R"({"users":[)" + anaEntry + "," + benEntry + "]}").status,
              Status::Found);
    // Ben may not lift his own rank past Ana's by changing hers, nor drop her.
    EXPECT_EQ(Set(ben, "leaderboards", "roguelike",
                  R"({"users":[)" + benEntry + R"(,{"userId":"ana","power":1,"isBan":false}]})")
                  .status,
              Status::Refused);
    // Dropping Ana's entry is refused here; the same text is accepted further down, once she is on
    // the ban list.
    EXPECT_EQ(Set(ben, "leaderboards", "roguelike", R"({"users":[)" + benEntry + "]}").status, Status::Refused);
    // Ben adds only his own ban; he cannot lift it, an operator can.
    EXPECT_EQ(Set(ben, "ban_users", "ban_users", R"({"users":["ana"]})").status, Status::Refused);
    // Ben's own id is the one he may add. The empty list that follows would remove it again, and
    // is refused.
    ASSERT_EQ(Set(ben, "ban_users", "ban_users", R"({"users":["ben"]})").status, Status::Found);
    EXPECT_EQ(Set(ben, "ban_users", "ban_users", R"({"users":[]})").status, Status::Refused);
    // Once Ana is banned, any player drops her entry.
    ASSERT_EQ(Set(olga, "ban_users", "ban_users", R"({"users":["ben","ana"]})").status, Status::Found);
    EXPECT_EQ(Set(ben, "leaderboards", "roguelike", R"({"users":[)" + benEntry + "]}").status, Status::Found);
    // Also leaves the ban list empty, as the common server test expects to find it in the shared
    // cluster.
    EXPECT_EQ(Set(olga, "ban_users", "ban_users", R"({"users":[]})").status, Status::Found);
    // Reports are added by players and deleted by operators.
    ASSERT_EQ(Set(ana, "report_hack", "report_hack", R"({"Users":[{"userId":"ben","time":"t"}]})").status,
              Status::Found);
    // The same empty list is refused to Ana, who made the report, and accepted from the operator.
    EXPECT_EQ(Set(ana, "report_hack", "report_hack", R"({"Users":[]})").status, Status::Refused);
    EXPECT_EQ(Set(olga, "report_hack", "report_hack", R"({"Users":[]})").status, Status::Found);
}

} // namespace
} // namespace ostrabay
