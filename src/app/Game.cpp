/*
 * Builds the first scene and turns outside text into start values. `Start` reports a content error
 * to `Application` instead of throwing it, while `ParseSize` throws on bad text and
 * `DefaultDataDirectory` returns an empty path, so the caller has to handle both.
 */
#include "app/Game.h"

#include "engine/core/Application.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "ui/fault/FaultScreen.h"

#include <charconv>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace ostrabay::Game {
namespace {

constexpr int SmallestSide = 90;
constexpr int LargestSide = 8192;

// `from_chars` takes no leading space or plus sign and stops at the first non-digit, so "540px"
// fails the end check. `whole` is there for the message.
int ParseSide(std::string_view text, const std::string& whole) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < SmallestSide || value > LargestSide)
        throw std::invalid_argument("'" + whole + "' is no size: write it as WIDTHxHEIGHT, each from " +
                                    std::to_string(SmallestSide) + " to " + std::to_string(LargestSide) + " pixels");
    return value;
}

} // namespace

// The long-lived owners first, then the splash, whose start runs the chain to the home screen. A broken file stops the
// game there, as it would later on.
void Start() {
    FaultScreen::Register();
    try {
        Instantiate("ui/Game").SetName("Game");
        // The first template can stop the game without throwing; the splash is then not built.
        if (!Application::stoppedBy())
            Instantiate("ui/Splash").SetName("Splash");
    } catch (const ContentError& error) {
        Application::Stop(error);
    }
}

std::filesystem::path DefaultDataDirectory() {
    // A variable that is set but empty counts as unset.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data)
        return std::filesystem::path(data) / "ostrabay";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "ostrabay";
    return {};
}

Size ParseSize(const std::string& text) {
    const size_t cross = text.find('x');
    // Empty text can't be parsed, so this call throws.
    if (cross == std::string::npos)
        ParseSide("", text);
    return {ParseSide(std::string_view(text).substr(0, cross), text),
            ParseSide(std::string_view(text).substr(cross + 1), text)};
}

} // namespace ostrabay::Game
