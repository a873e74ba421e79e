/*
 * Runs the started game from its home screen and checks the mode's menu: the boost timer, the shop
 * items, the team pick and its window, the way home after a battle and the first boon offer. Tests
 * change the live progress directly, call the controllers or windows as a button would, and step
 * frames so that windows open and animations end. The saved team pick is the state most of the
 * pick tests share: the controller fills it, and the pick window rewrites it once a swap has
 * finished.
 */
#include "roguelike/menu/RoguelikeMenu.h"
#include "app/Game.h"
#include "battle/field/BattleInfo.h"
#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "commanders/lineup/LineupWidgets.h"
#include "commanders/views/CommanderItemViews.h"
#include "data/Constant.h"
#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "data/shop/ExchangeItemConfig.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "home/HomeTabType.h"
#include "home/menu/HomeWindow.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "roguelike/menu/RoguelikeController.h"
#include "roguelike/menu/RoguelikeFloor.h"
#include "roguelike/window/RoguelikeWindow.h"
#include "services/ads/AdsController.h"
#include "shop/daily/DailyShopController.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"
#include "state/progress/Formation.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/progress/ShopProgress.h"
#include "state/progress/UserData.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>

namespace ostrabay {
namespace {

// Gives the tests a game that stands at home, with access to the live progress and the home
// controller.
class RoguelikeMenuTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        // The game needs some time to reach home. Errors logged on the way are dropped below, so
        // that a test sees just its own.
        RunFor(4);
        game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        log.TakeErrors();
    }
    // These accessors return references, so what a test writes through them changes the running
    // game's progress.
    Formation& formation() { return Progress::data()->formation(); }
    RoguelikeProgress& record() { return Progress::data()->Roguelike(); }
    RoguelikeController& home() { return Shortcut::Controller()->Roguelike(); }
    // Owns `count` teams in all; the start lineup's teams come first.
    void OwnTeams(int count) {
        // Goes through the commanders in enum order and skips those already owned. Teams are only
        // added, so the check at the end also fails if there were more than `count` to begin with.
        for (const CommanderID id : EnumValues<CommanderID>()) {
            if (static_cast<int>(formation().teams().size()) >= count)
                break;
            if (!formation().IsOwnedThisCommander(id))
                formation().CreateNewTeam(id);
        }
        ASSERT_EQ(static_cast<int>(formation().teams().size()), count);
    }
    std::vector<int> FormationOrder() {
        std::vector<int> ids;
        for (const ProgressTeam& team : formation().teams())
            ids.push_back(team.ID());
        return ids;
    }

    GameManager* game = nullptr;
};

TEST_F(RoguelikeMenuTest, TwoVideosStackAndTheFillIsTheShareOfTodaysFuryLeft) {
    const std::int64_t now = Progress::NowInSeconds();
    // The first video ten minutes ago, a second now: the fury ends 40 minutes after the first.
    record().timeBoostAds = now + Constant::RougelikeTimeAddShowAds - 600;
    // While the fury still runs, a video adds its time to the old end instead of starting again
    // from now.
    home().OnBoostAdWatched();
    EXPECT_EQ(record().timeBoostAds, now - 600 + 2 * Constant::RougelikeTimeAddShowAds);
    // The second argument of the share is the number of videos today: two of 20 minutes make 40,
    // ten have passed, and 30 / 40 = 0.75.
    Shortcut::Controller()->GetAds(AdsType::RoguelikeBoost).UserData()->value = 2;
    EXPECT_FLOAT_EQ(home().GetFilAmountAds(), 0.75f);
    EXPECT_EQ(home().GetBoostState(), RoguelikeController::BoostState::Running);

    // A video after the fury ended counts from now.
    record().timeBoostAds = now - 50;
    home().OnBoostAdWatched();
    EXPECT_EQ(record().timeBoostAds, now + Constant::RougelikeTimeAddShowAds);

    // The last video's fury is still running here, so this also shows that the purchase goes
    // before the timer.
    record().isActiveIAPBuffDamage = true;
    EXPECT_EQ(home().GetBoostState(), RoguelikeController::BoostState::Bought);
    EXPECT_FLOAT_EQ(home().GetFilAmountAds(), 1);
}

