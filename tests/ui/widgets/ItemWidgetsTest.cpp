/*
 * Builds item slots, cost labels, lists, the currency bar and effects from markup, and checks the
 * texts, visible nodes and counts that result. Owned amounts come from the shared getQuantity
 * service, which the fixture answers from its owned map: a test writes an amount there, and a
 * widget picks it up on SetData or on a CurrencyChange event. Widgets that run over time are moved
 * on with RunFor.
 */
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Template.h"
#include "engine/text/Localization.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/format/ColorText.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/currency/UICurrency.h"
#include "ui/effects/UIEffectClaim.h"
#include "ui/items/BaseCellList.h"
#include "ui/items/ItemViews.h"
#include "ui/items/UIListBaseItem.h"
#include "ui/items/UISpentCommanderCard.h"
#include "ui/text/UIInsertLineBreak.h"
#include "ui/toast/UINotificationChangeStat.h"

#include <map>

namespace ostrabay {
namespace {

struct ItemWidgetsTest : CanvasFixture {
    ItemWidgetsTest() {
        // Looks amounts up by kind alone. A kind that a test hasn't set is added to the map with
        // 0, so it counts as not owned.
        Shared<UIServices>().getQuantity = [this](const BaseItem& item) { return owned[item.Type]; };
    }
    static std::string Text(Node& root, std::string_view path) { return Find<Label>(root, path).text(); }

