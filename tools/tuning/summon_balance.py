#!/usr/bin/env python3
"""What a player who never pays earns towards the summons, against what a draw costs.

The content gives the gems of each chapter's first wins and star chests and of the daily features; the driver plays a
new save through rolled days, taking every free draw and the day's login, and counts what they brought.

    summon_balance.py [--drive build/release/bin/drive] [--days 14]
"""

import argparse
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
CONFIG = ROOT / "content" / "config"


def gems(obj):
    return sum(int(amount) for amount in re.findall(r'"Gem (\d+)', json.dumps(obj)))


def load(name):
    return json.load(open(CONFIG / f"{name}.json"))


def content_table():
    campaign = load("CampaignConfig")
    login = load("LoginConfig")
    quests = load("QuestsConfig")
    active = load("ActiveRewardConfigAsset")
    shop = load("ShopConfig")
    prices = {rule["itemInput"].split(":")[1].split()[0]: int(rule["itemOutput"].split()[1])
              for rule in shop["gemConversion"]}
    lines = ["| Source | Gems |", "|---|---|"]
    for number, chapter in enumerate(campaign["chapters"], start=1):
        first = sum(gems(level["firstRewardWin"]) for key in ("easyLevel", "normalLevel", "hardLevel")
                    for level in chapter.get(key, []))
        stars = sum(gems(level["rewardRequipment"]) for key in ("easyLevel", "normalLevel", "hardLevel")
                    for level in chapter.get(key, []))
        lines.append(f"| Chapter {number}: first wins, all difficulties | {first} |")
        lines.append(f"| Chapter {number}: every star of its levels | {stars} |")
    lines.append(f"| Star chests of all chapters | {gems(campaign['mapChest'])} |")
    lines.append(f"| Achievements, once | {gems(quests['achievements'])} |")
    week = gems(login["dailyLogins"]) + gems(quests["weeklys"]) + 7 * gems(quests["dailys"]) + 7 * gems(active)
    lines.append(f"| A week of logins, quests and play-time gifts | {week} |")
    lines.append(f"| Login milestones, all | {gems(login['groupProcess'])} |")
    costs = ["| Draw | Gems |", "|---|---|"]
    for kind in ("CommonSummonSroll", "SummonSroll", "SilverKey", "GoldKey"):
        costs.append(f"| {kind} | {prices[kind]} |")
    return "\n".join(lines), "\n".join(costs), prices, week


SHARDS = ("CommanderCard", "RandomCommanderCard", "HeroShard", "HeroClassShard")


def shard_sources():
    """Where the shop and the summons sell or pay commander cards and shards, read from the configs."""
    shop = load("ShopConfig")
    gacha = load("GachaConfig")
    rows = []

    def add(source, reward, price, limit):
        kind = reward.split()[0]
        if kind.split(":")[0] in SHARDS:
            rows.append(f"| {source} | {reward} | {price} | {limit} |")

    for row in shop["dailyShops"]:
        for reward in row["rewards"]:
            add("Daily shop", reward, row["spent"], f"{row['limit']} a {row['bundleResetType'].lower()}")
    for row in shop["heroShops"].values():
        for reward in row["rewards"]:
            add("Hero shop", reward, row["spent"], f"{row['limit']} a {row['bundleResetType'].lower()}")
    for row in shop["vipShops"]:
        for reward in row["rewards"]:
            add("VIP shop", reward, row["spent"], f"{row['limit']} a {row['bundleResetType'].lower()}")
    for kind, group in gacha["groupPitySystems"].items():
        for milestone in group["pitySystems"]:
            add(f"{kind} pity", milestone["reward"], f"{milestone['gachaTime']} draws", "each milestone")
    for rarity, reward in zip(("Common", "Epic", "Legendary", "Mythic"), gacha["rewardConvertHeroOwned"]):
        add(f"A duplicate {rarity} commander", reward, "a draw", "each duplicate")
    return "\n".join(["| Source | Reward | Price | Limit |", "|---|---|---|---|"] + rows)


