// The driver's roguelike commands: start a floor as the floor window does, print the run, and answer its offers.
#include "battle/field/Battlefield.h"
#include "battle/island/House.h"
#include "battle/island/Island.h"
#include "data/Constant.h"
#include "data/commanders/CommanderExts.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "drive/RoguelikePlayer.h"
#include "drive/WindowPaths.h"
#include "engine/core/Shared.h"
#include "engine/host/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "roguelike/battle/RoguelikeBattle.h"
#include "roguelike/window/RoguelikeWindow.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "ui/manager/UIManager.h"

#include <algorithm>

namespace ostrabay {
namespace {

using Roguelike::Boon;
using Roguelike::BoonCard;
using Roguelike::BoonType;
using Roguelike::OwnedCommanderCard;
using Roguelike::RoguelikeBattle;
using Roguelike::RoguelikeWindow;

// The longest wait in game time, 3600 frames, first for home and then again for the floor.
constexpr double StartSeconds = 60;
constexpr double PressSeconds = 0.1; // Real seconds a finger rests on a button.

// For the commands, where the throw becomes a failed answer. PlayRoguelikeOffer looks the
// controller up itself and returns false when there is none.
RoguelikeBattle& Run() {
    RoguelikeBattle* run = Shortcut::RoguelikeBattle();
    if (!run)
        throw DriveError("the game has no roguelike run controller");
    return *run;
}

// Null stands for no UI, no such window and a closed window alike, so callers need one test for
// "nothing is shown".
RoguelikeWindow* Overlay() {
    UIManager* ui = Shortcut::UI();
    RoguelikeWindow* window = ui ? ui->GetWindow<RoguelikeWindow>(WindowID::Roguelike) : nullptr;
    return window && window->IsOpen() ? window : nullptr;
}

// A press of the node through the player's input path; false when a press would not reach it.
bool Press(Driver& driver, Node& node) {
    // Tested before anything is queued, so a node that cannot be pressed leaves no stray pointer
    // events behind.
    if (!WindowPaths::IsPressable(node))
        return false;
    const Vec2 point = WindowPaths::CentreOf(node);
    Shared<Input>().Queue({.type = InputEvent::Type::PointerMove, .position = point});
    Shared<Input>().Queue({.type = InputEvent::Type::PointerDown, .position = point});
    // The hold takes 6 frames and the release one more. The game runs on through all 7, so a
    // caller must read the window's state again after a press.
    driver.StepSeconds(PressSeconds);
    Shared<Input>().Queue({.type = InputEvent::Type::PointerUp, .position = point});
    driver.StepFrames(1);
    return true;
}

// How much the autoplayer wants a boon: new heroes until three teams fight, then the climb of the highest commander
// towards the giant of the top rank, then the other heroes and climbs, then a boon for a class that fights; the rarer
// the better.
int Worth(const RoguelikeBattle& run, const Boon& boon) {
    const int rarity = static_cast<int>(boon.Rarity());
    const int teams = static_cast<int>(run.TeamsInBattle().size());
    if (boon.Type() == BoonType::Commander) {
        // A boon whose rarity counts as 2, for a new commander whose own rarity counts as 1, gives
        // 100 + 20 + 5 = 125 while fewer than three teams fight, and 55 + 20 + 5 = 80 after that.
        if (!run.IsCommanderInBattle(boon.CommanderID()))
            return (teams < 3 ? 100 : 55) + 10 * rarity +
                   5 * static_cast<int>(CommanderExts::ToRarityID(boon.CommanderID()));
        // With rarity 2 and a commander at rank 3 this is 60 + 30 + 12 = 102: below the new hero
        // of 125 while teams are few, above the one of 80 later. The rank term makes the highest
        // commander climb first among boons of equal rarity.
        return 60 + 15 * rarity + 4 * run.RankOf(boon.CommanderID());
    }
    const bool fights = std::ranges::any_of(run.TeamsInBattle(), [&](const TeamStatInput& team) {
        return CommanderExts::ToClassID(team.commanderID) == boon.PassiveSkillClass();
    });
    // With rarity 2 a skill gives 50 when a team of its class fights and 15 when none does, so a
    // skill nobody can use comes up only when the other cards are as poor.
    return (fights ? 40 : 5) + 5 * rarity;
}

// The two kinds of boon give objects of different shape: a reader tells them apart by the key
// "commander" or "skill". The "rank" is the one the commander would have with the boon applied,
// not the present one.
Json BoonJson(const RoguelikeBattle& run, const Boon& boon) {
    if (boon.Type() == BoonType::Commander)
        return Json::MakeObject({{"commander", EnumName(boon.CommanderID())},
                                 {"rarity", EnumName(boon.Rarity())},
                                 {"joins", !run.IsCommanderInBattle(boon.CommanderID())},
                                 {"rank", run.GetNewRankIfApplyBoon(boon.CommanderID(), boon.Rarity())}});
    return Json::MakeObject({{"skill", EnumName(boon.PassiveSkillID())},
                             {"class", EnumName(boon.PassiveSkillClass())},
                             {"rarity", EnumName(boon.Rarity())}});
}

// Only reads the run and the window and lets no frame pass, so a script can call it between two
// inputs without moving the game on.
void ShowRun(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    const RoguelikeBattle& run = Run();
    // Without progress data, "floor" and "streak" are left out of the answer and the rest still
    // comes.
    if (ProgressData* data = Progress::data()) {
        answer.Set("floor", data->Roguelike().ThFloor());
        answer.Set("streak", data->Roguelike().WinStreak());
    }
    std::vector<Json> teams;
    for (const TeamStatInput& team : run.TeamsInBattle())
        teams.push_back(Json::MakeObject(
            {{"commander", EnumName(team.commanderID)}, {"rank", run.RankOf(team.commanderID)}, {"id", team.teamID}}));
    answer.Set("teams", Json::MakeArray(std::move(teams)));
    std::vector<Json> pool;
    for (const CommanderID commander : run.CommanderPools())
        pool.push_back(Json(EnumName(commander)));
    answer.Set("pool", Json::MakeArray(std::move(pool)));
    answer.Set("waiting", run.IsWaitingForChoice());
    answer.Set("startingWave", run.StartingWave());
    answer.Set("taken", static_cast<int>(run.BoonGenerator().BoonsInBattle().size()));
    const Roguelike::RunTally& tally = run.Tally();
    answer.Set("tally", Json::MakeObject({{"waveOffers", tally.waveOffers},
                                          {"eliteChests", tally.chestOffers[0]},
                                          {"waveChests", tally.chestOffers[1]},
                                          {"exchangeChests", tally.chestOffers[2]},
                                          {"exchanges", tally.exchangesOffered},
                                          {"accepted", tally.exchangesAccepted},
                                          {"giants", tally.giants}}));
    std::vector<Json> passives;
    for (const Boon& boon : run.BoonEffectCalculator().PassiveSkillBoons())
        passives.push_back(BoonJson(run, boon));
    answer.Set("passives", Json::MakeArray(std::move(passives)));
    // With no open window these three flags are false, not absent. The details below, "owned" and
    // then "cards", "picks" and "rerolls", appear only while their panel is shown, so a script
    // should test for the key or the flag first.
    const RoguelikeWindow* window = Overlay();
    answer.Set("offer", window && window->IsOfferShown());
    answer.Set("exchange", window && window->IsExchangeShown());
    answer.Set("askingStreak", window && window->IsAskingWinstreak());
    if (window && window->IsOwnedShown()) {
        std::vector<Json> heroes;
        for (const OwnedCommanderCard* card : window->OwnedCommanders())
            heroes.push_back(Json(card->rankText->text()));
        std::vector<Json> boons;
        for (const BoonCard* card : window->OwnedBoons()) {
            Json boon = BoonJson(run, card->boon());
            // The effect is read from the card, as it shows it, and not from the boon.
            boon.Set("effect", EnumName(card->ShownEffect()));
            boons.push_back(std::move(boon));
        }
        answer.Set("owned", Json::MakeObject({{"heroes", Json::MakeArray(std::move(heroes))},
                                              {"boons", Json::MakeArray(std::move(boons))}}));
    }
    if (window && window->IsOfferShown()) {
        std::vector<Json> cards;
        for (const BoonCard* card : window->Cards()) {
            Json boon = BoonJson(run, card->boon());
            boon.Set("chosen", card->IsChosen());
            boon.Set("effect", EnumName(card->ShownEffect()));
            cards.push_back(std::move(boon));
        }
        answer.Set("cards", Json::MakeArray(std::move(cards)));
        answer.Set("picks", window->ChoiceCount());
        answer.Set("rerolls", window->RerollRemain());
    }
}

// From home, as the floor window's Start does: the saved team pick's commanders, then the floor loads.
void StartFloor(Driver& driver, const DriveArguments& arguments, Json&) {
    arguments.ExpectCount(0, 0);
    // Being home is not enough: the scene must also be free to change before a floor can load. The
    // wait runs frames, so a start given right after a battle can still succeed once the game is
    // back home.
    if (!driver.StepUntil(StartSeconds, [] {
            const GameManager* game = GameManager::Ins();
            return game && game->IsInHome() && game->CanChangeScene();
        }))
        throw DriveError("the game did not come home, from where a floor starts");
    ProgressData* data = Progress::data();
    if (!data)
        throw DriveError("there is no progress");
    std::vector<CommanderID> commanders;
    // Picked IDs without a team are skipped, so the list can be shorter than the pick, or empty.
    for (const int teamID : data->Roguelike().GetTeamPick())
        if (const ProgressTeam* team = data->formation().GetTeam(teamID))
            commanders.push_back(team->commanderID());
    // This only sets the load going; its result tells whether it was accepted, and the wait below
    // sees it through.
    if (!Run().LoadRoguelikeBattle(commanders))
        throw DriveError("the floor did not start");
    // All of these must hold in the same frame: a battle that runs, a scene free to change and a
    // UI done loading. The next command of the script can then act on the floor at once. The game
    // manager is looked up anew at each test, so no pointer is kept across the load.
    if (!driver.StepUntil(StartSeconds, [] {
            const GameManager* live = GameManager::Ins();
            const UIManager* ui = live ? live->UI() : nullptr;
            return live && live->IsBattling() && live->CanChangeScene() && ui && !ui->isLoading();
        }))
        throw DriveError("the floor did not begin");
}

} // namespace

// Deals with what the window shows now, an exchange before an offer, by pressing its buttons as a
// player would, so frames pass in the call. True means that at least one press went through; false
// means that nothing was open to answer or that no press could reach its node.
bool PlayRoguelikeOffer(Driver& driver) {
    RoguelikeWindow* window = Overlay();
    RoguelikeBattle* run = Shortcut::RoguelikeBattle();
    if (!window || !run)
        return false;
    if (window->IsExchangeShown()) {
        const Battlefield* field = Shortcut::Battlefield();
        const House* home = field && field->island() ? field->island()->MainHouse() : nullptr;
        // Accepts an exchange only while the main house has more than 0.6 of its health: of 100,
        // 61 accepts and 60 refuses. Without a house to look at it accepts.
        const bool sound = !home || home->RemainHealth() > home->MaxHealth() * 0.6f;
        return Press(driver, sound ? window->buttonAccept->node() : window->buttonRefuse->node());
    }
    if (!window->IsOfferShown())
        return false;
    std::vector<BoonCard*> cards = window->Cards();
    // When the picks cover every card, say 3 cards and 3 picks, there is nothing to rank and one
    // button takes them all.
    if (static_cast<int>(cards.size()) <= window->ChoiceCount())
        return Press(driver, window->buttonSelectAll->node());
    // Best first; among equals, the earlier card.
    std::ranges::sort(cards, [run, &window](const BoonCard* a, const BoonCard* b) {
        const int worthA = Worth(*run, a->boon());
        const int worthB = Worth(*run, b->boon());
        if (worthA != worthB)
            return worthA > worthB;
        // std::ranges::sort does not keep equals in order by itself, so the place in the window
        // decides between cards of equal worth. This makes the choice the same on each run of the
        // same offer.
        const std::vector<BoonCard*> order = window->Cards();
        return std::ranges::find(order, a) < std::ranges::find(order, b);
    });
    bool pressed = false;
    // Looks at no more cards than there are picks. With 2 picks and the best card already chosen,
    // only the second best is pressed; the third is not taken in its place.
    for (int i = 0; i < window->ChoiceCount() && i < static_cast<int>(cards.size()); ++i)
        if (!cards[static_cast<size_t>(i)]->IsChosen() && window->IsOfferShown())
            pressed = Press(driver, cards[static_cast<size_t>(i)]->node()) || pressed;
    return pressed;
}

REGISTER_DRIVE_COMMAND(roguelike, "roguelike", "", ShowRun);
// The first argument becomes part of a variable's name, so it takes an underscore where the
// command's own name has a hyphen.
REGISTER_DRIVE_COMMAND(roguelike_start, "roguelike-start", "", StartFloor);

} // namespace ostrabay