TEST_F(RoguelikeMenuTest, ShopItemsComeBackWithTheirOwnPeriod) {
    // Item 0 comes back each day, item 1 each week (config/RougelikeConfigAsset.json).
    DailyShopController& daily = *home().ShopItem(0);
    DailyShopController& weekly = *home().ShopItem(1);
    // The rest of the test depends on these two periods, so a change in the config stops it here.
    ASSERT_EQ(daily.Config().bundleResetType, BundleResetType::Day);
    ASSERT_EQ(weekly.Config().bundleResetType, BundleResetType::Week);
    // The index one past the last item gives null.
    EXPECT_EQ(home().ShopItem(home().ShopItemCount()), nullptr);
    // `limit` counts what was bought in the current period: a purchase makes it 1 and a reset
    // makes it 0.
    daily.UserData().BuyBundle();
    weekly.UserData().BuyBundle();
    // A new day clears the daily item and leaves the weekly one, which waits for the new week.
    home().NewDay();
    EXPECT_EQ(daily.UserData().limit, 0);
    EXPECT_EQ(weekly.UserData().limit, 1);
    home().NewWeekly();
    EXPECT_EQ(weekly.UserData().limit, 0);
}

TEST_F(RoguelikeMenuTest, TheHouseBonusReadsTheFractionTheHousesApplyInHundredths) {
    struct Case {
        float fraction;
        const char* text;
    };
    // 0.125 and 0.375 are exact in a float, so 12.5 and 37.5 are true ties. They go to the even
    // neighbour, 12 and 38; rounding halves up would give 13.
    for (const Case c :
         {Case{0, "+0%"}, Case{0.05f, "+5%"}, Case{0.15f, "+15%"}, Case{0.125f, "+12%"}, Case{0.375f, "+38%"}})
        EXPECT_EQ(RoguelikeController::HouseHPBonusText(c.fraction), c.text) << c.fraction;
}

TEST_F(RoguelikeMenuTest, AnEmptyPickTakesTheLineupThenTheFormationUpToTen) {
    // Two more than the pick can hold, so the top-up has to stop by itself.
    OwnTeams(12);
    const std::vector<int> lineup = formation().RecentPlayTeams();
    // The lineup keeps its order at the front, then teams follow in formation order, without those
    // already in. A lineup of three, for example, would leave seven places for the formation.
    std::vector<int> expected = lineup;
    for (const int id : FormationOrder())
        if (expected.size() < 10 && std::ranges::find(expected, id) == expected.end())
            expected.push_back(id);
    EXPECT_EQ(home().TopUpTeamPick(), expected);
    EXPECT_EQ(record().GetTeamPick(), expected); // the saved list itself
    EXPECT_TRUE(RoguelikeController::HasTeamsToPick());
    EXPECT_EQ(home().PickCommanders().size(), 10u);
}

TEST_F(RoguelikeMenuTest, NineTeamsCannotOpenTheTeamPick) {
    // One short of the ten a pick needs.
    OwnTeams(9);
    game->UI()->RequestOpenWindow(WindowID::RougelikeFloor);
    Step();
    auto* floor = game->UI()->GetWindow<RoguelikeFloorWindow>(WindowID::RougelikeFloor);
    ASSERT_TRUE(floor && floor->IsOpen());
    // The top-up hands back the nine there are, without repeating a team to reach ten.
    EXPECT_EQ(home().TopUpTeamPick().size(), 9u);
    floor->OnClickTeam();
    Step();
    EXPECT_FALSE(game->UI()->GetWindow(WindowID::RougelikePickTeam)->IsOpen());
}

