#include "roguelike/chests/RoguelikeChestGenerator.h"

#include "app/Game.h"
#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "battle/sides/AttackSide.h"
#include "data/levels/WavesConfigV2.h"
#include "data/troops/Classify.h"
#include "engine/scene/Node.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "roguelike/window/RoguelikeWindow.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Attacker.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>

namespace ostrabay::Roguelike {
namespace {

// The chest markers of a real floor: the first heroes taken, then raiders landed by the developers' spawn.
class ChestMarkerTest : public EngineTest {
protected:
    void SetUp() override {
        Game::Start();
        RunFor(4);
        GameManager* game = GameManager::Ins();
        ASSERT_TRUE(game && game->IsInHome());
        std::vector<CommanderID> commanders;
        for (const ProgressTeam& team : Progress::data()->formation().teams())
            commanders.push_back(team.commanderID());
        run = Shortcut::RoguelikeBattle();
        ASSERT_TRUE(run && run->LoadRoguelikeBattle(commanders));
        for (int frame = 0; frame < 900 && !run->IsWaitingForChoice(); ++frame)
            Step();
        auto* window = game->UI()->GetWindow<RoguelikeWindow>(WindowID::Roguelike);
        ASSERT_TRUE(window && window->IsOfferShown());
        RunFor(RoguelikeWindow::AppearSeconds(window->Cards().size()) + 0.2);
        for (BoonCard* card : window->Cards())
            if (window->IsOfferShown())
                window->OnCardPressed(*card);
        RunFor(4);
        ASSERT_FALSE(run->IsWaitingForChoice());
        field = Shortcut::Battlefield();
        log.TakeErrors();
    }

    // A boat of one elite of the floor's own (whose model the battle has loaded), and the elite once it stands aboard.
    Attacker* LandElite() {
        std::optional<AttackerID> elite;
        for (const WaveConfigV2& wave : field->attackSide()->StoryWaves().Waves())
            for (const WaveBoatConfigV2& boat : wave.Boats())
                if (Classify::NVIsElite(boat.attackerID()))
                    elite = boat.attackerID();
        if (!elite)
            return nullptr;
        const size_t before = field->attackSide()->Troops().size();
        field->attackSide()->CheatRequestSpawnBoat(*elite, 1, 1);
        for (int frame = 0; frame < 120 && field->attackSide()->Troops().size() == before; ++frame)
            Step();
        for (Troop* troop : field->attackSide()->Troops())
            if (auto* raider = dynamic_cast<Attacker*>(troop); raider && raider->attackerID() == *elite)
                return raider;
        return nullptr;
    }

    void Kill(Attacker& raider) {
        raider.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        Step(2);
    }

    int Markers() const {
        int markers = 0;
        for (const std::unique_ptr<Node>& child : field->effectsHolder()->children())
            markers += child->name() == "RoguelikeChest" && !child->isBeingDestroyed();
        return markers;
    }

    RoguelikeBattle* run = nullptr;
    Battlefield* field = nullptr;
};

// A second elite of the same wave replaces the first one's chest, and its marker stands alone on the island; the
// next wave's start takes that one down too.
TEST_F(ChestMarkerTest, ASecondElitesChestTakesTheFirstOnesMarkerAway) {
    Attacker* first = LandElite();
    ASSERT_TRUE(first);
    Kill(*first);
    ASSERT_TRUE(run->ChestGenerator().Chest());
    EXPECT_EQ(Markers(), 1);
    const Vec3 firstFell = run->ChestGenerator().Chest()->position;

    Attacker* second = LandElite();
    ASSERT_TRUE(second);
    Kill(*second);
    ASSERT_TRUE(run->ChestGenerator().Chest());
    EXPECT_NE(run->ChestGenerator().Chest()->position, firstFell);
    EXPECT_EQ(Markers(), 1) << "the first elite's marker was left on the island";

    // The wave's raiders fall, and the next wave starts by handing the chest over.
    for (int frame = 0; frame < 3600 && field->attackSide()->iWave() < 1; ++frame) {
        for (Troop* raider : std::vector<Troop*>(field->attackSide()->Troops()))
            if (!raider->IsOnBoat())
                raider->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        Step();
    }
    ASSERT_EQ(field->attackSide()->iWave(), 1);
    Step(2);
    EXPECT_EQ(Markers(), 0);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

} // namespace
} // namespace ostrabay::Roguelike
