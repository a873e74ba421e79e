// The hero events' content: nine bundles each, the free one first and the others sold by the event's own packages; a
// pass of ten levels, each with a free and a bought reward, asking a rising commander level; a free way to the event
// scrolls that their summon spends; and a shipped calendar that never runs the two at once, since they share those
// scrolls.

#include "content_check/ContentRule.h"
#include "data/home/QuestsConfig.h"
#include "data/ids/GachaType.h"
#include "data/shop/IAPPassConfigAsset.h"
#include "data/shop/ShopConfig.h"
#include "engine/core/Content.h"
#include "engine/core/Error.h"
#include "engine/core/Format.h"
#include "engine/core/Json.h"
#include "engine/core/Serialize.h"
#include "events/calendar/BaseEventData.h"

#include <algorithm>

namespace ostrabay {
namespace {

// One rule, CheckHeroEvents, loads the shop, pass and quest configs in turn and hands each event's
// part to a small check that takes the event's name for its messages. The two hero events go
// through the same checks, differing only in their table and their first package. IsScroll is the
// shared test for the scroll, used on the free bundle and on the quests. CheckCalendar comes last
// and reads the shipped calendar as plain Json, entry by entry.
constexpr int Bundles = 9;
constexpr int PassLevels = 10;
const std::string ShopFile = "config/ShopConfig.json";
const std::string CalendarFile = "online/RemoteConfigDefaults.json";

// Both parts must match: the Type says the reward is a gacha key, and the Id says which gacha it
// opens.
bool IsScroll(const BaseItem& item) {
    return item.Type == RewardID::GachaKey && item.Id == static_cast<int>(GachaType::EventSummonSroll);
}

// The place in the list decides what a bundle must be: its id, its way of sale and its package all
// follow from the index, so reordering bundles means renumbering them too.
void CheckBundles(const std::deque<EventBundleConfig>& bundles, const std::string& name, IAPPackageID first,
                  ContentReport& report) {
    // A wrong count does not end the check; the bundles that are there are still examined.
    if (std::ssize(bundles) != Bundles)
        report.Add(ShopFile, 0, Format("{0} sells {1} bundles, not {2}", name, bundles.size(), Bundles));
    for (size_t i = 0; i < bundles.size(); ++i) {
        const EventBundleConfig& bundle = bundles[i];
        const std::string where = Format("{0} bundle {1}", name, bundle.bundleId);
        if (bundle.bundleId != static_cast<int>(i))
            report.Add(ShopFile, 0, Format("{0} stands at place {1}", where, i));
        if (bundle.limit <= 0 || bundle.rewards.empty())
            report.Add(ShopFile, 0, where + " can never be had or pays nothing");
        // Place 0 must be Free and the later places IAP, so a second free bundle is reported as
        // well.
        const ShopItemType type = i == 0 ? ShopItemType::Free : ShopItemType::IAP;
        if (bundle.shopItemType != type)
            report.Add(ShopFile, 0, Format("{0} is sold as {1}, not {2}", where, bundle.shopItemType, type));
        // Packages are counted up from the event's first one: place 3 expects the value of first
        // plus 3. This needs the event's packages to stand one after another in IAPPackageID, and
        // it holds for the free bundle too, which carries the first package.
        const auto package = static_cast<IAPPackageID>(static_cast<int>(first) + static_cast<int>(i));
        if (bundle.iapPackageID != package)
            report.Add(ShopFile, 0, Format("{0} is sold by {1}, not {2}", where, bundle.iapPackageID, package));
    }
    // The emptiness test must come first, because front() on an empty list is undefined.
    if (!bundles.empty() && std::ranges::none_of(bundles.front().rewards, IsScroll))
        report.Add(ShopFile, 0, name + "'s free bundle pays no event scroll");
}

void CheckPass(const IAPPassConfig& pass, const std::string& name, ContentReport& report) {
    const std::string file = "config/IAPPassConfigAsset.json";
    if (std::ssize(pass.levels) != PassLevels)
        report.Add(file, 0, Format("{0}'s pass has {1} levels, not {2}", name, pass.levels.size(), PassLevels));
    // The first level must ask for more than 0. With 5, 10, 10 the third level is reported, since
    // 10 <= 10.
    int last = 0;
    for (const auto& [number, level] : pass.levels) {
        if (level.exp <= last)
            report.Add(file, 0,
                       Format("{0}'s pass level {1} asks no higher commander level than the one before", name, number));
        last = level.exp;
        // Only the number of rewards is tested here, not which of them is free.
        if (level.rewards.size() != 2)
            report.Add(file, 0,
                       Format("{0}'s pass level {1} has {2} rewards, not a free and a bought one", name, number,
                              level.rewards.size()));
    }
}

// The quests pay event scrolls too, so that a player who never pays draws more than once a day.
void CheckScrollSource(const QuestsConfig::Table& quests, const std::string& name, ContentReport& report) {
    // One quest with a scroll among its rewards is enough, so the search ends at the first.
    for (const auto& [id, quest] : quests)
        if (std::ranges::any_of(quest.rewards, IsScroll))
            return;
    report.Add("config/QuestsConfig.json", 0, name + "'s quests pay no event scroll");
}

void CheckCalendar(ContentReport& report) {
    // A calendar that does not exist is no finding for this rule.
    if (!Content::Exists(CalendarFile))
        return;
    const Json root = Json::Parse(Content::Read(CalendarFile), CalendarFile);
    const Json* events = root.Find("events");
    if (!events || events->kind != Json::Kind::Array)
        return; // the calendar's own check reads it
    const BaseEventData* hero = nullptr;
    const BaseEventData* hero2 = nullptr;
    // Sized once, before the loop, and never resized: hero and hero2 point into this vector, and
    // growing it could move the entries and leave them dangling.
    std::vector<BaseEventData> entries(events->items.size());
    for (size_t i = 0; i < events->items.size(); ++i) {
        std::string error;
        // An entry that cannot be read is passed over and its error text dropped, so it can be
        // neither of the two events.
        if (!BaseEventData::FromJson(events->items[i], entries[i], error))
            continue;
        entries[i].Init(0);
        const EventConfigType kind = entries[i].EventType;
        // The first readable entry of each kind is the one compared below.
        if (kind == EventConfigType::EventHero && !hero)
            hero = &entries[i];
        if (kind == EventConfigType::EventHero2 && !hero2)
            hero2 = &entries[i];
    }
    // Two spans overlap when each starts no later than the other ends. The ends count as inside: 1
    // to 10 and 10 to 20 are reported, 1 to 10 and 11 to 20 are not. An event that is not active
    // cannot clash.
    if (hero && hero2 && hero->IsActive && hero2->IsActive && hero->TimeStart <= hero2->TimeEnd &&
        hero2->TimeStart <= hero->TimeEnd)
        report.Add(CalendarFile, 0, "the two hero events run at once, and they share their scrolls");
}

void CheckHeroEvents(ContentReport& report) {
    auto shop = LoadJson<ShopConfig>(ShopFile);
    CheckBundles(shop.eventHero, "the hero event", IAPPackageID::EventHero_01, report);
    CheckBundles(shop.eventHero2, "the second hero event", IAPPackageID::EventHero2_01, report);
    const auto passes = LoadJson<IAPPassConfigAsset>("config/IAPPassConfigAsset.json");
    // Walks the enum rather than the config, so a type without a pass is found, and a new
    // IAPPassType needs a pass of the same shape.
    for (const IAPPassType type : EnumValues<IAPPassType>()) {
        if (const IAPPassConfig* pass = passes.iapPass.Find(type))
            CheckPass(*pass, EnumName(type), report);
        else
            report.Add("config/IAPPassConfigAsset.json", 0, EnumName(type) + " has no pass");
    }
    const auto quests = LoadJson<QuestsConfig>("config/QuestsConfig.json");
    // Each event's table is checked by itself; scrolls paid by one event's quests do not count for
    // the other.
    CheckScrollSource(quests.eventHeroes, "the hero event", report);
    CheckScrollSource(quests.eventHeroes2, "the second hero event", report);
    CheckCalendar(report);
}

} // namespace

REGISTER_CONTENT_RULE("hero events", CheckHeroEvents);

} // namespace ostrabay
