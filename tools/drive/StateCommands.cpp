// The driver's commands about the save: what it holds, and grants through the wallet.
#include "data/items/BaseItem.h"
#include "drive/DriveCommand.h"
#include "drive/Driver.h"
#include "engine/core/Serialize.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/wallet/Wallet.h"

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
    arguments.ExpectCount(3, 4);
    LiveProgress();
    // "popup" shows what a real reward shows: the new-commander celebration, then the reward popup.
    const bool showPopup = arguments.size() == 4 && arguments.Word(3) == "popup";
    if (arguments.size() == 4 && !showPopup)
        throw DriveError("grant takes only \"popup\" after the amount");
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
    const std::vector<BaseItem> granted = GameUtils::EarnData(items, DriveSource, showPopup);
    answer.Set("granted", WriteJson(TypedOf(granted), JsonStyle::Stored));
}

} // namespace

REGISTER_DRIVE_COMMAND(progress, "progress", "", ShowProgress);
REGISTER_DRIVE_COMMAND(grant, "grant", "KIND ID AMOUNT [popup]", Grant);

} // namespace ostrabay
