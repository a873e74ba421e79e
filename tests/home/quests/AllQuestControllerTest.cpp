/*
 * Drives the quest controller with reports and claims against a small quest table, and checks
 * counts, completion, rewards, display order and the daily reset. A report goes in by quest type,
 * reaches matching quests in the categories that are switched on, and is stored in the shared
 * progress record, where the gem rewards are read back too. The fixture registers its config and
 * sets up the progress before it creates the controller, and takes them down in reverse order.
 */
#include "home/quests/AllQuestController.h"
#include "engine/core/Shared.h"

#include "data/config/GameConfig.h"
#include "data/home/QuestsConfig.h"
#include "foundation/events/EventDispatcher.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/WalletServices.h"
#include "support/EngineTest.h"

#include <optional>
#include <vector>

namespace ostrabay {
namespace {

using Q = QuestType;
using testing::IsEmpty;

// Derives from Object so that its address can own the listener registered with the event
// dispatcher.
struct Completions : Object {
    int posted = 0;
};

// Daily quests: a kill chain with targets 50, 10 and 30, an account level quest, a rarity-3 gear quest and a login
// quest; one event-hero quest. Each daily pays as many gems as its id.
class AllQuestControllerTest : public EngineTest {
protected:
    AllQuestControllerTest() {
        // The fixture's own table, whatever the packaged content holds.
        config.Quests().dailys.clear();
        // The targets do not rise with the ids, so a chain ordered by id would start with quest 1,
        // while one ordered by target starts with quest 2.
        AddDaily(1, Q::KillEnemy, 50);
        AddDaily(2, Q::KillEnemy, 10);
        AddDaily(3, Q::KillEnemy, 30);
        AddDaily(4, Q::LevelAccount, 10);
        AddDaily(5, Q::ReceiveEquipmentRarity, 2, 3);
        AddDaily(6, Q::Login, 1);
        BaseQuestConfig& hero = config.Quests().GetEventHero(1);
        hero = {.questId = 1, .questType = Q::Gacha, .count = 5};
        // The config is handed over by address, which is why the destructor sets it back to null
        // before the member goes away.
        Progress::SetConfig(&config);
        Progress::Setup({});
        log.TakeErrors();
        EventDispatcher::RegisterListener(EventID::QuestComplete,
                                          Callback<const std::any&>(&completions, [this] { ++completions.posted; }));
        // The optional delays construction until the config and progress are in place, and lets
        // the destructor end the controller before them.
        quests.emplace(config);
        quests->Init();
    }
    ~AllQuestControllerTest() override {
        quests.reset();
        Progress::Clear();
        Progress::SetConfig(nullptr);
    }

    // The target comes before the value: (5, ReceiveEquipmentRarity, 2, 3) asks for two items of
    // rarity 3. The row is overwritten whole, and its one reward makes a claim of quest 2 pay 2
    // gems.
    void AddDaily(int id, QuestType type, int target, int value = 0) {
        BaseQuestConfig& row = config.Quests().GetDaily(id);
        row = {.questId = id, .questType = type, .valueQuest = value, .count = target};
        row.rewards = {BaseItem(RewardID::Gem, id)};
    }
    QuestController& Daily(int id) { return quests->Daily.GetQuest(id); }
    int Gems() { return Progress::data()->inventory().GetQuantity(RewardID::Gem, 0); }
    // Lists what the display groups put forward, so the kill chain adds one id, not three.
    std::vector<int> Shown(bool sorted) {
        std::vector<int> ids;
        for (QuestController* quest : quests->Daily.ShowQuest.GetQuest(sorted))
            ids.push_back(quest->QuestId());
        return ids;
    }

