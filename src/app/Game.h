// The one place where the game is put together: every program that runs the whole game calls it once its Engine exists.
#pragma once

#include <cstdint>
#include <filesystem>

namespace ostrabay::Game {

// What a program knows of the run before the engine starts.
struct Options {
    std::filesystem::path dataDirectory;
    uint64_t seed = 1;
    bool isDebug = false;
};

// Builds the first scene of a run. A broken content file stops the game (Application::Stop) rather than throwing; the
// first frame then shows what broke.
void Start();

// The player's own folder: $XDG_DATA_HOME/ostrabay, else ~/.local/share/ostrabay. Empty when neither can be found.
std::filesystem::path DefaultDataDirectory();

// "540x960". Throws std::invalid_argument for anything else, or for a side under 90 or over 8192 pixels.
struct Size {
    int width = 0;
    int height = 0;
};
Size ParseSize(const std::string& text);

} // namespace ostrabay::Game
