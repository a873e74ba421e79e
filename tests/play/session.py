"""The driver as a conversation: one command in, its answer out, so that a long run can decide what to do next from what
the game shows. What the soak scripts share."""
import json
import os
import re
import subprocess
import sys
import tempfile

# Button names that lead home at once, best first: pressed before the back key is tried. Yes, to leaving a battle, is
# homeward only in a battle: anywhere else it may say yes to quitting the game (a popup that opens by itself over the
# home screen hides the home window from the list).
HOMEWARD_WORDS = ("home", "return", "returnmode", "quit", "giveup")
# Button names that lead away from a screen where the back key does nothing, best first (a roguelike floor left with
# a streak asks whether to keep it; a battle stopped at its time limit may stand at the floor's exchange offer).
LEAVING_WORDS = ("close", "back", "exit", "pause", "ok", "claim", "continue", "no", "refuse", "cancelstreak")
# The layer of toasts, tooltips and questions: open above every screen, it counts only while it holds a button.
NOTICES = "Noti"
# The clouds over a change of scene.
LOADING = "Load"
# Layers that stand over every screen and count only while they hold a button: the notices and the lessons.
OVERLAYS = (NOTICES, "Tutorial")
FAULT_MARKERS = ("AddressSanitizer", "runtime error:", "LeakSanitizer", "Segmentation", "terminate called")


class DriveFailed(Exception):
    pass


