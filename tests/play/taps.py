"""The screen as the play scripts tap it: the open windows, the buttons that take a press, a tap and its wait, and the
way back down to a window; and the save the taps change, with what its inventory holds of a kind."""
import sys


def check(condition, message):
    if not condition:
        sys.exit(message)


class Taps:
    def __init__(self, ask, size="540x960"):
        self.ask = ask
        # The canvas's scale on that screen: its 1080 x 1920 reference fitted inside.
        width, height = (int(side) for side in size.split("x"))
        self.scale = min(width / 1080, height / 1920)

    def windows(self):
        """The open windows, bottom first, without the notice overlay that is always there."""
        return [window for window in self.ask("screen")["windows"] if window != "Noti"]

    def buttons(self):
        return {button["path"] for button in self.ask("screen")["buttons"]}

    def pressable(self, path):
        return path in self.buttons()

    def tap(self, path, wait=0.6):
        self.ask(f"tap {path}")
        self.ask(f"wait {wait}")

    def progress(self):
        return self.ask("progress")["progress"]

    def amount(self, reward_id):
        """How many of that kind the inventory holds, over all its ids."""
        record = self.progress()["_inventory"]
        return sum(each["value"] for row in record["_inventoryUserDatas"] if row["rewardId"] == reward_id
                   for each in row["datas"])

    def seek(self, path, steps=10):
        """Scrolls the events' strip of the main menu along, one button or so at a time, until `path` takes a press:
        first forward, then back to its start. Whether it came to."""
        # Across the strip's middle, which hangs from the top left corner, one button's width.
        ahead, behind, middle = (round(at * self.scale) for at in (660, 400, 460))
        forward, back = f"drag {ahead} {middle} {behind} {middle}", f"drag {behind} {middle} {ahead} {middle}"
        for drag in [forward] * steps + [back] * 2 * steps:
            if self.pressable(path):
                return True
            self.ask(drag)
            self.ask("wait 0.6")
        return self.pressable(path)

    def reveal(self, path):
        check(self.seek(path), f"no {path} on the events' strip: {sorted(self.buttons())}")

    def fall(self, window, seconds=3000):
        """Leaves a roguelike floor's defenders to the raiders, taking the first cards of each offer, until `window`
        opens."""
        for _ in range(int(seconds / 5)):
            self.ask("wait 5")
            if window in self.windows():
                return
            # The first offer takes two cards, each later one a card.
            for card in ("Roguelike/boonCard", "Roguelike/boonCard[1]"):
                if self.pressable(card):
                    self.tap(card, 1)
        sys.exit(f"{window} did not open within {seconds} s of the floor")

    def close_above(self, window):
        """Closes, by its close or back button, each window over `window`."""
        for _ in range(8):
            top = self.windows()[-1]
            if top == window:
                return
            way = next((f"{top}/{name}" for name in ("buttonClose", "buttonBack") if self.pressable(f"{top}/{name}")),
                       None)
            check(way, f"no way out of {top}")
            self.tap(way, 1)
        sys.exit(f"{window} stays covered: {self.windows()}")


class Game(Taps):
    """A play script's game, the script run as `SCRIPT DRIVE WORK`: the driver on the save in WORK/data at a seed and a
    clock, its log in WORK/log. A restart ends it in order and starts it again on the same save, at another clock or
    (with None) at the device's own; the taps go on to the new run."""

    MONDAY = "2026-03-02T08:00:00Z"

    def __init__(self, seed, utc=MONDAY):
        self._path, work = sys.argv[1], sys.argv[2]
        self._log = f"{work}/log"
        self._save = ["--seed", str(seed), "--data-dir", f"{work}/data"]
        super().__init__(self._ask)
        self._start(utc)

    def _start(self, utc):
        from answers import Drive
        self._drive = Drive(self._path, self._log, self._save + (["--utc", utc] if utc else []))

    def _ask(self, command):
        return self._drive.ask(command)

    def restart(self, utc=MONDAY):
        self.close()
        self._start(utc)

    def close(self):
        self._drive.close()

    def home_with(self, *setup):
        """Once the home screen has come and what it shows by itself is closed: the driver's `setup` lines, then the
        main menu shown afresh, so that it shows what they opened."""
        self.ask("until Home 60")
        self.ask("wait 2")
        self.close_above("Home")
        for line in setup:
            self.ask(line)
        self.tap("Home/tab0")
        self.tap("Home/tab2", 1)
        self.close_above("Home")
