/*
 * Sends single user properties to Firebase as text, nearly all read from the live progress at the
 * moment of the call. ReportUserProperty is the way in by name: it finds the key in a table and
 * runs the method beside it. The methods reach the record through WithProgress, apart from
 * device_id, and hand their text to SetUserProperty. The coin, gem, ticket and key totals share
 * SetCounterProperty. No value is cached here, so the record has to be updated before the property
 * is reported.
 */
#include "engine/core/Log.h"
#include "foundation/data/GameManagerBase.h"
#include "services/analytics/AnalyticName.h"
#include "services/analytics/FirebaseService.h"
#include "state/clock/DateTime.h"
#include "state/progress/AccountProgress.h"
#include "state/progress/AnalyticProgress.h"
#include "state/progress/Formation.h"
#include "state/progress/Inventory.h"
#include "state/progress/ModeProgress.h"
#include "state/progress/Progress.h"
#include "state/progress/ProgressData.h"
#include "state/progress/ShopProgress.h"

#include <string>
#include <utility>

namespace ostrabay {
namespace {

// Runs `read` on the live record, when there is one.
template <class Read>
void WithProgress(Read read) {
    // Without a record `read` is not run, so the property is not sent at all, rather than sent as
    // zero or empty.
    if (ProgressData* data = Progress::data())
        read(*data);
}

} // namespace

// Goes through SetUserId and not SetUserProperty: the id is set for the user as a whole and is not
// one of the named properties.
void FirebaseService::user_id() {
    WithProgress([this](ProgressData& data) { SetUserId(data.account.userId); });
}

void FirebaseService::user_name() {
    WithProgress([this](ProgressData& data) { SetUserProperty("user_name", data.account.UserName()); });
}

// Needs no progress record, so it can be sent before one is loaded.
void FirebaseService::device_id() {
    SetUserProperty("device_id", DeviceIdentity::Get());
}

void FirebaseService::created_date() {
    WithProgress([this](ProgressData& data) {
        // The record holds the creation time in seconds; it is turned into a DateTime first so
        // that a readable date goes out, not a raw number.
        SetUserProperty("created_date", DateTime::FromSeconds(data.account.TimeCreatedDate()).ToText());
    });
}

void FirebaseService::campaign_current() {
    WithProgress([this](ProgressData& data) {
        SetUserProperty("campaign_current", std::to_string(data.analytic.campaignCurrent));
    });
}

void FirebaseService::tower_current() {
    WithProgress([this](ProgressData& data) {
        // Sent as an index, without the 1 that the stage-end report adds to compare it with a
        // level number: index 4 goes out as "4" while the battle at that point is level 5.
        SetUserProperty("tower_current", std::to_string(data.tower.CurrentLevelIndex()));
    });
}

void FirebaseService::iap_count() {
    WithProgress(
        [this](ProgressData& data) { SetUserProperty("iap_count", std::to_string(data.shop().GetPurchasedCount())); });
}

void FirebaseService::total_purchase() {
    WithProgress([this](ProgressData& data) {
        SetUserProperty("total_purchase", std::to_string(data.shop().GetPurchasedCount()));
    });
}

void FirebaseService::ad_count() {
    WithProgress([this](ProgressData& data) { SetUserProperty("ad_count", std::to_string(data.analytic.adCount)); });
}

void FirebaseService::account_level() {
    WithProgress([this](ProgressData& data) { SetUserProperty("account_level", std::to_string(data.account.level)); });
}

void FirebaseService::stamina() {
    WithProgress([this](ProgressData& data) {
        // The property is named stamina, but the quantity read is that of the Energy item in the
        // inventory.
        SetUserProperty("stamina", std::to_string(data.inventory().GetQuantity(RewardID::Energy, 0)));
    });
}

void FirebaseService::hero_acquire() {
    WithProgress([this](ProgressData& data) {
        SetUserProperty("hero_acquire", std::to_string(data.formation().teams().size()));
    });
}

// `counter` is a pointer to a member: it picks which int of AnalyticProgress to read, and
// `data.analytic.*counter` applies it to the live record. The lambda can capture `key` and
// `counter` by reference because WithProgress runs it before returning.
void FirebaseService::SetCounterProperty(const std::string& key, int AnalyticProgress::* counter) {
    WithProgress([&](ProgressData& data) { SetUserProperty(key, std::to_string(data.analytic.*counter)); });
}

// From here to spent_equipment_key the methods differ only in key and counter. Each sends the
// stored total and changes nothing, so calling one twice sends the same number twice: a total of
// 250 goes out as "250" both times.
void FirebaseService::achieve_coin() {
    SetCounterProperty("achieve_coin", &AnalyticProgress::achieveCoin);
}
void FirebaseService::spent_coin() {
    SetCounterProperty("spent_coin", &AnalyticProgress::spentCoin);
}
void FirebaseService::achieve_gem() {
    SetCounterProperty("achieve_gem", &AnalyticProgress::achieveGem);
}
void FirebaseService::spent_gem() {
    SetCounterProperty("spent_gem", &AnalyticProgress::spentGem);
}
void FirebaseService::achieve_hero_ticket() {
    SetCounterProperty("achieve_hero_ticket", &AnalyticProgress::achieveHeroTicket);
}
void FirebaseService::spent_hero_ticket() {
    SetCounterProperty("spent_hero_ticket", &AnalyticProgress::spentHeroTicket);
}
void FirebaseService::achieve_equipment_key() {
    SetCounterProperty("achieve_equipment_key", &AnalyticProgress::achieveEquipmentKey);
}
void FirebaseService::spent_equipment_key() {
    SetCounterProperty("spent_equipment_key", &AnalyticProgress::spentEquipmentKey);
}

// Returns whether the key is known, not whether a value went out: with no progress record, "known"
// keys other than the device id still give true though nothing is sent.
bool FirebaseService::ReportUserProperty(std::string_view key) {
    using Operation = void (FirebaseService::*)();
    // A new property needs a row here as well as its method, or it cannot be reported by name. The
    // rows hold member function pointers, so the table is constant and shared by all instances,
    // and `this` is supplied only at the call.
    static constexpr std::pair<std::string_view, Operation> operations[] = {
        {AnalyticConstant::user_name, &FirebaseService::user_name},
        {AnalyticConstant::device_id, &FirebaseService::device_id},
        {AnalyticConstant::created_date, &FirebaseService::created_date},
        {AnalyticConstant::campaign_current, &FirebaseService::campaign_current},
        {AnalyticConstant::tower_current, &FirebaseService::tower_current},
        {AnalyticConstant::iap_count, &FirebaseService::iap_count},
        {AnalyticConstant::total_purchase, &FirebaseService::total_purchase},
        {AnalyticConstant::ad_count, &FirebaseService::ad_count},
        {AnalyticConstant::account_level, &FirebaseService::account_level},
        {AnalyticConstant::stamina, &FirebaseService::stamina},
        {AnalyticConstant::hero_acquire, &FirebaseService::hero_acquire},
        {AnalyticConstant::achieve_coin, &FirebaseService::achieve_coin},
        {AnalyticConstant::spent_coin, &FirebaseService::spent_coin},
        {AnalyticConstant::achieve_gem, &FirebaseService::achieve_gem},
        {AnalyticConstant::spent_gem, &FirebaseService::spent_gem},
        {AnalyticConstant::achieve_hero_ticket, &FirebaseService::achieve_hero_ticket},
        {AnalyticConstant::spent_hero_ticket, &FirebaseService::spent_hero_ticket},
        {AnalyticConstant::achieve_equipment_key, &FirebaseService::achieve_equipment_key},
        {AnalyticConstant::spent_equipment_key, &FirebaseService::spent_equipment_key},
    };
    // The comparison is by characters, so the key may come from any buffer. The first matching row
    // wins and ends the search.
    for (const auto& [name, operation] : operations)
        if (name == key) {
            (this->*operation)();
            return true;
        }
    // Reached only when no row matched; the caller gets false and no property changes.
    Log::Error("FirebaseService | no user property {0}", key);
    return false;
}

} // namespace ostrabay
