// The driver's commands for the tutorial: what it runs and has completed, and a battle ended as lost or won, as the
// developer tools end one.
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "state/flow/GameManager.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialWindow.h"

#include <array>

namespace ostrabay {
namespace {

// The ids whose completion is looked up, in the order the answer lists them. A completed runner
// that is missing here does not show up under "complete", so a new runner has to be added to this
// list too.
constexpr std::array RunnerIds{
    "level_1", "shop",       "level_2", "upgrade_commander", "level_3",   "equip_gear", "change_formation", "roguelike",
    "dungeon", "skill_tree", "tower",   "first_elite",       "first_boss"};

// The runner in hand and its step, the completed runners, and which overlays show.
void ShowTutorial(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    const Tutorial* tutorial = Shortcut::Tutorial();
    ProgressData* data = Progress::data();
    if (!tutorial || !data)
        throw DriveError("the game has no tutorial yet");
    const TutorialRunner* runner = tutorial->currentRunner();
    // Null unless the tutorial is running and also has a runner in hand. The step below depends on
    // the runner alone, so it can be above 0 while "running" is null.
    answer.Set("running", tutorial->IsRunning() && runner ? Json(runner->RunnerID()) : Json());
    answer.Set("step", runner ? runner->step() : 0);
    Json complete = Json::MakeArray();
    for (const char* id : RunnerIds)
        if (data->Tutorial().IsRunnerCompleted(id))
            complete.items.emplace_back(id);
    answer.Set("complete", std::move(complete));
    Json shown = Json::MakeArray();
    // Without a tutorial window "shown" stays an empty array, the same answer as when a window
    // exists but shows no overlay.
    if (const TutorialWindow* window = tutorial->window()) {
        const std::array overlays{
            std::pair{"cinematic", window->IsCinematicShown()}, std::pair{"dialogue", window->IsAssistantShown()},
            std::pair{"bubble", window->IsMiniShown()},         std::pair{"focus", window->IsFocusOnUIShown()},
            std::pair{"hole", window->IsFocusOnWorldShown()},   std::pair{"pointer", window->IsFocusSoftShown()},
            std::pair{"mission", window->IsMissionShown()},     std::pair{"guide", window->IsTouchGuideShown()},
            std::pair{"warning", window->IsBigWarningShown()}};
        for (const auto& [name, isShown] : overlays)
            if (isShown)
                shown.items.emplace_back(name);
    }
    answer.Set("shown", std::move(shown));
}

// Ends the running battle through the game manager's own request, with "win" passed as true and
// "lose" as false. The word is checked before the game's state, so a misspelt one gets the same
// error whether or not a battle runs.
void EndBattle(Driver& driver, const DriveArguments& arguments, Json&) {
    arguments.ExpectCount(1, 1);
    const std::string& result = arguments.Word(0);
    if (result != "win" && result != "lose")
        throw DriveError("endbattle takes win or lose");
    GameManager* game = GameManager::Ins();
    if (!game || !game->IsBattling())
        throw DriveError("no battle is running");
    game->RequestEndBattle(result == "win");
    // The call above is only a request; one frame runs here so that the game gets a turn before
    // the next command.
    driver.StepFrames(1);
}

} // namespace

REGISTER_DRIVE_COMMAND(tutorial, "tutorial", "", ShowTutorial);
REGISTER_DRIVE_COMMAND(endbattle, "endbattle", "win|lose", EndBattle);

} // namespace ostrabay
