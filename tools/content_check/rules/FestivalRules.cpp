// The festivals' content: wheels of the ten slices the wheel art shows, drawn by positive weights, with a free slot
// and the jackpot last; a pity count that the wheel reaches; a reward track for every wheel and VIP coin track; and
// every currency an exchange shop asks for paid by one of its festival's tracks, so that no exchange needs money.

#include "content_check/ContentRule.h"
#include "data/events/SeasonConfigAsset.h"
#include "data/home/LoginConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Format.h"
#include "engine/core/Serialize.h"

#include <algorithm>

namespace ostrabay {
namespace {

// Two rules read the festival configs and add a finding to the report for whatever breaks them,
// changing no data. CheckFestivals puts the Halloween and Christmas configs through CheckWheel,
// then walks the four festival tracks of the login config. CheckExchangeSources loads the shop and
// login configs itself and asks Pays about the currency of every exchange item. The two keep no
// state between them, so neither relies on the other having run.
constexpr int WheelSlices = 10;
constexpr int Jackpot = 1000;

// Findings gather in the report instead of ending the check at the first one; a wrong slot count
// is the exception.
void CheckWheel(const std::string& file, const SeasonConfigAsset& festival, ContentReport& report) {
    const std::vector<LuckyWheelConfig>& wheel = festival.luckyWheel;
    if (std::ssize(wheel) != WheelSlices) {
        report.Add(file, 0, Format("the wheel has {0} slots; its art shows {1}", wheel.size(), WheelSlices));
        // Stopping here also guarantees that the wheel is not empty further down, which
        // wheel.back() needs.
        return;
    }
    // The report names slots from 0, so the jackpot is slot 9.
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
    // The loaded config is a temporary that lives until CheckWheel returns, so CheckWheel may hold
    // references into it but must not keep them.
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
        // Starting from 0 makes the first step ask for more than 0 points. With 10, 20, 20 the
        // third step is reported, since 20 <= 20.
        int last = 0;
        for (const auto& [id, step] : group->processes) {
            if (step.point <= last || step.rewards.empty())
                report.Add(loginFile, 0,
                           Format("step {0} of {1} does not rise past the one before or pays nothing", id, track));
            // Moves on even after a reported step, so a step is judged against its direct
            // neighbour: with 10, 5, 8 only the 5 is reported.
            last = step.point;
        }
    }
}

// Whether a step of one of the tracks pays that kind.
bool Pays(const LoginConfig& login, std::initializer_list<ProcessType> tracks, RewardID kind) {
    // Only the reward's Type is compared, not its Id or amount. A track the config lacks simply
    // pays nothing here; CheckFestivals reports it.
    for (const ProcessType track : tracks)
        if (const GroupProcessConfig* group = login.groupProcess.Find(track))
            for (const auto& [id, step] : group->processes)
                if (std::ranges::any_of(step.rewards, [kind](const BaseItem& item) { return item.Type == kind; }))
                    return true;
    return false;
}

void CheckExchangeSources(ContentReport& report) {
    const std::string shopFile = "config/ShopConfig.json";
    const auto shop = LoadJson<ShopConfig>(shopFile);
    const auto login = LoadJson<LoginConfig>("config/LoginConfig.json");
    // Each shop is paired with its own festival's tracks, so a currency that only the Christmas
    // tracks pay does not cover a Halloween item.
    const auto check = [&](const OrderedMap<int, DailyShopItemConfig>& exchange, ProcessType gacha, ProcessType vip) {
        for (const auto& [id, item] : exchange)
            if (!Pays(login, {gacha, vip}, item.spent.Type))
                report.Add(shopFile, 0,
                           Format("exchange item {0} asks for {1}, which no step of {2} or {3} pays", id,
                                  item.spent.Type, gacha, vip));
    };
    check(shop.halloweenExchangeShop, ProcessType::EventHalloweenGacha, ProcessType::EventHalloweenVipCoin);
    check(shop.christmasExchangeShop, ProcessType::EventChristmasGacha, ProcessType::EventChristmasVipCoin);
}

} // namespace

REGISTER_CONTENT_RULE("festivals", CheckFestivals);
REGISTER_CONTENT_RULE("festival exchanges", CheckExchangeSources);

} // namespace ostrabay
