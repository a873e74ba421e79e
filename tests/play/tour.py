"""The tour: opens every window of the game by real taps, as a player would, and fails on a logged error, a term key
shown raw, a term without text, a text that spills out of its box or its scroll view, or a close button that leaves
its window open; and at its end on a window of the game that no stop opened, unless it is one that no player reaches
(NOT_REACHED). With --shots it writes a picture of each stop. With --language it first picks that language in the
language window, and then fails as well on an English text shown where the language has its own.

    tour.py DRIVE [--size WxH] [--shots DIR] [--log FILE] [--language NAME] [--keep-going] [--debug]

With --debug the game runs with the developers' tools, and the tour opens the cheat panel's pages after the home.

A stop of the table below is (picture name, window that must then be open, commands that reach it from the stop
before, commands that leave it). A new window gets a row where its way in begins; "" as the window checks only the
screen as it stands. The commands are the driver's (drive's `help` lists them).
"""
import argparse
import json
import pathlib
import re
import subprocess
import sys
import tempfile

from taps import Taps

# Strong enough that the autoplayer wins the first chapter's levels with margin; the tour is about the windows.
LINEUP = "lineup SwordA:60 BowC:60 ShieldD:60 SpearA:60 MageA:60"

NEW_PLAYER = [
    ("splash", "", ["wait 0.5"], []),
    ("home", "Home", ["until Home 60", "wait 1"], []),
    ("summon", "Home", ["tap Home/tab0", "wait 1"], []),
    ("summon_heroic", "Home", ["tap Home/gachaTab1", "wait 0.6"], []),
    ("summon_rates", "RatesCommander", ["tap Home/buttonRate"], []),
    ("summon_rates_common", "RatesCommander", ["tap RatesCommander/ratesCommon", "tap RatesCommander/ratesNext"],
     ["tap RatesCommander/buttonClose"]),
    ("toast", "", ["tap Home/buttonGearGacha", "wait 0.4"], ["wait 3", "tap Home/tab2", "wait 0.6"]),
    ("campaign", "CampaignWindow", ["tap Home/buttonBattle"], []),
    ("campaign_team_locked", "CampaignWindow", ["tap CampaignWindow/buttonTeam", "wait 0.4"], []),
    ("campaign_locked_level", "CampaignWindow", ["tap CampaignWindow/level[1]", "wait 0.6"],
     ["tap CampaignWindow/buttonClose"]),
    ("buy_energy", "BuyEnergyWindow", ["tap Home/buttonBuyEnergy"], []),
    ("not_enough_gems", "NoticeYes", ["tap BuyEnergyWindow/buttonBuyGem"], ["tap NoticeYes/buttonNo"]),
    ("video_stand_in", "", ["tap BuyEnergyWindow/buttonBuyAds", "wait 1"], ["wait 8"]),
    ("", "Reward", [], ["tap Reward/buttonClose"]),
    ("", "BuyEnergyWindow", [], ["tap BuyEnergyWindow/buttonClose"]),
    ("profile", "PlayerInfo", ["tap Home/accountButton"], []),
    ("rename", "EditName", ["tap PlayerInfo/infoEditName"], ["tap EditName/buttonClose"]),
    ("profile_frames", "PlayerInfo", ["tap PlayerInfo/infoTab1"], []),
    ("profile_team", "PlayerInfo", ["tap PlayerInfo/infoTab2"], ["tap PlayerInfo/buttonClose"]),
    ("settings_menu", "Home", ["tap Home/buttonSetting", "wait 0.5"], []),
    ("mail", "Mail", ["tap Home/settingMenuMail"], ["tap Mail/buttonClose"]),
    ("settings", "SettingsWindow", ["tap Home/buttonSetting", "wait 0.5", "tap Home/settingMenuSettings"], []),
    ("language", "Language", ["tap SettingsWindow/settingLanguageButton"], ["tap Language/buttonClose"]),
    ("gift_code", "GiftCode", ["tap SettingsWindow/giftCode"], ["tap GiftCode/buttonClose"]),
    ("", "SettingsWindow", [], ["tap SettingsWindow/buttonClose"]),
    ("rankings", "LeaderBoard", ["tap Home/buttonRanking", "wait 2"], []),
    ("rankings_tower_locked", "LeaderBoard", ["tap LeaderBoard/lbTab1", "wait 0.5"], []),
    ("rankings_expedition", "LeaderBoard", ["wait 3", "tap LeaderBoard/lbTab2", "wait 2"], []),
    ("rankings_profile", "UserInfo", ["tap LeaderBoard/lbOwn", "wait 0.5"],
     ["tap UserInfo/buttonClose", "tap LeaderBoard/buttonClose"]),
    ("map_chests", "MapChest", ["tap Home/buttonMapChest"], []),
    ("map_chest_levels", "MapChestDetail", ["tap MapChest/mcDetail0"],
     ["tap MapChestDetail/buttonClose", "tap MapChest/buttonClose"]),
    ("heroes", "Home", ["tap Home/tab1"], []),
    ("commander", "CommanderDetail", ["tap Home/lineup0"], []),
    ("commander_stats", "StatsDetail", ["tap CommanderDetail/buttonCommanderDetails"], ["tap StatsDetail/buttonClose"]),
    ("commander_stars", "CommanderDetail", ["tap CommanderDetail/tab1"], []),
    ("commander_gear_locked", "CommanderDetail", ["tap CommanderDetail/tab2"], ["tap CommanderDetail/buttonBack"]),
    ("", "Home", ["tap Home/tab2"], []),
]

