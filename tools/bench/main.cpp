// bench [--quick] [--realm-server CONNECTION]: measures the real game on this machine and prints one JSON object. It
// times a step of the game, without drawing, in a melee kept at 200 living troops and again at 400, and beside it the
// floor of bare crowd agents and capsules on the same island and 200 figures' clips alone; then it draws a steady frame
// of that battle offscreen, and reads, changes and writes a board of 100 rankings on a SQLite realm (and on the server
// named). `--quick` only proves that it runs.
#include "app/Game.h"
#include "battle/effects/UnitsHolder.h"
#include "battle/field/Battlefield.h"
#include "battle/field/TroopSpawner.h"
#include "battle/island/Island.h"
#include "battle/sides/AttackCrew.h"
#include "battle/sides/AttackSide.h"
#include "battle/sides/DefenseSide.h"
#include "bench/Boards.h"
#include "bench/Floor.h"
#include "drive/Driver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Shared.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/core/Time.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Node.h"
#include "platform/documents/PostgresDocuments.h"
#include "platform/documents/SqliteDocuments.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "troops/troop/Troop.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace ostrabay;
using Clock = std::chrono::steady_clock;

// The battle that is measured: the first campaign island.
constexpr const char* BattleCommand = "battle 1 1 Easy";
constexpr int SmallMelee = 200;
constexpr int LargeMelee = 400;
constexpr double HomeSeconds = 60; // Game seconds that the splash may take at most.

struct Lengths {
    int warmFrames;    // Before the measured ones, for the boats to land and the crowd to meet.
    int measureFrames; // Of each melee, and of the floor.
    int boardRounds;   // Boards of rankings read, changed and written.
};
constexpr Lengths Full{900, 900, 50};
constexpr Lengths Quick{30, 30, 2};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

// The largest resident size of this process so far, in MiB.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024;
    throw std::runtime_error("/proc/self/status has no VmHWM line");
}

struct Timings {
    std::vector<double> milliseconds;
    double troops = 0; // Living troops, on average over the measured frames.

    double Mean() const {
        return milliseconds.empty() ? 0
                                    : std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
                                          static_cast<double>(milliseconds.size());
    }
    double Percentile99() const {
        if (milliseconds.empty())
            return 0;
        std::vector<double> sorted = milliseconds;
        std::sort(sorted.begin(), sorted.end());
        return sorted[static_cast<size_t>(std::ceil(0.99 * static_cast<double>(sorted.size()))) - 1];
    }
};

// Keeps the battle at a number of living troops by launching more crews of the level's own boats, whose raiders the
// battle has loaded.
class Melee {
public:
    explicit Melee(Battlefield& field) : _field(field), _spawner(*GameManager::Ins()->Config(), field.Info().Mode()) {
        _spawner.SetHolder(&field.unitsHolder()->node());
        for (const WaveConfigV2& wave : field.attackSide()->StoryWaves().Waves())
            _boats.insert(_boats.end(), wave.Boats().begin(), wave.Boats().end());
        if (_boats.empty())
            throw std::runtime_error("the measured level has no boats");
    }

    int Living() const {
        int living = 0;
        for (const Side* side :
             {static_cast<const Side*>(_field.attackSide()), static_cast<const Side*>(_field.defenseSide())})
            for (const Troop* troop : side->Troops())
                living += troop->IsAlive() ? 1 : 0;
        return living;
    }

    void TopUp(int target) {
        AttackSide& attack = *_field.attackSide();
        for (int living = Living(); living < target;) {
            std::unique_ptr<AttackCrew> crew = _spawner.MakeCrew(attack, _boats[_next++ % _boats.size()]);
            living += crew->TroopCount();
            attack.AddTeam(std::move(crew));
        }
    }

private:
    Battlefield& _field;
    TroopSpawner _spawner;
    std::vector<WaveBoatConfigV2> _boats;
    size_t _next = 0;
};

bool IsBattling() {
    const GameManager* game = GameManager::Ins();
    return game && game->IsBattling();
}

// Begins the measured battle; how long that took, in milliseconds.
double BeginBattle(Driver& driver) {
    const Clock::time_point start = Clock::now();
    if (const std::optional<Json> answer = driver.Run(BattleCommand); !answer || answer->Find("ok")->text != "true")
        throw std::runtime_error("the battle did not start: " + (answer ? answer->Dump() : std::string()));
    const double milliseconds = MillisecondsSince(start);
    const Battlefield* field = Shortcut::Battlefield();
    if (!field || !field->attackSide() || !field->defenseSide() || !field->unitsHolder())
        throw std::runtime_error("the battle has no field");
    return milliseconds;
}

// Plays the battle with the driver's autoplayer while the melee is kept at `target`, and times the frames after the
// warm ones. A battle that ends before enough frames are timed (the raiders may burn the village) is begun again, and
// warmed again.
Timings Fight(Driver& driver, int target, const Lengths& lengths, int& restarts) {
    constexpr int MostRestarts = 3;
    Timings timings;
    std::unique_ptr<Melee> melee;
    int frame = 0;
    double troops = 0;
    driver.WatchFrames([&](double milliseconds) {
        if (!melee) // the battle is being begun
            return;
        // The autoplayer plays half a second at a time, so the frames past the measured ones are played but not timed.
        if (frame++ >= lengths.warmFrames && static_cast<int>(timings.milliseconds.size()) < lengths.measureFrames) {
            timings.milliseconds.push_back(milliseconds);
            troops += melee->Living();
        }
        melee->TopUp(target);
    });
    while (static_cast<int>(timings.milliseconds.size()) < lengths.measureFrames) {
        if (!IsBattling() || !melee) {
            if (melee && ++restarts > MostRestarts)
                throw std::runtime_error("the battle keeps ending before the melee of " + std::to_string(target) +
                                         " is measured");
            melee.reset();
            if (!IsBattling())
                BeginBattle(driver);
            melee = std::make_unique<Melee>(*Shortcut::Battlefield());
            melee->TopUp(target);
            frame = 0;
        }
        GameManager& game = *GameManager::Ins();
        if (game.IsAskingForRevive())
            game.RequestRevive();
        const std::optional<Json> answer = driver.Run("autoplay 0.5");
        if (const Json* ok = answer ? answer->Find("ok") : nullptr; !ok || ok->text != "true")
            throw std::runtime_error("the autoplayer failed: " + (answer ? answer->Dump() : std::string()));
    }
    driver.WatchFrames(nullptr);
    timings.troops = troops / static_cast<double>(timings.milliseconds.size());
    return timings;
}

