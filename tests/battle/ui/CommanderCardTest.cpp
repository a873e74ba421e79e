/*
 * Feeds rage, health and selection changes straight into a commander card on a test canvas, then
 * reads the resulting nodes by id. RunFor lets the animations play, and changes of the time scale
 * in between tell those that follow real time from those that follow game time. Auto skill comes
 * from the saved progress, which therefore has to be set up before a test switches it.
 */
#include "battle/ui/cards/UIBattleCommander.h"
#include "engine/core/Time.h"
#include "engine/ui/CanvasFixture.h"
#include "engine/ui/Image.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay {
namespace {

class CommanderCardTest : public CanvasFixture {
protected:
    CommanderCardTest()
        : root(BuildCanvas("<battleCommanderCard id='card'/>")),
          card(*root.GetComponentInChildren<UIBattleCommander>()) {
        Progress::Setup({});
        log.TakeErrors();
        Step();
    }
    // The time scale is global and would carry a pause over into the next test.
    ~CommanderCardTest() override { Time::SetTimeScale(1); }

    static void SetAutoSkill(bool isOn) { Progress::data()->map().SwitchAutoSkill(isOn); }
    Node& Part(const char* id) const { return *root.FindDescendant(id); }
    // Being active is not enough: the scale has to be close to 1, so the pop-up must have finished
    // growing.
    bool SkillButtonShown() const { return Part("cardSkill").activeSelf() && Part("cardSkill").localScale().x > 0.99f; }
    bool SkillButtonHidden() const { return !Part("cardSkill").activeSelf(); }

    // Must stay declared before card, whose initializer searches this node.
    Node& root;
    UIBattleCommander& card;
};

TEST_F(CommanderCardTest, FullRageRaisesTheSkillButtonAndACastLowersIt) {
    EXPECT_TRUE(SkillButtonHidden());
    card.OnRagePointChanged(100, 50, 0.5f);
    RunFor(0.5);
    EXPECT_TRUE(SkillButtonHidden());
    EXPECT_FLOAT_EQ(Part("cardRage").RequireComponent<Image>().fillAmount(), 0.5f);
    // The button pops up in real time, also in a paused game.
    Time::SetTimeScale(0);
    card.OnRagePointChanged(100, 100, 1);
    RunFor(0.5);
    EXPECT_TRUE(SkillButtonShown());
    card.OnRagePointChanged(100, 0, 0);
    RunFor(0.5);
    EXPECT_TRUE(SkillButtonHidden());
}

TEST_F(CommanderCardTest, WithAutoSkillTheButtonOnlyFlashesForTwoSecondsOfGameTimeAfterACast) {
    SetAutoSkill(true);
    card.OnRagePointChanged(100, 100, 1);
    RunFor(0.5);
    EXPECT_TRUE(SkillButtonHidden());
    card.OnRagePointChanged(100, 0, 0);
    RunFor(1);
    EXPECT_TRUE(SkillButtonShown());
    // Game time holds the flash while the game is paused.
    Time::SetTimeScale(0);
    RunFor(3);
    EXPECT_TRUE(SkillButtonShown());
    Time::SetTimeScale(1);
    // One second passed before the pause and 1.5 after it, so 2.5 seconds of game time exceed the
    // two-second flash. The three paused seconds do not count.
    RunFor(1.5);
    EXPECT_TRUE(SkillButtonHidden());
    // Rage building up again shows nothing.
    card.OnRagePointChanged(100, 60, 0.6f);
    RunFor(0.5);
    EXPECT_TRUE(SkillButtonHidden());
}

TEST_F(CommanderCardTest, HealthFillsTheBarAndAFallenCommanderIsDarkenedUntilRevived) {
    card.OnHealthChanged(200, 50, 0.25f, -20, false, false);
    EXPECT_FLOAT_EQ(Part("cardHealth").RequireComponent<Image>().fillAmount(), 0.25f);
    EXPECT_FALSE(Part("cardDead").activeSelf());
    card.OnHealthChanged(200, 0, 0, -50, true, false);
    EXPECT_TRUE(Part("cardDead").activeSelf());
    EXPECT_TRUE(Part("cardDeadMark").activeSelf());
    card.OnHealthChanged(200, 200, 1, 200, false, true);
    EXPECT_FALSE(Part("cardDead").activeSelf());
    EXPECT_FALSE(Part("cardDeadMark").activeSelf());
}

TEST_F(CommanderCardTest, SelectingSlidesTheCardUpInRealTimeAndBackDown) {
    const Vec2 raised = Part("cardRaised").RequireComponent<RectTransform>().anchoredPosition();
    // If the raised position were also at zero, the checks below could not tell up from down.
    ASSERT_GT(raised.y, 0);
    // At this scale 0.3 real seconds are only 0.03 seconds of game time, so a slide bound to game
    // time would not arrive.
    Time::SetTimeScale(0.1f);
    card.Select(true);
    RunFor(0.3);
    EXPECT_TRUE(Part("cardSelect").activeSelf());
    EXPECT_EQ(Part("cardAll").RequireComponent<RectTransform>().anchoredPosition(), raised);
    card.Select(false);
    RunFor(0.3);
    EXPECT_FALSE(Part("cardSelect").activeSelf());
    EXPECT_EQ(Part("cardAll").RequireComponent<RectTransform>().anchoredPosition(), Vec2(0));
}

} // namespace
} // namespace ostrabay
