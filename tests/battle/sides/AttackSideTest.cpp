/*
 * Runs an AttackSide through its waves with crews and raiders that do nothing by themselves, and
 * checks when boats set out, when a wave ends and when the side wins. Prepare turns lists of
 * delays into wave configs and hands the side MakeCrew as its factory, so the crews it launches
 * are FakeCrews noted in the crews list. A test then kills the raiders with KillAll and lets time
 * pass, and the side moves on by itself. Waves count from 0, and their starts are heard as
 * NextWave events.
 */
#include "battle/sides/AttackSide.h"
#include "battle/BattleWorldHooks.h"
#include "battle/sides/AttackCrew.h"
#include "data/audio/AudioConfig.h"
#include "data/config/GameConfig.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Shared.h"
#include "engine/core/Time.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioService.h"
#include "foundation/events/EventDispatcher.h"
#include "support/EngineTest.h"
#include "troops/troop/Troop.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <stdexcept>

namespace ostrabay {
namespace {

// MakeCrew gives these troops neither stats nor a brain, so both questions get a fixed answer.
class InertTroop : public Troop {
public:
    bool IsTargetable() const override { return true; }
    bool IsDamageable() const override { return true; }
};

class FakeCrew : public AttackCrew {
public:
    void OnUpdate() override {}
    // True only while there is a boat: exchange clears the flag and returns its old value. A false
    // therefore tells a test that the boat was already gone.
    bool SinkBoat() override { return std::exchange(hasBoat, false); }
    // The deaths are reported straight to the crew, with no damage dealt, so the side hears of
    // them within the call.
    void CommandSuicide() override {
        for (Troop* troop : Troops())
            OnTroopDie(*troop);
    }
    void ClearBoat() override { hasBoat = false; }

    bool hasBoat = true;
    float launchedAt = 0;
};

class WinCountingSide : public AttackSide {
public:
    int wins = 0;

protected:
    // Counts the request instead of ending the battle, so a second win would show as well.
    void RequestWin() override { ++wins; }
};

class WaveHeard : public Object {
public:
    void OnNextWave(const std::any& wave) { waves.push_back(std::any_cast<int>(wave)); }
    std::vector<int> waves;
};

class AttackSideTest : public EngineTest {
protected:
    AttackSideTest() {
        EventDispatcher::RegisterListener(EventID::NextWave, &heard, &WaveHeard::OnNextWave);
        side.onCurrentWaveEnd.Add(&heard, [this] { ++waveEnds; });
    }

    // Each wave lists its boats' delays; a negative one marks a boat that cannot be made, after the same delay, and
    // one above `EmptyCrew` a boat none of whose raiders can be made, after that much more.
    static constexpr float EmptyCrew = 100;
    void Prepare(const std::vector<std::vector<float>>& delays) {
        std::vector<WaveConfigV2> waves;
        for (const std::vector<float>& wave : delays) {
            std::vector<WaveBoatConfigV2> boats;
            // A 3 gives two raiders of level 1 after 3 s. A -3 gives quantity 0 after 3 s, on
            // which MakeCrew throws. A 103 gives 103 mod 100 = 3 s and two raiders of level 0, so
            // MakeCrew adds none.
            for (float delay : wave)
                boats.emplace_back(AttackerID::S1_MilitiaA, delay < 0 ? 0 : 2, std::fmod(std::abs(delay), EmptyCrew),
                                   delay >= EmptyCrew ? 0 : 1, 0, paths);
            waves.emplace_back(std::move(boats));
        }
        side.PrepareBattle(nullptr, nullptr, &defense, config, WavesConfigV2(std::move(waves)),
                           [this](AttackSide& attack, const WaveBoatConfigV2& boat) { return MakeCrew(attack, boat); });
    }

    std::unique_ptr<AttackCrew> MakeCrew(AttackSide& attack, const WaveBoatConfigV2& boat) {
        // The side has to catch this, log one error and carry on with the wave.
        if (boat.Quantity() == 0)
            throw std::runtime_error("the hull is missing");
        auto crew = std::make_unique<FakeCrew>();
        crew->Setup(attack);
        for (int i = 0; i < boat.Quantity() && boat.AttackerLevel() > 0; ++i)
            crew->OnTroopBorn(Node::Create("Raider").AddComponent<InertTroop>());
        crew->launchedAt = Time::time();
        // The side owns the crew once it is returned. This list only looks on, so its pointers are
        // good no longer than the side keeps its teams.
        crews.push_back(crew.get());
        return crew;
    }

    void KillAll() {
        // The cast holds because MakeCrew is the side's only factory and makes nothing but
        // FakeCrew.
        for (Team* team : side.Teams())
            static_cast<FakeCrew*>(team)->CommandSuicide();
    }

