"""The puppets of popups and loading: chests that open, the fanfare behind a reward's title, a padlock that springs
open and the clouds that cover a change of scene."""

import math

from menus import CHESTS
from motifs import sparkle
from parts import gem
from pen import *


def part(name, pivot, body, alpha=None):
    extra = f' data-alpha="{number(alpha)}"' if alpha is not None else ""
    return f'  <g data-part="{name}" data-pivot="{number(pivot[0])} {number(pivot[1])}"{extra}>\n{body}  </g>\n'


def metadata(clips):
    return "  <metadata>\n" + clips + "  </metadata>\n"


def fade_gradient(name, colour):
    return (f'    <radialGradient id="{name}" cx="0.5" cy="0.5" r="0.5">\n'
            f'      <stop offset="0" stop-color="{colour}" stop-opacity="0.95"/>\n'
            f'      <stop offset="1" stop-color="{colour}" stop-opacity="0"/>\n    </radialGradient>\n')


def ray_fade(name, cx, cy, radius, colour):
    """Rays that fade out before they reach the edge."""
    return (f'    <radialGradient id="{name}" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy}" r="{radius}">\n'
            f'      <stop offset="0" stop-color="{colour}" stop-opacity="0.95"/>\n'
            f'      <stop offset="0.6" stop-color="{colour}" stop-opacity="0.5"/>\n'
            f'      <stop offset="1" stop-color="{colour}" stop-opacity="0"/>\n    </radialGradient>\n')


def rays(cx, cy, radius, count, colour, width_degrees=7):
    body = ""
    for i in range(count):
        a0 = math.radians(i * 360 / count - width_degrees)
        a1 = math.radians(i * 360 / count + width_degrees)
        body += path(f"M{cx} {cy} L{number(cx + radius * math.cos(a0))} {number(cy + radius * math.sin(a0))} "
                     f"L{number(cx + radius * math.cos(a1))} {number(cy + radius * math.sin(a1))} Z", colour, False)
    return body


# ---- chests ----

CHEST_CLIPS = """    <clip name="idle" duration="2.4">
      <track part="box" scaleY="0:1 1.2:0.97 2.4:1" scaleX="0:1 1.2:1.02 2.4:1"/>
      <track part="lid" y="0:0 1.2:4 2.4:0"/>
    </clip>
    <clip name="open" duration="1.4">
      <track part="box" scaleY="0:1 0.3:0.86 0.5:1.06:out 0.7:1" scaleX="0:1 0.3:1.1 0.5:0.96:out 0.7:1"/>
      <track part="lid" y="0.3:0 0.5:-92:out 0.8:-78" rotate="0.3:0 0.5:-8:out 0.8:-4" scaleY="0.3:1 0.5:0.42:out 0.8:0.46"/>
      <track part="treasure" alpha="0.35:0 0.5:1"/>
      <track part="glow" alpha="0.35:0 0.6:1 1.4:0.8" scale="0.35:0.3 0.8:1.1:back 1.4:1"/>
      <track part="rays" alpha="0.4:0 0.7:0.9" rotate="0.4:0 1.4:40:linear" scale="0.4:0.4 0.8:1:out"/>
      <event time="0.55" name="opened"/>
    </clip>
    <clip name="idle_in_shop" duration="3">
      <track part="box" y="0:0 1.5:-14 3:0" scaleY="0:1 1.5:1.02 3:1"/>
      <track part="lid" y="0:0 0.6:0 0.75:-10:out 0.9:0 1.05:-6:out 1.2:0 3:0"/>
      <track part="glow" alpha="0:0.25 1.5:0.55 3:0.25" scale="0:0.8 1.5:0.9 3:0.8"/>
      <track part="rays" alpha="0:0.2 1.5:0.35 3:0.2" rotate="0:0 3:30:linear" scale="0:0.7 3:0.7"/>
    </clip>
    <clip name="open_chest" duration="1.6">
      <track part="box" x="0:0 0.08:-10 0.16:10 0.24:-8 0.32:8 0.4:0" scaleY="0.4:1 0.55:0.84 0.75:1.08:out 0.95:1"
             scaleX="0.4:1 0.55:1.12 0.75:0.95:out 0.95:1"/>
      <track part="lid" y="0.55:0 0.75:-110:out 1.1:-84" rotate="0.55:0 0.75:-12:out 1.1:-5"
             scaleY="0.55:1 0.75:0.42:out 1.1:0.46"/>
      <track part="treasure" alpha="0.6:0 0.75:1"/>
      <track part="glow" alpha="0.6:0 0.85:1 1.6:0.9" scale="0.6:0.3 1:1.25:back 1.6:1.1"/>
      <track part="rays" alpha="0.65:0 0.95:1" rotate="0.65:0 1.6:50:linear" scale="0.65:0.4 1:1.15:out"/>
      <event time="0.8" name="opened"/>
    </clip>
"""


