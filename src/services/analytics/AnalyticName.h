// The vocabulary of the analytics dashboards: every event, parameter and value that the game reports, sent exactly as
// written here. Features read these fields rather than writing the texts inline.
#pragma once

#include "data/ids/ModeID.h"

#include <string>
#include <string_view>

namespace ostrabay {

// Holds no instance data: each field is a compile-time view of a string literal, read through the
// type name. Literals live as long as the program, so a view may be stored or passed on without
// copying the text. Field name and text are separate things: renaming a field leaves the reports
// alone, while editing its text changes what the dashboards receive.
struct AnalyticName {
    // Events.
    static constexpr std::string_view button_click = "button_click";
    static constexpr std::string_view earn_currency = "earn_currency";
    static constexpr std::string_view spend_currency = "spend_currency";
    static constexpr std::string_view ad_revenue_sdk = "ad_revenue_sdk";
    static constexpr std::string_view show_ads_complete = "show_ads_complete";
    static constexpr std::string_view stage_start = "stage_start";
    // Start and end are separate events, so a stage that was begun but not ended shows up as a
    // `stage_start` without its partner.
    static constexpr std::string_view stage_end = "stage_end";
    static constexpr std::string_view battle_info = "battle_info";
    static constexpr std::string_view character = "character";
    // The event is the bare word; the parameters `equipment_id` and `equipment_progression` extend
    // it with a suffix. A search by prefix would therefore mix an event name with parameter names.
    static constexpr std::string_view equipment = "equipment";
    static constexpr std::string_view tutorial = "tutorial";
    static constexpr std::string_view purchase_fail = "purchase_fail";
    static constexpr std::string_view product_show = "product_show";
    // The outcome is told by the event's name and not by a parameter, so a success rate needs both
    // events: 3 `purchase_fail` and 7 `purchase_success` give 7 out of 10.
    static constexpr std::string_view purchase_success = "purchase_success";
    static constexpr std::string_view achievement = "achievement";
    // Shares its stem with three parameters below, for the id, the level-up and the progression,
    // and with three sources in `AnalyticConstant`. Changing this text alone would leave those
    // under the old stem.
    static constexpr std::string_view skill_tree = "skill_tree";
    // Parameters.
    static constexpr std::string_view category = "category";
    static constexpr std::string_view name = "name";
    static constexpr std::string_view id = "id";
    static constexpr std::string_view item_name = "item_name";
    // A generic key, as are `name` and `id`: what it measures follows from the event that carries
    // it, so figures from different events should not be added up by this key alone.
    static constexpr std::string_view value = "value";
    static constexpr std::string_view placement_type = "placement_type";
    static constexpr std::string_view ad_format = "ad_format";
    static constexpr std::string_view ad_source = "ad_source";
    // This is the key, in lower case; `AnalyticConstant::USD` is a text of the kind that goes
    // under such a key.
    static constexpr std::string_view currency = "currency";
    static constexpr std::string_view game_mode = "game_mode";
    static constexpr std::string_view chapter_id = "chapter_id";
    static constexpr std::string_view stage_id = "stage_id";
    static constexpr std::string_view battle_id = "battle_id";
    static constexpr std::string_view result = "result";
    static constexpr std::string_view is_revived = "is_revived";
    static constexpr std::string_view is_first_time = "is_first_time";
    static constexpr std::string_view lose_number = "lose_number";
    static constexpr std::string_view character_id = "character_id";
    static constexpr std::string_view attack = "attack";
    static constexpr std::string_view health = "health";
    static constexpr std::string_view level = "level";
    // The weapon, armor, shoe and hat ids have a key each, so one event can carry all four without
    // one overwriting another.
    static constexpr std::string_view weapon_id = "weapon_id";
    static constexpr std::string_view armor_id = "armor_id";
    static constexpr std::string_view shoe_id = "shoe_id";
    static constexpr std::string_view hat_id = "hat_id";
    // Distinct from the plain `level` key above: a value sent under one is not found under the
    // other.
    static constexpr std::string_view character_level = "character_level";
    static constexpr std::string_view character_type = "character_type";
    static constexpr std::string_view character_progression = "character_progression";
    static constexpr std::string_view shard_number = "shard_number";
    static constexpr std::string_view item_id = "item_id";
    // Separate from `item_id`, so a query on one key does not pick up ids sent under the other.
    static constexpr std::string_view equipment_id = "equipment_id";
    static constexpr std::string_view item_level_up = "item_level_up";
    static constexpr std::string_view equipment_progression = "equipment_progression";
    static constexpr std::string_view rarity_id = "rarity_id";
    static constexpr std::string_view source = "source";
    static constexpr std::string_view tutorial_step_id = "tutorial_step_id";
    static constexpr std::string_view reason = "reason";
    static constexpr std::string_view achievement_id = "achievement_id";
    static constexpr std::string_view achievement_type = "achievement_type";
    static constexpr std::string_view product_show_type = "product_show_type";
    static constexpr std::string_view remaining_time = "remaining_time";
    static constexpr std::string_view product_id = "product_id";
    // The one parameter here whose text differs from its field name: the dashboards show it as
    // `price`, so a search for `purchase_price` finds nothing there.
    static constexpr std::string_view purchase_price = "price";
    // Not the same text as the user property `iap_count` in `AnalyticConstant`, which describes
    // the player and not a single event.
    static constexpr std::string_view total_iap_count = "total_iap_count";
    static constexpr std::string_view transaction_id = "transaction_id";
    static constexpr std::string_view skill_tree_id = "skill_tree_id";
    static constexpr std::string_view skill_tree_level_up = "skill_tree_level_up";
    static constexpr std::string_view skill_tree_progression = "skill_tree_progression";
    // What a button click pressed.
    static constexpr std::string_view GachaHero = "gacha_hero";
    // Fields in capitals still send lower-case words joined by underscores, like their neighbours,
    // so the spelling of the field is no guide to the text in the report.
    static constexpr std::string_view GachaGear = "gacha_gear";
    static constexpr std::string_view ChapterPack = "chapter_pack";
    static constexpr std::string_view DailyShop = "daily_shop";
    static constexpr std::string_view LimitOffer = "limit_offer";
    static constexpr std::string_view Recharge = "recharge";
    static constexpr std::string_view Vip = "vip";
    static constexpr std::string_view hero_fragment = "hero_fragment";
    static constexpr std::string_view consumables = "consumables";
    // Also a text in `AnalyticCategory`, as are `shop`, `hero`, `quest`, `gacha`, `inventory` and
    // the three `event_` names below. The same word can thus be both the category and the thing
    // pressed, and the parameter it is sent under tells them apart.
    static constexpr std::string_view gear = "gear";
    static constexpr std::string_view discord_group = "discord_group";
    static constexpr std::string_view facebook_fanpage = "facebook_fanpage";
    static constexpr std::string_view customer_service = "customer_service";
    // The three grades are sent as words, so a dashboard that sorts by text lists them as high,
    // low, medium.
    static constexpr std::string_view low = "low";
    static constexpr std::string_view medium = "medium";
    static constexpr std::string_view high = "high";
    // The suffix keeps this text apart from the category `language`.
    static constexpr std::string_view language_click = "language_click";
    static constexpr std::string_view shop = "shop";
    static constexpr std::string_view hero = "hero";
    static constexpr std::string_view quest = "quest";
    static constexpr std::string_view login = "login";
    static constexpr std::string_view battle_pass = "battle_pass";
    static constexpr std::string_view map = "map";
    static constexpr std::string_view gacha = "gacha";
    static constexpr std::string_view more_gem = "more_gem";
    static constexpr std::string_view more_stamina = "more_stamina";
    static constexpr std::string_view more_coin = "more_coin";
    static constexpr std::string_view event_newbie = "event_newbie";
    static constexpr std::string_view event_hero = "event_hero";
    // The digit follows the word directly, unlike in `team_1`, so a text put together with an
    // underscore, `event_hero_2`, would not match.
    static constexpr std::string_view event_hero2 = "event_hero2";
    static constexpr std::string_view idle_reward = "idle_reward";
    static constexpr std::string_view inventory = "inventory";
    static constexpr std::string_view remove_ads = "remove_ads";
    static constexpr std::string_view user_journey_pack = "user_journey_pack";
    static constexpr std::string_view map_chest = "map_chest";
    // `AnalyticConstant` has a field with the same name and text. They are independent
    // definitions, so editing one leaves the other as it was.
    static constexpr std::string_view ActiveReward = "active_reward";
    static constexpr std::string_view BossRaid = "boss_raid";
    static constexpr std::string_view Halloween = "halloween";
    static constexpr std::string_view Christmas = "christmas";
    // Numbering starts at 1, so code that counts teams from zero has to add one: index 0 is
    // `team_1` and index 2 is `team_3`.
    static constexpr std::string_view team_1 = "team_1";
    static constexpr std::string_view team_2 = "team_2";
    static constexpr std::string_view team_3 = "team_3";
    static constexpr std::string_view blacksmith = "blacksmith";
    // Repeated in `AnalyticConstant` with the same text, there as a source of grants and here as a
    // button.
    static constexpr std::string_view daily_login = "daily_login";
    static constexpr std::string_view daily_quest = "daily_quest";
    static constexpr std::string_view weekly_quest = "weekly_quest";
    static constexpr std::string_view hero_summon = "hero_summon";
    static constexpr std::string_view hero_quest = "hero_quest";
    static constexpr std::string_view hero_pack = "hero_pack";
    // Values of other parameters.
    static constexpr std::string_view level_up = "level_up";
    // Just the bare word; the source `skill_tree_reset` in `AnalyticConstant` is a separate text,
    // and a filter on one does not match the other.
    static constexpr std::string_view reset = "reset";
};

// The category of a button click.
struct AnalyticCategory {
    // The areas of the screen.
    static constexpr std::string_view gacha = "gacha";
    static constexpr std::string_view inventory = "inventory";
    // Of the categories, this one, `graphic`, `language` and `main_menu` have no field of the same
    // text in `AnalyticName`.
    static constexpr std::string_view community = "community";
    static constexpr std::string_view graphic = "graphic";
    static constexpr std::string_view language = "language";
    static constexpr std::string_view main_menu = "main_menu";
    static constexpr std::string_view shop = "shop";
    static constexpr std::string_view hero = "hero";
    static constexpr std::string_view gear = "gear";
    static constexpr std::string_view quest = "quest";
    static constexpr std::string_view event_hero = "event_hero";
    static constexpr std::string_view event_hero2 = "event_hero2";
    static constexpr std::string_view event_newbie = "event_newbie";
};

// Joins fixed texts with three functions that build a text from an enum. The fields are views of
// literals, but the functions return a `std::string` by value, so the caller has to keep that
// string: a `string_view` taken straight from the returned temporary dangles once the statement
// ends.
struct AnalyticConstant {
    // Where a grant or a cost comes from or goes to.
    static constexpr std::string_view ChristmasLuckyWheel = "christmas_lucky_wheel";
    static constexpr std::string_view ChristmasExchangeShop = "christmas_exchange_shop";
    static constexpr std::string_view HalloweenLuckyWheel = "halloween_lucky_wheel";
    static constexpr std::string_view HalloweenExchangeShop = "halloween_exchange_shop";
    // Each lucky wheel has its own text with a shared ending, so the wheels can be compared one by
    // one or gathered by the suffix `_lucky_wheel`.
    static constexpr std::string_view BossRaidLuckyWheel = "boss_raid_lucky_wheel";
    static constexpr std::string_view EventStaminaGachaLucky = "event_stamina_gacha_lucky";
    static constexpr std::string_view EventStaminaDailyLogin = "event_stamina_daily_login";
    static constexpr std::string_view Rolling = "rolling";
    // Begins with the whole of `rolling`, so a filter by prefix on that source would count this
    // one too; an exact match keeps them apart.
    static constexpr std::string_view RollingProcess = "rolling_process";
    static constexpr std::string_view RougelikeShop = "rougelike_shop";
    static constexpr std::string_view RougelikeBattle = "rougelike_battle";
    static constexpr std::string_view ActiveReward = "active_reward";
    static constexpr std::string_view redeem_gift_code = "redeem_gift_code";
    static constexpr std::string_view change_name = "change_name";
    static constexpr std::string_view tower_daily_reward = "tower_daily_reward";
    static constexpr std::string_view tower_reward = "tower_reward";
    static constexpr std::string_view TowerShop = "tower_shop";
    static constexpr std::string_view skill_tree_upgrade = "skill_tree_upgrade";
    // Upgrade, reset and unlock are separate sources, so currency that moves for one is not mixed
    // with the others.
    static constexpr std::string_view skill_tree_reset = "skill_tree_reset";
    static constexpr std::string_view skill_tree_unlock = "skill_tree_unlock";
    static constexpr std::string_view commander_level_up = "commander_level_up";
    static constexpr std::string_view CommanderStarUp = "commander_star_up";
    static constexpr std::string_view change_exp_commander_to_commander_card = "change_exp_commander_to_commander_card";
    static constexpr std::string_view use_exp_commander = "use_exp_commander";
    static constexpr std::string_view gear_enhance = "gear_enhance";
    static constexpr std::string_view gear_downgrade = "gear_downgrade";
    static constexpr std::string_view gear_merge = "gear_merge";
    // This and the next two extend the product text `privilege_pack`, which is defined further
    // down. Matching by that stem gathers the packs, while an exact match finds just the product.
    static constexpr std::string_view privilege_pack_monthly_pack = "privilege_pack_monthly_pack";
    static constexpr std::string_view privilege_pack_login_reward = "privilege_pack_login_reward";
    static constexpr std::string_view privilege_pack_daily_gem_pack = "privilege_pack_daily_gem_pack";
    // The idle reward has three sources, for ads, normal and quick claims, so its total is the sum
    // of all three. The bare `idle_reward` in `AnalyticName` is a button and not a source.
    static constexpr std::string_view idle_reward_ads = "idle_reward_ads";
    static constexpr std::string_view idle_reward_normal_claim = "idle_reward_normal_claim";
    static constexpr std::string_view idle_reward_quick_claim = "idle_reward_quick_claim";
    static constexpr std::string_view shop_buy_coin = "shop_buy_coin";
    static constexpr std::string_view shop_buy_daily_shop = "shop_buy_daily_shop";
    static constexpr std::string_view VipShop = "vip_shop";
    static constexpr std::string_view RefreshDailyShop = "refresh_daily_shop";
    static constexpr std::string_view HeroShop = "hero_shop";
    static constexpr std::string_view daily_login = "daily_login";
    // The last word separates gems from ads, so the two ways to get energy can be compared; the
    // shared front part is `buy_energy_buy_`.
    static constexpr std::string_view buy_energy_buy_gem = "buy_energy_buy_gem";
    static constexpr std::string_view buy_energy_buy_ads = "buy_energy_buy_ads";
    static constexpr std::string_view lost_campaign = "lost_campaign";
    static constexpr std::string_view revive_campaign = "revive_campaign";
    static constexpr std::string_view ReviveHeroCampaign = "revive_hero_campaign";
    static constexpr std::string_view campaing_star = "campaing_star";
    static constexpr std::string_view event_newbie_login_reward = "event_newbie_login_reward";
    static constexpr std::string_view map_chest = "map_chest";
    static constexpr std::string_view facebook = "facebook";
    static constexpr std::string_view discord = "discord";
    static constexpr std::string_view FirstRewardRevive = "first_reward_revive";
    static constexpr std::string_view FirstRewardBlueprints = "first_reward_blueprints";
    // A real text of four letters, not a null pointer or an empty view: `empty()` is false, and a
    // report shows the word `null`.
    static constexpr std::string_view str_null = "null";
    // Attribution events and their currency.
    static constexpr std::string_view total_play = "total_play";
    static constexpr std::string_view total_win = "total_win";
    static constexpr std::string_view total_lose = "total_lose";
    static constexpr std::string_view map_complete = "map_complete";
    // The one text in this struct in capitals, which is how ISO 4217 writes currency codes; lower
    // case would be a different string.
    static constexpr std::string_view USD = "USD";
    // User properties.
    static constexpr std::string_view user_name = "user_name";
    static constexpr std::string_view device_id = "device_id";
    static constexpr std::string_view created_date = "created_date";
    static constexpr std::string_view online_time = "online_time";
    static constexpr std::string_view day_playing = "day_playing";
    static constexpr std::string_view campaign_current = "campaign_current";
    static constexpr std::string_view tower_current = "tower_current";
    // A property of the player; the event parameter for a similar count is
    // `AnalyticName::total_iap_count`, under another key.
    static constexpr std::string_view iap_count = "iap_count";
    static constexpr std::string_view total_purchase = "total_purchase";
    static constexpr std::string_view ad_count = "ad_count";
    static constexpr std::string_view account_level = "account_level";
    static constexpr std::string_view power = "power";
    static constexpr std::string_view stamina = "stamina";
    static constexpr std::string_view hero_acquire = "hero_acquire";
    // From here the properties run in pairs, one gained and one spent, for coins, gems, hero
    // tickets and equipment keys. A further currency needs both halves, or one side of its balance
    // goes unreported.
    static constexpr std::string_view achieve_coin = "achieve_coin";
    static constexpr std::string_view spent_coin = "spent_coin";
    static constexpr std::string_view achieve_gem = "achieve_gem";
    static constexpr std::string_view spent_gem = "spent_gem";
    static constexpr std::string_view achieve_hero_ticket = "achieve_hero_ticket";
    static constexpr std::string_view spent_hero_ticket = "spent_hero_ticket";
    static constexpr std::string_view achieve_equipment_key = "achieve_equipment_key";
    static constexpr std::string_view spent_equipment_key = "spent_equipment_key";
    // How a product was shown, and which.
    static constexpr std::string_view auto_show = "auto_show";
    // The counterpart of `auto_show`: together they separate a product the player opened from one
    // that appeared by itself.
    static constexpr std::string_view click_open = "click_open";
    static constexpr std::string_view starter_pack_1 = "starter_pack_1";
    static constexpr std::string_view starter_pack_2 = "starter_pack_2";
    static constexpr std::string_view starter_pack_3 = "starter_pack_3";
    static constexpr std::string_view privilege_pack = "privilege_pack";
    // What happened to a commander or a gear.
    static constexpr std::string_view acquire = "acquire";
    // Kept apart from `acquire`, so that gaining a fragment is not counted as gaining the whole
    // thing.
    static constexpr std::string_view acquire_fragment = "acquire_fragment";
    static constexpr std::string_view level_up = "level_up";
    static constexpr std::string_view fuse = "fuse";
    // Tells the piece used up from the one that `fuse` reports, so counting both words together
    // would mix the two sides of a fusion.
    static constexpr std::string_view use_to_fuse = "use_to_fuse";

    // "play_mode_Story": the source of the energy spent to start a battle.
    static std::string PlayGameMode(ModeID modeID);
    // "play_mode_dungeon_Coin": a dungeon's entry cost and win rewards.
    static std::string PlayGameModeDungeon(DungeonType dungeonType);
    // "complete_dungeon_Coin": a dungeon sweep's rewards.
    static std::string CompleteDungeon(DungeonType dungeonType);
};

} // namespace ostrabay