    GameConfig config;
    std::vector<BoatPathConfig> paths{BoatPathConfig{}};
    WinCountingSide side;
    WinCountingSide defense;
    std::vector<FakeCrew*> crews;
    WaveHeard heard;
    int waveEnds = 0;
};

// Boat delays add up in scaled time and a pause holds them; boats that set out together blow one horn, through the
// audio service as every sound of the battle.
TEST_F(AttackSideTest, BoatDelaysAddUpInScaledTimeAndAPauseHoldsThem) {
    config.Audio().sound.battle._startWaves[AttackerID::S1_MilitiaA] = "audio/battle/horn";
    AudioService& audio = Node::Create("Audio").AddComponent<AudioService>();
    Shared<BattleWorldHooks>().playSound = [&audio](const std::string& clip, std::optional<Vec3>) {
        audio.PlaySound(clip);
    };
    const std::deque<std::string>& heard = Shared<AudioMixer>().recentSounds();
    // Each delay counts from the boat before, so the boats set out at 2, 2 + 0 = 2 and 2 + 5 = 7
    // s. The runs below give 1 + 0 + 7 = 8 s of scaled time, just enough for the last.
    Prepare({{2, 0, 5}});
    side.StartBattle(0);
    RunFor(1);
    Time::SetTimeScale(0);
    RunFor(10);
    EXPECT_TRUE(crews.empty());
    Time::SetTimeScale(1);
    RunFor(7);
    ASSERT_EQ(crews.size(), 3u);
    const float expected[] = {2, 2, 7};
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(crews[i]->launchedAt, expected[i], 3 * Time::Step) << i;
    EXPECT_EQ(std::ranges::count(heard, std::string("audio/battle/horn")), 2) << "the first two boats set out together";
    // The hooks are shared and this one holds a reference to a local variable, so it must be gone
    // before the test returns.
    Shared<BattleWorldHooks>().playSound = nullptr;
}

TEST_F(AttackSideTest, TheNextWaveComesOneSecondAfterTheFieldIsClearAndOnlyTheFinalOneWins) {
    Prepare({{0}, {0, 3}});
    side.StartBattle(0);
    RunFor(0.5);
    ASSERT_EQ(crews.size(), 1u);
    KillAll();
    // 0.9 s after the field was cleared is still within the one second of waiting; the 0.2 s
    // further down go past it.
    RunFor(0.9);
    EXPECT_EQ(waveEnds, 0);
    EXPECT_EQ(heard.waves, std::vector<int>{0});
    RunFor(0.2);
    EXPECT_EQ(waveEnds, 1);
    EXPECT_EQ(heard.waves, (std::vector<int>{0, 1}));
    EXPECT_EQ(side.wins, 0);

    RunFor(0.5);
    ASSERT_EQ(crews.size(), 2u);
    KillAll(); // the final wave's last boat is still to come
    EXPECT_EQ(side.wins, 0);
    // The wave has already run for 0.5 s, so 3 more bring it past the last boat's delay of 3 s.
    RunFor(3);
    ASSERT_EQ(crews.size(), 3u);
    EXPECT_TRUE(side.StoryDoneSpawn());
    EXPECT_TRUE(crews[0]->SinkBoat() == false) << "the first crew's boat sank at the second wave's start";
    KillAll();
    EXPECT_EQ(side.wins, 1);
}

TEST_F(AttackSideTest, AFinalWaveThatLeavesNoCrewStillWins) {
    struct Case {
        const char* name;
        std::vector<std::vector<float>> waves;
        int startWave;
        int errors;
    };
    const Case cases[] = {
        {"empty final wave", {{0}, {}}, 0, 0},
        {"final boat fails after the others died", {{0}, {0, -3}}, 0, 1},
        {"final crew has no raider", {{0}, {0, EmptyCrew + 3}}, 0, 1},
        {"a crew with no raider holds no wave open", {{EmptyCrew}, {0}}, 0, 1},
        {"skipped past the last wave", {{0}}, 1, 0},
    };
    for (const Case& c : cases) {
        // The cases share one side, so the game before is ended first. On the first pass the side
        // has not been prepared yet, and OnEndGame has to bear that.
        side.OnEndGame();
        crews.clear();
        side.wins = 0;
        Prepare(c.waves);
        side.StartBattle(c.startWave);
        RunFor(0.5);
        KillAll();
        // The first wave is cleared at 0.5 s, so the second starts at about 1.5 s and its first
        // boat is there to be killed at 2.5 s. A boat with a delay of 3 s is due at 4.5 s, within
        // the last run, when nobody else is left alive.
        RunFor(2);
        KillAll();
        RunFor(3);
        EXPECT_EQ(side.wins, 1) << c.name;
        EXPECT_EQ(log.TakeErrors().size(), static_cast<size_t>(c.errors)) << c.name;
    }
}

TEST_F(AttackSideTest, AReviveKillsTheRaidersAndRestartsTheWaveWithANewChain) {
    Prepare({{0}, {0}, {0, 30}, {0}});
    side.StartBattle(0);
    for (int wave = 0; wave < 2; ++wave) {
        RunFor(0.5);
        KillAll();
        RunFor(1.1);
    }
    RunFor(0.5);
    ASSERT_EQ(side.iWave(), 2);
    ASSERT_EQ(side.Teams().size(), 1u);
    const int endsBefore = waveEnds;

    side.ReviveBattle(true);
    EXPECT_EQ(waveEnds, endsBefore + 1);
    EXPECT_TRUE(side.Teams().empty());
    EXPECT_EQ(side.wins, 0);
    // Longer than the 30 s that the wave's second boat waits. If the old chain still ran, a fourth
    // crew would appear.
    RunFor(40);
    EXPECT_EQ(waveEnds, endsBefore + 1) << "the old chain is over";
    EXPECT_EQ(crews.size(), 3u);

    side.RestartWaves();
    RunFor(0.5);
    EXPECT_EQ(side.iWave(), 2);
    EXPECT_EQ(crews.size(), 4u);
    EXPECT_EQ(heard.waves, (std::vector<int>{0, 1, 2, 2}));

    // With true the restart played wave 2 again; with false it is to go on with wave 3.
    side.ReviveBattle(false);
    EXPECT_EQ(side.iWaveToRestart(), 3);
}

} // namespace
} // namespace ostrabay
