/*
 * Tests the chest window, its detail window and the campaign window together in a started game,
 * using the first chapter of the game's own content. Stars are written straight into the level
 * records, a window is opened or refreshed, and the nodes are then looked up by id and read or
 * clicked. Since the content decides how many levels, gems and raiders there are, expected values
 * are worked out from the chapter and not written as fixed numbers. The windows and the chapter
 * controller share the same progress, so a click in one is checked through the other.
 */
#include "app/Game.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/scene/Node.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "home/campaign/CampaignController.h"
#include "home/campaign/CampaignWindow.h"
#include "home/mapchest/MapChestController.h"
#include "home/mapchest/MapChestWindows.h"
#include "state/flow/GameManager.h"
#include "state/progress/Inventory.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

namespace ostrabay {
namespace {

class MapChestWindowTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        ui = GameManager::Ins()->UI();
        log.TakeErrors();
        chapter = Shortcut::Campaign()->GetChapter(0);
        // A failed assertion here keeps the test body from running, so tests may use the chapter
        // and its first two levels without asking again.
        ASSERT_TRUE(chapter && chapter->MaxLevel() > 1);
    }
    // Gives the first levels of chapter 1 their stars on Easy, three a level, the last level the rest.
    void SetStars(int stars) {
        for (int level = 0; level < chapter->MaxLevel(); ++level) {
            IslandDificultyProgress& record = chapter->GetLevel(LevelDifficulty::Easy, level)
                                                  ->UserData()
                                                  .GetOrCreateDificultyProgress(LevelDifficulty::Easy);
            // With 5 stars the first level gets 3, the second 5 - 3 = 2, and the third clamp(-1) =
            // 0.
            const int here = std::clamp(stars - 3 * level, 0, 3);
            // The flags build up in order: one star is a win, two add the houses, three add the
            // time. All levels are written on each call, false values included, so a later call
            // with fewer stars also takes stars away.
            record.isWin = here > 0;
            record.allHouseSurvive = here > 1;
            record.battleAllowPlayTime = here > 2;
        }
    }
    // The window must already be there, so tests request it and step first.
    Node& Find(WindowID window, std::string_view id) { return *ui->GetWindow(window)->node().FindDescendant(id); }
    MapChestWindow& Open() {
        ui->RequestOpenWindow(WindowID::MapChest);
        Step();
        return *ui->GetWindow<MapChestWindow>(WindowID::MapChest);
    }
    int Gems() { return Progress::data()->inventory().GetQuantity(RewardID::Gem, 0); }

    UIManager* ui = nullptr;
    CampaignChapterController* chapter = nullptr;
};

TEST_F(MapChestWindowTest, TheBarStartsAtTheFirstChestAndFillsAtAllStars) {
    const int max = chapter->MapChest().MaxStar();
    const int first = max / 3;
    // With 30 stars in all the first chest is at 10: 9 stars would give -1/20 and are held at 0,
    // 13 give 3/20 = 0.15, and 30 give 1.
    for (const int stars : {first - 1, first + 3, max}) {
        SetStars(stars);
        // The window may still be open from the pass before, so it is told to redraw with the new
        // stars.
        Open().Refresh();
        // The bar is filled by scaling its node sideways, so the scale is the filled share.
        const float fill = Find(WindowID::MapChest, "mcFill0").localScale().x;
        EXPECT_FLOAT_EQ(fill, std::max(static_cast<float>(stars - first) / static_cast<float>(max - first), 0.f))
            << stars;
    }
}

TEST_F(MapChestWindowTest, AReachedChestPaysOnceAndAnyOtherOnlyShowsItsReward) {
    // One star for each level is a third of the total: with ten levels, 10 of 30 stars. That
    // reaches the first chest exactly and leaves the second shut.
    SetStars(chapter->MaxLevel());
    Open();
    auto& first = Find(WindowID::MapChest, "mc0_0").RequireComponent<UIMapChest>();
    auto& second = Find(WindowID::MapChest, "mc0_1").RequireComponent<UIMapChest>();
    const int before = Gems();
    // Clicked before the first chest is claimed, so a payment by mistake would show as a claimed
    // mark on chest 1.
    second.OnClickButton();
    EXPECT_FALSE(chapter->MapChest().IsClaimed(LevelDifficulty::Easy, 1));
    first.OnClickButton();
    EXPECT_TRUE(chapter->MapChest().IsClaimed(LevelDifficulty::Easy, 0));
    const int paid = Gems();
    // The amount comes from the game's content, so the test asks only that gems were added.
    EXPECT_GT(paid, before);
    // A second click on the claimed chest must leave the balance where the first one put it.
    first.OnClickButton();
    EXPECT_EQ(Gems(), paid);
    EXPECT_TRUE(Find(WindowID::MapChest, "mc0_0Open").activeSelf());
}

