// The commands of the driver. Each feature adds its own from a file in this folder: REGISTER_DRIVE_COMMAND(...).
#pragma once

#include "engine/core/Json.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

class Driver;

// Ends a command with "ok": false and this message.
class DriveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One command line, split at white space after the command's name.
struct DriveArguments {
    std::string line; // all that follows the name, as written
    std::vector<std::string> words;

    size_t size() const { return words.size(); }
    // The Nth word; throws DriveError when it is missing or not a number.
    const std::string& Word(size_t index) const;
    double Number(size_t index) const;
    int Integer(size_t index) const;
    // Throws DriveError unless there are from `least` to `most` words.
    void ExpectCount(size_t least, size_t most) const;
};

struct DriveCommand {
    std::string name;
    std::string usage; // what follows the name, as help shows it: "X Y" or "WINDOW/ID"
    // Adds its results to the answer, which already holds "ok".
    std::function<void(Driver&, const DriveArguments&, Json& answer)> run;
};

bool RegisterDriveCommand(DriveCommand command);
const DriveCommand* FindDriveCommand(std::string_view name);
std::vector<const DriveCommand*> AllDriveCommands();

} // namespace ostrabay

#define REGISTER_DRIVE_COMMAND(identifier, ...)                                                                        \
    [[maybe_unused]] static const bool isRegisteredDriveCommand_##identifier =                                         \
        ::ostrabay::RegisterDriveCommand(::ostrabay::DriveCommand{__VA_ARGS__})
