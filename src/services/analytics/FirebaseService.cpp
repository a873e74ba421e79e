#include "services/analytics/FirebaseService.h"

#include "engine/core/Log.h"
#include "platform/reports/ReportSink.h"

#include <exception>

namespace ostrabay {
namespace {

Json Record(const char* kind) {
    return Json::MakeObject({{"service", "analytics"}, {"kind", kind}});
}

} // namespace

Task<> FirebaseService::Setup(bool isTest) {
    _isDebug = isTest;
    try {
        _sink->Start();
        _collecting = true;
    } catch (const std::exception& failure) {
        Log::Error("Could not resolve all Firebase dependencies: {0}", failure.what());
    }
    co_return;
}

void FirebaseService::LogEvent(const std::string& eventName, const std::vector<EventParameter>& parameters) {
    Json values = Json::MakeObject();
    for (const EventParameter& parameter : parameters) {
        if (const auto* text = std::get_if<std::string>(&parameter.value); text && !text->empty())
            values.Set(parameter.name, *text);
        else if (const auto* integer = std::get_if<int64_t>(&parameter.value))
            values.Set(parameter.name, *integer);
        else if (const auto* number = std::get_if<double>(&parameter.value))
            values.Set(parameter.name, *number);
    }
    if (_isDebug || !_collecting)
        return;
    Json record = Record("event");
    record.Set("name", eventName);
    record.Set("parameters", std::move(values));
    _sink->Send(record);
}

void FirebaseService::SetUserProperty(const std::string& key, const std::string& value) {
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
    LogEvent("button_click", {{"category", category}, {"name", name}, {"id", id}});
}

void FirebaseService::earn_currency(const std::string& source, const std::string& item_name, const std::string& value) {
    LogEvent("earn_currency", {{"source", source}, {"item_name", item_name}, {"value", value}});
}

void FirebaseService::spend_currency(const std::string& source, const std::string& item_name,
                                     const std::string& value) {
    LogEvent("spend_currency", {{"source", source}, {"item_name", item_name}, {"value", value}});
}

void FirebaseService::ad_revenue_sdk(const std::string& placement_type, double value, const std::string& ad_format,
                                     const std::string& ad_source) {
    Log::Info("ad_revenue_sdk: placement_type {0}, value {1}, ad_format {2}, ad_source {3}", placement_type, value,
              ad_format, ad_source);
    LogEvent("ad_revenue_sdk", {{"placement_type", placement_type},
                                {"currency", "USD"},
                                {"value", value},
                                {"ad_format", ad_format},
                                {"ad_source", ad_source}});
}

void FirebaseService::show_ad_complete(const std::string& placement_type) {
    LogEvent("show_ads_complete", {{"placement_type", placement_type}});
}

void FirebaseService::stage_start(const std::string& game_mode, const std::string& chapter_id,
                                  const std::string& stage_id, const std::string& battle_id) {
    LogEvent("stage_start",
             {{"game_mode", game_mode}, {"chapter_id", chapter_id}, {"stage_id", stage_id}, {"battle_id", battle_id}});
}

void FirebaseService::stage_end(const std::string& game_mode, const std::string& chapter_id,
                                const std::string& stage_id, const std::string& battle_id, const std::string& result,
                                const std::string& is_revived, const std::string& is_first_time,
                                const std::string& lose_number) {
    LogEvent("stage_end", {{"game_mode", game_mode},
                           {"chapter_id", chapter_id},
                           {"stage_id", stage_id},
                           {"battle_id", battle_id},
                           {"result", result},
                           {"is_revived", is_revived},
                           {"is_first_time", is_first_time},
                           {"lose_number", lose_number}});
}

void FirebaseService::battle_info(const std::string& battle_id, const std::string& character_id,
                                  const std::string& attack, const std::string& health, const std::string& level,
                                  const std::string& weapon_id, const std::string& armor_id, const std::string& shoe_id,
                                  const std::string& hat_id) {
    LogEvent("battle_info", {{"battle_id", battle_id},
                             {"character_id", character_id},
                             {"attack", attack},
                             {"health", health},
                             {"level", level},
                             {"weapon_id", weapon_id},
                             {"armor_id", armor_id},
                             {"shoe_id", shoe_id},
                             {"hat_id", hat_id}});
}

void FirebaseService::character(const std::string& character_id, const std::string& character_level,
                                const std::string& character_type, const std::string& character_progression,
                                const std::string& source, const std::string& shard_number) {
    LogEvent("character", {{"character_id", character_id},
                           {"character_level", character_level},
                           {"character_type", character_type},
                           {"character_progression", character_progression},
                           {"source", source},
                           {"shard_number", shard_number}});
}

void FirebaseService::equipment(const std::string& item_id, const std::string& equipment_id,
                                const std::string& item_level_up, const std::string& equipment_progression,
                                const std::string& rarity_id, const std::string& source) {
    LogEvent("equipment", {{"item_id", item_id},
                           {"equipment_id", equipment_id},
                           {"item_level_up", item_level_up},
                           {"equipment_progression", equipment_progression},
                           {"rarity_id", rarity_id},
                           {"source", source}});
}

void FirebaseService::tutorial(const std::string& tutorial_step_id) {
    LogEvent("tutorial", {{"tutorial_step_id", tutorial_step_id}});
}

void FirebaseService::purchase_fail(const std::string& reason) {
    LogEvent("purchase_fail", {{"reason", reason}});
}

void FirebaseService::achievement(const std::string& achievement_id, const std::string& achievement_type) {
    LogEvent("achievement", {{"achievement_id", achievement_id}, {"achievement_type", achievement_type}});
}

void FirebaseService::product_show(const std::string& product_show_type, const std::string& product_id,
                                   const std::string& remaining_time) {
    LogEvent(
        "product_show",
        {{"product_show_type", product_show_type}, {"product_id", product_id}, {"remaining_time", remaining_time}});
}

void FirebaseService::purchase_success(const std::string& currency, const std::string& product_id,
                                       const std::string& purchase_price, const std::string& total_iap_count,
                                       const std::string& transaction_id) {
    LogEvent("purchase_success", {{"currency", currency},
                                  {"product_id", product_id},
                                  {"price", purchase_price},
                                  {"total_iap_count", total_iap_count},
                                  {"transaction_id", transaction_id}});
}

void FirebaseService::skill_tree(const std::string& skill_tree_id, const std::string& skill_tree_level_up,
                                 const std::string& skill_tree_progression) {
    LogEvent("skill_tree", {{"skill_tree_id", skill_tree_id},
                            {"skill_tree_level_up", skill_tree_level_up},
                            {"skill_tree_progression", skill_tree_progression}});
}

} // namespace ostrabay