FIRST_BATTLE = [
    # The clouds that cover the way from the home to the island.
    ("loading", "", ["tap Home/buttonBattle", "until CampaignWindow", "wait 1", "tap CampaignWindow/buttonStart",
                     "wait 0.3"], []),
    ("battle", "Battle", ["until Battle 30", "wait 6"], []),
    ("pause", "Pause", ["tap Battle/pauseBtn"], ["tap Pause/buttonResume"]),
    ("victory", "Win", ["autoplay 600", "until Win 10", "wait 4"], ["tap Win/buttonReturn", "until Home 30"]),
    ("home_after_win", "Home", ["wait 1"], []),
    ("campaign_won", "CampaignWindow", ["tap Home/buttonBattle"], ["tap CampaignWindow/buttonClose"]),
]


# The modes page, the tower, a dungeon and the expedition, opened past the second chapter's thirteenth level.
TEN_TEAMS = [f"grant Commander {hero} 1" for hero in ("SwordB", "ShieldA", "SpearB", "BowA", "MageC")]
MODES = [
    ("modes", "Home", ["cleared 1 12", "cleared 2 13", "tap Home/tab4", "wait 0.6"], []),
    ("tower", "Tower", ["tap Home/towerCard"], []),
    ("tower_shop", "Tower", ["tap Tower/towerTab1", "wait 0.3"], []),
    # A floor climbed brings the day's reward, which shows what it paid.
    ("tower_daily", "RewardInfo", ['progress {"tower": {"_currentLevelIndex": 1}}', "tap Tower/towerTab0", "wait 0.3",
                                   "tap Tower/towerDaily"], ["tap RewardInfo/rewardInfoOk"]),
    ("tower_milestones", "TowerReward", ["tap Tower/towerTab0", "wait 0.3", "tap Tower/towerMilestones"],
     ["tap TowerReward/buttonClose"]),
    ("", "Tower", [], ["tap Tower/buttonBack"]),
    ("dungeon", "Dungeon", ["tap Home/dungeonCoinCard"], ["tap Dungeon/buttonClose"]),
    ("expedition", "RougelikeMenu", ["drag 270 800 270 200", "wait 0.6", "tap Home/roguelikeCard"], []),
    ("expedition_rules", "Rule", ["tap RougelikeMenu/buttonRules"], []),
    ("expedition_rules_next", "Rule", ["tap Rule/ruleRight", "wait 0.3"], ["tap Rule/buttonClose"]),
    ("expedition_shop", "RougelikeMenu", ["tap RougelikeMenu/rogueTab1", "wait 0.3"], []),
    ("expedition_rankings", "RougelikeMenu", ["tap RougelikeMenu/rogueTab2", "wait 3"], []),
    ("expedition_fury", "RougelikeBoost", ["tap RougelikeMenu/rogueTab0", "wait 0.3", "tap RougelikeMenu/buttonBoost"],
     ["tap RougelikeBoost/buttonClose"]),
    ("expedition_floor", "RougelikeFloor", TEN_TEAMS + ["tap RougelikeMenu/buttonStart"], []),
    ("expedition_team", "RougelikePickTeam", ["tap RougelikeFloor/floorTeam"], ["tap RougelikePickTeam/buttonBack"]),
    ("", "RougelikeFloor", [], ["tap RougelikeFloor/buttonClose"]),
    ("", "RougelikeMenu", [], ["tap RougelikeMenu/buttonBack"]),
]


def win(level):
    """Wins that level of the first chapter and goes home by the win window's button."""
    return [f"battle 1 {level} Easy", "autoplay 600", "until Win 10", "wait 3", "tap Win/buttonReturn", "until Home 30",
            "wait 1"]


