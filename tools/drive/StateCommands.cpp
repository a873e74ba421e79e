// The driver's commands about the save: what it holds, and grants through the wallet.
#include "commanders/gear/GearController.h"
#include "data/config/GameConfig.h"
#include "data/items/BaseItem.h"
#include "data/troops/UpgradesConfigV2.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Enum.h"
#include "engine/core/Serialize.h"
#include "foundation/events/EventDispatcher.h"
#include "state/flow/GameManager.h"
#include "state/progress/Formation.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ProgressTeam.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

namespace ostrabay {
namespace {

constexpr char DriveSource[] = "drive";
constexpr size_t MaxLineup = 5;

ProgressData& LiveProgress() {
    ProgressData* data = Progress::data();
    if (!data)
        throw DriveError("the progress is not set up yet");
    return *data;
}

// Merges a JSON object into a copy of the record, in the save's own form (a key it leaves out keeps its value), and
// makes that copy the live progress the way a copy restored from the cloud is: a fresh hub and saved at once.
void PatchProgress(const std::string& patch) {
    const Json fields = Json::Parse(patch, "progress");
    if (fields.kind != Json::Kind::Object)
        throw DriveError("progress takes a JSON object of the record's fields");
    auto copy = std::make_shared<ProgressData>();
    ReadJson(WriteJson(TypedOf(LiveProgress()), JsonStyle::Stored), TypedOf(*copy), JsonStyle::Stored, "progress");
    ReadJson(fields, TypedOf(*copy), JsonStyle::Stored, "progress");
    if (GameManager* game = GameManager::Ins())
        game->Reload(std::move(copy));
    else
        Progress::LoadData(std::move(copy));
}

void ShowProgress(Driver&, const DriveArguments& arguments, Json& answer) {
    if (arguments.size() > 0)
        PatchProgress(arguments.line);
    answer.Set("progress", WriteJson(TypedOf(LiveProgress()), JsonStyle::Stored));
}

void Grant(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(3, 5);
    LiveProgress();
    // "popup" shows what a real reward shows: the new-commander celebration, then the reward popup. A word before it
    // is the rarity of a gear or gear material ("grant Gear 71001 2 Epic").
    const bool showPopup = arguments.Word(arguments.size() - 1) == "popup";
    const size_t words = arguments.size() - (showPopup ? 1 : 0);
    if (words > 4)
        throw DriveError("grant takes a rarity and \"popup\" after the amount, nothing else");
    std::string text = arguments.Word(0) + ":" + arguments.Word(1) + " " + arguments.Word(2);
    if (words == 4)
        text += " " + arguments.Word(3);
    std::optional<BaseItem> item = BaseItem::FromText(text);
    if (!item || item->Amount <= 0)
        throw DriveError("no such reward: " + text);
    std::vector<BaseItem> items{*item};
    // A gear item is one piece, whatever its amount.
    if (item->Type == RewardID::Gear) {
        item->Amount = 1;
        items.assign(static_cast<size_t>(items[0].Amount), *item);
    }
    const std::vector<BaseItem> granted = GameUtils::EarnData(items, DriveSource, showPopup);
    answer.Set("granted", WriteJson(TypedOf(granted), JsonStyle::Stored));
}

// "SwordA:12 BowB:3": those commanders, owned or granted, at those levels, become the selected lineup in that order.
void SetLineup(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(1, MaxLineup);
    Formation& formation = LiveProgress().formation();
    std::vector<std::pair<CommanderID, int>> wanted;
    for (size_t index = 0; index < arguments.size(); ++index) {
        const std::string& word = arguments.Word(index);
        const size_t colon = word.find(':');
        const std::optional<CommanderID> id = ParseEnum<CommanderID>(word.substr(0, colon));
        if (!id || colon == std::string::npos)
            throw DriveError("not NAME:LEVEL: " + word);
        int level = 0;
        try {
            level = std::stoi(word.substr(colon + 1));
        } catch (const std::exception&) {
            throw DriveError("not NAME:LEVEL: " + word);
        }
        const GameConfig* config = Progress::config();
        if (level < 1 || (config && level > config->UpgradesV2().GetCommanderMaxLevelCanReach()))
            throw DriveError("no such level: " + word);
        for (const auto& [other, ignored] : wanted)
            if (other == *id)
                throw DriveError("twice in the lineup: " + word);
        wanted.emplace_back(*id, level);
    }
    std::vector<int> lineup;
    for (const auto& [id, level] : wanted) {
        ProgressTeam* team = formation.GetTeam(id);
        if (!team)
            team = &formation.CreateNewTeam(id);
        team->SetCommanderLevel(level);
        lineup.push_back(team->ID());
        Shortcut::Gear().RefreshCommander(id);
    }
    formation.RecentPlayTeams() = lineup;
    Progress::OnDataChanged();
    EventDispatcher::PostEvent(EventID::ChangeTeamCommander);
    std::vector<Json> teams;
    for (const int teamID : formation.RecentPlayTeams())
        if (const ProgressTeam* team = formation.GetTeam(teamID))
            teams.push_back(
                Json::MakeObject({{"commander", EnumName(team->commanderID())}, {"level", team->commanderLevel()}}));
    answer.Set("lineup", Json::MakeArray(std::move(teams)));
}

} // namespace

REGISTER_DRIVE_COMMAND(lineup, "lineup", "NAME:LEVEL...", SetLineup);
REGISTER_DRIVE_COMMAND(progress, "progress", "[JSON]", ShowProgress);
REGISTER_DRIVE_COMMAND(grant, "grant", "KIND ID AMOUNT [RARITY] [popup]", Grant);

} // namespace ostrabay
