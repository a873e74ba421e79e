/*
 * Opens the settings, community, language, rating and new-version windows in a running home
 * screen, presses their buttons by node id, and checks what is paid, shown, saved or opened. The
 * fixture puts a setup text in place first and then replaces the hook that opens addresses, so
 * followed links end up in a list that the tests compare in order. Progress, localization and the
 * login service come from shared accessors, so a test and the windows work on the same objects. A
 * derived fixture swaps the setup text to cover a build without usable links.
 */
#include "home/settings/SystemWindows.h"
#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "fixtures/HomeGameTest.h"
#include "foundation/save/VeskSave.h"
#include "home/autoshow/AutoShowPopupController.h"
#include "home/campaign/CampaignChapterController.h"
#include "home/campaign/CampaignController.h"
#include "online/cloud/GameLogin.h"
#include "online/config/GameRemoteConfig.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "support/ScreenCheck.h"
#include "ui/manager/UIManager.h"
#include "ui/widgets/UIBaseButton.h"

#include <chrono>
#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <tuple>

namespace ostrabay {
namespace {

// The store address ends in "id=" because the game adds its package name there: the rating test
// expects it to end in "id=com.vrn.ostrabay".
constexpr const char* Links = R"({"turnOffAutoShowPopup": true, "discordLink": "https://chat.example/invite",
    "facebookLink": "https://page.example/island", "googlePlayLink": "https://store.example/details?id="})";

// The home screen of a build that names its community, social and store addresses; a followed link is only noted.
class SystemWindowsTest : public HomeGameTest {
protected:
    void SetUp() override {
        // The setup text has to be in place before the base SetUp, which leaves a running game
        // behind. A derived fixture can still choose its own text, because constructors run before
        // SetUp.
        Content::Put(GameSetup::File, setupText);
        HomeGameTest::SetUp();
        // Addresses are kept in call order, repeats included, which lets a test compare the whole
        // list.
        Shared<GameSetup>().hooks.openUrl = [this](const std::string& address) { opened.push_back(address); };
        ui = game->UI();
    }
    // The shared setup holds a lambda with a pointer to this fixture, so the hook is emptied
    // before the fixture is destroyed.
    void TearDown() override { Shared<GameSetup>().hooks.openUrl = nullptr; }

    // Requests the window, gives it one Step to open and returns it by reference. Tests keep using
    // that reference after another window opens on top, or after this one has closed.
    Window& Open(WindowID id) {
        ui->RequestOpenWindow(id);
        Step();
        Window* window = ui->GetWindow(id);
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }
    // Throws on an unknown id, so a renamed node ends the test with that id in the message instead
    // of a null dereference.
    static Node& Find(const Window& window, std::string_view id) {
        Node* found = window.node().FindDescendant(id);
        if (!found)
            throw std::runtime_error("no " + std::string(id));
        return *found;
    }
    static std::string TextOf(const Window& window, std::string_view id) {
        return Find(window, id).RequireComponent<Label>().text();
    }
    static bool IsShown(const Window& window, std::string_view id) { return Find(window, id).activeInHierarchy(); }
    // Calls the click handler directly, without pointer input, so it proves what a button does but
    // not that it can be reached on screen. The Step lets the effects arrive before the test reads
    // them.
    void Press(const Window& window, std::string_view id) {
        Find(window, id).RequireComponent<Button>().onClick();
        Step();
    }
    int Gems() { return Progress::data()->inventory().GetQuantity(RewardID::Gem, 0); }

    // Read in SetUp, so a subclass has to set it in its constructor at the latest.
    std::string setupText = Links;
    UIManager* ui = nullptr;
    std::vector<std::string> opened;
};

