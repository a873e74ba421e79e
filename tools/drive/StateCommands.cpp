// The driver's commands about the game's state: the clock and the live save record.
#include "commanders/gear/GearProgress.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Application.h"
#include "engine/core/Serialize.h"
#include "state/clock/TimeManager.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

#include <charconv>

namespace ostrabay {
namespace {

// "+1d", "+3h", "+90m", "+30s": a span to move on by.
double ParseSpan(const std::string& text) {
    if (text.size() < 3 || text.front() != '+')
        throw DriveError("takes a span such as +1d, +3h, +90m or +30s");
    int count = 0;
    const char* end = text.data() + text.size() - 1;
    const auto [stop, error] = std::from_chars(text.data() + 1, end, count);
    if (error != std::errc() || stop != end || count <= 0)
        throw DriveError("'" + text + "' is no span: write +1d, +3h, +90m or +30s");
    switch (text.back()) {
    case 'd': return count * 86400.0;
    case 'h': return count * 3600.0;
    case 'm': return count * 60.0;
    case 's': return count;
    default: throw DriveError("'" + text + "' is no span: write +1d, +3h, +90m or +30s");
    }
}

// Time passes as it does while the device sleeps, and then one frame runs.
void Clock(Driver& driver, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 1);
    if (arguments.size() == 1)
        Application::SkipTime(ParseSpan(arguments.Word(0)));
    driver.StepFrames(1);
    const GameManager* game = GameManager::Find();
    if (!game)
        throw DriveError("the game has no clock yet");
    answer.Set("utc", game->Time().Now().ToText());
    answer.Set("synced", game->Time().IsSyncedTimeWithServer());
}

void ProgressRecord(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    const ProgressData* data = Progress::data();
    if (!data)
        throw DriveError("no progress is loaded yet");
    answer.Set("progress", WriteJson(TypedOf(*data), JsonStyle::Stored));
}

} // namespace

REGISTER_DRIVE_COMMAND(clock, "clock", "[+SPAN]", Clock);
REGISTER_DRIVE_COMMAND(progress, "progress", "", ProgressRecord);

} // namespace ostrabay
