/*
 * Tests the small views that draw commanders and gear: the animated portrait, the cards inside an
 * item slot, the lineup strip and the sectioned grid. The fixture supplies portrait drawings as
 * in-memory content, installs the gear models and lends its frame settings to the shared UI
 * services. Each test builds a piece of markup, hands data to the widget and reads the resulting
 * nodes. Slots keep a card and bind it again for later items, so several tests hold on to one card
 * while its data, or the model behind it, changes. Errors that a test provokes on purpose are
 * taken out of the log.
 */
#include "commanders/CommandersFixture.h"
#include "commanders/gear/GearController.h"
#include "commanders/gear/GearProgress.h"
#include "commanders/lineup/LineupWidgets.h"
#include "commanders/views/CommanderIconPuppet.h"
#include "commanders/views/CommanderItemViews.h"
#include "commanders/views/GearItemViews.h"
#include "commanders/views/SlotCommanders.h"
#include "data/items/UIRewardConfig.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Content.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "state/progress/Formation.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "ui/UIServices.h"
#include "ui/items/UIBaseItem.h"

#include <gtest/gtest.h>

namespace ostrabay {
namespace {

// The smallest drawing a portrait needs here: one part and a one-second clip named idle, the name
// checked once the portrait is shown. SwordA and SwordB share it, so the tests tell them apart by
// object and not by looks.
constexpr const char* Portrait = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
  <metadata><clip name="idle" duration="1"><track part="head" y="0:0 0.5:-4 1:0"/></clip></metadata>
  <g data-part="head"><rect x="20" y="20" width="60" height="60" fill="#c84"/></g>
</svg>)";

class CommanderViewsTest : public CommandersFixture {
protected:
    CommanderViewsTest() {
        Content::Put("puppets/Icon/SwordA.svg", Portrait);
        Content::Put("puppets/Icon/SwordB.svg", Portrait);
        GearController::Install();
        // Only SwordB has a placement, with side space on the left and none on the right. SwordA
        // has none and serves as the default case.
        frames.commanderConfigs = {{CommanderID::SwordB, true, false, 0.78f, Vec3(4, 6, 0)}};
        frames.Init();
        // The services keep a plain pointer to a member of this fixture, which is why the
        // destructor sets it back to null.
        Shared<UIServices>().rewardFrames = &frames;
    }
    ~CommanderViewsTest() override { Shared<UIServices>().rewardFrames = nullptr; }

    // The portrait fills a parent frame of 160 by 200. The parent matters because side space
    // widens the frame and not the portrait alone.
    CommanderIconPuppet& BuildPortrait() {
        Node& root = Build(R"(<canvas><rect id="frame" size="160 200"><rect id="portrait" anchor="fill"
                                 component="CommanderIconPuppet"/></rect></canvas>)");
        return root.FindDescendant("portrait")->RequireComponent<CommanderIconPuppet>();
    }
    UIBaseItem& BuildSlot() {
        Node& root = Build(R"(<canvas><itemSlot id="slot"/></canvas>)");
        return root.FindDescendant("slot")->RequireComponent<UIBaseItem>();
    }
    // A missing node counts as not shown, and so does an active node under a hidden parent.
    static bool Shown(const Node& root, const std::string& id) {
        const Node* found = root.FindDescendant(id);
        return found && found->activeInHierarchy();
    }

