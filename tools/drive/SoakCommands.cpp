// The driver's command for long runs: the numbers that must come back to where they were once a battle is over.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Object.h"
#include "engine/core/TaskState.h"
#include "engine/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"

#include <fstream>

namespace ostrabay {
namespace {

// The resident memory of this process in kibibytes, from the kernel's own account; 0 where there is none.
long ResidentKibibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmRSS:"))
            return std::stol(line.substr(line.find_first_not_of(" \t", 6)));
    return 0;
}

void Counts(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    answer.Set("objects", Object::liveCount());
    answer.Set("listeners", static_cast<int64_t>(EventDispatcher::ListenerCount()));
    answer.Set("tasks", TaskState::suspendedCount());
    answer.Set("tweens", Tween::activeCount());
    answer.Set("rss_kb", static_cast<int64_t>(ResidentKibibytes()));
}

} // namespace

REGISTER_DRIVE_COMMAND(counts, "counts", "", Counts);

} // namespace ostrabay
