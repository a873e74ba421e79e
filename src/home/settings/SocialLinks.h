// The game's community chat and social page. Opening either link marks its reward claimable; the next refresh of the
// settings or community window pays it, once for good.
#pragma once

namespace ostrabay::SocialLinks {

enum class Link { Chat, SocialPage };

inline constexpr int RewardSocial = 300; // Gems, for each link.

// Whether the build names the link's address; a link without one shows no button.
bool IsShown(Link link);
// Opens the link in the desktop's browser and marks its reward claimable.
void Open(Link link);
// Customer service is answered on the social page; asking there pays nothing.
void OpenCustomerService();
bool IsClaimed(Link link);
// Pays every reward that an opened link has made claimable and that was not paid yet.
void ClaimPending();

} // namespace ostrabay::SocialLinks
