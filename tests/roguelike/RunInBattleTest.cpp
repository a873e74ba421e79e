#include "roguelike/battle/RoguelikeBattle.h"

#include "app/Game.h"
#include "battle/areas/GatherArea.h"
#include "battle/field/Battlefield.h"
#include "battle/island/Island.h"
#include "battle/physics/LayerHelper.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseSide.h"
#include "battle/sides/DefenseTeam.h"
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/levels/WavesConfigV2.h"
#include "data/troops/Classify.h"
#include "engine/scene/Node.h"
#include "roguelike/chests/RoguelikeChestGenerator.h"
#include "roguelike/config/RoguelikeConfig.h"
#include "roguelike/window/RoguelikeWindow.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "support/EngineTest.h"
#include "troops/damage/AttackHelper.h"
#include "troops/stats/TeamStatV2.h"
#include "troops/stats/TeamsStatV2.h"
#include "troops/troop/Attacker.h"
#include "troops/troop/Defender.h"
#include "ui/manager/UIManager.h"

#include <gmock/gmock.h>

namespace ostrabay::Roguelike {
namespace {

// A real floor with its first heroes taken; raiders landed by the developers' spawn, and waves ended by force.
class RunInBattleTest : public EngineTest {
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
        TakeOffer();
        field = Shortcut::Battlefield();
        log.TakeErrors();
    }

