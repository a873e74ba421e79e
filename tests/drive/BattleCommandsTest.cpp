#include "battle/areas/GatherArea.h"
#include "battle/field/Battlefield.h"
#include "battle/hud/BattleHudLink.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "battle/rating/StarRating.h"
#include "battle/rating/TimescaleService.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseSide.h"
#include "data/config/GameConfig.h"
#include "drive/Driver.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "state/flow/GameManager.h"
#include "state/progress/MapProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "troops/damage/AttackHelper.h"
#include "troops/troop/Defender.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace ostrabay {
namespace {

using testing::HasSubstr;

// The first campaign level, begun through the driver, and taps on it at the pixels that `field` gives.
class BattleCommandsTest : public testing::Test {
protected:
    BattleCommandsTest() {
        EXPECT_EQ(Run("battle 1 1 Easy").Dump(), R"({"ok":true})");
        field = Shortcut::Battlefield();
    }

    Json Run(std::string_view line) {
        const std::optional<Json> answer = driver.Run(line);
        return answer ? *answer : Json();
    }

    static int Number(const Json& object, std::string_view key) {
        const Json* value = object.Find(key);
        return value ? static_cast<int>(value->number()) : -1;
    }

    void TapAt(const Json& object) { Run(Format("tap {0} {1}", Number(object, "x"), Number(object, "y"))); }

    // The first team, tapped on the map where its troops stand.
    DefenseTeam& SelectFirstTeam() {
        const Json answer = Run("field");
        TapAt(answer.Find("teams")->items.at(0));
        DefenseTeam& team = *field->defenseSide()->DefenseTeams().at(0);
        EXPECT_EQ(field->SelectTeam(), &team);
        return team;
    }

    Driver driver{{}};
    Battlefield* field = nullptr;
};

TEST_F(BattleCommandsTest, ASelectedTeamSlowsTheGameAndWalksToTheTappedArea) {
    ASSERT_NE(field, nullptr);
    DefenseTeam& team = SelectFirstTeam();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.1f);
    EXPECT_EQ(field->tapMove(), Battlefield::TapMove::Troop);