TEST_F(MapChestWindowTest, BothWindowsShowTheSkyOfTheChosenDifficulty) {
    // The chest window is opened first and stays in use while the campaign window is opened after
    // it.
    Open();
    ui->RequestOpenWindow(WindowID::CampaignWindow);
    Step();
    auto& campaign = *ui->GetWindow<CampaignWindow>(WindowID::CampaignWindow);
    // Easy is not the first entry, so its sky is checked as the result of a change and not as one
    // that may have been there from the start.
    const std::pair<LevelDifficulty, std::string> skies[] = {{LevelDifficulty::Hard, "backdrops/difficulty_hard"},
                                                             {LevelDifficulty::Easy, "backdrops/difficulty_easy"},
                                                             {LevelDifficulty::Normal, "backdrops/difficulty_normal"}};
    for (const auto& [difficulty, sky] : skies) {
        // The tab ids end in the number of the difficulty's enum value, so renumbering the enum
        // would change which tab is clicked.
        Find(WindowID::MapChest, Format("mcTab{0}", static_cast<int>(difficulty))).RequireComponent<Button>().onClick();
        EXPECT_EQ(Find(WindowID::MapChest, "mcSky").RequireComponent<Image>().sprite().key(), sky);
        campaign.OnClickLevelDifficulty(difficulty);
        EXPECT_EQ(Find(WindowID::CampaignWindow, "campaignSky").RequireComponent<Image>().sprite().key(), sky);
    }
}

TEST_F(MapChestWindowTest, TheCampaignWindowShowsEachRaiderOfTheLevelByItsPortrait) {
    ui->RequestOpenWindow(WindowID::CampaignWindow);
    Step();
    auto& campaign = *ui->GetWindow<CampaignWindow>(WindowID::CampaignWindow);
    // The first level of a chapter that ends with a boss, and that boss's level.
    for (const int level : {0, chapter->MaxLevel() - 1}) {
        campaign.SetLevelSelect(level);
        campaign.Refresh();
        const CampaignLevelController& shown = *chapter->GetLevel(LevelDifficulty::Easy, level);
        const size_t kinds = shown.AttackerIDs().size();
        // Without a raider the loop below would only see hidden slots, and no portrait would be
        // checked at all.
        ASSERT_GT(kinds, 0u) << level;
        // The window has six slots, filled from the front: with two kinds, slots 0 and 1 show and
        // 2 to 5 are hidden. More than six kinds would simply fill all of them.
        for (size_t slot = 0; slot < 6; ++slot) {
            Node& enemy = Find(WindowID::CampaignWindow, Format("enemy{0}", slot));
            EXPECT_EQ(enemy.activeSelf(), slot < kinds) << level << " " << slot;
            if (slot < kinds)
                EXPECT_TRUE(
                    Find(WindowID::CampaignWindow, Format("enemyIcon{0}", slot)).RequireComponent<Image>().sprite())
                    << level << " " << slot;
        }
        // On a level with a boss or an elite, that raider has to take the first slot. It is
        // recognised by its sprite key, which holds "/B" or "/E".
        if (shown.HasBoss() || shown.HasElite()) {
            const std::string first =
                Find(WindowID::CampaignWindow, "enemyIcon0").RequireComponent<Image>().sprite().key();
            EXPECT_TRUE(first.find("/B") != std::string::npos || first.find("/E") != std::string::npos) << first;
        }
    }
}

TEST_F(MapChestWindowTest, OnlyAWonLevelLeadsBackToTheCampaign) {
    // Both stars go to the first level, which makes it won though not complete. The second gets
    // none and so is not won.
    SetStars(2);
    ui->RequestOpenWindow(WindowID::MapChestDetail, MapChestData{0, LevelDifficulty::Easy});
    Step(2);
    EXPECT_EQ(Find(WindowID::MapChestDetail, "mcdTitle").RequireComponent<Label>().text(),
              Shared<Localization>().Translate("ui/chapter_0_name") + " - Easy")
        << "the title names its chapter";
    // The buttons share one id across the rows, so each is looked up inside its own row's node.
    const auto& list = Find(WindowID::MapChestDetail, "mcdList").RequireComponent<RecyclingList>();
    Node* first = list.NodeOf(0);
    Node* second = list.NodeOf(1);
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(second->FindDescendant("mcdGo")->activeSelf()) << "level 2 is not won";
    Node& go = *first->FindDescendant("mcdGo");
    // The handler is called directly and would run for a hidden button too, so the button has to
    // be shown before it is clicked.
    ASSERT_TRUE(go.activeSelf());
    go.RequireComponent<Button>().onClick();
    Step(2);
    auto* campaign = ui->GetWindow<CampaignWindow>(WindowID::CampaignWindow);
    ASSERT_TRUE(campaign && campaign->IsOpen());
    // The level is chosen by its index from zero, so the first row leads to 0.
    EXPECT_EQ(campaign->LevelSelect(), 0);
}

} // namespace
} // namespace ostrabay
