// The realm's documents as the game reads them: a player's compressed copy, the rankings, a gift code, the ban list,
// the reports and the operators' rights. The first byte picks the document; the rest is its text.
#include "engine/core/Error.h"
#include "engine/core/Serialize.h"
#include "fuzz/Harness.h"
#include "online/cloud/Compress64.h"
#include "online/giftcode/GiftCodeController.h"
#include "online/leaderboard/UserServer.h"
#include "online/moderation/ModerationBoards.h"
#include "state/progress/ProgressData.h"

namespace {

using namespace ostrabay;

template <class T>
void Read(std::string_view text, const std::string& document) {
    try {
        (void)FromJson<T>(text, JsonStyle::Stored, document);
    } catch (const ContentError&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 7) {
    case 0:
        if (const std::optional<std::string> copy = Compress64::Decompress(text))
            Read<ProgressData>(*copy, "users/fuzz");
        break;
    case 1: Read<ProgressData>(text, "users/fuzz"); break;
    case 2: Read<UserServerData>(text, "leaderboards/fuzz"); break;
    case 3: try { (void)GiftCode::FromJson(FromJson<GiftCodeJson>(text, JsonStyle::Stored, "giftcodes/FUZZ"));
        } catch (const ContentError&) {
        }
        break;
    case 4: Read<BanUserData>(text, "moderation/bans"); break;
    case 5: Read<ReportHackData>(text, "moderation/reports"); break;
    default: Read<PermissionData>(text, "operators/operator"); break;
    }
    return 0;
}