    const std::vector<GatherArea*> areas = field->island()->GatherAreas();
    const Json shown = Run("field");
    const std::vector<Json>& onShot = shown.Find("areas")->items;
    size_t target = 0;
    while (target < areas.size() && (!areas[target]->isEmpty() || areas[target]->neighbours().empty()))
        ++target;
    ASSERT_LT(target, areas.size());
    TapAt(onShot[target]);
    EXPECT_EQ(team.gatherArea(), areas[target]);
    EXPECT_EQ(field->SelectTeam(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_EQ(field->tapMove(), Battlefield::TapMove::Nothing);
}

TEST_F(BattleCommandsTest, TheEndOfTheBattleEndsTheSelectionAndItsSlowDown) {
    SelectFirstTeam();
    GameManager::Ins()->RequestEndBattle(true);
    EXPECT_EQ(field->SelectTeam(), nullptr);
    EXPECT_FALSE(Shared<TimescaleService>().IsAffectOn(TimescaleService::AffectID::TroopSelect));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    Run("tap 270 400");
    EXPECT_EQ(field->SelectTeam(), nullptr) << "an ended battle takes no taps";
}

TEST_F(BattleCommandsTest, ATapOnNoAreaEndsTheSelectionAndTheTeamStays) {
    DefenseTeam& team = SelectFirstTeam();
    GatherArea* held = team.gatherArea();
    Run("tap 20 20");
    EXPECT_EQ(field->SelectTeam(), nullptr);
    EXPECT_EQ(team.gatherArea(), held);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// A crowd that strikes in one frame is one blow, as every sound of the game: a clip repeats no sooner than a tenth of a
// second of real time after it was last heard.
TEST_F(BattleCommandsTest, TroopsSoundingOneClipAtOnceAreHeardOnce) {
    ASSERT_NE(field, nullptr);
    const std::vector<Troop*> troops = field->defenseSide()->Troops();
    ASSERT_GE(troops.size(), 2u);
    const std::deque<std::string>& heard = Shared<AudioMixer>().recentSounds();
    const auto blows = [&] { return std::ranges::count(heard, std::string("audio/troop/sword_1")); };
    const auto before = blows();
    for (Troop* troop : troops)
        troop->Side().PlaySound("audio/troop/sword_1", troop->Position());
    EXPECT_EQ(blows(), before + 1);
    Run("wait 0.2");
    troops[1]->Side().PlaySound("audio/troop/sword_1", troops[1]->Position());
    EXPECT_EQ(blows(), before + 2);
}

TEST_F(BattleCommandsTest, ATeamSentIntoAFreeHouseRecoversAndComesOut) {
    DefenseTeam& team = SelectFirstTeam();
    field->OnUserTapRecover();
    Run("wait 0.1");
    const std::vector<House*> houses = field->island()->Houses();
    const Json shown = Run("field");
    TapAt(shown.Find("houses")->items.at(1));
    EXPECT_EQ(field->SelectTeam(), nullptr);
    ASSERT_EQ(team.retreatHouse(), houses[1]);
    EXPECT_EQ(team.state(), DefenseTeam::State::Retreat);
    EXPECT_FALSE(houses[1]->availableForRecover());

    Run("wait 15");
    EXPECT_EQ(team.retreatHouse(), nullptr);
    EXPECT_TRUE(houses[1]->availableForRecover());
    EXPECT_NE(team.gatherArea(), nullptr);
    EXPECT_EQ(team.TroopCount(), team.CurrentTroopCount());
}

TEST_F(BattleCommandsTest, TheTappableHousesRefreshOnGameTimeSoNotWhileTheGameStands) {
    SelectFirstTeam();
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, true);
    field->OnUserTapRecover();
    Run("wait 1");
    EXPECT_TRUE(field->tapableHouses().empty()) << "no game time has passed";
    Shared<TimescaleService>().TurnAffect(TimescaleService::AffectID::Pause, false);
    Run("wait 0.1");
    EXPECT_FALSE(field->tapableHouses().empty());
}

TEST_F(BattleCommandsTest, ASelectedTeamThatDiesIsUnselectedAndTheFieldReportsIt) {
    DefenseTeam& team = SelectFirstTeam();
    team.Commander()->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    Run("wait 0.5");
    EXPECT_EQ(field->SelectTeam(), nullptr);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_THAT(Run("field").Dump(), HasSubstr(R"("deadTeams":1)"));
}

TEST_F(BattleCommandsTest, ADeadTeamIsRevivedFromTheCardAndAReviveRestartsTheWave) {
    DefenseTeam& team = *field->defenseSide()->DefenseTeams().at(1);
    team.Commander()->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    Run("wait 1");
    ASSERT_FALSE(team.IsAlive());
    Shared<BattleHudLink>().reviveTeam(team);
    Run("wait 5");
    EXPECT_TRUE(team.IsAlive());
    EXPECT_EQ(team.TroopCount(), team.CurrentTroopCount());
    EXPECT_NE(team.gatherArea(), nullptr);

    // Raiders on the field, landed or still aboard: a wave is under way.
    for (int look = 0; look < 40 && field->attackSide()->Troops().empty(); ++look)
        Run("wait 0.5");
    ASSERT_FALSE(field->attackSide()->Troops().empty()) << "a boat has come";
    const int wave = field->attackSide()->iWave();
    field->ReviveBattle();
    Run("wait 0.5");
    EXPECT_TRUE(GameManager::Ins()->IsBattling());
    EXPECT_EQ(field->attackSide()->iWave(), wave);
    EXPECT_EQ(field->defenseSide()->DefenseTeams().size(), 3u);
}

TEST_F(BattleCommandsTest, ALostBattleReplaysFromItsFirstWaveWithFullTeams) {
    for (DefenseTeam* team : field->defenseSide()->DefenseTeams())
        team->Commander()->TakeDamageFrom(AttackHelper::CreateForceDeadAttack());
    Run("wait 1");
    ASSERT_TRUE(GameManager::Ins()->IsEnding());
    EXPECT_FALSE(field->starRating()->IsWin());
    EXPECT_EQ(Run("until Lose 10").Dump(), R"({"ok":true})");
    Run("wait 5");
    Run("grant Energy 0 30");
    EXPECT_EQ(Run("tap Lose/buttonReplay").Find("ok")->text, "true");
    EXPECT_EQ(Run("until Battle 30").Dump(), R"({"ok":true})");
    Run("wait 2");
    ASSERT_TRUE(GameManager::Ins()->IsBattling());
    const std::vector<DefenseTeam*> teams = field->defenseSide()->DefenseTeams();
    ASSERT_EQ(teams.size(), 3u);
    for (DefenseTeam* team : teams)
        EXPECT_EQ(team->TroopCount(), team->CurrentTroopCount());
    EXPECT_EQ(field->attackSide()->iWave(), 0);
    EXPECT_THAT(Run("field").Dump(), HasSubstr(R"("deadTeams":0)"));
}

// A won battle left before its end window opens: that window, which records the win, belongs to the battle left and
// never opens over the next one, whose cards take taps. The driver waits for it, as a player leaves from it.
TEST_F(BattleCommandsTest, AnEndWindowNeverOpensOverTheNextBattle) {
    GameManager& game = *GameManager::Ins();
    MapProgress& map = Progress::data()->map();
    const int errors = Number(Run("errors"), "count");
    game.RequestEndBattle(true);
    field->SetBattleInfo(BattleInfo(game.Config()->Levels(), 1, 3, LevelDifficulty::Easy));
    game.LoadBattleFromBattle();
    ASSERT_EQ(Run("until Battle 60").Dump(), R"({"ok":true})");
    Run("wait 3");
    EXPECT_THAT(Run("screen").Dump(), testing::Not(HasSubstr(R"("Win")")));
    EXPECT_FALSE(map.IsLevelPassed(1, 3, LevelDifficulty::Easy)) << "the battle left gave its win to the next";
    Run("tap Battle/ownButton");
    EXPECT_NE(field->SelectTeam(), nullptr) << "the card's tap did not reach it";
    Run("tap Battle/ownButton");

    game.RequestEndBattle(true);
    ASSERT_EQ(Run("battle 1 2 Easy").Dump(), R"({"ok":true})");
    EXPECT_TRUE(map.IsLevelPassed(1, 3, LevelDifficulty::Easy)) << "the driver left before the win was recorded";
    EXPECT_FALSE(map.IsLevelPassed(1, 2, LevelDifficulty::Easy));
    Run("wait 3");
    EXPECT_THAT(Run("screen").Dump(), testing::Not(HasSubstr(R"("Win")")));
    EXPECT_EQ(Number(Run("errors"), "count"), errors);
}

TEST_F(BattleCommandsTest, AutoplayWinsTheFirstLevelAndBadArgumentsAreRefused) {
    EXPECT_THAT(Run("autoplay 600").Dump(), HasSubstr(R"("result":"win")"));
    EXPECT_TRUE(GameManager::Ins()->IsEnding());
    for (const char* wrong : {"battle 1 1 Medium", "battle 9 1 Easy", "battle 1", "field now", "autoplay"})
        EXPECT_THAT(Run(wrong).Dump(), HasSubstr(R"("ok":false)")) << wrong;
}

// Levels where the autoplayer's battles once never ended, and one long enough for its commanders' rage to fill.
TEST_F(BattleCommandsTest, AutoplayedBattlesEndAndCastTheSkillsWhoseRageIsFull) {
    struct Case {
        const char* why;
        int lineupLevel;
        const char* battle;
        int leastSkills;
    };
    for (const Case& c : {Case{"rage fills", 1, "battle 1 5 Easy", 1},
                          Case{"a shield line out-reached by its raiders", 100, "battle 1 4 Easy", 0}}) {
        SCOPED_TRACE(c.why);
        Run(Format("lineup SwordA:{0} BowC:{0} ShieldD:{0}", c.lineupLevel));
        ASSERT_EQ(Run(c.battle).Dump(), R"({"ok":true})");
        const Json answer = Run("autoplay 480");
        EXPECT_THAT(answer.Dump(), testing::Not(HasSubstr(R"("result":"timeout")")));
        EXPECT_GE(Number(answer, "skills"), c.leastSkills);
    }
}

// A quit asked for by a signal (SIGTERM, say) in the middle of an autoplayed battle ends the run there: no frame runs
// after it, so a loop that waited for the game clock to reach its limit waited for ever.
TEST_F(BattleCommandsTest, AQuitDuringAnAutoplayedBattleEndsTheRunAfterItsAnswer) {
    driver.WatchFrames([](double) { Driver::RequestQuit(); });
    std::istringstream script("autoplay 480\nscreen\n");
    std::ostringstream answers;
    EXPECT_EQ(driver.Play(script, answers), 0);
    const std::string written = answers.str();
    EXPECT_THAT(written, HasSubstr(R"("result":"timeout")"));
    EXPECT_EQ(std::count(written.begin(), written.end(), '\n'), 1) << written;
}

// A lost roguelike floor offers its one revive. The autoplayer takes it by the window's video, as a player does, so
// that the window closes, the wave begins again and the floor plays on; taken behind the window's back, the open
// window held the battle paused and, once its count ran out, lost the floor that had just been revived.
TEST(AutoplayRoguelikeTest, TakesTheRevivesOfferThroughItsWindowAndPlaysOn) {
    Driver driver{{}};
    const auto run = [&driver](std::string_view line) {
        const std::optional<Json> answer = driver.Run(line);
        return answer ? answer->Dump() : std::string();
    };
    ASSERT_THAT(run("until Home 60"), HasSubstr(R"("ok":true)"));
    ASSERT_THAT(run("roguelike-start"), HasSubstr(R"("ok":true)"));
    ASSERT_THAT(run("autoplay 20"), HasSubstr(R"("result":"timeout")"));
    GameManager& game = *GameManager::Ins();
    game.RequestAskForReviveWhenLost();
    ASSERT_TRUE(game.IsAskingForRevive());
    EXPECT_THAT(run("autoplay 30"), HasSubstr(R"("result":"timeout")"));
    EXPECT_TRUE(game.IsBattling());
    EXPECT_TRUE(game.IsRevivedOnce());
    EXPECT_THAT(run("screen"), testing::Not(HasSubstr(R"("Revive")")));
    EXPECT_GT(Time::timeScale(), 0);
}

// Ambushers flee their hitters each its own way, so that their crew's centroid lies where none of them stands: teams
// sent there stood between ambushers that bombed them from beyond their reach, and won only after five minutes or more.
// An ambusher level of the last chapter, 4-2 Easy, its raiders held at level 106 whatever the campaign's tuning says
// today. Ambushers flee their hitters one by one, so a team sent to their crew's centroid stands between them, out of
// reach; met where each stands, they fall within about three minutes (some four without). Lineups of 22 to 26 stand
// on the edge of this level, where a battle is won or lost by the random stream alone.
class AmbusherBattleTest : public testing::Test {
protected:
    AmbusherBattleTest() { Content::Put("tables/levels/chapter_4.csv", Pinned()); }

    static std::string Pinned() {
        std::istringstream original(Content::Read("tables/levels/chapter_4.csv"));
        std::string table, line;
        while (std::getline(original, line)) {
            if (line.starts_with("2,Easy,")) {
                // The raider level is the row's second field from the end.
                const size_t quantity = line.rfind(',');
                const size_t start = line.rfind(',', quantity - 1) + 1;
                line = line.substr(0, start) + "106" + line.substr(quantity);
            }
            table += line + "\n";
        }
        return table;
    }

    Json Run(std::string_view line) {
        const std::optional<Json> answer = driver.Run(line);
        return answer ? *answer : Json();
    }

    Driver driver{{}};
};

TEST_F(AmbusherBattleTest, TheAutoplayerMeetsThemWhereTheyStand) {
    ASSERT_THAT(Run("until Home 60").Dump(), HasSubstr(R"("ok":true)"));
    for (const int lineupLevel : {27, 30}) {
        SCOPED_TRACE(lineupLevel);
        Run(Format("lineup SwordA:{0} BowC:{0} ShieldD:{0}", lineupLevel));
        ASSERT_EQ(Run("battle 4 2 Easy").Dump(), R"({"ok":true})");
        const Json answer = Run("autoplay 480");
        EXPECT_THAT(answer.Dump(), HasSubstr(R"("result":"win")"));
        const Json* seconds = answer.Find("seconds");
        ASSERT_NE(seconds, nullptr);
        EXPECT_LT(seconds->number(), 200);
    }
}

} // namespace
} // namespace ostrabay
