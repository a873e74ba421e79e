/*
 * Plays battles in the battle window through its buttons, posted events and the clock, then reads
 * texts, fills and visibility back from its nodes. A test starts a battle through the fixture
 * first, acts, and lets frames pass with Step or RunFor before it looks at what those frames
 * change. Locked buttons are opened by writing a won level straight into the saved progress. The
 * time scale lives in a shared service, so the tests that leave a pause in it reset it as their
 * last step.
 */
#include "battle/hud/BattleWindow.h"

#include "battle/hud/BattleBossNotiUI.h"
#include "battle/hud/BattleCommanderUI.h"
#include "battle/hud/BattleCommandersUI.h"
#include "battle/hud/BattleX2Button.h"
#include "battle/hud/HudFixture.h"
#include "battle/rating/TimescaleService.h"
#include "battle/ui/waves/BattleWavesUI.h"
#include "data/battle/CommonConfig.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/events/EventDispatcher.h"
#include "state/flow/GameManager.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "support/ScreenCheck.h"
#include "troops/troop/Defender.h"

#include <cmath>

namespace ostrabay {
namespace {

class BattleWindowTest : public HudFixture {
protected:
    // The test content has no island table, which the campaign's battle names logs.
    BattleInfo Story() {
        BattleInfo story(game->Config()->Levels(), 1, 4, LevelDifficulty::Easy);
        // Taking the errors empties the log, so what is found there later comes from the test
        // itself. Errors logged before this call go too.
        log.TakeErrors();
        return story;
    }
    // Calls the click handler directly, so it passes even if the button is covered or hidden; the
    // last test checks what can be tapped. The id may name a parent of the button. The frame
    // stepped afterwards lets the click take effect.
    void Press(const std::string& id) {
        hud->node().FindDescendant(id)->GetComponentInChildren<Button>()->onClick();
        Step();
    }
    // Marks a level as won without playing it. Levels count from one and islands from zero, so
    // level 2 sets island 1 of the first campaign.
    static void PassEasyLevel(int thLevel) {
        Progress::data()
            ->map()
            .GetCampaignProgress(0)
            .GetIsland(thLevel - 1)
            .GetOrCreateDificultyProgress(LevelDifficulty::Easy)
            .isWin = true;
    }
    BattleCommanderUI& Card(int index) const { return *hud->CommandersUI().cards()[index]; }
    float WaveFill() const {
        return hud->node().FindDescendant("enemyFillBar")->RequireComponent<Image>().fillAmount();
    }
};

TEST_F(BattleWindowTest, ACampaignBattleNamesItsLevelAndRunsItsClockOnGameTime) {
    StartBattle(Story());
    EXPECT_THAT(TextOf("textLevel"), testing::MatchesRegex("Map 1 - 4/[0-9]+"));
    EXPECT_TRUE(IsShown("clockBox"));
    EXPECT_EQ(TextOf("textTime"), "00:00") << "the clock reads zero at once, not the uptime";

    RunFor(10.5);
    // 10.5 s read as 10: part seconds are cut off, not rounded.
    EXPECT_EQ(TextOf("textTime"), "00:10") << "it ticks every second";
    RunFor(65.4);
    // Refreshes the text at once, so the check doesn't hang on when the last tick came. 75.9 s are
    // one minute and 15.9 s, shown as 01:15.
    hud->UpdateTime();
    EXPECT_EQ(TextOf("textTime"), "01:15") << "75.9 s";
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, true);
    RunFor(5);
    EXPECT_EQ(TextOf("textTime"), "01:15") << "paused";
    Shared<TimescaleService>().Reset();
}

TEST_F(BattleWindowTest, ATowerBattleShowsItsFloorAndNoClock) {
    StartBattle(BattleInfo::CreateTowerBattle(game->Config()->Levels(), *Progress::data()));
    EXPECT_EQ(TextOf("textLevel"), "Tower " + std::to_string(info.thLevel()));
    EXPECT_FALSE(IsShown("clockBox"));
}

TEST_F(BattleWindowTest, DoubleSpeedWaitsForItsLevelThenTogglesAndEveryBattleStartsAtNormalSpeed) {
    StartBattle(Story());
    Press("x2Button");
    EXPECT_EQ(toasts.size(), 1u) << "locked: a toast";
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);

    // The level comes from the config, so the test still holds when the unlock level is changed
    // there.
    PassEasyLevel(game->Config()->Common().UnlockX2SpeedButtonAfterLevel());
    Press("x2Button");
    // Double speed is a time scale of 1.5, although its label says x2.
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f);
    EXPECT_EQ(TextOf("x2Txt"), "x2");
    Press("x2Button");
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(TextOf("x2Txt"), "x1");

    // Double speed has to be on before OnShow runs; otherwise the last check would pass even if
    // OnShow did nothing.
    Press("x2Button");
    hud->node().FindDescendant("x2Button")->RequireComponent<BattleX2Button>().OnShow();
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "a new battle starts at normal speed";
}

