/*
 * Builds analytics records and hands them to a report sink. The event methods map their arguments
 * to fixed parameter names and pass them to LogEvent, which turns the typed values into JSON,
 * drops those without a value and sends the record. User properties and the user id take a shorter
 * path that skips the test-mode check. All sending depends on Setup having started the sink; what
 * is reported earlier is dropped, not kept.
 */
#include "services/analytics/FirebaseService.h"

#include "engine/core/Log.h"
#include "platform/reports/ReportSink.h"
#include "services/analytics/AnalyticName.h"

#include <cstdint>
#include <exception>
#include <type_traits>
#include <variant>

namespace ostrabay {
namespace {

// Stamps the fields that all records share. The kind tells event, user_property and user_id
// records apart, and the caller adds the rest.
Json Record(const char* kind) {
    return Json::MakeObject({{"service", "analytics"}, {"kind", kind}});
}

} // namespace

// The mode is stored before the start is tried, so IsDebug is right even when the start fails. A
// failure is logged and not passed on, unlike in AttributionService::Setup, so a caller has to ask
// isCollecting to learn the outcome.
Task<> FirebaseService::Setup(bool isTest) {
    _isDebug = isTest;
    try {
        _sink->Start();
        // Reached only if Start did not throw; this flag opens LogEvent, SetUserProperty and
        // SetUserId alike.
        _collecting = true;
    } catch (const std::exception& failure) {
        Log::Error("Could not resolve all Firebase dependencies: {0}", failure.what());
    }
    co_return;
}

// The visitor is compiled once for each type the variant can hold, and if constexpr picks the
// branch. std::monostate matches no branch, which is how a parameter without a value drops out. An
// event whose parameters all drop out is still sent, with an empty parameters object.
void FirebaseService::LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) {
    Json values = Json::MakeObject();
    for (const AnalyticsParameter& parameter : parameters)
        std::visit(
            [&](const auto& value) {
                using Value = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<Value, std::string>) {
                    // The AnalyticsParameter constructors already turn empty text into no value,
                    // but paramValue is public, so an empty string assigned later is caught here.
                    if (!value.empty())
                        values.Set(parameter.paramName, value);
                } else if constexpr (std::is_integral_v<Value>) {
                    // Both int and std::int64_t go out as 64-bit integers, so the width the caller
                    // used makes no difference to the record.
                    values.Set(parameter.paramName, static_cast<std::int64_t>(value));
                } else if constexpr (std::is_floating_point_v<Value>) {
                    // Widening a float loses nothing but keeps its rounding: 0.1f arrives as about
                    // 0.100000001.
                    values.Set(parameter.paramName, static_cast<double>(value));
                }
            },
            parameter.paramValue);
    // Checked after the loop, so test mode runs the whole conversion and skips only the sending.
    if (_isDebug || !_collecting)
        return;
    Json record = Record("event");
    record.Set("name", std::string(eventName));
    record.Set("parameters", std::move(values));
    _sink->Send(record);
}

void FirebaseService::SetUserProperty(const std::string& key, const std::string& value) {
    // Only collection is checked, not _isDebug, so the online_time property from AnalyticsGatherer
    // goes out in test mode too. An empty value is sent as it is, since dropping empty text
    // belongs to LogEvent.
    if (!_collecting)
        return;
    Json record = Record("user_property");
    record.Set("key", key);
    record.Set("value", value);
    _sink->Send(record);
}

void FirebaseService::SetUserId(const std::string& userId) {
    if (!_collecting)
        return;
    Json record = Record("user_id");
    record.Set("value", userId);
    _sink->Send(record);
}

void FirebaseService::button_click(const std::string& category, const std::string& name, int id) {
    // The id is an int and so is present even when it is 0, while an empty category or name is
    // left out.
    LogEvent(AnalyticName::button_click,
             {{AnalyticName::category, category}, {AnalyticName::name, name}, {AnalyticName::id, id}});
}

void FirebaseService::earn_currency(const std::string& source, const std::string& item_name, const std::string& value) {
    // The amount is text here and goes out as a JSON string, under the same parameter name that
    // ad_revenue_sdk fills with a number.
    LogEvent(AnalyticName::earn_currency,
             {{AnalyticName::source, source}, {AnalyticName::item_name, item_name}, {AnalyticName::value, value}});
}

void FirebaseService::spend_currency(const std::string& source, const std::string& item_name,
                                     const std::string& value) {
    // Carries the same three parameters as earn_currency, so only the event name tells spending
    // from earning.
    LogEvent(AnalyticName::spend_currency,
             {{AnalyticName::source, source}, {AnalyticName::item_name, item_name}, {AnalyticName::value, value}});
}

void FirebaseService::ad_revenue_sdk(const std::string& placement_type, double value, const std::string& ad_format,
                                     const std::string& ad_source) {
    // Logged outside the checks in LogEvent, so the line is written in test mode and before Setup
    // as well.
    Log::Info("ad_revenue_sdk: placement_type {0}, value {1}, ad_format {2}, ad_source {3}", placement_type, value,
              ad_format, ad_source);
    // The value is passed on unconverted beside a constant currency, so the caller must give it in
    // that currency.
    LogEvent(AnalyticName::ad_revenue_sdk, {{AnalyticName::placement_type, placement_type},
                                            {AnalyticName::currency, AnalyticConstant::USD},
                                            {AnalyticName::value, value},
                                            {AnalyticName::ad_format, ad_format},
                                            {AnalyticName::ad_source, ad_source}});
}

void FirebaseService::show_ad_complete(const std::string& placement_type) {
    // The event constant is show_ads_complete, with an "s" that the method name lacks.
    LogEvent(AnalyticName::show_ads_complete, {{AnalyticName::placement_type, placement_type}});
}