    // Waits for the wave's offer and takes its cards until it closes.
    void TakeOffer() {
        for (int frame = 0; frame < 900 && !run->IsWaitingForChoice(); ++frame)
            Step();
        auto* window = GameManager::Ins()->UI()->GetWindow<RoguelikeWindow>(WindowID::Roguelike);
        ASSERT_TRUE(window && window->IsOfferShown());
        RunFor(RoguelikeWindow::AppearSeconds(window->Cards().size()) + 0.2);
        for (BoonCard* card : window->Cards())
            if (window->IsOfferShown())
                window->OnCardPressed(*card);
        RunFor(4);
        ASSERT_FALSE(run->IsWaitingForChoice());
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

    // The health of a raider of the floor's first wave's kind, landed by a boat of the wave now running.
    float LandedRaiderHealth() {
        const AttackerID kind = field->attackSide()->StoryWaves().Waves().front().Boats().front().attackerID();
        const std::vector<Troop*> before = field->attackSide()->Troops();
        field->attackSide()->CheatRequestSpawnBoat(kind, 1, 1);
        for (int frame = 0; frame < 120; ++frame) {
            for (Troop* troop : field->attackSide()->Troops())
                if (std::ranges::find(before, troop) == before.end())
                    return troop->health().TotalHealth();
            Step();
        }
        return 0;
    }

    void Kill(Attacker& raider) {
        raider.TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
        Step(2);
    }

    // The wave's raiders fall as they land, and the next wave starts.
    void EndWave() {
        const int next = field->attackSide()->iWave() + 1;
        for (int frame = 0; frame < 3600 && field->attackSide()->iWave() < next; ++frame) {
            for (Troop* raider : std::vector<Troop*>(field->attackSide()->Troops()))
                if (!raider->IsOnBoat())
                    raider->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
            Step();
        }
        ASSERT_EQ(field->attackSide()->iWave(), next);
    }

    DefenseTeam* Team(int teamID) const {
        for (DefenseTeam* team : field->defenseSide()->DefenseTeams())
            if (team->teamID() == teamID)
                return team;
        for (ostrabay::Team* team : field->defenseSide()->DeadTeams())
            if (auto* defense = dynamic_cast<DefenseTeam*>(team); defense && defense->teamID() == teamID)
                return defense;
        return nullptr;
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
TEST_F(RunInBattleTest, ASecondElitesChestTakesTheFirstOnesMarkerAway) {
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

    // The next wave starts by handing the chest over.
    EndWave();
    Step(2);
    EXPECT_EQ(Markers(), 0);
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// A raider is as strong as the wave it sails in: the raiders' bonus of that wave is on its health.
TEST_F(RunInBattleTest, RaidersTakeTheBonusOfTheWaveTheySailIn) {
    const float first = LandedRaiderHealth();
    ASSERT_GT(first, 0);
    EndWave();
    TakeOffer();
    const RoguelikeConfig& config = Shortcut::Config()->Roguelike();
    ASSERT_GT(config.GetAttackerWaveStatBonus(1), config.GetAttackerWaveStatBonus(0));
    EXPECT_FLOAT_EQ(LandedRaiderHealth() / first,
                    (1 + config.GetAttackerWaveStatBonus(1)) / (1 + config.GetAttackerWaveStatBonus(0)));
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// A commander at the top rank is a giant, and one that falls comes back with the next wave's revive a giant again.
TEST_F(RunInBattleTest, ACommanderAtTheTopRankWhoFallsComesBackAGiant) {
    ASSERT_FALSE(run->TeamsInBattle().empty());
    const int teamID = run->TeamsInBattle().front().teamID;
    TeamStatV2* stat = TeamsStatV2::GetRuntimeStat(teamID);
    ASSERT_TRUE(stat);
    stat->SetRoguelikeCommanderInfo(Constant::Roguelike::CommanderMaxRank, stat->RoguelikeFloorClassDamageBonus(),
                                    stat->RoguelikeAttackBoostPack());
    const float giant = Shortcut::Config()->Roguelike().MaxRankScale();
    RoguelikeBattle::Link().makeGiant(teamID, giant, true);
    RunFor(0.5);
    DefenseTeam* team = Team(teamID);
    ASSERT_TRUE(team && team->Commander());
    EXPECT_FLOAT_EQ(team->Commander()->node().localScale().x, giant);

    team->Commander()->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    Step(2);
    EndWave();
    for (int frame = 0; frame < 900 && !run->IsWaitingForChoice(); ++frame)
        Step();
    ASSERT_TRUE(run->IsWaitingForChoice()) << "the wave's offer follows its revive";
    RunFor(0.5);
    team = Team(teamID);
    ASSERT_TRUE(team && team->Commander() && team->Commander()->IsAlive());
    EXPECT_FLOAT_EQ(team->Commander()->node().localScale().x, giant) << "the commander came back at its own size";
    EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
}

// A tap on the defenders' layer selects the team whose troop it lands on; one that lands on something else there is a
// miss, as a tap beside every troop is.
TEST_F(RunInBattleTest, ATapOnTheDefendersLayerSelectsOnlyATeamsTroop) {
    ASSERT_FALSE(field->defenseSide()->DefenseTeams().empty());
    DefenseTeam* team = field->defenseSide()->DefenseTeams().front();
    const auto tapAt = [this](Vec3 point) { field->OnUserTap(Ray{point + Vec3(0, 30, 0), Vec3(0, -1, 0)}); };
    tapAt(team->Commander()->Position());
    EXPECT_EQ(field->SelectTeam(), team);
    field->UnSelectTeam();

    GatherArea* empty = field->island()->GetNearestFreeArea(team->gatherArea()->center(), nullptr);
    ASSERT_TRUE(empty);
    Node& stray = Build("<node layer=\"" + std::to_string(LayerHelper::defenderLayer) +
                            R"("><CapsuleCollider radius="0.4" height="2.4" center="0 1.2 0"/></node>)",
                        field->effectsHolder());
    stray.SetPosition(empty->center());
    Step();
    tapAt(empty->center());
    EXPECT_EQ(field->SelectTeam(), nullptr);
}

// A floor's teams are the run's own: their stats go once the floor is left, so that none is kept floor after floor.
TEST_F(RunInBattleTest, TheFloorsTeamsAndTheirStatsGoOnceTheFloorIsLeft) {
    std::vector<int> teamIDs;
    for (const TeamStatInput& team : run->TeamsInBattle())
        teamIDs.push_back(team.teamID);
    ASSERT_FALSE(teamIDs.empty());
    for (const int teamID : teamIDs)
        ASSERT_TRUE(TeamsStatV2::GetRuntimeStat(teamID));
    const std::vector<int> formation = [] {
        std::vector<int> ids;
        for (const ProgressTeam& team : Progress::data()->formation().teams())
            ids.push_back(team.ID());
        return ids;
    }();

    GameManager::Ins()->LoadHomeFromBattle(GotoWindowType::None);
    for (int frame = 0; frame < 1200 && !GameManager::Ins()->IsInHome(); ++frame)
        Step();
    ASSERT_TRUE(GameManager::Ins()->IsInHome());
    if (RoguelikeBattle* left = Shortcut::RoguelikeBattle())
        EXPECT_THAT(left->TeamsInBattle(), testing::IsEmpty());
    for (const int teamID : teamIDs)
        EXPECT_FALSE(TeamsStatV2::GetRuntimeStat(teamID)) << "team " << teamID << " outlived its floor";
    for (const int teamID : formation)
        EXPECT_TRUE(TeamsStatV2::GetRuntimeStat(teamID)) << "formation team " << teamID << " was let go";
}

} // namespace
} // namespace ostrabay::Roguelike
