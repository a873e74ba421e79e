/*
 * Names the table keys of the passive tree, grouped by the class in their prefix: sword, shield,
 * spear, bow and mage. Six effects have three keys each, ending in _base, _bonus_per_commander and
 * _bonus_per_level; mage has two such effects, the other classes one. Constant and text are
 * spelled alike, so a renamed table key has to change in both places to keep this so.
 */
#pragma once

// The parameters of the class passive tree, as written in the "Key" column of its table.
namespace ostrabay::SkillTreeKey {

inline constexpr char sword_combo_rate_base[] = "sword_combo_rate_base";
inline constexpr char sword_combo_rate_bonus_per_commander[] = "sword_combo_rate_bonus_per_commander";
inline constexpr char sword_combo_rate_bonus_per_level[] = "sword_combo_rate_bonus_per_level";
inline constexpr char shield_reduce_range_attack_base[] = "shield_reduce_range_attack_base";
inline constexpr char shield_reduce_range_attack_bonus_per_commander[] =
    "shield_reduce_range_attack_bonus_per_commander";
inline constexpr char shield_reduce_range_attack_bonus_per_level[] = "shield_reduce_range_attack_bonus_per_level";
inline constexpr char spear_reduce_def_rate_base[] = "spear_reduce_def_rate_base";
inline constexpr char spear_reduce_def_rate_bonus_per_commander[] = "spear_reduce_def_rate_bonus_per_commander";
inline constexpr char spear_reduce_def_rate_bonus_per_level[] = "spear_reduce_def_rate_bonus_per_level";
// This key and spear_reduce_def_duration stand outside the pattern of three: they have no
// per-commander or per-level keys.
inline constexpr char spear_reduce_def_percent[] = "spear_reduce_def_percent";
inline constexpr char spear_reduce_def_duration[] = "spear_reduce_def_duration";
inline constexpr char bow_higher_bonus_damage_base[] = "bow_higher_bonus_damage_base";
inline constexpr char bow_higher_bonus_damage_bonus_per_commander[] = "bow_higher_bonus_damage_bonus_per_commander";
inline constexpr char bow_higher_bonus_damage_bonus_per_level[] = "bow_higher_bonus_damage_bonus_per_level";
// The two mage effects differ only in the middle of their names, skill_damage and effect_duration,
// so check that part when copying a line.
inline constexpr char mage_skill_damage_buff_base[] = "mage_skill_damage_buff_base";
inline constexpr char mage_skill_damage_buff_bonus_per_commander[] = "mage_skill_damage_buff_bonus_per_commander";
inline constexpr char mage_skill_damage_buff_bonus_per_level[] = "mage_skill_damage_buff_bonus_per_level";
inline constexpr char mage_effect_duration_buff_base[] = "mage_effect_duration_buff_base";
inline constexpr char mage_effect_duration_buff_bonus_per_commander[] = "mage_effect_duration_buff_bonus_per_commander";
inline constexpr char mage_effect_duration_buff_bonus_per_level[] = "mage_effect_duration_buff_bonus_per_level";

} // namespace ostrabay::SkillTreeKey
