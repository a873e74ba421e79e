"""kills.py DRIVE [--long]: the game is killed with SIGKILL over and over while it saves, on one data folder. Each run
loads what the last one left, then grants a coin and waits long enough for the save, again and again, until it is
killed at a random instant. The next load must hold at least every coin whose wait had answered, and no more than were
granted: progress is never reset, never set aside as damaged, and never half written."""
import json
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from session import fail, fault_lines, is_long

# A save waits 250 ms of real time, which in the driver is game time; a wait longer than that has seen it written.
GRANT_AND_SAVE = ("grant Coin 0 1", "wait 0.3")
CYCLES = 400  # more than a run lives to play
SHORT_RUNS, LONG_RUNS = 8, 200
# How long a run plays before it is killed, in real seconds: over a few saves, so that some kills cut one short.
MOST_LIFE = 0.4


def coins(progress):
    return sum(item["value"] for kind in progress["_inventory"]["_inventoryUserDatas"] if kind["rewardId"] == 15
               for item in kind["datas"])


def start(drive, folder, seed, log):
    process = subprocess.Popen([drive, "--data-dir", str(folder), "--seed", str(seed)], stdin=subprocess.PIPE,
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


def main():
    drive = sys.argv[1]
    runs = LONG_RUNS if is_long() else SHORT_RUNS
    work = pathlib.Path(tempfile.mkdtemp(prefix="kills-"))
    folder = work / "data"
    shuffle = random.Random(12)
    confirmed = answered = 0
    cut_short = 0
    try:
        for run in range(1, runs + 1):
            with open(work / "log", "w") as log:
                process, ask = start(drive, folder, run, log)
                ask("until Home 60")
                loaded = coins(ask("progress")["progress"])
            text = (work / "log").read_text(errors="replace")
            if faults := fault_lines(work / "log"):
                process.kill()
                fail(f"run {run}: {''.join(faults[:20])}")
            rejected = list(folder.glob("data.rejected-*.sav"))
            if rejected or not confirmed <= loaded <= answered + 1:
                process.kill()
                fail(f"run {run} loaded {loaded} coins, after {confirmed} were saved and {answered} granted; "
                     f"set aside: {[p.name for p in rejected]}\n{text[-3000:]}")
            cut_short += "cut short" in text
            process.stdin.write("\n".join(GRANT_AND_SAVE * CYCLES) + "\n")
            process.stdin.flush()
            time.sleep(shuffle.uniform(0, MOST_LIFE))
            process.send_signal(signal.SIGKILL)
            answers = [json.loads(line) for line in process.stdout.read().splitlines() if line.strip()]
            process.wait()
            granted = sum("granted" in answer for answer in answers)
            waited = sum("granted" not in answer for answer in answers)
            confirmed, answered = loaded + waited, loaded + granted
        print(f"{runs} runs killed; the last loaded {loaded} coins; {cut_short} loads found a save cut short")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