DEFEAT = [
    ("defeat", "Lose", ["battle 2 1 Hard", "autoplay 600", "until Lose 10", "wait 3"],
     ["tap Lose/buttonReturn", "until Home 30", "wait 1"]),
    ("quit_question", "", ["battle 1 2 Easy", "wait 3", "tap Battle/pauseBtn", "until Pause 5", "tap Pause/buttonQuit",
                           "wait 0.6"], ["tap Noti/notiYesNoYes", "until Home 30", "wait 1"]),
    ("quit_game_question", "", ["key Escape", "wait 0.6"], ["tap Noti/notiYesNoNo", "wait 0.3"]),
]

RICH_PLAYER = [
    ("", "Home", [LINEUP, "grant Gem 0 5000", "grant Coin 0 50000", "grant Energy 0 100"], []),
    ("", "Home", win(2), []),
    ("unlocked_feature", "UnlockedFeature", win(3), ["tap UnlockedFeature/buttonClose"]),
    ("daily_login", "DailyLogin", [], []),
    ("reward", "Reward", ["tap DailyLogin/day0Claim"], ["tap Reward/buttonClose"]),
    # The seventh day's choice box: the gems chosen, then shown in its day again.
    ("item_choice", "ItemSelect", ["tap DailyLogin/day6Slot[1]", "wait 0.6", "tap ItemSelect/itemSelectSlot[1]"],
     ["tap ItemSelect/buttonClose"]),
    ("daily_quests", "DailyLogin", ["tap DailyLogin/loginTab1"], []),
    ("weekly_quests", "DailyLogin", ["tap DailyLogin/loginTab2"], []),
    ("achievements", "DailyLogin", ["tap DailyLogin/loginTab3"], ["tap DailyLogin/buttonClose"]),
    ("inventory", "Inventory", ["grant Gear 71001 3", "grant Gear 71101 2 Epic", "grant GearMaterial Epic 1",
                                "tap Home/buttonInventory"], []),
    ("inventory_gear", "Inventory", ["tap Inventory/buttonGear"], []),
    ("inventory_items", "Inventory", ["tap Inventory/buttonConsumables"], ["tap Inventory/buttonBack"]),
    ("commander_gear", "CommanderDetail", ["tap Home/tab1", "wait 0.5", "tap Home/lineup0", "until CommanderDetail",
                                           "wait 0.5", "tap CommanderDetail/tab2"], []),
    ("gear", "GearDetail", ["tap CommanderDetail/itemGridCell"], ["tap GearDetail/buttonClose"]),
    ("blacksmith", "MergeGear", ["tap CommanderDetail/buttonBlackSmith"], []),
    ("blacksmith_picked", "MergeGear", ["tap MergeGear/itemGridCell"],
     ["tap MergeGear/buttonBack", "wait 0.5", "tap CommanderDetail/buttonBack"]),
    ("", "Home", ["tap Home/tab2"], []),
    ("summon_chests", "Home", ["tap Home/tab0", "wait 0.6", "tap Home/buttonGearGacha", "wait 0.6"], []),
    ("chest_rates", "Rates", ["tap Home/buttonRate"], ["tap Rates/buttonClose"]),
    ("chest_open", "OpenChest", ["tap Home/buttonFree", "wait 0.5"], []),
    ("chest_item", "OpenChest", ["wait 1.5"], ["tap OpenChest/buttonBack", "tap Home/tab2", "wait 0.6"]),
    ("", "Home", win(4), []),
    ("", "UnlockedFeature", win(5), ["tap UnlockedFeature/buttonClose"]),
    ("idle_reward", "IdleReward", ["tap Home/buttonIdleReward"], ["tap IdleReward/buttonClose"]),
    ("", "Home", win(6) + win(7), []),
    ("shop_gems", "Shop", ["tap Home/currencyPlus[0]", "wait 0.5"], []),
    ("shop_daily", "Shop", ["tap Shop/shopTab1", "wait 0.3"], []),
    ("shop_offers", "Shop", ["tap Shop/shopTab2", "wait 0.3"], []),
    ("shop_chapter", "Shop", ["tap Shop/shopTab0", "wait 0.3"], []),
    ("shop_vip", "Shop", ["tap Shop/shopTab4", "wait 0.3"], []),
    ("shop_vip_rules", "Rule", ["tap Shop/vipRules"], ["tap Rule/buttonClose", "tap Shop/buttonBack"]),
    ("skill_tree", "Home", ["tap Home/tab3", "wait 1"], []),
    ("skill_branch", "SkillTreeDetail", ["tap Home/buttonClick"], ["tap SkillTreeDetail/buttonClose"]),
    ("skill_reset", "ResetSkillTree", ["tap Home/buttonReset"], ["tap ResetSkillTree/buttonClose", "tap Home/tab2"]),
    ("", "UnlockedFeature", win(8), ["tap UnlockedFeature/buttonClose"]),
    ("play_time_gifts", "ActiveReward", ["tap Home/buttonActiveReward"], ["tap ActiveReward/buttonClose"]),
    ("new_commander", "UnlockCommander", ["grant Commander MageB 1 popup"], ["tap UnlockCommander/buttonClose"]),
    ("", "Reward", [], ["tap Reward/buttonClose"]),
    ("pick_commander", "PickCommander", ["tap Home/tab1", "wait 0.5", "tap Home/buttonTeam"],
     ["tap PickCommander/buttonBack"]),
    ("", "PickCommander", ["tap Home/tab2", "tap Home/buttonBattle", "until CampaignWindow", "wait 0.6",
                           "tap CampaignWindow/buttonTeam"], ["tap PickCommander/buttonBack"]),
    ("", "CampaignWindow", [], ["tap CampaignWindow/buttonClose"]),
] + MODES + [
    ("hero_shop", "HeroShop", ["tap Home/tab0", "wait 0.6", "tap Home/buttonHeroShop"], ["tap HeroShop/buttonBack"]),
    # Back on the campaign page, the offers of the day pop up by themselves, one after the other.
    ("starter_pack", "StarterPack", ["tap Home/tab2", "wait 1"], []),
    ("starter_pack_spear", "StarterPack", ["tap StarterPack/starterTab1"], ["tap StarterPack/buttonClose", "wait 1"]),
    ("privilege", "PrivilegePack", [], ["tap PrivilegePack/buttonClose", "wait 1"]),
    ("offers", "Home", [], []),
    ("battle_pass", "BattlePassWindow", ["tap Home/buttonBattlePass"], []),
    ("battle_pass_buy_level", "BuyItem", ["tap BattlePassWindow/bpBuyButton"],
     ["tap BuyItem/buttonClose", "tap BattlePassWindow/buttonBack"]),
    # A journey pack goes on offer at account level 5 and pops up as the flash sale.
    ("journey_pack", "UserJourneyPack", ["grant Exp 0 2400", "wait 2"], ["tap UserJourneyPack/buttonClose"]),
    # Fifty videos bring the remove-ads sale.
    ("", "BuyEnergyWindow", ['progress {"analytic": {"adCount": 60}}', "wait 1", "tap Home/buttonBuyEnergy"], []),
    ("", "Reward", ["tap BuyEnergyWindow/buttonBuyAds", "wait 8"], ["tap Reward/buttonClose"]),
    ("", "BuyEnergyWindow", [], ["tap BuyEnergyWindow/buttonClose", "tap Home/tab0", "wait 0.5", "tap Home/tab2",
                                 "wait 1", "tap Home/groupRightScroll", "wait 0.5"]),
    ("remove_ads_sale", "SaleRemoveAds", ["tap Home/buttonSaleRemoveAds"], ["tap SaleRemoveAds/buttonClose"]),
    ("hero_event", "EventHero", ["reveal Home/buttonEventHero", "tap Home/buttonEventHero"], []),
    ("hero_event_rates", "RatesCommander", ["tap EventHero/heroRates"], ["tap RatesCommander/buttonClose"]),
    ("hero_event_commander", "CommanderInfo", ["tap EventHero/heroDetails"], ["tap CommanderInfo/buttonBack"]),
    ("hero_event_quests", "EventHero", ["tap EventHero/heroTab1", "wait 0.3"], []),
    ("hero_event_offers", "EventHero", ["tap EventHero/heroTab2", "wait 0.3"], []),
    ("hero_event_pass", "EventHero", ["tap EventHero/heroTab3", "wait 0.3"], ["tap EventHero/buttonBack"]),
    ("newbie_event", "EventNewbie", ["reveal Home/buttonEventNewbie", "tap Home/buttonEventNewbie"], []),
    ("newbie_event_quests", "EventNewbie", ["tap EventNewbie/newbieTab1", "wait 0.3"], ["tap EventNewbie/buttonBack"]),
]

