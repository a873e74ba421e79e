/*
 * Checks the row of commander cards and the revive strip that a card opens when its commander
 * falls. The tests call the handlers of buttons and the window's own entry points, while the
 * fixture records the requests that come out in selected, recovers and revived. A request is
 * therefore checked apart from its effect, and a test that needs the effect brings it about
 * itself. All tests start from a tower battle with three teams. The revive tests also watch the
 * shared time scale, which the strip stops while it is open.
 */
#include "battle/hud/BattleCommanderUI.h"
#include "battle/hud/BattleCommandersUI.h"
#include "battle/hud/BattleReviveUI.h"
#include "battle/hud/BattleWindow.h"
#include "battle/hud/HudFixture.h"
#include "battle/hud/HudLooks.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/rating/TimescaleService.h"
#include "commanders/views/CommanderIconPuppet.h"
#include "data/config/GameConfig.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "home/stage/HomeStageDefender.h"
#include "state/flow/GameManager.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"
#include "troops/skills/SkillCaster.h"
#include "troops/troop/Defender.h"

namespace ostrabay {
namespace {

class CommanderCardsTest : public HudFixture {
protected:
    // The base goes first: it sets up the game whose config the battle is built from.
    void SetUp() override {
        HudFixture::SetUp();
        StartBattle(BattleInfo::CreateTowerBattle(game->Config()->Levels(), *Progress::data()));
    }
    BattleCommanderUI& Card(int index) const { return *hud->CommandersUI().cards()[index]; }
    // Asks about the whole chain of parents, so a zone that is switched on inside a hidden card
    // doesn't count as shown.
    static bool Shown(const BattleCommanderUI& card, const std::string& id) {
        return card.node().FindDescendant(id)->activeInHierarchy();
    }
};

TEST_F(CommanderCardsTest, EachTeamHasItsCardAndATeamThatJoinsLaterTakesTheNext) {
    const std::vector<DefenseTeam*> teams = defense.DefenseTeams();
    ASSERT_EQ(teams.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(Card(i).node().activeInHierarchy());
        EXPECT_EQ(Card(i).defenseTeam(), teams[i]);
    }
    // Three teams leave the fourth card free; it stays hidden until a team joins during the
    // battle.
    EXPECT_FALSE(Card(3).node().activeSelf());

    // The first team is passed a second time to play the newcomer. What counts is that it lands on
    // the next free card and pushes no other team off its own.
    hud->OnDeployNewTeamDuringBattle(*teams[0]);
    EXPECT_TRUE(Card(3).node().activeInHierarchy());
    EXPECT_EQ(Card(3).defenseTeam(), teams[0]);
    EXPECT_EQ(Card(1).defenseTeam(), teams[1]) << "the others keep their teams";
}

TEST_F(CommanderCardsTest, ACardShowsItsCommanderAndSkillGlowsWhenFullAndFlashesOnACast) {
    DefenseTeam& team = *defense.DefenseTeams()[0];
    BattleCommanderUI& card = Card(0);
    const auto& puppet = card.node().FindDescendant("commanderPuppet")->RequireComponent<CommanderIconPuppet>();
    EXPECT_EQ(puppet.commanderId(), team.commanderID());
    ASSERT_NE(puppet.Shown(), nullptr) << "no portrait";
    const Sprite& icon = card.node().FindDescendant("skillIcon")->RequireComponent<Image>().sprite();
    EXPECT_TRUE(icon);
    EXPECT_EQ(icon, HudLooks::SkillIcon(team.commanderID()));

    // A full meter lights a glow that fades out and in, at its own size.
    Image& glow = card.node().FindDescendant("skillGlow")->RequireComponent<Image>();
    card.OnRagePointChanged(100, 100, 1);
    ASSERT_TRUE(glow.node().activeSelf());
    // Halfway through the fade the glow must be visibly dimmer, while its scale stays at 1: it
    // fades and doesn't swell.
    RunFor(BattleCommanderUI::GlowFadeSeconds / 2);
    EXPECT_LT(glow.color().a, 0.9f);
    EXPECT_EQ(glow.node().localScale(), Vec3(1));
    card.OnRagePointChanged(100, 0, 0);
    EXPECT_FALSE(glow.node().activeSelf());

    Node& flash = *card.node().FindDescendant("skillVFX");
    EXPECT_FALSE(flash.activeSelf());
    card.OnSkillCasted();
    EXPECT_TRUE(flash.activeSelf());
    // The extra 0.1 s leaves room for the frame in which the flash is switched off.
    RunFor(BattleCommanderUI::CastFlashSeconds + 0.1);
    EXPECT_FALSE(flash.activeSelf()) << "the flash outlived its fade";
}

TEST_F(CommanderCardsTest, ASkillTappedBeforeItsMeterIsFullLooksUnreadyAndShakesItsHead) {
    BattleCommanderUI& card = Card(0);
    ASSERT_FALSE(card.IsAutoSkillOn());
    card.commander()->StatV2().ApplyRuntimeBuffFlat(StatID::RagePoint, 100, Stat::Indefinitely); // an empty meter
    card.OnRagePointChanged(100, 0, 0.4f);
    const Image& icon = card.node().FindDescendant("skillIcon")->RequireComponent<Image>();
    EXPECT_TRUE(icon.grey());
    EXPECT_LT(icon.color().a, 1);

    Node& button = card.SkillButton().node();
    // Taken before the first tap, so later positions are compared with the button's true place.
    const Vec3 rest = button.localPosition();
    int casts = 0;
    card.commander()->Event().onSkillCasted.Add(&card, [&] { ++casts; });
    // The card is told of a meter of 100 in the calls above and below; this makes sure that the
    // commander's own meter agrees.
    ASSERT_EQ(card.commander()->skillCaster()->MaxRage(), 100);
    card.OnSkillBtnPressed();
    EXPECT_TRUE(card.IsShowingNotReady());
    RunFor(BattleCommanderUI::NotReadySeconds / 3);
    EXPECT_NE(button.localPosition(), rest) << "the button stood still";
    // This tap lands in mid-shake, while the button is off its place. A shake that took the
    // current position as its rest would leave the button there for good.
    card.OnSkillBtnPressed();
    // The wait covers a whole shake counted from the second tap, plus a little for the last frame.
    RunFor(BattleCommanderUI::NotReadySeconds + 0.1);
    EXPECT_FALSE(card.IsShowingNotReady());
    EXPECT_EQ(button.localPosition(), rest) << "a second tap left the button out of place";
    EXPECT_EQ(casts, 0);

    // The same report with a full meter must undo both the grey and the fading of the icon.
    card.OnRagePointChanged(100, 100, 1);
    EXPECT_FALSE(icon.grey());
    EXPECT_FLOAT_EQ(icon.color().a, 1);
}

TEST_F(CommanderCardsTest, TheCardSelectsItsTeamAndOnlyTheSelectedCardOffersToRecover) {
    DefenseTeam& team = *defense.DefenseTeams()[1];
    // The tap just asks for the team, which the fixture records. The selection itself follows
    // below, when the test calls TurnCommandUI.
    Card(1).OwnButton().onClick();
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], &team);

