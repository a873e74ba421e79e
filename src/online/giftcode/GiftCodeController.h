// Gift codes: operators make them in the realm, players redeem each once while it has not expired and has
// redemptions left. The same field unlocks the operator and tester tools when it holds one of the access codes of the
// game set-up, whose values are settings.
#pragma once

#include "data/items/BaseItem.h"
#include "online/cloud/BaseFireStore.h"
#include "online/moderation/ModerationBoards.h"
#include "state/clock/DateTime.h"

#include <vector>

namespace ostrabay {

struct GiftCodeJson {
    std::string Code; // Upper case; also the document id.
    std::vector<BaseItem> Rewards;
    int Count = 0;
    int Limit = 0;
    std::string ExpireTime;
    std::string CreatorId;

    FIELDS(GiftCodeJson, Code, Rewards, Count, Limit, ExpireTime, CreatorId)
};

struct GiftCode {
    std::string Code;
    std::vector<BaseItem> Rewards;
    int Count = 0;
    int Limit = 0;
    DateTime ExpireTime;
    std::string CreatorId;

    GiftCodeJson ToJson() const;
    // None when the expiry is not a date-time.
    static std::optional<GiftCode> FromJson(const GiftCodeJson& json);
};

struct GiftCodeResponse {
    CloudResponse response;
    std::optional<GiftCode> giftCode; // The redeemed code.
};

class GiftCodeController : public BaseFireStore {
public:
    static constexpr std::string_view Chars = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
    static constexpr const char* Source = "redeem_gift_code";

    GiftCodeController() : BaseFireStore("giftcodes", false) {}

    // The claim button: needs a signed-in player and a code; an access code looks the player's permission up.
    Task<> RedeemGiftCode(std::string code);
    // Redeems one code as the signed-in player. Refused while another redemption is in flight.
    Task<GiftCodeResponse> Redeem(std::string code);
    void OnGetPermissionComplete(PermissionType permission);
    // Writes the code's document, replacing any; operators only.
    Task<CloudResponse> CreateGiftCode(GiftCode giftCode);

    bool IsRedeeming() const { return _redeeming; }

    static std::string GenerateCode(int length);
    static std::vector<std::string> GenerateUniqueCodes(int quantity, int length);

private:
    Task<GiftCodeResponse> RedeemLoaded(std::string code);

    bool _redeeming = false;
};

} // namespace ostrabay
