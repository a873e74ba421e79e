"""damaged.py DRIVE: saves that were cut short, hold values of the wrong type, null or out of range, each with a hash that
matches, so that the game takes them for its own. The game starts on every one of them and reaches the home screen,
and plays a battle on each whose values it set back. A text that it cannot read is logged as an error that names the
save file and kept, byte for byte, in a rejected copy. A text with values that are not sound loads with each one set to
the nearest sound value, logged, its good parts kept, and the text as it was kept aside as well; what it writes back
reads again."""
import json
import pathlib
import shutil
import sys
import tempfile

from session import DriveFailed, Session, ended_badly, fail, negative_balances


def hash_text(text):
    """The save's own hash: FNV-1a over the UTF-16 code units, as a signed 32-bit decimal."""
    value = 2166136261
    units = text.encode("utf-16-le")
    for index in range(0, len(units), 2):
        value ^= units[index] | units[index + 1] << 8
        value = value * 16777619 & 0xFFFFFFFF
    return str(value - (1 << 32) if value >= 1 << 31 else value)


def make_save(drive, folder):
    """A real save of a player with 1234 coins and a second commander, as its text."""
    session = Session(drive, data_dir=folder)
    try:
        for line in ("until Home 60", "grant Coin 0 1234", "grant Gem 0 50", "grant Commander 1100 1", "wait 1"):
            session(line)
    except DriveFailed as failure:
        fail(f"making the save: {failure}")
    session.close()
    return (folder / "data.sav").read_text()


def edited(record, edit):
    """The record's text once `edit` has changed a copy of it."""
    record = json.loads(json.dumps(record))
    edit(record)
    return json.dumps(record, separators=(",", ":"))


def set_path(record, path, value):
    for key in path[:-1]:
        record = record[key]
    record[path[-1]] = value


# What the game makes of a damaged text: it cannot read it and keeps it aside; it reads it, sets values back and keeps
# the text as it was aside too; or it reads it as it stands (what is missing or does not fit keeps a new record's value).
# A record mended anew lost one of its records whole (the inventory, and the coins in it) to a new one.
REJECTED, MENDED, MENDED_ANEW, LOADS = "rejected", "mended", "mended anew", "loads"