    UIRewardConfig frames;
};

TEST_F(CommanderViewsTest, APortraitIsLoadedOnceAndOnlyTheOneAskedForIsShown) {
    CommanderIconPuppet& portrait = BuildPortrait();
    // The zero id stands for no commander: nothing is loaded, cached or shown.
    portrait.SetData(CommanderID{}, false);
    EXPECT_EQ(portrait.cachedCount(), 0);
    EXPECT_EQ(portrait.Shown(), nullptr);

    portrait.SetData(CommanderID::SwordA, false);
    PuppetGraphic* first = portrait.Shown();
    ASSERT_NE(first, nullptr);
    portrait.SetData(CommanderID::SwordB, false);
    // Switching hides the earlier portrait but keeps it, which lets the same object come back
    // below.
    EXPECT_FALSE(first->node().activeSelf());
    portrait.SetData(CommanderID::SwordA, false);
    // Comparing pointers proves reuse; a reload would give another object and a higher count.
    // Three requests for two commanders leave two cached portraits.
    EXPECT_EQ(portrait.Shown(), first);
    EXPECT_EQ(portrait.cachedCount(), 2);
    EXPECT_EQ(first->clip(), "idle");
}

TEST_F(CommanderViewsTest, AFreezeHoldsForTheShownPortraitOrWaitsForTheNextOne) {
    CommanderIconPuppet& portrait = BuildPortrait();
    portrait.SetData(CommanderID::SwordA, false);
    PuppetGraphic* first = portrait.Shown();
    // A freeze sets the time scale to 0 and leaves the portrait visible.
    portrait.SetPlayAnimation(false);
    EXPECT_EQ(first->timeScale(), 0);
    // Showing a portrait again runs it.
    portrait.SetData(CommanderID::SwordB, false);
    EXPECT_EQ(portrait.Shown()->timeScale(), 1);
    portrait.SetData(CommanderID::SwordA, false);
    EXPECT_EQ(first->timeScale(), 1);

    // Asked with nothing shown, the freeze waits for the next portrait, and only that one.
    portrait.SetData(CommanderID{}, false);
    portrait.SetPlayAnimation(false);
    portrait.SetData(CommanderID::SwordB, false);
    EXPECT_EQ(portrait.Shown()->timeScale(), 0);
    portrait.SetData(CommanderID::SwordA, false);
    EXPECT_EQ(first->timeScale(), 1);

    // A portrait that fails to load ends the wait.
    Content::Put("puppets/Icon/MageD.svg", "<svg");
    // The pending freeze is used up by the failed load. If it survived, SwordA would come up
    // frozen.
    portrait.SetData(CommanderID{}, false);
    portrait.SetPlayAnimation(false);
    portrait.SetData(CommanderID::MageD, false);
    // The truncated drawing is expected to log an error; taking it leaves the log empty for what
    // follows.
    log.TakeErrors();
    portrait.SetData(CommanderID::SwordA, false);
    EXPECT_EQ(first->timeScale(), 1);
}

TEST_F(CommanderViewsTest, ABrokenPortraitIsLoggedShowsNothingAndIsTriedAgain) {
    Content::Put("puppets/Icon/MageD.svg", "<svg");
    CommanderIconPuppet& portrait = BuildPortrait();
    // The second round shows that a failure is not cached: the file is tried again and logs one
    // new error of its own.
    for (int attempt = 0; attempt < 2; ++attempt) {
        portrait.SetData(CommanderID::MageD, false);
        const std::vector<std::string> errors = log.TakeErrors();
        // Must hold before the first error is read, as an empty list has no element 0.
        ASSERT_EQ(errors.size(), 1u) << "attempt " << attempt;
        EXPECT_NE(errors[0].find("Can't load puppet chapter puppets/Icon/MageD"), std::string::npos);
        EXPECT_EQ(portrait.Shown(), nullptr);
        EXPECT_EQ(portrait.cachedCount(), 0);
    }
}

TEST_F(CommanderViewsTest, TheFrameGrowsToTheSidesWithSpace) {
    CommanderIconPuppet& portrait = BuildPortrait();
    RectTransform& frame = portrait.node().parent()->RequireComponent<RectTransform>();
    RectTransform& own = portrait.node().RequireComponent<RectTransform>();

    // The left side adds 20, so 160 becomes 180. Moving the frame by -10 keeps its right edge in
    // place, and moving the portrait by +10 inside it cancels that shift, so the figure stays
    // where it was.
    portrait.SetData(CommanderID::SwordB, true); // space on the left only
    EXPECT_FLOAT_EQ(frame.rect().width, 180);
    EXPECT_FLOAT_EQ(frame.anchoredPosition().x, -10);
    EXPECT_FLOAT_EQ(own.anchoredPosition().x, 10);
    EXPECT_FLOAT_EQ(portrait.Shown()->node().localScale().x, 2); // twice the usual scale

    // Without a placement: the usual scale, no offset, no side space.
    portrait.SetData(CommanderID::SwordA, true);
    EXPECT_FLOAT_EQ(frame.rect().width, 160);
    EXPECT_FLOAT_EQ(frame.anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(portrait.Shown()->node().localScale().x, 1);
}

TEST_F(CommanderViewsTest, ACommanderCardShowsWhatTheCommanderHas) {
    UIBaseItem& slot = BuildSlot();
    sword->SetStar(0);
    slot.SetData(BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SwordA)));
    // The slot hands out its card as a base type. The cast gives null if it built another kind of
    // card, so it is checked before use.
    auto* card = dynamic_cast<UICommander*>(slot.currentItem());
    ASSERT_NE(card, nullptr);
    const Node& view = card->node();
    EXPECT_TRUE(Shown(view, "commanderLevel"));
    EXPECT_FALSE(Shown(view, "commanderStars")) << "no stars hide the row";
    EXPECT_TRUE(Shown(view, "commanderClass"));
    EXPECT_FALSE(Shown(view, "commanderNameDebug")) << "for testers only";
    // The flag is shared by the whole process, so it is raised for this one binding only. The name
    // stays visible afterwards because the card decides it when the data is set.
    Shared<GameSetup>().IsTest = true;
    slot.SetData(BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SwordA)));
    Shared<GameSetup>().IsTest = false;
    EXPECT_TRUE(Shown(view, "commanderNameDebug"));
    EXPECT_EQ(view.FindDescendant("commanderNameDebug")->RequireComponent<Label>().text(), "A");

    // Not owned: no level; an event commander carries its tag, and its badge stays off.
    slot.SetData(BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SwordSA)));
    card->SetCanNotiUpgrade(true);
    log.TakeErrors(); // the small stat table has no row for it
    EXPECT_FALSE(Shown(view, "commanderLevel"));
    EXPECT_TRUE(Shown(view, "commanderEventTag"));
    EXPECT_FALSE(Shown(view, "commanderNoti"));
    EXPECT_FALSE(Shown(view, "commanderIcon")) << "the portrait shows instead";

    // A random commander: the icon only.
    slot.SetData(BaseItem(RewardID::Commander, 1, 0));
    EXPECT_TRUE(Shown(view, "commanderIcon"));
    EXPECT_FALSE(Shown(view, "commanderClass"));
    // The frame is switched off through its image component, so the node's active state would not
    // reveal it.
    EXPECT_FALSE(view.FindDescendant("commanderFrame")->RequireComponent<Image>().enabled());
    EXPECT_EQ(view.FindDescendant("commanderLevel")->RequireComponent<Label>().text(), "");
}

