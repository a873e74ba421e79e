#!/usr/bin/env python3
"""Proposes island maps (docs/islands.md) for the campaign's later chapters. It is run by hand, once, and its output
is kept as ordinary island files that are then looked at and edited like the ones drawn by hand: run
`islands.py CONTENT 2-1 2-2 ...` to (re)write those files, `islands.py CONTENT --check` to test every island file
against the grid's rules without writing anything. The test is stricter than the content check: it takes a house's
whole tile out of the walk, where the mesh leaves a narrow path around the house."""

import random
import sys
from collections import deque
from pathlib import Path

STEPS = [(0, -1), (-1, 0), (1, 0), (0, 1)]  # north, west, east, south, as (column, row) steps
RAMP = {(1, 0): ">", (-1, 0): "<", (0, -1): "^", (0, 1): "v"}
RISE = {v: k for k, v in RAMP.items()}

# The season, weather and fog of each chapter, and the size of its islands.
CHAPTERS = {
    2: dict(palette="autumn", weathers=["Rain 0.4", "WindYellow 0.5", "None", "Rain 0.6", "WindYellow 0.3"],
            fog="Fog1 #d9c9a8", size=(11, 9)),
    3: dict(palette="winter", weathers=["Snow 0.5", "Snow 0.8", "Fog 0.4", "Snow 0.3"], fog="Fog2 #dfe8f0",
            size=(12, 10)),
    4: dict(palette="spring", weathers=["Ember 0.5", "Fog 0.5", "Rain 0.5", "Ember 0.8", "None"], fog="Fog3 #c8d8c0",
            size=(13, 11)),
}


class Map:
    def __init__(self, columns, rows):
        self.columns, self.rows = columns, rows
        self.cells = [["~~"] * columns for _ in range(rows)]

    def inside(self, c, r):
        return 0 <= c < self.columns and 0 <= r < self.rows

    def get(self, c, r):
        return self.cells[r][c] if self.inside(c, r) else "~~"

    def set(self, c, r, text):
        self.cells[r][c] = text

    def land(self, c, r):
        return self.get(c, r)[0] != "~"

    def tier(self, c, r):
        return int(self.get(c, r)[0]) if self.land(c, r) else -1

    def flat(self, c, r):
        return self.land(c, r) and self.get(c, r)[1] in ".S"

    def text(self):
        return "\n".join(" ".join(row) for row in self.cells)

    @staticmethod
    def parse(lines):
        rows = [line.split() for line in lines]
        m = Map(len(rows[0]), len(rows))
        m.cells = rows
        return m


def problems(m):
    """What the builder or the content check would refuse, as far as the grid alone shows it."""
    found = []
    walk = set()
    for r in range(m.rows):
        for c in range(m.columns):
            cell = m.get(c, r)
            if cell[0] == "~":
                continue
            if cell[1] in RISE:
                dc, dr = RISE[cell[1]]
                t = int(cell[0])
                up, down = (c + dc, r + dr), (c - dc, r - dr)
                if not (m.flat(*up) and m.tier(*up) == t + 1 and m.flat(*down) and m.tier(*down) == t):
                    found.append(f"ramp at {c + 1},{r + 1} does not climb one tier between flat tiles")
                walk.add((c, r))
            elif cell[1] in "hH":
                if not any(m.flat(c + dc, r + dr) and m.tier(c + dc, r + dr) == int(cell[0]) for dc, dr in STEPS):
                    found.append(f"house at {c + 1},{r + 1} has no flat tile of its height beside it")
            else:
                walk.add((c, r))

    def edge(c, r, step):
        """The height at which a tile may be left or entered across its side `step`; None where it cannot."""
        cell = m.get(c, r)
        if cell[1] not in RISE:
            return int(cell[0])
        rise = RISE[cell[1]]
        if step == rise:
            return int(cell[0]) + 1
        return int(cell[0]) if step == (-rise[0], -rise[1]) else None

    def neighbours(c, r):
        for dc, dr in STEPS:
            n = (c + dc, r + dr)
            if n in walk:
                here, there = edge(c, r, (dc, dr)), edge(*n, (-dc, -dr))
                if here is not None and here == there:
                    yield n

    if walk:
        start = min(walk)
        seen, queue = {start}, deque([start])
        while queue:
            for n in neighbours(*queue.popleft()):
                if n not in seen:
                    seen.add(n)
                    queue.append(n)
        for c, r in sorted(walk - seen):
            found.append(f"tile {c + 1},{r + 1} cannot be walked to")
    mains = sum(cell[1] == "H" for row in m.cells for cell in row)
    if mains != 1:
        found.append(f"{mains} main houses")
    starts = sum(cell[1] == "S" for row in m.cells for cell in row)
    if starts < 5:
        found.append(f"only {starts} start tiles")
    docks = [(c, r) for r in range(m.rows) for c in range(m.columns) if m.get(c, r) == "~D"]
    for c, r in docks:
        lands = [(c + dc, r + dr) for dc, dr in STEPS if m.land(c + dc, r + dr)]
        if len(lands) != 1 or m.tier(*lands[0]) != 0 or not m.flat(*lands[0]):
            found.append(f"dock at {c + 1},{r + 1} needs exactly one beach tile beside it")
            continue
        dc, dr = c - lands[0][0], r - lands[0][1]
        x, y = c, r
        while m.inside(x, y):
            if m.land(x, y):
                found.append(f"the lane from the dock at {c + 1},{r + 1} crosses land")
                break
            x, y = x + dc, y + dr
    for i, a in enumerate(docks):
        for b in docks[i + 1:]:
            if (a[0] - b[0]) ** 2 + (a[1] - b[1]) ** 2 < 9:
                found.append(f"docks at {a[0] + 1},{a[1] + 1} and {b[0] + 1},{b[1] + 1} are too close")
    return found


