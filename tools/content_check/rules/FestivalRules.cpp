// The festivals' content: wheels of the ten slices the wheel art shows, drawn by positive weights, with a free slot
// and the jackpot last; a pity count that the wheel reaches; and a reward track for every wheel and VIP coin track.

#include "content_check/ContentRule.h"
#include "data/events/SeasonConfigAsset.h"
#include "data/home/LoginConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"

#include <algorithm>

namespace ostrabay {
namespace {

constexpr int WheelSlices = 10;
constexpr int Jackpot = 1000;

void CheckWheel(const std::string& file, const SeasonConfigAsset& festival, ContentReport& report) {
    const std::vector<LuckyWheelConfig>& wheel = festival.luckyWheel;
    if (std::ssize(wheel) != WheelSlices) {
        report.Add(file, 0, Format("the wheel has {0} slots; its art shows {1}", wheel.size(), WheelSlices));
        return;
    }
    for (size_t i = 0; i < wheel.size(); ++i)
        if (wheel[i].rate <= 0 || wheel[i].point <= 0)
            report.Add(file, 0, Format("slot {0} is never drawn or adds no points", i));
    if (wheel.back().point != Jackpot)
        report.Add(
            file, 0,
            Format("the last slot, the jackpot the pity count gives, adds {0}, not {1}", wheel.back().point, Jackpot));
    if (std::ranges::none_of(wheel, [](const LuckyWheelConfig& slot) { return slot.wheelTicketCost == 0; }))
        report.Add(file, 0, "no slot gives a free spin");
    if (festival.pitySystem <= 0 || festival.BatToCoin <= 0)
        report.Add(file, 0, "the pity count and the leftover's coins are positive");
}

void CheckFestivals(ContentReport& report) {
    CheckWheel("config/HalloweenConfigAsset.json", LoadJson<HalloweenConfigAsset>("config/HalloweenConfigAsset.json"),
               report);
    CheckWheel("config/ChristmasConfigAsset.json", LoadJson<ChristmasConfigAsset>("config/ChristmasConfigAsset.json"),
               report);
    const std::string loginFile = "config/LoginConfig.json";
    const auto login = LoadJson<LoginConfig>(loginFile);
    for (const ProcessType track : {ProcessType::EventHalloweenGacha, ProcessType::EventHalloweenVipCoin,
                                    ProcessType::EventChristmasGacha, ProcessType::EventChristmasVipCoin}) {
        const GroupProcessConfig* group = login.groupProcess.Find(track);
        if (!group || group->processes.empty()) {
            report.Add(loginFile, 0, Format("the track {0} has no steps", track));
            continue;
        }
        int last = 0;
        for (const auto& [id, step] : group->processes) {
            if (step.point <= last || step.rewards.empty())
                report.Add(loginFile, 0,
                           Format("step {0} of {1} does not rise past the one before or pays nothing", id, track));
            last = step.point;
        }
    }
}

} // namespace

REGISTER_CONTENT_RULE("festivals", CheckFestivals);

} // namespace ostrabay