// An emptied slot leaves the card it showed alone: that card's model may be gone, as every model is once a progress
// loaded from the cloud has made them anew, and the row that empties the slot still asks it to badge an upgrade.
TEST_F(CommanderViewsTest, AnEmptiedSlotNoLongerReachesTheCardItShowed) {
    UIBaseItem& slot = BuildSlot();
    slot.SetData(BaseItem(RewardID::Commander, 1, static_cast<int>(CommanderID::SwordA)));
    auto* card = dynamic_cast<UICommander*>(slot.currentItem());
    ASSERT_NE(card, nullptr);
    // Cards and coins together pay for a level. Without them the badge would stay off and the last
    // check would prove nothing.
    Give(RewardID::CommanderCard, 50, static_cast<int>(CommanderID::SwordA));
    Give(RewardID::Coin, 5000);
    // Read through its own active flag later on, since a hidden parent would make the badge look
    // off in any case.
    const Node& badge = *card->node().FindDescendant("commanderNoti");
    card->SetCanNotiUpgrade(true);
    ASSERT_TRUE(badge.activeSelf()) << "enough for a level: the shown card badges it";
    // Turned off first, so that a lit badge at the end could only come from the calls made on the
    // emptied slot.
    card->SetCanNotiUpgrade(false);
    slot.SetData(std::nullopt);
    slot.SetCanNotiUpgrade(true);
    slot.PlayFxWaiting();
    EXPECT_FALSE(badge.activeSelf());
}

// A gear card shown again once the progress was loaded anew, which makes every model anew, lets go of the model it
// held, which is gone, and takes the one of the registry now.
TEST_F(CommanderViewsTest, AGearCardShownAgainAfterAReloadTakesTheNewModel) {
    const std::shared_ptr<GearProgress> gear = Bag("w1", RarityEditor::Common_0);
    // The item carries the save id, which is what leads the card to its model in the registry.
    const BaseItem item(RewardID::Gear, 1, gear->IDSave(), 0, "w1");
    UIBaseItem& slot = BuildSlot();
    slot.SetData(item);
    auto* card = dynamic_cast<UIGear*>(slot.currentItem());
    ASSERT_NE(card, nullptr);
    slot.SetData(std::nullopt);
    // Replaces the models while the slot is empty, as a reload would.
    GearController::Install();
    slot.SetData(item);
    EXPECT_EQ(card->controller(), Shortcut::Gear().GetGear(gear->IDSave()));
}