    std::map<RewardID, int64_t> owned;
};

// Five slots are more than the tests here fill, so a row also has to hide the ones left over.
constexpr const char* Row = R"(
    <row id="row" component="UIListBaseItem" UIItem="slot">
      <itemSlot id="slot"/><itemSlot id="slot"/><itemSlot id="slot"/><itemSlot id="slot"/><itemSlot id="slot"/>
    </row>)";

TEST_F(ItemWidgetsTest, ASlotMakesOneViewPerKindAndReusesIt) {
    Content::Put("ui/test/GearView.xml", R"(<rect anchor="fill" component="IBaseItem"/>)");
    ItemViews::Register(RewardID::Gear, "ui/test/GearView");
    Node& root = BuildCanvas(Row);
    UIBaseItem& slot = *Find<UIListBaseItem>(root, "row").slots()[0];
    slot.SetData(BaseItem(RewardID::Gear, 1, 74103));
    slot.SetData(BaseItem(RewardID::Coin, 5));
    slot.SetData(BaseItem(RewardID::Gear, 1, 74103));
    // Three calls with two kinds leave two views: the second Gear finds the view made for the
    // first, which stayed under itemViews while Coin was shown.
    EXPECT_EQ(slot.cachedViewCount(), 2);
    EXPECT_EQ(slot.node().Find("itemViews")->childCount(), 2);

    slot.SetData(std::nullopt);
    EXPECT_TRUE(slot.node().Find("itemEmpty")->activeSelf());
    slot.SetBlack(true);
    EXPECT_FALSE(slot.node().Find("itemEmpty")->activeSelf()) << "a greyed empty slot hides its marker";
}

TEST_F(ItemWidgetsTest, ARowShowsOneSlotPerItemAndGreysByItsFlags) {
    Node& root = BuildCanvas(Row);
    UIListBaseItem& row = Find<UIListBaseItem>(root, "row");
    // The two flags cover the first two of the three items. An item without a flag is not greyed,
    // which is why slot 2 stays as it is.
    row.SetData({BaseItem(RewardID::Coin, 5), BaseItem(RewardID::Gem, 3), BaseItem(RewardID::Coin, 9)}, {},
                {true, true});
    int shown = 0;
    for (const Ref<UIBaseItem>& slot : row.slots())
        shown += slot->node().activeSelf();
    EXPECT_EQ(shown, 3);
    EXPECT_TRUE(row.slots()[1]->isBlack());
    EXPECT_FALSE(row.slots()[2]->isBlack());

    // Slots 0 and 2 both hold Coin, with 5 and 9. Coin 7 matches neither by amount; Coin 9 marks
    // slot 2.
    row.SetClaimed(BaseItem(RewardID::Coin, 7), true);
    EXPECT_FALSE(row.slots()[0]->node().Find("itemClaimed")->activeSelf()) << "the amount must match too";
    row.SetClaimed(BaseItem(RewardID::Coin, 9), true);
    EXPECT_TRUE(row.slots()[2]->node().Find("itemClaimed")->activeSelf());
}

TEST_F(ItemWidgetsTest, ACardCostCountsCommanderExperienceTowardsMissingCards) {
    Node& root = BuildCanvas(R"(
        <row id="cost" component="UISpentCommanderCard" textAmount="amount" goExp="exp">
          <text id="amount" size="600 60"/><rect id="exp"/>
        </row>)");
    auto& cost = Find<UISpentCommanderCard>(root, "cost");
    struct Case {
        int64_t cards, exp;
        std::string text;
        bool isExpShown;
    };
    // With 4 cards of 10, 6 are missing. Experience of 5 can't cover them, so the 4 is red and no
    // experience is named. With 6 or 7 the text names the 6 that are needed, not what is owned,
    // and the exp node appears at 7 but not yet at 6. With 12 cards no experience is counted.
    for (const Case& each : {
             Case{4, 5, PelsoExtensions::ChangeColorRed("4") + "/10", false},
             Case{4, 6, "<color=#00C8FF>4</color><color=#F95BFF>+6</color>/10", false},
             Case{4, 7, "<color=#00C8FF>4</color><color=#F95BFF>+6</color>/10", true},
             Case{12, 0, "<color=#00C8FF>12</color>/10", false},
         }) {
        owned[RewardID::CommanderCard] = each.cards;
        owned[RewardID::ExpCommander] = each.exp;
        // The owned amounts are read anew on each call, so one widget serves all four cases.
        cost.SetData(BaseItem(RewardID::CommanderCard, 10, 3));
        EXPECT_EQ(Text(root, "cost/amount"), each.text) << each.cards << " " << each.exp;
        EXPECT_EQ(root.Find("cost/exp")->activeSelf(), each.isExpShown) << each.cards << " " << each.exp;
    }
}

TEST_F(ItemWidgetsTest, ACellListRefillsTheRowsInViewOnEveryRefreshAndReloadsOnlyWhenForced) {
    Node& root = BuildCanvas(R"(
        <rect id="list" component="RecyclingList RectMask" anchor="bottomLeft" pivot="0 0" size="800 1000"
              patterns="cell">
          <image id="cell" size="800 100"/>
        </rect>
        <rect id="cells" component="BaseCellList" scrollRect="list"/>)");
    BaseCellList& cells = Find<BaseCellList>(root, "cells");
    RecyclingList& list = Find<RecyclingList>(root, "list");
    int binds = 0;
    list.onBind.Add(&list, [&](Node&, int) { ++binds; });
    cells.SetCountData(50);
    cells.RefreshCellList(-1, false);
    // Rows must have been bound at all, or the later check on refilling would say nothing about
    // rows in view.
    ASSERT_GT(binds, 0);
    // Moves away from the start, so that a reload would show as an offset back at 0.
    list.SetOffset(500);

    // Scrolling may have bound rows as well, so the count restarts and covers the refresh alone.
    binds = 0;
    cells.RefreshCellList(-1, false);
    EXPECT_GT(binds, 0) << "the rows in view show changed data";
    EXPECT_EQ(list.offset(), 500) << "without a reload";
    cells.RefreshCellList(0, true);
    EXPECT_EQ(list.offset(), 0) << "a forced refresh reloads at the start";
}

TEST_F(ItemWidgetsTest, TheCurrencyBarShowsWhatItsWindowPassesAndFollowsTheWallet) {
    Node& root = BuildCanvas(R"(
        <currencyBar id="bar">
          <rect id="energy"/><currency kind="Gem"/><currency kind="Coin"/>
        </currencyBar>)");
    UICurrency& bar = Find<UICurrency>(root, "bar");
    owned[RewardID::Gem] = 1250;
    // The items passed here choose which slots show, and their amounts of 0 are not displayed: Gem
    // reads 1250 from the wallet and shows 1.2K. Coin isn't passed, so its slot is hidden.
    bar.SetData({BaseItem(RewardID::Energy, 0), BaseItem(RewardID::Gem, 0)});
    // The argument takes in inactive nodes too, which keeps the hidden Coin slot in the list as
    // slots[1].
    const auto slots = root.GetComponentsInChildren<UICurrencyItem>(true);
    EXPECT_TRUE(root.Find("bar/energy")->activeSelf());
    EXPECT_TRUE(slots[0]->node().activeSelf());
    EXPECT_FALSE(slots[1]->node().activeSelf());
    EXPECT_EQ(slots[0]->node().FindDescendant("currencyAmount")->RequireComponent<Label>().text(), "1.2K");
    owned[RewardID::Gem] = 7;
    // No SetData follows the change in the wallet; the event alone makes the bar read it again.
    EventDispatcher::PostEvent(EventID::CurrencyChange);
    EXPECT_EQ(slots[0]->node().FindDescendant("currencyAmount")->RequireComponent<Label>().text(), "7");
}

TEST_F(ItemWidgetsTest, EachGemSlotFliesItsOwnClaimAndThePoolGrowsOnlyWhenBusy) {
    Node& root = BuildCanvas(R"(
        <claimEffect id="effect"/>
        <currency kind="Gem"/><currency kind="Coin"/>)");
    UIEffectClaim& effect = *Shortcut::EffectClaim();
    // Each of the two events sends out its first icon at once, so two are pooled before time moves
    // on.
    EventDispatcher::PostEvent(EventID::ShowEffectClaim, BaseItem(RewardID::Coin, 100));
    EventDispatcher::PostEvent(EventID::ShowEffectClaim, BaseItem(RewardID::Coin, 100));
    EXPECT_EQ(effect.pooledIcons(), 2) << "the second effect waits 0.01 s before its next icon";
    RunFor(0.2);
    EXPECT_EQ(effect.pooledIcons(), 10);
    // Three seconds give the icons time to land, so the next effect finds free ones and the pool
    // stays at 10.
    RunFor(3);
    EventDispatcher::PostEvent(EventID::ShowEffectClaim, BaseItem(RewardID::Coin, 100));
    RunFor(0.2);
    EXPECT_EQ(effect.pooledIcons(), 10) << "landed icons are reused";
    (void)root;
}

TEST_F(ItemWidgetsTest, ALaterPowerChangeGetsTheFullTimeAgain) {
    Node& root = BuildCanvas("<powerChange id='panel'/>");
    auto& panel = Find<UINotificationChangeStat>(root, "panel");
    Shared<UIServices>().statName = [](StatID) { return std::string("Attack"); };
    std::vector<float> before(14, 0), after(14, 0);
    // Stat 1 rises from 10 to 12 and is listed as +2. Stat 3 rises from 0 to 5 and is left out, so
    // one stat line and the power text make up the two labels.
    before[1] = 10, after[1] = 12, before[3] = 0, after[3] = 5;
    panel.SetData(1200, 35, before, after);
    EXPECT_EQ(Text(root, "panel/powerText"), "1200 " + PelsoExtensions::ChangeColorGreen("+35"));
    const auto labels = root.GetComponentsInChildren<Label>();
    ASSERT_EQ(labels.size(), 2u) << "a stat that was 0 is not listed";
    EXPECT_EQ(labels.back()->text(), "Attack +" + PelsoExtensions::ChangeColorGreen("2"));
    RunFor(2);
    // This restarts the time at 2 s. The panel is still up at 4 s, when the first showing alone
    // would have ended, and is gone at 5.1 s, so a showing lasts between 2 and 3.1 s.
    panel.SetData(1300, 100, before, after);
    RunFor(2);
    EXPECT_TRUE(root.Find("panel")->activeSelf());
    RunFor(1.1);
    EXPECT_FALSE(root.Find("panel")->activeSelf());
}

TEST_F(ItemWidgetsTest, ALineBreakFollowsTheLanguageThatChangedWhileItWasOff) {
    Content::Put("terms/en/test.txt", "test/title = Harbour masters\n");
    Content::Put("terms/vi/test.txt", "test/title = Chủ bến cảng lớn\n");
    Node& root = BuildCanvas(R"(<text id="title" term="test/title" component="UIInsertLineBreak" textLineBreak="."
                                      size="600 200"/>)");
    // The break replaces a space between words: after one of two words here, and after two of four
    // in the Vietnamese text below.
    EXPECT_EQ(Text(root, "title"), "Harbour\nmasters");
    root.Find("title")->SetActive(false);
    // The label is off while the language changes, so it has to fetch the new term and place a new
    // break when it is switched on again.
    Shared<Localization>().SetLanguage("Vietnamese");
    root.Find("title")->SetActive(true);
    EXPECT_EQ(Text(root, "title"), "Chủ bến\ncảng lớn");
}

} // namespace
} // namespace ostrabay
