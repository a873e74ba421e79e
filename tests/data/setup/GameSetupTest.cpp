/*
 * Loads the game setup from a JSON file placed in the content store and checks its access codes,
 * user lists, links and tester mode. Opening a link and marking a tester go through hooks, so the
 * tests record addresses and calls and start no browser. Debug state has two independent sources,
 * the setup's own tester flag and the sources registered with DebugUtil.
 */
#include "data/setup/GameSetup.h"

#include "engine/core/Content.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"
#include "foundation/debug/DebugUtil.h"
#include "support/EngineTest.h"

namespace ostrabay {
namespace {

class GameSetupTest : public EngineTest {
protected:
    GameSetupTest() {
        // The Facebook link is deliberately not a web address, and the remote config names a file
        // the fixture does not put in place, which is expected to read as empty text.
        Content::Put(GameSetup::File, R"({"openOperatorCode": "OPEN-SESAME", "userOpenCheat": ["tester-1"],
            "discordLink": "https://chat.example/invite", "facebookLink": "file:///etc/passwd",
            "googlePlayLink": "https://store.example/details?id=", "remoteConfig": "config/missing.json"})");
        setup.Load();
        setup.hooks.openUrl = [this](const std::string& address) { opened.push_back(address); };
        // Appended to the store link, which therefore ends in "id=".
        setup.hooks.applicationId = "com.example.game";
    }

    GameSetup setup;
    std::vector<std::string> opened;
};

TEST_F(GameSetupTest, AnAccessCodeIsComparedUpperCasedAndAnEmptyOneMatchesNothing) {
    // The typed code is upper-cased before comparison, so the stored one has to be in capitals.
    // The whole code must match; "open" alone is refused.
    EXPECT_TRUE(setup.IsAccessCode("open-sesame"));
    EXPECT_FALSE(setup.IsAccessCode("open"));
    EXPECT_FALSE(setup.IsAccessCode("")) << "the cheat code is left empty";
    EXPECT_TRUE(setup.IsUserOpenCheat("tester-1"));
    EXPECT_FALSE(setup.IsUserOpenCheat(""));
    EXPECT_FALSE(setup.IsUserIgnoreTracking(""));
    EXPECT_EQ(setup.RemoteConfigText(), "");
    // The access code must not reach the log, whether from loading or from a failed comparison.
    for (const std::string& line : log.lines) {
        EXPECT_THAT(line, testing::Not(testing::HasSubstr("SESAME")));
    }
}

TEST_F(GameSetupTest, OnlyWebAddressesAreOpened) {
    setup.OpenDiscordLink();
    setup.OpenStoreLink();
    setup.OpenFacebookLink();
    EXPECT_THAT(opened, testing::ElementsAre("https://chat.example/invite",
                                             "https://store.example/details?id=com.example.game"));
    // The refused Facebook link leaves a log line and never reaches the openUrl hook.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("not a web address")));
}

TEST_F(GameSetupTest, AnAddressWithABlankOrWithoutAHostIsNoLink) {
    struct Case {
        const char* address;
        bool link;
    };
    for (const Case& entry : {Case{"https://chat.example/invite", true}, Case{"http://chat.example", true},
                              Case{"https://chat.example/a b", false}, Case{"https://chat.example/\t--x", false},
                              Case{"https:///etc/passwd", false}, Case{"https://", false}, Case{"", false},
                              Case{"javascript:alert(1)", false}}) {
        Content::Put(GameSetup::File, Json::MakeObject({{"discordLink", entry.address}}).Dump());
        GameSetup links;
        links.Load();
        links.hooks.openUrl = [this](const std::string& address) { opened.push_back(address); };
        EXPECT_EQ(links.HasDiscordLink(), entry.link) << entry.address;
        // Cleared in each round, so the count below belongs to this address alone.
        opened.clear();
        links.OpenDiscordLink();
        EXPECT_EQ(opened.size(), entry.link ? 1u : 0u) << entry.address;
    }
    // Takes whatever errors the loop has left; their text is not checked here.
    log.TakeErrors();
}

TEST_F(GameSetupTest, TesterModeShowsTheDebugObjectsThatStillExist) {
    Node& kept = Build(R"(<node active="false"/>)");
    Node& gone = Build(R"(<node active="false"/>)");
    setup.EnableOnDebugs = {Ref<Node>(&kept), Ref<Node>(&gone)};
    // After the step the second reference points to a node that no longer exists, and TurnOnDebug
    // has to skip it and still activate the first.
    gone.Destroy();
    Step();
    int marks = 0;
    setup.hooks.markTester = [&] { ++marks; };

    EXPECT_FALSE(setup.IsTest);
    setup.TurnOnDebug();
    setup.TurnOnDebug();
    EXPECT_TRUE(setup.IsTest);
    EXPECT_TRUE(setup.IsDebug());
    EXPECT_TRUE(kept.activeSelf());
    // The hook runs on each call, even when tester mode is already on.
    EXPECT_EQ(marks, 2);
}

TEST_F(GameSetupTest, ABuildMarkedForDebuggingIsDebugWithoutTesterMode) {
    DebugUtil::AddDebugSource([] { return true; });
    EXPECT_FALSE(setup.IsTest);
    EXPECT_TRUE(setup.IsDebug());
}

} // namespace
} // namespace ostrabay
