/*
 * Checks how a feature's unlock rule is weighed against the player's campaign progress and account
 * level, and which text a refusal shows. The fixture builds its own rule table and campaign
 * controller, and collects notifications in a list in place of showing them. A test writes a row
 * with Rule, sets the progress with ReachPoint where the campaign matters, and asks through Open.
 * Rules count chapters and levels from zero, while the texts count from one.
 */
#include "home/unlock/FeaturedTypeExtension.h"

#include "data/campaign/FeatureConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "home/campaign/CampaignController.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/EngineTest.h"
#include "ui/UIServices.h"

#include <tuple>
#include <vector>

namespace ostrabay {
namespace {

using D = LevelDifficulty;
using testing::ElementsAre;
using testing::IsEmpty;

class FeatureGateTest : public EngineTest {
protected:
    // The controller is built in the body, after Progress is set up; as a plain member it would be
    // constructed before this body ran, hence the optional.
    FeatureGateTest() {
        Progress::Setup({});
        log.TakeErrors();
        campaign.emplace(config);
        Shared<UIServices>().showNotification = [this](const std::string& text) { toasts.push_back(text); };
    }
    // The callback captures this fixture but lives in the shared UIServices, so it has to be
    // cleared before the toast list is destroyed.
    ~FeatureGateTest() override {
        Shared<UIServices>().showNotification = nullptr;
        Progress::Clear();
    }

    // Writing a type again replaces its row. A levelAccount of 0 sets no account requirement,
    // leaving the campaign point to decide.
    void Rule(FeatureType type, int chapter, int level, D difficulty, int levelAccount = 0, bool isActive = true) {
        FeaturedUnlockConfig row;
        row.chapter = chapter;
        row.level = level;
        row.levelDifficulty = difficulty;
        row.featureType = type;
        row.levelAccountRequipment = levelAccount;
        row.isActive = isActive;
        features.features[type] = row;
    }
    // Writes the furthest point straight into the controller, with no level being played. A level
    // of -1 stands for no win yet.
    void ReachPoint(int chapter, int level, D difficulty) {
        campaign->ChapterIdMax = chapter;
        campaign->LevelMax = level;
        campaign->ChapterDifficultyMax = difficulty;
    }
    // Passes the fixture's own rules and campaign, so nothing in the game's configured features
    // can sway the answer.
    bool Open(FeatureType type, bool showPopup = true, int levelAccount = 0) {
        return FeaturedTypeExtension::IsUnlockFeature(type, showPopup, features, &*campaign, levelAccount);
    }

    GameConfig config;
    FeatureConfig features;
    std::optional<CampaignController> campaign;
    std::vector<std::string> toasts;
};

TEST_F(FeatureGateTest, ACampaignRuleGoesByChapterThenDifficultyThenLevel) {
    Rule(FeatureType::Tower, 1, 2, D::Normal);
    // Chapter is compared first, then difficulty, then level. Against (1, 2, Normal), level 0 on
    // Hard is open because Hard outranks Normal before levels are looked at, while level 9 on Easy
    // is not; chapter 2 is open from its first level on Easy.
    for (const auto [chapter, level, difficulty, open] : {std::tuple{1, 9, D::Easy, false},
                                                          {1, 1, D::Normal, false},
                                                          {1, 2, D::Normal, true},
                                                          {1, 0, D::Hard, true},
                                                          {2, 0, D::Easy, true},
                                                          {0, 9, D::Hard, false}}) {
        ReachPoint(chapter, level, difficulty);
        EXPECT_EQ(Open(FeatureType::Tower, false), open) << chapter << " " << level << " " << EnumName(difficulty);
    }
    // Three of the six checks above were refusals, and with showPopup off none of them may raise a
    // toast.
    EXPECT_THAT(toasts, IsEmpty());
    ReachPoint(1, 9, D::Easy);
    EXPECT_FALSE(Open(FeatureType::Tower));
    // Both numbers are one higher than in the rule: chapter 1 and level 2 are stored, 2 and 3 are
    // shown.
    EXPECT_THAT(toasts, ElementsAre("Unlocks at chapter 2, level 3 on Normal"));
}

TEST_F(FeatureGateTest, TheFirstLevelRuleIsOpenBeforeAnyWin) {
    Rule(FeatureType::DailyLogin, 0, 0, D::Easy);
    // Level -1 is below the rule's level 0, so a plain comparison would refuse. A rule for the
    // very first level is open regardless, even when there is no campaign at all.
    ReachPoint(0, -1, D::Easy);
    EXPECT_TRUE(Open(FeatureType::DailyLogin));
    EXPECT_TRUE(FeaturedTypeExtension::IsUnlockFeature(FeatureType::DailyLogin, true, features, nullptr, 0));
}

TEST_F(FeatureGateTest, AnAccountRuleNamesTheLevelAsThePlayerCountsIt) {
    Rule(FeatureType::Shop, 0, 0, D::Easy, 3);
    // The requirement is inclusive: level 2 is refused and 3 is enough. The stored 3 is shown as
    // level 4, and the successful check adds no toast.
    EXPECT_FALSE(Open(FeatureType::Shop, true, 2));
    EXPECT_TRUE(Open(FeatureType::Shop, true, 3));
    EXPECT_THAT(toasts, ElementsAre("Unlocks at level 4"));
    // With a campaign requirement as well, only the account level is named.
    Rule(FeatureType::Shop, 2, 0, D::Easy, 3);
    EXPECT_EQ(FeaturedTypeExtension::LockText(*features.GetFeature(FeatureType::Shop), true), "Unlocks at level 4");
}

TEST_F(FeatureGateTest, AMissingOrInactiveRuleIsComingSoon) {
    Rule(FeatureType::Halloween, 0, 0, D::Easy, 0, false);
    // Halloween has a row that is switched off, Christmas has no row at all; both read the same to
    // the player. The third refusal is silent, so two toasts remain.
    EXPECT_FALSE(Open(FeatureType::Halloween));
    EXPECT_FALSE(Open(FeatureType::Christmas));
    EXPECT_FALSE(Open(FeatureType::Christmas, false));
    EXPECT_THAT(toasts, ElementsAre("Coming soon", "Coming soon"));
}

TEST_F(FeatureGateTest, TheShortLockTextNamesTheChapter) {
    Rule(FeatureType::ModeGame, 2, 4, D::Hard);
    // The short form packs chapter 2 and level 4 into "3-5", again counted from one, and leaves
    // the difficulty out.
    EXPECT_EQ(FeaturedTypeExtension::LockText(*features.GetFeature(FeatureType::ModeGame), true), "Chapter 3-5");
    EXPECT_EQ(FeaturedTypeExtension::GetFeatureType(DungeonType::Sigil), FeatureType::DungeonSigil);
    EXPECT_EQ(FeaturedTypeExtension::GetFeatureType(DungeonType::Coin), FeatureType::DungeonCoin);
}

} // namespace
} // namespace ostrabay