Timings FloorTimings(int agents, const Lengths& lengths) {
    const NavMesh* mesh = Navigation::mesh();
    if (!mesh)
        throw std::runtime_error("the island has no navigation mesh");
    Floor floor(*mesh, agents, 1);
    Timings timings;
    for (int frame = 0; frame < lengths.warmFrames + lengths.measureFrames; ++frame)
        if (const double milliseconds = floor.Step(); frame >= lengths.warmFrames)
            timings.milliseconds.push_back(milliseconds);
    timings.troops = agents;
    return timings;
}

// A crowd of figures on the shared clips, advanced and read as a renderer reads their hands, apart from any battle:
// milliseconds a frame.
double FiguresMilliseconds(int frames) {
    constexpr std::array Clips = {"Idle", "Run", "Attack_1", "Skill_1", "Walk", "ReadyFight", "Stun", "Throw"};
    Node& root = Node::Create("BenchFigures");
    std::vector<Animator*> crowd;
    for (int i = 0; i < SmallMelee; ++i) {
        Animator& animator = Node::Create("Figure", &root).AddComponent<Animator>();
        animator.Play(Clips[static_cast<size_t>(i) % Clips.size()]);
        animator.Advance(0.01f * static_cast<float>(i));
        crowd.push_back(&animator);
    }
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < frames; ++frame) {
        for (Animator* animator : crowd)
            animator->Advance(Time::Step);
        for (Animator* animator : crowd)
            (void)animator->bone("RightHand")->worldMatrix();
    }
    const double milliseconds = MillisecondsSince(start) / frames;
    root.Destroy();
    return milliseconds;
}

// What drawing the battle costs once it is under way. The first frame that is drawn also draws what is kept from frame
// to frame (the ground under the sea), so the figures are of the frame after it, one step later.
RenderStats SteadyFrame(Driver& driver) {
    OffscreenDisplay::Capture();
    driver.StepFrames(1);
    OffscreenDisplay::Capture();
    return Shared<RenderStats>();
}

// A board of 100 on a realm file of its own, and on the server named, if any.
void MeasureRealms(Driver& driver, int rounds, const std::string& server, Json& figures) {
    const TemporaryDirectory folder;
    SqliteDocuments local(folder.path() / "bench.sqlite");
    const BoardTimings onFile = MeasureBoards(driver, local, rounds);
    figures.Set("board_frame_ms", Rounded(onFile.frameMs));
    figures.Set("board_sqlite_ms", Rounded(onFile.roundTripMs));
    if (!server.empty()) {
        PostgresDocuments shared(server);
        figures.Set("board_postgres_ms", Rounded(MeasureBoards(driver, shared, rounds).roundTripMs));
    }
}

Json Measure(const Lengths& lengths, const std::string& server) {
    const Clock::time_point start = Clock::now();
    Driver driver(Driver::Options{});
    if (!driver.StepUntil(HomeSeconds, [] {
            const GameManager* game = GameManager::Ins();
            return game && game->IsInHome() && game->CanChangeScene();
        }))
        throw std::runtime_error("the game did not reach its home");
    const double startup = MillisecondsSince(start);
    const double crowdClips = FiguresMilliseconds(lengths.measureFrames);

    const double battleLoad = BeginBattle(driver);
    int restarts = 0;
    const Timings small = Fight(driver, SmallMelee, lengths, restarts);
    const Timings floor = FloorTimings(SmallMelee, lengths);
    const double peakResident = PeakResidentMegabytes();

    const RenderStats drawn = SteadyFrame(driver);

    const Timings large = Fight(driver, LargeMelee, lengths, restarts);

    Json figures = Json::MakeObject({
        {"step_ms", Rounded(small.Mean())},
        {"step_p99_ms", Rounded(small.Percentile99())},
        {"step_400_ms", Rounded(large.Mean())},
        {"floor_ms", Rounded(floor.Mean())},
        {"figures_200_ms", Rounded(crowdClips)},
        {"draw_calls", drawn.drawCalls},
        {"triangles", drawn.triangles},
        {"startup_ms", Rounded(startup)},
        {"battle_load_ms", Rounded(battleLoad)},
        {"peak_rss_mb", Rounded(peakResident)},
        {"troops", Rounded(small.troops)},
        {"troops_400", Rounded(large.troops)},
        {"frames", static_cast<int>(small.milliseconds.size())},
        {"restarts", restarts},
    });
    MeasureRealms(driver, lengths.boardRounds, server, figures);
    return figures;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures a step of the real game in a large melee, its floor, its drawing and its start.", "bench");
    bool quick = false;
    app.add_flag("--quick", quick, "A few frames of each, to prove that it runs; the figures mean nothing");
    std::string server;
    app.add_option("--realm-server", server,
                   "A PostgreSQL connection text of a realm's operator: a board of rankings is measured there too");
    CLI11_PARSE(app, argc, argv);
    try {
        std::cout << Measure(quick ? Quick : Full, server).Dump() << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << "\n";
        return 1;
    }
}