TEST_F(SystemWindowsTest, EachLinkPaysItsGemsOnceOnTheRefreshAfterItOpened) {
    Window& settings = Open(WindowID::SettingsWindow);
    EXPECT_TRUE(IsShown(settings, "settingChatReward"));
    EXPECT_EQ(TextOf(settings, "settingChatRewardText"), "+300");
    const int before = Gems();
    // Both presses open the link, so its address appears twice in the list compared at the end,
    // yet the gems rise by 300 once.
    Press(settings, "settingChat");
    RunFor(1);
    Press(settings, "settingChat");
    EXPECT_EQ(Gems(), before + 300);
    EXPECT_FALSE(IsShown(settings, "settingChatReward"));
    EXPECT_TRUE(IsShown(settings, "settingPageReward"));
    ui->RequestHideWindow(WindowID::SettingsWindow);
    Step();

    // The community window offers what is left, and names a link once it has paid.
    Window& community = Open(WindowID::Community);
    // The chat was paid for through the settings window, so both windows go by one record of it.
    // The page press then brings the total to 300 + 300 = 600 above the start.
    EXPECT_EQ(TextOf(community, "communityChatLabel"), "Discord");
    EXPECT_EQ(TextOf(community, "communityPageLabel"), "+300");
    Press(community, "communityPage");
    EXPECT_EQ(TextOf(community, "communityPageLabel"), "Facebook");
    EXPECT_EQ(Gems(), before + 600);
    EXPECT_THAT(opened, testing::ElementsAre("https://chat.example/invite", "https://chat.example/invite",
                                             "https://page.example/island"));
}

// Customer service is the social page, and asking there is not a visit that the page's gems pay for.
TEST_F(SystemWindowsTest, CustomerServiceOpensTheSocialPageAndPaysNothing) {
    Window& settings = Open(WindowID::SettingsWindow);
    const int before = Gems();
    Press(settings, "settingSupport");
    EXPECT_THAT(opened, testing::ElementsAre("https://page.example/island"));
    ui->RequestHideWindow(WindowID::SettingsWindow);
    Step();
    // Link gems are paid on a refresh, so the window is closed and opened again before the count
    // is compared; a check right after the press could miss a late payment.
    Window& again = Open(WindowID::SettingsWindow);
    EXPECT_EQ(Gems(), before);
    EXPECT_TRUE(IsShown(again, "settingPageReward"));
}

// Each language is named in its own words and the current one is ticked. A pick switches the game at once, the
// settings window under the language window too, and goes into the save; picking the current one changes nothing.
TEST_F(SystemWindowsTest, APickedLanguageTakesOverAtOnceEvenUnderTheWindowAndIsSaved) {
    Window& settings = Open(WindowID::SettingsWindow);
    EXPECT_EQ(TextOf(settings, "settingLanguage"), "English");
    Window& languages = Open(WindowID::Language);
    // Collects the indices of the shown ticks among entries 0 to 15, so an old tick left on would
    // give a list of two and fail the comparison.
    const auto ticked = [&] {
        std::vector<int> shown;
        for (int index = 0; index < 16; ++index)
            if (IsShown(languages, fmt::format("languageTick{}", index)))
                shown.push_back(index);
        return shown;
    };
    EXPECT_THAT(ticked(), testing::ElementsAre(0));
    EXPECT_EQ(Find(languages, "language10").RequireComponent<UIBaseButton>().text()->text(), "ไทย");

    Press(languages, "language10");
    EXPECT_EQ(Shared<Localization>().currentLanguage(), "Thai");
    EXPECT_THAT(ticked(), testing::ElementsAre(10));
    // The settings window was opened before the pick and is not reopened, so this text proves that
    // an open window follows the language.
    EXPECT_EQ(TextOf(settings, "settingLanguage"), "ไทย");
    // Flush writes the save and Load builds a record from it, so the check reads stored data and
    // not the record in memory.
    VeskSave::Flush();
    EXPECT_EQ(VeskSave::Load<ProgressData>()->setting().Language(), LanguageID::Thai);

    // The watcher is the key under which the listener is added and later removed. The removal
    // matters, because the lambda refers to the local counter while the shared localization lives
    // on after this test body.
    const Object watcher;
    int changes = 0;
    Shared<Localization>().onLanguageChanged.Add(&watcher, [&] { ++changes; });
    Press(languages, "language10");
    EXPECT_EQ(changes, 0);
    EXPECT_THAT(ticked(), testing::ElementsAre(10));
    Shared<Localization>().onLanguageChanged.RemoveAll(&watcher);
}

