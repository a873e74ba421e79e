#!/usr/bin/env python3
"""Writes content/puppets/commanders/NAME.svg: the animated portrait of each commander, head and shoulders. The class
gives the headgear and the weapon; the letter gives the colours, the face and the hair; the event commanders wear gold.
Every portrait breathes, blinks and sways its weapon in the clip "idle"."""

from pathlib import Path

COMMANDERS = [f"{kind}{letter}" for kind in ("Sword", "Shield", "Spear", "Bow", "Mage") for letter in "ABCD"]
COMMANDERS += ["SwordSA", "ShieldSA", "MageSA"]

# Per letter: armour, trim, skin, hair, and whether the face has a beard.
LOOKS = {
    "A": ("#3f6fb5", "#cfd8e6", "#f1c9a5", "#6b3f1f", False),
    "B": ("#b5443f", "#f0d7a0", "#d9a47c", "#2b2320", True),
    "C": ("#3f8f5a", "#e0e6c8", "#f5d6bd", "#d9a441", False),
    "D": ("#6a4fa3", "#d9cdee", "#a8744f", "#1f1a18", True),
    "SA": ("#c9962e", "#fff1b8", "#f0c8a0", "#8a2d1c", False),
}

CLIP = """    <clip name="idle" duration="2.4">
      <track part="body" scaleY="0:1 1.2:1.025 2.4:1"/>
      <track part="head" y="0:0 1.2:-3 2.4:0" rotate="0:0 0.8:-1.5 1.8:1.5 2.4:0"/>
      <track part="eyes" scaleY="0:1 1.55:1 1.6:0.1:linear 1.7:1:linear"/>
      <track part="weapon" rotate="0:0 1.2:3 2.4:0"/>
    </clip>"""


def headgear(kind, armour, trim, hair):
    if kind == "Sword":
        return (f'<path d="M62 92 Q100 40 138 92 L138 104 L62 104 Z" fill="{armour}" stroke="#1d2438" stroke-width="4"/>'
                f'<path d="M96 40 Q100 24 104 40 L106 70 L94 70 Z" fill="#d84a3a" stroke="#1d2438" stroke-width="3"/>'
                f'<rect x="60" y="98" width="80" height="10" rx="4" fill="{trim}" stroke="#1d2438" stroke-width="3"/>')
    if kind == "Shield":
        return (f'<path d="M58 106 Q58 52 100 50 Q142 52 142 106 L128 106 L128 92 L72 92 L72 106 Z" fill="{trim}" '
                f'stroke="#1d2438" stroke-width="4"/>'
                f'<rect x="96" y="50" width="8" height="52" fill="{armour}"/>')
    if kind == "Spear":
        return (f'<path d="M64 98 Q100 46 136 98 Z" fill="{armour}" stroke="#1d2438" stroke-width="4"/>'
                f'<path d="M100 40 L108 62 L92 62 Z" fill="{trim}" stroke="#1d2438" stroke-width="3"/>'
                f'<path d="M64 96 Q80 84 70 120" fill="none" stroke="{hair}" stroke-width="8" stroke-linecap="round"/>')
    if kind == "Bow":
        return (f'<path d="M54 128 Q50 54 100 46 Q150 54 146 128 L132 128 Q134 78 100 72 Q66 78 68 128 Z" '
                f'fill="{armour}" stroke="#1d2438" stroke-width="4"/>')
    return (f'<path d="M56 100 Q100 90 144 100 L112 84 L104 22 Q100 16 96 24 L86 84 Z" fill="{armour}" '
            f'stroke="#1d2438" stroke-width="4" stroke-linejoin="round"/>'
            f'<path d="M84 88 Q100 82 116 88" fill="none" stroke="{trim}" stroke-width="6"/>')