TEST_F(CommanderViewsTest, AGearCardReadsTheOwnedGearOrElseTheReward) {
    UIBaseItem& slot = BuildSlot();
    const std::shared_ptr<GearProgress> gear = Bag("w1", RarityEditor::Rare_0);
    // Installed again once the gear is in the bag, so that the registry has a model for it.
    GearController::Install();
    GearItemController* model = Shortcut::Gear().GetGear(gear->IDSave());
    ASSERT_NE(model, nullptr);
    // Set by hand to give the badge something to report without building a real merge.
    model->CanMerge = true;

    slot.SetData(model->Data(), {}, false, true, model);
    slot.SetCanNotiMerge(true);
    auto* card = dynamic_cast<UIGear*>(slot.currentItem());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->controller(), model);
    EXPECT_TRUE(Shown(card->node(), "gearNoti"));

    // A reward whose save id is no owned gear: its own rarity, no stars and never the badge.
    slot.SetData(BaseItem(RewardID::Gear, 1, 9999, static_cast<int>(RarityID::Epic), "w2"));
    // Binding an unowned reward must drop the earlier model, or the card would go on showing that
    // gear's stars and badge.
    EXPECT_EQ(card->controller(), nullptr);
    EXPECT_FALSE(Shown(card->node(), "gearStar0"));
    EXPECT_FALSE(Shown(card->node(), "gearNoti"));
    EXPECT_TRUE(Shown(card->node(), "gearClass"));
}

TEST_F(CommanderViewsTest, ALongStripFillsTheLineupAndMarksNewCommanders) {
    Node& root = Build(R"(<canvas><lineupStrip id="strip"/></canvas>)");
    auto& strip = root.FindDescendant("strip")->RequireComponent<UIListSlotCommanderLong>();
    Formation& formation = data->formation();
    // The mark is read when the strip refreshes, so it has to be set before that call.
    formation.GetTeam(CommanderID::SwordA)->SetIsNewHero(true);
    strip.Refresh();
    // The strip has five slots however few commanders are lined up. The count is asserted before
    // slots are indexed.
    ASSERT_EQ(strip.Slots().size(), 5u);
    EXPECT_TRUE(strip.Slots()[0]->Data().has_value());
    EXPECT_FALSE(strip.Slots()[1]->Data().has_value());
    // An empty slot keeps its card object but switches it off.
    EXPECT_FALSE(strip.Slots()[1]->commanderCard().node().activeSelf());
    EXPECT_TRUE(Shown(strip.Slots()[0]->commanderCard().node(), "commanderAttention"));
}

TEST_F(CommanderViewsTest, ASectionedGridGivesTitlesAndCommanderRowsTheirHeights) {
    Node& root = Build(R"(<canvas><heroGrid id="grid"/></canvas>)");
    auto& grid = root.FindDescendant("grid")->RequireComponent<UIHeroInventory>();
    const BaseItem sword(RewardID::Commander, 1, static_cast<int>(CommanderID::SwordA));
    // A section with a title and no items becomes a title row; one with an empty title and items
    // becomes a row of commanders. The third list runs parallel to the items, with one flag for
    // each.
    grid.SetData({{"Ready", {}, {}}, {"", {sword}, {false}}, {"Still to recruit", {}, {}}, {"", {sword}, {true}}}, {},
                 false);
    const RecyclingList* list = grid.node().GetComponentInChildren<RecyclingList>();
    ASSERT_NE(list, nullptr);
    std::vector<double> heights;
    // A height is the distance to the next row's start, so the last row has none here. The content
    // length below covers it.
    for (int row = 0; row + 1 < list->rowCount(); ++row)
        heights.push_back(list->RowStart(row + 1) - list->RowStart(row));
    // Each step also holds the grid's gap between rows.
    const double gap = heights.at(0) - 90;
    EXPECT_EQ(heights, (std::vector<double>{90 + gap, 190 + gap, 90 + gap}));
    // Four rows have three gaps between them, with none after the last.
    EXPECT_DOUBLE_EQ(list->contentLength(), 90 + 190 + 90 + 190 + 3 * gap);
}

} // namespace
} // namespace ostrabay
