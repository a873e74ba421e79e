// The driver's command that moves the game clock on, as if the device slept.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Application.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/hub/GameController.h"

#include <charconv>

namespace ostrabay {
namespace {

constexpr const char* SpanForm = "write a span such as +1d, +3h, +90m or +30s";

// "+1d", "+3h", "+90m", "+30s", in seconds.
double ParseSpan(const std::string& text) {
    int count = 0;
    const char* end = text.data() + text.size() - 1;
    const bool signed_ = text.size() >= 3 && text.front() == '+';
    const auto [stop, error] = signed_ ? std::from_chars(text.data() + 1, end, count) : std::from_chars_result{};
    if (!signed_ || error != std::errc() || stop != end || count <= 0)
        throw DriveError("'" + text + "' is no span: " + SpanForm);
    switch (text.back()) {
    case 'd': return count * 86400.0;
    case 'h': return count * 3600.0;
    case 'm': return count * 60.0;
    case 's': return count;
    default: throw DriveError("'" + text + "' is no span: " + SpanForm);
    }
}

// Time passes without frames, the hub rolls what it must, as the developer tools make it, and one frame runs; the
// answer gives the game clock.
void Clock(Driver& driver, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 1);
    const GameManager* game = GameManager::Ins();
    if (!game)
        throw DriveError("the game has no clock yet");
    if (arguments.size() == 1) {
        Application::SkipTime(ParseSpan(arguments.Word(0)));
        if (GameController* hub = game->Controller())
            hub->Refresh();
    }
    driver.StepFrames(1);
    answer.Set("utc", game->Time().Now().ToText());
    answer.Set("synced", game->Time().IsSyncedTimeWithServer());
}

} // namespace

REGISTER_DRIVE_COMMAND(clock, "clock", "[+SPAN]", Clock);

} // namespace ostrabay
