/*
 * Gives each fixed text key a compile-time constant, so that a mistyped name fails to compile
 * instead of asking for another term. The text in quotes is what identifies a term; the namespaces
 * only group the constants and needn't match the key's prefix. Keys that contain a number or a
 * rarity come from functions that build a string on each call. A new constant also has to be
 * entered by hand in the definition of All.
 */
#pragma once

#include "data/ids/BoonRarity.h"

#include <span>
#include <string>
#include <string_view>

namespace ostrabay {

// The term keys that code names, by screen area. Keys are lower case where they are stored; lookups lower-case them.
namespace TermKey {

// Every key above that is not built from a value, for the content check.
std::span<const std::string_view> All();

namespace Default {
// As inline variables, these arrays are one object for the whole program, so views taken in
// different source files point at the same characters. They are null-terminated and convert to
// const char*, std::string or std::string_view.
inline constexpr char LanguageName[] = "language-name"; // A language's name, in that language.
} // namespace Default

namespace UI {
// The spelling in quotes is part of the key, exactly as it stands. Changing it here alone makes
// code ask for a different term, so the stored key has to change in the same step.
inline constexpr char please_enter_you_name[] = "ui/please_enter_you_name";
inline constexpr char need_clear_previous_map[] = "ui/need_clear_previous_map";
inline constexpr char comming_soon[] = "ui/comming_soon";
// Hyphens and underscores are different characters in a key, and this group uses both. Copy the
// key itself when adding or searching for one; it can't be worked out from the constant's name.
inline constexpr char shop_claim[] = "ui/shop-claim";
inline constexpr char shop_claimed[] = "ui/shop-claimed";
inline constexpr char no_of_entries[] = "ui/no_of_entries";
inline constexpr char please_enter_gift_code[] = "ui/please_enter_gift_code";
inline constexpr char expired_code[] = "ui/expired_code";
inline constexpr char already_used_code[] = "ui/already_used_code";
inline constexpr char gift_code_not_exist[] = "ui/gift_code_not_exist";
inline constexpr char not_operator[] = "ui/not_operator";
inline constexpr char level_format[] = "ui/level_format";
inline constexpr char reach_hero_level[] = "ui/reach_hero_level";
inline constexpr char active[] = "ui/active";
inline constexpr char passive[] = "ui/passive";
inline constexpr char return_format[] = "ui/return_format";
// Shares its key with FormationLevel and Level below, so rewording that one term changes the text
// wherever any of the three is used. This constant and Level differ only in the case of the first
// letter.
inline constexpr char level[] = "ui/formation-level";
// The key says round, not wave. Battle::Wave holds the same key, so both show one term.
inline constexpr char wave[] = "ui/round";
inline constexpr char complete_previous_chapter[] = "ui/complete_previous_chapter";
inline constexpr char draw_format[] = "ui/draw_format";
inline constexpr char UnlockAtLevel[] = "ui/unlock_at_level";
inline constexpr char UnlockAtChapter[] = "ui/unlock_at_chapter";
// The key has "in" where the constant has At, unlike the longer form on the line above.
inline constexpr char UnlockAtChapterShort[] = "ui/unlock_in_chapter_short";
inline constexpr char RefreshIn[] = "ui/refresh_in";
inline constexpr char ChangllengeCampaignStage[] = "ui/changllenge_campaign_stage";
inline constexpr char NotComplete[] = "ui/not_complete";
inline constexpr char FreeIn[] = "ui/free_in";
inline constexpr char Free[] = "ui/free";
inline constexpr char Stage[] = "ui/stage";
inline constexpr char Chapter[] = "ui/chapter";
inline constexpr char LimitMonth[] = "ui/limit_month";
inline constexpr char LimitWeek[] = "ui/limit_week";
inline constexpr char LimitDay[] = "ui/limit_day";
inline constexpr char EndIn[] = "ui/end_in";
inline constexpr char AvailableIn[] = "ui/available_in";
inline constexpr char Remaining[] = "ui/remaining";
inline constexpr char Rewards[] = "ui/rewards";
inline constexpr char ExpiresIn[] = "ui/expires_in";
inline constexpr char Max[] = "ui/max";
inline constexpr char ClearTowerStage[] = "ui/clear_tower_stage";
inline constexpr char ResetIn[] = "ui/reset_in";
inline constexpr char Floor[] = "ui/floor";
inline constexpr char RoguelikeFloor[] = "ui/roguelike_floor";
inline constexpr char ReportHackComplete[] = "ui/report_hack_complete";
inline constexpr char FormationUpgrade[] = "ui/formation-upgrade";
inline constexpr char FormationEquip[] = "ui/formation-equip";
// The key splits the word with a hyphen, "un-equip", although the constant writes it as one.
inline constexpr char FormationUnEquip[] = "ui/formation-un-equip";
inline constexpr char FormationLevel[] = "ui/formation-level";
inline constexpr char Level[] = "ui/formation-level";
// Same key as shop_claim above, just as ShopClaimed repeats shop_claimed. If one of a pair gets a
// new key, the other goes on showing the old term.
inline constexpr char ShopClaim[] = "ui/shop-claim";
inline constexpr char ShopClaimed[] = "ui/shop-claimed";
inline constexpr char ShopDailyCountdownMessage[] = "ui/shop-daily-countdown-message";
inline constexpr char ShopOpen[] = "ui/shop-open";
inline constexpr char CodexUndiscoverEnemy[] = "ui/codex-undiscover-enemy";
inline constexpr char EndlessBestScore[] = "ui/endless-best-score";
// The key ends in "-in", which the constant's name leaves out.
inline constexpr char EndlessUnlock[] = "ui/endless-unlock-in";
inline constexpr char EndlessDay[] = "ui/endless-day";
inline constexpr char ClearWaveToClaim[] = "ui/clear_wave_to_claim";
inline constexpr char RewardInTomorrow[] = "ui/reward_in_tomorrow";
inline constexpr char DailyReward[] = "ui/daily_reward";
inline constexpr char DailyRewardDesc[] = "ui/daily_reward_desc";

// The name of chapter `index` on the campaign map.
std::string Campaign(int index);
} // namespace UI

namespace Battle {
// Keys in this namespace begin with "ui/", apart from Tower. A search of the terms by the
// namespace's name would not find them.
inline constexpr char ReviveNow[] = "ui/battle-revive-now";
inline constexpr char Map[] = "ui/map";
inline constexpr char Wave[] = "ui/round";
inline constexpr char Dungeon[] = "ui/dungeon";
// Stored under "noti/", unlike its neighbours, so it belongs with the Noti terms when the stored
// texts are edited by prefix.
inline constexpr char Tower[] = "noti/tower";
} // namespace Battle

namespace Shop {
inline constexpr char bought[] = "shop/bought";
inline constexpr char super_value[] = "shop/super_value";
} // namespace Shop

namespace Noti {
inline constexpr char AcceptContinue[] = "noti/accept-continue";
inline constexpr char AskExit[] = "noti/ask-exit";
inline constexpr char AskQuit[] = "noti/ask-quit";
inline constexpr char FinalWave[] = "noti/final-wave";
inline constexpr char BossIncoming[] = "noti/boss-incoming";
inline constexpr char EliteIncoming[] = "noti/elite-incoming";
inline constexpr char FinalWaveBoss[] = "noti/final-wave-boss";
inline constexpr char IslandRewardPreview[] = "noti/island-reward-preview";
inline constexpr char PurchaseFailed[] = "noti/purchase-failed";
inline constexpr char PurchaseIniting[] = "noti/purchase-initing";
inline constexpr char PurchaseSuccess[] = "noti/purchase-success";
inline constexpr char RecoverGuide[] = "noti/recover-guide";
inline constexpr char RevisitIsland[] = "noti/revisit-island";
inline constexpr char YourRewards[] = "noti/your-rewards";
inline constexpr char EndlessCantReplaceCommander[] = "noti/endless-cant-replace-commander";
inline constexpr char EndlessCommanderDead[] = "noti/endless-commander-dead";
// From here to the end of the namespace, keys of several words are joined by underscores; the ones
// above use hyphens.
inline constexpr char purchase_limit[] = "noti/purchase_limit";
inline constexpr char level_up[] = "noti/level_up";
inline constexpr char max_level[] = "noti/max_level";
inline constexpr char hero_max_level[] = "noti/hero_max_level";
inline constexpr char unlock_commander_first[] = "noti/unlock_commander_first";
inline constexpr char not_enough_material[] = "noti/not_enough_material";
inline constexpr char load_data_description[] = "noti/load_data_description";
inline constexpr char save_data_description[] = "noti/save_data_description";
inline constexpr char complete[] = "noti/complete";
inline constexpr char buy_success[] = "noti/buy_success";
inline constexpr char limit_change_name[] = "noti/limit_change_name";
inline constexpr char connect_internet[] = "noti/connect_internet";
// A separate term from NewVersionUpdate below, whose key is the same without "_desc". Both are
// needed where a title and a description are shown.
inline constexpr char NewVersionUpdateDesc[] = "noti/new_version_update_desc";
inline constexpr char RequireLogin[] = "noti/require_login";
inline constexpr char Copied[] = "noti/copied";
inline constexpr char LockButtonTeam[] = "noti/lock_button_team";
inline constexpr char Yes[] = "noti/yes";
inline constexpr char GoToShop[] = "noti/go_to_shop";
inline constexpr char NotEnough[] = "noti/not_enough";
inline constexpr char Confirm[] = "noti/confirm";
// The key carries the suffix "_str", which the constant's name does not show.
inline constexpr char Lock[] = "noti/lock_str";
inline constexpr char ServerMaintenance[] = "noti/server_maintenance";
inline constexpr char UserBaned[] = "noti/user_baned";
inline constexpr char AdsLimit[] = "noti/ads_limit";
inline constexpr char ErrorLoadData[] = "noti/error_load_data";
inline constexpr char UnlockPreviousBundle[] = "noti/unlock_previous_bundle";
inline constexpr char NewVersionUpdate[] = "noti/new_version_update";
inline constexpr char Waring[] = "noti/waring";
} // namespace Noti

namespace Info {
inline constexpr char Rule[] = "info/rule";
inline constexpr char MailTitleEventStamina[] = "info/mail_title_event_stamina";
inline constexpr char MailTitleEventHalloween[] = "info/mail_title_event_halloween";
inline constexpr char MailTitleEventChristmas[] = "info/mail_title_event_christmas";
} // namespace Info

namespace SkillTree {
inline constexpr char all_skill_reseach_level[] = "skill_tree/all_skill_reseach_level";
// The whole key of the line above is the beginning of this one, so a plain text search or replace
// for the shorter key also hits this one.
inline constexpr char all_skill_reseach_level_to_upgrade[] = "skill_tree/all_skill_reseach_level_to_upgrade";
inline constexpr char size_troop[] = "skill_tree/size_troop";
} // namespace SkillTree

namespace Quest {
inline constexpr char day_format[] = "quest/day_format";
} // namespace Quest

namespace EventGame {
inline constexpr char VipQuestDesc[] = "event_game/vip_quest_desc";
inline constexpr char Spin[] = "event_game/spin";
inline constexpr char ToNextReward[] = "event_game/to_next_reward";
} // namespace EventGame

namespace Roguelike {
inline constexpr char Rank[] = "roguelike/rank";
inline constexpr char New[] = "roguelike/new";
inline constexpr char Summon[] = "roguelike/summon";

// The ID is inserted without a check: 12 gives "roguelike/skill_12". Keys built this way are not
// part of All, so a check that walks All does not cover them.
std::string PassiveSkillBoon(int boonPassiveSkillID);
// Has its own prefix, so an exchange and a skill with the same ID keep separate terms: 12 gives
// "roguelike/exchange_12".
std::string Exchange(int exchangeID);
// Built from the enumerator's name in lower case: one named Abc would give
// "roguelike/boon_rarity_abc".
std::string BoonRaririty(BoonRarity boonRarity);
} // namespace Roguelike

} // namespace TermKey

} // namespace ostrabay
