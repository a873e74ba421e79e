/*
 * Drives the home screen's commander stage inside a started game and reads back what it shows:
 * models, backdrops, clips and camera framing. SetUp brings the game to the home screen and makes
 * the stage visible; Show then asks for a team and steps frames until its model has landed.
 * Loading is asynchronous, so nearly all checks depend on stepping time between a request and its
 * result. The stage remembers the team and marker it last showed until it is hidden, which is why
 * several tests hide and show it before they begin.
 */
#include "home/stage/HomeStage.h"
#include "app/Game.h"
#include "data/config/GameConfig.h"
#include "data/troops/TroopsAssetConfig.h"
#include "engine/animation/Animator.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "engine/host/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "home/stage/HomeStageDefender.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "troops/visual/TroopAnimator.h"

namespace ostrabay {
namespace {

class HomeStageTest : public EngineTest {
protected:
    // A fatal assertion in here skips the test body, so the tests can use the stage pointer
    // without checking it. The home check comes before Ensure so that a start-up that stalled is
    // reported as such and not as a missing stage.
    void SetUp() override {
        Game::Start();
        RunFor(4);
        ASSERT_TRUE(GameManager::Ins() && GameManager::Ins()->IsInHome());
        stage = HomeStage::Ensure();
        ASSERT_NE(stage, nullptr);
        ASSERT_FALSE(stage->isVisible()) << "the stage waits hidden until a window asks for it";
        stage->SetVisible(true);
        // Takes out the errors logged while starting, so that a later look at the log sees those
        // of the test itself.
        log.TakeErrors();
    }

    // Asks for a team's commander and lets its model load and land.
    HomeStageDefender& Show(const ProgressTeam& team, TeamChangeFrom from, Node& at) {
        // The change is just begun here: the stage reports isReplacing until a later frame, so the
        // commander must not be read before the steps below.
        stage->ChangeTeam(team, from, at, false);
        Step(3);
        HomeStageDefender* shown = stage->commander();
        // Throws because gtest's fatal assertions need a function returning void, and a reference
        // has no empty value to hand back.
        if (!shown)
            throw std::runtime_error("no model shown");
        return *shown;
    }

