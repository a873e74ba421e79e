// bench [--quick | --instructions] [--realm-server CONNECTION]: measures the real game on this machine and prints one
// JSON object. It times a step of the game, without drawing, in a melee kept at 200 living troops and again at 400, in
// rounds that alternate with the floor of bare crowd agents and capsules on the same island, so that both meet the same
// load; and 200 figures' clips alone. Then it draws a steady frame of that battle offscreen, reads, changes and writes
// a board of 100 rankings on a SQLite realm (and on the server named), draws the home stage, the summon's draw and
// the shop scrolled, frame after frame, and builds the largest window from its template, kits and parts included.
// `--quick` only proves that it runs;
// `--instructions` runs the step and the floor under callgrind and counts their instructions, which repeat exactly.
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
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/ids/GotoWindowType.h"
#include "drive/Driver.h"
#include "engine/animation/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Shared.h"
#include "engine/core/TemporaryDirectory.h"
#include "engine/core/Time.h"
#include "engine/draw/DrawListRenderer.h"
#include "engine/host/OffscreenDisplay.h"
#include "engine/navigation/Navigation.h"
#include "engine/render/RenderStats.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "platform/documents/PostgresDocuments.h"
#include "platform/documents/SqliteDocuments.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "roguelike/config/RoguelikeConfig.h"
#include "state/flow/GameManager.h"
#include "state/shortcut/Shortcut.h"
#include "troops/stats/TeamsStatV2.h"
#include "troops/troop/Troop.h"
#include "ui/window/UISetting.h"

#include <CLI/CLI.hpp>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define OSTRABAY_CALLGRIND 1
#endif

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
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
    int warmFrames;   // Before the measured ones, for the boats to land and the crowd to meet.
    int roundFrames;  // Of each melee and of the floor, in each round.
    int rounds;       // Rounds of each melee, each followed by one of the floor.
    int boardRounds;  // Boards of rankings read, changed and written.
    int screenFrames; // Of the home stage and of the summon's draw, drawn.
    int windowBuilds; // Of the largest window.
};
constexpr Lengths Full{900, 150, 6, 50, 30, 41};
constexpr Lengths Quick{30, 10, 2, 2, 10, 3};
// Under callgrind a frame takes some fifty times as long, and a count needs no rounds.
constexpr Lengths Counted{300, 60, 1, 0, 0, 0};