# A roguelike floor started from its floor window: the first offer, its two heroes on the field with their rank
# badges, what the run owns, and the floor left from the pause window, which returns to the expedition's menu.
ROGUELIKE = [
    ("roguelike_offer", "Roguelike", ["tap Home/tab4", "wait 0.6", "drag 270 800 270 200", "wait 0.6",
                                      "tap Home/roguelikeCard", "until RougelikeMenu 5", "wait 1",
                                      "tap RougelikeMenu/buttonStart", "until RougelikeFloor 5", "wait 1",
                                      "tap RougelikeFloor/floorStart", "until Roguelike 60", "wait 1"], []),
    ("roguelike_heroes", "Battle", ["tap Roguelike/boonCard[0]", "tap Roguelike/boonCard[1]", "wait 4"], []),
    ("roguelike_owned", "Roguelike", ["tap Roguelike/buttonShowOwned", "wait 0.6"],
     ["tap Roguelike/buttonClose", "wait 0.3", "tap Battle/pauseBtn", "until Pause 5", "tap Pause/buttonQuit", "wait 0.6", "tap Noti/notiYesNoYes",
      "until RougelikeMenu 30", "wait 1", "tap RougelikeMenu/buttonBack"]),
]

# An expedition floor lost: on a save whose commanders are still new, the eighth floor's defenders are left to the
# raiders, and the question whether they rise again is answered by giving up.
LOST_FLOOR = [
    ("", "Home", ["until Home 60", "wait 1"], []),
    ("roguelike_revive", "Revive", ["cleared 1 12", "cleared 2 13", 'progress {"_roguelike": {"_thFloor": 8}}',
                                    "tap Home/tab4", "wait 0.6", "drag 270 800 270 200", "wait 0.6",
                                    "tap Home/roguelikeCard", "until RougelikeMenu 5", "wait 1",
                                    "tap RougelikeMenu/buttonStart", "until RougelikeFloor 5", "wait 1",
                                    "tap RougelikeFloor/floorStart", "until Roguelike 60", "fall Revive"],
     ["tap Revive/buttonIgnore"]),
    ("roguelike_lost", "Lose", ["wait 3"], ["tap Lose/buttonReturnMode", "until RougelikeMenu 30", "wait 1",
                                            "tap RougelikeMenu/buttonBack"]),
]