TEST_F(SystemWindowsTest, TheRatingPromptLeadsToTheStoreOrAfterANoToTheChat) {
    AccountProgress& account = Progress::data()->account;
    // The flag puts the prompt among the windows that may show by themselves; opening the window
    // clears it again.
    account.isShowRateStore = true;
    EXPECT_THAT(AutoShowPopupController::GetWindowCanShow(), testing::Contains(WindowID::RateStore));
    Window& rate = Open(WindowID::RateStore);
    EXPECT_TRUE(IsShown(rate, "rateStars")) << "the shipped live settings ask for five stars";
    EXPECT_FALSE(IsShown(rate, "rateAfterNo"));
    EXPECT_FALSE(account.isShowRateStore);
    // A no swaps the stars for the panel with the chat button. showedRateStore stays false even
    // after the chat visit, so the prompt may come back, while a yes sets it.
    Press(rate, "rateStarsNo");
    EXPECT_FALSE(IsShown(rate, "rateStars"));
    EXPECT_TRUE(IsShown(rate, "rateAfterNo"));
    Press(rate, "rateChat");
    EXPECT_FALSE(account.showedRateStore);

    Window& again = Open(WindowID::RateStore);
    Press(again, "rateStarsYes");
    EXPECT_FALSE(again.IsOpen());
    EXPECT_TRUE(account.showedRateStore);
    EXPECT_THAT(opened, testing::ElementsAre("https://chat.example/invite",
                                             "https://store.example/details?id=com.vrn.ostrabay"));
    // Raising the flag once more shows that showedRateStore outweighs it: with both set, the
    // prompt is not offered.
    account.isShowRateStore = true;
    EXPECT_THAT(AutoShowPopupController::GetWindowCanShow(), testing::Not(testing::Contains(WindowID::RateStore)));
}

// A week after the prompt a first win asks again, once the season has run long enough.
TEST_F(SystemWindowsTest, TheRatingPromptAsksAgainAWeekLaterInALongEnoughSeason) {
    AccountProgress& account = Progress::data()->account;
    account.showedRateStore = false;
    account.isShowRateStore = false;
    // Eight days are 8 * 86400 = 691200 s, one day past the week, so the wait is over in both
    // rounds and the season's age decides.
    account.timeShowRateStore = Progress::NowInSeconds() - 8 * 86400;
    GameController& hub = *Shortcut::Controller();
    // The threshold comes from the game's config, so the test follows a changed value. The two
    // rounds sit 60 s below it and right at it.
    const std::int64_t longEnough = game->Config()->Get<AccountConfig>().timeRateStoreTrigger3;
    CampaignChapterController& chapter = *Shortcut::Campaign()->GetChapter(0);
    for (const auto& [level, seasonAge, asks] :
         {std::tuple(0, longEnough - 60, false), std::tuple(1, longEnough, true)}) {
        // Moves the season's start so that its age becomes seasonAge: at an age of 500 s with 200
        // s wanted, the start moves 300 s later.
        hub.TimeStartSeason = hub.TimeStartSeason.AddSeconds(hub.GetTimeSeason() - seasonAge);
        // The rounds win different levels, 0 and then 1, because the first round uses up the first
        // win of level 0.
        Shortcut::Campaign()->RecordWin(*chapter.GetLevel(LevelDifficulty::Easy, level), true, true);
        EXPECT_EQ(account.isShowRateStore, asks) << "a season of " << seasonAge << " s";
    }
}

