/*
 * Builds the engine and the game on a virtual clock, then turns script lines into commands and
 * gives each a JSON answer. Play reads a line, Run finds and runs its command, and the command
 * lets game time pass through the Step methods, which all come down to StepFrames. Failures travel
 * as exceptions up to Run, which makes them an answer with "ok" false, and Play ends on that
 * answer. A quit request is only a flag until Play or StepFrames takes it and hands it to
 * Application.
 */
#include "drive/Driver.h"

#include "app/Game.h"
#include "data/setup/GameSetup.h"
#include "drive/DriveCommand.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/host/Screen.h"
#include "tutorial/TutorialSwitch.h"

#include <chrono>
#include <cmath>
#include <istream>
#include <ostream>

namespace ostrabay {
namespace {

DriveArguments Split(std::string_view rest) {
    // The line keeps its inner spacing for commands that take free text; the words lose it.
    DriveArguments arguments{.line = std::string(Strings::Trim(rest))};
    for (const std::string_view word : Strings::Words(rest))
        arguments.words.emplace_back(word);
    return arguments;
}

} // namespace

Driver::Driver(Options options) : _options(std::move(options)) {
    // The temporary folder's path goes back into the options, so options() names the folder in
    // use.
    if (_options.dataDirectory.empty()) {
        _temporary = std::make_unique<TemporaryDirectory>();
        _options.dataDirectory = _temporary->path();
    }
    std::filesystem::create_directories(_options.dataDirectory);
    _engine.emplace(HostSettings{.seed = _options.seed,
                                 .dataDirectory = _options.dataDirectory,
                                 .isDebug = _options.debug,
                                 .virtualStartUtc = _options.utc});
    // These settings and the link hook go in before Game::Start, so the game starts with them in
    // place.
    Shared<Screen>().FitWindow(_options.size.x, _options.size.y);
    Shared<TutorialSwitch>().isOn = _options.tutorial;
    // Links stay inside the run: the machine's browser never opens.
    Shared<GameSetup>().hooks.openUrl = [](const std::string& address) {
        Log::Info("drive | a link to {0} was followed but not opened", address);
    };
    Game::Start();
}

Driver::~Driver() {
    _engine.reset();
}

std::optional<Json> Driver::Run(std::string_view line) {
    line = Strings::Trim(line);
    if (line.empty() || line.front() == '#')
        return std::nullopt;
    // Without a blank the name is the whole line: "help" gives 4, and substr(4) is then an empty
    // rest.
    const size_t space = std::min(line.find_first_of(" \t"), line.size());
    const std::string_view name = line.substr(0, space);

    Json answer = Json::MakeObject({{"ok", true}});
    try {
        const DriveCommand* command = FindDriveCommand(name);
        if (!command)
            throw DriveError("unknown command '" + std::string(name) + "'; 'help' lists them");
        if (!Application::stoppedBy())
            command->run(*this, Split(line.substr(space)), answer);
    } catch (const std::exception& error) {
        // The answer is replaced whole, so results set before the throw are dropped.
        answer = Json::MakeObject({{"ok", false}, {"command", std::string(line)}, {"error", error.what()}});
    }
    // The game stopped before this command or while it ran: what broke is the answer, and the end of the script.
    if (const ContentError* stop = Application::stoppedBy())
        answer = Json::MakeObject({{"ok", false},
                                   {"command", std::string(line)},
                                   {"error", std::string("the game stopped: ") + stop->what()}});
    return answer;
}

int Driver::Play(std::istream& script, std::ostream& answers) {
    for (std::string line;;) {
        // A quit asked for by a signal while the last command ran takes effect before the next one is read.
        if (s_isQuitRequested.exchange(false))
            Application::Quit();
        if (Application::isQuitRequested() || !std::getline(script, line))
            return 0;
        const std::optional<Json> answer = Run(line);
        if (!answer)
            continue;
        // The flush in endl lets a reader at the other end of a pipe see this answer before the
        // next command runs.
        answers << answer->Dump() << std::endl;
        if (const Json* ok = answer->Find("ok"); ok && ok->text != "true")
            return 1;
    }
}

bool Driver::isEnding() {
    return Application::isQuitRequested() || Application::stoppedBy();
}

void Driver::StepFrames(int frames) {
    for (int frame = 0; frame < frames && !isEnding(); ++frame) {
        // The exchange clears the flag as it reads it, so one request leads to one Quit; this turn
        // runs no frame.
        if (s_isQuitRequested.exchange(false))
            Application::Quit();
        else if (!_frameWatcher)
            _engine->Step();
        else {
            const auto start = std::chrono::steady_clock::now();
            _engine->Step();
            _frameWatcher(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
}

void Driver::StepSeconds(double seconds) {
    // Rounds to the nearest whole frame: at 60 steps a second, 0.1 s is 6 frames and 0.005 s is
    // none.
    StepFrames(static_cast<int>(std::lround(seconds * Time::StepsPerSecond)));
}

bool Driver::StepUntil(double seconds, const std::function<bool()>& done) {
    const int frames = static_cast<int>(std::lround(seconds * Time::StepsPerSecond));
    for (int frame = 0; frame < frames && !isEnding(); ++frame) {
        if (done())
            return true;
        StepFrames(1);
    }
    // The loop tests before each frame, so this test covers the state after the last one. After a
    // stop `done` is not called; after a quit it still is.
    return !Application::stoppedBy() && done();
}

Vec2 Driver::ScreenPoint(double x, double y) const {
    const Screen& screen = Shared<Screen>();
    // On a screen 960 high, y 100 from the top becomes 860 from the bottom; ShotPixel turns 860
    // back into 100.
    return {static_cast<float>(x), static_cast<float>(screen.height() - y)};
}

Vec2 Driver::ShotPixel(Vec2 screenPoint) const {
    return {screenPoint.x, static_cast<float>(Shared<Screen>().height()) - screenPoint.y};
}

} // namespace ostrabay
