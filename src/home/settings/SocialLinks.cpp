/*
 * Opens the community links and pays a one-time gem reward for each. Open raises a link's canClaim
 * flag in the player's settings, and ClaimPending later turns it into gems, with isClaimed barring
 * a second payment. Both reach the flags through FlagsOf, which gives nothing while there is no
 * progress data.
 */
#include "home/settings/SocialLinks.h"

#include "data/items/BaseItem.h"
#include "data/setup/GameSetup.h"
#include "engine/core/Shared.h"
#include "services/analytics/FirebaseService.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/shortcut/Shortcut.h"
#include "state/wallet/Wallet.h"

namespace ostrabay::SocialLinks {
namespace {

// The members are references into SettingProgress, so writing through them changes the progress
// data, even from a const Flags. Use it at once and do not store it.
struct Flags {
    bool& canClaim;
    bool& isClaimed;
};

std::optional<Flags> FlagsOf(Link link) {
    ProgressData* data = Progress::data();
    if (!data)
        return std::nullopt;
    SettingProgress& setting = data->setting();
    return link == Link::Chat ? Flags{setting.canClaimDiscord, setting.isClaimedDiscord}
                              : Flags{setting.canClaimFacebook, setting.isClaimedFacebook};
}

} // namespace

bool IsShown(Link link) {
    const GameSetup& setup = Shared<GameSetup>();
    return link == Link::Chat ? setup.HasDiscordLink() : setup.HasFacebookLink();
}

void Open(Link link) {
    if (!IsShown(link))
        return;
    const GameSetup& setup = Shared<GameSetup>();
    if (link == Link::Chat)
        setup.OpenDiscordLink();
    else
        setup.OpenFacebookLink();
    if (const std::optional<Flags> flags = FlagsOf(link)) {
        // Raised again on later openings too, which pays nothing more because ClaimPending skips a
        // claimed link.
        flags->canClaim = true;
        Progress::OnDataChanged();
    }
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->button_click("community", link == Link::Chat ? "discord_group" : "facebook_fanpage", 0);
}

void OpenCustomerService() {
    if (!IsShown(Link::SocialPage))
        return;
    Shared<GameSetup>().OpenFacebookLink();
    if (FirebaseService* firebase = Shortcut::Firebase())
        firebase->button_click("community", "customer_service", 0);
}

bool IsClaimed(Link link) {
    const std::optional<Flags> flags = FlagsOf(link);
    return flags && flags->isClaimed;
}

void ClaimPending() {
    for (const Link link : {Link::Chat, Link::SocialPage}) {
        const std::optional<Flags> flags = FlagsOf(link);
        if (!flags || !flags->canClaim || flags->isClaimed)
            continue;
        // Set before EarnData, so that a refresh set off by the payment would not pay the same 300
        // gems again.
        flags->isClaimed = true;
        GameUtils::EarnData(BaseItem(RewardID::Gem, RewardSocial), link == Link::Chat ? "discord" : "facebook", true);
    }
}

} // namespace ostrabay::SocialLinks
