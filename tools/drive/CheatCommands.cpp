// The driver's way to the cheat panel's operations without its buttons. They keep their own check: in a run without
// the developers' tools each is refused, and the answer says so.
#include "devtools/Cheats.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Enum.h"

#include <functional>
#include <map>

namespace ostrabay {
namespace {

// Reads the argument at index as a difficulty. A word that doesn't parse throws while the caller's
// arguments are still being evaluated, so the cheat that needed it never starts.
LevelDifficulty DifficultyOf(const DriveArguments& arguments, size_t index) {
    const std::optional<LevelDifficulty> difficulty = ParseEnum<LevelDifficulty>(arguments.Word(index));
    // The names in this message are written by hand, apart from the enum that decides what parses,
    // so a change to the enum has to be repeated here.
    if (!difficulty)
        throw DriveError("no difficulty '" + arguments.Word(index) + "'; Easy, Normal or Hard");
    return *difficulty;
}

// Maps each cheat's name to a call that takes the whole argument list. Word 0 is the name itself,
// so a cheat's own arguments start at 1: in "campaign A Hard B", A is word 1, Hard is word 2 and B
// is word 3.
const std::map<std::string, std::function<bool(const DriveArguments&)>, std::less<>>& Operations() {
    // Built once, on the first call. Every caller gets the same map, which lets Cheat compare an
    // iterator from one call with the end() of another.
    static const std::map<std::string, std::function<bool(const DriveArguments&)>, std::less<>> operations = {
        {"coin", [](const DriveArguments& a) { return Cheats::GrantCoin(a.Integer(1)); }},
        {"gem", [](const DriveArguments& a) { return Cheats::GrantGem(a.Integer(1)); }},
        {"campaign",
         [](const DriveArguments& a) { return Cheats::AddCampaign(a.Word(1), DifficultyOf(a, 2), a.Word(3)); }},
        {"unlock-campaign", [](const DriveArguments&) { return Cheats::UnlockAllCampaign(); }},
        {"account-level", [](const DriveArguments&) { return Cheats::AddLevelAccount(); }},
        {"add-time", [](const DriveArguments& a) { return Cheats::AddTimeText(a.Word(1)); }},
        {"next-day", [](const DriveArguments&) { return Cheats::NextDayTime(); }},
        {"end-day", [](const DriveArguments&) { return Cheats::EndDayTime(); }},
        {"ad-count", [](const DriveArguments&) { return Cheats::Add10CountAds(); }},
        {"cloud-times", [](const DriveArguments&) { return Cheats::ResetTimeSaveLoad(); }},
        {"skip-tutorial", [](const DriveArguments&) { return Cheats::SkipTutorial(); }},
        {"win", [](const DriveArguments&) { return Cheats::WinBattle(); }},
        {"lose", [](const DriveArguments&) { return Cheats::LoseBattle(); }},
    };
    return operations;
}

void Cheat(Driver&, const DriveArguments& arguments, Json& answer) {
    const auto operation = Operations().find(arguments.Word(0));
    if (operation == Operations().end())
        throw DriveError("no cheat '" + arguments.Word(0) + "'");
    // The result is held back until the check below: false in a run with the tools is an ordinary
    // answer, while a run without them gets an error instead.
    const bool acted = operation->second(arguments);
    // Coming after the lookup and the call, this lets an unknown name or a bad difficulty be
    // reported as such even in a run without the tools.
    if (!Cheats::IsAllowed())
        throw DriveError("refused: this run has no developers' tools");
    answer.Set("acted", acted);
}

} // namespace

REGISTER_DRIVE_COMMAND(cheat, "cheat", "NAME [ARGUMENTS]", Cheat);

} // namespace ostrabay
