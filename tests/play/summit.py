"""summit.py DRIVE: 1-2 Easy with every team sent by taps to the summit, the hilltop 5 m up, and nothing more done.
Raider archers that stopped on the ramps below shot the summit teams from past their chase and more than 2 m lower,
the teams never answered, and the battle ran on for ever. Now it must end in a win, with every raider fallen."""
import sys

from session import DriveFailed, Session, fail

# 1-2's summit tiles, as the battle numbers its gather areas: row by row from the north, west to east.
SUMMIT = (14, 20, 21)
LONGEST_SECONDS = 300  # Of game time; the untouched battle ends in about 140.


def main():
    session = Session(sys.argv[1])
    try:
        session("until Home 60")
        session("battle 1 2 Easy")
        for team, area in enumerate(SUMMIT):
            field = session("field")
            commander = field["teams"][team]
            session(f"tap {commander['x']} {commander['y']}")
            target = session("field")["areas"][area]
            session(f"tap {target['x']} {target['y']}")
            session("wait 2")
        field = session("field")
        placed = [team["area"] for team in field["teams"]]
        if placed != list(SUMMIT):
            fail(f"the teams were not sent to the summit: they stand on {placed}")
        while field["state"] == "battle" and field["time"] < LONGEST_SECONDS:
            session("wait 10")
            field = session("field")
    except DriveFailed as failure:
        session.kill()
        fail(str(failure))
    log = session.log_path
    session.close()
    if field["state"] == "battle":
        standing = [(spot["name"], spot["state"], round(spot["wx"], 1), round(spot["wy"], 1), round(spot["wz"], 1))
                    for spot in field["raiderSpots"]]
        fail(f"still fighting after {LONGEST_SECONDS} s, raiders standing: {standing}")
    with open(log, errors="replace") as lines:
        text = lines.read()
    if "IsWin True" not in text or "none standing" not in text:
        fail("the battle ended without a win over every raider")
    print(f"won at {field['time']:.0f} s with every team on the summit")


if __name__ == "__main__":
    main()
