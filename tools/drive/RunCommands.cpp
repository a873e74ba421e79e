// The driver's commands about the run itself: pictures, errors and help.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Log.h"
#include "engine/host/OffscreenDisplay.h"

namespace ostrabay {
namespace {

// Takes the whole argument line as the path rather than its first word, so a file name with spaces
// stays in one piece.
void Shot(Driver&, const DriveArguments& arguments, Json&) {
    if (arguments.line.empty())
        throw DriveError("takes the PNG file to write");
    OffscreenDisplay::SavePng(arguments.line);
}

// Reads the log's running count without resetting it; to learn the errors of one stretch, a script
// compares the answers from before and after it.
void Errors(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    answer.Set("count", Log::errorCount());
}

void Help(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    std::vector<Json> lines;
    // A command without a usage is listed by its bare name, so "errors" gets no trailing space
    // while shot reads "shot FILE".
    for (const DriveCommand* command : AllDriveCommands())
        lines.emplace_back(command->usage.empty() ? command->name : command->name + " " + command->usage);
    answer.Set("commands", Json::MakeArray(std::move(lines)));
}

} // namespace

REGISTER_DRIVE_COMMAND(shot, "shot", "FILE", Shot);
REGISTER_DRIVE_COMMAND(errors, "errors", "", Errors);
REGISTER_DRIVE_COMMAND(help, "help", "", Help);

} // namespace ostrabay