TEST_F(RoguelikeMenuTest, AFloorsEndReturnsHomeToTheModesPageAndTheMenuOnce) {
    // The modes feature is made active from level 0, so that the player's level does not decide
    // whether the Modes page can be shown.
    FeaturedUnlockConfig& rule = Progress::config()->Get<FeatureConfig>().features[FeatureType::ModeGame];
    rule.isActive = true;
    rule.level = 0;
    // An ordinary campaign level stands in for a floor, since just the way home is tested.
    Shortcut::Battlefield()->SetBattleInfo(BattleInfo(game->Config()->Levels(), 1, 1, LevelDifficulty::Easy));
    game->LoadBattleFromHome();
    RunFor(6);
    ASSERT_TRUE(game->IsBattling());
    // As the end windows of a floor leave.
    game->UI()->gotoWindowType = GotoWindowType::GameMode;
    game->UI()->gotoWindowId = WindowID::RougelikeMenu;
    // The argument is None, so the page and the menu can only come from the two fields set on the
    // UI manager, which must be set before this call.
    game->LoadHomeFromBattle(GotoWindowType::None);
    RunFor(6);
    ASSERT_TRUE(game->IsInHome());
    EXPECT_EQ(game->UI()->GetWindow<HomeWindow>(WindowID::Home)->tabIndex(), static_cast<int>(HomeTabType::Mode));
    EXPECT_TRUE(game->UI()->GetWindow(WindowID::RougelikeMenu)->IsOpen());
    // The target is cleared once used; otherwise a later return home would open the menu again.
    EXPECT_EQ(game->UI()->gotoWindowId, WindowID{});
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// The first offer of a floor flies in: each card from below its place, its rays lit and its rarity shown only once it
// is there, and no tap reaches a card until the last one has landed.
TEST_F(RoguelikeMenuTest, AnOfferFliesInWithTheScreenHeldAndTheRaysLightOnLanding) {
    using namespace Roguelike;
    // The pick holds team ids, while the battle is loaded with commander ids.
    std::vector<CommanderID> commanders;
    for (const int teamID : home().TopUpTeamPick())
        commanders.push_back(formation().GetTeam(teamID)->commanderID());
    ASSERT_TRUE(Shortcut::RoguelikeBattle()->LoadRoguelikeBattle(commanders));
    // Stops on the frame the offer appears, so that the checks below catch the cards at the start
    // of their flight.
    for (int frame = 0; frame < 900 && !Shortcut::RoguelikeBattle()->IsWaitingForChoice(); ++frame)
        Step();
    auto* window = game->UI()->GetWindow<RoguelikeWindow>(WindowID::Roguelike);
    ASSERT_TRUE(window && window->IsOfferShown());
    const std::vector<BoonCard*> cards = window->Cards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_TRUE(window->IsAppearing());
    // The last card is still more than 100 units below its place, which is y = 0 for a card's
    // body.
    EXPECT_LT(cards.back()->body->anchoredPosition().y, -100);
    // Until it lands a card shows the Normal effect, whatever its boon's rarity, so the rays do
    // not give the rarity away.
    for (const BoonCard* card : cards)
        EXPECT_EQ(card->ShownEffect(), BoonRarity::Normal);

    Vec2 centre;
    {
        // Corners 0 and 2 are opposite, so their mean is the centre. The body flies while the
        // card's node keeps its place, so this point serves for the tap in flight and for the one
        // after landing.
        const auto corners = cards[0]->node().RequireComponent<RectTransform>().worldCorners();
        const Canvas* canvas = cards[0]->node().GetComponentInParent<Canvas>();
        centre = canvas->WorldToScreen((corners[0] + corners[2]) * 0.5f);
    }
    // The tap goes through the input queue, because a direct call to the card would pass by
    // whatever holds the screen. The pointer stays down for three frames before it is released.
    const auto tap = [this, centre] {
        Shared<Input>().Queue({.type = InputEvent::Type::PointerMove, .position = centre});
        Shared<Input>().Queue({.type = InputEvent::Type::PointerDown, .position = centre});
        Step(3);
        Shared<Input>().Queue({.type = InputEvent::Type::PointerUp, .position = centre});
        Step();
    };
    // Late in the flight, when the window itself is long open.
    RunFor(RoguelikeWindow::AppearSeconds(cards.size()) - 0.3);
    tap();
    EXPECT_FALSE(cards[0]->IsChosen());

    // Covers the rest of the flight and leaves time for the rarity text to fade in fully.
    RunFor(0.9);
    EXPECT_FALSE(window->IsAppearing());
    for (const BoonCard* card : cards) {
        EXPECT_NEAR(card->body->anchoredPosition().y, 0, 0.01);
        EXPECT_EQ(card->ShownEffect(), card->boon().Rarity());
        EXPECT_NEAR(card->rarityText->color().a, 1, 0.01);
    }
    // The same tap at the same point now chooses the card, which shows that the earlier one was
    // held back and had not simply missed.
    tap();
    EXPECT_TRUE(cards[0]->IsChosen());
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// Adds a full pick and helpers that reach the pick window's slots and grid cells.
class RoguelikePickTest : public RoguelikeMenuTest {
protected:
    void SetUp() override {
        RoguelikeMenuTest::SetUp();
        // Ten teams fill the pick and three stay outside, so the grid has heroes to offer.
        OwnTeams(13);
        home().TopUpTeamPick();
        log.TakeErrors();
    }
    RougelikePickCommanderWindow& Open() {
        game->UI()->RequestOpenWindow(WindowID::RougelikeFloor);
        Step();
        // The pick window is opened on top of the floor window, which has to be open first.
        game->UI()->RequestOpenWindow(WindowID::RougelikePickTeam);
        Step();
        auto* window = game->UI()->GetWindow<RougelikePickCommanderWindow>(WindowID::RougelikePickTeam);
        // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void.
        EXPECT_TRUE(window && window->IsOpen());
        return *window;
    }
    // Slots are found by node name; slot i shows entry i of the saved pick.
    UISlotCommanderLong& Slot(RougelikePickCommanderWindow& window, int index) {
        return *window.node().FindDescendant("rogueSlot" + std::to_string(index))->GetComponent<UISlotCommanderLong>();
    }
    // Gives null when the grid does not show this hero, which the filter test relies on.
    UIBaseItem* Cell(RougelikePickCommanderWindow& window, CommanderID id) {
        return window.node()
            .FindDescendant("rogueInventory")
            ->RequireComponent<UIHeroInventory>()
            .FindCell(BaseItem(RewardID::Commander, 1, static_cast<int>(id)));
    }
    void Tap(RougelikePickCommanderWindow& window, int slot) {
        // The team is read from the slot at the moment of the tap, so after a swap it is the new
        // one.
        window.OnClickSlot(Slot(window, slot), Slot(window, slot).progressTeam());
    }
    // The team ids of the formation outside the pick.
    std::vector<ProgressTeam*> Outsiders() {
        // Follows formation order, so front() is the first team of the formation that is not
        // picked.
        std::vector<ProgressTeam*> teams;
        for (ProgressTeam& team : formation().teams())
            if (std::ranges::find(record().GetTeamPick(), team.ID()) == record().GetTeamPick().end())
                teams.push_back(&team);
        return teams;
    }
};

TEST_F(RoguelikePickTest, AGridHeroTakesTheSlotsPlaceWhicheverIsTappedFirst) {
    RougelikePickCommanderWindow& window = Open();
    for (const bool slotFirst : {true, false}) {
        // Read again in each round, as the first round's swap has changed the pick and sent the
        // hero of slot 7 back to the grid.
        const std::vector<int> before = record().GetTeamPick();
        ProgressTeam* outsider = Outsiders().front();
        UIBaseItem* cell = Cell(window, outsider->commanderID());
        ASSERT_NE(cell, nullptr);
        if (slotFirst)
            Tap(window, 7);
        window.OnClickInventory(*cell);
        if (!slotFirst)
            Tap(window, 7);
        ASSERT_TRUE(window.isSwapping());
        // Taps while the cards fly change nothing.
        Tap(window, 2);
        window.OnClassSelected(ClassCommander::Bow);
        window.OnClickButtonClose();
        // The swap has begun, but the saved pick changes only after the cards have landed.
        EXPECT_EQ(record().GetTeamPick(), before);
        EXPECT_TRUE(window.IsOpen());

        RunFor(RougelikePickCommanderWindow::TimeMove + 0.2);
        std::vector<int> expected = before;
        // Entry 7 alone changes; the team that stood there leaves the pick.
        expected[7] = outsider->ID();
        EXPECT_EQ(record().GetTeamPick(), expected) << slotFirst;
        EXPECT_EQ(window.slotSelect(), nullptr);
    }
}

TEST_F(RoguelikePickTest, TwoSlotsTradePlacesAndAFilterChangeDropsTheChoice) {
    RougelikePickCommanderWindow& window = Open();
    const std::vector<int> before = record().GetTeamPick();
    // A second tap on the chosen slot drops the choice and does not trade the slot with itself.
    Tap(window, 0);
    Tap(window, 0);
    EXPECT_EQ(window.slotSelect(), nullptr);

    Tap(window, 3);
    window.OnClassSelected(ClassCommander::Bow);
    EXPECT_EQ(window.slotSelect(), nullptr);
    // With the filter on Bow the grid holds only Bow heroes outside the pick.
    for (ProgressTeam* team : Outsiders())
        EXPECT_EQ(Cell(window, team->commanderID()) != nullptr, team->classID() == DefenderClassID::Bow);

    // The filter is still on Bow here; it narrows the grid, not the slots, so any two slots can
    // trade.
    Tap(window, 0);
    Tap(window, 9);
    RunFor(RougelikePickCommanderWindow::TimeMove + 0.2);
    std::vector<int> expected = before;
    // Both teams stay in the pick and just change places, entry 0 with entry 9.
    std::swap(expected[0], expected[9]);
    EXPECT_EQ(record().GetTeamPick(), expected);

    // With no cards in flight the close button works again.
    window.OnClickButtonClose();
    EXPECT_FALSE(window.IsOpen());
}

} // namespace
} // namespace ostrabay