    hud->TurnCommandUI(true, &team);
    RunFor(0.3);
    EXPECT_TRUE(Shown(Card(1), "recoverZone"));
    EXPECT_FALSE(Shown(Card(0), "recoverZone"));
    Card(1).RecoverButton().onClick();
    EXPECT_EQ(recovers, 1);

    team.SetRetreatHouse(built.island->MainHouse());
    Step();
    EXPECT_FALSE(Shown(Card(1), "recoverZone")) << "a team in a house has nowhere else to recover";
    // With the house still set, the zone would stay hidden for that reason and the last check
    // would say nothing about deselecting.
    team.SetRetreatHouse(nullptr);

    hud->TurnCommandUI(false, nullptr);
    Step();
    EXPECT_FALSE(Shown(Card(1), "recoverZone"));
}

TEST_F(CommanderCardsTest, AFallenCommanderOffersOneReviveAndARevivedOneShowsItsBarsAgain) {
    DefenseTeam& team = *defense.DefenseTeams()[0];
    Kill(*team.Commander());
    EXPECT_TRUE(Shown(Card(0), "reviveZone"));
    EXPECT_FALSE(Shown(Card(0), "bottomZone"));
    EXPECT_TRUE(Shown(Card(0), "deadShadows"));
    Card(0).OwnButton().onClick();
    EXPECT_TRUE(selected.empty()) << "a fallen commander's card selects nothing";

    // The team comes back with its commander; the card follows it, bars and all.
    hud->OnTeamRevived(team);
    EXPECT_TRUE(Shown(Card(0), "bottomZone"));
    EXPECT_FALSE(Shown(Card(0), "reviveZone"));
    // The same commander falls again in the same battle, so the revive spent above must not be
    // offered anew.
    Kill(*team.Commander());
    EXPECT_FALSE(Shown(Card(0), "reviveZone")) << "the offer comes once in a tower battle";
}