def chest_puppet(wood, metal, jewel=False):
    defs = vertical_gradient("wood", wood[0], wood[1]) + fade_gradient("glow", "#fff3b0") + ray_fade("fade", 200, 200, 200, "#fff3b0")
    box = (rect(50, 200, 300, 150, 24, "url(#wood)") + rect(50, 300, 300, 50, 20, wood[1], False) + rect(50, 200, 300, 150, 24, "none") +
           rect(76, 196, 24, 154, 6, metal[1]) + rect(300, 196, 24, 154, 6, metal[1]) + rect(40, 194, 320, 28, 12, metal[0]))
    lock = rect(172, 206, 56, 64, 14, metal[0]) + circle(200, 232, 9, INK, False) + rect(195, 232, 10, 20, 4, INK, False)
    if jewel:
        lock += place(gem(PINK), 0.3, 200, 290)
    treasure = (path("M60 206 Q200 150 340 206 Z", "#5a3518", False) +
                "".join(ball(x, y, r, GOLD) for x, y, r in ((110, 196, 22), (160, 178, 26), (210, 172, 28), (258, 180, 24), (300, 196, 20))) +
                place(gem(PINK), 0.5, 200, 160))
    lid = (path("M50 206 V150 Q50 100 110 100 H290 Q350 100 350 150 V206 Z", "url(#wood)") +
           rect(76, 100, 24, 106, 6, metal[1]) + rect(300, 100, 24, 106, 6, metal[1]) + rect(40, 190, 320, 24, 10, metal[0]) +
           shine("M70 150 Q72 116 110 114 H150 Q110 124 100 160 Z"))
    body = (part("rays", (200, 200), rays(200, 200, 200, 14, "url(#fade)"), 0) +
            part("glow", (200, 200), circle(200, 200, 190, "url(#glow)", False), 0) +
            part("box", (200, 350), box + part("treasure", (200, 190), treasure, 0) + lock +
                 part("lid", (200, 206), lid)))
    return document(400, 400, metadata(CHEST_CLIPS) + body, defs)


# ---- the reward fanfare ----

REWARD_CLIPS = """    <clip name="open" duration="0.8">
      <track part="fanfare" scale="0:0.2 0.45:1.08:back 0.8:1" alpha="0:0 0.25:1"/>
      <track part="rays" rotate="0:-30 0.8:0:out"/>
      <event time="0.45" name="shown"/>
    </clip>
    <clip name="idle" duration="6">
      <track part="rays" rotate="0:0 6:60:linear"/>
      <track part="glow" scale="0:1 3:1.08 6:1"/>
{twinkles}    </clip>
"""


def reward_puppet(glow="#fff1a8", ray="#fff6cc"):
    defs = fade_gradient("glow", glow) + ray_fade("fade", 450, 250, 440, ray)
    sparkles = ""
    twinkles = ""
    spots = ((170, 120, 0.5), (730, 110, 0.6), (110, 330, 0.4), (800, 340, 0.45), (300, 60, 0.35), (620, 420, 0.35))
    for i, (x, y, s) in enumerate(spots):
        sparkles += part(f"sparkle{i + 1}", (x, y), place(sparkle(), s, x, y))
        start = i * 0.8
        twinkles += (f'      <track part="sparkle{i + 1}" scale="{start:.1f}:1 {start + 0.5:.1f}:0.4 {start + 1:.1f}:1"'
                     f' alpha="{start:.1f}:1 {start + 0.5:.1f}:0.3 {start + 1:.1f}:1"/>\n')
    body = part("fanfare", (450, 250),
                part("rays", (450, 250), rays(450, 250, 440, 18, "url(#fade)", 5)) +
                part("glow", (450, 250), ellipse(450, 250, 360, 220, "url(#glow)", False)) + sparkles)
    return document(900, 500, metadata(REWARD_CLIPS.format(twinkles=twinkles)) + body, defs)


# ---- the padlock ----

UNLOCK_CLIPS = """    <clip name="idle" duration="2">
      <track part="lock" rotate="0:-4 1:4 2:-4"/>
    </clip>
    <clip name="open" duration="1.2">
      <track part="lock" rotate="0:0 0.1:-8 0.2:8 0.3:-6 0.4:0" y="0.6:0 1.2:140:in" alpha="0.8:1 1.2:0"/>
      <track part="shackle" y="0.4:0 0.55:-40:out" rotate="0.4:0 0.6:-24:back"/>
      <track part="burst" alpha="0.4:0 0.5:1 1.2:0" scale="0.4:0.3 0.8:1.3:out"/>
      <event time="0.5" name="unlocked"/>
    </clip>
"""


