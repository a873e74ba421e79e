#!/usr/bin/env bash
# commanders.sh DRIVE: from a save stocked with `grant`, by taps: a commander at its level cap is refused a level,
# gains a star and then the level the star opened, wears gear and enhances it; a second preset gets another
# commander by a swap. After a restart the save holds all of it, and the next battle fields that preset with the
# commander stronger than in the battle before.
set -euo pipefail
drive=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    cat <<'SCRIPT'
until Home 60
wait 1
grant Commander SwordB 1
grant Commander MageA 1
grant Commander SpearD 1
lineup SwordB:60 SwordA:1 BowC:1 ShieldD:1 MageA:1
tap Home/buttonBattle
until CampaignWindow
wait 1
tap CampaignWindow/buttonStart
until Battle 30
wait 1
field
autoplay 600
until Win 10
wait 5
tap Win/buttonReturn
until Home 30
wait 1
SCRIPT
    cat "$here/win-offered-level.drive"
    cat <<'SCRIPT'
grant HeroShard Legendary 100
grant HeroClassShard Sword 100
grant CommanderCard SwordB 100
grant Coin 0 10000000
grant Blueprints Weapon 100
grant Gear 71001 1
grant Gear 71101 1
tap Home/tab1
wait 1
tap Home/lineup0
until CommanderDetail
wait 1
tap CommanderDetail/tab0
wait 0.5
tap CommanderDetail/buttonLevelUp
wait 1
progress
tap CommanderDetail/tab1
wait 0.5
tap CommanderDetail/buttonStarUp
wait 1
tap CommanderDetail/tab0
wait 0.5
tap CommanderDetail/buttonLevelUp
wait 1
tap CommanderDetail/tab2
wait 0.5
tap CommanderDetail/buttonAutoEquip
wait 1
tap CommanderDetail/gearSlotItem0
until GearDetail
wait 0.5
tap GearDetail/buttonEnhance
wait 1
tap GearDetail/buttonClose
wait 0.5
tap CommanderDetail/buttonBack
until Home
wait 1
tap Home/preset1
wait 0.5
tap Home/buttonTeam
until PickCommander
wait 1
tap PickCommander/lineup4
wait 0.5
tap PickCommander/gridCell
wait 1
tap PickCommander/buttonBack
wait 1
progress
errors
SCRIPT
} >"$work/first"

cat >"$work/second" <<'SCRIPT'
until Home 60
wait 1
progress
battle 1 2 Easy
wait 1
field
errors
SCRIPT

status=0
# Winning 1-1 and 1-2 opens the gear page; the level-60 commander at the head of the lineup wins both with margin.
"$drive" --seed 2 --data-dir "$work/data" "$work/first" >"$work/first.answers" 2>"$work/log" || status=$?
"$drive" --data-dir "$work/data" "$work/second" >"$work/second.answers" 2>>"$work/log" || status=$?
PYTHONPATH="$(dirname "$0")" python3 - "$work/first.answers" "$work/second.answers" "$status" <<'CHECK' || { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
import sys
from answers import load
first, second = load(sys.argv[1], sys.argv[3]), load(sys.argv[2], sys.argv[3])
SWORD_B, MAGE_A, SPEAR_D = 1100, 5000, 3300


def team(progress, commander):
    return next(t for t in progress["_formation"]["_teams"] if t["_commanderID"] == commander)


def health(field, commander):
    return next(t["health"] for t in field["teams"] if t["commander"] == commander)


results = [a["result"] for a in first if "result" in a]
if results != ["win", "win"]:
    sys.exit(f"the autoplayer did not win 1-1 and 1-2 Easy: {results}")
progresses = [a["progress"] for a in first if "progress" in a]
at_cap = team(progresses[0], SWORD_B)
if at_cap["_commanderLevel"] != 60 or at_cap["star"] != 0:
    sys.exit(f"a commander at its cap was raised: {at_cap['_commanderLevel']}")
for label, progress in (("first run", progresses[-1]), ("restart", next(a for a in second if "progress" in a)["progress"])):
    raised = team(progress, SWORD_B)
    if raised["star"] != 1 or raised["_commanderLevel"] != 61:
        sys.exit(f"{label}: the star and the level it opened are not held: {raised['star']}, {raised['_commanderLevel']}")
    worn = [slot["_gear"]["_gearID"] for slot in raised["_slots"] if slot["_hasGear"]]
    if worn != ["71001", "71101"]:
        sys.exit(f"{label}: the gear worn is {worn}")
    formation = progress["_formation"]
    if formation["_gearSlotLevels"]["m_values"][0]["_levels"][0] != 2:
        sys.exit(f"{label}: the weapon slot was not enhanced")
    ids = {t["_id"]: t["_commanderID"] for t in formation["_teams"]}
    presets = [[ids[i] for i in preset["teams"]] for preset in formation["playTeams"]]
    if formation["playTeamsSelect"] != 1 or SPEAR_D not in presets[1] or MAGE_A in presets[1] or MAGE_A not in presets[0]:
        sys.exit(f"{label}: the second preset with its swap is not the lineup: {formation['playTeamsSelect']} {presets}")
before = next(a for a in first if "teams" in a)
after = next(a for a in second if "teams" in a)
if [t["commander"] for t in after["teams"]] != ["SwordB", "SwordA", "BowC", "ShieldD", "SpearD"]:
    sys.exit(f"the battle fields another lineup: {after['teams']}")
if not health(after, "SwordB") > health(before, "SwordB"):
    sys.exit(f"the raised commander is no stronger in battle: {health(before, 'SwordB')} then {health(after, 'SwordB')}")
CHECK