TEST_F(BattleWindowTest, AutoSkillIsASavedSwitchOnceItsLevelIsPassed) {
    StartBattle(Story());
    Press("autoSkillButton");
    // A tap on the locked button must leave the saved switch alone and answer with a toast.
    EXPECT_FALSE(Progress::data()->map().IsAutoSkillOn());
    EXPECT_EQ(toasts.size(), 1u);
    PassEasyLevel(2);
    Press("autoSkillButton");
    EXPECT_TRUE(Progress::data()->map().IsAutoSkillOn());
    EXPECT_TRUE(IsShown("lightImg"));
}

TEST_F(BattleWindowTest, TheWaveBarFillsByTheKillsOfItsWaveAndAnEmptyWaveShowsAnEmptyBar) {
    // The first wave has 4 + 6 = 10 raiders, so each kill adds a tenth and three kills give 0.3.
    // The second has none, where kills divided by raiders would have no valid result.
    StartBattle(Story(), 1, WavesConfigV2({Wave({4, 6}), WaveConfigV2({})}));
    EventDispatcher::PostEvent(EventID::NextWave, 0);
    EXPECT_EQ(TextOf("waveTxt"), "Wave 1/2");
    EXPECT_FLOAT_EQ(WaveFill(), 0);
    EXPECT_EQ(hud->node().FindDescendant("waveStrip")->RequireComponent<BattleWavesUI>().CurrentWaveIndex(), 0)
        << "the strip of waves follows";
    for (int kill = 1; kill <= 3; ++kill) {
        attack.onTroopDie();
        RunFor(0.3);
        EXPECT_NEAR(WaveFill(), kill / 10.f, 1e-5) << kill;
    }

    EventDispatcher::PostEvent(EventID::NextWave, 1);
    attack.onTroopDie();
    RunFor(0.3);
    EXPECT_EQ(TextOf("waveTxt"), "Wave 2/2");
    EXPECT_FALSE(std::isnan(WaveFill()));
    EXPECT_FLOAT_EQ(WaveFill(), 0);
}

// The first notice alone would end at 2 s. The second comes at 1.5 s and holds until 3.5 s, so the
// bar is still up at 3 s and gone at 4 s.
TEST_F(BattleWindowTest, ABossNoticeHoldsTwoRealSecondsAndASecondOneRestartsTheHold) {
    StartBattle(Story());
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, true);
    hud->BossNotiUI().ShowBossNoti(AttackerID::S1_MilitiaA);
    RunFor(1.5);
    EXPECT_TRUE(IsShown("bossNotiUI"));
    hud->BossNotiUI().ShowBossNoti(AttackerID::S1_MilitiaA);
    RunFor(1.5);
    EXPECT_TRUE(IsShown("bossNotiUI")) << "the second notice holds again";
    RunFor(1);
    EXPECT_FALSE(IsShown("bossNotiUI")) << "gone while the game is paused";
    Shared<TimescaleService>().Reset();
}

TEST_F(BattleWindowTest, EverythingReadsAndCanBeTappedWithEveryCardAndNoticeUp) {
    StartBattle(Story(), 5, WavesConfigV2({Wave({4, 6}), Wave({8})}));
    EventDispatcher::PostEvent(EventID::NextWave, 0);
    hud->TurnCommandUI(true, defense.DefenseTeams()[0]);
    // One team is selected and another has lost its commander, so the cards appear in both states
    // at once.
    Kill(*defense.DefenseTeams()[1]->Commander());
    hud->BossNotiUI().ShowBossNoti(AttackerID::S1_MilitiaA);
    RunFor(0.5);
    for (const bool revive : {false, true}) {
        // The second round opens the revive strip over the same battle and goes through all the
        // screen sizes again.
        if (revive)
            Card(1).ReviveButton().onClick();
        for (const ScreenSize screen : SupportedScreens) {
            Shared<Screen>().FitWindow(screen.width, screen.height);
            RunFor(0.5);
            const std::string name =
                fmt::format("{}_{}x{}", revive ? "BattleRevive" : "Battle", screen.width, screen.height);
            ExpectReadable(*hud->node().parent(), name);
            CaptureScreen(name);
        }
    }
    // The revive strip pauses the battle and is still open here, so its pause has to be cleared.
    Shared<TimescaleService>().Reset();
}

} // namespace
} // namespace ostrabay
