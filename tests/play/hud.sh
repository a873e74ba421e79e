#!/usr/bin/env bash
# hud.sh DRIVE: in the first campaign level, by real taps on the battle HUD: a commander's card selects its team, its
# recover button and a tap on a free house send the team into that house, the wheel zooms, a sideways drag turns the
# island, and the pause button freezes the battle and its clock until Resume. Passes when every command answered ok
# and no error was logged from the start of the battle on.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

PYTHONPATH="$(dirname "$0")" python3 - "$drive" "$work/log" <<'PLAY' || { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
import sys
from answers import Drive

drive = Drive(sys.argv[1], sys.argv[2])
ask = drive.ask

def team(field):
    return field["teams"][0]

ask("until Home 60")
errors = ask("errors")["count"]
ask("battle 1 1 Easy")
ask("until Battle 10")
ask("wait 1")

ask("tap Battle/ownButton")
field = ask("field")
if not team(field)["selected"]:
    sys.exit(f"the card did not select its team: {team(field)}")

ask("tap Battle/recoverButton")
house = next(h for h in field["houses"] if h["free"] and not h["main"])
ask(f"tap {house['x']} {house['y']}")
ask("wait 8")
state = team(ask("field"))
if state["state"] != "Retreat" and not state["inHouse"]:
    sys.exit(f"the team did not go to the house at {house['x']} {house['y']}: {state}")

ask("wheel -2")
ask("drag 400 300 140 300")

ask("tap Battle/pauseBtn")
ask("until Pause 5")
before = ask("field")["time"]
ask("wait 3")
if ask("field")["time"] != before:
    sys.exit("the battle's clock ran on behind the pause")
ask("tap Pause/buttonResume")
ask("wait 1")
if ask("field")["time"] <= before:
    sys.exit("the battle did not resume")

after = ask("errors")["count"]
if after != errors:
    sys.exit(f"the battle logged {after - errors} errors")
drive.close()
print("selected, recovered, zoomed, turned, paused and resumed")
PLAY
