// The player's account as the home screen shows it: the avatar of an owned commander, one of seven frames owned as
// items, and when to ask for a store rating. It reads the live save and config at every call.
#pragma once

#include "data/campaign/ChapterRequipment.h"
#include "data/ids/CommanderID.h"
#include "data/items/BaseItem.h"
#include "engine/draw/Sprite.h"

#include <cstdint>
#include <optional>

namespace ostrabay::AccountController {

// Gives the first frame to an account that lacks it.
void Initialize();
bool IsOwnedAvatarFrame(int id);
std::optional<BaseItem> GetFrameAvatar(int id);
Sprite GetAvatar(CommanderID commander);
Sprite GetAvatar();
Sprite GetIconFrameAvatar(int id);
Sprite GetIconFrameAvatar();
// The rating prompt's rule after the first win of a level, with the seconds the season has run. No save.
void FirstWinCampaign(const ChapterRequipment& won, std::int64_t timeSeason);
// Opens the game's store page; once it opened, the rating prompt never comes again.
void GotoRateStore();
// The rating prompt was shown (saved at once), or answered with "no" (saved with the next save).
void RateStoreShown();
void RateStoreDeclined();

} // namespace ostrabay::AccountController
