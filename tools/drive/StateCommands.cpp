// The driver's commands about the save: what it holds, and grants through the wallet.
#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/items/BaseItem.h"
#include "data/troops/UpgradesConfigV2.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Serialize.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

#include <algorithm>
#include <charconv>

namespace ostrabay {
namespace {

constexpr char DriveSource[] = "drive";

ProgressData& LiveProgress() {
    ProgressData* data = Progress::data();
    if (!data)
        throw DriveError("the progress is not set up yet");
    return *data;
}

void ShowProgress(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(0, 0);
    answer.Set("progress", WriteJson(TypedOf(LiveProgress()), JsonStyle::Stored));
}

void Grant(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(3, 3);
    LiveProgress();
    const std::string text = arguments.Word(0) + ":" + arguments.Word(1) + " " + arguments.Word(2);
    std::optional<BaseItem> item = BaseItem::FromText(text);
    if (!item || item->Amount <= 0)
        throw DriveError("no such reward: " + text);
    std::vector<BaseItem> items{*item};
    // A gear item is one piece, whatever its amount.
    if (item->Type == RewardID::Gear) {
        item->Amount = 1;
        items.assign(static_cast<size_t>(items[0].Amount), *item);
    }
    const std::vector<BaseItem> granted = GameUtils::EarnData(items, DriveSource, false);
    answer.Set("granted", WriteJson(TypedOf(granted), JsonStyle::Stored));
}

struct LineupEntry {
    CommanderID commander;
    int level = 0;
};

// One NAME:LEVEL word of a lineup.
LineupEntry ParseLineupEntry(const std::string& word, int maxLevel) {
    const size_t colon = word.find(':');
    const std::optional<CommanderID> commander =
        colon == std::string::npos ? std::nullopt : ParseEnum<CommanderID>(word.substr(0, colon));
    int level = 0;
    if (commander) {
        const std::string digits = word.substr(colon + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), level);
        if (error != std::errc() || end != digits.data() + digits.size())
            level = 0;
    }
    if (!commander || level < 1 || level > maxLevel)
        throw DriveError("not a commander at a level from 1 to " + std::to_string(maxLevel) + ": " + word);
    return {*commander, level};
}

// The whole lineup is read before anything changes; commanders not owned yet are granted through the wallet.
void Lineup(Driver&, const DriveArguments& arguments, Json& answer) {
    arguments.ExpectCount(1, Constant::maxSlotInCommander);
    Formation& formation = LiveProgress().formation();
    const GameConfig* config = Progress::config();
    if (!config)
        throw DriveError("the game has no config");
    const int maxLevel = config->UpgradesV2().GetCommanderMaxLevelCanReach();
    std::vector<LineupEntry> entries;
    for (const std::string& word : arguments.words) {
        const LineupEntry entry = ParseLineupEntry(word, maxLevel);
        if (std::ranges::find(entries, entry.commander, &LineupEntry::commander) != entries.end())
            throw DriveError("the lineup names a commander twice: " + word);
        entries.push_back(entry);
    }
    std::vector<int> teams;
    for (const LineupEntry& entry : entries) {
        if (!formation.IsOwnedThisCommander(entry.commander))
            if (const std::optional<BaseItem> card =
                    BaseItem::FromText("Commander:" + std::string(EnumName(entry.commander)) + " 1"))
                GameUtils::EarnData({*card}, DriveSource, false);
        ProgressTeam* team = formation.GetTeam(entry.commander);
        if (!team)
            throw DriveError("the commander could not be granted: " + std::string(EnumName(entry.commander)));
        team->SetCommanderLevel(entry.level);
        teams.push_back(team->ID());
    }
    formation.OnForceTeamDeployed(teams);
    answer.Set("teams", static_cast<int>(teams.size()));
}

} // namespace

REGISTER_DRIVE_COMMAND(progress, "progress", "", ShowProgress);
REGISTER_DRIVE_COMMAND(grant, "grant", "KIND ID AMOUNT", Grant);
REGISTER_DRIVE_COMMAND(lineup, "lineup", "NAME:LEVEL...", Lineup);

} // namespace ostrabay