class Session:
    """One run of the driver. Commands are called as `session("tap 10 10")`; a command that does not answer ok, or a
    driver that stops, raises DriveFailed with the end of the log."""

    def __init__(self, drive, *, seed=1, data_dir=None, log=None, options=()):
        self.log_path = log or tempfile.mktemp(prefix="drive-", suffix=".log")
        self._log = open(self.log_path, "a")
        command = [drive, "--seed", str(seed)]
        if data_dir:
            command += ["--data-dir", str(data_dir)]
        command += list(options)
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log,
                                        text=True, bufsize=1)

    def __call__(self, line):
        try:
            self.process.stdin.write(line + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            pass
        answer = self.process.stdout.readline()
        if not answer:
            raise DriveFailed(f"the driver stopped (status {self.process.wait()}) at '{line}'\n{self.tail()}")
        answer = json.loads(answer)
        if not answer.get("ok"):
            raise DriveFailed(f"'{line}' failed: {answer}\n{self.tail()}")
        return answer

    def tail(self, lines=30):
        self._log.flush()
        with open(self.log_path, errors="replace") as log:
            kept = [line for line in log if not line.startswith("[info]")]
        return "".join(kept[-lines:])

    def close(self):
        """Ends the run in order; its exit status."""
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        status = self.process.wait()
        self._log.close()
        return status

    def kill(self):
        self.process.kill()
        self.process.wait()
        self._log.close()


def fault_lines(log_path):
    """The lines of the log that tell of a sanitizer's report or a crash."""
    with open(log_path, errors="replace") as log:
        return [line for line in log if any(marker in line for marker in FAULT_MARKERS)]


def ended_badly(session):
    """Ends the run in order; what went wrong in its ending or its log, or None."""
    status = session.close()
    faults = fault_lines(session.log_path)
    if status != 0 or faults:
        return f"status {status}\n{''.join(faults[:20])}{session.tail()}"
    return None


def at_home(screen):
    """The home screen alone, with nothing over it (a window still sliding in counts, though its buttons do not yet
    take a press). The layers of notices and of the lessons count only while they hold a button."""
    return ([window for window in screen["windows"] if window not in OVERLAYS] == ["Home"] and
            all(button["path"].startswith("Home/") for button in screen["buttons"]))


def top_window(screen):
    """The highest window that takes a press; layers above it that hold no button do not count."""
    owners = {b["path"].split("/")[0] for b in screen["buttons"]}
    return next((w for w in reversed(screen["windows"]) if w in owners), screen["windows"][-1])


def find_button(screen, words, anywhere=False):
    """The button of the top window (or, `anywhere`, of any window, the highest first) whose name holds the earliest
    of `words`, as (x, y), or None."""
    top = top_window(screen) + "/"
    buttons = [b for b in screen["buttons"] if anywhere or b["path"].startswith(top)]
    order = {window: index for index, window in enumerate(reversed(screen["windows"]))}
    buttons.sort(key=lambda b: order.get(b["path"].split("/")[0], len(order)))
    for word in words:
        for button in buttons:
            name = button["path"].split("/", 1)[1]
            if word in (last_word(name), whole_name(name)):
                return button["x"], button["y"]
    return None


def away_from_buttons(screen, size=(540, 960), step=30):
    """The point of the screen farthest from every button, as (x, y)."""
    points = [(x, y) for x in range(step, size[0], step) for y in range(step, size[1], step)]
    return max(points, key=lambda p: min(((p[0] - b["x"]) ** 2 + (p[1] - b["y"]) ** 2 for b in screen["buttons"]),
                                         default=0))


def whole_name(name):
    """The words of a button's name together: "buttonReturnMode" is returnmode, the way back to the modes' page."""
    return "".join(w.lower() for w in re.findall(r"[A-Z]?[a-z]+", name) if w.lower() not in ("button", "btn"))


def last_word(name):
    """The word that says what a button does: "notiYesNoNo" says no, "pauseBtn" pause, "buttonQuit[1]" quit."""
    words = [w.lower() for w in re.findall(r"[A-Z]?[a-z]+", name) if w.lower() not in ("button", "btn")]
    return words[-1] if words else ""


def leave_to_home(session, most, is_home=at_home):
    """Presses a button that leads home, else back, else (where back changed nothing) the likeliest leaving button,
    until the home screen is all that takes a press (as `is_home` judges a screen); how many inputs that took. Raises
    DriveFailed, naming the screen and the inputs, when `most` inputs do not get there."""
    last = None
    taken = []
    for inputs in range(most + 1):
        screen = session("screen")
        if is_home(screen):
            return inputs
        if inputs == most:
            break
        stuck = screen["windows"] == (last or {}).get("windows")
        # While a scene loads, an input lands on the screen that comes after it: the load is waited out.
        if LOADING in screen["windows"]:
            session("wait 1.5")
            continue
        homeward = HOMEWARD_WORDS + (("yes",) if "Battle" in screen["windows"] else ())
        # An overlay that takes no back key (the roguelike floor's) leaves the pause of the battle under it.
        button = find_button(screen, homeward) or (stuck and (find_button(screen, LEAVING_WORDS) or
                                                              find_button(screen, LEAVING_WORDS, anywhere=True)))
        # A tooltip, say, has no button of its own and closes at a press anywhere else.
        if stuck and not button:
            button = away_from_buttons(screen)
        if button:
            taken.append(f"{'/'.join(screen['windows'])}: tap {button[0]} {button[1]}")
            session(f"tap {button[0]} {button[1]}")
        else:
            taken.append(f"{'/'.join(screen['windows'])}: back")
            session("key escape")
        session("wait 1.5")
        last = screen
    raise DriveFailed(f"{most} inputs did not lead home from {screen['windows']}: buttons {screen['buttons']}; "
                      f"the inputs: {taken}")


def balances(progress):
    """Every counter of the wallet, as (name, amount)."""
    inventory = progress["_inventory"]
    yield "energy", inventory["energy"]
    for kind in inventory["_inventoryUserDatas"]:
        for item in kind["datas"]:
            yield f"reward {kind['rewardId']} item {item['id']}", item["value"]
    for field in ("_gearSlotBlueprints", "_commanderCards"):
        for key, value in zip(inventory[field]["m_keys"], inventory[field]["m_values"]):
            yield f"{field} {key}", value


def negative_balances(progress):
    return [(name, amount) for name, amount in balances(progress) if amount < 0]


def fail(message):
    sys.exit(message)


def is_long():
    return "--long" in sys.argv[2:] or os.environ.get("SOAK_LONG") == "1"


def span_asked(option, default):
    """The numbers of `option FIRST-LAST` (or `option N`) on the command line, or `default` where it is not given."""
    if option not in sys.argv:
        return default
    first, _, last = sys.argv[sys.argv.index(option) + 1].partition("-")
    return tuple(range(int(first), int(last or first) + 1))