double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Rounded(double value) {
    return std::round(value * 100) / 100;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Whether callgrind counts the instructions run now. Each counted stretch ends with a dump of its own, named, which
// `CountUnderCallgrind` reads; outside callgrind (or built without its header) nothing is counted.
class Counter {
public:
    explicit Counter(bool isCounting) : _isCounting(isCounting) {}

    void Collect(bool on) {
        if (!_isCounting || on == _isCollecting)
            return;
        _isCollecting = on;
#ifdef OSTRABAY_CALLGRIND
        CALLGRIND_TOGGLE_COLLECT;
#endif
    }
    void Dump(const std::string& name, int frames) {
        Collect(false);
        if (!_isCounting)
            return;
        _frames[name] += frames;
#ifdef OSTRABAY_CALLGRIND
        CALLGRIND_DUMP_STATS_AT(name.c_str());
#endif
    }
    // Frames counted under each name.
    const std::map<std::string, int>& frames() const { return _frames; }

private:
    bool _isCounting;
    bool _isCollecting = false;
    std::map<std::string, int> _frames;
};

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
    double troopFrames = 0; // Living troops, added up over the measured frames.

    double Mean() const {
        return milliseconds.empty() ? 0
                                    : std::accumulate(milliseconds.begin(), milliseconds.end(), 0.0) /
                                          static_cast<double>(milliseconds.size());
    }
    double Troops() const { return milliseconds.empty() ? 0 : troopFrames / static_cast<double>(milliseconds.size()); }
    void Add(const Timings& other) {
        milliseconds.insert(milliseconds.end(), other.milliseconds.begin(), other.milliseconds.end());
        troopFrames += other.troopFrames;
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

void ReachHome(Driver& driver) {
    if (!driver.StepUntil(HomeSeconds, [] {
            const GameManager* game = GameManager::Ins();
            return game && game->IsInHome() && game->CanChangeScene();
        }))
        throw std::runtime_error("the game did not reach its home");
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

// The battle played by the driver's autoplayer while the melee is kept at `target`. The first frames of a melee only
// warm it. A battle that ends before enough frames are timed (the raiders may burn the village) is begun again, and
// warmed again.
class Fight {
public:
    Fight(Driver& driver, int target, int warmFrames, int& restarts, Counter& counter)
        : _driver(driver), _target(target), _warmFrames(warmFrames), _restarts(restarts), _counter(counter) {}
    ~Fight() { _driver.WatchFrames(nullptr); }

    // Plays on until `frames` more frames are timed; callgrind counts those frames' steps, and the autoplayer's choices
    // between them, under `name`.
    Timings Measure(int frames, const std::string& name) {
        constexpr int MostRestarts = 3;
        Timings timings;
        const auto nextIsTimed = [&] {
            return _melee && _frame >= _warmFrames && static_cast<int>(timings.milliseconds.size()) < frames;
        };
        _driver.WatchFrames([&](double milliseconds) {
            if (!_melee) // the battle is being begun
                return;
            _counter.Collect(false);
            // The autoplayer plays half a second at a time, so the frames past the measured ones are played but not
            // timed.
            if (nextIsTimed()) {
                timings.milliseconds.push_back(milliseconds);
                timings.troopFrames += _melee->Living();
            }
            ++_frame;
            _melee->TopUp(_target);
            _counter.Collect(nextIsTimed());
        });
        while (static_cast<int>(timings.milliseconds.size()) < frames) {
            if (!IsBattling() || !_melee) {
                _counter.Collect(false);
                if (_melee && ++_restarts > MostRestarts)
                    throw std::runtime_error("the battle keeps ending before the melee of " + std::to_string(_target) +
                                             " is measured");
                _melee.reset();
                if (!IsBattling())
                    BeginBattle(_driver);
                _melee = std::make_unique<Melee>(*Shortcut::Battlefield());
                _melee->TopUp(_target);
                _frame = 0;
            }
            _counter.Collect(nextIsTimed());
            const std::optional<Json> answer = _driver.Run("autoplay 0.5");
            if (const Json* ok = answer ? answer->Find("ok") : nullptr; !ok || ok->text != "true")
                throw std::runtime_error("the autoplayer failed: " + (answer ? answer->Dump() : std::string()));
        }
        _driver.WatchFrames(nullptr);
        _counter.Dump(name, frames);
        return timings;
    }

private:
    Driver& _driver;
    int _target;
    int _warmFrames;
    int& _restarts;
    Counter& _counter;
    std::unique_ptr<Melee> _melee;
    int _frame = 0;
};

// The floor of as many agents, on the battle's island; kept from round to round, and laid anew should the battle be
// begun again, since its island's mesh goes with the battle.
class FloorRun {
public:
    FloorRun(int agents, int warmFrames, Counter& counter)
        : _agents(agents), _warmFrames(warmFrames), _counter(counter) {
        Lay();
    }

    Timings Measure(int frames, const std::string& name) {
        if (Navigation::mesh() != _mesh)
            Lay();
        Timings timings;
        _counter.Collect(true);
        for (int frame = 0; frame < frames; ++frame)
            timings.milliseconds.push_back(_floor->Step());
        _counter.Dump(name, frames);
        return timings;
    }

private:
    void Lay() {
        _floor.reset();
        _mesh = Navigation::mesh();
        if (!_mesh)
            throw std::runtime_error("the island has no navigation mesh");
        _floor = std::make_unique<Floor>(*_mesh, _agents, 1);
        for (int frame = 0; frame < _warmFrames; ++frame)
            _floor->Step();
    }

    int _agents;
    int _warmFrames;
    Counter& _counter;
    const NavMesh* _mesh = nullptr;
    std::unique_ptr<Floor> _floor;
};

// A melee measured in rounds, each followed by a round of the floor, so that a change of the machine's load meets both
// alike: the ratio of each round to its floor, and all the frames together.
struct Rounds {
    Timings melee;
    Timings floor;
    std::vector<double> ratios;
};

Rounds MeasureInRounds(Fight& fight, FloorRun& floor, const Lengths& lengths, const std::string& name) {
    Rounds rounds;
    for (int round = 0; round < lengths.rounds; ++round) {
        const Timings melee = fight.Measure(lengths.roundFrames, name);
        const Timings bare = floor.Measure(lengths.roundFrames, "floor");
        rounds.ratios.push_back(melee.Mean() / bare.Mean());
        rounds.melee.Add(melee);
        rounds.floor.Add(bare);
    }
    return rounds;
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

// A screen as a player sees it, frame after frame: each frame's step and its drawing offscreen, timed together, and the
// draw calls of the world and the canvas.
struct Screenful {
    Timings steps;  // The game's step alone.
    Timings frames; // The step and the drawing.
    int mostDrawCalls = 0;
};

class ScreenTimer {
public:
    explicit ScreenTimer(Driver& driver) : _driver(driver) {
        driver.WatchFrames([this](double stepMilliseconds) {
            Shared<RenderStats>() = {};
            const Clock::time_point start = Clock::now();
            OffscreenDisplay::Capture();
            _screen.steps.milliseconds.push_back(stepMilliseconds);
            _screen.frames.milliseconds.push_back(stepMilliseconds + MillisecondsSince(start));
            _screen.mostDrawCalls = std::max(_screen.mostDrawCalls,
                                             Shared<RenderStats>().drawCalls + Shared<DrawListRenderer>().drawCalls());
        });
    }
    ~ScreenTimer() { _driver.WatchFrames(nullptr); }

    const Screenful& screen() const { return _screen; }

private:
    Driver& _driver;
    Screenful _screen;
};

// Runs the driver's commands; throws at the first that fails.
void Play(Driver& driver, std::initializer_list<std::string_view> commands) {
    for (const std::string_view command : commands)
        if (const std::optional<Json> answer = driver.Run(command); !answer || answer->Find("ok")->text != "true")
            throw std::runtime_error("'" + std::string(command) +
                                     "' failed: " + (answer ? answer->Dump() : std::string()));
}

// Closes what the home screen opened by itself (the daily gifts), as a player does.
void CloseOverHome(Driver& driver) {
    for (int tries = 0; tries < 6; ++tries) {
        const std::optional<Json> screen = driver.Run("screen");
        const Json* buttons = screen ? screen->Find("buttons") : nullptr;
        std::string close;
        for (const Json& button : buttons ? buttons->items : std::vector<Json>{})
            if (const Json* path = button.Find("path"); path && path->text.ends_with("/buttonClose"))
                close = path->text;
        if (close.empty())
            return;
        Play(driver, {"tap " + close, "wait 0.6"});
    }
}

void Report(Json& figures, const std::string& name, const Screenful& screen) {
    figures.Set(name + "_step_ms", Rounded(screen.steps.Mean()));
    figures.Set(name + "_frame_ms", Rounded(screen.frames.Mean()));
    figures.Set(name + "_draw_calls", screen.mostDrawCalls);
}

// The screens of the meta game, each for a while, from the battle left for home: the home stage, the summon page's
// draw of ten, and the shop's longest page scrolled from its top to its end and back.
void MeasureScreens(Driver& driver, int frames, Json& figures) {
    // From the battle, or from its end window should the raiders have won it.
    if (GameManager* game = GameManager::Ins(); game && !game->IsInHome())
        game->LoadHomeFromBattle(GotoWindowType::None);
    ReachHome(driver);
    // A player who has come as far as the shop.
    Play(driver, {"cleared 1 8", "wait 3"});
    CloseOverHome(driver);
    {
        ScreenTimer timer(driver);
        driver.StepFrames(frames);
        Report(figures, "home", timer.screen());
    }
    Play(driver, {"grant Gem 0 3000", "tap Home/tab0", "wait 1"});
    {
        ScreenTimer timer(driver);
        Play(driver, {"tap Home/buttonGemx10"});
        driver.StepFrames(frames);
        Report(figures, "summon", timer.screen());
    }
    CloseOverHome(driver);
    // The offers: the page of the most rows.
    Play(driver, {"tap Home/tab2", "wait 1", "tap Home/currencyPlus[0]", "wait 1", "tap Shop/shopTab2", "wait 1"});
    {
        ScreenTimer timer(driver);
        for (int stroke = 0; stroke < 3; ++stroke)
            Play(driver, {"drag 270 820 270 260", "wait 0.3"});
        for (int stroke = 0; stroke < 3; ++stroke)
            Play(driver, {"drag 270 260 270 820", "wait 0.3"});
        Report(figures, "shop", timer.screen());
    }
    Play(driver, {"tap Shop/buttonBack", "wait 1"});
}

// A roguelike floor at the top rank: ten heroes fielded at rank 8, each commander a giant, as a run that has taken
// every climb fields them (each team made and deployed the way the run deploys a hero), then the floor autoplayed while
// its waves come.
void MeasureRoguelikeFloor(Driver& driver, int frames, Json& figures) {
    constexpr int Teams = 10;
    Play(driver, {"cleared 1 12", "cleared 2 13", "wait 1"});
    CloseOverHome(driver);
    // The floor's first offer answered, as the autoplayer answers it: its heroes join.
    Play(driver, {"roguelike-start", "autoplay 2"});
    const Roguelike::RoguelikeBattle* run = Shortcut::RoguelikeBattle();
    const GameConfig* config = Shortcut::Config();
    const Roguelike::RoguelikeBattleLink& link = Roguelike::RoguelikeBattle::Link();
    if (!run || !config || !link.deployTeam || !link.makeGiant || !link.teamCount)
        throw std::runtime_error("the roguelike floor did not begin");
    const float giant = config->Roguelike().MaxRankScale();
    for (const TeamStatInput& team : run->TeamsInBattle())
        link.makeGiant(team.teamID, giant, true);
    const std::vector<CommanderID> pool = run->CommanderPools();
    for (size_t next = 0; link.teamCount() < Teams && next < pool.size(); ++next) {
        const auto [team, stat] =
            TeamsStatV2::CreateRoguelikeTemporaryTeam(pool[next], Constant::Roguelike::CommanderMaxRank, 0);
        const Task<> deployed = link.deployTeam(team);
        for (int frame = 0; frame < 600 && !deployed.isDone(); ++frame)
            driver.StepFrames(1);
        link.makeGiant(team.teamID, giant, true);
    }
    Play(driver, {"autoplay 4"});
    ScreenTimer timer(driver);
    Play(driver, {"autoplay " + std::to_string(static_cast<double>(frames) / Time::StepsPerSecond)});
    Report(figures, "roguelike", timer.screen());
    figures.Set("roguelike_teams", link.teamCount());
}

int NodesIn(const Node& node) {
    int nodes = 1;
    for (const auto& child : node.children())
        nodes += NodesIn(*child);
    return nodes;
}

// Builds every window of the list once to find the one with the most nodes, then builds that one again and again from
// its template's text, as the game does when a group is first shown: the kits' parts and styles are expanded and the
// tree is built with its components bound, switched off so that no hook runs. The median build, in milliseconds.
void MeasureLargestWindow(Driver& driver, int builds, Json& figures) {
    Node& holder = Node::Create("BenchWindows");
    std::string largest;
    int mostNodes = 0;
    for (const auto& [id, key] : UISetting::Load().windows)
        if (const int nodes = NodesIn(Instantiate(key, &holder, StartAs::Inactive)); nodes > mostNodes) {
            largest = key;
            mostNodes = nodes;
        }
    std::vector<double> milliseconds;
    for (int build = 0; build < builds; ++build) {
        ReleaseTemplate(largest);
        const Clock::time_point start = Clock::now();
        Instantiate(largest, &holder, StartAs::Inactive);
        milliseconds.push_back(MillisecondsSince(start));
    }
    holder.Destroy();
    driver.StepFrames(1);
    figures.Set("window_build_ms", Rounded(Median(milliseconds)));
    figures.Set("window_nodes", mostNodes);
    figures.Set("window", largest);
}

Json Measure(const Lengths& lengths, const std::string& server) {
    const Clock::time_point start = Clock::now();
    Driver driver(Driver::Options{});
    ReachHome(driver);
    const double startup = MillisecondsSince(start);
    const double crowdClips = FiguresMilliseconds(lengths.rounds * lengths.roundFrames);

    const double battleLoad = BeginBattle(driver);
    int restarts = 0;
    Counter counter(false);
    FloorRun floor(SmallMelee, lengths.warmFrames, counter);
    Rounds small;
    {
        Fight fight(driver, SmallMelee, lengths.warmFrames, restarts, counter);
        small = MeasureInRounds(fight, floor, lengths, "step_200");
    }
    const double peakResident = PeakResidentMegabytes();

    const RenderStats drawn = SteadyFrame(driver);

    Fight fight(driver, LargeMelee, lengths.warmFrames, restarts, counter);
    const Rounds large = MeasureInRounds(fight, floor, lengths, "step_400");
    Timings bare = small.floor;
    bare.Add(large.floor);
    const double smallRatio = Median(small.ratios);

    Json figures = Json::MakeObject({
        {"step_ms", Rounded(small.melee.Mean())},
        {"step_p99_ms", Rounded(small.melee.Percentile99())},
        {"step_400_ms", Rounded(large.melee.Mean())},
        {"floor_ms", Rounded(bare.Mean())},
        {"step_floor_ratio", Rounded(smallRatio)},
        {"step_400_ratio", Rounded(Median(large.ratios) / smallRatio)},
        {"step_p99_ratio", Rounded(small.melee.Percentile99() / small.melee.Mean())},
        {"figures_200_ms", Rounded(crowdClips)},
        {"draw_calls", drawn.drawCalls},
        {"triangles", drawn.triangles},
        {"startup_ms", Rounded(startup)},
        {"battle_load_ms", Rounded(battleLoad)},
        {"peak_rss_mb", Rounded(peakResident)},
        {"troops", Rounded(small.melee.Troops())},
        {"troops_400", Rounded(large.melee.Troops())},
        {"frames", static_cast<int>(small.melee.milliseconds.size())},
        {"rounds", lengths.rounds},
        {"restarts", restarts},
    });
    MeasureRealms(driver, lengths.boardRounds, server, figures);
    MeasureScreens(driver, lengths.screenFrames, figures);
    MeasureRoguelikeFloor(driver, 2 * lengths.screenFrames, figures);
    MeasureLargestWindow(driver, lengths.windowBuilds, figures);
    return figures;
}

// Under callgrind: the steps of both melees and the floor, each counted apart; the frames counted under each name.
Json CountedRun() {
    Driver driver(Driver::Options{});
    ReachHome(driver);
    BeginBattle(driver);
    int restarts = 0;
    Counter counter(true);
    FloorRun floor(SmallMelee, Counted.warmFrames, counter);
    {
        Fight fight(driver, SmallMelee, Counted.warmFrames, restarts, counter);
        fight.Measure(Counted.roundFrames, "step_200");
    }
    floor.Measure(Counted.roundFrames, "floor");
    Fight fight(driver, LargeMelee, Counted.warmFrames, restarts, counter);
    fight.Measure(Counted.roundFrames, "step_400");
    Json frames = Json::MakeObject({});
    for (const auto& [name, count] : counter.frames())
        frames.Set(name, count);
    return Json::MakeObject({{"frames", frames}, {"restarts", restarts}});
}

// Each dump of callgrind's, `callgrind.out.N`, names the stretch that it counted and its instructions.
std::map<std::string, double> ReadDumps(const std::filesystem::path& folder) {
    std::map<std::string, double> instructions;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind("callgrind.out.", 0) != 0)
            continue;
        std::ifstream dump(entry.path());
        std::string name;
        double total = 0;
        for (std::string line; std::getline(dump, line);) {
            constexpr std::string_view Trigger = "desc: Trigger: Client Request: ";
            if (line.rfind(Trigger, 0) == 0)
                name = line.substr(Trigger.size());
            else if (line.rfind("summary: ", 0) == 0 || line.rfind("totals: ", 0) == 0)
                total = std::stod(line.substr(line.find(' ') + 1));
        }
        if (!name.empty())
            instructions[name] += total;
    }
    return instructions;
}

// Runs this program again under callgrind and turns its dumps into instructions a frame.
Json CountUnderCallgrind() {
    if (std::system("valgrind --version > /dev/null 2>&1") != 0)
        throw std::runtime_error("valgrind is not installed (tools/packages.txt lists it)");
#ifndef OSTRABAY_CALLGRIND
    throw std::runtime_error("this bench was built without valgrind's header, so it cannot count");
#endif
    const TemporaryDirectory folder;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe");
    const auto quoted = [](const std::filesystem::path& path) { return "'" + path.string() + "'"; };
    const std::string command = "valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file=" +
                                quoted(folder.path() / "callgrind.out") + " " + quoted(self) + " --counted > " +
                                quoted(folder.path() / "frames.json") + " 2> " + quoted(folder.path() / "valgrind.log");
    if (std::system(command.c_str()) != 0) {
        std::ifstream log(folder.path() / "valgrind.log");
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        throw std::runtime_error("the run under callgrind failed: " +
                                 text.substr(text.size() > 2000 ? text.size() - 2000 : 0));
    }
    std::ifstream answer(folder.path() / "frames.json");
    const std::string text((std::istreambuf_iterator<char>(answer)), std::istreambuf_iterator<char>());
    const Json run = Json::Parse(text, "the counted run's answer");
    const std::map<std::string, double> instructions = ReadDumps(folder.path());
    const auto perFrame = [&](const std::string& name) {
        const Json* frames = run.Find("frames")->Find(name);
        const auto found = instructions.find(name);
        if (!frames || found == instructions.end())
            throw std::runtime_error("callgrind counted nothing for " + name);
        return found->second / std::stod(frames->text);
    };
    const double step = perFrame("step_200");
    const double floor = perFrame("floor");
    const double large = perFrame("step_400");
    return Json::MakeObject({
        {"step_instructions", static_cast<int64_t>(std::llround(step))},
        {"step_400_instructions", static_cast<int64_t>(std::llround(large))},
        {"floor_instructions", static_cast<int64_t>(std::llround(floor))},
        {"step_floor_ratio", Rounded(step / floor)},
        {"step_400_ratio", Rounded(large / step)},
        {"frames", Counted.roundFrames},
        {"restarts", *run.Find("restarts")},
    });
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Measures a step of the real game in a large melee, its floor, its drawing and its start.", "bench");
    bool quick = false;
    app.add_flag("--quick", quick, "A few frames of each, to prove that it runs; the figures mean nothing");
    bool instructions = false;
    app.add_flag(
        "--instructions", instructions,
        "Counts the instructions of the step and the floor under callgrind, a few minutes; they repeat exactly");
    bool counted = false;
    app.add_flag("--counted", counted, "The run that --instructions starts under callgrind")->group("");
    std::string server;
    app.add_option("--realm-server", server,
                   "A PostgreSQL connection text of a realm's operator: a board of rankings is measured there too");
    CLI11_PARSE(app, argc, argv);
    try {
        const Json figures = counted        ? CountedRun()
                             : instructions ? CountUnderCallgrind()
                                            : Measure(quick ? Quick : Full, server);
        std::cout << figures.Dump() << std::endl;
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "bench: " << error.what() << "\n";
        return 1;
    }
}
