// drive [--data-dir DIR] [--seed N] [--size WxH] [--utc TIME] [--tutorial] [SCRIPT]: plays the game from commands, one
// a line, and answers each with one line of JSON. The first failed command ends it with status 1.
#include "app/Game.h"
#include "drive/Driver.h"
#include "engine/core/Time.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <ctime>
#include <fstream>
#include <iostream>

namespace {

using namespace ostrabay;

// "2027-01-04T12:00:00Z", always UTC.
double ParseUtc(const std::string& text) {
    std::tm parts{};
    char zone = 0;
    if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &parts.tm_year, &parts.tm_mon, &parts.tm_mday,
                    &parts.tm_hour, &parts.tm_min, &parts.tm_sec, &zone) != 7 ||
        zone != 'Z')
        throw std::invalid_argument("'" + text + "' is no UTC time: write it as 2027-01-04T12:00:00Z");
    parts.tm_year -= 1900;
    parts.tm_mon -= 1;
    return static_cast<double>(timegm(&parts));
}

// SIGTERM and SIGINT end the run in order, as the end of the script does, so that a waiting save is written. Without
// SA_RESTART a read of standard input that waits is cut short too.
void EndInOrderOnSignals() {
    struct sigaction action{};
    action.sa_handler = [](int) { Driver::RequestQuit(); };
    sigemptyset(&action.sa_mask);
    for (const int signal : {SIGTERM, SIGINT})
        sigaction(signal, &action, nullptr);
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays the real game from a script of commands, on a virtual clock and without a window.", "drive");
    Driver::Options options;
    std::string dataDirectory, size = "540x960", utc = "2027-01-04T12:00:00Z", script;
    app.add_option("--data-dir", dataDirectory, "The save folder; by default a fresh temporary one");
    app.add_option("--seed", options.seed, "The random seed")->capture_default_str();
    app.add_option("--size", size, "The screen in pixels, WIDTHxHEIGHT")->capture_default_str();
    app.add_option("--utc", utc, "The device's clock at the start")->capture_default_str();
    app.add_flag("--tutorial", options.tutorial, "Lets the tutorials run");
    app.add_flag("--debug", options.debug, "Shows the developers' tools");
    app.add_option("SCRIPT", script, "Commands, one a line; standard input without it");
    CLI11_PARSE(app, argc, argv);

    try {
        options.dataDirectory = dataDirectory;
        const Game::Size screen = Game::ParseSize(size);
        options.size = {screen.width, screen.height};
        options.utc = ParseUtc(utc);
        std::ifstream file;
        if (!script.empty()) {
            file.open(script);
            if (!file)
                throw std::runtime_error("cannot read " + script);
        }
        Driver driver(options);
        EndInOrderOnSignals();
        return driver.Play(script.empty() ? std::cin : file, std::cout);
    } catch (const std::exception& error) {
        std::cerr << "drive: " << error.what() << "\n";
        return 1;
    }
}