TEST_F(CommanderCardsTest, TheReviveStripPausesTheBattleAndRevivesForAnItem) {
    // Double speed is on so that the check after closing can tell a return to the earlier speed,
    // 1.5, from a plain reset to 1.
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::DebugX2, true);
    Shortcut::Inventory()->ResetItem(RewardID::Revive, 0); // a new player's first-run revives
    DefenseTeam& team = *defense.DefenseTeams()[0];
    Kill(*team.Commander());
    Card(0).ReviveButton().onClick();
    Step();
    BattleReviveUI& strip = hud->ReviveUI();
    EXPECT_TRUE(strip.IsOpen());
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(IsShown("buttonRevive")) << "no revive item held";

    strip.Hide();
    Step();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.5f) << "double speed is still on";

    // Under a pause that another window holds, closing the strip leaves the battle still.
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, true);
    Card(0).ReviveButton().onClick();
    strip.Hide();
    Step();
    // Closing the strip may lift just the pause that the strip itself brought.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);

    GameUtils::EarnData(BaseItem(RewardID::Revive, 2), "test", false);
    Card(0).ReviveButton().onClick();
    EXPECT_TRUE(IsShown("buttonRevive"));
    // One item is needed and two are held. The revive below spends one, which leaves 2 - 1 = 1.
    EXPECT_EQ(TextOf("textRevive"), "1/2");
    hud->node().FindDescendant("buttonRevive")->RequireComponent<Button>().onClick();
    Step();
    EXPECT_FALSE(strip.IsOpen());
    ASSERT_EQ(revived.size(), 1u);
    EXPECT_EQ(revived[0], &team);
    EXPECT_EQ(Shortcut::Inventory()->GetQuantity(RewardID::Revive, 0), 1);
    // Clears the double speed set at the start as well.
    Shared<TimescaleService>().Reset();
}

TEST_F(CommanderCardsTest, TheReviveStripShowsTheFallenCommandersModelAndKeepsItForItsNextFall) {
    BattleReviveUI& strip = hud->ReviveUI();
    DefenseTeam& swords = *defense.DefenseTeams()[0];
    DefenseTeam& bows = *defense.DefenseTeams()[1];
    hud->OnReviveButtonPressed(swords);
    // The model takes some frames to load. The strip has stopped game time, but frames still pass.
    RunFor(1);
    HomeStageDefender* sword = strip.activeCommander();
    ASSERT_NE(sword, nullptr) << "no model loaded";
    EXPECT_TRUE(sword->node().activeInHierarchy());
    EXPECT_TRUE(IsShown("commanderView"));
    // The flat icon must give way once the model is there.
    EXPECT_FALSE(IsShown("commanderIcon"));
    ASSERT_NE(strip.commanderCamera(), nullptr);
    EXPECT_TRUE(strip.commanderCamera()->drawsToTexture());
    EXPECT_TRUE(strip.commanderCamera()->node().activeInHierarchy());

    strip.Hide();
    EXPECT_FALSE(sword->node().activeInHierarchy());
    EXPECT_FALSE(strip.commanderCamera()->node().activeInHierarchy()) << "a closed strip draws nothing";

    hud->OnReviveButtonPressed(bows);
    RunFor(1);
    HomeStageDefender* bow = strip.activeCommander();
    ASSERT_NE(bow, nullptr);
    EXPECT_NE(bow, sword);
    // The strip is open again for the other commander, so the first model must be switched off
    // itself; a hidden parent would not do. After Hide above, a hidden parent is enough.
    EXPECT_FALSE(sword->node().activeSelf());
    strip.Hide();

    // The model already loaded shows at once.
    hud->OnReviveButtonPressed(swords);
    // No frames pass between opening and this check, so the same pointer shows that the model was
    // kept and not loaded again.
    EXPECT_EQ(strip.activeCommander(), sword);
    EXPECT_TRUE(sword->node().activeInHierarchy());
    EXPECT_FALSE(bow->node().activeSelf());
    strip.Hide();
    // Loading two models must leave no error in the log; each one found is reported as a failure
    // of its own.
    for (const std::string& error : log.TakeErrors())
        ADD_FAILURE() << error;
}

TEST_F(CommanderCardsTest, AnAdRewardAfterTheStripClosedRevivesNothing) {
    DefenseTeam& team = *defense.DefenseTeams()[0];
    Kill(*team.Commander());
    hud->OnReviveButtonPressed(team);
    hud->ReviveUI().Hide();
    // Stands for an ad that finishes late. Hide must have ended the strip's claim on the team, or
    // the reward would revive it behind a closed strip.
    hud->ReviveUI().ShowAdsComplete();
    EXPECT_TRUE(revived.empty());
}

} // namespace
} // namespace ostrabay
