"""kills.py DRIVE [--long]: the game is killed with SIGKILL over and over, on one data folder, first while it saves and
then while it also uploads its copy to the realm and the realm's store writes it. Each run loads what the last one
left, then grants a coin and waits long enough for the save (and, in the second part, opens the settings and saves to
the cloud), again and again, until it is killed at a random instant. The next load must hold at least every coin whose
wait had answered, and no more than were granted: progress is never reset, never set aside as damaged, and never half
written. The realm's copy must open and read whole, and never hold fewer coins than it did before, nor more than were
granted."""
import base64
import datetime
import gzip
import json
import pathlib
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

from session import fail, fault_lines, is_long

COIN = 15
# A save waits 250 ms of real time, which in the driver is game time; a wait longer than that has seen it written.
GRANT_AND_SAVE = ("grant Coin 0 1", "wait 0.3")
# Changes less than 250 ms apart are written together, 250 ms after the last of them; the first home screen of a day
# changes the record twice in its first 0.3 s, which would hold back the first coin's write past its wait. So a run
# first waits for what its arrival changed to be written (and may be killed while that is written).
SETTLE = "wait 1"
# The same, then a cloud save by the settings window's button, once its interval has passed.
UPLOAD = ("clock +6m", "tap Home/buttonSetting", "wait 0.5", "tap Home/settingMenuSettings", "wait 0.5",
          "tap SettingsWindow/cloudSave", "wait 0.3", "tap Noti/notiYesNoYes", "wait 0.5", "tap SettingsWindow/buttonClose",
          "wait 0.3")
# The first run starts on 2027-01-04T14:00:00Z, each later one some hours past where the last one's clock had come to
# (each upload moves it on); cloud save opens on a player's second day, so the account counts as made three days before.
START = 1799064000
RUN_HOURS = 2
MADE = START - 3 * 86400
CLOCK_TEXT = "%Y-%m-%d %H:%M:%S"
CYCLES = 400  # more than a run lives to play
SHORT_RUNS, LONG_RUNS = 8, 500
# How long a run plays before it is killed, in real seconds: over a few saves (or uploads), so that some kills cut one
# short.
MOST_LIFE = {"save": 0.4, "upload": 1.5}


def coins(progress):
    return sum(item["value"] for kind in progress["_inventory"]["_inventoryUserDatas"] if kind["rewardId"] == COIN
               for item in kind["datas"])


def cloud_coins(folder):
    """The coins of the player's copy in the realm of the data folder, or None when there is no copy; fails on a copy
    that does not read whole."""
    user = json.loads((folder / "profile.json").read_text())["id"]
    with sqlite3.connect(folder / "realm.sqlite", timeout=10) as realm:
        row = realm.execute("SELECT json_data FROM documents WHERE collection = 'users' AND id = ?", (user,)).fetchone()
    if not row:
        return None
    try:
        return coins(json.loads(gzip.decompress(base64.b64decode(row[0]))))
    except Exception as error:  # noqa: BLE001: whatever it is, the copy is damaged
        fail(f"the realm's copy of {user} does not read: {error}")


def start(drive, folder, seed, log, utc):
    """The driver on `utc`, in seconds: later than any run before it had come to, as a device's clock is, so that the
    interval between two cloud saves has always passed (a clock put back refuses the cloud save)."""
    utc = datetime.datetime.fromtimestamp(utc, datetime.timezone.utc)
    process = subprocess.Popen([drive, "--data-dir", str(folder), "--seed", str(seed), "--utc",
                                utc.strftime("%Y-%m-%dT%H:%M:%SZ")], stdin=subprocess.PIPE,
                               stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1)

    def ask(line):
        process.stdin.write(line + "\n")
        process.stdin.flush()
        answer = process.stdout.readline()
        if not answer or not json.loads(answer).get("ok"):
            process.kill()
            fail(f"run {seed}: '{line}' answered {answer!r}")
        return json.loads(answer)

    return process, ask


def close_popups(ask):
    """What opens by itself on the home screen (the daily gifts on a new day) is closed."""
    ask("wait 3")
    for _ in range(6):
        closes = [button["path"] for button in ask("screen")["buttons"] if button["path"].endswith("/buttonClose")]
        if not closes:
            return
        ask(f"tap {closes[-1]}")
        ask("wait 0.5")