def unlock_puppet():
    defs = fade_gradient("glow", "#fff3b0") + vertical_gradient("gold", GOLD[0], GOLD[1]) + ray_fade("fade", 250, 300, 250, "#fff6cc")
    shackle = "M170 240 V170 A80 80 0 0 1 330 170 V240"
    lock = (part("shackle", (170, 240), line(shackle, INK, 56) + line(shackle, STEEL[1], 40) + line(shackle, STEEL[0], 20)) +
            rect(120, 230, 260, 200, 44, "url(#gold)") + rect(120, 380, 260, 50, 30, GOLD[1], False) +
            rect(120, 230, 260, 200, 44, "none") + circle(250, 310, 26, INK, False) + rect(238, 310, 24, 60, 10, INK, False) +
            shine("M150 260 H300 A12 12 0 0 1 300 284 H150 A12 12 0 0 1 150 260 Z"))
    body = (part("burst", (250, 300), circle(250, 300, 240, "url(#glow)", False) + rays(250, 300, 250, 12, "url(#fade)"), 0) +
            part("lock", (250, 330), lock))
    return document(500, 500, metadata(UNLOCK_CLIPS) + body, defs)


# ---- the loading clouds ----

CLOUD_CLIPS = """    <clip name="tu_vao" duration="0.7">
{closing}    </clip>
    <clip name="idle" duration="4">
{drifting}    </clip>
    <clip name="tanra" duration="0.8">
{opening}    </clip>
"""

# Each cloud bank: its name, centre, and where it waits off the screen.
BANKS = [("left", (420, 960), (-2200, 0)), ("right", (1500, 960), (2200, 0)), ("top", (960, 360), (0, -2000)),
         ("bottom", (960, 1560), (0, 2000))]


def cloud_bank(cx, cy, size):
    puffs = [(-0.55, 0.1, 0.42), (-0.2, -0.15, 0.5), (0.22, -0.1, 0.48), (0.55, 0.12, 0.4), (0, 0.2, 0.55),
             (-0.35, 0.35, 0.4), (0.35, 0.35, 0.42)]
    body = ""
    for dx, dy, r in puffs:
        body += circle(cx + dx * size, cy + dy * size, r * size, "#c9d8ef", 10)
    for dx, dy, r in puffs:
        body += circle(cx + dx * size - 8, cy + dy * size - 14, r * size - 14, "#ffffff", False)
    return body


def clouds_puppet():
    # A veil covers the screen fully once the banks have met.
    body = part("veil", (960, 960), rect(0, 0, 1920, 1920, 0, "#eaf2fc", False))
    closing = drifting = opening = ""
    for name, (cx, cy), (ox, oy) in BANKS:
        body += part(f"cloud_{name}", (cx, cy), cloud_bank(cx, cy, 1300))
        closing += f'      <track part="cloud_{name}" x="0:{ox} 0.7:0:out" y="0:{oy} 0.7:0:out"/>\n'
        drifting += f'      <track part="cloud_{name}" x="0:0 2:{12 if ox >= 0 else -12} 4:0" y="0:0 2:{8 if oy >= 0 else -8} 4:0"/>\n'
        opening += f'      <track part="cloud_{name}" x="0:0 0.8:{ox}:in" y="0:0 0.8:{oy}:in"/>\n'
    closing += '      <track part="veil" alpha="0:0 0.6:0 0.7:1"/>\n'
    opening += '      <track part="veil" alpha="0:1 0.1:0"/>\n'
    return document(1920, 1920, metadata(CLOUD_CLIPS.format(closing=closing, drifting=drifting, opening=opening)) + body)


def atlas():
    files = {"chest": chest_puppet(*CHESTS["gold"])}
    for name, (wood, metal) in CHESTS.items():
        files[f"chest_{name}"] = chest_puppet(wood, metal, jewel=name == "royal")
    files["reward"] = reward_puppet()
    # The light behind a summon gate, in the gate's own colour.
    files["summon_glow_blue"] = reward_puppet("#7ff0ff", "#c8fff6")
    files["summon_glow_gold"] = reward_puppet("#ffd27a", "#ffc8f0")
    files["unlock"] = unlock_puppet()
    files["clouds"] = clouds_puppet()
    return files