void FirebaseService::stage_start(const std::string& game_mode, const std::string& chapter_id,
                                  const std::string& stage_id, const std::string& battle_id) {
    // stage_end and battle_info carry battle_id too; passing the same text to all three ties the
    // events of one battle together.
    LogEvent(AnalyticName::stage_start, {{AnalyticName::game_mode, game_mode},
                                         {AnalyticName::chapter_id, chapter_id},
                                         {AnalyticName::stage_id, stage_id},
                                         {AnalyticName::battle_id, battle_id}});
}

void FirebaseService::stage_end(const std::string& game_mode, const std::string& chapter_id,
                                const std::string& stage_id, const std::string& battle_id, const std::string& result,
                                const std::string& is_revived, const std::string& is_first_time,
                                const std::string& lose_number) {
    // All eight arguments are strings, so the compiler cannot catch two that are swapped; check
    // the order at the call against this list. Flags and counts come as text made by the caller.
    LogEvent(AnalyticName::stage_end, {{AnalyticName::game_mode, game_mode},
                                       {AnalyticName::chapter_id, chapter_id},
                                       {AnalyticName::stage_id, stage_id},
                                       {AnalyticName::battle_id, battle_id},
                                       {AnalyticName::result, result},
                                       {AnalyticName::is_revived, is_revived},
                                       {AnalyticName::is_first_time, is_first_time},
                                       {AnalyticName::lose_number, lose_number}});
}

void FirebaseService::battle_info(const std::string& battle_id, const std::string& character_id,
                                  const std::string& attack, const std::string& health, const std::string& level,
                                  const std::string& weapon_id, const std::string& armor_id, const std::string& shoe_id,
                                  const std::string& hat_id) {
    // Each parameter drops out on its own when empty: an empty hat_id shortens the event but does
    // not stop it.
    LogEvent(AnalyticName::battle_info, {{AnalyticName::battle_id, battle_id},
                                         {AnalyticName::character_id, character_id},
                                         {AnalyticName::attack, attack},
                                         {AnalyticName::health, health},
                                         {AnalyticName::level, level},
                                         {AnalyticName::weapon_id, weapon_id},
                                         {AnalyticName::armor_id, armor_id},
                                         {AnalyticName::shoe_id, shoe_id},
                                         {AnalyticName::hat_id, hat_id}});
}

void FirebaseService::character(const std::string& character_id, const std::string& character_level,
                                const std::string& character_type, const std::string& character_progression,
                                const std::string& source, const std::string& shard_number) {
    LogEvent(AnalyticName::character, {{AnalyticName::character_id, character_id},
                                       {AnalyticName::character_level, character_level},
                                       {AnalyticName::character_type, character_type},
                                       {AnalyticName::character_progression, character_progression},
                                       {AnalyticName::source, source},
                                       {AnalyticName::shard_number, shard_number}});
}

void FirebaseService::equipment(const std::string& item_id, const std::string& equipment_id,
                                const std::string& item_level_up, const std::string& equipment_progression,
                                const std::string& rarity_id, const std::string& source) {
    // item_id and equipment_id are independent parameters; neither is derived from or compared
    // with the other.
    LogEvent(AnalyticName::equipment, {{AnalyticName::item_id, item_id},
                                       {AnalyticName::equipment_id, equipment_id},
                                       {AnalyticName::item_level_up, item_level_up},
                                       {AnalyticName::equipment_progression, equipment_progression},
                                       {AnalyticName::rarity_id, rarity_id},
                                       {AnalyticName::source, source}});
}

void FirebaseService::tutorial(const std::string& tutorial_step_id) {
    // An empty step id still sends the event, only without its parameter.
    LogEvent(AnalyticName::tutorial, {{AnalyticName::tutorial_step_id, tutorial_step_id}});
}

void FirebaseService::purchase_fail(const std::string& reason) {
    LogEvent(AnalyticName::purchase_fail, {{AnalyticName::reason, reason}});
}

void FirebaseService::achievement(const std::string& achievement_id, const std::string& achievement_type) {
    LogEvent(AnalyticName::achievement,
             {{AnalyticName::achievement_id, achievement_id}, {AnalyticName::achievement_type, achievement_type}});
}

void FirebaseService::product_show(const std::string& product_show_type, const std::string& product_id,
                                   const std::string& remaining_time) {
    // remaining_time goes out just as the caller formatted it; no unit is added and nothing is
    // parsed.
    LogEvent(AnalyticName::product_show, {{AnalyticName::product_show_type, product_show_type},
                                          {AnalyticName::product_id, product_id},
                                          {AnalyticName::remaining_time, remaining_time}});
}

void FirebaseService::purchase_success(const std::string& currency, const std::string& product_id,
                                       const std::string& purchase_price, const std::string& total_iap_count,
                                       const std::string& transaction_id) {
    // Price and count arrive as text and go out as JSON strings. The currency comes from the
    // caller, unlike in ad_revenue_sdk.
    LogEvent(AnalyticName::purchase_success, {{AnalyticName::currency, currency},
                                              {AnalyticName::product_id, product_id},
                                              {AnalyticName::purchase_price, purchase_price},
                                              {AnalyticName::total_iap_count, total_iap_count},
                                              {AnalyticName::transaction_id, transaction_id}});
}

void FirebaseService::skill_tree(const std::string& skill_tree_id, const std::string& skill_tree_level_up,
                                 const std::string& skill_tree_progression) {
    // The level is text as well, so "0" is kept while an empty string is dropped.
    LogEvent(AnalyticName::skill_tree, {{AnalyticName::skill_tree_id, skill_tree_id},
                                        {AnalyticName::skill_tree_level_up, skill_tree_level_up},
                                        {AnalyticName::skill_tree_progression, skill_tree_progression}});
}

} // namespace ostrabay