def cases(text):
    """(name, the damaged text, what the game makes of it, what the mended record must hold)"""
    record = json.loads(text)
    gems = [index for index, kind in enumerate(record["_inventory"]["_inventoryUserDatas"]) if kind["rewardId"] == 14]

    def change(path, value):
        return edited(record, lambda r: set_path(r, path, value))

    def holds(path, wanted):
        def check(progress):
            for key in path:
                progress = progress[key]
            return None if progress == wanted else f"{'.'.join(map(str, path))} is {progress!r}, not {wanted!r}"
        return check

    def play_time_is_sound(progress):
        time = progress["_totalPlayTime"]
        return None if isinstance(time, (int, float)) and 0 <= time < 1e9 else f"the play time is {time!r}"

    gem_value = ["_inventory", "_inventoryUserDatas", gems[0], "datas", 0, "value"]
    level = ["_formation", "_teams", 0, "_commanderLevel"]
    return [
        ("cut in half", text[: len(text) // 2], REJECTED, None),
        ("cut to one byte", text[:1], REJECTED, None),
        ("not JSON", "\x00\xff garbage", REJECTED, None),
        ("an array at the top", "[]", REJECTED, None),
        ("a number for the inventory", change(["_inventory"], 7), MENDED_ANEW, None),
        ("null for the map", change(["_map"], None), MENDED, holds(["_map", "chapterSelect"], 0)),
        ("a text for the energy", change(["_inventory", "energy"], "lots"), MENDED, None),
        ("an object for the teams", change(["_formation", "_teams"], {}), MENDED, None),
        ("a fraction for a count", change(["_inventory", "energy"], 2.5), MENDED, None),
        ("an energy beyond 32 bits", change(["_inventory", "energy"], 1e30), MENDED, None),
        ("negative gems", change(gem_value, -500), MENDED, holds(gem_value, 0)),
        ("a commander level of a million", change(level, 1000000), MENDED, holds(level, 100)),
        ("the largest account level", change(["account", "level"], 2147483647), MENDED,
         lambda p: None if 59 <= p["account"]["level"] < 1000000 else f"account level {p['account']['level']}"),
        ("a tower index of 10^9", change(["tower", "_currentLevelIndex"], 10**9), MENDED,
         holds(["tower", "_currentLevelIndex"], 199)),
        ("a play time that is no number", change(["_totalPlayTime"], "nan"), MENDED, play_time_is_sound),
        ("a lineup choice out of range", change(["_formation", "playTeamsSelect"], 40), MENDED, None),
        ("a commander that no table knows", change(["_formation", "_teams", 1, "_commanderID"], 123456), MENDED, None),
        ("a negative level", change(level, -3), MENDED, holds(level, 1)),
        ("a graphics level out of range", change(["_setting", "_graphicLevel"], 77), MENDED, None),
        ("null for a level", change(level, None), MENDED, holds(level, 1)),
        ("a map whose arrays differ", change(["_inventory", "_commanderCards", "m_values"], [1, 2]), LOADS, None),
        ("a lineup of teams that are not there", change(["_formation", "playTeams", 0, "teams"], [7, 99, -4]), LOADS,
         None),
    ]


def coins(progress):
    for kind in progress["_inventory"]["_inventoryUserDatas"]:
        if kind["rewardId"] == 15:
            return sum(item["value"] for item in kind["datas"])
    return 0


def check(drive, name, damaged, outcome, sound, work):
    folder = work / name.replace(" ", "-")
    folder.mkdir()
    (folder / "data.sav").write_text(damaged)
    (folder / "hashcode.sav").write_text(hash_text(damaged))
    session = Session(drive, data_dir=folder, log=str(folder / "log"))
    try:
        session("until Home 60")
        progress = session("progress")["progress"]
        # A save whose values were set back is played on: they reach the screens and a battle.
        if outcome in (MENDED, MENDED_ANEW):
            for line in ("tap Home/accountButton", "wait 1", "key Escape", "wait 1", "tap Home/tab1", "wait 1",
                         "tap Home/tab2", "wait 1", "grant Energy 0 10", "battle 1 1 Easy", "autoplay 10"):
                session(line)
    except DriveFailed as failure:
        session.kill()
        return f"{name}: {failure}"
    if problem := ended_badly(session):
        return f"{name}: the run's end: {problem}"
    if negative_balances(progress):
        return f"{name}: negative balances {negative_balances(progress)}"
    rejected = sorted(folder.glob("data.rejected-*.sav"))
    errors = [line for line in (folder / "log").read_text(errors="replace").splitlines() if line.startswith("[error]")]
    if outcome in (MENDED, LOADS) and coins(progress) != 1234:
        return f"{name}: the good parts of the save were lost: {coins(progress)} coins"
    if sound and (problem := sound(progress)):
        return f"{name}: not mended to a sound value: {problem}"
    written = (folder / "data.sav").read_text()
    try:
        json.loads(written)
    except ValueError:
        return f"{name}: the save written back does not read: {written[:200]!r}"
    if outcome == LOADS:
        return None
    if not rejected or rejected[0].read_bytes() != damaged.encode():
        return f"{name}: the text as it was stored is not kept aside: {[p.name for p in rejected]}"
    if outcome == REJECTED and not any("data.sav" in line for line in errors):
        return f"{name}: no error names the save file\n{session.tail()}"
    if outcome in (MENDED, MENDED_ANEW) and not errors:
        return f"{name}: the value set back was not logged"
    return None


def main():
    drive = sys.argv[1]
    work = pathlib.Path(tempfile.mkdtemp(prefix="damaged-"))
    try:
        (work / "good").mkdir()
        good = make_save(drive, work / "good")
        faults = [fault for name, damaged, outcome, sound in cases(good)
                  if (fault := check(drive, name, damaged, outcome, sound, work))]
        if faults:
            fail("\n".join(faults))
        print(f"{len(cases(good))} damaged saves: the game started and played on each, and kept each text it set aside")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