def upload_once(ask, folder):
    """A cloud save played to its end, so that the killed runs have a copy to keep whole."""
    ask('progress {"account": {"level": 5, "timeCreatedDate": %d}}' % MADE)
    ask("until Home 30")
    ask("wait 3")
    close_popups(ask)
    for line in UPLOAD:
        ask(line)
    local = coins(ask("progress")["progress"])
    if cloud_coins(folder) != local:
        fail(f"the cloud save did not store the {local} coins of the save: {cloud_coins(folder)}")


def clock_reached(answers, since):
    """The latest time that the answers of a run's clock showed, in seconds, or `since` where none did."""
    shown = [datetime.datetime.strptime(answer["utc"], CLOCK_TEXT).replace(tzinfo=datetime.timezone.utc).timestamp()
             for answer in answers if "utc" in answer]
    return max(shown, default=since)


def feed(process, text):
    try:
        process.stdin.write(text)
        process.stdin.flush()
    except BrokenPipeError:
        pass


def main():
    drive = sys.argv[1]
    runs = LONG_RUNS if is_long() else SHORT_RUNS
    work = pathlib.Path(tempfile.mkdtemp(prefix="kills-"))
    folder = work / "data"
    shuffle = random.Random(12)
    confirmed = answered = 0
    cut_short = 0
    in_cloud, uploads = None, 0
    ended_early = 0
    clock = START
    try:
        for part, cycle in (("save", GRANT_AND_SAVE), ("upload", GRANT_AND_SAVE + UPLOAD)):
            for run in range(1, runs + 1):
                seed = run + (runs if part == "upload" else 0)
                with open(work / "log", "w") as log:
                    clock += RUN_HOURS * 3600
                    process, ask = start(drive, folder, seed, log, clock)
                    ask("until Home 60")
                    loaded = coins(ask("progress")["progress"])
                    if part == "upload":
                        if run == 1:
                            upload_once(ask, folder)
                            loaded = coins(ask("progress")["progress"])
                        else:
                            close_popups(ask)
                        now = cloud_coins(folder)
                        if now is None or (in_cloud is not None and now < in_cloud) or now > answered + 1:
                            process.kill()
                            fail(f"run {seed}: the realm's copy holds {now} coins, after {in_cloud} were seen there "
                                 f"and {answered} granted")
                        uploads += in_cloud is not None and now > in_cloud
                        in_cloud = now
                text = (work / "log").read_text(errors="replace")
                if faults := fault_lines(work / "log"):
                    process.kill()
                    fail(f"run {seed}: {''.join(faults[:20])}")
                rejected = list(folder.glob("data.rejected-*.sav"))
                if rejected or not confirmed <= loaded <= answered + 1:
                    process.kill()
                    fail(f"run {seed} loaded {loaded} coins, after {confirmed} were saved and {answered} granted; "
                         f"set aside: {[p.name for p in rejected]}\n{text[-3000:]}")
                cut_short += "cut short" in text
                # Written from a thread of its own: the driver stops at a command that fails (a tap that a window
                # opened by itself covers), and then reads no more.
                writer = threading.Thread(target=feed, args=(process, "\n".join((SETTLE,) + cycle * CYCLES) + "\n"))
                writer.start()
                time.sleep(shuffle.uniform(0, MOST_LIFE[part]))
                ended_early += process.poll() is not None
                process.send_signal(signal.SIGKILL)
                answers = [json.loads(line) for line in process.stdout.read().splitlines() if line.strip()]
                process.wait()
                writer.join()
                clock = clock_reached(answers, clock)
                # Each grant is followed by a wait for its save: a grant with any answer after it was saved. The settling
                # wait's answer comes before every grant's.
                grants = [index for index, answer in enumerate(answers) if "granted" in answer]
                saved = sum(index < len(answers) - 1 for index in grants)
                confirmed, answered = loaded + saved, loaded + len(grants)
        if uploads == 0:
            fail("no killed run uploaded a copy: the cloud part proved nothing")
        print(f"{runs} runs killed while saving and {runs} while uploading too; the last loaded {loaded} coins; "
              f"{cut_short} loads found a save cut short; the realm's copy grew {uploads} times, to {in_cloud} coins; "
              f"{ended_early} runs stopped at a failed command before their kill")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