# Three days on, a new season of the loop offer puts its first bundle on offer.
SEASON = [
    ("season", "", ["clock +3d", "wait 3", "tap Home/tab2", "wait 2"], []),
    ("loop_offer", "LoopOffer", ["tap Home/groupRightScroll", "wait 0.5", "tap Home/buttonLoopOffer"],
     ["tap LoopOffer/buttonClose"]),
]

# The festivals open on the second chapter's fifteenth level: each one's event window from its main-menu button, its
# four tabs, the VIP track and the two boosts.
FESTIVALS = [
    ("", "Home", ["cleared 2 14", "tap Home/tab0", "wait 0.5", "tap Home/tab2", "wait 1"], []),
] + [stop for event, name in (("Halloween", "harvest"), ("Christmas", "winter")) for stop in (
    (f"{name}_wheel", event, [f"tap Home/button{event}", "wait 1"], []),
    (f"{name}_rules", "Rule", [f"tap {event}/buttonRules"], ["tap Rule/buttonClose"]),
    (f"{name}_bundles", event, [f"tap {event}/festivalTab0", "wait 0.3"], []),
    (f"{name}_vip", f"{event}VipShop", [f"tap {event}/festivalVip"], [f"tap {event}VipShop/buttonClose"]),
    (f"{name}_exchange", event, [f"tap {event}/festivalTab2", "wait 0.3"], []),
    (f"{name}_quests", event, [f"tap {event}/festivalTab3", "wait 0.3"], []),
    (f"{name}_boost_video", f"{event}ShowAds", [f"tap {event}/festivalTab1", "wait 0.3", f"tap {event}/boostAds"],
     [f"tap {event}ShowAds/buttonClose"]),
    (f"{name}_boost_buy", f"{event}Boost", [f"tap {event}/boostBuy"], [f"tap {event}Boost/buttonClose"]),
    ("", event, [], [f"tap {event}/buttonBack"]),
)]

# The developers' tools of a --debug run: the cheat panel's four pages, and the panel closed again.
DEBUG = [
    ("debug_items", "Debug", ["tap Debug/dbgCheat", "wait 0.3"], []),
    ("debug_progress", "", ["tap Debug/cpTab1", "wait 0.3"], []),
    ("debug_battle", "", ["tap Debug/cpTab2", "wait 0.3"], []),
    ("debug_team", "", ["tap Debug/cpTab3", "wait 0.3"], ["tap Debug/cpClose", "wait 0.3"]),
]


