#!/usr/bin/env bash
# field.sh DRIVE: the battlefield by real taps. In 1-2, a card selects its team (time slows to a tenth and every
# gather area lights), a tap on a free area walks the team there, the wheel zooms and a sideways drag turns the
# island, the team recovers in a house and comes back out at full strength, and left alone a boat docks and its
# raiders burn a house to a ruin. In 2-1 on Hard a fallen team is revived from its card, with the pack of revive items
# that the strip sells while none is held, and the lost battle replays from the start. Passes when every command answered ok and no error was logged from the first battle on.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 - "$drive" "$work/log" <<'PLAY' || { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
import json, math, sys
from answers import Drive

drive = Drive(sys.argv[1], sys.argv[2])
ask = drive.ask

def distance(a, b):
    return math.hypot(a["x"] - b["x"], a["y"] - b["y"])

def check(holds, problem):
    if not holds:
        sys.exit(problem)

ask("until Home 60")
errors = ask("errors")["count"]
# One team, which holds its area: left alone, the raiders get through to a house.
ask("lineup SwordA:1")
ask("battle 1 2 Easy")
ask("wait 1")

# Selecting: the game runs at a tenth and every gather area shows.
ask("tap Battle/ownButton")
field = ask("field")
team = field["teams"][0]
check(team["selected"], f"the card did not select its team: {team}")
check(abs(field["timeScale"] - 0.1) < 1e-6, f"selecting ran the game at {field['timeScale']}")
check(all(area["shown"] for area in field["areas"]), "not every gather area lit up")

# Walking: a free area in the open part of the screen, away from the team.
target = max((i for i, area in enumerate(field["areas"]) if area["free"] and 250 < area["y"] < 650),
             key=lambda i: distance(field["areas"][i], team))
area = field["areas"][target]
ask(f"tap {area['x']} {area['y']}")
field = ask("field")
team = field["teams"][0]
check(team["area"] == target and not team["selected"], f"the tap at {area} did not send the team there: {team}")
check(field["timeScale"] == 1, f"the game runs at {field['timeScale']} after the order")
drive.wait_for(lambda f: distance(f["teams"][0], f["areas"][target]) < 30, 20)

# The camera: the wheel zooms out and in, a sideways drag turns the island.
camera = field["camera"]
ask("wheel -2")
out = ask("field")["camera"]
ask("wheel 1")
zoomed = ask("field")["camera"]
check(out["zoom"] > camera["zoom"] and zoomed["zoom"] < out["zoom"],
      f"the wheel did not zoom: {camera['zoom']}, out to {out['zoom']}, in to {zoomed['zoom']}")
ask("drag 400 300 140 300")
turned = ask("field")["camera"]
check(abs(turned["yaw"] - zoomed["yaw"]) > 10, f"the drag did not turn the island: {zoomed} then {turned}")

# Recovering: the recover button, a tap on a free house; the team goes in and comes out whole.
ask("tap Battle/ownButton")
ask("tap Battle/recoverButton")
ask("wait 0.2")
field = ask("field")
house = next(h for h in field["houses"] if h["free"] and not h["main"])
ask(f"tap {house['x']} {house['y']}")
drive.wait_for(lambda f: f["teams"][0]["inHouse"] and f["teams"][0]["state"] == "Retreat", 2)
out = drive.wait_for(lambda f: not f["teams"][0]["inHouse"], 30)["teams"][0]
check(out["troops"] == out["full"] and out["area"] >= 0, f"the team came out of the house as {out}")

# Left alone: a boat rams the shore and docks, and its raiders burn a house down.
drive.wait_for(lambda f: any(boat["docked"] for boat in f["boats"]), 60)
ruined = drive.wait_for(lambda f: any(h["health"] == 0 for h in f["houses"]) or f["state"] != "battle", 240, 5)
check(any(h["health"] == 0 for h in ruined["houses"]), f"no house burned down: {ruined['houses']}")

# A fallen team on Hard: its card offers a revive. With no revive item held, the strip sells the pack of them; once
# bought, it pays for the revive with one of its items.
REVIVE = 25
inventory = ask("progress")["progress"]["_inventory"]
for row in inventory["_inventoryUserDatas"]:
    if row["rewardId"] == REVIVE:
        for each in row["datas"]:
            each["value"] = 0
ask("progress " + json.dumps({"_inventory": {"_inventoryUserDatas": inventory["_inventoryUserDatas"]}}))
ask("lineup SwordA:1 BowC:1 ShieldD:1")
ask("battle 2 1 Hard")
# Sent into the fight by the autoplayer, a team at level 1 soon falls to raiders far above it.
fallen = ask("field")
for _ in range(60):
    if fallen["deadTeams"] > 0 or fallen["state"] != "battle":
        break
    ask("autoplay 2")
    fallen = ask("field")
check(fallen["deadTeams"] > 0, f"no team fell: {fallen}")
ask("tap Battle/reviveButton")
check(ask("field")["timeScale"] == 0, "the revive strip did not pause the battle")
shown = [b["path"] for b in ask("screen")["buttons"]]
check("Battle/buttonIAP" in shown and "Battle/buttonRevive" not in shown,
      f"with no revive item the strip offers {shown}")
ask("tap Battle/buttonIAP")
ask("tap Noti/notiYesNoYes")
ask("wait 1")
if "Reward" in ask("screen")["windows"]:
    ask("tap Reward/buttonClose")
    ask("wait 1")
shown = [b["path"] for b in ask("screen")["buttons"]]
check("Battle/buttonRevive" in shown and "Battle/buttonIAP" not in shown, f"the bought pack left the strip {shown}")
ask("tap Battle/buttonRevive")
ask("wait 0.1")
revived = ask("field")
check(revived["deadTeams"] == fallen["deadTeams"] - 1 and len(revived["teams"]) == len(fallen["teams"]) + 1,
      f"no team came back: {fallen['teams']} then {revived['teams']}")
back = ({t["commander"] for t in revived["teams"]} - {t["commander"] for t in fallen["teams"]}).pop()
drive.wait_for(lambda f: any(t["commander"] == back and t["troops"] == t["full"] for t in f["teams"])
               or f["state"] != "battle", 10)

# The loss, and a clean replay from its first wave.
drive.wait_for(lambda f: f["state"] != "battle", 400, 5)
if "Revive" in ask("screen")["windows"]:
    ask("tap Revive/buttonIgnore")
ask("until Lose 10")
ask("wait 2")
ask("grant Energy 0 30")
ask("tap Lose/buttonReplay")
ask("until Battle 60")
again = ask("field")
check(again["state"] == "battle" and again["wave"] == 0 and again["island"] == "islands/2-1",
      f"the replay did not start 2-1 again: {again}")
check(again["deadTeams"] == 0 and all(t["troops"] == t["full"] for t in again["teams"]),
      f"the replay began with hurt teams: {again['teams']}")
check(all(h["health"] == h["max"] for h in again["houses"]), f"the replay began with burnt houses: {again['houses']}")

after = ask("errors")["count"]
check(after == errors, f"the battles logged {after - errors} errors")
drive.close()
print("selected, walked, zoomed, turned, recovered, burnt, revived, lost and replayed")
PLAY