def weapon(kind, trim):
    if kind == "Sword":
        return (f'<path d="M160 70 L168 70 L168 178 L160 178 Z" fill="#e6ebf2" stroke="#1d2438" stroke-width="3"/>'
                f'<rect x="148" y="176" width="32" height="8" rx="3" fill="{trim}" stroke="#1d2438" stroke-width="3"/>'
                f'<rect x="160" y="184" width="8" height="22" fill="#6b3f1f" stroke="#1d2438" stroke-width="3"/>')
    if kind == "Shield":
        return (f'<path d="M128 150 L180 150 L180 190 Q154 228 128 190 Z" fill="{trim}" stroke="#1d2438" '
                f'stroke-width="4"/><circle cx="154" cy="176" r="9" fill="#1d2438" opacity="0.35"/>')
    if kind == "Spear":
        return ('<rect x="162" y="60" width="7" height="170" fill="#8a5a2b" stroke="#1d2438" stroke-width="3"/>'
                '<path d="M165 28 L176 62 L154 62 Z" fill="#e6ebf2" stroke="#1d2438" stroke-width="3"/>')
    if kind == "Bow":
        return (f'<path d="M168 56 Q200 140 168 224" fill="none" stroke="#8a5a2b" stroke-width="7"/>'
                f'<path d="M168 56 L168 224" stroke="{trim}" stroke-width="2"/>')
    return (f'<rect x="162" y="70" width="7" height="160" fill="#6b3f1f" stroke="#1d2438" stroke-width="3"/>'
            f'<circle cx="165" cy="62" r="14" fill="{trim}" stroke="#1d2438" stroke-width="3"/>'
            '<circle cx="165" cy="62" r="6" fill="#ffffff" opacity="0.8"/>')


def portrait(name):
    kind = name.rstrip("ABCDS") if name.endswith("SA") else name[:-1]
    letter = "SA" if name.endswith("SA") else name[-1]
    armour, trim, skin, hair, beard = LOOKS[letter]
    face = (f'<ellipse cx="100" cy="112" rx="34" ry="38" fill="{skin}" stroke="#1d2438" stroke-width="4"/>'
            f'<path d="M70 96 Q100 70 130 96 Q120 84 100 84 Q80 84 70 96 Z" fill="{hair}"/>')
    if beard:
        face += (f'<path d="M70 116 Q72 156 100 158 Q128 156 130 116 Q120 136 100 136 Q80 136 70 116 Z" '
                 f'fill="{hair}" stroke="#1d2438" stroke-width="3"/>')
    mouth = '<path d="M90 132 Q100 140 110 132" fill="none" stroke="#1d2438" stroke-width="3" stroke-linecap="round"/>'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 240">
  <metadata>
{CLIP}
  </metadata>
  <g data-part="body" data-pivot="100 240">
    <path d="M30 240 Q30 168 100 160 Q170 168 170 240 Z" fill="{armour}" stroke="#1d2438" stroke-width="4"/>
    <path d="M70 170 Q100 196 130 170" fill="none" stroke="{trim}" stroke-width="8" stroke-linecap="round"/>
    <circle cx="100" cy="206" r="10" fill="{trim}" stroke="#1d2438" stroke-width="3"/>
    <g data-part="head" data-pivot="100 156">
      {face}
      <g data-part="eyes" data-pivot="100 114">
        <ellipse cx="87" cy="114" rx="5" ry="6" fill="#1d2438"/>
        <ellipse cx="113" cy="114" rx="5" ry="6" fill="#1d2438"/>
      </g>
      {mouth}
      {headgear(kind, armour, trim, hair)}
    </g>
    <g data-part="weapon" data-pivot="165 210">
      {weapon(kind, trim)}
    </g>
  </g>
</svg>
"""


def main():
    folder = Path(__file__).resolve().parents[2] / "content" / "puppets" / "commanders"
    folder.mkdir(parents=True, exist_ok=True)
    for name in COMMANDERS:
        (folder / f"{name}.svg").write_text(portrait(name))


if __name__ == "__main__":
    main()