def sea_distance(m):
    dist = {}
    queue = deque()
    for r in range(m.rows):
        for c in range(m.columns):
            if not m.land(c, r):
                dist[(c, r)] = 0
                queue.append((c, r))
    while queue:
        c, r = queue.popleft()
        for dc, dr in STEPS:
            n = (c + dc, r + dr)
            if m.inside(*n) and n not in dist:
                dist[n] = dist[(c, r)] + 1
                queue.append(n)
    return dist


def shape(rng, kind, columns, rows):
    """The land as a set of tiles, inside a ring of sea."""
    cx, cy = (columns - 1) / 2, (rows - 1) / 2
    rx, ry = (columns - 2) / 2, (rows - 2) / 2
    land = set()
    wobble = [rng.uniform(-0.12, 0.12) for _ in range(8)]
    import math

    for r in range(1, rows - 1):
        for c in range(1, columns - 1):
            dx, dy = (c - cx) / rx, (r - cy) / ry
            angle = math.atan2(dy, dx)
            edge = 1 + wobble[int((angle + math.pi) / (2 * math.pi) * 8) % 8]
            d = math.hypot(dx, dy)
            if kind == "twin":
                d = min(math.hypot((c - cx * 0.55) / (rx * 0.5), dy), math.hypot((c - cx * 1.45) / (rx * 0.5), dy))
                if abs(r - round(cy)) == 0 and abs(c - cx) < rx * 0.6:
                    d = 0
            if kind == "long":
                d = math.hypot(dx, dy * 1.25)
            if kind == "crescent" and math.hypot(dx - 0.2, dy + 0.85) < 0.6:
                continue
            if d <= edge * 1.05:
                land.add((c, r))
            if kind == "lagoon" and math.hypot(dx, dy) < 0.38:
                land.discard((c, r))
    return land


