// The game on the desktop: reads the command line, opens the window and plays until the player quits.
#include "app/Game.h"
#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/draw/Sprite.h"
#include "engine/host/DesktopHost.h"
#include "tutorial/TutorialSwitch.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <iostream>
#include <random>

namespace {

using namespace ostrabay;

// The first call fixes the zero point, so it returns about 0. The steady clock never runs
// backwards, whatever happens to the system's date.
double SecondsSinceStart() {
    static const auto start = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// This one follows the system clock and can jump when that is set.
double SecondsSince1970() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Returns the process's exit code: 1 when the save folder can't be made or broken content stopped
// the game, else 0.
int Play(const Game::Options& options, Game::Size size) {
    std::error_code error;
    // A folder that already exists is no error.
    std::filesystem::create_directories(options.dataDirectory, error);
    if (error) {
        std::cerr << "ostrabay: cannot use " << options.dataDirectory << " for saves: " << error.message() << "\n";
        return 1;
    }

    // The host is declared before the engine, so the engine is destroyed first, while the host
    // still exists.
    DesktopHost host("Ostrabay", {size.width, size.height});
    Engine engine({.seed = options.seed,
                   .dataDirectory = options.dataDirectory,
                   .isDebug = options.isDebug,
                   .realClock = SecondsSinceStart,
                   .wallClock = SecondsSince1970});
    host.Connect();
    // A new player is led through the first battles and the home screen.
    Shared<TutorialSwitch>().isOn = true;
    if (const Sprite icon = Sprite::Find("app/icon"))
        host.SetIcon(icon);
    // The tutorial switch is set before this call, so that whatever the first scene builds can
    // already read it.
    Game::Start();
    host.Run(engine);
    if (const ContentError* error = Application::stoppedBy()) {
        std::cerr << "ostrabay: " << error->what() << "\n";
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Ostrabay: defend an island village against raiders who land from boats.", "ostrabay");
    Game::Options options{.dataDirectory = Game::DefaultDataDirectory(), .seed = std::random_device()()};
    std::string size = "540x960";
    app.add_option("--data-dir", options.dataDirectory, "Where saves and settings are kept")->capture_default_str();
    app.add_option("--size", size, "The window's size in pixels, WIDTHxHEIGHT")->capture_default_str();
    app.add_flag("--debug", options.isDebug, "Shows the developers' tools");
    app.set_version_flag("--version", std::string(Application::version()));
    // Returns from `main` on --help, --version or a bad option.
    CLI11_PARSE(app, argc, argv);

    try {
        // Checked after parsing, because --data-dir can supply the folder that the environment
        // lacks.
        if (options.dataDirectory.empty())
            throw std::runtime_error("no folder for saves: set HOME, XDG_DATA_HOME or --data-dir");
        // The size is parsed before `Play` runs, so a bad one is reported before any folder or
        // window is made.
        return Play(options, Game::ParseSize(size));
    } catch (const std::exception& error) {
        std::cerr << "ostrabay: " << error.what() << "\n";
        return 1;
    }
}
