// The game's one door to analytics: one operation per event, so that no feature builds event names or parameters.
// In test mode every event is built and none is sent; user properties and the user id are set in every mode.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace ostrabay {

class ReportSink;

// One parameter of an event; an empty value or text is left out.
struct EventParameter {
    std::string name;
    std::variant<std::monostate, int64_t, double, std::string> value;

    EventParameter(std::string name, std::string text) : name(std::move(name)), value(std::move(text)) {}
    EventParameter(std::string name, const char* text)
        : name(std::move(name)), value(text ? std::string(text) : std::string()) {}
    EventParameter(std::string name, int64_t number) : name(std::move(name)), value(number) {}
    EventParameter(std::string name, int number) : name(std::move(name)), value(int64_t{number}) {}
    EventParameter(std::string name, double number) : name(std::move(name)), value(number) {}
    EventParameter(std::string name, float number) : name(std::move(name)), value(double{number}) {}
};

class FirebaseService : public Object {
public:
    explicit FirebaseService(ReportSink& sink) : _sink(&sink) {}

    // Completes also when the service cannot start: collection then stays off.
    Task<> Setup(bool isTest);
    bool IsDebug() const { return _isDebug; }
    void SetIsDebug(bool isDebug) { _isDebug = isDebug; }
    bool isCollecting() const { return _collecting; }

    void LogEvent(const std::string& eventName, const std::vector<EventParameter>& parameters);
    void SetUserProperty(const std::string& key, const std::string& value);
    void SetUserId(const std::string& userId);

    void button_click(const std::string& category, const std::string& name, int id);
    void earn_currency(const std::string& source, const std::string& item_name, const std::string& value);
    void spend_currency(const std::string& source, const std::string& item_name, const std::string& value);
    void ad_revenue_sdk(const std::string& placement_type, double value, const std::string& ad_format,
                        const std::string& ad_source);
    void show_ad_complete(const std::string& placement_type);
    void stage_start(const std::string& game_mode, const std::string& chapter_id, const std::string& stage_id,
                     const std::string& battle_id);
    void stage_end(const std::string& game_mode, const std::string& chapter_id, const std::string& stage_id,
                   const std::string& battle_id, const std::string& result, const std::string& is_revived,
                   const std::string& is_first_time, const std::string& lose_number);
    void battle_info(const std::string& battle_id, const std::string& character_id, const std::string& attack,
                     const std::string& health, const std::string& level, const std::string& weapon_id,
                     const std::string& armor_id, const std::string& shoe_id, const std::string& hat_id);
    void character(const std::string& character_id, const std::string& character_level,
                   const std::string& character_type, const std::string& character_progression,
                   const std::string& source, const std::string& shard_number);
    void equipment(const std::string& item_id, const std::string& equipment_id, const std::string& item_level_up,
                   const std::string& equipment_progression, const std::string& rarity_id, const std::string& source);
    void tutorial(const std::string& tutorial_step_id);
    void purchase_fail(const std::string& reason);
    void achievement(const std::string& achievement_id, const std::string& achievement_type);
    void product_show(const std::string& product_show_type, const std::string& product_id,
                      const std::string& remaining_time);
    void purchase_success(const std::string& currency, const std::string& product_id, const std::string& purchase_price,
                          const std::string& total_iap_count, const std::string& transaction_id);
    void skill_tree(const std::string& skill_tree_id, const std::string& skill_tree_level_up,
                    const std::string& skill_tree_progression);
    void power(const std::string& power) { SetUserProperty("power", power); }

private:
    ReportSink* _sink;
    bool _isDebug = false;
    bool _collecting = false;
};

} // namespace ostrabay