TEST_F(SystemWindowsTest, TheHomeAnnouncesANewerVersionByItsNumber) {
    GameRemoteConfig& config = Shared<GameLogin>().RemoteConfig();
    // The stream is a temporary that closes at the end of this statement, so the whole text is
    // written before the fetch starts.
    std::ofstream(dataDirectory.path() / GameRemoteConfig::LiveFile)
        << R"({"new_version": {"Version": "1.2.0", "VersionCode": 10200}})";
    const Task<> fetch = config.FetchRemoteConfig();
    // Steps the game until the fetch leaves Pending, for at most 20 s of real time, so a stuck
    // fetch lets the test go on to its checks instead of hanging the run.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (fetch.status() == TaskStatus::Pending && std::chrono::steady_clock::now() < end)
        Step();
    Window* notice = ui->GetWindow(WindowID::NewVersion);
    ASSERT_TRUE(notice);
    // The fetched version alone does not open the notice; it waits until the home screen is shown
    // again.
    EXPECT_FALSE(notice->IsOpen());
    // The home screen is shown again when the screen above it closes.
    ui->RequestOpenWindow(WindowID::CampaignWindow);
    Step();
    ui->RequestHideWindow(WindowID::CampaignWindow);
    Step();
    ASSERT_TRUE(notice->IsOpen());
    EXPECT_THAT(TextOf(*notice, "newVersionText"), testing::HasSubstr("(1.2.0)"));
    Press(*notice, "newVersionYes");
    EXPECT_THAT(opened, testing::ElementsAre("https://store.example/details?id=com.vrn.ostrabay"));

    // With a title and a text of its own, it shows those.
    ui->Open<WindowID::NewVersion>(NewVersionData{"Islands ahead", "A storm is coming."});
    Step();
    EXPECT_EQ(TextOf(*notice, "newVersionTitle"), "Islands ahead");
    EXPECT_EQ(TextOf(*notice, "newVersionText"), "A storm is coming.");
}

TEST_F(SystemWindowsTest, TheSmallWindowsReadOnEveryScreen) {
    Progress::data()->account.isShowRateStore = true;
    for (const ScreenSize screen : SupportedScreens) {
        Shared<Screen>().FitWindow(screen.width, screen.height);
        Step();
        // Opens the window, brings it into the wanted state, waits half a second, checks and
        // captures it, then closes it so that the next one starts on a clear screen. An empty then
        // is skipped, since calling an empty std::function throws.
        const auto look = [&](WindowID id, const std::string& what, const std::function<void(Window&)>& then = {}) {
            Window& window = Open(id);
            if (then)
                then(window);
            RunFor(0.5);
            // The size is part of the name, so captures of one window on different screens stay
            // apart: 800 by 600 gives "Community_800x600".
            const std::string name = fmt::format("{}_{}x{}", what, screen.width, screen.height);
            ExpectReadable(window.node(), name);
            CaptureScreen(name);
            ui->RequestHideWindow(id);
            Step();
        };
        look(WindowID::Community, "Community");
        look(WindowID::RateStore, "RateStore");
        // A no changes what the window shows, so that state gets a check and a capture name of its
        // own.
        look(WindowID::RateStore, "RateStoreAfterNo", [this](Window& rate) { Press(rate, "rateStarsNo"); });
        look(WindowID::NewVersion, "NewVersion");
        look(WindowID::SettingsWindow, "Settings");
    }
}

class WithoutLinksTest : public SystemWindowsTest {
protected:
    // Set in the constructor, in time for SetUp. The chat address has a file scheme instead of
    // https, and the page and store links are left out; the test expects the chat button to be
    // hidden like the others.
    WithoutLinksTest() { setupText = R"({"turnOffAutoShowPopup": true, "discordLink": "file:///etc/passwd"})"; }
};

TEST_F(WithoutLinksTest, ABuildThatNamesNoAddressShowsNoLinkNorAPromptThatNeedsOne) {
    Window& settings = Open(WindowID::SettingsWindow);
    EXPECT_FALSE(IsShown(settings, "settingChat"));
    EXPECT_FALSE(IsShown(settings, "settingPage"));
    EXPECT_FALSE(IsShown(settings, "settingSupport"));
    // In the rating test this flag is enough to offer the prompt; here, with neither a store nor a
    // usable chat address, it stays out.
    Progress::data()->account.isShowRateStore = true;
    EXPECT_THAT(AutoShowPopupController::GetWindowCanShow(), testing::Not(testing::Contains(WindowID::RateStore)));
    EXPECT_TRUE(opened.empty());
}

} // namespace
} // namespace ostrabay