def propose(key, rng, idea):
    chapter = int(key.split("-")[0])
    setting = CHAPTERS[chapter]
    columns, rows = setting["size"]
    for attempt in range(6000):
        # An idea that cannot be met gives up a dock now and then.
        docks_wanted = max(2, idea["docks"] - attempt // 1500)
        m = Map(columns, rows)
        land = shape(rng, idea["shape"], columns, rows)
        for c, r in land:
            m.set(c, r, "0.")
        dist = sea_distance(m)
        # Plateaus: the tiles far enough from the sea, in as many hills as the idea asks.
        inner = [t for t in land if dist[t] >= 2]
        rng.shuffle(inner)
        for centre in inner[: idea["hills"]]:
            for t in inner:
                if abs(t[0] - centre[0]) + abs(t[1] - centre[1]) <= idea["hill_size"] and dist[t] >= 2:
                    m.set(*t, "1.")
        if idea["keep"]:
            tops = [t for t in land if m.tier(*t) == 1 and all(m.tier(t[0] + dc, t[1] + dr) >= 1 for dc, dr in STEPS)]
            rng.shuffle(tops)
            for centre in tops[:1]:
                for t in tops:
                    if abs(t[0] - centre[0]) + abs(t[1] - centre[1]) <= 1:
                        m.set(*t, "2.")
        # Ramps: a beach tile below a cliff, with beach behind it, climbs onto it.
        candidates = []
        for c, r in land:
            for (dc, dr), arrow in RAMP.items():
                t = m.tier(c, r)
                if m.flat(c, r) and m.tier(c + dc, r + dr) == t + 1 and m.tier(c - dc, r - dr) == t:
                    candidates.append((c, r, arrow, t))
        rng.shuffle(candidates)
        used = set()
        ramps = 0
        for c, r, arrow, t in candidates:
            if ramps >= idea["ramps"] + (1 if idea["keep"] else 0):
                break
            if any(abs(c - u[0]) + abs(r - u[1]) < 3 for u in used):
                continue
            m.set(c, r, f"{t}{arrow}")
            used.add((c, r))
            ramps += 1
        # The main house on the highest ground, the others wherever the idea puts them.
        top = max(m.tier(*t) for t in land)
        highs = [t for t in land if m.tier(*t) == top and m.flat(*t)]
        rng.shuffle(highs)
        if not highs:
            continue
        m.set(*highs[0], f"{top}H")
        flats = [t for t in land if m.flat(*t)]
        rng.shuffle(flats)
        if idea["houses_on"] == "shore":
            flats.sort(key=lambda t: dist[t])
        for t in flats[: idea["houses"]]:
            if m.flat(*t) and all(m.get(t[0] + dc, t[1] + dr)[1] not in "hH" for dc, dr in STEPS):
                m.set(*t, f"{m.tier(*t)}h")
        # Docks: sea tiles beside a beach whose lane runs out to open water.
        docks = []
        coast = [(c, r) for r in range(rows) for c in range(columns) if not m.land(c, r)]
        rng.shuffle(coast)
        for c, r in coast:
            if len(docks) >= docks_wanted:
                break
            m.set(c, r, "~D")
            if problems_of_docks(m, (c, r)) or any((c - d[0]) ** 2 + (r - d[1]) ** 2 < 9 for d in docks):
                m.set(c, r, "~~")
            else:
                docks.append((c, r))
        if len(docks) < docks_wanted:
            continue
        # Start tiles, spread over the island.
        flats = [t for t in land if m.flat(*t)]
        rng.shuffle(flats)
        starts = []
        for t in flats:
            if len(starts) >= 7:
                break
            if all(abs(t[0] - s[0]) + abs(t[1] - s[1]) >= 3 for s in starts):
                starts.append(t)
                m.set(*t, f"{m.tier(*t)}S")
        if not problems(m):
            return m
    raise SystemExit(f"no island for {key} after many tries")


def problems_of_docks(m, dock):
    c, r = dock
    lands = [(c + dc, r + dr) for dc, dr in STEPS if m.land(c + dc, r + dr)]
    if len(lands) != 1 or m.tier(*lands[0]) != 0 or not m.flat(*lands[0]):
        return True
    # Room to land: the beach beside the landing tile.
    lc, lr = lands[0]
    if sum(m.land(lc + dc, lr + dr) and m.tier(lc + dc, lr + dr) == 0 for dc, dr in STEPS) < 3:
        return True
    dc, dr = c - lc, r - lr
    x, y = c, r
    while m.inside(x, y):
        if m.land(x, y):
            return True
        x, y = x + dc, y + dr
    return False


# One idea for each island: its shape, hills, keep, ramps, houses and docks.
def ideas():
    plan = {}
    spec = {
        2: [("round", 1, 2, False, 1, 3, "any", 2, "a round isle with one hill and one ramp"),
            ("long", 1, 2, False, 2, 3, "shore", 2, "a long isle, its houses out on the shore"),
            ("crescent", 1, 2, False, 1, 3, "any", 3, "a crescent around a bay"),
            ("twin", 2, 1, False, 2, 3, "any", 2, "two isles joined by a sand bar"),
            ("round", 2, 1, False, 2, 4, "any", 3, "two hills and a beach between them"),
            ("lagoon", 1, 1, False, 1, 4, "shore", 3, "a ring of sand around a lagoon"),
            ("long", 2, 2, False, 2, 3, "any", 3, "a ridge with a ramp at each end"),
            ("round", 1, 3, False, 3, 3, "any", 3, "a broad hill climbed from three sides"),
            ("crescent", 2, 1, False, 2, 4, "shore", 3, "a hooked shore with houses at the waterline"),
            ("twin", 2, 2, False, 2, 4, "any", 3, "twin hills across a causeway"),
            ("round", 1, 2, False, 1, 5, "shore", 4, "five houses round a single hill"),
            ("long", 1, 3, False, 2, 4, "any", 4, "a long beach that four boats reach"),
            ("lagoon", 2, 1, False, 2, 4, "any", 3, "a lagoon with two bluffs"),
            ("crescent", 1, 3, False, 2, 4, "any", 4, "a wide bay, open to four boats"),
            ("round", 1, 3, False, 2, 4, "any", 4, "the marsh fort on its broad hill")],
    }
    third = [("round", 1, 3, True, 1, 3, "any", 2, "a keep at 5 m on a hill"),
             ("long", 2, 2, False, 2, 4, "shore", 3, "a frozen spit with houses at its ends"),
             ("crescent", 1, 3, True, 2, 3, "any", 3, "a crescent with a tall keep"),
             ("twin", 2, 2, False, 2, 4, "any", 3, "two snowfields joined by ice"),
             ("round", 2, 2, False, 3, 4, "any", 3, "two hills with three ramps"),
             ("lagoon", 2, 1, False, 2, 4, "shore", 4, "a frozen lagoon ringed by houses"),
             ("long", 1, 3, True, 2, 4, "any", 3, "a long ridge rising to a keep"),
             ("round", 1, 3, True, 3, 4, "any", 4, "a keep climbed from every side"),
             ("crescent", 2, 2, False, 2, 5, "shore", 4, "a hooked shore of five houses"),
             ("twin", 2, 2, True, 2, 4, "any", 3, "twin isles, one with a keep"),
             ("round", 1, 3, True, 2, 4, "any", 4, "a broad tableland and its keep"),
             ("long", 2, 2, False, 3, 5, "shore", 4, "a long shore of four landings"),
             ("lagoon", 2, 2, False, 2, 4, "any", 4, "a lagoon inside two bluffs"),
             ("crescent", 1, 3, True, 2, 4, "any", 4, "a bay watched from a keep"),
             ("round", 3, 1, False, 3, 5, "any", 4, "three small hills"),
             ("round", 1, 3, True, 2, 4, "shore", 4, "a keep above a ring of shore houses"),
             ("twin", 2, 2, False, 2, 5, "shore", 4, "two isles and five houses"),
             ("round", 2, 2, True, 3, 5, "any", 4, "hills on every side of the hall"),
             ("crescent", 2, 2, True, 3, 5, "any", 4, "a crescent of cliffs"),
             ("round", 1, 3, True, 3, 5, "any", 5, "the ice fortress")]
    fourth = [(s, h, hs, k, ra, ho, on, min(d + 1, 5), i.replace("snow", "ash").replace("frozen", "scorched")
               .replace("ice fortress", "burning citadel").replace("ice", "black sand"))
              for s, h, hs, k, ra, ho, on, d, i in third]
    spec[3], spec[4] = third, fourth
    for chapter, rows in spec.items():
        for level, (shape_, hills, hill_size, keep, ramps, houses, on, docks, text) in enumerate(rows, 1):
            plan[f"{chapter}-{level}"] = dict(shape=shape_, hills=hills, hill_size=hill_size, keep=keep, ramps=ramps,
                                              houses=houses, houses_on=on, docks=docks, text=text)
    return plan


def write(content, key, idea, m):
    chapter, level = key.split("-")
    setting = CHAPTERS[int(chapter)]
    weather = setting["weathers"][(int(level) - 1) % len(setting["weathers"])]
    fog = setting["fog"] + (" on" if int(level) % 4 == 0 else " off")
    path = content / "islands" / f"{key}.txt"
    # The houses' health belongs to the level's curve (levels.py writes it); a new layout keeps it.
    houses = [line + "\n" for line in path.read_text().splitlines() if line.startswith("houses:")] if path.exists() else []
    text = (f"# Chapter {chapter}, level {level}: {idea['text']}.\nweather: {weather}\nfog: {fog}\n"
            f"palette: {setting['palette']}\n{''.join(houses)}map:\n{m.text()}\n")
    path.write_text(text)


def main():
    content = Path(sys.argv[1])
    if sys.argv[2:] == ["--check"]:
        bad = 0
        for file in sorted((content / "islands").glob("*.txt")):
            lines = file.read_text().splitlines()
            grid = [line for line in lines[lines.index("map:") + 1:] if line.strip()]
            for problem in problems(Map.parse(grid)):
                print(f"{file.name}: {problem}")
                bad += 1
        sys.exit(1 if bad else 0)
    plan = ideas()
    # KEY or KEY@N: the Nth other proposal for that island.
    for argument in sys.argv[2:]:
        key, _, variant = argument.partition("@")
        rng = random.Random(key + variant)
        write(content, key, plan[key], propose(key, rng, plan[key]))


if __name__ == "__main__":
    main()
