/*
 * Checks how the quest rows of the daily login window follow their quests, in a started game with
 * its authored tables. A test sets counts on quest controllers, opens a tab and reads a row's
 * text, bar and buttons as one short string. A row may be missing for a cell out of view, and a
 * quest has a single refresh listener, so scrolling to a moved quest and handing a quest from one
 * row to another are covered too.
 */
#include "app/Game.h"
#include "data/home/QuestsConfig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "home/daily/DailyLoginWindow.h"
#include "home/quests/AllQuestController.h"
#include "home/quests/UIListBaseQuest.h"
#include "state/flow/GameManager.h"
#include "state/progress/HomeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

#include <string>

namespace ostrabay {
namespace {

// Quest ids of the authored tables.
constexpr int DefendIslands = 2;   // Daily: 3 campaign battles, 20 milestone points first.
constexpr int AccountLevelTen = 2; // Achievement: account level 9, stored from 0.
constexpr int DailyPoints = 20;

class QuestListTest : public EngineTest {
protected:
    // The interface and the quest controller are fetched after four seconds of running, once the
    // start-up has made them available.
    void SetUp() override {
        Game::Start();
        RunFor(4);
        ui = GameManager::Ins()->UI();
        hub = Shortcut::Quest();
        ASSERT_TRUE(hub);
        log.TakeErrors();
    }

    // The page of that tab, drawn.
    UIListBaseQuest& Page(int tab) {
        ui->RequestOpenWindow(WindowID::DailyLogin);
        Step();
        auto& window = *ui->GetWindow<DailyLoginWindow>(WindowID::DailyLogin);
        window.OnClickTab(tab);
        Step(2);
        return window.node().FindDescendant("page" + std::to_string(tab))->RequireComponent<UIListBaseQuest>();
    }
    // The row that shows the quest, and its look: "count text, bar fill, go button, claim button".
    UIBaseQuest& RowOf(UIListBaseQuest& page, const QuestController& quest) {
        // The last character of the page's name picks its list: "page1" ends in '1', and '1' - '0'
        // gives 1, hence "questList1". This works for tabs of one digit.
        auto& list = page.node()
                         .FindDescendant("questList" + std::to_string(page.node().name().back() - '0'))
                         ->RequireComponent<RecyclingList>();
        // NodeOf can give null, so a quest that is in the data but has no row at the moment ends
        // in the throw as well.
        for (int index = 0; index < page.GetNumberOfCells(); ++index)
            if (page.datas()[index] == &quest)
                if (Node* row = list.NodeOf(index))
                    return row->RequireComponent<UIBaseQuest>();
        throw std::runtime_error("the quest has no row in view");
    }
    static std::string Look(UIBaseQuest& row) {
        const Node& node = row.node();
        // The parts of a row carry the last character of the row's name as their suffix. A button
        // that is not found counts as hidden.
        const auto shown = [&](const char* prefix) {
            const Node* found = node.FindDescendant(prefix + std::string(1, node.name().back()));
            return found && found->activeInHierarchy();
        };
        const std::string id(1, node.name().back());
        // The bar's scale is cut to three characters, not rounded: 1 of 3 is "0.333333" and gives
        // "0.3", and 2 of 3 would give "0.6".
        return node.FindDescendant("questCount" + id)->RequireComponent<Label>().text() + " " +
               std::to_string(node.FindDescendant("questFill" + id)->localScale().x).substr(0, 3) + " " +
               (shown("questGo") ? "go" : "-") + " " + (shown("questClaim") ? "claim" : "-");
    }

    UIManager* ui = nullptr;
    AllQuestController* hub = nullptr;
};

TEST_F(QuestListTest, ARowShowsItsProgressAndTheOneButtonThatApplies) {
    QuestController& quest = hub->Daily.GetQuest(DefendIslands);
    quest.SetCount(1);
    UIListBaseQuest& page = Page(1);
    UIBaseQuest& row = RowOf(page, quest);
    EXPECT_EQ(Look(row), "1/3 0.3 go -");
    // No Step follows before the row is read again, so it has to redraw within this call.
    quest.SetCount(3);
    EXPECT_EQ(Look(row), "3/3 1.0 - claim") << "the row redraws when its quest's count is stored";

    const int points = Progress::data()->GetProgress(ProcessType::DailyQuest).point;
    row.OnClaim();
    EXPECT_TRUE(quest.Received());
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::DailyQuest).point, points + DailyPoints);
    ASSERT_EQ(page.datas().back(), &quest) << "a claimed quest goes below the others";
    // The claimed quest has moved to the last cell, which may be out of view; RowOf could then
    // find no row for it.
    page.node().FindDescendant("questList1")->RequireComponent<RecyclingList>().ScrollTo(page.GetNumberOfCells() - 1);
    Step(2);
    EXPECT_EQ(Look(RowOf(page, quest)), "3/3 1.0 - -");
    row.OnClaim();
    EXPECT_EQ(Progress::data()->GetProgress(ProcessType::DailyQuest).point, points + DailyPoints);
}

TEST_F(QuestListTest, AnAccountLevelReadsFromOneAndAchievementRowsAreTaller) {
    // Marks the achievement before this one as claimed, so that the chain puts this one forward
    // and it gets a row.
    hub->Achievement.GetQuest(AccountLevelTen - 1).UserData().Received = true;
    QuestController& quest = hub->Achievement.GetQuest(AccountLevelTen);
    // The row reads one higher on both sides of the slash: a stored 4 of 9 is drawn as "5/10".
    quest.SetCount(4);
    UIListBaseQuest& page = Page(3);
    EXPECT_EQ(page.GetCellViewSize(), UIAchievements::AchievementRowHeight);
    EXPECT_EQ(Look(RowOf(page, quest)).substr(0, 4), "5/10");
}

TEST_F(QuestListTest, ARowThatIsBoundAnewLeavesItsFormerQuest) {
    UIListBaseQuest& page = Page(1);
    ASSERT_GE(page.GetNumberOfCells(), 2);
    QuestController& first = *page.datas()[0];
    QuestController& second = *page.datas()[1];
    UIBaseQuest& row = RowOf(page, first);
    UIBaseQuest& other = RowOf(page, second);

    // Until now second had other as its listener. Binding row to it replaces that listener and
    // lets go of first.
    row.SetData(&second, {});
    EXPECT_FALSE(first.OnRefresh) << "the former quest no longer redraws this row";
    // The quest's listener is the row's now; the row that had it before stays bound but no longer listens.
    other.SetData(&first, {});
    // By now other has moved on to first, so when row leaves second, nothing listens there.
    // First's listener passes from other to row.
    row.SetData(&first, {});
    EXPECT_FALSE(second.OnRefresh);
    ASSERT_TRUE(first.OnRefresh);
    // Filling the quest to its own target makes the claim button due, and row has to show it
    // although other is bound to the same quest.
    first.SetCount(first.Config().count);
    EXPECT_NE(Look(row).find("claim"), std::string::npos);
}

} // namespace
} // namespace ostrabay