# The stamina event, the rolling offers and the boss raid, open in the second chapter, each from its button on the
# events' strip, scrolled along to the last two: every tab of each.
LIMITED = [
    ("", "Home", ["cleared 2 14", "tap Home/tab0", "wait 0.5", "tap Home/tab2", "wait 1"], []),
    ("stamina_login", "EventStamina", ["tap Home/buttonEventStamina", "wait 1"], []),
    ("stamina_pass", "EventStamina", ["tap EventStamina/staminaTab0", "wait 0.3"], []),
    ("stamina_prizes", "EventStamina", ["tap EventStamina/staminaTab2", "wait 0.3"], []),
    ("stamina_vip", "EventStamina", ["tap EventStamina/staminaTab3", "wait 0.3"], ["tap EventStamina/buttonBack"]),
    ("rolling_offers", "Rolling", ["reveal Home/buttonRolling", "tap Home/buttonRolling", "wait 1"],
     ["tap Rolling/buttonBack"]),
    ("raid_wheel", "BossRaid", ["tap Home/buttonBossRaid", "wait 1"], []),
    ("raid_shop", "BossRaid", ["tap BossRaid/raidTab1", "wait 0.3"], []),
    ("raid_quests", "BossRaid", ["tap BossRaid/raidTab2", "wait 0.3"], ["tap BossRaid/buttonBack"]),
]

# Windows that only a save of another kind shows, each toured on a driver of its own: the tutorial's opening on a new
# save that lets the tutorials run, and the notice of a newer version that the live settings announce.
# Each is (the driver's flags, files of its data folder, the stops, the first stop that checks for English left).
NEW_VERSION = {"new_version": {"Version": "9.0.0", "VersionCode": 90000}}
OTHER_SAVES = [
    (["--tutorial"], {}, [
        ("tutorial_opening", "Tutorial", ["wait 3"], []),
        ("tutorial_first_lesson", "Tutorial", ["tap Tutorial/tutCinematicSkip", "wait 3"], []),
    ], None),
    ([], {"remote-config.json": json.dumps(NEW_VERSION)}, [
        ("new_version", "NewVersion", ["until Home 60", "wait 1"], ["tap NewVersion/buttonClose"]),
    ], None),
    # The shipped calendar opens the second hero event in 2063, once the first has ended.
    (["--utc", "2063-01-10T12:00:00Z"], {}, [
        ("", "Home", ["until Home 60", "wait 1"], []),
        ("hero_event2", "EventHero2", ["cleared 1 12", "cleared 2 14", "tap Home/tab0", "wait 0.5", "tap Home/tab2",
                                       "wait 2", "close-above Home", "reveal Home/buttonEventHero2",
                                       "tap Home/buttonEventHero2", "wait 1"], []),
        ("hero_event2_pass", "EventHero2", ["tap EventHero2/heroTab3", "wait 0.3"], ["tap EventHero2/buttonBack"]),
    ], None),
    # The shipped calendar pauses the boss raid for a day after each six-day season, as on 2027-01-06: the raid stays
    # open on the last season's record and says when the next begins.
    (["--utc", "2027-01-06T12:00:00Z"], {}, [
        ("", "Home", ["until Home 60", "wait 1"], []),
        ("raid_pause", "BossRaid", ["cleared 1 12", "cleared 2 14", "tap Home/tab0", "wait 0.5", "tap Home/tab2",
                                    "wait 2", "close-above Home", "reveal Home/buttonBossRaid",
                                    "tap Home/buttonBossRaid", "wait 1"], ["tap BossRaid/buttonBack"]),
    ], None),
]

# The languages in the order of the language setting, which is the order of the language window's buttons.
LANGUAGES = ["English", "Vietnamese", "French", "Chinese", "German", "Spanish", "Russian", "Portuguese", "Italian",
             "Malay", "Thai", "Japanese", "Korean", "Hindi", "Taiwan", "Dutch"]
CODES = ["en", "vi", "fr", "zh-Hans", "de", "es", "ru", "pt", "it", "ms", "th", "ja", "ko", "hi", "zh-Hant", "nl"]
TERMS = pathlib.Path(__file__).resolve().parents[2] / "content" / "terms"
WINDOW_IDS = pathlib.Path(__file__).resolve().parents[2] / "src" / "data" / "ids" / "WindowID.h"

# The windows that no stop opens, because no player reaches them in this build. Every other window of the WindowID
# enumeration must be open at one stop at least, and a window of this list that a stop opens must leave it.
NOT_REACHED = {
    "ChangeAvatar": "has no template: the profile window's avatar tab picks the avatar, and nothing opens it",
    "Rougelike": "has no template: the expedition's battle shows in the Roguelike window",
    "DowngradeGear": "its only way in, the gear window's downgrade button, is always hidden",
    "UseExpCommanderWindow": "nothing opens it",
    "Community": "this build names no community chat nor social page (config/GameSetup.json)",
    "RateStore": "this build names no store page to rate the game on (config/GameSetup.json)",
    "Operator": "the realm operators' tools, behind an operator's access code (online.py plays them)",
    "OperatorUserInfo": "the realm operators' tools, behind an operator's access code (online.py plays them)",
}
# Windows that players reach and the tour does not visit yet, each with what stands in the way: to be emptied.
NOT_VISITED_YET = {
}
# The developers' tools, only in a --debug run, whose tour visits them.
DEBUG_ONLY = {"Debug"}