    // Filled in by SetUp once the game runs; the fixture does not free it.
    HomeStage* stage = nullptr;
    // Member initialisers run after the EngineTest base is built and before SetUp, so this node
    // exists before the game starts.
    Node& marker = Node::Create("marker");
    // The choice of commanders matters to the backdrop test: SwordA and SwordD are common and
    // share a backdrop, SwordB is legendary and has another.
    const ProgressTeam swordA{1, CommanderID::SwordA, 1};
    const ProgressTeam swordB{2, CommanderID::SwordB, 1};
    const ProgressTeam swordD{3, CommanderID::SwordD, 1};
};

// Walks the whole enum, so a commander added later without a stage model fails here. The models
// are created directly, without going through the stage.
TEST_F(HomeStageTest, EveryCommanderHasAHomeStageModelThatLands) {
    const TroopsAssetConfig& assets = Progress::config()->TroopAssets();
    for (const CommanderID id : EnumValues<CommanderID>()) {
        const TemplateKey key(assets.GetHomeStageCommanderAR(id));
        // Checked before Instantiate, so that a missing asset is reported with its commander's
        // name.
        ASSERT_TRUE(TemplateExists(key)) << EnumName(id);
        Node& model = Instantiate(key);
        model.SetActive(true);
        HomeStageDefender& defender = model.RequireComponent<HomeStageDefender>();
        // No frame passes between this call and the checks, so Setup itself must start the show-up
        // clip and apply SmallScale.
        defender.Setup(true, id);
        ASSERT_NE(defender.troopAnimator(), nullptr) << EnumName(id);
        EXPECT_EQ(defender.troopAnimator()->currentVariant(), AnimType::HomeShowUp) << EnumName(id);
        EXPECT_FLOAT_EQ(model.localScale().x, HomeStageDefender::SmallScale) << EnumName(id);
        model.Destroy();
    }
    // Gives the scene a frame to process the destroyed models before the fixture is torn down.
    Step();
}

TEST_F(HomeStageTest, PagingSlidesTheOldModelOutAndTheNewOneIn) {
    struct Case {
        TeamChangeFrom from;
        float newStartsAt; // along world x from its spot, metres
    };
    // Next brings the new model in from positive x, Previous from negative x, and None puts it on
    // its spot with no offset.
    const Case cases[] = {
        {TeamChangeFrom::Next, HomeStage::MOVE_OUT_DISTANCE},
        {TeamChangeFrom::Previous, -HomeStage::MOVE_OUT_DISTANCE},
        {TeamChangeFrom::None, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.from));
        // Hiding makes the stage forget its team, so no case depends on what the one before left
        // behind.
        stage->SetVisible(false);
        stage->SetVisible(true);
        HomeStageDefender& first = Show(swordA, TeamChangeFrom::None, marker);
        // Waits as long as a slide takes, so nothing is still moving when the resting spot is
        // measured.
        RunFor(HomeStage::MOVE_OUT_DURATION);
        // A Ref turns false once its node is destroyed, which lets the test ask whether the old
        // model is gone; a plain reference would dangle by then.
        const Ref<Node> old(&first.node());
        const Vec3 spot = old->position();

        stage->ChangeTeam(swordB, c.from, marker, false);
        // Stops at the first frame in which the replacement is done, with five frames at most, so
        // the new model is measured while it is still close to its starting offset.
        for (int frame = 0; frame < 5 && stage->isReplacing(); ++frame)
            Step();
        ASSERT_NE(stage->commander(), nullptr);
        const Ref<Node> next(&stage->commander()->node());
        if (c.from == TeamChangeFrom::None) {
            // The swapped-out model needs one more frame before its Ref reads as gone.
            Step();
            EXPECT_FALSE(old) << "a change without a slide swaps the models at once";
            EXPECT_NEAR(next->position().x, spot.x, 1e-4f);
            continue;
        }
        // Within the frame's own step of the slide.
        EXPECT_NEAR(next->position().x - spot.x, c.newStartsAt, 1.f) << "the new model starts off to the side";
        RunFor(HomeStage::MOVE_OUT_DURATION + 0.05);
        EXPECT_FALSE(old) << "the old model is gone once it has left";
        EXPECT_NEAR(next->position().x, spot.x, 1e-4f) << "the new model stands on its spot";
    }
}

TEST_F(HomeStageTest, TheOldModelLeavesTowardsItsSide) {
    // The sign turns both directions into one check: a Next model that moved from x to x - d gives
    // -d * -1 = d, and a Previous one that moved to x + d gives d as well.
    for (const auto& [from, sign] : {std::pair{TeamChangeFrom::Next, -1.f}, std::pair{TeamChangeFrom::Previous, 1.f}}) {
        SCOPED_TRACE(EnumName(from));
        stage->SetVisible(false);
        stage->SetVisible(true);
        const Ref<Node> old(&Show(swordA, TeamChangeFrom::None, marker).node());
        const float start = old->position().x;
        stage->ChangeTeam(swordB, from, marker, false);
        // Measured at 90% of the slide because the model is destroyed on arrival; by then it must
        // have covered more than 80% of the way.
        RunFor(HomeStage::MOVE_OUT_DURATION * 0.9);
        ASSERT_TRUE(old);
        EXPECT_GT((old->position().x - start) * sign, HomeStage::MOVE_OUT_DISTANCE * 0.8f);
    }
}

TEST_F(HomeStageTest, TheSameTeamAtTheSameMarkerIsNotLoadedAgainUntilTheStageWasHidden) {
    HomeStageDefender& first = Show(swordA, TeamChangeFrom::None, marker);
    // The same address means the model was kept. The paging direction makes no difference: Next
    // with an unchanged team and marker still loads nothing.
    EXPECT_EQ(&Show(swordA, TeamChangeFrom::Next, marker), &first);

    Node& other = Node::Create("other marker");
    EXPECT_NE(&Show(swordA, TeamChangeFrom::None, other), &first) << "another marker places it anew";

    HomeStageDefender& placed = *stage->commander();
    stage->SetVisible(false);
    stage->SetVisible(true);
    EXPECT_NE(&Show(swordA, TeamChangeFrom::None, other), &placed) << "hiding forgot the team shown";
    // Three loads of the same commander leave a single entry, so reloading does not pile up
    // assets.
    EXPECT_EQ(stage->loadedARs().size(), 1u);
}

TEST_F(HomeStageTest, AChangeDuringAReplacementIsDropped) {
    stage->ChangeTeam(swordA, TeamChangeFrom::None, marker, false);
    ASSERT_TRUE(stage->isReplacing());
    // This request arrives before any frame has run, while SwordA is still loading. It is dropped,
    // not queued: after three frames SwordA stands there, and SwordB does not follow.
    stage->ChangeTeam(swordB, TeamChangeFrom::None, marker, false);
    Step(3);
    ASSERT_NE(stage->commander(), nullptr);
    EXPECT_EQ(stage->commander()->commanderID(), CommanderID::SwordA);
}

TEST_F(HomeStageTest, TheBackdropOfTheRarityIsRevealedAndAnEqualOneIsDimmedBehind) {
    Show(swordA, TeamChangeFrom::None, marker);
    const std::string common = stage->backgroundFront().sprite().key();
    Show(swordD, TeamChangeFrom::Next, marker); // common too
    // The front backdrop belongs to the new model and the back one to the model before it. With
    // equal sprites the back one is tinted; with different ones, as further down, it stays white.
    EXPECT_EQ(stage->backgroundBack().color(), HomeStage::SameBackdropTint);
    RunFor(HomeStage::MOVE_OUT_DURATION);
    Show(swordB, TeamChangeFrom::Next, marker); // legendary
    EXPECT_EQ(stage->backgroundBack().sprite().key(), common);
    EXPECT_NE(stage->backgroundFront().sprite().key(), common);
    EXPECT_EQ(stage->backgroundBack().color(), Color::White);

    // Show has already stepped three frames, so the mask is caught early in its growth; after
    // RevealDuration it must rest exactly at RevealScale.
    const Node& mask = stage->spriteMaskFront().node();
    EXPECT_LT(mask.localScale().x, 1.f) << "the reveal starts small";
    RunFor(HomeStage::RevealDuration + 0.1);
    EXPECT_FLOAT_EQ(mask.localScale().x, HomeStage::RevealScale);
}

TEST_F(HomeStageTest, ReactionsPlayTheirClipsAndReturnToIdle) {
    HomeStageDefender& shown = Show(swordB, TeamChangeFrom::None, marker);
    const TroopAnimator& animator = *shown.troopAnimator();
    // Six seconds outlast the show-up, level-up and gear clips used here, so idle must have taken
    // over by itself.
    RunFor(6);
    EXPECT_EQ(animator.currentVariant(), AnimType::HomeIdle) << "the show-up clip ends in idle";

    // The clip is read right after the call, with no step between, so a reaction has to switch at
    // once and not on the next frame.
    stage->OnCommanderLevelUp();
    EXPECT_EQ(animator.currentVariant(), AnimType::HomeLevelUp);
    RunFor(6);
    EXPECT_EQ(animator.currentVariant(), AnimType::HomeIdle);

    stage->OnGearEquiped();
    EXPECT_EQ(animator.currentVariant(), AnimType::HomeGearEquip);
    RunFor(6);
    EXPECT_EQ(animator.currentVariant(), AnimType::HomeIdle);

    EXPECT_NE(stage->OnCommanderUnlock(), nullptr) << "the unlock effect is handed to the popup";
    EXPECT_EQ(animator.currentVariant(), AnimType::HomeShowUp);
}

TEST_F(HomeStageTest, WithoutAModelReactionsDoNothing) {
    // Show was not called, so the stage has no commander. The unlock then yields null, which its
    // caller has to expect, and the other two reactions must simply return.
    EXPECT_EQ(stage->OnCommanderUnlock(), nullptr);
    stage->OnGearEquiped();
    stage->OnCommanderLevelUp();
}

TEST_F(HomeStageTest, TheReviveModelIdlesInRealTime) {
    HomeStageDefender& shown = Show(swordA, TeamChangeFrom::None, marker);
    // Cuts from the show-up clip to idle without a frame between, and puts the animator on
    // unscaled time.
    shown.SetupAsBattleReviveModel();
    EXPECT_EQ(shown.troopAnimator()->currentVariant(), AnimType::HomeIdle);
    EXPECT_TRUE(shown.troopAnimator()->animator().isUnscaled());
}

TEST_F(HomeStageTest, TheModelAndTheBackdropsRevealKeepTheirSizeOnTheCanvasOfEveryScreen) {
    const Camera& model = stage->node().FindDescendant("stageCamera")->RequireComponent<Camera>();
    const Camera& backdrop = stage->node().FindDescendant("stageCameraBackground")->RequireComponent<Camera>();
    // Canvas units that a metre spans at the model's depth, and that a unit of the backdrop's reveal spans.
    const auto spans = [&](int width, int height) {
        Shared<Screen>().FitWindow(width, height);
        // Shown anew after the resize, so the cameras are read in the state that showing the stage
        // at this size gives.
        stage->SetVisible(false);
        stage->SetVisible(true);
        const float canvasUnitsPerPixel =
            1 / std::min(width / Canvas::ReferenceSize.x, height / Canvas::ReferenceSize.y);
        const float modelMetre =
            height / (2 * HomeStage::ModelDepth * std::tan(model.fieldOfView() * Math::DegToRad / 2));
        return Vec2(modelMetre, height / (2 * backdrop.orthographicSize())) * canvasUnitsPerPixel;
    };
    const Vec2 reference = spans(540, 960);
    // Two screens are narrower than the 540 by 960 reference (0.45 and 0.43 against 0.56) and one
    // is wider (0.75), so both directions of fitting are covered, to within a thousandth.
    for (const auto& [width, height] : {std::pair{1080, 2400}, std::pair{1080, 2520}, std::pair{768, 1024}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        EXPECT_NEAR(spans(width, height).x, reference.x, reference.x * 1e-3f);
        EXPECT_NEAR(spans(width, height).y, reference.y, reference.y * 1e-3f);
    }
    // The screen is a shared object; this keeps the last size tried, 768 by 1024, from staying in
    // it.
    Shared<Screen>().FitWindow(Screen::DefaultWidth, Screen::DefaultHeight);
}

TEST_F(HomeStageTest, TheShortcutReachesTheStageOnlyAtHome) {
    EXPECT_EQ(Shortcut::HomeStage(), stage);
    // At home the task comes back already finished, so a caller gets the stage without waiting for
    // a frame.
    const Task<Ref<HomeStage>> found = Shortcut::GetHomeStage();
    ASSERT_TRUE(found.isDone());
    EXPECT_EQ(found.result().get(), stage);
}

} // namespace
} // namespace ostrabay
