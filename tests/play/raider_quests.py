"""raider_quests.py DRIVE: every raider that dies counts for the quests of its kind, in every category that has one:
the raiders of 1-1 Easy for the kill quests and not the boss ones, the brute of 1-6 Easy for the boss quests too."""
import json
import pathlib
import sys

from session import DriveFailed, Session, fail

# The quest table's kill quests: (category, quest id) of each kind.
CONFIG = json.loads((pathlib.Path(__file__).parents[2] / "content/config/QuestsConfig.json").read_text())
CATEGORIES = {"dailys": 0, "weeklys": 1, "achievements": 2}


def quests_of(kind):
    return [(number, quest["questId"]) for name, number in CATEGORIES.items() for quest in CONFIG[name].values()
            if quest["questType"] == kind]


def counts(progress, quests):
    found = {}
    for category in progress["quest"]["categorys"]:
        for quest in category["quests"]:
            found[(category["categoryType"], quest["Id"])] = quest["Count"]
    return [found.get(quest, 0) for quest in quests]


def play(drive, lines):
    session = Session(drive)
    try:
        answers = [session(line) for line in lines]
    except DriveFailed as failure:
        session.kill()
        fail(str(failure))
    session.close()
    return answers[-2], answers[-1]["progress"]


def main():
    drive = sys.argv[1]
    kills, bosses = quests_of("KillEnemy"), quests_of("KillBoss")
    if not kills or not bosses:
        fail("the quest table has no kill or boss quests")

    result, progress = play(drive, ["until Home 60", "battle 1 1 Easy", "autoplay 600", "progress"])
    if result.get("result") != "win":
        fail(f"1-1 Easy was not won: {result}")
    killed = counts(progress, kills)
    if min(killed) < 1 or len(set(killed)) != 1:
        fail(f"the raiders of 1-1 did not count alike for every kill quest: {dict(zip(kills, killed))}")
    if any(counts(progress, bosses)):
        fail(f"1-1 has no boss, yet a boss quest counted: {dict(zip(bosses, counts(progress, bosses)))}")

    result, progress = play(drive, ["until Home 60", "cleared 1 5", "lineup SwordA:40 BowC:40 ShieldD:40",
                                    "grant Energy 0 30", "battle 1 6 Easy", "autoplay 600", "progress"])
    if result.get("result") != "win":
        fail(f"1-6 Easy was not won: {result}")
    if counts(progress, bosses) != [1] * len(bosses):
        fail(f"the brute of 1-6 did not count once for each boss quest: {dict(zip(bosses, counts(progress, bosses)))}")
    print(f"{killed[0]} raiders of 1-1 counted for {len(kills)} kill quests; the boss of 1-6 for {len(bosses)} boss quests")


main()
