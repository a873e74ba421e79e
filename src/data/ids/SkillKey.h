/*
 * Gives compile-time names to the texts by which skills look up their parameters, so a mistyped
 * key fails to compile instead of becoming a wrong string at run time. Each constant is spelled
 * exactly like its text. Being inline, each array is one object for the whole program, however
 * many sources include it. Only keys stand here; the numbers come from the tables.
 */
#pragma once

// The parameters that skills read from the skill tables, as written in the "Key" column.
namespace ostrabay::SkillKey {

// These are char arrays, so == between a key and another char array or pointer compares addresses.
// Compare through std::string_view or std::string to match the text.
inline constexpr char attack_scale[] = "attack_scale";
inline constexpr char attack_scale_max[] = "attack_scale_max";
inline constexpr char attack_scale_min[] = "attack_scale_min";
inline constexpr char number_cell[] = "number_cell";
// The text has to equal the table's cell letter for letter, so its spelling can change only
// together with the rows that use it. The same holds for health_lost_devide, health_bellow and the
// poision keys.
inline constexpr char number_cell_lenght[] = "number_cell_lenght";
inline constexpr char stun_duration[] = "stun_duration";
inline constexpr char health_lost_devide[] = "health_lost_devide";
inline constexpr char reduce_max[] = "reduce_max";
inline constexpr char counter_attack_rate[] = "counter_attack_rate";
inline constexpr char giant_scale[] = "giant_scale";
inline constexpr char buff_attack[] = "buff_attack";
inline constexpr char buff_health[] = "buff_health";
inline constexpr char reduce_damage_rate[] = "reduce_damage_rate";
inline constexpr char reduce_attack[] = "reduce_attack";
inline constexpr char attack_speed_bonus[] = "attack_speed_bonus";
inline constexpr char attack_speed_bonus_max[] = "attack_speed_bonus_max";
// A separate key from buff_duration and stun_duration. Taking the wrong one still compiles but
// asks for another parameter.
inline constexpr char duration[] = "duration";
inline constexpr char bonus_throw_rate[] = "bonus_throw_rate";
inline constexpr char crit_damage_bonus[] = "crit_damage_bonus";
inline constexpr char number_bullet[] = "number_bullet";
inline constexpr char push_back_rate[] = "push_back_rate";
inline constexpr char bonus_rate[] = "bonus_rate";
inline constexpr char bonus_damage[] = "bonus_damage";
inline constexpr char push_back_force[] = "push_back_force";
inline constexpr char health_bellow[] = "health_bellow";
inline constexpr char crit_rate_bonus[] = "crit_rate_bonus";
inline constexpr char buff_duration[] = "buff_duration";
inline constexpr char attack_bonus_max[] = "attack_bonus_max";
inline constexpr char max_stack[] = "max_stack";
// attack_bonus, attack_bonus_rate and attack_bonus_max are three distinct keys, and buff_attack is
// a fourth.
inline constexpr char attack_bonus[] = "attack_bonus";
inline constexpr char attack_bonus_rate[] = "attack_bonus_rate";
inline constexpr char health_scale_threshold[] = "health_scale_threshold";
inline constexpr char move_speed_bonus[] = "move_speed_bonus";
inline constexpr char bonus_health_rate[] = "bonus_health_rate";
inline constexpr char crit_bonus_max[] = "crit_bonus_max";
inline constexpr char health_bonus[] = "health_bonus";
inline constexpr char spawn_rate[] = "spawn_rate";
inline constexpr char storm_scale[] = "storm_scale";
inline constexpr char stun_rate[] = "stun_rate";
inline constexpr char stun_scale[] = "stun_scale";
inline constexpr char scan_range[] = "scan_range";
inline constexpr char slow_rate[] = "slow_rate";
inline constexpr char fly_back_rate[] = "fly_back_rate";
inline constexpr char rage_point_bonus[] = "rage_point_bonus";
inline constexpr char shield_time[] = "shield_time";
inline constexpr char shield_percent[] = "shield_percent";
inline constexpr char dodge_rate[] = "dodge_rate";
inline constexpr char dodge_duration[] = "dodge_duration";
inline constexpr char deflect_rate[] = "deflect_rate";
inline constexpr char deflect_damage_percent[] = "deflect_damage_percent";
// Bleed, burn and poision each have a pair of keys, one ending in _rate and one in _duration.
inline constexpr char bleed_rate[] = "bleed_rate";
inline constexpr char bleed_duration[] = "bleed_duration";
inline constexpr char burn_rate[] = "burn_rate";
inline constexpr char burn_duration[] = "burn_duration";
inline constexpr char poision_rate[] = "poision_rate";
inline constexpr char poision_duration[] = "poision_duration";
inline constexpr char has_bonus_1[] = "has_bonus_1";
inline constexpr char has_bonus_2[] = "has_bonus_2";

} // namespace ostrabay::SkillKey