    GameConfig config;
    std::optional<AllQuestController> quests;
    Completions completions;
};

TEST_F(AllQuestControllerTest, CountAddsAndMaxKeepsTheHighestBothCappedAtTheTarget) {
    struct Case {
        QuestType type;
        int start;
        std::vector<int> reports;
        int expected;
    };
    // Both quests have a target of 10. Level reports keep the higher value: 7 and 9 give 9, and 12
    // is cut to 10. Kill reports add up: 8 + 5 = 13 is cut to 10, 3 + 2 + 4 gives 9, and 0 or -4
    // leaves 3.
    const std::vector<Case> cases = {
        {Q::LevelAccount, 7, {5}, 7}, {Q::LevelAccount, 7, {9}, 9}, {Q::LevelAccount, 7, {12}, 10},
        {Q::KillEnemy, 8, {5}, 10},   {Q::KillEnemy, 3, {2, 4}, 9}, {Q::KillEnemy, 3, {0, -4}, 3},
    };
    for (const Case& c : cases) {
        QuestController& quest = Daily(c.type == Q::LevelAccount ? 4 : 2);
        // The cases share two quests, and one that ended at 10 would otherwise still be complete
        // when the next case begins.
        quest.ResetQuest();
        quest.SetCount(c.start);
        for (int report : c.reports)
            quests->Trigger(c.type, report);
        EXPECT_EQ(quest.Count(), c.expected) << EnumName(c.type) << " from " << c.start;
    }
}

TEST_F(AllQuestControllerTest, CompletionIsAnnouncedOnceAndFurtherReportsChangeNothing) {
    int completedHere = 0;
    Daily(2).SetCount(8);
    // Summing ids checks number and identity at once: quest 2 announced twice would give 4. The
    // first report takes it from 8 to the cap of 10, while quest 3 goes to 5 and then 10 of 30
    // without completing.
    quests->Trigger(Q::KillEnemy, 5, [&](QuestController& quest) { completedHere += quest.QuestId(); }, false);
    quests->Trigger(Q::KillEnemy, 5, [&](QuestController& quest) { completedHere += quest.QuestId(); }, false);
    EXPECT_EQ(Daily(2).Count(), 10);
    EXPECT_EQ(completedHere, 2);
    EXPECT_EQ(completions.posted, 1);
    EXPECT_EQ(Daily(3).Count(), 10) << "the rest of the chain counts the same reports";
}

// A quest keeps no pointer into the save: once a cloud copy replaced it (and the old record is freed), the same quest
// counts on the copy.
TEST_F(AllQuestControllerTest, AQuestKeptAcrossACloudLoadCountsOnTheNewRecord) {
    QuestController& kills = Daily(2);
    quests->Trigger(Q::KillEnemy, 4);
    ASSERT_EQ(kills.Count(), 4);
    // The new record holds no kills, so the kept reference reads 0 right after the load, and the
    // later report of 3 lands in copy itself.
    auto copy = std::make_shared<ProgressData>();
    Progress::LoadData(copy);
    EXPECT_EQ(kills.Count(), 0);
    quests->Trigger(Q::KillEnemy, 3);
    EXPECT_EQ(kills.Count(), 3);
    EXPECT_EQ(copy->quest.GetQuestCategory(QuestCategoryType::Daily).GetQuestUserData(2).Count, 3);
}

TEST_F(AllQuestControllerTest, AReportMustCarryTheQuestsValue) {
    // The last argument is the report's value, matched against the quest's 3: a rarity of 2 leaves
    // the count at 0, and a rarity of 3 adds one.
    quests->Trigger(Q::ReceiveEquipmentRarity, 1, {}, true, 2);
    EXPECT_EQ(Daily(5).Count(), 0);
    quests->Trigger(Q::ReceiveEquipmentRarity, 1, {}, true, 3);
    EXPECT_EQ(Daily(5).Count(), 1);
}

TEST_F(AllQuestControllerTest, AccountLevelProgressReadsOneHigher) {
    // The offset is for display and belongs to the quest type: a stored level of 4 reads as 5,
    // while a kill count of 4 stays 4.
    Daily(4).SetCount(4);
    EXPECT_EQ(Daily(4).GetCountUI(), "5");
    Daily(2).SetCount(4);
    EXPECT_EQ(Daily(2).GetCountUI(), "4");
}

TEST_F(AllQuestControllerTest, AChainShowsItsSmallestUnclaimedTargetAndStaysOnTheLast) {
    const auto shownKill = [&] { return Shown(false).front(); };
    EXPECT_EQ(shownKill(), 2);
    // Fifty kills fill the whole chain at once, to 10, 30 and 50, so the claims alone move the
    // display on, from 2 to 3 to 1.
    quests->Trigger(Q::KillEnemy, 50);
    Daily(2).Claim();
    EXPECT_EQ(shownKill(), 3);
    Daily(3).Claim();
    EXPECT_EQ(shownKill(), 1);
    Daily(1).Claim();
    EXPECT_EQ(shownKill(), 1);
    EXPECT_TRUE(Daily(1).Received());
}

TEST_F(AllQuestControllerTest, TheSortedListPutsClaimableFirstAndClaimedLast) {
    EXPECT_EQ(Shown(false), (std::vector<int>{2, 4, 5, 6})) << "the groups in the order their types first appear";
    // Quest 5 reaches its target of 2 and can be claimed, quest 6 is claimed, and the unfinished 2
    // and 4 keep their order in between.
    quests->Trigger(Q::ReceiveEquipmentRarity, 2, {}, true, 3);
    quests->Trigger(Q::Login, 1);
    Daily(6).Claim();
    EXPECT_EQ(Shown(true), (std::vector<int>{5, 2, 4, 6}));
}

TEST_F(AllQuestControllerTest, AQuestPaysOnceAndOnlyWhenComplete) {
    std::vector<int> passPoints;
    // The hook holds a reference to the local list, so it has to be cleared before the test
    // returns.
    Shared<WalletServices>().earnBattlePass = [&](const BaseItem& item) { passPoints.push_back(item.Amount); };
    const int before = Gems();
    Daily(2).Claim();
    EXPECT_EQ(Gems(), before);
    EXPECT_FALSE(Daily(2).Received());
    quests->Trigger(Q::KillEnemy, 10);
    EXPECT_TRUE(quests->Daily.CanClaim());
    Daily(2).Claim();
    Daily(2).Claim();
    EXPECT_EQ(Gems(), before + 2);
    EXPECT_TRUE(Daily(2).Received());
    // A daily brings the pass as many points as its first reward's amount, with its one claim.
    EXPECT_EQ(passPoints, std::vector{2});
    Shared<WalletServices>().earnBattlePass = nullptr;
}

TEST_F(AllQuestControllerTest, ANewDayClearsTheDailiesAndCountsTheLogin) {
    quests->Trigger(Q::KillEnemy, 10);
    Daily(2).Claim();
    quests->Trigger(Q::Login, 1);
    Daily(6).Claim();
    // The reset comes before the new login is counted; in the other order quest 6 would read 0
    // instead of 1.
    quests->NewDay();
    EXPECT_EQ(Daily(2).Count(), 0);
    EXPECT_FALSE(Daily(2).Received());
    EXPECT_EQ(Daily(6).Count(), 1);
    EXPECT_FALSE(Daily(6).Received());
    EXPECT_EQ(Progress::data()->quest.GetQuestCategory(QuestCategoryType::Daily).GetQuestUserData(2).Count, 0);
}

TEST_F(AllQuestControllerTest, AnEventCategoryCountsOnlyOnceSwitchedOnAndStopsWhenSwitchedOff) {
    CategoryQuestController& hero = quests->EventHero;
    ASSERT_FALSE(hero.CanTrigger) << "the event-hero feature is locked";
    // Reports made while the category is off are dropped, not saved up: 2 while off and 2 while on
    // give 2, not 4.
    quests->Trigger(Q::Gacha, 2);
    EXPECT_EQ(hero.GetQuest(1).Count(), 0);
    hero.SetCanTrigger(true);
    quests->Trigger(Q::Gacha, 2);
    EXPECT_EQ(hero.GetQuest(1).Count(), 2);
    hero.SetCanTrigger(false);
    quests->Trigger(Q::Gacha, 2);
    EXPECT_EQ(hero.GetQuest(1).Count(), 2);
}

TEST_F(AllQuestControllerTest, ClearingDropsTheDisplayGroupsWithTheirQuests) {
    // Makes quest 6 claimable, so the false from CanClaim below is the work of Clear. An emptied
    // category counts as fully claimed.
    quests->Trigger(Q::Login, 1);
    quests->Clear();
    EXPECT_THAT(quests->Daily.ShowQuest.GetQuest(true), IsEmpty());
    EXPECT_FALSE(quests->Daily.CanClaim());
    EXPECT_TRUE(quests->Daily.IsClaimedAllQuest());
}

} // namespace
} // namespace ostrabay