class Drive:
    def __init__(self, drive, data):
        self.process = subprocess.Popen([drive, "--seed", "5", "--data-dir", data], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            sys.exit(f"{command}: {answer}")
        return answer

    def buttons(self):
        return [button["path"] for button in self.ask("screen")["buttons"]]

    def close_above_home(self):
        for _ in range(10):
            windows = [w for w in self.ask("screen")["windows"] if w != "Noti"]
            if windows[-1] == "Home":
                return
            shown = self.buttons()
            way = next((f"{windows[-1]}/{name}" for name in ("buttonClose", "buttonBack") if f"{windows[-1]}/{name}" in shown),
                       None)
            if not way:
                sys.exit(f"no way out of {windows[-1]}")
            self.ask(f"tap {way}")
            self.ask("wait 1")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def played_days(drive_path, days):
    """Free draws and the day's login over rolled days from a new save: what they brought."""
    drive = Drive(drive_path, tempfile.mkdtemp())
    ask = drive.ask
    ask("until Home 60")
    ask("wait 2")
    drive.close_above_home()
    # The chests open with the first lessons.
    ask("cleared 1 2")
    for _ in range(days):
        ask("tap Home/tab0")
        ask("wait 1")
        for switch in ("Home/buttonHeroGacha", "Home/buttonGearGacha"):
            ask(f"tap {switch}")
            ask("wait 0.5")
            for tab in ("gachaTab0", "gachaTab1"):
                ask(f"tap Home/{tab}")
                ask("wait 0.5")
                if "Home/buttonFree" in drive.buttons():
                    ask("tap Home/buttonFree")
                    ask("wait 3")
                    drive.close_above_home()
        ask("tap Home/tab2")
        ask("clock +1d")
        ask("wait 3")
        drive.close_above_home()
    progress = ask("progress")["progress"]
    drive.close()
    record = progress["gacha"]
    commanders = len(progress["_formation"]["_teams"])
    gear = len(progress["_inventory"]["_gears"])
    held = {}
    for row in progress["_inventory"]["_inventoryUserDatas"]:
        if row["rewardId"] in (6, 27, 28):
            held[row["rewardId"]] = held.get(row["rewardId"], 0) + sum(each["value"] for each in row["datas"])
    held[6] = sum(progress["_inventory"]["_commanderCards"]["m_values"])
    return {"hero draws": record["countGachaHero"], "gear draws": record["countGachaGear"], "commanders": commanders,
            "gear": gear, "cards": held.get(6, 0), "hero shards": held.get(28, 0), "class shards": held.get(27, 0)}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--drive", default=str(ROOT / "build/release/bin/drive"))
    parser.add_argument("--days", type=int, default=14)
    options = parser.parse_args()
    income, costs, prices, week = content_table()
    print("What the content pays in gems:\n")
    print(income)
    print("\nWhat one draw costs:\n")
    print(costs)
    played = played_days(options.drive, options.days)
    print(f"\nPlayed by the driver over {options.days} rolled days, every free draw taken:\n")
    print("| Hero draws | Gear draws | Commanders owned | Gear owned | Commander cards | Hero shards | Class shards |")
    print("|---|---|---|---|---|---|---|")
    print(f"| {played['hero draws']} | {played['gear draws']} | {played['commanders']} | {played['gear']} "
          f"| {played['cards']} | {played['hero shards']} | {played['class shards']} |")
    worth = played["hero draws"] * prices["CommonSummonSroll"] + played["gear draws"] * prices["SilverKey"]
    print(f"\nThe free draws are worth at least {worth} gems at the cheaper prices; a week of the daily features pays "
          f"{week} gems, {week // prices['CommonSummonSroll']} common summons or {week // prices['SummonSroll']} "
          "heroic ones.")
    print("\nWhere commander cards and shards come from, besides the campaign's wins:\n")
    print(shard_sources())


if __name__ == "__main__":
    main()
