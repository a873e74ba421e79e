// The game's one door to analytics: one operation per event, so that no feature builds event names or parameters.
// In test mode every event is built and none is sent; user properties and the user id are set in every mode.
#pragma once

#include "engine/core/Object.h"
#include "engine/core/Task.h"
#include "services/analytics/AnalyticsParameter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ostrabay {

class ReportSink;
struct AnalyticProgress;

class FirebaseService : public Object {
public:
    explicit FirebaseService(std::shared_ptr<ReportSink> sink) : _sink(std::move(sink)) {}

    // Completes also when the service cannot start: collection then stays off.
    Task<> Setup(bool isTest);
    bool IsDebug() const { return _isDebug; }
    void SetIsDebug(bool isDebug) { _isDebug = isDebug; }
    bool isCollecting() const { return _collecting; }

    // Parameters without a value are left out.
    void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters);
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

    // Sets the user property of that key from its current value; false for a key that no operation sets.
    bool ReportUserProperty(std::string_view key);

    // User properties read from the live save record; nothing while none is loaded.
    void user_id();
    void user_name();
    void device_id();
    void created_date();
    void campaign_current();
    void tower_current();
    void iap_count();
    void total_purchase();
    void ad_count();
    void account_level();
    void stamina();
    void hero_acquire();
    void achieve_coin();
    void spent_coin();
    void achieve_gem();
    void spent_gem();
    void achieve_hero_ticket();
    void spent_hero_ticket();
    void achieve_equipment_key();
    void spent_equipment_key();

private:
    void SetCounterProperty(const std::string& key, int AnalyticProgress::* counter);

    std::shared_ptr<ReportSink> _sink;
    bool _isDebug = false;
    bool _collecting = false;
};

} // namespace ostrabay
