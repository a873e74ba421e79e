"""The shared strokes of the 2D art: the palette, the ink outline and the shapes that many pictures are built from."""

import math

INK = "#1d2438"
OUTLINE = 6  # canvas units, everywhere

# Two tones of each material: the lit face and its shade.
WHITE = ("#ffffff", "#c9d3e3")
GOLD = ("#ffd54a", "#f5a623")
STEEL = ("#e8eef6", "#a9b6ca")
IRON = ("#8d98ab", "#5d677a")
WOOD = ("#d39a5a", "#9a6233")
LEATHER = ("#b0713d", "#7a4a25")
RED = ("#ff6b57", "#d63a2f")
GREEN = ("#8fdc5a", "#4fb33f")
BLUE = ("#5cc1f5", "#2f8fdc")
PURPLE = ("#b98cf5", "#8a4fe0")
PINK = ("#ff7bb8", "#e0488f")
ORANGE = ("#ffb347", "#f07c1f")
PARCHMENT = ("#fbf0d9", "#e3c99a")
NAVY = ("#3a4566", "#232c47")
TEAL = ("#4fe0c8", "#1fa892")
SKIN = ("#ffd2a8", "#eaa877")
SKY = ("#bfe8ff", "#7cc6f0")

STROKE = f'stroke="{INK}" stroke-width="{OUTLINE}" stroke-linejoin="round" stroke-linecap="round"'


def stroke_of(outline):
    """The ink outline's attributes: `outline` is False, True for the usual width, or another width."""
    if outline is False:
        return ""
    width = OUTLINE if outline is True else outline
    return f' stroke="{INK}" stroke-width="{number(width)}" stroke-linejoin="round" stroke-linecap="round"'


def number(value):
    """A coordinate as short text."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def document(width, height, body, defs="", attributes=""):
    """A whole SVG file."""
    text = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}"{attributes}>\n'
    if defs:
        text += "  <defs>\n" + defs + "  </defs>\n"
    return text + body + "</svg>\n"


def icon(body, defs=""):
    return document(128, 128, body, defs)


def vertical_gradient(name, top, bottom):
    return (f'    <linearGradient id="{name}" x1="0" y1="0" x2="0" y2="1">\n'
            f'      <stop offset="0" stop-color="{top}"/>\n'
            f'      <stop offset="1" stop-color="{bottom}"/>\n'
            f'    </linearGradient>\n')


def path(d, fill, outline=True, extra=""):
    """A filled shape, outlined in ink unless told otherwise."""
    stroke = stroke_of(outline)
    return f'  <path d="{d}" fill="{fill}"{stroke}{extra}/>\n'


def line(d, colour, width, extra=""):
    return (f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="{number(width)}" stroke-linejoin="round" '
            f'stroke-linecap="round"{extra}/>\n')


def glyph(d, width, tones=WHITE):
    """A thick stroke drawn as a bevelled bar: an ink rim, a shade below and the lit face above."""
    light, dark = tones
    return (line(d, INK, width + 2 * OUTLINE) + line(d, dark, width) +
            '  <g transform="translate(0 -2.5)">\n  ' + line(d, light, width - 5) + '  </g>\n')


def circle(cx, cy, r, fill, outline=True, extra=""):
    stroke = stroke_of(outline)
    return f'  <circle cx="{number(cx)}" cy="{number(cy)}" r="{number(r)}" fill="{fill}"{stroke}{extra}/>\n'


def ellipse(cx, cy, rx, ry, fill, outline=True, extra=""):
    stroke = stroke_of(outline)
    return (f'  <ellipse cx="{number(cx)}" cy="{number(cy)}" rx="{number(rx)}" ry="{number(ry)}" fill="{fill}"'
            f'{stroke}{extra}/>\n')


def rect(x, y, w, h, r, fill, outline=True, extra=""):
    stroke = stroke_of(outline)
    return (f'  <rect x="{number(x)}" y="{number(y)}" width="{number(w)}" height="{number(h)}" rx="{number(r)}" '
            f'fill="{fill}"{stroke}{extra}/>\n')


def shine(d):
    """A soft white highlight on a lit face."""
    return f'  <path d="{d}" fill="#ffffff" opacity="0.45"/>\n'


def lower_half(cx, cy, r):
    """The lower half of a circle, for its shade."""
    return f"M{number(cx - r)} {number(cy)} A{number(r)} {number(r)} 0 0 0 {number(cx + r)} {number(cy)} Z"


def polygon(points):
    return "M" + " L".join(f"{number(x)} {number(y)}" for x, y in points) + " Z"


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    result = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / points)
        result.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return result


def star(cx, cy, outer, tones=GOLD, inner_ratio=0.5):
    """A bold five-pointed star, its right half in shade."""
    light, dark = tones
    points = star_points(cx, cy, outer, outer * inner_ratio)
    return (path(polygon(points), light, outline=False) + path(polygon(points[0:6]), dark, outline=False) +
            path(polygon(points), "none") +
            shine(polygon([(cx - outer * 0.08, cy - outer * 0.66), (cx - outer * 0.34, cy - outer * 0.12),
                           (cx - outer * 0.1, cy - outer * 0.14)])))


def cog(cx, cy, outer, inner, teeth):
    """The outline of a toothed wheel."""
    points = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = i * step
        for offset, radius in ((-0.3, inner), (-0.18, outer), (0.18, outer), (0.3, inner)):
            angle = a + offset * step * 1.4
            points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return polygon(points)


def arc_point(cx, cy, r, degrees):
    angle = math.radians(degrees)
    return cx + r * math.cos(angle), cy + r * math.sin(angle)


def shaded(d, tones, shade, outline=True):
    """A shape in its lit tone, `shade` (a path inside it) in its dark tone, and the ink outline over both."""
    light, dark = tones
    return path(d, light, outline=False) + path(shade, dark, outline=False) + path(d, "none", outline)


def ball(cx, cy, r, tones, outline=True):
    """A disc with its lower half in shade and a highlight."""
    return (circle(cx, cy, r, tones[0], outline=False) + path(lower_half(cx, cy, r), tones[1], outline=False) +
            circle(cx, cy, r, "none", outline) +
            shine(f"M{number(cx - r * 0.62)} {number(cy - r * 0.2)} A{number(r * 0.66)} {number(r * 0.66)} 0 0 1 "
                  f"{number(cx - r * 0.1)} {number(cy - r * 0.66)} L{number(cx - r * 0.08)} {number(cy - r * 0.46)} "
                  f"A{number(r * 0.46)} {number(r * 0.46)} 0 0 0 {number(cx - r * 0.44)} {number(cy - r * 0.16)} Z"))


def group(body, transform):
    return f'  <g transform="{transform}">\n{body}  </g>\n'


def place(body, scale, cx=64, cy=64):
    """A 128-unit drawing shrunk or grown about its centre and moved to (cx, cy)."""
    return group(body, f"translate({number(cx - 64 * scale)} {number(cy - 64 * scale)}) scale({number(scale)})")


def turn(body, degrees, cx=64, cy=64):
    return group(body, f"rotate({number(degrees)} {number(cx)} {number(cy)})")