def window_ids():
    """The names of the WindowID enumeration, in its order."""
    return re.findall(r"(\w+) = \d+", WINDOW_IDS.read_text(encoding="utf-8"))


def coverage_faults(seen, debug):
    """What the stops' open windows leave out of the enumeration, or open of what no player should reach."""
    left_out = set(NOT_REACHED) | set(NOT_VISITED_YET) | (set() if debug else DEBUG_ONLY)
    faults = [f"no stop opens {name}" for name in window_ids() if name not in seen and name not in left_out]
    faults += [f"{name} is listed as reached by no player ({NOT_REACHED[name]}), yet a stop opened it"
               for name in sorted(seen & set(NOT_REACHED))]
    faults += [f"{name} is listed as not visited yet, yet a stop opened it: take it off" for name in
               sorted(seen & set(NOT_VISITED_YET))]
    return faults


# A name that players go by until they pick one: a name, not a text of the language, though a term may read the same.
PLAYER_NAMES = {"Player"}


def choose_language(name):
    """The stops that pick a language in the language window, from the home screen and back to it."""
    return [
        ("", "SettingsWindow", ["tap Home/buttonSetting", "wait 0.5", "tap Home/settingMenuSettings"], []),
        ("", "Language", ["tap SettingsWindow/settingLanguageButton"],
         [f"tap Language/language{LANGUAGES.index(name)}", "wait 0.5", "tap Language/buttonClose"]),
        ("", "SettingsWindow", [], ["tap SettingsWindow/buttonClose"]),
    ]


def terms_of(code):
    """A language's terms by key, but its name for itself, which the language window shows in every language."""
    terms = {}
    for path in (TERMS / code).glob("*.txt"):
        for line in path.read_text(encoding="utf-8").splitlines():
            key, equals, text = line.partition("=")
            if equals and not line.lstrip().startswith("#") and key.strip() != "language-name":
                terms[key.strip()] = text.strip().replace("\\n", "\n")
    return terms


def english_left(code):
    """The English texts that must not show in that language: those of the terms it has in its own words. A term that
    waits for its translation shows in English, as the game means it to."""
    english, own = terms_of("en"), terms_of(code)
    waiting = {text for key, text in english.items() if key not in own}
    return {text for key, text in english.items() if key in own} - set(own.values()) - waiting - PLAYER_NAMES


class TourError(Exception):
    pass


