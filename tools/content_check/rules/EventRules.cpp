// The stamina event's, the rolling offers' and the boss raid's content: a login row for every day of the shipped
// stamina season, a ring of prizes that its twelve cells can show, an eleven-level pass and rising tracks; rolling
// groups numbered from 0, each package once in a group and a bought offer paying what its package pays; a ten-slice
// raid wheel with a free slice, eight paid raid bundles that reset by the day at most, and raid quests that pay; and a
// source for every currency the three events spend.

#include "content_check/ContentRule.h"
#include "data/events/EventStaminaConfigAsset.h"
#include "data/events/RollingConfigAsset.h"
#include "data/events/SeasonConfigAsset.h"
#include "data/home/LoginConfig.h"
#include "data/home/QuestsConfig.h"
#include "data/shop/BattlePassConfig.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Serialize.h"

#include <algorithm>
#include <set>

namespace ostrabay {
namespace {

const std::string StaminaFile = "config/EventStaminaConfigAsset.json";
const std::string RollingFile = "config/RollingConfigAsset.json";
const std::string RaidFile = "config/BossRaidConfigAsset.json";
const std::string ShopFile = "config/ShopConfig.json";
const std::string PassFile = "config/BattlePassConfig.json";
const std::string LoginFile = "config/LoginConfig.json";
const std::string QuestsFile = "config/QuestsConfig.json";
const std::string CalendarFile = "online/RemoteConfigDefaults.json";
// What the windows show: the stamina ring's cells, the pass's rows, the raid wheel's slices and its shop's cells.
constexpr int RingCells = 12;
constexpr int PassLevels = 11;
constexpr int RaidSlices = 10;
constexpr int RaidBundles = 8;
constexpr std::int64_t Day = 86400;

// Order counts as well as content: the same two items listed the other way round are not the same,
// nor are lists of unequal length.
bool Same(const std::vector<BaseItem>& a, const std::vector<BaseItem>& b) {
    return std::ranges::equal(a, b, [](const BaseItem& x, const BaseItem& y) {
        return x.Type == y.Type && x.Id == y.Id && x.Amount == y.Amount;
    });
}

// Goes by the kind alone; the id and the amount are not looked at.
bool Pays(const std::vector<BaseItem>& items, RewardID currency) {
    return std::ranges::any_of(items, [currency](const BaseItem& item) { return item.Type == currency; });
}

// The days of the shipped stamina season; 0 when the calendar has none.
int StaminaSeasonDays(ContentReport& report) {
    const Json calendar = Json::Parse(Content::Read(CalendarFile), CalendarFile);
    const Json* events = calendar.Find("events");
    if (events)
        for (const Json& entry : events->items)
            if (const Json* id = entry.Find("Id"); id && id->text == "7")
                if (const Json* season = entry.Find("TimeSeason"))
                    return static_cast<int>(std::stoll(season->text) / Day);
    report.Add(CalendarFile, 0, "the shipped calendar has no stamina season");
    // This 0 goes into CheckStamina's row count as well, so with login rows present a second line
    // is reported there.
    return 0;
}

void CheckTrack(const LoginConfig& login, ProcessType track, ContentReport& report) {
    const GroupProcessConfig* group = login.groupProcess.Find(track);
    if (!group || group->processes.empty()) {
        report.Add(LoginFile, 0, Format("the track {0} has no steps", track));
        return;
    }
    // Starting from 0 makes the first step ask more than 0 points.
    int last = 0;
    for (const auto& [id, step] : group->processes) {
        if (step.point <= last || step.rewards.empty())
            report.Add(LoginFile, 0,
                       Format("step {0} of {1} does not rise past the one before or pays nothing", id, track));
        // Taken over even from a step just reported, so each step is measured against its
        // neighbour: for points 10, 30, 20, 25 only the 20 is out of order, as 25 rises past 20.
        last = step.point;
    }
}

// Whether any step of the track pays `currency`.
bool TrackPays(const LoginConfig& login, ProcessType track, RewardID currency) {
    // A missing track simply pays nothing here; CheckTrack is what reports it.
    const GroupProcessConfig* group = login.groupProcess.Find(track);
    return group && std::ranges::any_of(group->processes,
                                        [currency](const auto& step) { return Pays(step.second.rewards, currency); });
}

void CheckStamina(ContentReport& report) {
    const auto stamina = LoadJson<EventStaminaConfigAsset>(StaminaFile);
    const int days = StaminaSeasonDays(report);
    // Gathered over the login days, the pass levels and both tracks, and judged only at the end,
    // since one source anywhere is enough.
    bool ticketSource = false;
    if (static_cast<int>(stamina.dailyLogins.size()) != days)
        report.Add(StaminaFile, 0,
                   Format("{0} login rows for a season of {1} days: one a day", stamina.dailyLogins.size(), days));
    // The rows are looked up by day number from 0, up to their count and not the season's length.
    // With rows 0, 1 and 3 the count is 3, so day 2 is found missing and row 3 is not visited.
    for (int day = 0; day < static_cast<int>(stamina.dailyLogins.size()); ++day) {
        const RewardConfig* row = stamina.dailyLogins.Find(day);
        if (!row || row->rewards.empty())
            report.Add(StaminaFile, 0, Format("login day {0} is missing or pays nothing", day));
        ticketSource = ticketSource || (row && Pays(row->rewards, RewardID::StaminaTicket));
    }
    if (static_cast<int>(stamina.gachaWheel.size()) != RingCells)
        report.Add(StaminaFile, 0,
                   Format("the ring has {0} prizes; its window shows {1}", stamina.gachaWheel.size(), RingCells));
    // A gap in the slot numbers shows up here in the same way, while a ring that is short but
    // numbered without gaps gets only the count message above.
    for (int slot = 0; slot < static_cast<int>(stamina.gachaWheel.size()); ++slot) {
        const RateRewardConfig* prize = stamina.gachaWheel.Find(slot);
        if (!prize || prize->rate <= 0 || prize->rewards.empty())
            report.Add(StaminaFile, 0, Format("prize {0} is missing, never drawn or pays nothing", slot));
    }
    if (stamina.GemSpentDailyLogin <= 0 || stamina.StaminaTicketToCoin <= 0)
        report.Add(StaminaFile, 0, "a missed day's gems and a leftover ticket's coins are positive");

    const auto passes = LoadJson<BattlePassConfig>(PassFile);
    const BaseBattlePassConfig& pass = passes.eventStamina;
    // One message covers both cases, so when it gives the right count of levels, the premium
    // package is what differs.
    if (static_cast<int>(pass.levels.size()) != PassLevels ||
        pass.iAPPremium1 != IAPPackageID::EventStaminaPassPremium_01)
        report.Add(PassFile, 0,
                   Format("the stamina pass has {0} levels (its window shows {1}) or another premium",
                          pass.levels.size(), PassLevels));
    for (const LevelBattlePassConfig& level : pass.levels) {
        // Exactly two rewards, one for each side of the pass; an extra one is reported just as a
        // missing one is.
        if (level.exp <= 0 || level.rewards.size() != 2)
            report.Add(PassFile, 0,
                       Format("stamina pass level {0} asks no exp or pays other than free and premium", level.level));
        // Looks at both rewards, so tickets on the premium side alone also count as a source.
        ticketSource = ticketSource || Pays(level.rewards, RewardID::StaminaTicket);
    }
    const auto login = LoadJson<LoginConfig>(LoginFile);
    for (const ProcessType track : {ProcessType::EventStamina, ProcessType::EventStaminaGacha}) {
        CheckTrack(login, track, report);
        ticketSource = ticketSource || TrackPays(login, track, RewardID::StaminaTicket);
    }
    if (!ticketSource)
        report.Add(StaminaFile, 0, "nothing of the stamina event pays the tickets that its ring spends");
}

void CheckRolling(ContentReport& report) {
    const auto rolling = LoadJson<RollingConfigAsset>(RollingFile);
    const auto shop = LoadJson<ShopConfig>(ShopFile);
    if (rolling.groups.empty())
        report.Add(RollingFile, 0, "no groups of offers");
    bool points = false;
    // Groups are fetched by number from 0, so numbering them 0 and 2 reports group 1 and leaves
    // group 2 unvisited.
    for (int group = 0; group < static_cast<int>(rolling.groups.size()); ++group) {
        const GroupRollingConfig* chain = rolling.groups.Find(group);
        if (!chain || chain->rollings.size() < 2) {
            report.Add(RollingFile, 0,
                       Format("group {0} is missing or has no second offer: the groups count from 0", group));
            continue;
        }
        // Made afresh for each group: a package may appear again in another group, but not twice
        // in one.
        std::set<IAPPackageID> packages;
        for (int slot = 0; slot < static_cast<int>(chain->rollings.size()); ++slot) {
            const RollingConfig* offer = chain->GetRollingConfig(slot);
            if (!offer || offer->rewards.empty()) {
                report.Add(RollingFile, 0, Format("offer {0} of group {1} is missing or pays nothing", slot, group));
                continue;
            }
            // Stands before the buy type test, so that offers not sold for money can supply the
            // points too.
            points = points || offer->point > 0;
            if (offer->buyType != BuyType::IAP)
                continue;
            if (!packages.insert(offer->iapPackageId).second)
                report.Add(RollingFile, 0, Format("group {0} sells {1} twice", group, offer->iapPackageId));
            const auto package = std::ranges::find(shop.iapOther, offer->iapPackageId, &ShopItemConfig::iapPackageID);
            // The end test comes first, as package is dereferenced in the call to Same. The two
            // range tests rely on Rolling_01 to Rolling_08 standing together and in order in
            // IAPPackageID; a value put between them would count as a rolling package. Same also
            // wants the rewards in the same order.
            if (package == shop.iapOther.end() || offer->iapPackageId < IAPPackageID::Rolling_01 ||
                offer->iapPackageId > IAPPackageID::Rolling_08 || !Same(package->rewards, offer->rewards))
                report.Add(RollingFile, 0,
                           Format("offer {0} of group {1} sells {2}, which is no rolling package of the catalogue or "
                                  "pays otherwise than the offer shows",
                                  slot, group, offer->iapPackageId));
        }
    }
    if (!points)
        report.Add(RollingFile, 0, "no offer pays the rolling points that the track asks");
    // The same rule as CheckTrack's, applied to the steps kept in the rolling config itself:
    // points rise strictly from above 0, so 5, 5 is reported at the second step.
    int last = 0;
    for (const auto& [id, step] : rolling.processes) {
        if (step.point <= last || step.rewards.empty())
            report.Add(RollingFile, 0, Format("track step {0} does not rise past the one before or pays nothing", id));
        last = step.point;
    }
}

void CheckRaid(ContentReport& report) {
    const auto raid = LoadJson<BossRaidConfigAsset>(RaidFile);
    if (static_cast<int>(raid.luckyWheel.size()) != RaidSlices)
        report.Add(RaidFile, 0,
                   Format("the wheel has {0} slots; its art shows {1}", raid.luckyWheel.size(), RaidSlices));
    // A cost of 0 passes, since the next check needs a free slot; a rate of 0 does not.
    for (size_t slot = 0; slot < raid.luckyWheel.size(); ++slot)
        if (raid.luckyWheel[slot].rate <= 0 || raid.luckyWheel[slot].wheelTicketCost < 0)
            report.Add(RaidFile, 0, Format("slot {0} is never drawn or costs less than nothing", slot));
    // One free slot is enough, and an empty wheel is reported too, because none_of holds for no
    // elements.
    if (std::ranges::none_of(raid.luckyWheel, [](const LuckyWheelConfig& slot) { return slot.wheelTicketCost == 0; }))
        report.Add(RaidFile, 0, "no slot gives a free spin");

    const auto shop = LoadJson<ShopConfig>(ShopFile);
    bool ticketSource = false;
    if (static_cast<int>(shop.bossRaid.size()) != RaidBundles)
        report.Add(ShopFile, 0, Format("{0} raid bundles; its shop shows {1}", shop.bossRaid.size(), RaidBundles));
    // Goes over the entries as they stand, so the ids need not run from 0 as the ring's slots do.
    for (const auto& [id, bundle] : shop.bossRaid) {
        // As with the rolling packages, BossRaid_01 to BossRaid_08 must stay together and in order
        // in the enum for these comparisons to hold.
        if (bundle.shopItemType != ShopItemType::IAP || bundle.iapPackageID < IAPPackageID::BossRaid_01 ||
            bundle.iapPackageID > IAPPackageID::BossRaid_08 || bundle.limit <= 0)
            report.Add(ShopFile, 0, Format("raid bundle {0} is not a raid package for money with a limit", id));
        if (bundle.bundleResetType != BundleResetType::None && bundle.bundleResetType != BundleResetType::Day)
            report.Add(ShopFile, 0,
                       Format("raid bundle {0} resets by the {1}: the raid renews its bundles by the day", id,
                              bundle.bundleResetType));
        ticketSource = ticketSource || Pays(bundle.rewards, RewardID::WheelTicket);
    }
    const auto quests = LoadJson<QuestsConfig>(QuestsFile);
    if (quests.bossRaids.empty())
        report.Add(QuestsFile, 0, "the raid has no quests");
    for (const auto& [id, quest] : quests.bossRaids) {
        if (quest.count <= 0 || quest.rewards.empty())
            report.Add(QuestsFile, 0, Format("raid quest {0} asks nothing or pays nothing", id));
        ticketSource = ticketSource || Pays(quest.rewards, RewardID::WheelTicket);
    }
    if (!ticketSource)
        report.Add(RaidFile, 0, "nothing of the raid pays the wheel tickets that its wheel spends");
}

// Each part loads what it needs, so they share no state but the report. An exception from LoadJson
// is not caught in them: it leaves this function, and the parts after it do not run.
void CheckEvents(ContentReport& report) {
    CheckStamina(report);
    CheckRolling(report);
    CheckRaid(report);
}

} // namespace

REGISTER_CONTENT_RULE("events", CheckEvents);

} // namespace ostrabay
