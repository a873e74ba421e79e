"""replay.py DRIVE [--long]: the same script on the same seed, run twice on fresh data folders, gives the same save,
byte for byte, and the same answer to every command: a battle of five strong teams played by the autoplayer, where
its troops stand at the end, and random inputs on the screens after it."""
import pathlib
import shutil
import sys
import tempfile

from session import DriveFailed, Session, ended_badly, fail, is_long

SCRIPT = """until Home 60
grant Energy 0 40
grant Coin 0 20000
lineup SwordA:30 BowA:30 ShieldA:30 SpearA:30 MageA:30
battle {chapter} {level} Hard
autoplay {seconds}
field
wait 3
screen
monkey {inputs}
wait 2
progress"""

SHORT = [dict(seed=7, chapter=3, level=12, seconds=60, inputs=40)]
LONG = [dict(seed=seed, chapter=chapter, level=level, seconds=600, inputs=1500)
        for seed, chapter, level in ((7, 3, 12), (8, 2, 6), (9, 1, 9), (10, 3, 3), (11, 2, 11))]
# Figures that measure the machine, not the game.
MACHINE = ("rss_kb",)


def play(drive, case, folder):
    session = Session(drive, seed=case["seed"], data_dir=folder)
    answers = []
    try:
        for line in SCRIPT.format(**case).splitlines():
            answer = session(line)
            answers.append({key: value for key, value in answer.items() if key not in MACHINE})
    except DriveFailed as failure:
        session.kill()
        fail(f"seed {case['seed']}: {failure}")
    if problem := ended_badly(session):
        fail(f"seed {case['seed']}: the run's end: {problem}")
    return answers, (folder / "data.sav").read_bytes()


def main():
    drive = sys.argv[1]
    work = pathlib.Path(tempfile.mkdtemp(prefix="replay-"))
    try:
        for case in LONG if is_long() else SHORT:
            first, second = (play(drive, case, work / f"{case['seed']}-{run}") for run in (1, 2))
            lines = SCRIPT.format(**case).splitlines()
            for line, one, other in zip(lines, first[0], second[0]):
                if one != other:
                    fail(f"seed {case['seed']}: '{line}' answered differently:\n{one}\n{other}")
            if first[1] != second[1]:
                fail(f"seed {case['seed']}: the saves differ")
            print(f"seed {case['seed']}, {case['chapter']}-{case['level']} Hard: the same {len(first[1])} bytes saved "
                  f"twice")
    finally:
        shutil.rmtree(work, ignore_errors=True)


main()
