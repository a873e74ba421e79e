/*
 * Keeps the driver's commands in one map by name and parses the words that follow a name on a
 * script line. Registration fills the map, and lookup and listing hand out pointers into it, which
 * stay valid because a std::map does not move its entries. The argument readers throw DriveError
 * on bad input, so a command can use what they return without checks of its own.
 */
#include "drive/DriveCommand.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

namespace ostrabay {
namespace {

// Built on first use: registrations run as other source files initialize their statics, in an
// order the language leaves open between files.
std::map<std::string, DriveCommand, std::less<>>& commands() {
    static std::map<std::string, DriveCommand, std::less<>> registered;
    return registered;
}

} // namespace

const std::string& DriveArguments::Word(size_t index) const {
    if (index >= words.size())
        throw DriveError("missing argument " + std::to_string(index + 1));
    return words[index];
}

double DriveArguments::Number(size_t index) const {
    const std::string& word = Word(index);
    double value = 0;
    // The whole word must parse, so "12abc" fails; "inf" parses and is caught by the finite check.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        throw DriveError("'" + word + "' is not a number");
    return value;
}

int DriveArguments::Integer(size_t index) const {
    const double value = Number(index);
    // "3.0" passes as 3 and "2.5" fails; the bound keeps the cast within int.
    if (value != std::trunc(value) || std::abs(value) > 1e9)
        throw DriveError("'" + Word(index) + "' is not a whole number");
    return static_cast<int>(value);
}

void DriveArguments::ExpectCount(size_t least, size_t most) const {
    if (words.size() < least || words.size() > most)
        throw DriveError(least == most
                             ? "takes " + std::to_string(least) + " arguments"
                             : "takes " + std::to_string(least) + " to " + std::to_string(most) + " arguments");
}

bool RegisterDriveCommand(DriveCommand command) {
    std::string name = command.name;
    // A name already taken keeps its first command, and the result is false.
    return commands().emplace(std::move(name), std::move(command)).second;
}

const DriveCommand* FindDriveCommand(std::string_view name) {
    const auto found = commands().find(name);
    return found == commands().end() ? nullptr : &found->second;
}

std::vector<const DriveCommand*> AllDriveCommands() {
    std::vector<const DriveCommand*> all;
    for (const auto& [name, command] : commands())
        all.push_back(&command);
    return all;
}

} // namespace ostrabay