class Tour:
    def __init__(self, drive, size, shots, log, language="English", debug=False, flags=(), files=None):
        # What English says and the language does not: shown in that language's tour, it is English left behind.
        code = CODES[LANGUAGES.index(language)]
        self.english = english_left(code) if code != "en" else set()
        self.checks_english = False  # from the first stop in that language on
        self.shots = shots
        self.size = size
        self.log = log
        options = ["--size", size] + (["--debug"] if debug else []) + list(flags)
        self.folder = None
        if files:
            self.folder = tempfile.TemporaryDirectory()
            for name, text in files.items():
                pathlib.Path(self.folder.name, name).write_text(text, encoding="utf-8")
            options += ["--data-dir", self.folder.name]
        self.drive = subprocess.Popen([drive] + options, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                      stderr=open(log, "a"), text=True)
        self.stops = 0
        self.seen = set()  # the windows open at one stop at least

    def ask(self, command):
        self.drive.stdin.write(command + "\n")
        self.drive.stdin.flush()
        line = self.drive.stdout.readline()
        if not line:
            raise TourError(f"{command}: the driver ended")
        answer = json.loads(line)
        if not answer.get("ok"):
            raise TourError(f"{command}: {answer.get('error')}")
        return answer

    def open_windows(self):
        return self.ask("screen")["windows"]

    def visit(self, name, window, reach, leave):
        errors = self.ask("errors")["count"]
        for command in reach:
            if command.startswith("reveal "):  # the events' strip scrolled until that button shows
                Taps(self.ask, self.size).reveal(command.split(" ", 1)[1])
            elif command.startswith("close-above "):  # the popups that a new day shows by themselves closed
                Taps(self.ask, self.size).close_above(command.split(" ", 1)[1])
            elif command.startswith("fall "):  # a roguelike floor played by no one but its offers' first cards
                Taps(self.ask, self.size).fall(command.split(" ", 1)[1])
            else:
                self.ask(command)
        if window:
            self.ask(f"until {window} 10")
            self.ask("wait 0.6")  # lets a popup finish popping in
        screen = self.ask("screen")
        self.seen.update(screen["windows"])
        found = self.ask("check")
        faults = [f"text spills out of its box: {o['text']!r} needs {o['size']} in {o['box']} at {o['path']}"
                  for o in found["overflows"]]
        faults += [f"text reaches past the edge of its scroll view: {o['text']!r} at {o['path']} in {o['view']}"
                   for o in found["pastViews"]]
        faults += [f"a term key shows raw: {r['text']!r} at {r['path']}" for r in found["rawKeys"]]
        faults += [f"the term {m['term']} has no text, at {m['path']}" for m in found["missingTerms"]]
        if self.checks_english:
            faults += [f"English shows: {text!r}" for text in screen["texts"] if text in self.english]
        logged = self.ask("errors")["count"] - errors
        if logged:
            faults.append(f"{logged} errors were logged")
        if self.shots and name:
            self.ask(f"shot {self.shots}/{self.stops:02d}_{name}.png")
        self.stops += 1
        for command in leave:
            self.ask(command)
        if window and leave and window in self.open_windows():
            faults.append(f"{window} stayed open after {leave}")
        if faults:
            raise TourError("\n  ".join([""] + faults))

    def run(self, table, english_from=None, keep_going=False):
        found = []
        for number, stop in enumerate(table):
            self.checks_english = english_from is not None and number >= english_from
            try:
                self.visit(*stop)
            except TourError as error:
                found.append(f"stop {number} ({stop[0] or stop[1]}): {error}")
                if not keep_going or "the driver ended" in str(error):
                    break
        if found:
            raise TourError("\n".join(found))

    def close(self):
        self.drive.stdin.close()
        self.drive.wait()
        if self.folder:
            self.folder.cleanup()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("drive")
    parser.add_argument("--size", default="540x960")
    parser.add_argument("--shots", help="the folder for a picture of each stop")
    parser.add_argument("--log", default="/dev/null", help="where the game's log goes")
    parser.add_argument("--language", default="English", choices=LANGUAGES, help="the language to tour in")
    parser.add_argument("--keep-going", action="store_true", help="goes on after a stop with faults")
    parser.add_argument("--debug", action="store_true", help="runs with the developers' tools and tours them")
    options = parser.parse_args()
    open(options.log, "w").close()
    tour = Tour(options.drive, options.size, options.shots, options.log, options.language, options.debug)
    table = NEW_PLAYER + FIRST_BATTLE + DEFEAT + RICH_PLAYER + ROGUELIKE + SEASON + FESTIVALS + LIMITED
    if options.debug:
        home = next(number for number, stop in enumerate(table) if stop[0] == "home") + 1
        table = table[:home] + DEBUG + table[home:]
    english_from, chosen = None, []
    if options.language != "English":
        home = next(number for number, stop in enumerate(table) if stop[0] == "home") + 1
        chosen = choose_language(options.language)
        table = table[:home] + chosen + table[home:]
        english_from = home + len(chosen)
    where = f"at {options.size} in {options.language}"
    try:
        tour.run(table, english_from, options.keep_going)
        # A new save starts in the device's language, English here: those stops check for English left by no one.
        # The lost floor's save picks the tour's language after its home, as the main table does.
        lost_floor = LOST_FLOOR[:1] + chosen + LOST_FLOOR[1:]
        lost_english = 1 + len(chosen) if chosen else None
        for flags, files, stops, checked_from in OTHER_SAVES + [([], {}, lost_floor, lost_english)]:
            other = Tour(options.drive, options.size, options.shots, options.log, options.language, flags=flags,
                         files=files)
            other.stops = tour.stops
            try:
                other.run(stops, checked_from, options.keep_going)
            finally:
                other.close()
                tour.stops, tour.seen = other.stops, tour.seen | other.seen
        faults = coverage_faults(tour.seen, options.debug)
        if faults:
            raise TourError("\n  ".join([""] + faults))
    except TourError as error:
        sys.exit(f"{where}, {error}")
    finally:
        tour.close()
    print(f"{tour.stops} stops {where}: no error, raw key, missing term, spilled text or English left; every window"
          f" opened but {len(NOT_REACHED) + (0 if options.debug else len(DEBUG_ONLY))} that no player reaches and"
          f" {len(NOT_VISITED_YET)} not visited yet")


if __name__ == "__main__":
    main()
