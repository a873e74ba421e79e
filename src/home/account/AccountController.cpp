/*
 * Works on the account record inside the live save and the rules in the game config, and holds no
 * state itself. Avatar frames are ordinary inventory items, so owning one means a quantity above
 * zero. The rating prompt is driven by a flag and a timestamp in the record: a first win may raise
 * the flag, and showing, declining or following the prompt lowers it. Without a save, the queries
 * answer with false or an empty sprite and the changes do nothing.
 */
#include "home/account/AccountController.h"

#include "data/Constant.h"
#include "data/config/GameConfig.h"
#include "data/home/AccountConfig.h"
#include "data/setup/GameSetup.h"
#include "data/ui/RewardIcons.h"
#include "engine/core/Enum.h"
#include "engine/core/Shared.h"
#include "state/progress/Inventory.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"

namespace ostrabay::AccountController {
namespace {

// Seven days: 7 * 24 * 3600.
constexpr std::int64_t RateAgainSeconds = 604800;

AccountProgress* Account() {
    ProgressData* data = Progress::data();
    return data ? &data->account : nullptr;
}

// All three fields must be equal, so winning a level beyond the trigger does not count.
bool Matches(const ChapterRequipment& won, const ChapterRequipment& trigger) {
    return won.chapter == trigger.chapter && won.level == trigger.level &&
           won.levelDifficulty == trigger.levelDifficulty;
}

} // namespace

// Can be called repeatedly: once frame 0 is in the inventory the ownership test stops a second
// grant.
void Initialize() {
    ProgressData* data = Progress::data();
    if (data && !IsOwnedAvatarFrame(0))
        data->OnEarn({*GetFrameAvatar(0)}, EventID::None);
}

// Valid ids run from 0 to MaxFrameAvatar - 1. Others give no item, and through that count as not
// owned and have no icon.
std::optional<BaseItem> GetFrameAvatar(int id) {
    if (id < 0 || id >= Constant::MaxFrameAvatar)
        return std::nullopt;
    return BaseItem(RewardID::FrameAvatar, 1, id);
}

bool IsOwnedAvatarFrame(int id) {
    ProgressData* data = Progress::data();
    const std::optional<BaseItem> frame = GetFrameAvatar(id);
    return data && frame && data->inventory().GetQuantity(*frame) > 0;
}

// The sprite is found by the enum's name, so renaming a commander's enum entry also needs its
// atlas sprite renamed.
Sprite GetAvatar(CommanderID commander) {
    const GameConfig* config = Progress::config();
    return config ? config->GetAtlas(AtlasType::AtlasSetting).GetSprite("avatar_icon_" + EnumName(commander))
                  : Sprite();
}

Sprite GetAvatar() {
    const AccountProgress* account = Account();
    return account ? GetAvatar(account->GetAvatarId()) : Sprite();
}

Sprite GetIconFrameAvatar(int id) {
    const std::optional<BaseItem> frame = GetFrameAvatar(id);
    return frame ? UIUtil::GetIcon(*frame) : Sprite();
}

Sprite GetIconFrameAvatar() {
    const AccountProgress* account = Account();
    return account ? GetIconFrameAvatar(account->frameAvatar) : Sprite();
}

void FirstWinCampaign(const ChapterRequipment& won, std::int64_t timeSeason) {
    AccountProgress* account = Account();
    const GameConfig* config = Progress::config();
    if (!account || !config)
        return;
    const AccountConfig& rules = config->Get<AccountConfig>();
    const std::int64_t now = Progress::NowInSeconds();
    if (Matches(won, rules.rateStoreTrigger1))
        account->isShowRateStore = true;
    // This win also starts the seven-day clock that the next condition reads.
    if (!account->showedRateStore && Matches(won, rules.rateStoreTrigger2)) {
        account->isShowRateStore = true;
        account->timeShowRateStore = now;
    }
    // Runs only once the clock has started, and restarts it each time it fires. With the clock at
    // 1,000,000, a first win at 1,604,799 is too early and one at 1,604,800 qualifies, if the
    // season has also run long enough. When the condition above has just set the clock, the
    // difference is 0, so both never fire in one call.
    if (!account->showedRateStore && account->timeShowRateStore > 0 &&
        now - account->timeShowRateStore >= RateAgainSeconds && timeSeason >= rules.timeRateStoreTrigger3) {
        account->isShowRateStore = true;
        account->timeShowRateStore = now;
    }
}

void GotoRateStore() {
    const GameSetup& setup = Shared<GameSetup>();
    // Leaves before the flags change, so a build without a store link does not count the player as
    // having rated.
    if (!setup.HasStoreLink())
        return;
    if (AccountProgress* account = Account()) {
        account->showedRateStore = true;
        account->isShowRateStore = false;
    }
    setup.OpenStoreLink();
}

void RateStoreShown() {
    if (AccountProgress* account = Account()) {
        account->isShowRateStore = false;
        Progress::OnDataChanged();
    }
}

void RateStoreDeclined() {
    if (AccountProgress* account = Account())
        account->isShowRateStore = false;
}

} // namespace ostrabay::AccountController
