#!/usr/bin/env bash
# skilltree.sh DRIVE: from a save stocked with grant, by taps: two gears merged at the blacksmith (an Epic with a gear
# material, three Commons into a Great), then the six Sword branches raised until the passive adds a soldier. After a
# restart the gear and the levels are kept and the next battle's Sword team has the extra soldier; then the tree is
# reset for a full refund, which a last restart finds kept.
set -euo pipefail
drive=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

{
    cat <<'SCRIPT'
until Home 60
wait 1
cleared 1 8
grant Sigil 0 100
grant Coin 0 60000
grant Gem 0 200
grant Gear 71001 3
grant Gear 71101 2 Epic
grant GearMaterial Epic 1
tap Home/tab1
wait 1
tap Home/listSlotCommander
until CommanderDetail
wait 1
tap CommanderDetail/tab2
wait 1
tap CommanderDetail/buttonBlackSmith
until MergeGear
wait 1
tap MergeGear/itemGridCell
wait 0.5
tap MergeGear/itemGridCell
wait 0.5
tap MergeGear/buttonMerge
until Reward 5
wait 0.5
tap Reward/buttonClose
wait 1
tap MergeGear/itemGridCell[2]
wait 0.5
tap MergeGear/itemGridCell
wait 0.5
tap MergeGear/itemGridCell[1]
wait 0.5
tap MergeGear/buttonMerge
until Reward 5
wait 0.5
tap Reward/buttonClose
wait 1
tap MergeGear/buttonBack
wait 1
tap CommanderDetail/buttonBack
wait 1
tap Home/tab3
wait 1
progress
SCRIPT
    for branch in 0 1 2 3 4 5; do
        cat <<SCRIPT
tap Home/skillTree$branch
until SkillTreeDetail
wait 0.5
tap SkillTreeDetail/buttonQuickUpgrade
wait 0.5
tap SkillTreeDetail/buttonClose
wait 0.5
SCRIPT
    done
    cat <<'SCRIPT'
screen
progress
errors
SCRIPT
} >"$work/raise"

cat >"$work/battle" <<'SCRIPT'
until Home 60
wait 1
progress
battle 1 1 Easy
until Battle 30
wait 1
field
SCRIPT

# By the third start the idle chest has filled enough to greet the player.
cat >"$work/reset" <<'SCRIPT'
until Home 60
until IdleReward 10
wait 0.5
tap IdleReward/buttonClose
wait 1
tap Home/tab3
wait 1
tap Home/buttonReset
until ResetSkillTree
wait 0.5
tap ResetSkillTree/buttonYes
until Reward 5
wait 0.5
tap Reward/buttonClose
wait 0.5
screen
errors
SCRIPT

cat >"$work/kept" <<'SCRIPT'
until Home 60
wait 1
progress
SCRIPT

status=0
for run in raise battle reset kept; do
    "$drive" --data-dir "$work/data" "$work/$run" >"$work/$run.answers" 2>>"$work/log" || status=$?
done
PYTHONPATH="$(dirname "$0")" python3 - "$work" "$status" <<'CHECK' || { echo "--- log"; grep -v '^\[info\]' "$work/log" | tail -40; exit 1; }
import sys
from answers import load
work, status = sys.argv[1], sys.argv[2]
raise_, battle, reset, kept = (load(f"{work}/{run}.answers", status) for run in ("raise", "battle", "reset", "kept"))

def held(progress, reward, item=0):
    for kind in progress["_inventory"]["_inventoryUserDatas"]:
        if kind["rewardId"] == reward:
            return sum(d["value"] for d in kind["datas"] if d["id"] == item)
    return 0

def gears(progress):
    worn = [slot["_gear"] for team in progress["_formation"]["_teams"] for slot in team.get("_slots", [])
            if slot.get("_gear")]
    return progress["_inventory"]["_gears"] + worn

def sword_levels(progress):
    tree = next(t for t in progress["skillTree"]["skillTreeClass"] if t["classID"] == 2000)
    return sorted(item["value"] for item in tree["stats"]["items"])

SIGIL, GEAR_MATERIAL, GEM, COIN = 5, 10, 14, 15
before, raised = [a["progress"] for a in raise_ if "progress" in a]
made = sorted((g["_gearID"], g["_rarity"]["_rarityID"], g["_rarity"]["_nStar"]) for g in gears(before))
if made != [("71001", 1, 0), ("71101", 3, 0), ("71101", 3, 1)]:
    sys.exit(f"the merges did not make a Great sword and an Epic armour with a star: {made}")
if held(before, GEAR_MATERIAL, 3) != 0:
    sys.exit("the Epic gear material was not spent")
ids = [g["idSave"] for g in gears(before)]
if len(set(ids)) != len(ids):
    sys.exit(f"two gears share a save id: {ids}")
if sword_levels(raised) != [10] * 6:
    sys.exit(f"the Sword branches are not all at 10: {sword_levels(raised)}")
texts = next(a for a in reversed(raise_) if "texts" in a)["texts"]
if "13" not in texts:
    sys.exit(f"the skill tree page does not show 13 soldiers: {texts}")

after_restart = next(a["progress"] for a in battle if "progress" in a)
if sword_levels(after_restart) != [10] * 6 or len(gears(after_restart)) != 3:
    sys.exit("the levels or the gear were not kept by the restart")
field = next(a for a in battle if "teams" in a)
sword = next(t for t in field["teams"] if t["commander"].startswith("Sword"))
if sword["full"] != 13:
    sys.exit(f"the Sword team does not take the passive's soldier into battle: {sword}")

final = kept[-1]["progress"]
if sword_levels(final) != [0] * 6:
    sys.exit(f"the reset did not bring the branches back to 0: {sword_levels(final)}")
for kind, name in ((SIGIL, "sigils"), (COIN, "coins")):
    if held(final, kind) != held(before, kind):
        sys.exit(f"the reset did not refund every one of the {name}: {held(before, kind)} before, {held(final, kind)} after")
if held(final, GEM) != held(before, GEM) - 100:
    sys.exit(f"the reset did not cost its 100 gems: {held(before, GEM)} before, {held(final, GEM)} after")
print("1 passed, 0 failed")
CHECK
