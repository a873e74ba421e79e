/*
 * Drives the running game between home and battle and checks which changes it accepts, refuses or
 * gives up. A fake battle stage stands in for the battlefield and records the calls it gets by
 * name, so the tests can compare their order. A scene change spreads over many frames: a test
 * makes the request, checks the flags that hold at once, then runs three seconds until the change
 * is over. Refused requests show up as logged errors, which the tests count or match.
 */
#include "app/Game.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "fixtures/FakeBattleStage.h"
#include "state/flow/GameManager.h"
#include "support/EngineTest.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

namespace ostrabay {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class BattleFlowTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        game->SetBattleStage(&stage);
        log.TakeErrors();
    }
    // The stage is a member and dies with the fixture, so the game must let go of its pointer
    // first; a destructor body runs before the members are destroyed. The manager is asked for
    // anew because it may already be gone.
    ~BattleFlowTest() override {
        if (GameManager* live = GameManager::Ins())
            live->SetBattleStage(nullptr);
    }

    // Expects to start from home. The recorded calls are cleared at the end, so a test sees just
    // what happens after the battle was entered.
    void EnterBattle() {
        game->LoadBattleFromHome();
        RunFor(3);
        ASSERT_TRUE(game->IsBattling());
        stage.calls.clear();
    }

    FakeBattleStage stage;
    GameManager* game = nullptr;
};

TEST_F(BattleFlowTest, HomeToBattleAndBackUnderTheClouds) {
    const Node* home = game->currentScene();
    ASSERT_TRUE(home);
    // Half speed gives the later check for a time scale of 1 a meaning: something has to set it
    // back.
    Time::SetTimeScale(0.5f);
    game->LoadBattleFromHome();
    EXPECT_TRUE(game->IsLoading());
    // The game counts as loading as soon as the request is made, but the loading screen is checked
    // one frame later.
    Step();
    EXPECT_TRUE(game->UI()->isLoading());
    RunFor(3);
    EXPECT_TRUE(game->IsBattling());
    EXPECT_FALSE(game->UI()->isLoading());
    EXPECT_THAT(stage.calls, ElementsAre("prepare", "deploy", "start"));
    EXPECT_EQ(&Scene::active(), game->currentScene());
    EXPECT_NE(game->currentScene(), home);

    stage.calls.clear();
    // The first request decides the battle as lost. The second, with the opposite result, is
    // refused with one error and adds no call, so the stage sees "end" and "lost" once.
    game->RequestEndBattle(false);
    game->RequestEndBattle(true);
    EXPECT_TRUE(game->IsEnding());
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_THAT(stage.calls, ElementsAre("end", "lost"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("RequestEndBattle isWin True fail")));

    stage.calls.clear();
    game->LoadHomeFromBattle(GotoWindowType::None);
    RunFor(3);
    EXPECT_TRUE(game->IsInHome());
    EXPECT_FALSE(game->UI()->isLoading());
    EXPECT_EQ(game->UI()->GetTopWindowID(), WindowID::Home);
    EXPECT_THAT(stage.calls, ElementsAre("clear"));
    log.TakeErrors();
}

// Leaving unpauses the battle behind the clouds, where it could still be won or lost.
TEST_F(BattleFlowTest, ABattleThatIsBeingLeftCanNoLongerEnd) {
    for (const bool toHome : {true, false}) {
        EnterBattle();
        if (toHome)
            game->LoadHomeFromBattle(GotoWindowType::None);
        else
            game->ReloadCurrentBattle();
        EXPECT_TRUE(game->IsLeavingBattle());
        // No frame runs between leaving and these two requests, so it is the leaving state itself
        // that has to turn away both the win and the revive offer.
        game->RequestEndBattle(true);
        game->RequestAskForReviveWhenLost();
        EXPECT_FALSE(game->IsAskingForRevive());
        RunFor(3);
        EXPECT_TRUE(toHome ? game->IsInHome() : game->IsBattling());
        EXPECT_FALSE(game->IsLeavingBattle());
        // Checked after the change is over, so a win that was merely delayed would be found too,
        // on the stage as well as in the window stack.
        EXPECT_THAT(stage.calls, ::testing::Not(::testing::Contains("won")));
        EXPECT_THAT(game->UI()->stack(), ::testing::Not(::testing::Contains(WindowID::Win)));
        if (toHome) {
            game->LoadBattleFromHome();
            RunFor(3);
        }
    }
    log.TakeErrors();
}

TEST_F(BattleFlowTest, OnlyOneSceneChangeRunsAtATime) {
    EXPECT_TRUE(game->CanChangeScene());
    game->LoadBattleFromHome();
    EXPECT_FALSE(game->CanChangeScene());
    // Both requests come while the first change is running. Each is refused with one error, which
    // makes two, and the single round of stage calls below shows that neither was queued for
    // later.
    game->LoadBattleFromHome();
    game->LoadHomeFromBattle(GotoWindowType::None);
    EXPECT_EQ(log.TakeErrors().size(), 2u);
    RunFor(3);
    EXPECT_TRUE(game->IsBattling());
    EXPECT_TRUE(game->CanChangeScene());
    EXPECT_THAT(stage.calls, ElementsAre("prepare", "deploy", "start"));
    log.TakeErrors();
}

TEST_F(BattleFlowTest, AFailedChangeLetsTheNextOneRun) {
    stage.failPrepare = true;
    // The task is kept because a failure is stored in it and does not reach the caller. Its status
    // can be read once the run is over.
    const Task<> failed = game->LoadBattleFromHome();
    RunFor(3);
    EXPECT_EQ(failed.status(), TaskStatus::Failed);
    // A failed change has to give the lock back like a finished one, or no scene could be entered
    // again.
    EXPECT_TRUE(game->CanChangeScene());
    log.TakeErrors();
}

TEST_F(BattleFlowTest, ALostBattleOffersOneRevive) {
    EnterBattle();
    game->RequestAskForReviveWhenLost();
    EXPECT_TRUE(game->IsAskingForRevive());
    // While the offer is open the battle still counts as running.
    EXPECT_TRUE(game->IsBattling());

    game->RequestRevive();
    EXPECT_TRUE(game->IsRevivedOnce());
    // The revive is used up, so this second loss makes no offer and ends the battle directly. The
    // calls follow that path: "revive", then "end" and "lost".
    game->RequestAskForReviveWhenLost();
    EXPECT_TRUE(game->IsEnding());
    EXPECT_THAT(stage.calls, ElementsAre("revive", "end", "lost"));
    log.TakeErrors();
}

TEST_F(BattleFlowTest, ALossWhileTheOfferIsOpenEndsTheBattle) {
    EnterBattle();
    game->RequestAskForReviveWhenLost();
    // A second loss with the offer still open counts as an answer to it: the battle ends, and no
    // revive is recorded as used.
    game->RequestAskForReviveWhenLost();
    EXPECT_TRUE(game->IsEnding());
    EXPECT_FALSE(game->IsRevivedOnce());
    log.TakeErrors();
}

TEST_F(BattleFlowTest, WithoutABattlefieldNoBattleIsEntered) {
    // Takes away the stage the fixture had set. The request must then leave the game in home and
    // log exactly one error.
    game->SetBattleStage(nullptr);
    game->LoadBattleFromHome();
    RunFor(1);
    EXPECT_TRUE(game->IsInHome());
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no battlefield")));
}

} // namespace
} // namespace ostrabay
